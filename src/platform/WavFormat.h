#pragma once

#include <QByteArray>
#include <QtGlobal>

// The format record of a WAV file's "fmt " chunk.
struct WavFormat
{
    enum Tag : quint16
    {
        Pcm = 1,
        Extensible = 0xFFFE,
    };

    quint16 formatTag = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint32 bytesPerSecond = 0;
    quint16 blockAlign = 0;
    quint16 bitsPerSample = 0;
    quint16 subFormat = 0; // first two bytes of the sub-format GUID of an extensible format, else 0

    // Integer PCM, plain or as the sub-format of an extensible record.
    bool isPcm() const { return formatTag == Pcm || (formatTag == Extensible && subFormat == Pcm); }
    bool isPcm16() const { return isPcm() && bitsPerSample == 16; }
    // Bytes of one frame (one sample of every channel); 0 when the record does not say.
    int bytesPerFrame() const { return channels * ((bitsPerSample + 7) / 8); }

    // Parses the contents of a "fmt " chunk; false when it is shorter than the 16 bytes every format has.
    static bool parse(const QByteArray& chunk, WavFormat* format);
};
