#pragma once

#include "core/TextTable.h"
#include "core/UserText.h"

#include <QString>

// The program's German user texts that the text table does not hold, one namespace per subsystem, one
// line per text. Texts that choose a wording or format a number are small functions after the table.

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
    dataFolderLine{u"Datenordner: %1"};
// clang-format on
} // namespace CoreTexts

// German messages of the database layer that the text table does not hold.
namespace DbTexts {
// clang-format off
inline constexpr UserText
    newerSchema{u"Die Datenbank hat die Schema-Version %1; dieses Programm kennt nur Versionen bis %2. Sie wurde nicht verändert."},
    foreignKeyBroken{u"Nach dem Umbau verweisen Zeilen der Tabelle %1 ins Leere."},
    upgradeFailed{u"Die Datenbank ließ sich nicht auf Schema-Version %1 bringen:\n%2"},
    // Undo and redo of changes to the channel tables.
    journalStrayStep{u"Änderung der Senderlisten"},
    journalNothingToUndo{u"Es gibt keine Änderung, die sich rückgängig machen lässt."},
    journalNothingToRedo{u"Es gibt keine rückgängig gemachte Änderung, die sich wiederholen lässt."},
    journalStepOpen{u"Eine Änderung läuft noch; bitte warten Sie, bis sie beendet ist."},
    journalNoDatabase{u"Die Datenbank ist nicht geöffnet; Änderungen lassen sich nicht rückgängig machen."},
    journalTableMissing{u"Die Tabelle %1 fehlt in der Datenbank."},
    cannotDelete{u"%1 lässt sich nicht löschen."},
    tempNotRenamed{u"Temp.mdb kann nicht in dbox.mdb umbenannt werden."};
// clang-format on
} // namespace DbTexts

// German texts of the platform layer.
namespace PlatformTexts {
// clang-format off
inline constexpr UserText
    wavOpenFailed{u"Die Datei lässt sich nicht öffnen."},
    wavNotWave{u"Die Datei ist keine WAV-Datei."},
    wavNoFormat{u"Die WAV-Datei hat keinen Formatblock."},
    wavBadFormat{u"Der Formatblock der WAV-Datei ist unvollständig."},
    wavNoData{u"Die WAV-Datei hat keinen Datenblock."};
// clang-format on
} // namespace PlatformTexts

// German descriptions and call forms of the command table that `kanalwerk --help` lists.
namespace CommandTexts {
// clang-format off
inline constexpr UserText
    dbSynopsis{u"db create|compact|clear|path"},
    dbDescription{u"Datenbank anlegen, komprimieren, löschen oder ihren Pfad zeigen"},
    importSynopsis{u"import FILE [--replace-bouquets] | import --dir DIR [--keep-bouquets]"},
    importDescription{u"zapit-Datei (Bouquets, Sender, MyServices) oder eine Kopie der DBox-Dateien einlesen"},
    exportSynopsis{u"export bouquets|services|myservices FILE [--format-from DIR]"},
    exportDescription{u"Bouquets oder Sender als zapit-Datei schreiben (Format wie die DBox-Dateien in DIR)"},
    receiverSynopsis{u"receiver get [--keep-bouquets]|put [--dry-run]|restore [SICHERUNG]|test|info"},
    receiverDescription{u"Senderlisten von der DBox holen oder zu ihr schreiben (vorher gesichert und danach zurückgelesen; --dry-run zeigt nur, was sich ändern würde), eine Sicherung zurückschreiben, Verbindung testen, Status zeigen"},
    librarySynopsis{u"library scan DIR [--subdirs]"},
    libraryDescription{u"MP3-Sammlung in DIR (mit Unterordnern) in den Katalog einlesen"},
    catalogueSynopsis{u"catalogue artists [--selected] | titles INTERPRET | duplicates"},
    catalogueDescription{u"Interpreten, Titel eines Interpreten oder ähnliche Titel des Katalogs zeigen"},
    favoritesSynopsis{u"favorites export DATEI | import DATEI"},
    favoritesDescription{u"Lieblingsinterpreten in eine favorites.xml sichern oder aus ihr laden"},
    encodeSynopsis{u"encode IN.wav OUT.mp3 [--preset N] [--artist A] [--title T] [--album B] [--year Y] [--genre G]"},
    encodeDescription{u"WAV-Datei (16 Bit PCM) mit LAME zu MP3 kodieren, mit Tags wenn angegeben"},
    tagsSynopsis{u"tags show DATEI.mp3 | tags write DATEI.mp3 [--artist A] [--title T] [--album B] [--year Y] [--genre G]"},
    tagsDescription{u"ID3-Tags einer MP3-Datei zeigen oder schreiben"},
    lameVersionSynopsis{u"lame-version"},
    lameVersionDescription{u"Version der LAME-Bibliothek zeigen"},
    usageHead{u"Aufruf: kanalwerk [BEFEHL [ARGUMENTE]]\nOhne Befehl startet das Programm mit seinen Fenstern.\n\nOptionen:\n  --help       diese Hilfe zeigen\n  --version    Programmversion zeigen\n\nBefehle:\n"},
    usageEntry{u"  %1\n      %2\n"},
    bouquetsSynopsis{u"bouquets list|add NAME [POSITION]|rename NUMBER NAME|move FROM TO|delete NUMBER"},
    bouquetsDescription{u"Bouquets auflisten (Nummer, Name, TV- und Radio-Einträge), anlegen, umbenennen, verschieben, löschen"},
    checkSynopsis{u"check [--encoding NAME]"},
    checkDescription{u"vor dem Schreiben prüfen, woran die DBox sich stoßen würde (fehlende Sender, doppelte Einträge, leere Bouquets, zu lange Namen, Zeichen außerhalb der Kodierung, Vorgabe ISO-8859-1)"};
// clang-format on
} // namespace CommandTexts

