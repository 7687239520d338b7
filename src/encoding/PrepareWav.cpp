/*
 * Produces a normalised and/or dropout-free 16-bit PCM copy of a recorded WAV file for encoding.
 * run() checks the header, loads all sample words in host order, passes them to Converter, and
 * writes the result through QSaveFile under a _temp0001 name beside the recording. Converter
 * scales each word by a gain derived from peak(). Shortly after the first overflow, it restarts
 * the whole pass with a lower gain. When enabled, it also cuts quiet gaps out at zero crossings
 * aligned to frame boundaries, so the output is shorter than the input by the removed gaps.
 */
#include "encoding/PrepareWav.h"

#include "core/SafeSave.h"
#include "encoding/EncodingTexts.h"
#include "platform/WavLayout.h"
#include "recorder/WriteWavHeader.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Finds the extreme frame sums over [from, to] in steps of `step`; a new extreme must pass 1.2 times the
// previous one.
struct Extremes
{
    int largest = 0;
    qint64 largestAt = -1;
    int smallest = 0;
    qint64 smallestAt = -1;
    bool found() const { return largest > 0 && smallest < 0; }
};

class Converter
{
public:
    Converter(const std::vector<qint16>& in, int rate, int channels, const PrepareWav::Options& options,
        const PrepareWav::Progress& progress)
        : m_in(in)
        , m_n(static_cast<qint64>(in.size()))
        , m_rate(rate)
        , m_channels(channels)
        , m_options(options)
        , m_progress(progress)
    {
    }

    PrepareWav::Conversion run()
    {
        PrepareWav::Conversion result;
        const int p = PrepareWav::peak(m_in);
        m_gain = 1.0;
        // The gain lifts the estimated peak to 30500. For example, p = 10000 gives 3.05. A peak of
        // 0 or above 29499 leaves the gain at 1.0.
        if (m_options.normalise && p > 0 && p <= 29499) {
            m_gain = 30500.0 / p;
        }
        m_out.assign(m_in.size(), 0);
        for (;;) {
            const Pass pass = convertOnce();
            if (pass == Pass::Restart) {
                continue;
            }
            if (pass == Pass::Cancelled) {
                result.result = PrepareWav::Result::Cancelled;
            } else if (pass == Pass::TooLong) {
                result.result = PrepareWav::Result::DropoutTooLong;
            }
            break;
        }
        // m_c counts the words actually written, so trimming to it drops the space freed by cut
        // gaps.
        m_out.resize(static_cast<std::size_t>(m_c));
        result.out = std::move(m_out);
        result.dropouts = m_dropouts;
        result.gain = m_gain;
        return result;
    }

private:
    enum class Pass
    {
        Done,
        Restart,
        Cancelled,
        TooLong
    };

    int word(qint64 k) const { return k >= 0 && k < m_n ? m_in[static_cast<std::size_t>(k)] : 0; }
    int outWord(qint64 k) const
    {
        return k >= 0 && k < static_cast<qint64>(m_out.size()) ? m_out[static_cast<std::size_t>(k)] : 0;
    }
    int inSum(qint64 k) const { return word(k) + word(k + 1); }
    int outSum(qint64 k) const { return outWord(k) + outWord(k + 1); }

    template <typename Sum> static Extremes extremes(qint64 from, qint64 to, qint64 step, Sum sum)
    {
        Extremes e;
        // The sign of step sets the direction, and `to` is included. Only positive sums can become
        // largest, and only negative ones smallest.
        for (qint64 k = from; step > 0 ? k <= to : k >= to; k += step) {
            const int s = sum(k);
            // A new extreme must beat the old one by 20%. After a largest of 100, a sum of 115 is
            // ignored and 130 is taken.
            if (s > 0 && s > 1.2 * e.largest) {
                e.largest = s;
                e.largestAt = k;
            }
            if (s < 0 && s < 1.2 * e.smallest) {
                e.smallest = s;
                e.smallestAt = k;
            }
        }
        return e;
    }

