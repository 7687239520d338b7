/*
 * Decodes the single-bit format flags into WAV fmt fields and back.
 */
#include "recorder/CaptureFormat.h"

#include "core/Settings.h"
#include "core/SettingsKeys.h"

CaptureFormat CaptureFormat::fromFlag(int flag)
{
    CaptureFormat format;
    format.formatTag = 1;
    // The bit groups decide independently: 0x555 means mono, 0xF means 11025 Hz, 0xF0 means 22050
    // Hz and 0x333 means 8-bit. Flag 4 gives mono 11025 Hz 16-bit, 2 bytes per frame, 22050
    // bytes/s.
    format.channels = (flag & 0x555) ? 1 : 2;
    if (flag & 0xF) {
        format.samplesPerSecond = 11025;
    } else if (flag & 0xF0) {
        format.samplesPerSecond = 22050;
    } else {
        format.samplesPerSecond = 44100;
    }
    format.bitsPerSample = (flag & 0x333) ? 8 : 16;
    format.blockAlign = quint16(format.channels * format.bitsPerSample / 8);
    format.averageBytesPerSecond = format.samplesPerSecond * format.blockAlign;
    format.extraSize = 0;
    return format;
}

int CaptureFormat::storedFlag()
{
    bool ok = false;
    const int flag = Settings::read(SettingsKeys::Local, SettingsKeys::WaveFmt).trimmed().toInt(&ok);
    return ok && flag >= 0 && flag <= 0xFFF ? flag : 0;
}

int CaptureFormat::flagFor(quint32 rate, int channels, int bits)
{
    // Only the twelve single-bit flags are tried, so 44.1 kHz stereo 16-bit yields 2048, the same
    // format as flag 0.
    for (int flag : Flags) {
        const CaptureFormat format = fromFlag(flag);
        if (format.samplesPerSecond == rate && format.channels == channels && format.bitsPerSample == bits) {
            return flag;
        }
    }
    return 0;
}