// German texts of the window owner: the undo and redo items shared by every window.
namespace WorkbenchTexts {
// clang-format off
inline constexpr UserText
    undoFailed{u"Die Änderung konnte nicht rückgängig gemacht werden."},
    redoFailed{u"Die Änderung konnte nicht wiederholt werden."};
// clang-format on

inline QString undo(const QString& what)
{
    return what.isEmpty() ? QStringLiteral("&Rückgängig") : QStringLiteral("&Rückgängig: %1").arg(what);
}

inline QString redo(const QString& what)
{
    return what.isEmpty() ? QStringLiteral("&Wiederholen") : QStringLiteral("&Wiederholen: %1").arg(what);
}
} // namespace WorkbenchTexts

// German texts of the zapit commands that the text table does not hold.
namespace ZapitTexts {
// clang-format off
inline constexpr UserText
    noServicesIn{u"In %1 gibt es keine services.xml."},
    fileNotRead{u"Die Datei %1 konnte nicht gelesen werden."},
    answerYes{u"Ja"},
    answerNo{u"Nein"},
    answerCancel{u"Abbrechen"},
    serviceAdded{u"Sender neu: „%1“"},
    serviceRemoved{u"Sender entfernt: „%1“"},
    serviceRenamed{u"Sender umbenannt: „%1“ → „%2“"},
    bouquetAdded{u"Bouquet neu: „%1“"},
    bouquetRemoved{u"Bouquet entfernt: „%1“"},
    bouquetsReordered{u"Bouquets neu geordnet: %1"},
    entriesChanged{u"Bouquet „%1“: %2 Einträge neu, %3 entfernt"},
    entriesMoved{u"Bouquet „%1“: %2 Einträge verschoben"},
    noChanges{u"Keine Änderungen gegenüber den Dateien auf der DBox."},
    changesHeading{u"Das Schreiben ändert auf der DBox:"},
    confirmUpload{u"Sollen die Dateien jetzt auf die DBox geschrieben werden?"},
    // Why a zapit file could not be read.
    fileMissing{u"Die Datei %1 gibt es nicht."},
    isFolder{u"%1 ist ein Ordner, keine Datei."},
    noReadPermission{u"Keine Berechtigung, die Datei %1 zu lesen."},
    cannotRead{u"Die Datei %1 kann nicht gelesen werden."},
    cannotReadBecause{u"Die Datei %1 kann nicht gelesen werden: %2"},
    noElement{u"Das Dokument enthält kein Element."},
    downloadTitle{u"Download"},
    importTitle{u"Import"};
// clang-format on

// Label of the undoable step of an import: the files from the receiver, or the chosen file.
inline QString importStep(bool fromReceiver, const QString& file)
{
    if (fromReceiver)
        return QStringLiteral("Senderlisten von der DBox holen");
    return file.isEmpty() ? importTitle() : QStringLiteral("Import von %1").arg(file);
}
} // namespace ZapitTexts

