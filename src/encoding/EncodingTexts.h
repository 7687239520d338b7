/*
 * Holds every user-visible text of the encoding window, the batch and the encode-recorded command.
 * The fixed texts are UserText constants; callers pass arguments for their %1, %2 … placeholders,
 * as EncodingList and PrepareWav do. The status words, captions and prompts are not constants:
 * they are read from the shared TextTable by group dbfrmVBLame, a text number and an item number.
 * Because the list compares a row's status against message() results, the same lookup must produce
 * every status word that is stored or tested.
 */
#pragma once

#include "core/TextTable.h"
#include "core/UserText.h"

#include <QString>
#include <QStringList>

// Texts of the encoding window, the batch and the encode-recorded command.
namespace EncodingTexts {
// clang-format off
inline constexpr UserText
    ok{u"ok"},
    failed{u"Fehler"},
    trackFailed{u"%1: %2"},
    // Before the program ends during a batch; the batch's position "[3/10]".
    quitLosesBatch{u"Die MP3-Erstellung läuft noch %1. Beim Beenden wird sie abgebrochen: der Titel in Arbeit und alle folgenden bleiben unkodiert."},
    cannotRename{u"%1 lässt sich nicht in %2 umbenennen: %3"},
    cannotCreateFolder{u"Der Ordner %1 lässt sich nicht anlegen."},
    cannotReadWav{u"Die WAV-Datei %1 lässt sich nicht lesen: %2"},
    cannotWriteWav{u"Die vorbereitete WAV-Datei %1 lässt sich nicht schreiben: %2. Die Aufnahme bleibt unverändert; bitte den Ordner prüfen oder ohne Normalisieren und Aussetzer-Entfernen kodieren."},
    wavEndsEarly{u"nur %1 von %2 Bytes Audiodaten gelesen"},
    diskFull{u"Kein Platz mehr auf dem Datenträger von %1; die vorbereitete WAV-Datei wurde nicht geschrieben, die Aufnahme bleibt. Bitte Platz schaffen und erneut kodieren."},
    patternLeavesFolder{u"Das Namensmuster „%1“ führt aus dem Zielordner %2 hinaus („..“ oder „.“ als Ordnername); bitte ein Muster ohne solche Teile wählen."},
    targetOutsideFolder{u"Der Zielname %1 liegt nicht im Zielordner %2; der Titel wird nicht kodiert. Bitte Muster oder Tags ändern."},
    wavIncomplete{u"Von %1 wurde nur ein Teil kodiert; die MP3-Datei wurde verworfen, die Aufnahme bleibt."},
    cannotWriteJournal{u"Die Merkdatei %1 lässt sich nicht schreiben: %2. Die MP3-Datei wurde verworfen, die Aufnahme bleibt; bitte Platz schaffen und erneut kodieren."},
    notInCatalogue{u"Titel %1 steht nicht im Katalog."},
    lameVersion{u"LAME Encorder Version: %1.%2;  HomePage: %3"},
    pickFolderPrompt{u"Zielordner für die MP3-Dateien wählen"},
    // The encoder presets. Low, normal, high and very high all write 128 kbit/s; they differ only in how
    // thoroughly LAME works (LAME's quality setting), which costs time, not bits.
    presetDefaults{u"Ohne Voreinstellung (CBR 44,1 kHz, 128 kbit/s)"},
    presetVoice{u"Sprache (Mono, VBR 32 kHz, 100–140 kbit/s)"},
    presetR3mix{u"R3mix (VBR 44,1 kHz, 190–200 kbit/s)"},
    presetStandard{u"Standard (VBR 44,1 kHz, 170–210 kbit/s)"},
    presetStandardFast{u"Standard, schnell (VBR 44,1 kHz, 170–210 kbit/s)"},
    presetExtreme{u"Extrem (VBR 44,1 kHz, 200–240 kbit/s)"},
    presetExtremeFast{u"Extrem, schnell (VBR 44,1 kHz, 200–240 kbit/s)"},
    presetInsane{u"Höchste Rate (CBR 44,1 kHz, 320 kbit/s)"},
    presetNormal{u"Normal (CBR 44,1 kHz, 128 kbit/s, mittlere Sorgfalt)"},
    presetLow{u"Schnell (CBR 44,1 kHz, 128 kbit/s, geringe Sorgfalt)"},
    presetMedium{u"Mittel (VBR 44,1 kHz, ab 128 kbit/s)"},
    presetMediumFast{u"Mittel, schnell (VBR 44,1 kHz, ab 128 kbit/s)"},
    presetHigh{u"Sorgfältig (CBR 44,1 kHz, 128 kbit/s, hohe Sorgfalt, langsamer)"},
    presetVeryHigh{u"Sehr sorgfältig (CBR 44,1 kHz, 128 kbit/s, höchste Sorgfalt, sehr langsam)"},
    presetAbr{u"ABR: mittlere Bitrate nach Wahl (44,1 kHz)"},
    presetCbr{u"CBR: feste Bitrate nach Wahl (44,1 kHz)"},
    presetTip{u"„Schnell“, „Normal“, „Sorgfältig“ und „Sehr sorgfältig“ schreiben alle 128 kbit/s; sie unterscheiden sich nur darin, wie gründlich LAME rechnet (Klang gegen Zeit). Bei ABR und CBR gilt die Bitrate rechts."},
    bitRateLabel{u"&Bitrate:"},
    statusColumn{u"Status"},
    checkColumn{u"Geprüft"},
    checkColumnTip{u"Geprüft: der Titel wurde im Wave-Editor gespeichert oder an Anfang und Ende angehört (dort „CHK“ in der Statuszeile). Der Haken ist nur ein Merkzeichen: kodiert werden die markierten (hinterlegten) Zeilen, mit oder ohne Haken."},
    selectAllTip{u"Markiert alle Zeilen, die kodiert werden können, mit oder ohne Haken in „Geprüft“. Kodiert werden die markierten Zeilen."},
    selectCheckedCaption{u"Geprüfte auswählen"},
    selectCheckedTip{u"Markiert nur die Zeilen mit Haken in „Geprüft“, die kodiert werden können."},
    bitRateItem{u"%1 kbit/s"},
    bitRateTip{u"Die Bitrate für ABR (Mittelwert) und CBR (fest); die anderen Einstellungen bringen ihre eigene mit."},
    stopBatchFirst{u"Die MP3-Erstellung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?"},
    // Command line.
    commandSynopsis{u"encode-recorded [--all | --id ID…] [--from DIR] [--preset N] [--bitrate KBPS] [--into DIR] [--pattern P] [--normalise] [--remove-dropouts] [--delete-wav] [--replace] [--jobs N]"},
    commandDescription{u"Aufgenommene Titel als MP3 mit Tags erstellen (wie das Fenster MP3-Erstellung, parallel)"},
    commandUnknownOption{u"Unbekannte Option: %1"},
    commandNeedsValue{u"Die Option %1 braucht einen Wert."},
    commandBadNumber{u"Die Option %1 braucht eine Zahl, nicht „%2“."},
    commandBadBitRate{u"Keine Bitrate von MP3: „%1“ (möglich: 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320)."},
    commandBitRateNeedsPreset{u"--bitrate gilt nur für --preset 11 (ABR) und --preset 12 (CBR); die anderen Voreinstellungen bringen ihre Bitrate mit."},
    commandNoSelection{u"Bitte --all oder --id ID angeben."},
    commandNoTarget{u"Kein Zielordner: --into DIR angeben oder mp3savedir/mp3library einstellen."},
    commandUnknownId{u"Titel %1 hat keine WAV-Datei in der Liste."},
    commandNothingToDo{u"Keine Titel zu erstellen."},
    commandNothingInFolder{u"Keine Titel zu erstellen: %1 aufgenommene Titel haben keine WAV-Datei in %2. Liegen sie in einem anderen Ordner (split --into ORDNER), nennt --from ORDNER ihn."},
    commandLine{u"[%1/%2] %3: %4"},
    commandNoRecordFolder{u"Kein Aufnahmeordner eingestellt (mp3recorddir im Abschnitt local); --from ORDNER nennt den Ordner der WAV-Dateien."},
    commandSummary{u"%1 erstellt, %2 fehlgeschlagen, %3 übersprungen."};
// clang-format on

// Items of text 2 of group dbfrmVBLame: status words, progress texts and captions.
inline QString message(int item)
{
    // The item number goes straight to TextTable, so callers pass a Message value, which converts
    // to int implicitly because Message is an unscoped enum.
    return TextTable::item(TextTable::dbfrmVBLame, 2, item);
}
// Each value is an item position in text 2, written out explicitly so that reordering the
// enumerators keeps each lookup the same. No enumerator names item 6.
enum Message
{
    NoFreeName = 0,
    Encoding = 1,
    // makeRow gives this status to rows whose WAV file does not exist in the record folder.
    WavMissing = 2,
    Unknown = 3,
    // makeRow gives this status to rows whose WAV file exists. readyToEncode accepts it.
    Ready = 4,
    EncodeCaption = 5,
    // selectable rejects rows with this status, as it rejects rows whose status is ok.
    Deleted = 7,
    // readyToEncode accepts this status, so a stopped track can be taken up again by "select all".
    Stopped = 8,
    ProgressEncoding = 9,
    ProgressNormalising = 10,
    // readyToEncode also accepts this status, so such a track can be selected again.
    DropoutTooLong = 11,
    // PrepareWav appends the running count to this text. For example, the third cut in one pass
    // shows this text followed by "3".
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

// Items of text 1 of group dbfrmVBLame: the captions of the encoding window and its list.
enum class Caption
{
    WindowTitle = 0,
    Preset = 1,
    Folder = 2,
    FileName = 3,
    Target = 4,
    DeleteWav = 5,
    SelectAll = 7,
    Close = 9,
    // The placeholder buttons.
    Genre = 10,
    Artist = 11,
    Year = 12,
    Album = 13,
    Title = 14,
    // The options.
    Normalise = 17,
    RemoveDropouts = 18,
    ReplaceMp3 = 19,
    // Column titles of the list.
    RecordedColumn = 20,
    WavFileColumn = 21,
};
inline QString caption(Caption item)
{
    // The cast is needed because a scoped enum does not convert to int by itself.
    return TextTable::item(TextTable::dbfrmVBLame, 1, static_cast<int>(item));
}

// Asked when the WAV file of the clicked track is missing; its path follows.
inline QString deleteMissingTrackQuestion()
{
    // Reads the whole of text 3 rather than one item of it.
    return TextTable::text(TextTable::dbfrmVBLame, 3);
}

// The columns a placeholder of the target text may name: "%" and the column's first letter.
inline QStringList placeholderColumns()
{
    // Returns every item of text 6 as a list, in table order.
    return TextTable::items(TextTable::dbfrmVBLame, 6);
}
} // namespace EncodingTexts
