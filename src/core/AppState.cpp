/*
 * Finds where the data folder and the database file live from environment variables, and prepares
 * a run by installing the interface locale and creating that folder.
 */
#include "core/AppState.h"

#include "core/CoreTexts.h"
#include "core/InterfaceLocale.h"

#include <QDir>
#include <QStandardPaths>

QString AppState::AppFolder()
{
    // KANALWERK_HOME wins; a relative value is made absolute against the working directory.
    const QString home = qEnvironmentVariable("KANALWERK_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QDir(home).absolutePath());
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // Unset and empty both fall back to ~/.local/share.
    if (dataHome.isEmpty())
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(dataHome + QStringLiteral("/kanalwerk"));
}

QString AppState::DbPath()
{
    return AppFolder() + QStringLiteral("/dbox.mdb");
}

bool AppState::initialise(QString* error)
{
    // The locale is installed even when the folder cannot be created.
    InterfaceLocale::install();
    const QString folder = AppFolder();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = CoreTexts::dataFolderNotCreated(folder);
        return false;
    }
    return true;
}
