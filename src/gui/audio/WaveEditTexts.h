#pragma once

#include "core/TextTable.h"
#include "core/UserText.h"

#include <QString>

// Texts of the wave editor: its own, then the text table's by name.
namespace WaveEditTexts {
// clang-format off
inline constexpr UserText
    encodingRunning{u"Während MP3-Dateien erstellt werden, können keine Titel bearbeitet werden."},
    noEncodingWindow{u"Das Fenster MP3-Erstellung ist nicht geladen."},
    // The time under the mouse pointer.
    pointer{u"Zeiger: %1"},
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
    panelId{u"ID: %1"},
    // "Spur" is the recording of this track with its margins, "Titel" a row of the list.
    showTrackStartTip{u"Anfang dieser Spur zeigen: 5 s vor und nach dem Titelanfang (Pos1)"},
    showTrackEndTip{u"Ende dieser Spur zeigen: 5 s vor und nach dem Titelende (Ende)"},
    previousTitleTip{u"Zum vorherigen Titel der Liste"},
    nextTitleTip{u"Zum nächsten Titel der Liste"},
    deleteTitle{u"Titel löschen …"},
    dragHint{u"Ziehen mit der linken Maustaste wählt einen Bereich."},
    showEncoded{u"auch kodierte Titel"},
    showEncodedTip{u"Auch Titel zeigen, die schon als MP3 kodiert sind, deren WAV-Datei aber noch da ist"},
    noTracks{u"Keine Titel zum Bearbeiten: die MP3-Erstellung enthält keinen aufgenommenen Titel mit WAV-Datei."},
    noEditableTracks{u"Keine Titel zum Bearbeiten: bei allen Titeln der Liste fehlt die WAV-Datei, oder sie wurden gelöscht."},
    oneEncodedTrack{u"Keine Titel zum Bearbeiten: der einzige Titel mit WAV-Datei ist schon als MP3 kodiert. Mit „auch kodierte Titel“ unten lässt er sich trotzdem bearbeiten."},
    encodedTracks{u"Keine Titel zum Bearbeiten: alle %1 Titel mit WAV-Datei sind schon als MP3 kodiert. Mit „auch kodierte Titel“ unten lassen sie sich trotzdem bearbeiten."},
    savedFields{u"Titeldaten gespeichert."},
    savedAudio{u"Titeldaten und Audio gespeichert: %1"},
    loadingFormat{u"Spur wird geladen: %p %"};
// clang-format on

// Why the editor's list is empty: `encodedWithWav` tracks were left out because they are encoded.
inline QString emptyList(int rows, int encodedWithWav)
{
    if (encodedWithWav == 1) {
        return oneEncodedTrack();
    }
    if (encodedWithWav > 1) {
        return encodedTracks(encodedWithWav);
    }
    return rows == 0 ? noTracks() : noEditableTracks();
}

namespace detail {
// Text 1 of the editor's group: its messages and the hints of the waveform.
inline QString message(int item)
{
    return TextTable::item(TextTable::dbfrmWaveEdit, 1, item);
}
} // namespace detail

// Captions and tool tips of the editor (items of text 0).
enum Caption
{
    WindowTitle = 0,
    ArtistLabel = 1,
    TitleLabel = 2,
    AlbumLabel = 3,
    YearLabel = 4,
    GenreLabel = 5,
    TrackDetailsFrame = 6,
    ShowStart = 7,
    ShowEnd = 8,
    ShowAll = 9,
    ShowSelection = 10,
    Close = 11,
    PlaySelection = 12,
    CutSelection = 13,
    SilenceSelection = 14,
    SaveChanges = 15,
    PreviousTrack = 16,
    NextTrack = 17,
    Stop = 18,
    Pause = 19,
    DeleteTrack = 20,
    SelectVisible = 21,
    // The legend of the box colours.
    NormalLegend = 22,
    InCatalogueLegend = 23,
    Volume = 25,
    ArtistInfoTip = 26,
    ShowSimilar = 27,
};
inline QString caption(Caption item)
{
    return TextTable::item(TextTable::dbfrmWaveEdit, 0, item);
}
// The caption while a track is open: the editor's caption and the track file's path.
inline QString trackCaption(const QString& path)
{
    return caption(WindowTitle) + QStringLiteral(" - ") + path;
}

inline QString saveChangesQuestion()
{
    return detail::message(0);
}
inline QString deleteTrackQuestion()
{
    return detail::message(2);
}
inline QString unknownArtist()
{
    return detail::message(3);
}
inline QString catalogueEntryMissing()
{
    return detail::message(7);
}
// Hints of the waveform over the head margin, the tail margin and the track.
inline QString headMarginHint()
{
    return detail::message(4);
}
inline QString tailMarginHint()
{
    return detail::message(5);
}
inline QString trackHint()
{
    return detail::message(6) + u'\n' + dragHint();
}
} // namespace WaveEditTexts
