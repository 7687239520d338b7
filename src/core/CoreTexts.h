#pragma once

#include "core/UserText.h"

#include <QString>

// German texts of the application core that the text table does not hold.
namespace CoreTexts {
// clang-format off
inline constexpr UserText
    dataFolderNotCreated{u"Der Datenordner %1 kann nicht angelegt werden."},
    programName{u"Kanalwerk"},
    // Prefixes of the command line's lines on stderr.
    errorPrefix{u"Fehler: "},
    warningPrefix{u"Warnung: "},
    usagePrefix{u"Aufruf: kanalwerk "},
    unknownCommand{u"Unbekannter Befehl: %1"},
    // The end of `kanalwerk --help`: exit codes, data folder and settings file.
    helpFooter{u"\nExit-Codes: 0 erledigt, 1 fehlgeschlagen (der Grund steht mit „Fehler: “ auf stderr),\n            2 falscher Aufruf (die Aufrufform steht auf stderr)\nDatenordner: $KANALWERK_HOME, sonst ~/.local/share/kanalwerk\nEinstellungen: $XDG_CONFIG_HOME/kanalwerk/kanalwerk.conf (sonst ~/.config/kanalwerk/kanalwerk.conf)\n"},
    keyringTimeout{u"Der Schlüsselbund hat nicht innerhalb von %1 Sekunden geantwortet (ist er noch gesperrt?)."},
    keyringReadFailed{u"Das Passwort der DBox ließ sich nicht aus dem Schlüsselbund lesen: %1"},
    keyringWriteFailed{u"Das Passwort ließ sich nicht im Schlüsselbund speichern; es bleibt in der Einstellungsdatei, die nur Sie lesen dürfen. %1"},
    keyringUnreachable{u"Das Passwort der DBox liegt im Schlüsselbund des Systems, und der ist hier nicht erreichbar: es gibt keine D-Bus-Sitzung (DBUS_SESSION_BUS_ADDRESS ist leer). Starten Sie den Befehl in Ihrer Desktop-Sitzung, oder speichern Sie das Passwort mit KANALWERK_NO_KEYRING=1 im Einstellungsfenster in der Einstellungsdatei."},
    storedIpIncomplete{u"Die gespeicherte IP-Adresse „%1“ ist unvollständig."},
    // The start window's and the about window's version lines.
    versionLine{u"Version %1"},
    aboutTitle{u"<b>Kanalwerk</b><br>Version %1"},
    // The help page that the help menu opens in the browser.
    helpPageMissing{u"Die Hilfeseite %1 wurde nicht gefunden."},
    helpPageNotOpened{u"Die Hilfeseite konnte nicht im Browser geöffnet werden. Sie liegt hier:\n%1"},
    dataFolderLine{u"Datenordner: %1"},
    fileMissing{u"Die Datei %1 gibt es nicht."},
    cannotReadBecause{u"Die Datei %1 kann nicht gelesen werden: %2"};
// clang-format on
} // namespace CoreTexts
