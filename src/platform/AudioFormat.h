#pragma once

#include <QByteArray>
#include <QtGlobal>

// The PCM format of audio: the fields of a WAV file's "fmt " chunk. A recording is captured and written
// in one; reading a WAV file fills one from its chunk. The default is 44.1 kHz stereo 16 bit.
struct AudioFormat
{
    enum Tag : quint16
    {
        Pcm = 1,
        Extensible = 0xFFFE,
    };

    quint16 formatTag = Pcm;
    quint16 channels = 2;
    quint32 sampleRate = 44100;
    quint32 bytesPerSecond = 176400;
    quint16 blockAlign = 4;
    quint16 bitsPerSample = 16;
    quint16 extraSize = 0; // cbSize of the chunk we write
    quint16 subFormat = 0; // first two bytes of the sub-format GUID of an extensible format, else 0

    // Integer PCM, plain or as the sub-format of an extensible record.
    bool isPcm() const { return formatTag == Pcm || (formatTag == Extensible && subFormat == Pcm); }
    bool isPcm16() const { return isPcm() && bitsPerSample == 16; }
    bool eightBit() const { return bitsPerSample == 8; }
    // Bytes of one frame (one sample of every channel); 0 when the record does not say.
    int bytesPerFrame() const { return channels * ((bitsPerSample + 7) / 8); }
    // Words (16-bit units) per second of audio.
    qint64 wordsPerSecond() const { return qint64(bytesPerSecond) / 2; }
    // The trail limit in words: rate × channels × seconds (twice the seconds' worth for 8-bit formats).
    qint64 trailWords(int seconds) const { return qint64(sampleRate) * channels * seconds; }

    // Parses the contents of a "fmt " chunk; false when it is shorter than the 16 bytes every format has.
    static bool parse(const QByteArray& chunk, AudioFormat* format);

    // The capture format flag stored under "wavefmt": one of twelve bits for rate, channels and width.
    // This is the one place that decodes it.
    static AudioFormat fromFlag(int flag);
    // The flag stored in the settings; empty or unreadable gives 0 (44.1 kHz stereo 16 bit).
    static int storedFlag();
    static AudioFormat fromSettings() { return fromFlag(storedFlag()); }
    // The flag for a rate, channel count and width, 0 when none of the twelve matches.
    static int flagFor(quint32 rate, int channels, int bits);

    static constexpr int Flags[12] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048};
};