    Pass convertOnce()
    {
        qint64 overflow = 0;
        int afterOverflowPeak = 0;
        m_dropouts = 0;
        m_c = 0;
        // Every word, the last one too: a dropped last word would leave half a frame.
        for (m_i = 0; m_i < m_n; ++m_i, ++m_c) {
            // Progress is polled every 10000 words. A false return cancels, and m_status carries
            // any dropout text to the callback.
            if (m_i % 10000 == 0 && m_progress && !m_progress(m_i, m_n, m_status)) {
                return Pass::Cancelled;
            }
            m_status.clear();
            const int in = word(m_i);
            const long value = std::lround(in * m_gain);
            // Limited, not dropped: an overflow too close to the end for a restart stays a full-scale
            // sample instead of a click to zero.
            m_out[static_cast<std::size_t>(m_c)] = static_cast<qint16>(std::clamp<long>(
                value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
            if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()) {
                ++overflow;
            }
            if (overflow == 0) {
                // Dropout search probes only every seventh word, needs that word to be quiet (|in|
                // ≤ 9), and stops once this pass has overflowed, because a restart would redo the
                // pass anyway.
                if (m_options.removeDropouts && m_i % 7 == 0 && std::abs(in) <= 9) {
                    if (removeDropout()) {
                        return Pass::TooLong;
                    }
                }
            } else {
                ++overflow;
                // The new gain comes from the loudest input word since the overflow. For example,
                // 15250 gives 2.0. The restart rewrites m_out from word 0.
                afterOverflowPeak = std::max(afterOverflowPeak, std::abs(word(m_i)));
                if (overflow > 20) {
                    m_gain = (afterOverflowPeak == 0 || afterOverflowPeak > 29499)
                        ? 1.0
                        : 30500.0 / afterOverflowPeak;
                    return Pass::Restart;
                }
            }
        }
        return Pass::Done;
    }

    // True when the gap is too long. Otherwise either nothing changes or the gap is cut out.
    bool removeDropout()
    {
        // One window is a fiftieth of a second of words. At 44100 Hz that is 882 words, regardless
        // of channel count.
        const qint64 window = m_rate / 50;
        qint64 i = m_i;
        qint64 o = m_c;
        if (i >= m_n - 50) {
            return false;
        }
        // Three more probes inside the next 25 words must also be quiet before anything is treated
        // as a gap.
        if (std::abs(word(i + 8)) >= 10 || std::abs(word(i + 17)) >= 10 || std::abs(word(i + 24)) >= 10) {
            return false;
        }
        if (o <= window) {
            return false;
        }
        // A gap counts only after real sound: at least one of two recent output words must reach
        // 200.
        if (std::abs(outWord(o - 20)) < 200 && std::abs(outWord(o - 31)) < 200) {
            return false;
        }
        const qint64 i0 = i;
        i += 14;
        while (i < m_n && std::abs(word(i)) < 10) {
            ++i;
        }
        // The quiet run must be at least rate/100 words long, for example 441 at 44100 Hz.
        if (i - i0 < m_rate / 100) {
            return false;
        }

        bool endsPositive = false;
        // Searches back through the last window of output for a positive and a negative peak of
        // pair sums.
        const Extremes cut = extremes(o, o - window, -2, [this](qint64 k) { return outSum(k); });
        if (cut.found()) {
            const qint64 f = cut.largestAt;
            const qint64 m = cut.smallestAt;
            qint64 k = 0;
            // Walks back from the later peak to the last sum of the other sign, so the output is
            // cut at a zero crossing. endsPositive records which half-wave the kept output ends
            // on.
            if (m >= f) {
                for (k = m; k > f && outSum(k) <= 0; k -= 2) { }
                endsPositive = true;
            } else {
                for (k = f; k > m && outSum(k) >= 0; k -= 2) { }
                endsPositive = false;
            }
            o = k + 1;
        }

        // At least two windows of input must remain after the gap for the resume search.
        if (i + 2 * window >= m_n) {
            return false;
        }
        const Extremes resume = extremes(i, i + window, 2, [this](qint64 k) { return inSum(k); });
        if (resume.found()) {
            const qint64 f = resume.largestAt;
            const qint64 m = resume.smallestAt;
            const auto walk = [this](qint64 from, qint64 limit, bool toPositive) {
                qint64 k = from;
                while (k < limit && (toPositive ? inSum(k) <= 0 : inSum(k) >= 0)) {
                    k += 2;
                }
                return k;
            };
            qint64 found = 0;
            // Picks the resume crossing so that the waveform after the gap continues in the
            // direction the cut ended on, rather than jumping back.
            if (endsPositive == (m < f)) {
                found = m < f ? walk(f, f + window, false) : walk(m, m + window, true);
            } else {
                found = m < f ? walk(m, f, true) : walk(f, m, false);
            }
            i = found - 1;
        }
        // A gap longer than a tenth of a second of all channels is refused. For stereo at 44100
        // Hz, that means more than 8820 words.
        if (i - i0 > qint64(m_channels) * m_rate / 10) {
            return true;
        }
        // Cut and resume at frame boundaries, so no frame mixes two instants and the channels keep their
        // order.
        o -= (o + 1) % m_channels;
        // After the loop's increments, writing resumes at o+1 and reading at i+1, both frame
        // starts. For example, with 2 channels, o = 100 becomes 99 and i = 500 becomes 501.
        i += (m_channels - (i + 1) % m_channels) % m_channels;
        ++m_dropouts;
        m_status = EncodingTexts::message(EncodingTexts::DropoutsRemoved) + QString::number(m_dropouts);
        // The loop's own increments then step both counters past the cut.
        m_i = i;
        m_c = o;
        return false;
    }

    const std::vector<qint16>& m_in;
    const qint64 m_n;
    const int m_rate;
    const int m_channels;
    const PrepareWav::Options m_options;
    const PrepareWav::Progress& m_progress;
    std::vector<qint16> m_out;
    double m_gain = 1.0;
    qint64 m_i = 0;
    qint64 m_c = 0;
    int m_dropouts = 0;
    QString m_status;
};

} // namespace

