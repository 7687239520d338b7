#pragma once

#include "core/TextTable.h"
#include "core/UserText.h"

#include <QString>
#include <QStringList>

// German texts of the catalogue, the library scan, their windows and commands, and the text-table texts they
// use.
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
    cannotDeleteFileBecause{u"Die Datei %1 lässt sich nicht löschen: %2"},
    // The library window's list of skipped files and its view of similar titles.
    skippedFileColumn{u"Datei"},
    skippedReasonColumn{u"Grund"},
    showDuplicates{u"Ähnliche Titel …"},
    showDuplicatesTip{u"Titel eines Interpreten, die sich gleichen oder ähneln, mit ihren Dateien"},
    duplicatesWindowTitle{u"Ähnliche Titel im Katalog"},
    noDuplicates{u"Der Katalog enthält keine ähnlichen Titel eines Interpreten."},
    duplicatesTitleColumn{u"Interpret / Titel"},
    duplicatesAlbumColumn{u"Album"},
    duplicatesFileColumn{u"Datei"},
    noFile{u"(keine Datei, nur im Katalog)"},
    fileGone{u"(Datei fehlt: %1)"},
    openTitleFile{u"Öffnen"},
    openTitleFileTip{u"Öffnet die Datei des gewählten Titels mit dem Programm, das der Desktop dafür vorsieht."},
    deleteTitle{u"Löschen …"},
    deleteTitleTip{u"Löscht den gewählten Titel aus dem Katalog und seine Datei von der Platte."},
    closeWindow{u"Schließen"},
    deleteTitleWithFile{u"„%1“ von %2 löschen?\nDie Datei %3 wird gelöscht und der Titel aus dem Katalog entfernt."},
    deleteTitleWithoutFile{u"„%1“ von %2 aus dem Katalog entfernen?\nZu diesem Titel gehört keine Datei."},
    cannotOpenFile{u"Die Datei %1 lässt sich nicht öffnen."},
    oneTrack{u"1 Titel"},
    tracks{u"%1 Titel"},
    titleColumn{u"Titel"};
// clang-format on

// The genre names; an item's position is its genre number, the list ends with an empty item.
inline QStringList genreNames()
{
    return TextTable::items(TextTable::dbAufnahme, 4);
}

// Items of text 0 of group dbLibrary: the captions of the MP3 library window.
enum class LibraryCaption
{
    WindowTitle = 0,
    ReadCollection = 1,
    Artists = 2,
    Favorites = 3,
    NewArtist = 4,
    Subfolders = 5,
    StartScan = 6,
    SelectAll = 7,
    SelectNone = 8,
    CleanUp = 9,
    AllTracksOfSelected = 10, // an option of the tracks to keep, as 11 and 16
    NewTracksOfSelected = 11,
    Refresh = 12,
    LoadSelection = 13,
    AddArtist = 14,
    StoreSelection = 15,
    AllNewTracks = 16,
    KeepAutomatically = 17, // the frame of the options
};
inline QString libraryCaption(LibraryCaption item)
{
    return TextTable::item(TextTable::dbLibrary, 0, static_cast<int>(item));
}

// Messages of the MP3 library window and the library scan.
inline QString cleanUpQuestion()
{
    return TextTable::item(TextTable::dbLibrary, 1, 0);
}
inline QString storeFavoritesFirstQuestion()
{
    return TextTable::item(TextTable::dbLibrary, 1, 1);
}
// The labels of the scan's counts.
inline QString filesRead()
{
    return TextTable::item(TextTable::dbLibrary, 1, 3);
}
inline QString newTracks()
{
    return TextTable::item(TextTable::dbLibrary, 1, 4);
}
inline QString scanCounts(int filesSeen, int titlesAdded)
{
    return filesRead() + QString::number(filesSeen) + newTracks() + QString::number(titlesAdded);
}
inline QString noTracksFound()
{
    return TextTable::item(TextTable::dbLibrary, 1, 5);
}
inline QString folderNotReady()
{
    return TextTable::item(TextTable::dbLibrary, 1, 6);
}
inline QString replaceFavoritesQuestion()
{
    return TextTable::item(TextTable::dbLibrary, 1, 7);
}
inline QString favoritesStoredIn(const QString& folder)
{
    return TextTable::item(TextTable::dbLibrary, 1, 8) + folder + TextTable::item(TextTable::dbLibrary, 1, 9);
}
// The caption of the start button while a scan runs.
inline QString cancelScan()
{
    return TextTable::item(TextTable::dbDLprogress, 0, 10);
}
// Tool tip of the buttons that open an artist's track list.
inline QString showArtistTracks()
{
    return TextTable::text(TextTable::dbAufnahme, 6);
}
// The address of the artist information page; the artist's name, percent-encoded, follows it.
inline QString artistPageAddress()
{
    return TextTable::text(TextTable::dbfrmWaveEdit, 3);
}

// Captions of the track list window.
inline QString trackListYear()
{
    return TextTable::item(TextTable::dbAufnahme, 5, 0);
}
inline QString trackListFavorite()
{
    return TextTable::item(TextTable::dbAufnahme, 5, 1);
}
inline QString trackListSimilar()
{
    return TextTable::item(TextTable::dbAufnahme, 5, 2);
}
inline QString trackListTitle()
{
    return TextTable::item(TextTable::dbAufnahme, 5, 3);
}
inline QString trackListAlbum()
{
    return TextTable::item(TextTable::dbAufnahme, 5, 4);
}

// Where and why the favourites file could not be read.
inline QString favoritesReadError(
    const QString& reason, qint64 line, qint64 column, const QString& sourceLine, const QString& file)
{
    const auto label = [](int item) { return TextTable::item(TextTable::dbDLprogress, 0, item); };
    return label(1) + reason + QLatin1Char('\n') + label(2) + QString::number(line) + QLatin1Char('\n')
        + label(3) + QString::number(column) + QLatin1Char('\n') + label(4) + sourceLine + QLatin1Char('\n')
        + label(5) + file;
}
} // namespace CatalogueTexts
