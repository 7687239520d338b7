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

    // CREATE TABLE and CREATE INDEX statements, tables in creation order.
    static QStringList creationStatements();
    static std::vector<SeedTable> seedTables();
    static QString upgradeAddCreated();
};
