#pragma once

#include "core/TextTable.h"
#include "core/UserText.h"

#include <QString>

// German texts of the application core, its windows (start, settings, about, help) and the text-table texts
// they use.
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
    helpWindowTitle{u"Hilfe"},
    dataFolderLine{u"Datenordner: %1"},
    // The system information of the about window, to copy into a question or a bug report.
    distributionLine{u"Distribution: %1"},
    kernelLine{u"Kernel: %1 %2"},
    platformLine{u"Qt-Plattform: %1"},
    soundServerLine{u"Tondienst: %1"},
    noSoundServer{u"keiner gefunden"},
    sizeLine{u"%1: %2 KiB"},
    copyButton{u"Kopieren"},
    closeButton{u"Schließen"},
    fileMissing{u"Die Datei %1 gibt es nicht."},
    // A file written under a temporary name that could not be completed: the folder, then the file.
    noSpaceLeft{u"Kein Platz mehr auf dem Datenträger von %1: %2 wurde nicht geschrieben, die Datei bleibt unverändert. Bitte Platz schaffen und es noch einmal versuchen."},
    writeFailedKept{u"%1 ließ sich nicht schreiben (%2); die Datei bleibt unverändert."},
    cannotReadBecause{u"Die Datei %1 kann nicht gelesen werden: %2"},
    // The answers the command line prints after a question it answered by its options.
    answerYes{u"Ja"},
    answerNo{u"Nein"},
    answerCancel{u"Abbrechen"},
    // The folder, then the file that could not be written completely.
    diskFull{u"Kein Platz mehr auf dem Datenträger von %1: %2 ließ sich nicht vollständig schreiben und wurde verworfen. Schaffen Sie dort Platz und versuchen Sie es noch einmal."},
    // The button that confirms a write to the receiver.
    writeButton{u"Schreiben"},
    // The language choice of the settings window; it takes effect at the next start.
    languageLabel{u"Sprache der Oberfläche (gilt ab dem nächsten Start):"},
    languageSystem{u"Wie das System"},
    languageGerman{u"Deutsch"},
    languageEnglish{u"English"};
// clang-format on

// The notice of the start window: heading, the line below it, the text and the captions of its buttons.
inline QString noticeHeading()
{
    return TextTable::item(TextTable::dbfrmAbout, 2, 0);
}
inline QString noticeConfirmation()
{
    return TextTable::item(TextTable::dbfrmAbout, 2, 1);
}
inline QString noticeText()
{
    return TextTable::item(TextTable::dbfrmAbout, 2, 2);
}
inline QString declineNotice()
{
    return TextTable::item(TextTable::dbfrmAbout, 2, 3);
}
inline QString acceptNotice()
{
    return TextTable::item(TextTable::dbfrmAbout, 2, 4);
}
// Shown once the notice is accepted when an existing database was brought up to date.
inline QString databaseUpgraded()
{
    return TextTable::text(TextTable::dbfrmAbout, 5);
}

// The about window.
inline QString aboutWindowTitle()
{
    return TextTable::text(TextTable::dbfrmAbout, 0);
}
inline QString aboutDescription()
{
    return TextTable::text(TextTable::dbfrmAbout, 1);
}
inline QString systemInformation()
{
    return TextTable::text(TextTable::dbfrmAbout, 3);
}
// The file name of the help page under share/kanalwerk/help (its English is the English page).
inline QString helpPageName()
{
    return TextTable::text(TextTable::dbfrmAbout, 4);
}

// The settings window.
inline QString settingsTitle()
{
    return TextTable::text(TextTable::dbEinstellungen, 2);
}
// Shown when a part of the receiver's IP address is no number from 0 to 255.
inline QString addressPartInvalid()
{
    return TextTable::text(TextTable::dbEinstellungen, 0);
}
inline QString receiverAddressLabel()
{
    return TextTable::text(TextTable::dbEinstellungen, 3);
}
inline QString zapitPathLabel()
{
    return TextTable::text(TextTable::dbEinstellungen, 4);
}
inline QString userNameLabel()
{
    return TextTable::text(TextTable::dbEinstellungen, 5);
}
inline QString passwordLabel()
{
    return TextTable::text(TextTable::dbEinstellungen, 6);
}
inline QString satellitesPathLabel()
{
    return TextTable::text(TextTable::dbEinstellungen, 7);
}
} // namespace CoreTexts
