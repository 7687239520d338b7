#pragma once

#include "core/AppState.h"
#include "db/Database.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

// Shared helpers of the zapit tests: fixture paths and table dumps.
namespace ZapitTestSupport {
inline QString fixture(const QString& name)
{
    return QStringLiteral(KANALWERK_SOURCE_DIR "/tests/zapit/data/") + name;
}

inline QString real(const QString& name)
{
    return QStringLiteral(KANALWERK_TESTDATA_DIR "/zapit-real/") + name;
}

// Places a file where the download would leave it: the data folder, name + ".tmp".
inline bool placeTmp(const QString& source, const QString& receiverName)
{
    const QString target = AppState::AppFolder() + QLatin1Char('/') + receiverName + QStringLiteral(".tmp");
    QFile::remove(target);
    return QFile::copy(source, target);
}

// Places a real receiver's four files as a download from it leaves them.
inline bool placeRealReceiverFiles(const QString& services, const QString& bouquets)
{
    return placeTmp(real(QStringLiteral("tuxbox_apps-satellites.xml")), QStringLiteral("satellites.xml"))
        && placeTmp(real(QStringLiteral("tuxbox_apps-cables.xml")), QStringLiteral("cables.xml"))
        && placeTmp(real(services), QStringLiteral("services.xml"))
        && placeTmp(real(bouquets), QStringLiteral("bouquets.xml"));
}

inline QStringList rows(const QString& sql)
{
    return TestDatabase::rows(sql);
}

inline QString value(const QString& sql)
{
    return rows(sql).value(0);
}

// Every row of the channel tables, for "the database is as before".
inline QStringList dump()
{
    QStringList all;
    for (const char* table : {"Satellites", "Transponder", "Channels", "Bouquets", "Channel_Bouquets"})
        all << rows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QLatin1String(table)));
    return all;
}
} // namespace ZapitTestSupport
