#pragma once

#include "platform/AudioFormat.h"

#include <QByteArray>

#include <algorithm>
#include <vector>

// Minimum and maximum per block of frames of a loaded track, in levels of growing block size, so that a
// picture of any zoom reads a few summary entries per column instead of every sample.
class WaveSummary
{
public:
    // Frames per entry of the finest level, and the factor from one level to the next.
    static constexpr qint64 BaseBlock = 256;
    static constexpr qint64 LevelFactor = 16;

    struct Peak
    {
        qint16 min = 0;
        qint16 max = 0;
    };

    // Summarises the first `frames` frames of `audio` (PCM, 1 or 2 channels, 8 or 16 bits).
    void build(const QByteArray& audio, const AudioFormat& format, qint64 frames);
    // A summary of `frames` frames of silence, to be filled while the audio arrives: update() for what was
    // read, setPeaks() for blocks known ahead. No sample at or after rawLimit() is read until then.
    void prepare(const AudioFormat& format, qint64 frames);
    // Frames below this may be read from the audio (the rest is still being loaded).
    void setRawLimit(qint64 frames) { m_rawLimit = std::min(frames, m_frames); }
    qint64 rawLimit() const { return m_rawLimit; }
    // Sets the peaks of one base block (one per channel) and of the coarser blocks that hold it.
    void setPeaks(qint64 block, const Peak* peaks);
    // Peaks of `count` frames at `data`, one per channel; false for a format the summary cannot read.
    static bool peaksOf(const char* data, qint64 count, const AudioFormat& format, Peak* out);
    // The audio from `fromFrame` on changed (a range deleted or silenced): only those blocks are read again.
    // `toFrame` < 0 means up to the end; `frames` is the new length.
    void update(const QByteArray& audio, qint64 frames, qint64 fromFrame, qint64 toFrame = -1);
    void clear();

    qint64 frames() const { return m_frames; }
    int channels() const { return m_channels; }
    // Min and max of channel `channel` over frames [from, to), as 16-bit values; 8-bit audio is scaled.
    // Reads the summary where a block fits wholly, the samples themselves at the edges.
    Peak range(const QByteArray& audio, int channel, qint64 from, qint64 to) const;
    // The same for a picture column: wide ranges are rounded out to whole blocks of the finest level.
    Peak columnRange(const QByteArray& audio, int channel, qint64 from, qint64 to) const;
    // One sample as a 16-bit value.
    qint16 sample(const QByteArray& audio, int channel, qint64 frame) const;

private:
    Peak rawRange(const QByteArray& audio, int channel, qint64 from, qint64 to) const;
    void summariseBase(const QByteArray& audio, qint64 fromBlock, qint64 toBlock);
    void summariseLevel(std::size_t level, qint64 fromBlock, qint64 toBlock);

    AudioFormat m_format;
    int m_channels = 0;
    qint64 m_frames = 0;
    qint64 m_rawLimit = 0;
    // m_levels[l][block * channels + channel]; level l has blocks of BaseBlock * LevelFactor^l frames.
    std::vector<std::vector<Peak>> m_levels;
};