// German texts of the channel and bouquet windows that the text table does not hold, and the text-table
// messages they compose.
namespace ChannelsTexts {
// clang-format off
// A bouquet is gone for good once deleted: the question before it.
inline constexpr UserText
    deleteBouquetQuestion{u"Soll das Bouquet „%1“ mit allen seinen Sendern gelöscht werden?"},
    // The two roots of the bouquet tree.
    tvRoot{u"TV-Bouquets"},
    radioRoot{u"Radio-Bouquets"},
    // An entry id of a window no longer names the service that window shows.
    staleEntry{u"Die Liste zeigte einen veralteten Stand: der Eintrag „%1“ steht dort nicht mehr. Die Listen sind jetzt neu geladen; bitte noch einmal versuchen."},
    alreadyInBouquet{u"Der Sender „%1“ steht schon im Bouquet „%2“."},
    firstStartQuestion{u"Die Adresse der DBox ist noch nicht eingestellt. Ohne sie lassen sich keine Senderlisten holen oder schreiben.\n\nJetzt die Einstellungen öffnen?"},
    navigatorCaption{u"Transp. %1 von %2 (%3%4)"},
    transponderInUse{u"Der Transponder wird noch gebraucht: einer seiner Sender ist inzwischen wieder in der Auswahl oder in einem Bouquet. Er bleibt erhalten."},
    acceptedIntoSelection{u"„%1“ in die Auswahl aufgenommen."},
    // A service taken out of the selection is in no list of the bouquet window.
    notInAnyList{u"„%1“ ist aus der Auswahl genommen und steht deshalb in keiner Bouquet-Liste. Im Fenster Transponder lässt er sich wieder aufnehmen."},
    nameTooLong{u"Der Name ist %1 Zeichen lang; höchstens %2 Zeichen sind möglich. Bitte kürzen Sie ihn."},
    checkMissingService{u"Bouquet „%1“: der Eintrag „%2“ verweist auf einen Sender, den es nicht mehr gibt."},
    checkDuplicate{u"Bouquet „%1“: der Sender „%2“ steht %3-mal darin."},
    checkEmpty{u"Bouquet „%1“ ist leer."},
    checkEncoding{u"„%1“: die Zeichen „%2“ gibt es in %3 nicht; die DBox bekommt sie als Zeichenverweise."},
    checkLongName{u"„%1“ ist %2 Bytes lang; die Senderliste der DBox zeigt nur die ersten %3."},
    checkMenuItem{u"Listen vor dem Schreiben prüfen …"},
    restoreMenuItem{u"Sicherung auf die DBox zurückschreiben …"},
    restoreQuestion{u"Welche Sicherung soll auf die DBox zurück? (die neueste steht oben)"},
    gotFromReceiver{u"Die Senderlisten wurden von der DBox geholt und eingelesen."},
    writtenToReceiver{u"Die Senderlisten wurden auf die DBox geschrieben und zurückgelesen: sie stimmen."},
    checkNothing{u"Keine Auffälligkeiten: die DBox sollte mit diesen Listen zurechtkommen."},
    // Why a change of the bouquets or services is refused.
    bouquetNeedsName{u"Ein Bouquet braucht einen Namen."},
    serviceNeedsName{u"Ein Sender braucht einen Namen."},
    noSuchEntry{u"Einen Bouquet-Eintrag mit der Nummer %1 gibt es nicht."},
    tooManyBouquets{u"Es sind schon %1 Bouquets angelegt; mehr sind nicht möglich."},
    noSuchBouquet{u"Ein Bouquet mit der Nummer %1 gibt es nicht."},
    badPlacement{u"Ungültige Einfügeposition %1."},
    noSuchList{u"Die Liste „%1“ gibt es nicht."},
    listWithoutBouquet{u"Die Liste „%1“ gehört zu keinem Bouquet."},
    alreadyInABouquet{u"Der Sender „%1“ steht schon in einem Bouquet."},
    wouldBreakOrder{u"An dieser Stelle würde der Sender die Reihenfolge der Bouquets stören."},
    notInABouquet{u"Dieser Sender steht in keinem Bouquet."},
    // Window captions.
    transponderTitle{u"Transponder"},
    transponderTitleOf{u"Transponder – %1"},
    exportBouquetsTitle{u"Export Bouquets"},
    exportServicesTitle{u"Export Services"},
    bouquetsTitle{u"Bouquets"};
// clang-format on

// "The entry could not be moved" with the reason below it.
inline QString entryNotMoved(const QString& error)
{
    return TextTable::text(TextTable::dbBouquet, 10) + QLatin1Char('\n') + error;
}

// The navigator's caption: place in the list and the transponder shown.
inline QString navigatorPosition(int n, int count, const QString& tid, const QString& position)
{
    return navigatorCaption(n, count, tid, position.isEmpty() ? QString() : QStringLiteral(", ") + position);
}

// Before a service leaves the selection and with it every bouquet.
inline QString removeFromBouquetsQuestion(const QString& name, int bouquets)
{
    return QStringLiteral("„%1“ steht in %2. Wird der Sender aus der Auswahl genommen, verschwindet er auch "
                          "aus %3. Trotzdem herausnehmen?")
        .arg(name,
            bouquets == 1 ? QStringLiteral("einem Bouquet") : QStringLiteral("%1 Bouquets").arg(bouquets),
            bouquets == 1 ? QStringLiteral("diesem Bouquet") : QStringLiteral("diesen Bouquets"));
}

inline QString zapNotSwitched(const QString& wanted, const QString& shown)
{
    return QStringLiteral(
        "Die DBox hat nicht umgeschaltet: verlangt war der Sender %1, sie zeigt %2. Vielleicht "
        "kennt sie den Sender nicht (Kanalliste neu auf die DBox schreiben?).")
        .arg(wanted, shown.isEmpty() ? QStringLiteral("keinen") : shown);
}

inline QString zapUnknownService(const QString& reason)
{
    return QStringLiteral("Dieser Sender steht nicht mehr in der Datenbank.%1")
        .arg(reason.isEmpty() ? QString() : QStringLiteral("\n") + reason);
}

inline QString checkFindings(qsizetype count)
{
    return count == 1 ? QStringLiteral("Die Prüfung hat eine Auffälligkeit gefunden:")
                      : QStringLiteral("Die Prüfung hat %1 Auffälligkeiten gefunden:").arg(count);
}

inline QString removedFromSelection(const QString& name, int bouquets)
{
    const QString undo = QStringLiteral(" Bearbeiten → Rückgängig (Strg+Z) nimmt es zurück.");
    if (bouquets == 0)
        return QStringLiteral("„%1“ aus der Auswahl genommen.").arg(name) + undo;
    return QStringLiteral("„%1“ aus der Auswahl und aus %2 genommen.")
               .arg(name,
                   bouquets == 1 ? QStringLiteral("einem Bouquet")
                                 : QStringLiteral("%1 Bouquets").arg(bouquets))
        + undo;
}

// The mode line under the service grid; `mode` is the tool tip of the pressed mode button.
inline QString modeLine(const QString& mode, bool acting)
{
    if (!acting)
        return QStringLiteral("Modus: %1").arg(mode);
    return QStringLiteral("Modus: %1 – ein Klick auf eine Zeile führt ihn aus; Esc beendet ihn.").arg(mode);
}

// Labels of the undoable steps ("Rückgängig: <label>").
namespace Step {
// clang-format off
inline constexpr UserText
    insertBouquet{u"Bouquet „%1“ anlegen"},
    renameBouquet{u"Bouquet in „%1“ umbenennen"},
    moveBouquet{u"Bouquet verschieben"},
    deleteBouquet{u"Bouquet löschen"},
    addEntry{u"Sender „%1“ ins Bouquet aufnehmen"},
    removeEntry{u"Sender aus dem Bouquet entfernen"},
    renameService{u"Sender in „%1“ umbenennen"},
    acceptService{u"Sender in die Auswahl übernehmen"},
    removeService{u"Sender aus der Auswahl entfernen"},
    removeTransponder{u"Transponder löschen"};
// clang-format on
inline QString moveEntry(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("Sender verschieben")
                          : QStringLiteral("Sender „%1“ verschieben").arg(name);
}

inline QString copyEntry(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("Sender in ein weiteres Bouquet kopieren")
                          : QStringLiteral("Sender „%1“ in ein weiteres Bouquet kopieren").arg(name);
}
} // namespace Step
} // namespace ChannelsTexts

