#pragma once

#include "platform/AudioFormat.h"

#include <QString>

#include <span>

// Writes a finished track's margin file "_" + id + ".wav" and its track file base + ".wav" into folder as
// one unit: both are written under temporary names, and when either fails neither is left behind.
// head may be empty (the first track of a run has no track before it).
bool WriteTrackFiles(const QString& folder, qint64 trackId, const QString& baseName,
    const AudioFormat& format, std::span<const qint16> track, std::span<const qint16> tail,
    std::span<const qint16> head, QString* error);
