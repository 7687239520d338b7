#pragma once

#include <QByteArray>
#include <QtGlobal>

class QIODevice;

// Walks the chunks of a RIFF file one after the other, by their declared sizes (odd sizes are padded
// to an even length). Reads only chunk headers; the caller reads or skips the contents.
class RiffReader
{
public:
    struct Chunk
    {
        QByteArray id; // four bytes, e.g. "fmt " or "data"
        quint32 declaredSize = 0; // the size the chunk header states
        qint64 dataOffset = 0; // file position of the chunk's first content byte
        qint64 size = 0; // content bytes really present: the declared size, capped at the end of the file
        bool truncated() const { return size < qint64(declaredSize); }
    };

    // The device must be open for reading and seekable; it is not owned.
    explicit RiffReader(QIODevice* device);

    // Reads the 12-byte RIFF header. False when the device does not start with "RIFF".
    bool readHeader(QByteArray* form);

    // The next chunk after the header or after the previous chunk. False at the end of the file or when
    // fewer than 8 header bytes remain.
    bool nextChunk(Chunk* chunk);

    qint64 fileSize() const { return m_fileSize; }

private:
    QIODevice* m_device;
    qint64 m_fileSize = 0;
    qint64 m_next = 0; // file position of the next chunk header
};