// German texts of the receiver commands that the text table does not hold.
namespace ReceiverTexts {
// clang-format off
inline constexpr UserText
    modeNotReported{u"Die DBox hat ihren Modus nicht gemeldet."},
    channelNotReported{u"Die DBox hat ihren aktuellen Sender nicht gemeldet."},
    loginRejected{u"Die DBox hat die Telnet-Anmeldung abgelehnt. Bitte prüfen Sie Benutzername und Passwort in den Einstellungen."},
    connectionClosed{u"Die DBox hat die Telnet-Verbindung beendet, bevor die Dateien schreibbar gemacht waren."},
    conversationTimeout{u"Die DBox hat über Telnet nicht wie erwartet geantwortet (keine Eingabeaufforderung nach %1 Sekunden). Die Dateien wurden nicht schreibbar gemacht."},
    chmodFailed{u"Die DBox konnte die Dateien nicht schreibbar machen:\n%1"},
    superseded{u"Die Telnet-Verbindung wurde von einer neueren Prüfung abgelöst."},
    backupFailed{u"Die Sicherung der Dateien der DBox ist fehlgeschlagen (%1); es wurde nichts geschrieben."},
    backupKept{u"Die bisherigen Dateien der DBox sind gesichert in %1."},
    readBackMismatch{u"%1 auf der DBox stimmt nicht mit dem Gesendeten überein. Die Übertragung ist fehlgeschlagen; die Sicherung lässt sich mit „receiver restore“ zurückschreiben."},
    readBackFailed{u"Die geschriebenen Dateien ließen sich zur Kontrolle nicht von der DBox lesen."},
    noBackup{u"Es gibt keine Sicherung, die sich zurückschreiben ließe."},
    unknownBackup{u"Eine Sicherung „%1“ gibt es nicht."},
    dryRunDone{u"Probelauf: nichts wurde auf die DBox geschrieben."},
    emptyDatabase{u"Die Datenbank enthält keine Sender; es wird nichts auf die DBox geschrieben."},
    restored{u"Die Sicherung %1 ist wieder auf der DBox."},
    transferFailed{u"Die Übertragung von %1 ist fehlgeschlagen: %2"},
    // `kanalwerk receiver info`: web server version, mode, current service id and name.
    info{u"Webserver-Version: %1\nModus: %2\nSender: %3 %4\n"},
    modeRadio{u"Radio"},
    modeTv{u"TV"},
    // The connection diagnosis and the ping report: the system's own lines.
    diagnosisVersion{u"Kanalwerk Version: %1"},
    diagnosisHost{u"Host IP: %1"},
    diagnosisPortFtp{u"Port: 21 (FTP)"},
    diagnosisPortTelnet{u"Port: 23 (Telnet)"},
    diagnosisUser{u"User name: '%1'"},
    diagnosisPassword{u"Password: '%1'"},
    diagnosisStatus{u"Status: %1"},
    pingButton{u"Ping DBox"},
    pingReport{u"IP Address: %1\nRoundtrip time (Milliseconds): %2\nPing Status: %3"};
// clang-format on
} // namespace ReceiverTexts

