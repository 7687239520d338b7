/*
 * Finds pauses in interleaved stereo 16-bit PCM at 44.1 kHz, independently of the splitter. The
 * scan walks 2205-frame (50 ms) windows, takes the largest absolute sample of either channel, and
 * treats a window as quiet when that peak is below 100.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

// Pauses found by an independent scan: stretches of at least 1 s whose 50 ms peaks stay below -50 dBFS.
inline QList<QPair<double, double>> findPauses(const QByteArray& pcm)
{
    const auto* s = reinterpret_cast<const qint16*>(pcm.constData());
    const qint64 frames = pcm.size() / 4;
    const qint64 window = 2205;
    QList<QPair<double, double>> pauses;
    qint64 quietFrom = -1;
    for (qint64 f = 0; f <= frames; f += window) {
        int peak = 0;
        for (qint64 i = f; i < std::min(frames, f + window); ++i) {
            peak = std::max({peak, std::abs(int(s[2 * i])), std::abs(int(s[2 * i + 1]))});
        }
        const bool quiet = f < frames && peak < 100;
        if (quiet && quietFrom < 0) {
            quietFrom = f;
        } else if (!quiet && quietFrom >= 0) {
            // A quiet run is kept only if it lasts 44100 frames or more: quiet from 4410 to a loud
            // window at 52920 is 48510 frames and gives the pause (0.1, 1.2).
            if (f - quietFrom >= 44100) {
                pauses.append({quietFrom / 44100.0, f / 44100.0});
            }
            quietFrom = -1;
        }
    }
    return pauses;
}
