/*
 * Reads the chunk headers of a RIFF file from a seekable device. readHeader must run first: it
 * checks the 12-byte header and sets the cursor to offset 12. Each nextChunk call then reads one
 * 8-byte header and moves the cursor past that chunk's contents and its pad byte.
 */
#include "platform/RiffReader.h"

#include <QIODevice>
#include <QtEndian>

RiffReader::RiffReader(QIODevice* device)
    : m_device(device)
    , m_fileSize(device->size())
{
}

bool RiffReader::readHeader(QByteArray* form)
{
    if (!m_device->seek(0))
        return false;
    const QByteArray header = m_device->read(12);
    if (header.size() < 12 || !header.startsWith("RIFF"))
        return false;
    if (form)
        *form = header.mid(8, 4);
    m_next = 12;
    return true;
}

bool RiffReader::nextChunk(Chunk* chunk)
{
    // Comparing against the file size first ends the walk cleanly when the last declared size
    // points past the end.
    if (m_next + 8 > m_fileSize || !m_device->seek(m_next))
        return false;
    const QByteArray header = m_device->read(8);
    if (header.size() < 8)
        return false;
    chunk->id = header.left(4);
    chunk->declaredSize = qFromLittleEndian<quint32>(header.constData() + 4);
    chunk->dataOffset = m_next + 8;
    // Example: in a 100-byte file, a chunk whose data starts at 60 and declares 80 bytes gets size
    // 40, so truncated() is true.
    chunk->size = qMin<qint64>(chunk->declaredSize, m_fileSize - chunk->dataOffset);
    // Chunks are word aligned: an odd size is followed by one pad byte.
    m_next = chunk->dataOffset + qint64(chunk->declaredSize) + (chunk->declaredSize & 1);
    return true;
}
