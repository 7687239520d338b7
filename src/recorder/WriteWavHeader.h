#pragma once

#include "platform/AudioFormat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFileDevice;
class QIODevice;

// The canonical 44-byte WAV header every WAV file of the program starts with.
inline constexpr int WavHeaderSize = 44;
// RIFF sizes are 32-bit: the data of one record may not pass 4 GiB minus the rest of the header.
inline constexpr qint64 MaxWavDataBytes = qint64(0xFFFFFFFFu) - 36;

// The header bytes for dataLength bytes of audio; dataLength must lie in [0, MaxWavDataBytes].
QByteArray wavHeaderBytes(const AudioFormat& format, qint64 dataLength);

// Writes the header at the device's current position (never seeks, so a second call appends a second
// header). Refuses lengths a 32-bit RIFF size cannot hold; every write is checked.
bool WriteWavHeader(QIODevice* file, const AudioFormat& format, qint64 dataLength, QString* error);

// Writes a complete WAV file (header and data) under a temporary name in the target folder and renames it
// to path when complete; a failure leaves any old file and no half file.
bool writeWavFile(const QString& path, const AudioFormat& format, QByteArrayView data, QString* error);

// The German message for a failed write of `path` through `file`: a full disk when the folder has less room
// left than `bytesNeeded` (the file's whole size), otherwise the device's own reason.
QString writeFailure(const QString& path, const QFileDevice& file, qint64 bytesNeeded);

// Reads one 44-byte header; false when the bytes are not a canonical PCM header.
bool parseWavHeader(QByteArrayView bytes, AudioFormat* format, quint32* dataLength);
