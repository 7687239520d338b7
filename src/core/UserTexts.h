#pragma once

#include "TextTable.h"
#include "UserText.h"

#include <QString>

// The program's German user texts that the text table does not hold, one namespace per subsystem, one
// line per text. Texts that choose a wording or format a number are small functions after the table.

// German texts of the application core that the text table does not hold.
namespace CoreTexts {
// clang-format off
inline constexpr UserText dataFolderNotCreated{u"Der Datenordner %1 kann nicht angelegt werden."};
inline constexpr UserText programName{u"Kanalwerk"};
// Prefixes of the command line's lines on stderr.
inline constexpr UserText errorPrefix{u"Fehler: "};
inline constexpr UserText warningPrefix{u"Warnung: "};
inline constexpr UserText usagePrefix{u"Aufruf: kanalwerk "};
inline constexpr UserText unknownCommand{u"Unbekannter Befehl: %1"};
// The end of `kanalwerk --help`: exit codes, data folder and settings file.
inline constexpr UserText helpFooter{u"\nExit-Codes: 0 erledigt, 1 fehlgeschlagen (der Grund steht mit „Fehler: “ auf stderr),\n            2 falscher Aufruf (die Aufrufform steht auf stderr)\nDatenordner: $KANALWERK_HOME, sonst ~/.local/share/kanalwerk\nEinstellungen: $XDG_CONFIG_HOME/kanalwerk/kanalwerk.conf (sonst ~/.config/kanalwerk/kanalwerk.conf)\n"};
inline constexpr UserText keyringTimeout{u"Der Schlüsselbund hat nicht innerhalb von %1 Sekunden geantwortet (ist er noch gesperrt?)."};
inline constexpr UserText keyringReadFailed{u"Das Passwort der DBox ließ sich nicht aus dem Schlüsselbund lesen: %1"};
inline constexpr UserText keyringWriteFailed{u"Das Passwort ließ sich nicht im Schlüsselbund speichern; es bleibt in der Einstellungsdatei, die nur Sie lesen dürfen. %1"};
inline constexpr UserText keyringUnreachable{u"Das Passwort der DBox liegt im Schlüsselbund des Systems, und der ist hier nicht erreichbar: es gibt keine D-Bus-Sitzung (DBUS_SESSION_BUS_ADDRESS ist leer). Starten Sie den Befehl in Ihrer Desktop-Sitzung, oder speichern Sie das Passwort mit KANALWERK_NO_KEYRING=1 im Einstellungsfenster in der Einstellungsdatei."};
// clang-format on
} // namespace CoreTexts

// German messages of the database layer that the text table does not hold.
namespace DbTexts {
// clang-format off
inline constexpr UserText newerSchema{u"Die Datenbank hat die Schema-Version %1; dieses Programm kennt nur Versionen bis %2. Sie wurde nicht verändert."};
inline constexpr UserText foreignKeyBroken{u"Nach dem Umbau verweisen Zeilen der Tabelle %1 ins Leere."};
inline constexpr UserText upgradeFailed{u"Die Datenbank ließ sich nicht auf Schema-Version %1 bringen:\n%2"};
// Undo and redo of changes to the channel tables.
inline constexpr UserText journalStrayStep{u"Änderung der Senderlisten"};
inline constexpr UserText journalNothingToUndo{u"Es gibt keine Änderung, die sich rückgängig machen lässt."};
inline constexpr UserText journalNothingToRedo{u"Es gibt keine rückgängig gemachte Änderung, die sich wiederholen lässt."};
inline constexpr UserText journalStepOpen{u"Eine Änderung läuft noch; bitte warten Sie, bis sie beendet ist."};
inline constexpr UserText journalNoDatabase{u"Die Datenbank ist nicht geöffnet; Änderungen lassen sich nicht rückgängig machen."};
inline constexpr UserText journalTableMissing{u"Die Tabelle %1 fehlt in der Datenbank."};
// clang-format on
} // namespace DbTexts

// German texts of the platform layer.
namespace PlatformTexts {
// clang-format off
inline constexpr UserText wavOpenFailed{u"Die Datei lässt sich nicht öffnen."};
inline constexpr UserText wavNotWave{u"Die Datei ist keine WAV-Datei."};
inline constexpr UserText wavNoFormat{u"Die WAV-Datei hat keinen Formatblock."};
inline constexpr UserText wavBadFormat{u"Der Formatblock der WAV-Datei ist unvollständig."};
inline constexpr UserText wavNoData{u"Die WAV-Datei hat keinen Datenblock."};
// clang-format on
} // namespace PlatformTexts

