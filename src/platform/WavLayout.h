#pragma once

#include "platform/AudioFormat.h"

#include <QString>

class QIODevice;

// Where a WAV file keeps its format and its sample data, found by walking its RIFF chunks (a "LIST" or
// any other chunk before "data" is skipped).
struct WavLayout
{
    enum class Error
    {
        NoError,
        OpenFailed, // the file cannot be opened
        NotWave, // no "RIFF" header of form "WAVE"
        NoFormat, // no "fmt " chunk
        BadFormat, // the "fmt " chunk is shorter than 16 bytes or cut off by the end of the file
        NoData, // no "data" chunk
    };

    AudioFormat format;
    qint64 dataOffset = 0; // file position of the first sample byte
    qint64 dataSize = 0; // sample bytes really present in the file
    quint32 declaredDataSize = 0; // the size the "data" chunk header states
    // The "data" chunk says it is longer than the file: only dataSize bytes are there.
    bool truncated() const { return dataSize < qint64(declaredDataSize); }

    // Reads the layout from a seekable device open for reading. On failure `error` says why and
    // `detail` (optional) gets a German description.
    static bool read(QIODevice* device, WavLayout* layout, Error* error = nullptr, QString* detail = nullptr);
    static bool readFile(
        const QString& path, WavLayout* layout, Error* error = nullptr, QString* detail = nullptr);

    static QString describe(Error error);
};
