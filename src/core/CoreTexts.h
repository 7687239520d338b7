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
// Prefixes of the command line's lines on stderr.
inline QString errorPrefix()
{
    return QStringLiteral("Fehler: ");
}
inline QString warningPrefix()
{
    return QStringLiteral("Warnung: ");
}
inline QString usagePrefix()
{
    return QStringLiteral("Aufruf: kanalwerk ");
}
inline QString unknownCommand(const QString& words)
{
    return QStringLiteral("Unbekannter Befehl: %1").arg(words);
}
// The end of `kanalwerk --help`: exit codes, data folder and settings file.
inline QString helpFooter()
{
    return QStringLiteral(
        "\nExit-Codes: 0 erledigt, 1 fehlgeschlagen (der Grund steht mit „Fehler: “ auf stderr),\n"
        "            2 falscher Aufruf (die Aufrufform steht auf stderr)\n"
        "Datenordner: $KANALWERK_HOME, sonst ~/.local/share/kanalwerk\n"
        "Einstellungen: $XDG_CONFIG_HOME/kanalwerk/kanalwerk.conf (sonst "
        "~/.config/kanalwerk/kanalwerk.conf)\n");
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