// German texts of the catalogue, the library scan and their commands that the text table does not hold.
namespace CatalogueTexts {
// clang-format off
inline constexpr UserText
    cannotWrite{u"Die Datei %1 kann nicht geschrieben werden: %2"},
    favoritesRootExpected{u"Das Wurzelelement muss „Favorites“ heißen."},
    favoritesUnexpected{u"Unerwartetes Element „%1“; erlaubt ist nur „Artist“."},
    favoritesAttributeMissing{u"Ein „Artist“-Element braucht als erstes Attribut „Name“ oder „Search“."},
    folderNotReadable{u"Der Ordner %1 existiert nicht oder ist nicht lesbar."},
    fileNotReadable{u"Die Datei ist nicht lesbar."},
    notAnMp3{u"Keine MP3-Datei."},
    noArtistOrTitle{u"Kein Interpret oder kein Titel im Tag."},
    notEntered{u"Nicht in den Katalog aufgenommen: %1"},
    skippedCount{u"Übersprungene Dateien: %1"},
    // The command line's call forms and results.
    artistWithoutTitles{u"Der Interpret „%1“ hat keine Titel im Katalog."},
    skippedLabel{u"Übersprungen: "},
    favoritesSaved{u"%1 Lieblingsinterpreten gesichert."},
    favoritesSelected{u"%1 Lieblingsinterpreten ausgewählt."},
    cannotDeleteFile{u"Die Datei %1 lässt sich nicht löschen."},
    oneTrack{u"1 Track"},
    tracks{u"%1 Tracks"};
// clang-format on
} // namespace CatalogueTexts