// German descriptions and call forms of the command table that `kanalwerk --help` lists.
namespace CommandTexts {
// clang-format off
inline constexpr UserText dbSynopsis{u"db create|compact|clear|path"};
inline constexpr UserText dbDescription{u"Datenbank anlegen, komprimieren, löschen oder ihren Pfad zeigen"};
inline constexpr UserText importSynopsis{u"import FILE [--replace-bouquets] | import --dir DIR [--keep-bouquets]"};
inline constexpr UserText importDescription{u"zapit-Datei (Bouquets, Sender, MyServices) oder eine Kopie der DBox-Dateien einlesen"};
inline constexpr UserText exportSynopsis{u"export bouquets|services|myservices FILE [--format-from DIR]"};
inline constexpr UserText exportDescription{u"Bouquets oder Sender als zapit-Datei schreiben (Format wie die DBox-Dateien in DIR)"};
inline constexpr UserText receiverSynopsis{u"receiver get [--keep-bouquets]|put [--dry-run]|restore [SICHERUNG]|test|info"};
inline constexpr UserText receiverDescription{u"Senderlisten von der DBox holen oder zu ihr schreiben (vorher gesichert und danach zurückgelesen; --dry-run zeigt nur, was sich ändern würde), eine Sicherung zurückschreiben, Verbindung testen, Status zeigen"};
inline constexpr UserText librarySynopsis{u"library scan DIR [--subdirs]"};
inline constexpr UserText libraryDescription{u"MP3-Sammlung in DIR (mit Unterordnern) in den Katalog einlesen"};
inline constexpr UserText catalogueSynopsis{u"catalogue artists [--selected] | titles INTERPRET | duplicates"};
inline constexpr UserText catalogueDescription{u"Interpreten, Titel eines Interpreten oder ähnliche Titel des Katalogs zeigen"};
inline constexpr UserText favoritesSynopsis{u"favorites export DATEI | import DATEI"};
inline constexpr UserText favoritesDescription{u"Lieblingsinterpreten in eine favorites.xml sichern oder aus ihr laden"};
inline constexpr UserText encodeSynopsis{u"encode IN.wav OUT.mp3 [--preset N] [--artist A] [--title T] [--album B] [--year Y] [--genre G]"};
inline constexpr UserText encodeDescription{u"WAV-Datei (16 Bit PCM) mit LAME zu MP3 kodieren, mit Tags wenn angegeben"};
inline constexpr UserText tagsSynopsis{u"tags show DATEI.mp3 | tags write DATEI.mp3 [--artist A] [--title T] [--album B] [--year Y] [--genre G]"};
inline constexpr UserText tagsDescription{u"ID3-Tags einer MP3-Datei zeigen oder schreiben"};
inline constexpr UserText lameVersionSynopsis{u"lame-version"};
inline constexpr UserText lameVersionDescription{u"Version der LAME-Bibliothek zeigen"};
// clang-format on
} // namespace CommandTexts

// German texts of the window owner: the undo and redo items shared by every window.
namespace WorkbenchTexts {
// clang-format off
inline constexpr UserText undoFailed{u"Die Änderung konnte nicht rückgängig gemacht werden."};
inline constexpr UserText redoFailed{u"Die Änderung konnte nicht wiederholt werden."};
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
inline constexpr UserText noServicesIn{u"In %1 gibt es keine services.xml."};
inline constexpr UserText fileNotRead{u"Die Datei %1 konnte nicht gelesen werden."};
inline constexpr UserText answerYes{u"Ja"};
inline constexpr UserText answerNo{u"Nein"};
inline constexpr UserText answerCancel{u"Abbrechen"};
inline constexpr UserText serviceAdded{u"Sender neu: „%1“"};
inline constexpr UserText serviceRemoved{u"Sender entfernt: „%1“"};
inline constexpr UserText serviceRenamed{u"Sender umbenannt: „%1“ → „%2“"};
inline constexpr UserText bouquetAdded{u"Bouquet neu: „%1“"};
inline constexpr UserText bouquetRemoved{u"Bouquet entfernt: „%1“"};
inline constexpr UserText bouquetsReordered{u"Bouquets neu geordnet: %1"};
inline constexpr UserText entriesChanged{u"Bouquet „%1“: %2 Einträge neu, %3 entfernt"};
inline constexpr UserText entriesMoved{u"Bouquet „%1“: %2 Einträge verschoben"};
inline constexpr UserText noChanges{u"Keine Änderungen gegenüber den Dateien auf der DBox."};
inline constexpr UserText changesHeading{u"Das Schreiben ändert auf der DBox:"};
inline constexpr UserText confirmUpload{u"Sollen die Dateien jetzt auf die DBox geschrieben werden?"};
// clang-format on

// Label of the undoable step of an import: the files from the receiver, or the chosen file.
inline QString importStep(bool fromReceiver, const QString& file)
{
    if (fromReceiver)
        return QStringLiteral("Senderlisten von der DBox holen");
    return file.isEmpty() ? QStringLiteral("Import") : QStringLiteral("Import von %1").arg(file);
}
} // namespace ZapitTexts

