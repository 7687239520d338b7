#pragma once

#include "db/Database.h"
#include "tests/support/TestDatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

// A fresh dbox.mdb on the shared connection, with a look at the catalogue tables.
class CatalogueFixture : public TestDatabase
{
public:
    // Every row of both catalogue tables and their id counters, as text.
    static QString snapshot()
    {
        QStringList out;
        for (const char* sql :
            {"SELECT * FROM Artist ORDER BY ArtistID", "SELECT * FROM mp3titel ORDER BY id",
                "SELECT name, seq FROM sqlite_sequence ORDER BY name"}) {
            QSqlQuery query(Database::shared());
            if (!query.exec(QString::fromLatin1(sql)))
                continue;
            while (query.next()) {
                QStringList fields;
                for (int i = 0; i < query.record().count(); ++i)
                    fields << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
                out << fields.join(QLatin1Char('|'));
            }
        }
        return out.join(QLatin1Char('\n'));
    }
};