// Texts of the track audio module: the reader's own messages as they stand, and German notes.
namespace AudioTexts {
// clang-format off
inline constexpr UserText
    OpenError{u"Error opening input file, rc = "},
    NotWave{u"Not a wave file: "},
    NoFormatChunk{u"Couldn't get format chunk"},
    FormatReadError{u"Error reading format"},
    NoDataChunk{u"Couldn't get data chunk"},
    MarginMissing{u"Keine Randdatei gefunden: die Spur wird ohne Ränder geladen."},
    MarginDamaged{u"Die Randdatei ist beschädigt oder gehört nicht zu dieser Spur: die Spur wird ohne Ränder geladen."},
    TooLarge{u"Die Spur ist zu groß, um sie im Speicher zu bearbeiten."},
    OutOfMemory{u"Nicht genug Speicher für die Spur."},
    BadRange{u"Ungültiger Bereich: %1 bis %2 (Spurlänge %3 Frames)."},
    NothingLoaded{u"Es ist keine Spur geladen."},
    UnsupportedFormat{u"Nur PCM mit 1 oder 2 Kanälen und 8 oder 16 Bit kann wiedergegeben werden."},
    NoOutput{u"Es ist kein Audioausgang vorhanden."},
    OutputFailed{u"Die Wiedergabe konnte nicht gestartet werden (Fehler %1)."},
    WriteFailed{u"Die Datei %1 konnte nicht geschrieben werden: %2"};
// clang-format on
} // namespace AudioTexts

// Texts of the wave editor that the text table does not hold.
namespace WaveEditTexts {
// clang-format off
inline constexpr UserText
    EncodingRunning{u"Während MP3-Dateien erstellt werden, können keine Titel bearbeitet werden."},
    NoEncodingWindow{u"Das Fenster MP3-Erstellung ist nicht geladen."},
    Pointer{u"Zeiger: "},
    UndoTip{u"Letzte Änderung an diesem Titel rückgängig machen (Strg+Z)"},
    Undo{u"Rückgängig"},
    Save{u"Speichern"},
    DeleteFailed{u"Die Datei %1 konnte nicht gelöscht werden."},
    // The status panels: format, position in the list, length, selection, cursor, id.
    PanelStereo{u"Stereo %1Bit"},
    PanelMono{u"Mono %1Bit"},
    PanelPosition{u"T: %1 / %2"},
    PanelLength{u"L: %1"},
    PanelSelection{u"S: %1 -:- %2"},
    PanelCursor{u"C: %1"},
    PanelId{u"ID: %1"};
// clang-format on
} // namespace WaveEditTexts

// German texts of the encoder subsystem (ID3 tags, LAME pipeline, command line).
namespace EncoderTexts {
// clang-format off
inline constexpr UserText
    notMp3Path{u"Keine MP3-Datei (die Endung ist nicht .mp3)."},
    cannotOpen{u"%1 lässt sich nicht öffnen."},
    cannotRead{u"%1 lässt sich nicht lesen."},
    cannotWrite{u"%1 lässt sich nicht schreiben."},
    noId3v2{u"Kein ID3v2-Tag."},
    noId3v1{u"Kein ID3v1-Tag."},
    id3Version{u"ID3v2.%1 wird nicht unterstützt."},
    id3BadSize{u"Die Größe des ID3v2-Tags ist beschädigt."},
    id3PastEnd{u"Das ID3v2-Tag reicht über das Dateiende hinaus."},
    id3Compressed{u"Das ID3v2-Tag ist komprimiert."},
    id3BadExtendedHeader{u"Der erweiterte ID3v2-Kopf ist beschädigt."},
    id3FramePastTag{u"Der ID3v2-Rahmen %1 reicht über das Tag hinaus."},
    id3EmptyFrame{u"Der ID3v2-Rahmen %1 ist leer."},
    id3NoArtistTitle{u"Das ID3v2-Tag hat keinen Interpreten oder Titel."},
    fileTooShort{u"Die Datei ist kürzer als ein ID3v1-Tag."},
    wavTruncated{u"%1 ist kürzer als ihr Kopf angibt: %2 von %3 Bytes Audiodaten wurden kodiert."},
    optionNeedsValue{u"%1 braucht einen Wert."},
    badPreset{u"Ungültige Voreinstellung %1 (erlaubt: -1 bis 14)."},
    wavMissing{u"%1 gibt es nicht."},
    mp3Exists{u"%1 gibt es schon oder der Name ist leer; vorhandene Dateien werden nicht überschrieben."},
    encodeCancelled{u"Abgebrochen; es wurde keine MP3-Datei geschrieben."},
    noTags{u"%1 hat kein ID3-Tag."};
// clang-format on

inline QString progress(double percent)
{
    return QStringLiteral("Kodiere: %1 %").arg(percent, 5, 'f', 1);
}
} // namespace EncoderTexts