// German texts of the channel and bouquet windows that the text table does not hold, and the text-table
// messages they compose.
namespace ChannelsTexts {
// clang-format off
// A bouquet is gone for good once deleted: the question before it.
inline constexpr UserText deleteBouquetQuestion{u"Soll das Bouquet „%1“ mit allen seinen Sendern gelöscht werden?"};
// An entry id of a window no longer names the service that window shows.
inline constexpr UserText staleEntry{u"Die Liste zeigte einen veralteten Stand: der Eintrag „%1“ steht dort nicht mehr. Die Listen sind jetzt neu geladen; bitte noch einmal versuchen."};
inline constexpr UserText alreadyInBouquet{u"Der Sender „%1“ steht schon im Bouquet „%2“."};
inline constexpr UserText firstStartQuestion{u"Die Adresse der DBox ist noch nicht eingestellt. Ohne sie lassen sich keine Senderlisten holen oder schreiben.\n\nJetzt die Einstellungen öffnen?"};
inline constexpr UserText navigatorCaption{u"Transp. %1 von %2 (%3%4)"};
inline constexpr UserText transponderInUse{u"Der Transponder wird noch gebraucht: einer seiner Sender ist inzwischen wieder in der Auswahl oder in einem Bouquet. Er bleibt erhalten."};
inline constexpr UserText acceptedIntoSelection{u"„%1“ in die Auswahl aufgenommen."};
// A service taken out of the selection is in no list of the bouquet window.
inline constexpr UserText notInAnyList{u"„%1“ ist aus der Auswahl genommen und steht deshalb in keiner Bouquet-Liste. Im Fenster Transponder lässt er sich wieder aufnehmen."};
inline constexpr UserText nameTooLong{u"Der Name ist %1 Zeichen lang; höchstens %2 Zeichen sind möglich. Bitte kürzen Sie ihn."};
inline constexpr UserText checkMissingService{u"Bouquet „%1“: der Eintrag „%2“ verweist auf einen Sender, den es nicht mehr gibt."};
inline constexpr UserText checkDuplicate{u"Bouquet „%1“: der Sender „%2“ steht %3-mal darin."};
inline constexpr UserText checkEmpty{u"Bouquet „%1“ ist leer."};
inline constexpr UserText checkEncoding{u"„%1“: die Zeichen „%2“ gibt es in %3 nicht; die DBox bekommt sie als Zeichenverweise."};
inline constexpr UserText checkLongName{u"„%1“ ist %2 Bytes lang; die Senderliste der DBox zeigt nur die ersten %3."};
inline constexpr UserText checkMenuItem{u"Listen vor dem Schreiben prüfen …"};
inline constexpr UserText restoreMenuItem{u"Sicherung auf die DBox zurückschreiben …"};
inline constexpr UserText restoreQuestion{u"Welche Sicherung soll auf die DBox zurück? (die neueste steht oben)"};
inline constexpr UserText gotFromReceiver{u"Die Senderlisten wurden von der DBox geholt und eingelesen."};
inline constexpr UserText writtenToReceiver{u"Die Senderlisten wurden auf die DBox geschrieben und zurückgelesen: sie stimmen."};
inline constexpr UserText checkNothing{u"Keine Auffälligkeiten: die DBox sollte mit diesen Listen zurechtkommen."};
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
inline constexpr UserText insertBouquet{u"Bouquet „%1“ anlegen"};
inline constexpr UserText renameBouquet{u"Bouquet in „%1“ umbenennen"};
inline constexpr UserText moveBouquet{u"Bouquet verschieben"};
inline constexpr UserText deleteBouquet{u"Bouquet löschen"};
inline constexpr UserText addEntry{u"Sender „%1“ ins Bouquet aufnehmen"};
inline constexpr UserText removeEntry{u"Sender aus dem Bouquet entfernen"};
inline constexpr UserText renameService{u"Sender in „%1“ umbenennen"};
inline constexpr UserText acceptService{u"Sender in die Auswahl übernehmen"};
inline constexpr UserText removeService{u"Sender aus der Auswahl entfernen"};
inline constexpr UserText removeTransponder{u"Transponder löschen"};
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
inline constexpr UserText synopsis = CommandTexts::receiverSynopsis;
inline constexpr UserText modeNotReported{u"Die DBox hat ihren Modus nicht gemeldet."};
inline constexpr UserText channelNotReported{u"Die DBox hat ihren aktuellen Sender nicht gemeldet."};
inline constexpr UserText loginRejected{u"Die DBox hat die Telnet-Anmeldung abgelehnt. Bitte prüfen Sie Benutzername und Passwort in den Einstellungen."};
inline constexpr UserText connectionClosed{u"Die DBox hat die Telnet-Verbindung beendet, bevor die Dateien schreibbar gemacht waren."};
inline constexpr UserText conversationTimeout{u"Die DBox hat über Telnet nicht wie erwartet geantwortet (keine Eingabeaufforderung nach %1 Sekunden). Die Dateien wurden nicht schreibbar gemacht."};
inline constexpr UserText chmodFailed{u"Die DBox konnte die Dateien nicht schreibbar machen:\n%1"};
inline constexpr UserText superseded{u"Die Telnet-Verbindung wurde von einer neueren Prüfung abgelöst."};
inline constexpr UserText backupFailed{u"Die Sicherung der Dateien der DBox ist fehlgeschlagen (%1); es wurde nichts geschrieben."};
inline constexpr UserText backupKept{u"Die bisherigen Dateien der DBox sind gesichert in %1."};
inline constexpr UserText readBackMismatch{u"%1 auf der DBox stimmt nicht mit dem Gesendeten überein. Die Übertragung ist fehlgeschlagen; die Sicherung lässt sich mit „receiver restore“ zurückschreiben."};
inline constexpr UserText readBackFailed{u"Die geschriebenen Dateien ließen sich zur Kontrolle nicht von der DBox lesen."};
inline constexpr UserText noBackup{u"Es gibt keine Sicherung, die sich zurückschreiben ließe."};
inline constexpr UserText unknownBackup{u"Eine Sicherung „%1“ gibt es nicht."};
inline constexpr UserText dryRunDone{u"Probelauf: nichts wurde auf die DBox geschrieben."};
inline constexpr UserText emptyDatabase{u"Die Datenbank enthält keine Sender; es wird nichts auf die DBox geschrieben."};
inline constexpr UserText restored{u"Die Sicherung %1 ist wieder auf der DBox."};
// clang-format on
} // namespace ReceiverTexts

