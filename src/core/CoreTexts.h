#pragma once

#include <QString>

// German texts of the application core that the text table does not hold.
namespace CoreTexts {
inline QString dataFolderNotCreated()
{
    return QStringLiteral("Der Datenordner %1 kann nicht angelegt werden.");
}
inline QString programName()
{
    return QStringLiteral("Kanalwerk");
}

inline QString keyringTimeout(int seconds)
{
    return QStringLiteral("Der Schlüsselbund hat nicht innerhalb von %1 Sekunden geantwortet (ist er noch "
                          "gesperrt?).")
        .arg(seconds);
}

inline QString keyringReadFailed(const QString& reason)
{
    return QStringLiteral("Das Passwort der DBox ließ sich nicht aus dem Schlüsselbund lesen: %1")
        .arg(reason);
}

inline QString keyringWriteFailed(const QString& reason)
{
    return QStringLiteral("Das Passwort ließ sich nicht im Schlüsselbund speichern; es bleibt in der "
                          "Einstellungsdatei, die nur Sie lesen dürfen. %1")
        .arg(reason);
}

inline QString keyringUnreachable()
{
    return QStringLiteral(
        "Das Passwort der DBox liegt im Schlüsselbund des Systems, und der ist hier nicht "
        "erreichbar: es gibt keine D-Bus-Sitzung (DBUS_SESSION_BUS_ADDRESS ist leer). Starten "
        "Sie den Befehl in Ihrer Desktop-Sitzung, oder speichern Sie das Passwort mit "
        "KANALWERK_NO_KEYRING=1 im Einstellungsfenster in der Einstellungsdatei.");
}
} // namespace CoreTexts
