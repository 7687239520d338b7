#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The tables of dbox.mdb and the rows a new database starts with.
class Schema
{
public:
    struct SeedTable
    {
        QString table;
        QStringList columns;
        std::vector<QStringList> rows;
    };

    // Longest service or bouquet name: the receiver takes names from DVB service descriptors, whose length
    // byte allows no more, so a name never has to be cut on its way through the database.
    static constexpr int NameLength = 255;

    // CREATE TABLE and CREATE INDEX statements, tables in creation order.
    static QStringList creationStatements();
    // The CREATE TABLE statement of one table (under `as` when given) and the CREATE INDEX statements of
    // its indexes.
    static QStringList tableStatements(const QString& table, const QString& as = QString());
    static std::vector<SeedTable> seedTables();
    static QString upgradeAddCreated();
};
