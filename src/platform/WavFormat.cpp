/*
 * Decodes the little-endian fields of a "fmt " chunk into a WavFormat. The output is written only
 * when the chunk holds the 16 common bytes.
 */
#include "platform/WavFormat.h"

#include <QtEndian>

bool WavFormat::parse(const QByteArray& chunk, WavFormat* format)
{
    // A shorter chunk returns false and leaves *format as it was.
    if (chunk.size() < 16)
        return false;
    const char* p = chunk.constData();
    WavFormat f;
    f.formatTag = qFromLittleEndian<quint16>(p);
    f.channels = qFromLittleEndian<quint16>(p + 2);
    f.sampleRate = qFromLittleEndian<quint32>(p + 4);
    f.bytesPerSecond = qFromLittleEndian<quint32>(p + 8);
    f.blockAlign = qFromLittleEndian<quint16>(p + 12);
    f.bitsPerSample = qFromLittleEndian<quint16>(p + 14);
    // Extensible: cbSize (2), valid bits (2), channel mask (4), then the sub-format GUID.
    if (f.formatTag == Extensible && chunk.size() >= 26)
        f.subFormat = qFromLittleEndian<quint16>(p + 24);
    *format = f;
    return true;
}