// German texts of the catalogue, the library scan and their commands that the text table does not hold.
namespace CatalogueTexts {
// clang-format off
inline constexpr UserText programTitle = CoreTexts::programName;
inline constexpr UserText cannotRead{u"Die Datei %1 kann nicht gelesen werden: %2"};
inline constexpr UserText cannotWrite{u"Die Datei %1 kann nicht geschrieben werden: %2"};
inline constexpr UserText favoritesRootExpected{u"Das Wurzelelement muss „Favorites“ heißen."};
inline constexpr UserText favoritesUnexpected{u"Unerwartetes Element „%1“; erlaubt ist nur „Artist“."};
inline constexpr UserText favoritesAttributeMissing{u"Ein „Artist“-Element braucht als erstes Attribut „Name“ oder „Search“."};
inline constexpr UserText folderNotReadable{u"Der Ordner %1 existiert nicht oder ist nicht lesbar."};
inline constexpr UserText fileNotReadable{u"Die Datei ist nicht lesbar."};
inline constexpr UserText notAnMp3{u"Keine MP3-Datei."};
inline constexpr UserText noArtistOrTitle{u"Kein Interpret oder kein Titel im Tag."};
inline constexpr UserText notEntered{u"Nicht in den Katalog aufgenommen: %1"};
inline constexpr UserText skippedCount{u"Übersprungene Dateien: %1"};
// The command line's call forms and results.
inline constexpr UserText librarySynopsis = CommandTexts::librarySynopsis;
inline constexpr UserText catalogueSynopsis = CommandTexts::catalogueSynopsis;
inline constexpr UserText favoritesSynopsis = CommandTexts::favoritesSynopsis;
inline constexpr UserText artistWithoutTitles{u"Der Interpret „%1“ hat keine Titel im Katalog."};
inline constexpr UserText skippedLabel{u"Übersprungen: "};
inline constexpr UserText favoritesSaved{u"%1 Lieblingsinterpreten gesichert."};
inline constexpr UserText favoritesSelected{u"%1 Lieblingsinterpreten ausgewählt."};
// clang-format on
} // namespace CatalogueTexts

