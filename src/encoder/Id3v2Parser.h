#pragma once

#include "encoder/TrackTags.h"

#include <QByteArray>
#include <QString>

// Reads artist, title, album, year and genre from an ID3 version 2.2, 2.3 or 2.4 tag held in memory.
// The frames are walked by their sizes; nothing is searched for. A damaged tag gives no fields.
class Id3v2Parser
{
public:
    static constexpr int HeaderSize = 10;

    // From the first 10 bytes of a file: the bytes the whole tag takes (header, body and a 2.4 footer).
    // False when the bytes are no ID3 version 2 header we can read; `reason` then says why, or stays
    // empty when there is simply no "ID3" at the start.
    static bool tagSize(const QByteArray& header, qint64* size, QString* reason = nullptr);

    // Parses a whole tag (header first). Fills the fields it finds, after clearing all five. False with a
    // reason (German) when the tag is damaged: then no field is filled.
    static bool parse(const QByteArray& tag, TrackTags* tags, QString* reason = nullptr);
};