// Texts of the encoding window, the batch and the encode-recorded command.
namespace EncodingTexts {
// clang-format off
inline constexpr UserText
    Ok{u"ok"},
    Failed{u"Fehler"},
    TrackFailed{u"%1: %2"},
    CannotRename{u"%1 lässt sich nicht in %2 umbenennen: %3"},
    CannotCreateFolder{u"Der Ordner %1 lässt sich nicht anlegen."},
    CannotReadWav{u"Die WAV-Datei %1 lässt sich nicht lesen: %2"},
    CannotWriteWav{u"Die WAV-Datei %1 lässt sich nicht schreiben: %2"},
    NotInCatalogue{u"Titel %1 steht nicht im Katalog."},
    LameVersion{u"LAME Encorder Version: %1.%2;  HomePage: %3"},
    PickFolderPrompt{u"MP3-Ordner Stammverzeichnis:"},
    StopBatchFirst{u"Die MP3-Erstellung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?"},
    // Command line.
    CommandSynopsis{u"encode-recorded [--all | --id ID…] [--preset N] [--into DIR] [--pattern P] [--normalise] [--remove-dropouts] [--delete-wav] [--replace] [--jobs N]"},
    CommandDescription{u"Aufgenommene Titel als MP3 mit Tags erstellen (wie das Fenster MP3-Erstellung, parallel)"},
    CommandUnknownOption{u"Unbekannte Option: %1"},
    CommandNeedsValue{u"Die Option %1 braucht einen Wert."},
    CommandBadNumber{u"Die Option %1 braucht eine Zahl, nicht „%2“."},
    CommandNoSelection{u"Bitte --all oder --id ID angeben."},
    CommandNoTarget{u"Kein Zielordner: --into DIR angeben oder mp3savedir/mp3library einstellen."},
    CommandUnknownId{u"Titel %1 hat keine WAV-Datei in der Liste."},
    CommandNothingToDo{u"Keine Titel zu erstellen."},
    CommandLine{u"[%1/%2] %3: %4"},
    CommandNoRecordFolder{u"Kein Aufnahmeordner eingestellt (mp3recorddir im Abschnitt local)."},
    CommandSummary{u"%1 erstellt, %2 fehlgeschlagen, %3 übersprungen."};
// clang-format on

// Items of text 2 of group dbfrmVBLame: status words, progress texts and captions.
inline QString message(int item)
{
    return TextTable::item(TextTable::dbfrmVBLame, 2, item);
}
enum Message
{
    NoFreeName = 0,
    Encoding = 1,
    WavMissing = 2,
    Unknown = 3,
    Ready = 4,
    EncodeCaption = 5,
    Deleted = 7,
    Stopped = 8,
    ProgressEncoding = 9,
    ProgressNormalising = 10,
    DropoutTooLong = 11,
    DropoutsRemoved = 12,
    EightBit = 13,
    BadHeader = 14,
    ProgressDone = 15,
    StopCaption = 16,
    ProgressDropouts = 17,
    DeleteThis = 18,
    DeleteAllMissing = 19,
    WaveEditCaption = 20,
};
} // namespace EncodingTexts

