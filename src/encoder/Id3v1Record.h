#pragma once

#include <QByteArray>
#include <QString>

// The 128-byte ID3 version 1 (and 1.1) record at the end of an MP3 file.
struct Id3v1Record
{
    // Fixed-width fields exactly as stored (Latin-1), padding included.
    QString title; // 30
    QString artist; // 30
    QString album; // 30
    QString year; // 4
    QString comment; // 30 (28 in version 1.1)
    int track = 0; // version 1.1 track number, 0 when the record is version 1.0
    int genre = 255; // 255 = none

    static constexpr int Size = 128;

    // False unless `bytes` is 128 bytes beginning with "TAG".
    static bool parse(const QByteArray& bytes, Id3v1Record* record);
    // A fixed-width field up to its first zero byte, without trailing spaces.
    static QString trimmed(const QString& field);
};
