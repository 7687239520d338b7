#include "platform/AudioInputs.h"
#include "platform/clsVolume.h"
#include "recorder/AudioCapture.h"
#include "recorder/LiveSplitter.h"
#include "recorder/WavFileSplitter.h"
#include "recorder/WriteWavHeader.h"
#include "tests/recorder/PauseScan.h"
#include "tests/recorder/SplitterTestSupport.h"
#include "tests/support/PrivatePulseAudio.h"
#include "tests/support/Simulator.h"
#include "tests/support/TestEnvironment.h"

#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <sys/resource.h>

namespace {
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QString remapSourceId()
{
    for (const auto& input : AudioInputs::list()) {
        if (QString::fromUtf8(input.id).contains(PrivatePulseAudio::Source)) {
            return QString::fromUtf8(input.id);
        }
    }
    return {};
}
} // namespace

class TestLiveCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<TestEnvironment>();
        QString error;
        QVERIFY2(m_pulse.start(&error), qPrintable(error));
        m_source = remapSourceId();
        QVERIFY2(!m_source.isEmpty(), "the remap source is not listed");
    }

    void deviceListShowsTheSourceWithItsFormats()
    {
        for (const auto& input : AudioInputs::list()) {
            if (QString::fromUtf8(input.id) == m_source) {
                QVERIFY(input.formats & 2048);
                QVERIFY(input.formats & 1);
                QVERIFY(!input.description.isEmpty());
                return;
            }
        }
        QFAIL("source missing");
    }

    void startAndStop()
    {
        AudioCapture capture;
        QString error;
        QVERIFY(!capture.StartCapture("no-such-device", 0, &error));
        QVERIFY(!error.isEmpty());
        capture.StopCapture(); // after a failed open: nothing to report
        QVERIFY(capture.StartCapture(m_source.toUtf8(), 0, &error));
        QVERIFY(capture.StartCapture(m_source.toUtf8(), 16, &error)); // a second start changes nothing
        QCOMPARE(capture.format().sampleRate, 44100u);
        capture.StopCapture();
        capture.StopCapture();
        QVERIFY(!capture.CaptureActive());
    }

    // The speakers volume is the default sink's, within PulseAudio's normal range.
    void mixerVolume()
    {
        {
            clsVolume volume;
            QCOMPARE(volume.error(), QString());
            QCOMPARE(volume.MinWaveVolume(), 0u);
            QCOMPARE(volume.MaxWaveVolume(), 65536u);
            volume.setWaveVolume(32768);
            QCOMPARE(volume.WaveVolume(), 32768u);
            volume.setWaveVolume(1u << 30); // clamped to the maximum
            QCOMPARE(volume.WaveVolume(), 65536u);
            QProcess pactl;
            volume.setWaveVolume(16384);
            pactl.start(
                QStringLiteral("pactl"), {QStringLiteral("get-sink-volume"), PrivatePulseAudio::Sink});
            QVERIFY(pactl.waitForFinished(5000));
            QVERIFY2(pactl.readAllStandardOutput().contains("25%"), "pactl does not see the new volume");
            volume.setWaveVolume(65536);
        }
        // Without a server: the message, reads of 0 and writes without effect.
        const QByteArray server = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
        clsVolume none;
        qputenv("PULSE_SERVER", server);
        QCOMPARE(none.error(), QStringLiteral("No mixer found!"));
        QCOMPARE(none.WaveVolume(), 0u);
        QCOMPARE(none.MaxWaveVolume(), 0u);
        none.setWaveVolume(30000);
        QCOMPARE(none.WaveVolume(), 0u);
    }

    // A tone played into the sink arrives in the capture ring's words.
    void capturedWordsHoldThePlayedSound()
    {
        QTemporaryDir dir;
        const QString tone = dir.filePath(QStringLiteral("tone.wav"));
        std::vector<qint16> words;
        // Half a second of silence first: a monitor source loses the start of a stream that begins while it
        // is captured (the sink rewinds what it had mixed ahead, by up to the capture's fragment; parec
        // loses it too), and that must not cut the tone.
        for (int i = 0; i < 44100 * 3; ++i) {
            const bool sounding = i >= 22050 && i < 22050 + 44100;
            const double v = sounding ? 0.5 * std::sin(2 * M_PI * 1000.0 * (i - 22050) / 44100) : 0.0;
            words.push_back(qint16(std::lround(v * 32767)));
            words.push_back(qint16(std::lround(v * 32767)));
        }
        QVERIFY(writeWavFile(tone, AudioFormat::fromFlag(0),
            QByteArrayView(reinterpret_cast<const char*>(words.data()), qsizetype(words.size() * 2)),
            nullptr));

        AudioCapture capture;
        QString error;
        QVERIFY2(capture.StartCapture(m_source.toUtf8(), 0, &error), qPrintable(error));
        std::vector<qint16> heard;
        QTimer poll;
        int next = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            while (capture.ring().done(next)) {
                const qint16* w = capture.ring().words(next);
                heard.insert(heard.end(), w, w + CaptureRing::BufferBytes / 2);
                capture.ring().requeue(next);
                next = (next + 1) % CaptureRing::BufferCount;
            }
        });
        poll.start(20);
        QTest::qWait(500);
        QProcess play;
        play.start(QStringLiteral("paplay"), {QStringLiteral("-d"), PrivatePulseAudio::Sink, tone});
        QTRY_VERIFY_WITH_TIMEOUT(heard.size() >= size_t(44100 * 2 * 10), 20000);
        play.waitForFinished(5000);
        capture.StopCapture();
        QCOMPARE(capture.ring().droppedBytes(), 0);

        // Find the loud stretch: about one second, at about 1 kHz.
        qint64 first = -1;
        qint64 last = -1;
        for (size_t i = 0; i < heard.size(); i += 2) {
            if (std::abs(heard[i]) > 8000) {
                if (first < 0) {
                    first = qint64(i);
                }
                last = qint64(i);
            }
        }
        qint64 crossings = 0;
        for (qint64 i = std::max<qint64>(first, 0); i + 2 <= last; i += 2) {
            if ((heard[size_t(i)] < 0) != (heard[size_t(i + 2)] < 0)) {
                ++crossings;
            }
        }
        QVERIFY2(first >= 0, "the tone was not captured");
        const double seconds = (last - first) / 2 / 44100.0;
        QVERIFY2(std::abs(seconds - 1.0) < 0.1, qPrintable(QString::number(seconds)));
        QVERIFY2(
            std::abs(crossings / seconds - 2000) < 100, qPrintable(QString::number(crossings / seconds)));
    }

    // The simulator's programme split from live capture and from its file gives the same cuts.
    void liveCutsMatchTheFile()
    {
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("programme.wav"));
        QVERIFY(Simulator::writeProgramme(wav, 30, {QStringLiteral("--piece-length"), QStringLiteral("9")}));

        RecordingHost fileHost;
        MemoryTrackStore fileStore;
        QString error;
        QVERIFY2(splitFile(wav, dir.filePath(QStringLiteral("file")), &fileHost, &fileStore, &error),
            qPrintable(error));
        QCOMPARE(int(fileHost.tracks.size()), 3);

        RecordingHost liveHost;
        MemoryTrackStore liveStore;
        AudioCapture capture;
        SystemClock clock;
        SplitterEngine engine(&liveHost, &liveStore, &clock);
        SplitterEngine::RunSettings settings;
        settings.format = AudioFormat::fromFlag(0);
        settings.recordFolder = dir.filePath(QStringLiteral("live"));
        settings.noEpg = true;
        QVERIFY(QDir().mkdir(settings.recordFolder));
        engine.startRun(settings);
        LiveSplitter live(&capture, &engine, &liveHost);
        QVERIFY2(capture.StartCapture(m_source.toUtf8(), 0, &error), qPrintable(error));
        const double cpuBefore = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        live.start();
        QTest::qWait(400);
        QProcess play;
        play.start(QStringLiteral("paplay"), {QStringLiteral("-d"), PrivatePulseAudio::Sink, wav});
        QVERIFY(play.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(play.state() == QProcess::NotRunning, 60000);
        QTest::qWait(1000);
        engine.requestStop();
        QTRY_VERIFY_WITH_TIMEOUT(!capture.CaptureActive(), 5000);
        const double share = (cpuSeconds() - cpuBefore) / (wall.elapsed() / 1000.0);
        qInfo("live capture and splitting of 44.1 kHz stereo: %.1f %% of one core", share * 100);
        QCOMPARE(live.overflows(), 0);

        // Where the live run stands in the programme: a stretch from the middle of its second track, found
        // once in the file. The simulator's music repeats half-second loops and its pauses are those loops at
        // one level, so the stretch must come from the music and match in one place only.
        QVERIFY(liveHost.tracks.size() >= 2);
        QFile programme(wav);
        QVERIFY(programme.open(QIODevice::ReadOnly));
        const QByteArray pcm = programme.readAll().mid(WavHeaderSize);
        const auto& second = liveHost.tracks[1];
        QFile secondFile(settings.recordFolder + QLatin1Char('/') + second.baseName + QStringLiteral(".wav"));
        QVERIFY(secondFile.open(QIODevice::ReadOnly));
        const qint64 probeWord = (second.endWord - second.firstWord) / 2 / 2 * 2;
        const QByteArray probe = secondFile.readAll().mid(WavHeaderSize + 2 * probeWord, 4096);
        QCOMPARE(probe.size(), 4096);
        const qsizetype at = pcm.indexOf(probe);
        QVERIFY2(at >= 0, "the captured audio is not the programme's");
        QVERIFY2(pcm.indexOf(probe, at + 1) < 0, "the stretch of the live track is found twice");
        const qint64 offset = at / 2 - probeWord - second.firstWord;

        // Each cut, live and from the file, lies in one of the programme's pauses, or in the silence after
        // the programme (the capture runs on for a second).
        auto pauses = findPauses(pcm);
        for (const auto& p : pauses) {
            qInfo("pause %.3f to %.3f s", p.first, p.second);
        }
        const double programmeEnd = pcm.size() / 88200.0 / 2;
        pauses.append({programmeEnd, 1e9});
        const auto pauseOf = [&](double t) {
            for (qsizetype i = 0; i < pauses.size(); ++i) {
                if (t >= pauses[i].first - 0.5 && t <= pauses[i].second + 0.5) {
                    return i;
                }
            }
            return qsizetype(-1);
        };
        QList<qsizetype> livePauses;
        for (const auto& t : liveHost.tracks) {
            const double seconds = (t.endWord + offset) / 88200.0;
            qInfo("live cut at %.3f s of the programme", seconds);
            QVERIFY2(pauseOf(seconds) >= 0, qPrintable(QStringLiteral("live cut at %1 s").arg(seconds)));
            livePauses << pauseOf(seconds);
        }
        for (const auto& t : fileHost.tracks) {
            if (t.endSeconds > programmeEnd - 0.1) {
                continue; // the file's end closes its last track; a stop drops that audio
            }
            qInfo("file cut at %.3f s of the programme", t.endSeconds);
            QVERIFY2(
                pauseOf(t.endSeconds) >= 0, qPrintable(QStringLiteral("file cut at %1 s").arg(t.endSeconds)));
            // A pause with the trail of programme behind it is cut live too; in a later one a cut in the
            // silence after the programme may still move the live track's end.
            if (t.endSeconds < programmeEnd - 6.5) {
                QVERIFY2(livePauses.contains(pauseOf(t.endSeconds)),
                    qPrintable(
                        QStringLiteral("the live run did not cut the pause of %1 s").arg(t.endSeconds)));
            }
        }
        QVERIFY(liveHost.tracks.size() >= 2);
    }

    // Recording without a window wakes the program a few times per capture buffer, not on timers every
    // 20 ms: the sound server hands over fragments of AudioCapture::FragmentMs (not its 50 ms), a full
    // buffer makes the ring scan, and the analysis steps run at once. Every buffer is still analysed whole.
    void recordingWithoutWindowWakesRarely()
    {
        // Something plays: a fresh server's idle sink feeds its monitor only in fits.
        QTemporaryDir dir;
        const QString tone = dir.filePath(QStringLiteral("tone.wav"));
        std::vector<qint16> words(size_t(44100 * 2 * 8));
        for (size_t i = 0; i < words.size(); ++i) {
            words[i] = qint16(std::lround(8000 * std::sin(2 * M_PI * 440.0 * double(i / 2) / 44100)));
        }
        QVERIFY(writeWavFile(tone, AudioFormat::fromFlag(0),
            QByteArrayView(reinterpret_cast<const char*>(words.data()), qsizetype(words.size() * 2)),
            nullptr));
        QProcess play;
        play.start(QStringLiteral("paplay"), {QStringLiteral("-d"), PrivatePulseAudio::Sink, tone});
        QVERIFY(play.waitForStarted(5000));

        RecordingHost host;
        MemoryTrackStore store;
        AudioCapture capture;
        SystemClock clock;
        SplitterEngine engine(&host, &store, &clock);
        SplitterEngine::RunSettings settings;
        settings.format = AudioFormat::fromFlag(0);
        settings.recordFolder = dir.path();
        settings.noEpg = true;
        engine.startRun(settings);
        LiveSplitter live(&capture, &engine, &host);
        QString error;
        QVERIFY2(capture.StartCapture(m_source.toUtf8(), 0, &error), qPrintable(error));
        live.start();
        const auto handedOver = [&engine] {
            return (engine.runWordsDropped() + engine.trackWordCount()) / SplitterEngine::WordsPerBuffer;
        };
        // A fresh server sends the first audio only after a while: count from the first buffer on.
        QTRY_VERIFY_WITH_TIMEOUT(handedOver() > 0, 10000);
        const qint64 buffersBefore = handedOver();
        const int columnsBefore = engine.meter().meterColumn;

        struct TimerCount : QObject
        {
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                count += event->type() == QEvent::Timer;
                return false;
            }
        } timers;
        QCoreApplication::instance()->installEventFilter(&timers);
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
        QCoreApplication::instance()->removeEventFilter(&timers);
        const qint64 buffers = handedOver() - buffersBefore;
        const int columns = engine.meter().meterColumn - columnsBefore;

        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("source-outputs")});
        QVERIFY(pactl.waitForFinished(5000));
        qint64 latency = -1;
        const QString pid = QString::number(QCoreApplication::applicationPid());
        for (const QString& block :
            QString::fromUtf8(pactl.readAllStandardOutput()).split(QStringLiteral("Source Output #"))) {
            if (block.contains(QStringLiteral("application.process.id = \"%1\"").arg(pid))) {
                const auto match
                    = QRegularExpression(QStringLiteral("Buffer Latency: (\\d+) usec")).match(block);
                latency = match.hasMatch() ? match.captured(1).toLongLong() : -1;
            }
        }
        engine.requestStop();
        QTRY_VERIFY_WITH_TIMEOUT(!capture.CaptureActive(), 5000);
        play.kill();
        play.waitForFinished(5000);

        qInfo("%d timer events for %lld capture buffers; fragment %lld us", timers.count, buffers, latency);
        QVERIFY2(latency >= AudioCapture::FragmentMs * 800, qPrintable(QString::number(latency)));
        QVERIFY(buffers >= 3);
        QVERIFY2(timers.count <= 5 * buffers, qPrintable(QString::number(timers.count)));
        // Three analysis steps, each a meter column, for every buffer.
        QCOMPARE(qint64(columns), 3 * buffers);
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
    PrivatePulseAudio m_pulse;
    QString m_source;
};

QTEST_GUILESS_MAIN(TestLiveCapture)
#include "test_LiveCapture.moc"