// Texts of the track audio module: the reader's own messages as they stand, and German notes.
namespace AudioTexts {
// clang-format off
inline constexpr UserText OpenError{u"Error opening input file, rc = "};
inline constexpr UserText NotWave{u"Not a wave file: "};
inline constexpr UserText NoFormatChunk{u"Couldn't get format chunk"};
inline constexpr UserText FormatReadError{u"Error reading format"};
inline constexpr UserText NoDataChunk{u"Couldn't get data chunk"};
inline constexpr UserText MarginMissing{u"Keine Randdatei gefunden: die Spur wird ohne Ränder geladen."};
inline constexpr UserText MarginDamaged{u"Die Randdatei ist beschädigt oder gehört nicht zu dieser Spur: die Spur wird ohne Ränder geladen."};
inline constexpr UserText TooLarge{u"Die Spur ist zu groß, um sie im Speicher zu bearbeiten."};
inline constexpr UserText OutOfMemory{u"Nicht genug Speicher für die Spur."};
inline constexpr UserText BadRange{u"Ungültiger Bereich: %1 bis %2 (Spurlänge %3 Frames)."};
inline constexpr UserText NothingLoaded{u"Es ist keine Spur geladen."};
inline constexpr UserText UnsupportedFormat{u"Nur PCM mit 1 oder 2 Kanälen und 8 oder 16 Bit kann wiedergegeben werden."};
inline constexpr UserText NoOutput{u"Es ist kein Audioausgang vorhanden."};
inline constexpr UserText OutputFailed{u"Die Wiedergabe konnte nicht gestartet werden (Fehler %1)."};
inline constexpr UserText WriteFailed{u"Die Datei %1 konnte nicht geschrieben werden: %2"};
// clang-format on
} // namespace AudioTexts

// Texts of the wave editor that the text table does not hold.
namespace WaveEditTexts {
// clang-format off
inline constexpr UserText EncodingRunning{u"Während MP3-Dateien erstellt werden, können keine Titel bearbeitet werden."};
inline constexpr UserText NoEncodingWindow{u"Das Fenster MP3-Erstellung ist nicht geladen."};
inline constexpr UserText Pointer{u"Zeiger: "};
inline constexpr UserText UndoTip{u"Letzte Änderung an diesem Titel rückgängig machen (Strg+Z)"};
inline constexpr UserText Undo{u"Rückgängig"};
inline constexpr UserText Save{u"Speichern"};
inline constexpr UserText DeleteFailed{u"Die Datei %1 konnte nicht gelöscht werden."};
// clang-format on
} // namespace WaveEditTexts