int PrepareWav::peak(const std::vector<qint16>& words)
{
    const qint64 n = static_cast<qint64>(words.size());
    int p = 0;
    for (qint64 i = 0; i < n;) {
        const int s = words[static_cast<std::size_t>(i)];
        p = std::max(p, std::abs(s));
        // The stride adapts to the level: a word above 60% of the running peak steps 1, above 30%
        // steps 6, otherwise 12. Negative words always step 12. The result is therefore an
        // estimate of the true peak.
        if (s > std::lround(0.6 * p)) {
            i += 1;
        } else if (s > std::lround(0.3 * p)) {
            i += 6;
        } else {
            i += 12;
        }
    }
    return p;
}

PrepareWav::Conversion PrepareWav::convert(const std::vector<qint16>& words, int sampleRate, int channels,
    const Options& options, const Progress& progress)
{
    return Converter(words, sampleRate, channels, options, progress).run();
}

QString PrepareWav::preparedPathFor(const QString& wavPath)
{
    QString base = wavPath;
    // For example, "/rec/take.WAV" gives "/rec/take_temp0001.wav". A name without ".wav" just gets
    // the suffix appended.
    if (base.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)) {
        base.chop(4);
    }
    return base + QStringLiteral("_temp0001.wav");
}

PrepareWav::Result PrepareWav::run(const QString& wavPath, const Options& options, const Progress& progress,
    QString* preparedPath, int* dropouts, QString* error)
{
    // preparedPath is cleared first, so every result other than Prepared leaves it empty.
    preparedPath->clear();
    QFile file(wavPath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = EncodingTexts::cannotReadWav(wavPath, file.errorString());
        }
        return Result::BadHeader;
    }
    WavLayout layout;
    if (!WavLayout::read(&file, &layout)) {
        return Result::BadHeader;
    }
    const AudioFormat& format = layout.format;
    // The 8-bit check comes before the options check, so an 8-bit recording reports EightBit even
    // when nothing would be changed.
    if (format.eightBit()) {
        return Result::EightBit;
    }
    if (!options.normalise && !options.removeDropouts) {
        return Result::Unchanged;
    }
    const int channels = format.channels;
    const int rate = static_cast<int>(format.sampleRate);
    // Only 16-bit PCM with at least one channel and a plausible rate is converted; everything else
    // is reported as a bad header.
    if (!format.isPcm16() || channels < 1 || rate < 100 || rate > 768000) {
        return Result::BadHeader;
    }
    // Only the sample bytes really present count (a data size beyond the file's end is capped).
    const qint64 dataBytes = layout.dataSize & ~qint64(1);
    std::vector<qint16> words(static_cast<std::size_t>(dataBytes / 2));
    // A failed seek sets got to -1, which skips the read loop and reports the file's own error
    // below.
    qint64 got = file.seek(layout.dataOffset) ? 0 : -1;
    while (got >= 0 && got < dataBytes) {
        // Reads repeat until all bytes arrive, because one read may return fewer bytes than asked.
        const qint64 n = file.read(reinterpret_cast<char*>(words.data()) + got, dataBytes - got);
        if (n <= 0) {
            break;
        }
        got += n;
    }
    if (got != dataBytes) {
        if (error) {
            *error = EncodingTexts::cannotReadWav(wavPath,
                got < 0 || file.error() != QFileDevice::NoError
                    ? file.errorString()
                    : EncodingTexts::wavEndsEarly(got, dataBytes));
        }
        return Result::Failed;
    }
    file.close();
    // The samples are stored little-endian in the file, so they are converted to host order before
    // any arithmetic. They are swapped back before writing.
    for (qint16& w : words) {
        w = qFromLittleEndian(w);
    }

    const Conversion conversion = convert(words, rate, channels, options, progress);
    if (dropouts) {
        *dropouts = conversion.dropouts;
    }
    if (conversion.result != Result::Prepared) {
        return conversion.result;
    }

    const QString target = preparedPathFor(wavPath);
    const qint64 outBytes = static_cast<qint64>(conversion.out.size()) * 2;
    // The prepared copy gets the plain header of what it holds, whatever chunks the recording had.
    AudioFormat outFormat = format;
    outFormat.formatTag = AudioFormat::Pcm;
    // For example, stereo at 44100 Hz gives blockAlign 4 and 176400 bytes per second.
    outFormat.blockAlign = quint16(channels * 2);
    outFormat.bytesPerSecond = quint32(rate) * outFormat.blockAlign;
    const QByteArray outHeader = wavHeaderBytes(outFormat, outBytes);
    std::vector<qint16> little(conversion.out.size());
    for (std::size_t k = 0; k < little.size(); ++k) {
        little[k] = qToLittleEndian(conversion.out[k]);
    }
    QSaveFile out(target);
    QString ignored;
    // SafeSave checks the flush too, so a short copy is never renamed into place and encoded.
    if (!out.open(QIODevice::WriteOnly) || out.write(outHeader) != outHeader.size()
        || out.write(reinterpret_cast<const char*>(little.data()), outBytes) != outBytes
        || !SafeSave::commit(out, &ignored)) {
        // A full disk gets its own message naming the folder; any other write failure reports the
        // save file's error.
        if (error) {
            *error = SafeSave::isDiskFull(target, 0, outHeader.size() + outBytes)
                ? EncodingTexts::diskFull(QFileInfo(target).absolutePath())
                : EncodingTexts::cannotWriteWav(target, out.errorString());
        }
        return Result::Failed;
    }
    *preparedPath = target;
    return Result::Prepared;
}
