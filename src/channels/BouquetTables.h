#pragma once

#include "channels/BouquetRow.h"
#include "channels/ListKey.h"
#include "db/Database.h"

#include <QList>
#include <QSqlDatabase>

// The read side of bouquet editing: the entry table, the unassigned table, one list's rows,
// the counters and a per-bouquet summary. Plain queries; nothing is cached.
class BouquetTables
{
public:
    struct Counters
    {
        int nextEntryId = 1; // highest entry ID + 1; 1 when there is no entry
        int nextBouquetNumber = 1; // highest bouquet number + 1; 1 when there is no bouquet
    };

    struct Summary
    {
        int number = 0;
        QString name;
        int tvEntries = 0;
        int radioEntries = 0;
    };

    explicit BouquetTables(QSqlDatabase db = Database::shared());

    // All entries in ID order (text 5 of dbBouquets).
    bool entryTable(QList<BouquetRow>* rows, QString* error = nullptr) const;
    // Every service in no bouquet (text 4 of dbBouquets); services the user removed are not offered.
    bool unassignedTable(QList<BouquetRow>* rows, QString* error = nullptr) const;
    // The rows one list window shows, in order: the unassigned table for number 5000, else the entry table,
    // both restricted to "Bouquet = number AND serv = kind".
    bool listRows(const ListKey& key, QList<BouquetRow>* rows, QString* error = nullptr) const;
    // The same restriction on rows already read.
    static QList<BouquetRow> filter(const QList<BouquetRow>& rows, const ListKey& key);

    bool counters(Counters* counters, QString* error = nullptr) const;
    // Every bouquet in number order with its count of TV and radio entries.
    bool summaries(QList<Summary>* list, QString* error = nullptr) const;

private:
    bool readRows(
        const QString& sql, const QVariantList& values, QList<BouquetRow>* rows, QString* error) const;

    QSqlDatabase m_db;
};
