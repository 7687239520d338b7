/*
 * Reads the recording and splitting values from the local settings into one RecordingSettings,
 * using fixed fallbacks when a stored number is missing or unreadable. runSettings then copies
 * every field except keepOption into the splitter's start values.
 */
#include "recorder/RecordingSettings.h"

#include "core/Settings.h"
#include "core/SettingsKeys.h"

#include <QDir>

#include <algorithm>

RecordingSettings RecordingSettings::stored()
{
    RecordingSettings s;
    const QString folder = Settings::read(SettingsKeys::Local, SettingsKeys::Mp3RecordDir);
    s.recordFolder = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
    s.format = AudioFormat::fromSettings();
    s.trailSeconds = int(SplitterEngine::parseStoredNumber(
        Settings::read(SettingsKeys::Local, SettingsKeys::WavTrailLen, SettingsKeys::DefaultWavTrailLen), 6));
    s.noiseLevel = SplitterEngine::parseStoredNumber(
        Settings::read(SettingsKeys::Local, SettingsKeys::NoiseLevel, SettingsKeys::DefaultNoiseLevel), 800);
    const bool eightBit = s.format.eightBit();
    // The level reference is stored per sample width: 8-bit formats read Lev1 with a fallback of
    // 27, others Lev2 with 7000, so format must be read before this.
    s.levelRef = qint32(SplitterEngine::parseStoredNumber(
        Settings::read(SettingsKeys::Local, eightBit ? SettingsKeys::Lev1 : SettingsKeys::Lev2,
            eightBit ? SettingsKeys::DefaultLev1 : SettingsKeys::DefaultLev2),
        eightBit ? 27 : 7000));
    // Values outside 0..2 are pinned to the nearest end.
    s.keepOption = std::clamp(Settings::read(SettingsKeys::Local, SettingsKeys::Mp3OptFilter).toInt(), 0, 2);
    return s;
}

SplitterEngine::RunSettings RecordingSettings::runSettings() const
{
    SplitterEngine::RunSettings r;
    r.format = format;
    r.recordFolder = recordFolder;
    r.trailSeconds = trailSeconds;
    r.noiseLevel = noiseLevel;
    r.levelRef = levelRef;
    return r;
}
