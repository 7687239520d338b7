#pragma once

#include "core/UserText.h"

#include <QString>

// Texts of the wave editor that the text table does not hold.
namespace WaveEditTexts {
// clang-format off
inline constexpr UserText
    encodingRunning{u"Während MP3-Dateien erstellt werden, können keine Titel bearbeitet werden."},
    noEncodingWindow{u"Das Fenster MP3-Erstellung ist nicht geladen."},
    pointer{u"Zeiger: "},
    undoTip{u"Letzte Änderung an diesem Titel rückgängig machen (Strg+Z)"},
    undo{u"Rückgängig"},
    save{u"Speichern"},
    deleteFailed{u"Die Datei %1 konnte nicht gelöscht werden."},
    // The status panels: format, position in the list, length, selection, cursor, id.
    panelStereo{u"Stereo %1Bit"},
    panelMono{u"Mono %1Bit"},
    panelPosition{u"T: %1 / %2"},
    panelLength{u"L: %1"},
    panelSelection{u"S: %1 -:- %2"},
    panelCursor{u"C: %1"},
    panelId{u"ID: %1"};
// clang-format on
} // namespace WaveEditTexts
