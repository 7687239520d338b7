/*
 * Supplies the user-visible texts of the encoding window, its batch and the encode-recorded
 * command. Numbered status, progress and caption items are looked up in text 2 of group
 * dbfrmVBLame through message(). Error, prompt and command-line texts are fixed German strings
 * with positional placeholders such as %1.
 */
#pragma once

#include "TextTable.h"

#include <QString>

// Texts of the encoding window, the batch and the encode-recorded command.
namespace EncodingTexts {
// Items of text 2 of group dbfrmVBLame: status words, progress texts and captions.
inline QString message(int item)
{
    // Every call asks the text table again, and this function keeps no copy of its own, so a
    // changed table shows at the next call.
    return TextTable::item(TextTable::dbfrmVBLame, 2, item);
}
// The values are item numbers to pass to message(). Renumbering one points it at another text of
// the table. The numbers jump from 5 to 7, so the values do not form a dense range to loop over.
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
// Ok and Failed are fixed strings, not table items, so they stay the same whatever the text table
// holds.
inline const QString Ok = QStringLiteral("ok");

inline const QString Failed = QStringLiteral("Fehler");
inline const QString TrackFailed = QStringLiteral("%1: %2");
// %1 is the old name, %2 the new one and %3 the reason.
inline const QString CannotRename = QStringLiteral("%1 lässt sich nicht in %2 umbenennen: %3");
inline const QString CannotCreateFolder = QStringLiteral("Der Ordner %1 lässt sich nicht anlegen.");
inline const QString CannotReadWav = QStringLiteral("Die WAV-Datei %1 lässt sich nicht lesen: %2");
inline const QString CannotWriteWav = QStringLiteral("Die WAV-Datei %1 lässt sich nicht schreiben: %2");
inline const QString NotInCatalogue = QStringLiteral("Titel %1 steht nicht im Katalog.");
// %1 and %2 take the two parts of the version number and %3 the home page.
inline const QString LameVersion = QStringLiteral("LAME Encorder Version: %1.%2;  HomePage: %3");
inline const QString PickFolderPrompt = QStringLiteral("MP3-Ordner Stammverzeichnis:");
inline const QString StopBatchFirst = QStringLiteral(
    "Die MP3-Erstellung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?");

// Command line.
inline const QString CommandSynopsis = QStringLiteral(
    "encode-recorded [--all | --id ID…] [--preset N] [--into DIR] [--pattern P] [--normalise] "
    "[--remove-dropouts] [--delete-wav] [--replace] [--jobs N]");
inline const QString CommandDescription = QStringLiteral(
    "Aufgenommene Titel als MP3 mit Tags erstellen (wie das Fenster MP3-Erstellung, parallel)");
inline const QString CommandUnknownOption = QStringLiteral("Unbekannte Option: %1");
inline const QString CommandNeedsValue = QStringLiteral("Die Option %1 braucht einen Wert.");
inline const QString CommandBadNumber = QStringLiteral("Die Option %1 braucht eine Zahl, nicht „%2“.");
inline const QString CommandNoSelection = QStringLiteral("Bitte --all oder --id ID angeben.");
inline const QString CommandNoTarget
    = QStringLiteral("Kein Zielordner: --into DIR angeben oder mp3savedir/mp3library einstellen.");
inline const QString CommandUnknownId = QStringLiteral("Titel %1 hat keine WAV-Datei in der Liste.");
inline const QString CommandNothingToDo = QStringLiteral("Keine Titel zu erstellen.");
// %1/%2 give the position within the batch and its size, as in [3/10].
inline const QString CommandLine = QStringLiteral("[%1/%2] %3: %4");
inline const QString CommandNoRecordFolder
    = QStringLiteral("Kein Aufnahmeordner eingestellt (mp3recorddir im Abschnitt local).");
// The three placeholders are counts, in the order created, failed and skipped.
inline const QString CommandSummary = QStringLiteral("%1 erstellt, %2 fehlgeschlagen, %3 übersprungen.");
} // namespace EncodingTexts
