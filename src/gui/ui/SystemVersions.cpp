#include "gui/ui/SystemVersions.h"

#include "core/AppState.h"
#include "core/CoreTexts.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <curl/curl.h>
#include <lame/lame.h>
#include <pulse/version.h>

QString SystemVersions::sqliteVersion()
{
    // The engine Qt's driver carries, which need not be the system's library.
    const QString name = QStringLiteral("kanalwerk-version");
    QString version;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT sqlite_version()")) && query.next())
                version = query.value(0).toString();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return version;
}

QStringList SystemVersions::lines()
{
    const curl_version_info_data* curl = curl_version_info(CURLVERSION_NOW);
    return {QStringLiteral("Qt ") + QString::fromLatin1(qVersion()),
        QStringLiteral("SQLite ") + sqliteVersion(),
        QStringLiteral("libcurl ") + QString::fromLatin1(curl ? curl->version : "?"),
        QStringLiteral("LAME ") + QString::fromLatin1(get_lame_version()),
        QStringLiteral("PulseAudio ") + QString::fromLatin1(pa_get_library_version()),
        CoreTexts::dataFolderLine(AppState::AppFolder())};
}
