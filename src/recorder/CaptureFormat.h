#pragma once

#include <QtGlobal>

// The PCM format a recording is captured in and written with (the fields of a WAV "fmt " chunk).
// Built from the format flag stored under "wavefmt": one of twelve bits for rate, channels and width.
struct CaptureFormat
{
    quint16 formatTag = 1;
    quint16 channels = 2;
    quint32 samplesPerSecond = 44100;
    quint32 averageBytesPerSecond = 176400;
    quint16 blockAlign = 4;
    quint16 bitsPerSample = 16;
    quint16 extraSize = 0;

    static CaptureFormat fromFlag(int flag);
    // The flag stored in the settings; empty or unreadable gives 0 (44.1 kHz stereo 16 bit).
    static int storedFlag();
    static CaptureFormat fromSettings() { return fromFlag(storedFlag()); }
    // The flag for a rate/channels/width triple, 0 when none of the twelve matches.
    static int flagFor(quint32 rate, int channels, int bits);

    bool eightBit() const { return bitsPerSample == 8; }
    // Words (16-bit units) per second of audio.
    qint64 wordsPerSecond() const { return qint64(averageBytesPerSecond) / 2; }
    // The trail limit in words: rate × channels × seconds (twice the seconds' worth for 8-bit formats).
    qint64 trailWords(int seconds) const { return qint64(samplesPerSecond) * channels * seconds; }

    static constexpr int Flags[12] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048};
};
