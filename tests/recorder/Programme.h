#pragma once

#include "platform/AudioFormat.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

// Synthetic radio programmes for the splitter tests: pieces of "music" (tones with a level envelope)
// separated by pauses of faint noise, in the recorder's words.
struct Programme
{
    AudioFormat format;
    std::vector<qint16> words;
    // Where each pause lies, in seconds.
    std::vector<std::pair<double, double>> pauses;

    qint64 frames() const { return qint64(words.size()) * 2 / format.blockAlign; }
    double wordsPerSecond() const { return double(format.bytesPerSecond) / 2; }

    // Pieces of pieceSeconds each followed by a pause of pauseSeconds. With crossfade the pieces overlap
    // instead (no pause at all).
    static Programme make(const AudioFormat& format, int pieces, double pieceSeconds, double pauseSeconds,
        bool crossfade = false, unsigned seed = 7)
    {
        Programme p;
        p.format = format;
        const int rate = int(format.sampleRate);
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> noise(-1.0, 1.0);
        std::vector<double> samples; // mono signal in [-1, 1]
        double t = 0;
        for (int piece = 0; piece < pieces; ++piece) {
            const double f1 = 220.0 * (1 + piece % 5) + 37 * piece;
            const qint64 n = qint64(pieceSeconds * rate);
            const qint64 fade = crossfade ? qint64(1.5 * rate) : qint64(0.05 * rate);
            const qint64 start
                = crossfade && piece > 0 ? qint64(samples.size()) - fade : qint64(samples.size());
            samples.resize(size_t(start + n), 0.0);
            for (qint64 i = 0; i < n; ++i) {
                double env = 0.35 + 0.1 * std::sin(2 * M_PI * 0.3 * i / rate + piece);
                env *= std::min(1.0, std::min(double(i) / fade, double(n - i) / fade));
                const double x = i / double(rate);
                const double s = std::sin(2 * M_PI * f1 * x) + 0.5 * std::sin(2 * M_PI * f1 * 1.5 * x)
                    + 0.3 * noise(random);
                samples[size_t(start + i)] += env * s / 1.8;
            }
            if (!crossfade) {
                const qint64 pause = qint64(pauseSeconds * rate);
                const double pauseStart = double(samples.size()) / rate;
                for (qint64 i = 0; i < pause; ++i) {
                    samples.push_back(0.001 * noise(random)); // about -60 dBFS
                }
                p.pauses.push_back({pauseStart, pauseStart + pauseSeconds});
            }
            t += pieceSeconds;
        }
        // Interleave and convert to the format's samples.
        const bool eight = format.bitsPerSample == 8;
        std::vector<quint8> bytes;
        std::vector<qint16> ints;
        for (double s : samples) {
            for (int c = 0; c < format.channels; ++c) {
                const double v = std::clamp(s * (c == 0 ? 1.0 : 0.9), -1.0, 1.0);
                if (eight) {
                    bytes.push_back(quint8(std::lround(v * 127) + 128));
                } else {
                    ints.push_back(qint16(std::lround(v * 32767)));
                }
            }
        }
        if (eight) {
            if (bytes.size() % 2) {
                bytes.push_back(128);
            }
            p.words.resize(bytes.size() / 2);
            std::memcpy(p.words.data(), bytes.data(), bytes.size());
        } else {
            p.words = std::move(ints);
        }
        return p;
    }
};
