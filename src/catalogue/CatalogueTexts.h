#pragma once

#include "core/UserText.h"

#include <QString>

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
