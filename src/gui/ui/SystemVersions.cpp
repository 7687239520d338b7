/*
 * Collects the lines of the about box and the longer system report. lines asks each library for
 * its runtime version, and for SQLite it opens a throwaway in-memory connection through Qt's
 * driver. report adds the distribution, kernel, Qt platform and sound server in front of those
 * lines. After them come the sizes in KiB of the database file, the backups folder and the whole
 * data folder, all measured when the report is built.
 */
#include "gui/ui/SystemVersions.h"

#include "core/AppState.h"
#include "core/CoreTexts.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>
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
        // An in-memory database, so no file is created; a failed open or query leaves the version
        // empty.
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
    // curl_version_info can return null, and "?" then takes the place of the version.
    const curl_version_info_data* curl = curl_version_info(CURLVERSION_NOW);
    return {QStringLiteral("Qt ") + QString::fromLatin1(qVersion()),
        QStringLiteral("SQLite ") + sqliteVersion(),
        QStringLiteral("libcurl ") + QString::fromLatin1(curl ? curl->version : "?"),
        QStringLiteral("LAME ") + QString::fromLatin1(get_lame_version()),
        QStringLiteral("PulseAudio ") + QString::fromLatin1(pa_get_library_version()),
        CoreTexts::dataFolderLine(AppState::AppFolder())};
}

namespace {
// A file gives its size, a missing path 0, and a folder the sum of all files below it, hidden ones
// included and symbolic links skipped.
qint64 sizeOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return info.exists() ? info.size() : 0;
    qint64 total = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// The server behind the sound input: PipeWire answers on its own socket, PulseAudio (or PipeWire's
// PulseAudio service) on pulse/native.
QString soundServer()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return CoreTexts::noSoundServer();
    const bool pipewire = QFileInfo::exists(runtime + QStringLiteral("/pipewire-0"));
    // A PULSE_SERVER setting counts as PulseAudio even when no local socket exists.
    const bool pulse = QFileInfo::exists(runtime + QStringLiteral("/pulse/native"))
        || !qEnvironmentVariable("PULSE_SERVER").isEmpty();
    if (pipewire && pulse)
        return QStringLiteral("PipeWire (mit PulseAudio-Dienst)");
    if (pipewire)
        return QStringLiteral("PipeWire");
    if (pulse)
        return QStringLiteral("PulseAudio");
    return CoreTexts::noSoundServer();
}
} // namespace

QStringList SystemVersions::report()
{
    QStringList out{CoreTexts::distributionLine(QSysInfo::prettyProductName()),
        CoreTexts::kernelLine(QSysInfo::kernelType(), QSysInfo::kernelVersion()),
        CoreTexts::platformLine(QGuiApplication::platformName()), CoreTexts::soundServerLine(soundServer())};
    out << lines();
    const QString folder = AppState::AppFolder();
    // Sizes are whole KiB, because integer division by 1024 turns 1023 bytes into 0.
    for (const QString& name : {QStringLiteral("dbox.mdb"), QStringLiteral("backups")})
        out << CoreTexts::sizeLine(name, sizeOf(folder + QLatin1Char('/') + name) / 1024);
    // The folder total already includes the database and the backups listed above it.
    out << CoreTexts::sizeLine(folder, sizeOf(folder) / 1024);
    return out;
}