// German texts of the encoder subsystem (ID3 tags, LAME pipeline, command line).
namespace EncoderTexts {
// clang-format off
inline constexpr UserText notMp3Path{u"Keine MP3-Datei (die Endung ist nicht .mp3)."};
inline constexpr UserText cannotOpen{u"%1 lässt sich nicht öffnen."};
inline constexpr UserText cannotRead{u"%1 lässt sich nicht lesen."};
inline constexpr UserText cannotWrite{u"%1 lässt sich nicht schreiben."};
inline constexpr UserText noId3v2{u"Kein ID3v2-Tag."};
inline constexpr UserText noId3v1{u"Kein ID3v1-Tag."};
inline constexpr UserText id3Version{u"ID3v2.%1 wird nicht unterstützt."};
inline constexpr UserText id3BadSize{u"Die Größe des ID3v2-Tags ist beschädigt."};
inline constexpr UserText id3PastEnd{u"Das ID3v2-Tag reicht über das Dateiende hinaus."};
inline constexpr UserText id3Compressed{u"Das ID3v2-Tag ist komprimiert."};
inline constexpr UserText id3BadExtendedHeader{u"Der erweiterte ID3v2-Kopf ist beschädigt."};
inline constexpr UserText id3FramePastTag{u"Der ID3v2-Rahmen %1 reicht über das Tag hinaus."};
inline constexpr UserText id3EmptyFrame{u"Der ID3v2-Rahmen %1 ist leer."};
inline constexpr UserText id3NoArtistTitle{u"Das ID3v2-Tag hat keinen Interpreten oder Titel."};
inline constexpr UserText fileTooShort{u"Die Datei ist kürzer als ein ID3v1-Tag."};
inline constexpr UserText wavTruncated{u"%1 ist kürzer als ihr Kopf angibt: %2 von %3 Bytes Audiodaten wurden kodiert."};
inline constexpr UserText optionNeedsValue{u"%1 braucht einen Wert."};
inline constexpr UserText badPreset{u"Ungültige Voreinstellung %1 (erlaubt: -1 bis 14)."};
inline constexpr UserText wavMissing{u"%1 gibt es nicht."};
inline constexpr UserText mp3Exists{u"%1 gibt es schon oder der Name ist leer; vorhandene Dateien werden nicht überschrieben."};
inline constexpr UserText encodeCancelled{u"Abgebrochen; es wurde keine MP3-Datei geschrieben."};
inline constexpr UserText noTags{u"%1 hat kein ID3-Tag."};
// clang-format on

inline QString progress(double percent)
{
    return QStringLiteral("Kodiere: %1 %").arg(percent, 5, 'f', 1);
}
} // namespace EncoderTexts

