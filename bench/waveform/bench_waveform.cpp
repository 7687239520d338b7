// Times the wave editor's waveform summary and picture for a 10-minute and a 60-minute stereo track, and
// runs `sox FILE -n stat` (which also reads every sample once for its minimum and maximum) on the same file.
// Aims: summary of 60 minutes under 0.5 s; each paint under 16 ms.
#include "audio/WaveEditState.h"
#include "audio/WaveRenderer.h"
#include "audio/modPlayWave.h"
#include "platform/AudioFormat.h"
#include "recorder/WriteWavHeader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
// A stereo track of `minutes` minutes: a slow sweep with a changing level, as music would have.
bool writeTrack(const QString& path, int minutes)
{
    AudioFormat f;
    const qint64 frames = qint64(minutes) * 60 * f.sampleRate;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !WriteWavHeader(&file, f, frames * 4, nullptr)) {
        return false;
    }
    QByteArray chunk(f.sampleRate * 4, '\0');
    double phase = 0;
    quint32 noise = 1;
    for (qint64 second = 0; second < frames / f.sampleRate; ++second) {
        const double level = 0.2 + 0.7 * std::fabs(std::sin(second / 37.0));
        for (quint32 i = 0; i < f.sampleRate; ++i) {
            phase += 2 * M_PI * (220 + (second % 60) * 10) / f.sampleRate;
            noise = noise * 1664525u + 1013904223u;
            const double n = (static_cast<int>(noise >> 20) - 2048) / 2048.0 * 0.05;
            const auto l = static_cast<qint16>(32767 * std::clamp(level * std::sin(phase) + n, -1.0, 1.0));
            const auto r = static_cast<qint16>(32767 * std::clamp(level * std::cos(phase) - n, -1.0, 1.0));
            qToLittleEndian(l, chunk.data() + 4 * i);
            qToLittleEndian(r, chunk.data() + 4 * i + 2);
        }
        if (file.write(chunk) != chunk.size()) {
            return false;
        }
    }
    return true;
}

// Median and slowest of `rounds` paints; the median is the figure for the aim, the slowest shows how much
// the other load of the machine got in the way.
double paintMs(const WaveEditState& state, int width, int height, qreal dpr, int rounds, double* worst)
{
    QImage image(QSize(width, height) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    std::vector<double> times;
    for (int k = 0; k < rounds; ++k) {
        QElapsedTimer t;
        t.start();
        QPainter painter(&image);
        WaveRenderer::paint(&painter, QSizeF(width, height), dpr, state, state.ViewStart + 1000);
        painter.end();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    *worst = times.back();
    return times[times.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    std::printf("wave editor: summary and picture (aims: summary of 60 min < 500 ms, paint < 16 ms)\n");
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (loadavg.open(QIODevice::ReadOnly)) {
        std::printf("machine load: %s", loadavg.readLine().constData());
    }
    for (const int minutes : {10, 60}) {
        const QString path = dir.filePath(QStringLiteral("track%1.wav").arg(minutes));
        if (!writeTrack(path, minutes)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 1;
        }
        modPlayWave audio;
        audio.setRecordingFolder(dir.path());
        QElapsedTimer load;
        load.start();
        if (!audio.LoadTrackAudio(path, 1, false, false)) {
            std::fprintf(stderr, "could not load %s\n", qPrintable(path));
            return 1;
        }
        const double loadMs = load.nsecsElapsed() / 1e6;
        WaveEditState state(&audio);
        QElapsedTimer summary;
        summary.start();
        state.trackLoaded();
        const double summaryMs = summary.nsecsElapsed() / 1e6;

        QElapsedTimer soxTimer;
        soxTimer.start();
        QProcess sox;
        sox.start(QStringLiteral("sox"), {path, QStringLiteral("-n"), QStringLiteral("stat")});
        sox.waitForFinished(-1);
        const double soxMs = soxTimer.nsecsElapsed() / 1e6;

        std::printf("\n%d minutes stereo 44.1 kHz (%lld frames)\n", minutes, qint64(audio.TotalFrames()));
        std::printf("  load from disk        %8.1f ms\n", loadMs);
        std::printf(
            "  summary               %8.1f ms   (sox -n stat on the same file: %.1f ms, ratio %.2f)\n",
            summaryMs, soxMs, summaryMs / soxMs);
        std::printf("RATIO\twave summary, %d min\t%.1fms\t%.1fms\t%.2f\t-\n", minutes, summaryMs, soxMs,
            soxMs / summaryMs);
        const double rate = audio.CurrentFormat().sampleRate;
        struct View
        {
            const char* name;
            qint64 frames;
        };
        const View views[] = {{"full view", audio.TotalFrames()}, {"10 s view", qint64(10 * rate)},
            {"0.5 s view", qint64(rate / 2)}, {"20 ms view (sample lines)", qint64(rate / 50)}};
        for (const View& v : views) {
            state.ViewStart = static_cast<qint32>(audio.TotalFrames() / 3);
            state.ViewEnd
                = static_cast<qint32>(std::min<qint64>(audio.TotalFrames(), state.ViewStart + v.frames));
            if (v.frames == audio.TotalFrames()) {
                state.ViewStart = 0;
            }
            for (const qreal dpr : {1.0, 2.0}) {
                double worst = 0;
                const double avg = paintMs(state, 1200, 400, dpr, 20, &worst);
                std::printf("  paint %-26s 1200x400 @%.0fx: %6.2f ms median, %6.2f ms slowest\n", v.name, dpr,
                    avg, worst);
            }
        }
        // An edit brings the summary up to date from the cut on.
        state.SelStart = static_cast<qint32>(audio.TotalFrames() / 2);
        state.SelEnd = state.SelStart + static_cast<qint32>(rate);
        QElapsedTimer cut;
        cut.start();
        QString error;
        state.deleteSelection(&error);
        std::printf("  delete 1 s in the middle, summary updated: %.1f ms\n", cut.nsecsElapsed() / 1e6);
        audio.ReleaseAudio();
        QFile::remove(path);
    }
    return 0;
}
