#pragma once

#include "encoder/Id3v1Record.h"
#include "encoder/TrackTags.h"

#include <QString>

// The ID3 module: writes the tags of an encoded MP3 file and reads the tags of existing ones.

// Writes `tags` into the ID3 version 2 tag at the start of the MP3 file and a new version 1 record at its
// end. Frames of an existing version 2.3 or 2.4 tag that do not hold these fields stay byte for byte and
// in their order, and the tag keeps its version; a file without such a tag gets a version 2.3 tag. The
// tag is inserted (the file grows), never written over audio. The file is rewritten under a temporary
// name and renamed when complete, so a failure leaves it unchanged; `error` then says why (German).
bool WriteId3Tags(const QString& path, const TrackTags& tags, QString* error = nullptr);

// Clears the five fields and fills those the file's ID3 version 2 tag holds. True when both the artist
// and the title were found. A missing or damaged tag gives false and, in `reason`, why (German).
bool ReadId3v2(const QString& path, TrackTags* tags, QString* reason = nullptr);

// True when the file's last 128 bytes are an ID3 version 1 record; it is then returned in `record`.
bool ReadId3v1(const QString& path, Id3v1Record* record, QString* reason = nullptr);

// The ID3 version 1 genre number of a catalogue genre text such as "(17)"; 255 when there is none.
int Id3v1GenreNumber(const QString& genre);
