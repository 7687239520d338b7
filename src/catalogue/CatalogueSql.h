#pragma once

#include <QString>

// Every statement on the catalogue tables Artist and mp3titel; every outside value is bound.
namespace CatalogueSql {
// The catalogue: one row per title with its artist; titles without an artist (ArtistID 0) included.
inline const QString TrackColumns = QStringLiteral(
    "SELECT t.id, t.ArtistID, t.Titel, t.Album, t.Jahr, t.Genre, t.Filename, t.Dupl, t.Bearbeitet, "
    "t.created, "
    "a.Interpret, a.Search, a.Selected FROM mp3titel t LEFT JOIN Artist a ON a.ArtistID = t.ArtistID");
inline const QString TracksAll = TrackColumns + QStringLiteral(" ORDER BY t.id");
inline const QString TracksBySearch = TrackColumns + QStringLiteral(" WHERE a.Search = ? ORDER BY t.id");
inline const QString TracksByArtist = TrackColumns + QStringLiteral(" WHERE t.ArtistID = ? ORDER BY t.id");
inline const QString TracksWithFile
    = TrackColumns + QStringLiteral(" WHERE t.Filename IS NOT NULL AND t.Filename <> '' ORDER BY t.id");
inline const QString TrackById = TrackColumns + QStringLiteral(" WHERE t.id = ?");

inline const QString FindArtistByKey
    = QStringLiteral("SELECT ArtistID FROM Artist WHERE Search = ? ORDER BY ArtistID LIMIT 1");
inline const QString FindArtistByName
    = QStringLiteral("SELECT ArtistID FROM Artist WHERE Interpret = ? ORDER BY ArtistID LIMIT 1");
inline const QString InsertArtist
    = QStringLiteral("INSERT INTO Artist (Interpret, Selected, Search) VALUES (?, ?, ?)");
inline const QString ListArtists
    = QStringLiteral("SELECT ArtistID, Interpret, Selected, Search FROM Artist ORDER BY Interpret, ArtistID");
inline const QString ListSelectedArtists
    = QStringLiteral("SELECT ArtistID, Interpret, Selected, Search FROM Artist WHERE Selected <> 0 ORDER BY "
                     "Interpret, ArtistID");
inline const QString AnyArtistSelected = QStringLiteral("SELECT 1 FROM Artist WHERE Selected <> 0 LIMIT 1");
inline const QString SetArtistSelected = QStringLiteral("UPDATE Artist SET Selected = ? WHERE ArtistID = ?");
inline const QString SetAllArtistsSelected = QStringLiteral("UPDATE Artist SET Selected = ?");
inline const QString SelectArtistsByKey = QStringLiteral("UPDATE Artist SET Selected = 1 WHERE Search = ?");

inline const QString TitlesOfArtist
    = QStringLiteral("SELECT id, Titel, Album, Filename FROM mp3titel WHERE ArtistID = ? ORDER BY id");
inline const QString InsertRecording
    = QStringLiteral("INSERT INTO mp3titel (ArtistID, Titel, Album, Jahr, Genre, Filename, Dupl, Bearbeitet, "
                     "created) VALUES (?, ?, ?, ?, ?, ?, 0, 0, ?)");
inline const QString ReuseCollectionTitle
    = QStringLiteral("UPDATE mp3titel SET Dupl = 1, Filename = ? WHERE id = ?");
inline const QString OpenTitle = QStringLiteral("SELECT id, Dupl FROM mp3titel WHERE id = ?");
inline const QString ReleaseRecording
    = QStringLiteral("UPDATE mp3titel SET Dupl = 0, Filename = '' WHERE id = ?");
inline const QString DeleteTitle = QStringLiteral("DELETE FROM mp3titel WHERE id = ?");

// The editor and the encoding window.
inline const QString SetEdited = QStringLiteral("UPDATE mp3titel SET Bearbeitet = ? WHERE id = ?");
inline const QString MarkEncoded
    = QStringLiteral("UPDATE mp3titel SET Filename = '', Bearbeitet = 0, created = ? WHERE id = ?");
inline const QString SaveTrackFields
    = QStringLiteral("UPDATE mp3titel SET Genre = ?, ArtistID = ?, Titel = ?, Album = COALESCE(?, Album), "
                     "Jahr = COALESCE(?, Jahr), Bearbeitet = 1 WHERE id = ?");

// The collection scan: a title is added unless the artist has it with the same album (an album that is null
// and an empty album are the same album); one statement per file.
inline const QString InsertCollectionTitleIfNew = QStringLiteral(
    "INSERT INTO mp3titel (ArtistID, Titel, Album, Jahr, Genre, Dupl, Bearbeitet, created) "
    "SELECT ?, ?, ?, ?, ?, 0, 0, ? WHERE NOT EXISTS (SELECT 1 FROM mp3titel WHERE ArtistID = ? AND Titel = ? "
    "AND COALESCE(Album, '') = ?)");

// The clean-up button: titles known only from the collection or already encoded go, recordings that
// still have their file stay (and no longer stand for a collection title), then artists without titles.
inline const QString CleanUpTitles
    = QStringLiteral("DELETE FROM mp3titel WHERE Filename IS NULL OR Filename = ''");
inline const QString CleanUpDuplicateMarks = QStringLiteral("UPDATE mp3titel SET Dupl = 0 WHERE Dupl <> 0");
inline const QString CleanUpArtists = QStringLiteral(
    "DELETE FROM Artist WHERE ArtistID NOT IN (SELECT ArtistID FROM mp3titel WHERE ArtistID IS NOT NULL)");
} // namespace CatalogueSql
