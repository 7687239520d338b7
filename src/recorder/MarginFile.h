#pragma once

#include "platform/AudioFormat.h"

#include <QByteArray>
#include <QString>

#include <span>

// The margin file "_" + catalogue id + ".wav" beside a track: three records, each with its own 44-byte
// header: 1. the tail margin (audio right after the track), 2. the head margin (audio right before it),
// 3. a size record (header only) whose data length is the track file's data length.
struct MarginFile
{
    AudioFormat format;
    QByteArray tail;
    QByteArray head;
    quint32 trackDataLength = 0;

    static QString fileName(qint64 trackId);
    static QString path(const QString& folder, qint64 trackId);

    // The file's bytes; false (with error) when a record would not fit a 32-bit RIFF size.
    static bool bytes(const AudioFormat& format, std::span<const qint16> tail, std::span<const qint16> head,
        qint64 trackWords, QByteArray* out, QString* error);
    // Writes under a temporary name and renames when complete.
    bool write(const QString& filePath, QString* error) const;
    // Reads and checks the three records (a record of 0 bytes is valid).
    static bool read(const QString& filePath, MarginFile* out, QString* error);
    static bool parse(const QByteArray& data, MarginFile* out);
};
