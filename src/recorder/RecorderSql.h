#pragma once

#include <QString>

// Every SQL statement of the recorder; all values are bound.
namespace RecorderSql {
inline const QString FindArtist
    = QStringLiteral("SELECT \"ArtistID\" FROM \"Artist\" WHERE \"Interpret\" = ?");
inline const QString AddArtist
    = QStringLiteral("INSERT INTO \"Artist\" (\"Interpret\", \"Selected\", \"Search\") VALUES (?, 0, ?)");
inline const QString FindTitle
    = QStringLiteral("SELECT \"id\", \"Filename\" FROM \"mp3titel\" WHERE \"ArtistID\" = ? "
                     "AND \"Titel\" = ? AND \"Album\" = ?");
inline const QString ReuseTitle
    = QStringLiteral("UPDATE \"mp3titel\" SET \"Dupl\" = 1, \"Filename\" = ? WHERE \"id\" = ?");
inline const QString AddTitle
    = QStringLiteral("INSERT INTO \"mp3titel\" (\"ArtistID\", \"Titel\", \"Album\", \"Jahr\", \"Genre\", "
                     "\"Filename\", \"Dupl\", "
                     "\"Bearbeitet\", \"created\") VALUES (?, ?, ?, ?, ?, ?, 0, 0, ?)");
inline const QString CountRecorded = QStringLiteral(
    "SELECT COUNT(*) FROM \"mp3titel\" WHERE \"Filename\" IS NOT NULL AND \"Filename\" <> ''");
} // namespace RecorderSql
