#pragma once

#include <QString>

// Every statement of the recorder on the music services and the catalogue; every outside value is bound.
namespace RecorderSql {
inline const QString MusicChannelById
    = QStringLiteral("SELECT ChannelID, Channel, Mode, Genre FROM \"Music Channels\" WHERE ChannelID = ?");
inline const QString MusicChannelByName
    = QStringLiteral("SELECT ChannelID, Channel, Mode, Genre FROM \"Music Channels\" WHERE Channel = ? ORDER "
                     "BY ChannelID LIMIT 1");
inline const QString MusicChannelNames
    = QStringLiteral("SELECT Channel FROM \"Music Channels\" ORDER BY Channel, ChannelID");
inline const QString MusicChannelRows
    = QStringLiteral("SELECT ChannelID, Channel, Mode FROM \"Music Channels\" ORDER BY ChannelID");
// Every service of the channel database with its transponder: name, own name, type, service id, transport
// stream id and network id (decimal text).
inline const QString DatabaseServices = QStringLiteral(
    "SELECT c.name, c.MyServices, c.service_type, c.service_id, t.id, t.onid FROM Channels c "
    "JOIN Transponder t ON t.TNr = c.TNr ORDER BY c.CNr");
inline const QString InsertMusicChannel = QStringLiteral(
    "INSERT INTO \"Music Channels\" (ChannelID, Channel, Mode, Genre) VALUES (?, ?, ?, NULL)");
inline const QString SetMusicChannelGenre
    = QStringLiteral("UPDATE \"Music Channels\" SET Genre = ? WHERE Channel = ?");
inline const QString DeleteOtherMusicChannels
    = QStringLiteral("DELETE FROM \"Music Channels\" WHERE ChannelID <> ?");
// The catalogue rows that name a track file.
inline const QString RowsWithFilename
    = QStringLiteral("SELECT id FROM mp3titel WHERE Filename = ? ORDER BY id");
} // namespace RecorderSql
