#include "AppState.h"

#include <QDir>
#include <QStandardPaths>

QString AppState::defaultAppFolder()
{
    const QString home = qEnvironmentVariable("KANALWERK_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QDir(home).absolutePath());
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(dataHome + QStringLiteral("/kanalwerk"));
}

bool AppState::initialise(QString* error)
{
    AppFolder = defaultAppFolder();
    DbPath = AppFolder + QStringLiteral("/dbox.mdb");
    DeleteDbOnExit = false;
    AppClosing = false;
    if (!QDir().mkpath(AppFolder)) {
        if (error)
            *error = QStringLiteral("Der Datenordner %1 kann nicht angelegt werden.").arg(AppFolder);
        return false;
    }
    return true;
}
