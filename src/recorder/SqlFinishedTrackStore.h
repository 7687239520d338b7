#pragma once

#include "FinishedTrackStore.h"

#include <QSqlDatabase>

// Enters finished recordings into mp3titel on a database connection, inside one transaction per track.
// A minimal entry (artist by its exact name, title by its exact text) until the catalogue's own rule
// takes over.
class SqlFinishedTrackStore : public FinishedTrackStore
{
public:
    explicit SqlFinishedTrackStore(QSqlDatabase db);

    bool begin(QString* error) override;
    Result enter(const TrackDetails& texts, const QString& baseName, qint64* id, QString* error) override;
    bool commit(QString* error) override;
    void rollback() override;

    // Rows that have a track file.
    int recordedCount() const;

private:
    QSqlDatabase m_db;
};
