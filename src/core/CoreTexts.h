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
} // namespace CoreTexts
