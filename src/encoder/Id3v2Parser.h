#pragma once

#include "encoder/TrackTags.h"

#include <QByteArray>
#include <QString>
#include <QVector>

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

    struct Frame
    {
        QByteArray id;
        // The whole frame, header included, as the tag holds it (after a tag-wide unsynchronisation of
        // versions 2.2 and 2.3 is undone, which leaves a frame that reads the same without it).
        QByteArray bytes;
        // The first text of a text frame; null for other frames and for compressed or encrypted ones.
        QString text;
    };
    // The frames of a whole tag in their order. False with a reason (German) when the tag is damaged.
    static bool frames(const QByteArray& tag, QVector<Frame>* frames, QString* reason = nullptr);
};