// German texts of the recorder engine that the text table does not hold.
namespace RecorderTexts {
// clang-format off
// The system's own text for a header write without a path.
inline constexpr UserText
    FilenameMissing{u"Filename missing"},
    TooLarge{u"Die Datei %1 würde größer als 4 GiB; WAV-Dateien können das nicht."},
    CannotWrite{u"Schreibfehler in %1: %2"},
    NotMarginFile{u"%1 ist keine Randdatei einer Aufnahme."},
    // The base name and the highest number: "A - B bis A - B98".
    NoFreeName{u"Für „%1“ ist kein freier Dateiname mehr frei (%1 bis %1%2 sind belegt)."},
    FolderMissing{u"Der Aufnahmeordner %1 fehlt oder ist nicht beschreibbar."},
    NotUsableWav{u"%1 ist keine lesbare WAV-Datei: %2"},
    NotPcm{u"%1 enthält kein PCM mit 8 oder 16 Bit in Mono oder Stereo und kann nicht geteilt werden."},
    Truncated{u"%1 ist abgeschnitten: %2 von %3 Byte Audiodaten sind vorhanden. Die Datei wird nicht geteilt."},
    SplitFailed{u"Das Teilen von %1 wurde abgebrochen."},
    NoRecordFolder{u"Kein Aufnahmeordner: mit --into ORDNER angeben oder in den Einstellungen wählen."},
    SplitUsage{u"split EINGABE.wav [--into ORDNER] [--noise-level N]"},
    SplitDescription{u"eine aufgenommene WAV-Datei an Pausen in Titel teilen (Titel- und Randdateien, Katalogeinträge)"},
    DevicesUsage{u"devices"},
    DevicesDescription{u"die Aufnahmegeräte mit Nummer, Beschreibung und Formaten zeigen (* = gewählt)"},
    BadNoiseLevel{u"--noise-level braucht eine Zahl größer als 0."},
    DeviceMissing{u"Das gewählte Aufnahmegerät (%1) ist nicht mehr vorhanden. Bitte unter Aufnahmegerät neu wählen."},
    FormatUnsupported{u"Das Aufnahmegerät %1 kann im gewählten Aufnahmeformat nicht aufnehmen."},
    DeviceFailed{u"Das Aufnahmegerät %1 lässt sich nicht öffnen (Fehler %2)."},
    DeviceLost{u"Das Aufnahmegerät %1 liefert keinen Ton mehr (Fehler %2). Die Aufnahme ist beendet; die fertigen Titel sind gespeichert."},
    EpgLost{u"Die DBox antwortet nicht auf die Abfrage der Programminformation. Die Aufnahme läuft weiter; die Titel werden jetzt an Pausen oder mit „Titel trennen“ geteilt."},
    // The system's own text when there is no mixer.
    NoMixer{u"No mixer found!"},
    // Shown instead of the text table's wording: recording is refused, the program goes on.
    NoQualifyingDevice{u"Es wurde kein Aufnahmegerät gefunden, das mit 44,1 kHz in Stereo und 16 Bit aufnehmen kann. Aufnehmen ist nicht möglich."},
    OutOfMemory{u"Nicht genug Arbeitsspeicher für die Aufnahme: ein Teil der Aufnahme ist verloren gegangen."},
    RecordUsage{u"record [--seconds N] [--service KANAL-ID] [--no-epg]"},
    RecordDescription{u"ohne Fenster aufnehmen: vom gespeicherten Aufnahmegerät, Titel nach Programminformation oder Pausen, bis N Sekunden vergangen sind oder Strg+C"},
    RecordingFrom{u"Aufnahme von %1 (%2)"},
    // The recording window.
    // The folder picker's own prompt.
    FolderPrompt{u"Aufnahmeordner für .WAV-Files:"},
    NoTray{u"Diese Arbeitsoberfläche hat keinen Infobereich: „In den Infobereich“ ist nicht möglich, das Fenster lässt sich nur minimieren."},
    RecordingNotStarted{u"Die Aufnahme wurde nicht gestartet."},
    // The tray tip and the minimised caption.
    tipInTrack{u"%1\nTracks: %2"},
    tipIdle{u"Kanalwerk (%1)\nTracks: %2 "},
    tipEncoding{u"Kanalwerk\n%1%2)"},
    captionOneTrack{u"%1 - 1 Track"},
    captionTracks{u"%1 - %2 Tracks"},
    freeMegabytes{u"%1 MByte"};
// clang-format on
} // namespace RecorderTexts
