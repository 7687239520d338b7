/*
 * Keeps min/max peaks of PCM audio in six levels, each with blocks 16 times larger than the one
 * below. build summarises a complete buffer in one go. prepare sizes every level with zero peaks
 * for audio still being loaded; after it, setPeaks fills single blocks in advance and update reads
 * arriving ranges. setRawLimit marks the frames that may be read as samples. range answers a query
 * from the coarsest level whose blocks fit the range twice over, recursing to finer levels and
 * finally to raw samples at the ragged edges. 8-bit samples are converted to 16-bit values
 * throughout.
 */
#include "audio/WaveSummary.h"

#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {
// Block sizes run from 256 frames at level 0 up to 256·16^5 frames.
constexpr int MaxLevels = 6;

// For example, blockSize(2) = 256·16·16 = 65536 frames.
qint64 blockSize(std::size_t level)
{
    qint64 size = WaveSummary::BaseBlock;
    for (std::size_t l = 0; l < level; ++l) {
        size *= WaveSummary::LevelFactor;
    }
    return size;
}

// The tight loops below run over hundreds of megabytes for an hour of audio: one pass, no branches.
template <int Channels> void peaks16(const char* data, qint64 count, WaveSummary::Peak* out)
{
    // Channels are interleaved little-endian 16-bit samples. Each channel is scanned in its own
    // pass over `count` frames.
    const auto* s = reinterpret_cast<const qint16*>(data);
    for (int c = 0; c < Channels; ++c) {
        qint16 lo = std::numeric_limits<qint16>::max();
        qint16 hi = std::numeric_limits<qint16>::min();
        for (qint64 i = 0; i < count; ++i) {
            const qint16 v = qFromLittleEndian(s[i * Channels + c]);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        out[c] = {lo, hi};
    }
}

template <int Channels> void peaks8(const char* data, qint64 count, WaveSummary::Peak* out)
{
    const auto* s = reinterpret_cast<const quint8*>(data);
    for (int c = 0; c < Channels; ++c) {
        quint8 lo = 255;
        quint8 hi = 0;
        for (qint64 i = 0; i < count; ++i) {
            const quint8 v = s[i * Channels + c];
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // Unsigned 8-bit audio has its zero at 128. Byte 0 becomes -32768 and byte 255 becomes
        // 32512.
        out[c] = {static_cast<qint16>((lo - 128) * 256), static_cast<qint16>((hi - 128) * 256)};
    }
}
} // namespace

void WaveSummary::clear()
{
    m_levels.clear();
    m_frames = 0;
    m_rawLimit = 0;
    m_channels = 0;
}

namespace {
bool readable(const AudioFormat& format)
{
    // blockAlign must equal one frame exactly; for example, 16-bit stereo needs 4 bytes.
    return (format.channels == 1 || format.channels == 2)
        && (format.bitsPerSample == 8 || format.bitsPerSample == 16)
        && format.blockAlign == format.channels * format.bitsPerSample / 8;
}
} // namespace

bool WaveSummary::peaksOf(const char* data, qint64 count, const AudioFormat& format, Peak* out)
{
    if (!readable(format) || count <= 0) {
        return false;
    }
    if (format.bitsPerSample == 16) {
        format.channels == 2 ? peaks16<2>(data, count, out) : peaks16<1>(data, count, out);
    } else {
        format.channels == 2 ? peaks8<2>(data, count, out) : peaks8<1>(data, count, out);
    }
    return true;
}

void WaveSummary::build(const QByteArray& audio, const AudioFormat& format, qint64 frames)
{
    clear();
    m_format = format;
    if (!readable(format)) {
        return;
    }
    m_channels = format.channels;
    // Never counts more frames than the buffer holds whole.
    m_frames = std::min<qint64>(frames, audio.size() / format.blockAlign);
    m_rawLimit = m_frames;
    // toFrame -1 summarises every block.
    update(audio, m_frames, 0, -1);
}

void WaveSummary::prepare(const AudioFormat& format, qint64 frames)
{
    clear();
    m_format = format;
    if (!readable(format)) {
        return;
    }
    m_channels = format.channels;
    m_frames = std::max<qint64>(0, frames);
    m_levels.resize(MaxLevels);
    for (std::size_t l = 0; l < m_levels.size(); ++l) {
        const qint64 size = blockSize(l);
        // The block count is rounded up, times the channel count. For example, 1000 frames give 4
        // base blocks per channel.
        m_levels[l].assign(static_cast<std::size_t>((m_frames + size - 1) / size * m_channels), Peak{});
    }
}

void WaveSummary::setPeaks(qint64 block, const Peak* peaks)
{
    // Ignored before prepare, or for a block outside level 0.
    if (m_levels.empty() || block < 0 || (block + 1) * m_channels > qint64(m_levels[0].size())) {
        return;
    }
    for (int c = 0; c < m_channels; ++c) {
        m_levels[0][static_cast<std::size_t>(block * m_channels + c)] = peaks[c];
    }
    // At each coarser level, only the one block containing this base block is recomputed, at index
    // b / 16 per level.
    qint64 b = block;
    for (std::size_t l = 1; l < m_levels.size(); ++l) {
        b /= LevelFactor;
        summariseLevel(l, b, std::min<qint64>(b + 1, qint64(m_levels[l].size()) / m_channels));
    }
}

void WaveSummary::update(const QByteArray& audio, qint64 frames, qint64 fromFrame, qint64 toFrame)
{
    if (m_channels == 0) {
        return;
    }
    // If the raw limit covered every frame before, it follows the new length. Otherwise it stays
    // where it is but never exceeds the new length.
    const bool whole = m_rawLimit >= m_frames;
    m_frames = std::clamp<qint64>(frames, 0, audio.size() / m_format.blockAlign);
    m_rawLimit = whole ? m_frames : std::min(m_rawLimit, m_frames);
    if (m_levels.empty()) {
        m_levels.resize(MaxLevels);
    }
    // The changed base blocks are [first, last). The last block is the one holding toFrame. For
    // example, frames 600 to 1000 give blocks 2 and 3.
    const qint64 first = std::max<qint64>(0, fromFrame) / BaseBlock;
    const qint64 blocks = (m_frames + BaseBlock - 1) / BaseBlock;
    const qint64 last = toFrame < 0 ? blocks : std::min(blocks, toFrame / BaseBlock + 1);
    m_levels[0].resize(static_cast<std::size_t>(blocks * m_channels));
    summariseBase(audio, first, last);
    qint64 lo = first;
    qint64 hi = last;
    for (std::size_t l = 1; l < m_levels.size(); ++l) {
        const qint64 size = blockSize(l);
        const qint64 count = (m_frames + size - 1) / size;
        m_levels[l].resize(static_cast<std::size_t>(count * m_channels));
        lo /= LevelFactor;
        // lo is rounded down and hi rounded up, so coarser blocks that only partly overlap the
        // change are also redone. For example, base blocks 2 to 4 give level-1 blocks 0 to 1.
        hi = std::min(count, (hi + LevelFactor - 1) / LevelFactor);
        summariseLevel(l, lo, hi);
    }
}

void WaveSummary::summariseBase(const QByteArray& audio, qint64 fromBlock, qint64 toBlock)
{
    const char* data = audio.constData();
    Peak* out = m_levels[0].data();
    for (qint64 b = fromBlock; b < toBlock; ++b) {
        const qint64 start = b * BaseBlock;
        // The final block may hold fewer than BaseBlock frames.
        const qint64 count = std::min(BaseBlock, m_frames - start);
        const char* p = data + start * m_format.blockAlign;
        Peak* o = out + b * m_channels;
        if (m_format.bitsPerSample == 16) {
            m_channels == 2 ? peaks16<2>(p, count, o) : peaks16<1>(p, count, o);
        } else {
            m_channels == 2 ? peaks8<2>(p, count, o) : peaks8<1>(p, count, o);
        }
    }
}

void WaveSummary::summariseLevel(std::size_t level, qint64 fromBlock, qint64 toBlock)
{
    const std::vector<Peak>& finer = m_levels[level - 1];
    const qint64 finerCount = static_cast<qint64>(finer.size()) / m_channels;
    std::vector<Peak>& out = m_levels[level];
    for (qint64 b = fromBlock; b < toBlock; ++b) {
        for (int c = 0; c < m_channels; ++c) {
            // Starts inverted, so that any finer entry replaces both bounds.
            Peak p{std::numeric_limits<qint16>::max(), std::numeric_limits<qint16>::min()};
            const qint64 end = std::min(finerCount, (b + 1) * LevelFactor);
            for (qint64 f = b * LevelFactor; f < end; ++f) {
                const Peak& q = finer[static_cast<std::size_t>(f * m_channels + c)];
                p.min = std::min(p.min, q.min);
                p.max = std::max(p.max, q.max);
            }
            out[static_cast<std::size_t>(b * m_channels + c)] = p;
        }
    }
}

qint16 WaveSummary::sample(const QByteArray& audio, int channel, qint64 frame) const
{
    // Frames at or past the raw limit count as silence.
    if (m_channels == 0 || frame < 0 || frame >= m_rawLimit) {
        return 0;
    }
    // Channel numbers past the last channel read the last one, so mono audio answers for channel
    // 1.
    const int c = std::min(channel, m_channels - 1);
    const char* p = audio.constData() + frame * m_format.blockAlign;
    if (m_format.bitsPerSample == 16) {
        return qFromLittleEndian<qint16>(p + 2 * c);
    }
    return static_cast<qint16>((static_cast<quint8>(p[c]) - 128) * 256);
}

WaveSummary::Peak WaveSummary::rawRange(const QByteArray& audio, int channel, qint64 from, qint64 to) const
{
    Peak p{std::numeric_limits<qint16>::max(), std::numeric_limits<qint16>::min()};
    // Samples still being loaded count as silence.
    if (to > m_rawLimit) {
        p = {0, 0};
        to = std::max(from, m_rawLimit);
    }
    if (m_format.bitsPerSample == 16) {
        // 16-bit samples are indexed directly; 8-bit samples go through sample() for the
        // conversion.
        const auto* s = reinterpret_cast<const qint16*>(audio.constData());
        for (qint64 f = from; f < to; ++f) {
            const qint16 v = qFromLittleEndian(s[f * m_channels + channel]);
            p.min = std::min(p.min, v);
            p.max = std::max(p.max, v);
        }
        return p;
    }
    for (qint64 f = from; f < to; ++f) {
        const qint16 v = sample(audio, channel, f);
        p.min = std::min(p.min, v);
        p.max = std::max(p.max, v);
    }
    return p;
}

WaveSummary::Peak WaveSummary::columnRange(const QByteArray& audio, int channel, qint64 from, qint64 to) const
{
    // Rounded out to whole base blocks: at most a block more on each side, which no column shows.
    if (to - from >= 2 * BaseBlock) {
        from = from / BaseBlock * BaseBlock;
        to = std::min(m_frames, (to + BaseBlock - 1) / BaseBlock * BaseBlock);
    }
    return range(audio, channel, from, to);
}

WaveSummary::Peak WaveSummary::range(const QByteArray& audio, int channel, qint64 from, qint64 to) const
{
    from = std::max<qint64>(0, from);
    to = std::min(to, m_frames);
    if (m_channels == 0 || from >= to) {
        return {};
    }
    const int c = std::min(channel, m_channels - 1);
    // The coarsest level whose blocks still fit the range at least twice over.
    std::size_t level = m_levels.size();
    while (level > 0 && blockSize(level - 1) * 2 > to - from) {
        --level;
    }
    if (level == 0) {
        // Whole base blocks are read from the summary; only ragged edges need the samples.
        const bool aligned = from % BaseBlock == 0 && (to % BaseBlock == 0 || to == m_frames);
        if (!aligned || m_levels.empty()) {
            return rawRange(audio, c, from, to);
        }
        Peak p{std::numeric_limits<qint16>::max(), std::numeric_limits<qint16>::min()};
        for (qint64 b = from / BaseBlock; b * BaseBlock < to; ++b) {
            const Peak& q = m_levels[0][static_cast<std::size_t>(b * m_channels + c)];
            p.min = std::min(p.min, q.min);
            p.max = std::max(p.max, q.max);
        }
        return p;
    }
    --level;
    const qint64 size = blockSize(level);
    // The whole blocks inside the range are [firstBlock, endBlock). For example, frames 1000 to
    // 11000 with 4096-frame blocks use block 1 only. The edges 1000–4096 and 8192–11000 go to the
    // recursive calls.
    const qint64 firstBlock = (from + size - 1) / size;
    const qint64 endBlock = to / size;
    Peak p{std::numeric_limits<qint16>::max(), std::numeric_limits<qint16>::min()};
    const auto merge = [&p](const Peak& q) {
        p.min = std::min(p.min, q.min);
        p.max = std::max(p.max, q.max);
    };
    const std::vector<Peak>& peaks = m_levels[level];
    for (qint64 b = firstBlock; b < endBlock; ++b) {
        merge(peaks[static_cast<std::size_t>(b * m_channels + c)]);
    }
    // The partial blocks at both edges, from the next finer detail.
    if (from < firstBlock * size) {
        // Each edge is shorter than twice the current block size, so the recursion picks a finer
        // level and ends at base blocks or raw samples.
        merge(range(audio, c, from, firstBlock * size));
    }
    if (endBlock * size < to) {
        merge(range(audio, c, endBlock * size, to));
    }
    return p;
}