// Texts of the encoding window, the batch and the encode-recorded command.
namespace EncodingTexts {
// clang-format off
inline constexpr UserText Ok{u"ok"};
inline constexpr UserText Failed{u"Fehler"};
inline constexpr UserText TrackFailed{u"%1: %2"};
inline constexpr UserText CannotRename{u"%1 lässt sich nicht in %2 umbenennen: %3"};
inline constexpr UserText CannotCreateFolder{u"Der Ordner %1 lässt sich nicht anlegen."};
inline constexpr UserText CannotReadWav{u"Die WAV-Datei %1 lässt sich nicht lesen: %2"};
inline constexpr UserText CannotWriteWav{u"Die WAV-Datei %1 lässt sich nicht schreiben: %2"};
inline constexpr UserText NotInCatalogue{u"Titel %1 steht nicht im Katalog."};
inline constexpr UserText LameVersion{u"LAME Encorder Version: %1.%2;  HomePage: %3"};
inline constexpr UserText PickFolderPrompt{u"MP3-Ordner Stammverzeichnis:"};
inline constexpr UserText StopBatchFirst{u"Die MP3-Erstellung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?"};
// Command line.
inline constexpr UserText CommandSynopsis{u"encode-recorded [--all | --id ID…] [--preset N] [--into DIR] [--pattern P] [--normalise] [--remove-dropouts] [--delete-wav] [--replace] [--jobs N]"};
inline constexpr UserText CommandDescription{u"Aufgenommene Titel als MP3 mit Tags erstellen (wie das Fenster MP3-Erstellung, parallel)"};
inline constexpr UserText CommandUnknownOption{u"Unbekannte Option: %1"};
inline constexpr UserText CommandNeedsValue{u"Die Option %1 braucht einen Wert."};
inline constexpr UserText CommandBadNumber{u"Die Option %1 braucht eine Zahl, nicht „%2“."};
inline constexpr UserText CommandNoSelection{u"Bitte --all oder --id ID angeben."};
inline constexpr UserText CommandNoTarget{u"Kein Zielordner: --into DIR angeben oder mp3savedir/mp3library einstellen."};
inline constexpr UserText CommandUnknownId{u"Titel %1 hat keine WAV-Datei in der Liste."};
inline constexpr UserText CommandNothingToDo{u"Keine Titel zu erstellen."};
inline constexpr UserText CommandLine{u"[%1/%2] %3: %4"};
inline constexpr UserText CommandNoRecordFolder{u"Kein Aufnahmeordner eingestellt (mp3recorddir im Abschnitt local)."};
inline constexpr UserText CommandSummary{u"%1 erstellt, %2 fehlgeschlagen, %3 übersprungen."};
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
inline constexpr UserText FilenameMissing{u"Filename missing"};
inline constexpr UserText TooLarge{u"Die Datei %1 würde größer als 4 GiB; WAV-Dateien können das nicht."};
inline constexpr UserText CannotOpen = CatalogueTexts::cannotWrite;
inline constexpr UserText CannotWrite{u"Schreibfehler in %1: %2"};
inline constexpr UserText CannotRead = CatalogueTexts::cannotRead;
inline constexpr UserText NotMarginFile{u"%1 ist keine Randdatei einer Aufnahme."};
inline constexpr UserText NoFreeName{u"Für „%1“ ist kein freier Dateiname mehr frei (%1 bis %198 sind belegt)."};
inline constexpr UserText FolderMissing{u"Der Aufnahmeordner %1 fehlt oder ist nicht beschreibbar."};
inline constexpr UserText InputMissing{u"Die Datei %1 gibt es nicht."};
inline constexpr UserText NotUsableWav{u"%1 ist keine lesbare WAV-Datei: %2"};
inline constexpr UserText NotPcm{u"%1 enthält kein PCM mit 8 oder 16 Bit in Mono oder Stereo und kann nicht geteilt werden."};
inline constexpr UserText Truncated{u"%1 ist abgeschnitten: %2 von %3 Byte Audiodaten sind vorhanden. Die Datei wird nicht geteilt."};
inline constexpr UserText SplitFailed{u"Das Teilen von %1 wurde abgebrochen."};
inline constexpr UserText NoRecordFolder{u"Kein Aufnahmeordner: mit --into ORDNER angeben oder in den Einstellungen wählen."};
inline constexpr UserText SplitUsage{u"split EINGABE.wav [--into ORDNER] [--noise-level N]"};
inline constexpr UserText SplitDescription{u"eine aufgenommene WAV-Datei an Pausen in Titel teilen (Titel- und Randdateien, Katalogeinträge)"};
inline constexpr UserText DevicesUsage{u"devices"};
inline constexpr UserText DevicesDescription{u"die Aufnahmegeräte mit Nummer, Beschreibung und Formaten zeigen (* = gewählt)"};
inline constexpr UserText BadNoiseLevel{u"--noise-level braucht eine Zahl größer als 0."};
inline constexpr UserText DeviceMissing{u"Das gewählte Aufnahmegerät (%1) ist nicht mehr vorhanden. Bitte unter Aufnahmegerät neu wählen."};
inline constexpr UserText FormatUnsupported{u"Das Aufnahmegerät %1 kann im gewählten Aufnahmeformat nicht aufnehmen."};
inline constexpr UserText DeviceFailed{u"Das Aufnahmegerät %1 lässt sich nicht öffnen (Fehler %2)."};
inline constexpr UserText EpgLost{u"Die DBox antwortet nicht auf die Abfrage der Programminformation. Die Aufnahme läuft weiter; die Titel werden jetzt an Pausen oder mit „Titel trennen“ geteilt."};
// The system's own text when there is no mixer.
inline constexpr UserText NoMixer{u"No mixer found!"};
// Shown instead of the text table's wording: recording is refused, the program goes on.
inline constexpr UserText NoQualifyingDevice{u"Es wurde kein Aufnahmegerät gefunden, das mit 44,1 kHz in Stereo und 16 Bit aufnehmen kann. Aufnehmen ist nicht möglich."};
inline constexpr UserText OutOfMemory{u"Nicht genug Arbeitsspeicher für die Aufnahme: ein Teil der Aufnahme ist verloren gegangen."};
inline constexpr UserText RecordUsage{u"record [--seconds N] [--service KANAL-ID] [--no-epg]"};
inline constexpr UserText RecordDescription{u"ohne Fenster aufnehmen: vom gespeicherten Aufnahmegerät, Titel nach Programminformation oder Pausen, bis N Sekunden vergangen sind oder Strg+C"};
inline constexpr UserText RecordingFrom{u"Aufnahme von %1 (%2)"};
// The recording window.
// The folder picker's own prompt.
inline constexpr UserText FolderPrompt{u"Aufnahmeordner für .WAV-Files:"};
inline constexpr UserText NoTray{u"Diese Arbeitsoberfläche hat keinen Infobereich: „In den Infobereich“ ist nicht möglich, das Fenster lässt sich nur minimieren."};
inline constexpr UserText RecordingNotStarted{u"Die Aufnahme wurde nicht gestartet."};
// clang-format on
} // namespace RecorderTexts
