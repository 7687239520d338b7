// Times the wave editor on a 10-minute and a 60-minute stereo track: opening (the whole file read before the
// first picture, against the picture first and the rest read in the background), a step to a cached track
// (against building its summary again, as each step did before the summary was kept with the cached audio),
// the paints, and an edit. Rivals in the same run: `cat FILE` and `sox FILE -n stat` on the same file.
// Aims: a cached step under 16 ms; a 60-minute track shows its picture in under 1 s; each paint under 16 ms.
#include "audio/WaveEditState.h"
#include "audio/WaveRenderer.h"
#include "audio/WaveSummary.h"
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

double paintOnce(const WaveEditState& state)
{
    double worst = 0;
    return paintMs(state, 1200, 400, 1.0, 1, &worst);
}

double processMs(const QString& program, const QStringList& arguments)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    process.waitForFinished(-1);
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    std::printf("wave editor: open, cached step, picture (aims: step < 16 ms, first picture of 60 min < 1 s, "
                "paint < 16 ms)\n");
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (loadavg.open(QIODevice::ReadOnly)) {
        std::printf("machine load: %s", loadavg.readLine().constData());
    }
    QString paths[2];
    const int lengths[2] = {10, 60};
    for (int i = 0; i < 2; ++i) {
        paths[i] = dir.filePath(QStringLiteral("track%1.wav").arg(lengths[i]));
        if (!writeTrack(paths[i], lengths[i])) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(paths[i]));
            return 1;
        }
    }
    modPlayWave audio;
    audio.setRecordingFolder(dir.path());
    WaveEditState state(&audio);
    for (int i = 0; i < 2; ++i) {
        const QString& path = paths[i];
        const double catMs = processMs(QStringLiteral("cat"), {path});
        const double soxMs
            = processMs(QStringLiteral("sox"), {path, QStringLiteral("-n"), QStringLiteral("stat")});

        // Before: the whole file read, then its summary built, then the first picture.
        audio.ReleaseAudio();
        audio.setBackgroundLoading(-1);
        QElapsedTimer whole;
        whole.start();
        if (!audio.LoadTrackAudio(path, 1, false, false)) {
            std::fprintf(stderr, "could not load %s\n", qPrintable(path));
            return 1;
        }
        state.trackLoaded();
        paintOnce(state);
        const double wholeMs = whole.nsecsElapsed() / 1e6;

        // Now: the picture from a sample of the track, the rest read in the background.
        audio.ReleaseAudio();
        audio.setBackgroundLoading(0);
        QElapsedTimer open;
        open.start();
        if (!audio.LoadTrackAudio(path, 1, false, false)) {
            std::fprintf(stderr, "could not load %s\n", qPrintable(path));
            return 1;
        }
        audio.waitForPreview();
        state.trackLoaded();
        paintOnce(state);
        const double pictureMs = open.nsecsElapsed() / 1e6;
        QString error;
        if (!audio.finishLoading(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        const double completeMs = open.nsecsElapsed() / 1e6;

        std::printf("\n%d minutes stereo 44.1 kHz (%lld frames, %.0f MB)\n", lengths[i],
            qint64(audio.TotalFrames()), audio.TotalFrames() * 4 / 1e6);
        std::printf("  rivals: cat %.1f ms, sox -n stat %.1f ms\n", catMs, soxMs);
        std::printf("  open, whole file before the picture (before) %8.1f ms   (ratio to cat %.2f)\n",
            wholeMs, wholeMs / catMs);
        std::printf(
            "  open, first picture (now)                    %8.1f ms   (ratio to before %.3f, to cat %.2f)\n",
            pictureMs, pictureMs / wholeMs, pictureMs / catMs);
        std::printf("  open, complete in the background            %8.1f ms   (ratio to cat %.2f)\n",
            completeMs, completeMs / catMs);

        std::printf(
            "RATIO\twave open, %d min, first picture (rival: whole file first)\t%.1fms\t%.1fms\t%.2f\t-\n",
            lengths[i], pictureMs, wholeMs, wholeMs / pictureMs);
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
                const double avg = paintMs(state, 1200, 400, dpr, 10, &worst);
                std::printf("  paint %-26s 1200x400 @%.0fx: %6.2f ms median, %6.2f ms slowest\n", v.name, dpr,
                    avg, worst);
            }
        }
        // An edit brings the summary up to date from the cut on.
        state.SelStart = static_cast<qint32>(audio.TotalFrames() / 2);
        state.SelEnd = state.SelStart + static_cast<qint32>(rate);
        QElapsedTimer cut;
        cut.start();
        state.deleteSelection(&error);
        std::printf("  delete 1 s in the middle, summary updated: %.1f ms\n", cut.nsecsElapsed() / 1e6);
    }

    // Steps between the two tracks, both in the cache: find the slot, make it current, draw.
    audio.ReleaseAudio();
    audio.setBackgroundLoading(-1);
    if (!audio.LoadTrackAudio(paths[0], 10, false, false)
        || !audio.LoadTrackAudio(paths[1], 60, true, false)) {
        std::fprintf(stderr, "could not load the tracks\n");
        return 1;
    }
    std::vector<double> steps;
    std::vector<double> rebuilt;
    for (int k = 0; k < 10; ++k) {
        const qint32 id = k % 2 ? 10 : 60;
        const QString& path = paths[k % 2 ? 0 : 1];
        QElapsedTimer step;
        step.start();
        audio.LoadTrackAudio(path, id, false, false);
        state.trackLoaded();
        paintOnce(state);
        steps.push_back(step.nsecsElapsed() / 1e6);
        // What each step cost before: the summary of the whole track built again.
        QElapsedTimer again;
        again.start();
        WaveSummary fresh;
        fresh.build(audio.currentAudio(), audio.CurrentFormat(), audio.TotalFrames());
        rebuilt.push_back(steps.back() + again.nsecsElapsed() / 1e6);
    }
    const double stepMs = median(steps);
    const double beforeMs = median(rebuilt);
    std::printf("\nstep to a cached track (10 and 60 minutes in turn), median of 10:\n");
    std::printf("  with the summary built again (before) %8.2f ms\n", beforeMs);
    std::printf("  with the cached summary (now)         %8.2f ms   (ratio to before %.3f)\n", stepMs,
        stepMs / beforeMs);
    std::printf("RATIO\twave cached step (rival: summary built again)\t%.2fms\t%.2fms\t%.2f\t-\n", stepMs,
        beforeMs, beforeMs / stepMs);
    return 0;
}
