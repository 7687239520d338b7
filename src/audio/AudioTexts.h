#pragma once

#include "core/TextTable.h"
#include "core/UserText.h"

#include <QString>

// Texts of the track audio module: the reader's own messages as they stand, and German notes.
namespace AudioTexts {
// clang-format off
inline constexpr UserText
    openError{u"Error opening input file, rc = "},
    notWave{u"Not a wave file: "},
    noFormatChunk{u"Couldn't get format chunk"},
    formatReadError{u"Error reading format"},
    noDataChunk{u"Couldn't get data chunk"},
    marginMissing{u"Keine Randdatei gefunden: die Spur wird ohne Ränder geladen."},
    marginDamaged{u"Die Randdatei ist beschädigt oder gehört nicht zu dieser Spur: die Spur wird ohne Ränder geladen."},
    tooLarge{u"Die Spur ist zu groß, um sie im Speicher zu bearbeiten."},
    outOfMemory{u"Nicht genug Speicher für die Spur."},
    badRange{u"Ungültiger Bereich: %1 bis %2 (Spurlänge %3 Frames)."},
    nothingLoaded{u"Es ist keine Spur geladen."},
    stillLoading{u"Die Spur wird noch geladen; bitte warten, bis sie vollständig ist."},
    loadCancelled{u"Das Laden der Spur wurde abgebrochen."},
    unsupportedFormat{u"Nur PCM mit 1 oder 2 Kanälen und 8 oder 16 Bit kann wiedergegeben werden."},
    noOutput{u"Es ist kein Audioausgang vorhanden."},
    outputFailed{u"Die Wiedergabe konnte nicht gestartet werden (Fehler %1)."},
    shortRead{u"%1 ließ sich nicht ganz lesen: nur %2 von %3 Bytes Audiodaten. Die Spur wird nicht geladen, damit nichts über die Aufnahme gespeichert wird; bitte die Datei prüfen."};
// clang-format on

// "The WAV file could not be loaded." with the reason on a line of its own.
inline QString trackNotLoaded(const QString& reason)
{
    return TextTable::text(TextTable::dbAufnahme, 7) + u'\n' + reason;
}
// The list filter of the tracks the wave editor steps through: those the encoding window has not finished
// or lost.
inline QString editableTracksFilter()
{
    return TextTable::item(TextTable::dbfrmWaveEdit, 2, 0);
}
} // namespace AudioTexts
