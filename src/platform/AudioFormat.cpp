/*
 * Fills and derives audio formats. parse reads a WAV "fmt " chunk's little-endian fields, and
 * fromFlag builds a PCM format from one stored capture flag. storedFlag reads that flag from the
 * settings. flagFor searches the twelve flags for the one that yields a given rate, channel count
 * and width.
 */
#include "platform/AudioFormat.h"

#include "core/Settings.h"
#include "core/SettingsKeys.h"

#include <QtEndian>

bool AudioFormat::parse(const QByteArray& chunk, AudioFormat* format)
{
    if (chunk.size() < 16)
        return false;
    const char* p = chunk.constData();
    AudioFormat f;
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

AudioFormat AudioFormat::fromFlag(int flag)
{
    // Example: flag 0 matches no mask and gives 44100 Hz stereo 16 bit, 4 bytes per frame and
    // 176400 bytes per second. Flag 1 gives 11025 Hz mono 8 bit, 1 byte per frame and 11025 bytes
    // per second.
    AudioFormat format;
    format.formatTag = Pcm;
    format.channels = (flag & 0x555) ? 1 : 2;
    if (flag & 0xF) {
        format.sampleRate = 11025;
    } else if (flag & 0xF0) {
        format.sampleRate = 22050;
    } else {
        format.sampleRate = 44100;
    }
    format.bitsPerSample = (flag & 0x333) ? 8 : 16;
    format.blockAlign = quint16(format.channels * format.bitsPerSample / 8);
    format.bytesPerSecond = format.sampleRate * format.blockAlign;
    format.extraSize = 0;
    return format;
}

int AudioFormat::storedFlag()
{
    bool ok = false;
    const int flag = Settings::read(SettingsKeys::Local, SettingsKeys::WaveFmt).trimmed().toInt(&ok);
    // Values outside 0 to 0xFFF fall back to 0, the same as unreadable text.
    return ok && flag >= 0 && flag <= 0xFFF ? flag : 0;
}

int AudioFormat::flagFor(quint32 rate, int channels, int bits)
{
    for (int flag : Flags) {
        const AudioFormat format = fromFlag(flag);
        if (format.sampleRate == rate && format.channels == channels && format.bitsPerSample == bits) {
            return flag;
        }
    }
    return 0;
}
