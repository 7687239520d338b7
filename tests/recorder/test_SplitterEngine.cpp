#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "recorder/CaptureRing.h"
#include "recorder/MarginFile.h"
#include "recorder/RecorderTexts.h"
#include "recorder/WavFileSplitter.h"
#include "recorder/WriteWavHeader.h"
#include "tests/recorder/Programme.h"
#include "tests/recorder/SplitterTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

namespace {
QByteArray trackAudio(const QString& folder, const QString& baseName)
{
    QFile file(folder + QLatin1Char('/') + baseName + QStringLiteral(".wav"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().mid(WavHeaderSize);
}

QByteArray wordsAsBytes(const std::vector<qint16>& words, qint64 from, qint64 to)
{
    return QByteArray(reinterpret_cast<const char*>(words.data() + from), qsizetype((to - from) * 2));
}

struct Run
{
    QTemporaryDir dir;
    RecordingHost host;
    MemoryTrackStore store;
    ManualClock clock{QDateTime(QDate(2026, 5, 4), QTime(10, 0))};
    SplitterEngine engine{&host, &store, &clock};
    AudioFormat format;

    explicit Run(const AudioFormat& f, bool startInTrack = true, qint32 levelRef = -1)
        : format(f)
    {
        SplitterEngine::RunSettings s;
        s.format = f;
        s.recordFolder = dir.path();
        s.noEpg = true;
        s.startInTrack = startInTrack;
        s.levelRef = levelRef >= 0 ? levelRef : (f.eightBit() ? 27 : 7000);
        engine.startRun(s);
    }
    qint64 bufferMs() const { return 60000 * 1000 / format.bytesPerSecond; }
    void feedWords(const std::vector<qint16>& w, qint64 from, qint64 to)
    {
        feed(engine, clock, std::span<const qint16>(w).subspan(size_t(from), size_t(to - from)), bufferMs());
    }
    void finish()
    {
        engine.finishInput();
        stop(engine);
    }
};
} // namespace

class TestSplitterEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_env = std::make_unique<TestEnvironment>(); }

    void splitsAtPauses_data()
    {
        QTest::addColumn<int>("flag");
        QTest::newRow("44.1 kHz stereo 16 bit") << 0;
        QTest::newRow("22.05 kHz mono 16 bit") << 64;
        QTest::newRow("44.1 kHz stereo 8 bit") << 512;
        QTest::newRow("11.025 kHz mono 8 bit") << 1;
    }
    // N pieces with pauses give N tracks, each cut inside its pause; together they hold the audio unchanged.
    void splitsAtPauses()
    {
        QFETCH(int, flag);
        const AudioFormat format = AudioFormat::fromFlag(flag);
        // Pieces longer than the trail (12 s of audio for 8-bit formats), else two cuts make one track; the
        // slowest format (20 ms per block) needs pauses of about 3 s to see them.
        const Programme p = Programme::make(format, 4, 14.0, 4.0);
        Run run(format);
        run.feedWords(p.words, 0, qint64(p.words.size()));
        run.finish();
        QCOMPARE(run.host.errors, QStringList());
        QCOMPARE(int(run.host.tracks.size()), 4);
        qint64 expectedStart = 0;
        for (size_t i = 0; i < run.host.tracks.size(); ++i) {
            const auto& t = run.host.tracks[i];
            QVERIFY2(t.endSeconds >= p.pauses[i].first - 0.5 && t.endSeconds <= p.pauses[i].second + 0.5,
                qPrintable(QStringLiteral("track %1 ends at %2, pause %3 to %4")
                               .arg(i + 1)
                               .arg(t.endSeconds)
                               .arg(p.pauses[i].first)
                               .arg(p.pauses[i].second)));
            QCOMPARE(t.firstWord, expectedStart);
            QCOMPARE(trackAudio(run.dir.path(), t.baseName), wordsAsBytes(p.words, t.firstWord, t.endWord));
            expectedStart = t.endWord;
        }
        QCOMPARE(run.store.rows.size(), 4);
    }

    void crossfadedPiecesAreNotCut()
    {
        const AudioFormat format = AudioFormat::fromFlag(0);
        const Programme p = Programme::make(format, 3, 10.0, 0, true);
        Run run(format);
        run.feedWords(p.words, 0, qint64(p.words.size()));
        run.finish();
        QCOMPARE(int(run.host.tracks.size()), 1);
        QCOMPARE(run.host.tracks[0].endWord, qint64(p.words.size()));
    }

    // The user's mark on the meter becomes a cut at the audio of the marked column.
    void manualCutOnTheMeter()
    {
        const AudioFormat format = AudioFormat::fromFlag(0);
        const Programme p = Programme::make(format, 1, 24.0, 0, true);
        Run run(format);
        const qint64 half = 20 * 30000;
        run.feedWords(p.words, 0, half);
        LevelMeterModel& meter = run.engine.meter();
        const int column = meter.meterColumn - 20;
        const int x = 20 * (column + 1) - 5;
        run.engine.meterMouseDown(x);
        run.engine.meterMouseMove(x, 600);
        QVERIFY(meter.markerX > 0);
        const int marked = meter.markerX / 20 - 1;
        const qint64 expected = meter.word(marked);
        run.engine.meterMouseUp(x, 600);
        QCOMPARE(meter.value(marked), 0.0f); // drawn as a cut
        run.feedWords(p.words, half, qint64(p.words.size()));
        run.finish();
        QVERIFY(run.host.tracks.size() >= 1);
        QVERIFY2(qAbs(run.host.tracks[0].endWord - expected) <= 2,
            qPrintable(QStringLiteral("%1 vs %2").arg(run.host.tracks[0].endWord).arg(expected)));
        // The marked audio lies about 20 columns (a third of a buffer each) before the newest audio.
        QVERIFY(half - expected > 5 * 30000 && half - expected < 8 * 30000);
    }

    void keepAllKeepsPauseTracks_data()
    {
        QTest::addColumn<bool>("keepAll");
        QTest::addColumn<int>("kept");
        QTest::newRow("keep all") << true << 3;
        QTest::newRow("keep by hand, nobody ticks") << false << 0;
    }
    // Without programme information the pieces are cut by pauses; "keep all" keeps them, even after an
    // overflow unticked the box for one track.
    void keepAllKeepsPauseTracks()
    {
        QFETCH(bool, keepAll);
        struct KeepBoxHost : RecordingHost
        {
            bool keepTrack() const override { return keep; }
            void setKeepTrack(bool ticked) override { keep = ticked; }
            bool keep = false;
        };
        const AudioFormat format = AudioFormat::fromFlag(0);
        const Programme p = Programme::make(format, 4, 14.0, 4.0);
        KeepBoxHost host;
        MemoryTrackStore store;
        QTemporaryDir dir;
        ManualClock clock{QDateTime(QDate(2026, 5, 4), QTime(10, 0))};
        SplitterEngine engine{&host, &store, &clock};
        SplitterEngine::RunSettings s;
        s.format = format;
        s.recordFolder = dir.path();
        s.noEpg = true;
        s.startInTrack = true;
        engine.startRun(s);
        engine.setKeepAll(keepAll);
        const qint64 bufferMs = 340;
        feed(engine, clock, std::span<const qint16>(p.words).first(20 * 30000), bufferMs);
        engine.ringOverflow(); // the first piece is not kept
        feed(engine, clock, std::span<const qint16>(p.words).subspan(20 * 30000), bufferMs);
        engine.finishInput();
        stop(engine);
        QCOMPARE(host.errors, QStringList());
        QTEST(int(host.tracks.size()), "kept");
    }

    // A mark left of the current track's start (on a track already written) is refused: it must not cut
    // a sliver off the next track and move its audio on.
    void markOnAFinishedTrackIsRefused()
    {
        const AudioFormat format = AudioFormat::fromFlag(0);
        const Programme p = Programme::make(format, 1, 40.0, 0, true);
        Run run(format);
        const qint64 cut = 30 * 30000;
        run.feedWords(p.words, 0, cut);
        // A cut from the programme information leaves no marker on the meter.
        run.engine.setEventCut(0);
        run.feedWords(p.words, cut, cut + 25 * 30000);
        QCOMPARE(int(run.host.tracks.size()), 1);
        QCOMPARE(run.host.tracks[0].endWord, cut);
        LevelMeterModel& meter = run.engine.meter();
        QVERIFY2(meter.lastCutX > 0, "the finished track's cut column limits the marks");
        const int x = 20 * 30; // about 10 s into the written track
        QVERIFY(x < meter.lastCutX);
        run.engine.meterMouseDown(x);
        run.engine.meterMouseMove(x, 600);
        run.engine.meterMouseUp(x, 600);
        QCOMPARE(meter.markerX, 0);
        QVERIFY(run.engine.inTrack());
        run.feedWords(p.words, cut + 25 * 30000, qint64(p.words.size()));
        run.finish();
        QCOMPARE(run.host.errors, QStringList());
        QCOMPARE(int(run.host.tracks.size()), 2);
        QCOMPARE(run.host.tracks[1].firstWord, cut);
        QCOMPARE(run.host.tracks[1].endWord, qint64(p.words.size()));
    }

    // A cut by hand says so (not "pause found") and makes the naming forget the event it showed.
    void manualCutsSayWhatHappened()
    {
        struct StatusHost : RecordingHost
        {
            void setWarnText(const QString& text) override { warn = text; }
            void resetEventMarkers() override { ++resets; }
            QString warn;
            int resets = 0;
        };
        const AudioFormat format = AudioFormat::fromFlag(0);
        const Programme p = Programme::make(format, 2, 14.0, 4.0);
        StatusHost host;
        MemoryTrackStore store;
        QTemporaryDir dir;
        ManualClock clock;
        SplitterEngine engine(&host, &store, &clock);
        SplitterEngine::RunSettings s;
        s.format = format;
        s.recordFolder = dir.path();
        s.noEpg = true;
        s.startInTrack = true;
        engine.startRun(s);
        const std::span<const qint16> words(p.words);
        feed(engine, clock, words.first(10 * 30000), 340);
        engine.requestManualCut();
        QCOMPARE(host.resets, 1);
        feed(engine, clock, words.subspan(10 * 30000, 10 * 30000), 340);
        QCOMPARE(host.warn, RecorderTexts::manualCutMade(true));
        QVERIFY(engine.pendingTrack().pending);

        // The mark on the meter.
        const int x = engine.meter().meterX - 200;
        engine.meterMouseDown(x);
        engine.meterMouseMove(x, 600);
        engine.meterMouseUp(x, 600);
        QCOMPARE(host.resets, 2);
        QCOMPARE(host.warn, RecorderTexts::manualCutMade(true));
    }

    // The track file and its row exist from the cut on (a crash during the trail keeps the piece); a second
    // cut within the trail moves the file's end; the margin file follows with the trail.
    void trackFileIsWrittenAtTheCut()
    {
        const AudioFormat format = AudioFormat::fromFlag(0);
        const Programme p = Programme::make(format, 1, 30.0, 0, true);
        Run run(format);
        const qint64 cut = 20 * 30000;
        run.feedWords(p.words, 0, cut);
        run.engine.setEventCut(0);
        run.feedWords(p.words, cut, cut + 30000);
        QVERIFY(run.engine.pendingTrack().pending);
        QCOMPARE(run.store.rows.size(), 1);
        const QString base = run.store.rows.first();
        QCOMPARE(trackAudio(run.dir.path(), base), wordsAsBytes(p.words, 0, cut));
        QVERIFY(run.host.tracks.empty());
        QCOMPARE(QDir(run.dir.path()).entryList({QStringLiteral("_*")}, QDir::Files), QStringList());

        const qint64 second = cut + 3 * 30000;
        run.feedWords(p.words, cut + 30000, second);
        run.engine.setEventCut(0);
        run.feedWords(p.words, second, second + 30000);
        QCOMPARE(run.store.rows.size(), 1);
        QCOMPARE(trackAudio(run.dir.path(), base), wordsAsBytes(p.words, 0, second));

        run.feedWords(p.words, second + 30000, second + 25 * 30000);
        QCOMPARE(int(run.host.tracks.size()), 1);
        const auto& t = run.host.tracks[0];
        QCOMPARE(t.baseName, base);
        QCOMPARE(t.endWord, second);
        MarginFile margin;
        QVERIFY(MarginFile::read(MarginFile::path(run.dir.path(), t.catalogueId), &margin, nullptr));
        QCOMPARE(margin.trackDataLength, quint32(second * 2));
        QCOMPARE(margin.tail, wordsAsBytes(p.words, second, second + run.engine.trailWords()));
    }

    // A file can be split again, so its tracks need no copy at the cut: each track file is put in place
    // once, when its end is final, however often cuts in a long pause move that end.
    void fileSplitPutsEachTrackInPlaceOnce()
    {
        const AudioFormat format = AudioFormat::fromFlag(0);
        const Programme p = Programme::make(format, 3, 9.0, 3.0);
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("programme.wav"));
        QVERIFY(writeWavFile(wav, format,
            QByteArrayView(reinterpret_cast<const char*>(p.words.data()), qsizetype(p.words.size() * 2)),
            nullptr));
        const QString out = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkdir(out));
        // The kernel reports every name that appears in the folder: a new file or one renamed over another.
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(out).constData(), IN_CREATE | IN_MOVED_TO) >= 0);
        RecordingHost host;
        MemoryTrackStore store;
        WavFileSplitter::Options options;
        options.folder = out;
        QString error;
        QVERIFY2(WavFileSplitter::run(wav, options, &host, &store, &error), qPrintable(error));
        QMap<QString, int> placed;
        alignas(inotify_event) char events[65536];
        for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(events + at);
                if (e->len > 0) {
                    ++placed[QFile::decodeName(e->name)];
                }
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        ::close(watch);
        QVERIFY(host.tracks.size() >= 2);
        for (const auto& t : host.tracks) {
            QCOMPARE(placed.value(t.baseName + QStringLiteral(".wav")), 1);
            QCOMPARE(trackAudio(out, t.baseName), wordsAsBytes(p.words, t.firstWord, t.endWord));
        }
    }

    // A running track has no limit but a WAV file has: the splitter cuts before 32-bit sizes wrap.
    void forcedCutBeforeTheRiffLimit()
    {
        const AudioFormat format = AudioFormat::fromFlag(0);
        const Programme p = Programme::make(format, 1, 30.0, 0, true);
        Run run(format);
        const qint64 limit = 10 * 30000;
        run.engine.setMaxTrackWords(limit);
        run.feedWords(p.words, 0, qint64(p.words.size()));
        run.finish();
        QVERIFY(run.host.tracks.size() >= 3);
        qint64 start = 0;
        for (const auto& t : run.host.tracks) {
            QVERIFY(t.endWord - t.firstWord <= limit);
            QVERIFY(t.endWord > t.firstWord);
            QCOMPARE(t.firstWord, start);
            start = t.endWord;
        }
    }

    // The meter's scroll outside a track drops audio; a pending track's audio must be written, not lost.
    void scrollKeepsThePendingTracksAudio()
    {
        const AudioFormat format = AudioFormat::fromFlag(0);
        const Programme p = Programme::make(format, 1, 50.0, 0, true);
        Run run(format);
        run.feedWords(p.words, 0, 15 * 30000);
        run.engine.setEventCut(0);
        run.feedWords(p.words, 15 * 30000, 16 * 30000);
        QVERIFY(run.engine.pendingTrack().pending);
        const qint64 end = run.engine.pendingTrack().endWord;
        QCOMPARE(end, 15 * 30000);
        // A mark dropped outside the meter shows the pending track again and leaves the track.
        const int x = run.engine.meter().meterX - 200;
        run.engine.meterMouseDown(x);
        run.engine.meterMouseUp(x, -1);
        QVERIFY(!run.engine.inTrack());
        run.feedWords(p.words, 16 * 30000, 130 * 30000); // past the meter's scroll
        QCOMPARE(run.host.errors, QStringList());
        QCOMPARE(int(run.host.tracks.size()), 1);
        const auto& t = run.host.tracks[0];
        QCOMPARE(t.firstWord, 0);
        QCOMPARE(t.endWord, end);
        QCOMPARE(trackAudio(run.dir.path(), t.baseName), wordsAsBytes(p.words, 0, end));
        MarginFile margin;
        QVERIFY(MarginFile::read(MarginFile::path(run.dir.path(), t.catalogueId), &margin, nullptr));
        QVERIFY(margin.tail.size() > 0);
        QCOMPARE(margin.tail, wordsAsBytes(p.words, end, end + margin.tail.size() / 2));
    }

    void headMarginsAcrossTracksAndBreaks()
    {
        const AudioFormat format = AudioFormat::fromFlag(0);
        const Programme p = Programme::make(format, 3, 9.0, 2.0);
        Run run(format);
        run.feedWords(p.words, 0, qint64(p.words.size()));
        run.finish();
        QCOMPARE(int(run.host.tracks.size()), 3);
        MarginFile first;
        MarginFile second;
        QVERIFY(MarginFile::read(
            MarginFile::path(run.dir.path(), run.host.tracks[0].catalogueId), &first, nullptr));
        QVERIFY(MarginFile::read(
            MarginFile::path(run.dir.path(), run.host.tracks[1].catalogueId), &second, nullptr));
        // The first track of a run has nothing before it.
        QVERIFY(first.head.isEmpty());
        const qint64 end1 = run.host.tracks[0].endWord;
        const qint64 trail = run.engine.trailWords();
        QCOMPARE(second.head, wordsAsBytes(p.words, std::max<qint64>(0, end1 - trail), end1));
        QCOMPARE(first.trackDataLength, quint32(end1 * 2));

        // A gap in the stream (overflow) and a new run both forget the head margin.
        Run again(format);
        again.feedWords(p.words, 0, 55 * 30000);
        QVERIFY(again.engine.headMarginWords() > 0);
        again.engine.ringOverflow();
        QCOMPARE(again.engine.headMarginWords(), 0);
        again.feedWords(p.words, 55 * 30000, 60 * 30000);
        QVERIFY(again.engine.trackWordCount() > 0);
        again.engine.staleReset();
        QCOMPARE(again.engine.headMarginWords(), 0);
        QCOMPARE(again.engine.trackWordCount(), 0);
        QVERIFY(!again.engine.pendingTrack().pending);
        QVERIFY(!again.engine.inTrack());
        again.feedWords(p.words, 0, 20 * 30000);
        SplitterEngine::RunSettings s;
        s.format = format;
        s.recordFolder = again.dir.path();
        s.noEpg = true;
        again.engine.startRun(s);
        QCOMPARE(again.engine.headMarginWords(), 0);
    }

    // A failed write keeps the audio (row and files are one unit) and is retried; one error box at a time.
    void failedWriteKeepsTheAudio()
    {
        const AudioFormat format = AudioFormat::fromFlag(0);
        const Programme p = Programme::make(format, 3, 9.0, 2.0);
        Run run(format);
        run.store.failEnter = true;
        int nested = 0;
        run.host.onError = [&] {
            // A modal box lets the timers run on: another failure meanwhile must not open a second box.
            if (nested++ == 0) {
                run.engine.finishPendingTrack();
            }
        };
        const qint64 firstPart = 52 * 30000;
        run.feedWords(p.words, 0, firstPart);
        QCOMPARE(run.host.errors.size(), 1);
        QCOMPARE(nested, 1);
        QVERIFY(run.store.rollbacks >= 1);
        QCOMPARE(QDir(run.dir.path()).entryList(QDir::Files), QStringList());
        // The failed track waits apart from the store: the next cut starts a track of its own.
        QCOMPARE(run.engine.tracksSetAside(), 1);
        QVERIFY(!run.engine.pendingTrack().pending);
        run.store.failEnter = false;
        run.feedWords(p.words, firstPart, qint64(p.words.size()));
        run.finish();
        QCOMPARE(run.engine.tracksSetAside(), 0);
        // Every piece is a track of its own, ending in its pause: none is merged into the failed one.
        QCOMPARE(int(run.host.tracks.size()), 3);
        qint64 start = 0;
        for (size_t i = 0; i < run.host.tracks.size(); ++i) {
            const auto& t = run.host.tracks[i];
            QCOMPARE(t.firstWord, start);
            QVERIFY2(t.endSeconds >= p.pauses[i].first - 0.5 && t.endSeconds <= p.pauses[i].second + 0.5,
                qPrintable(QStringLiteral("track %1 ends at %2").arg(i + 1).arg(t.endSeconds)));
            QCOMPARE(trackAudio(run.dir.path(), t.baseName), wordsAsBytes(p.words, t.firstWord, t.endWord));
            start = t.endWord;
        }
        QCOMPARE(run.store.rows.size(), 3);

        // Files that cannot be written roll the catalogue entry back.
        Run gone(format);
        QVERIFY(QDir(gone.dir.path()).removeRecursively());
        gone.feedWords(p.words, 0, firstPart);
        QVERIFY(gone.store.rollbacks >= 1);
        QCOMPARE(gone.store.rows, QStringList());
        QCOMPARE(gone.host.errors.size(), 1);
    }

    // A catalogue that keeps failing: every piece still lands in a file of its own in the recording folder,
    // and the user is told where.
    void failingCatalogueSetsTracksAside()
    {
        const AudioFormat format = AudioFormat::fromFlag(0);
        const Programme p = Programme::make(format, 3, 9.0, 2.0);
        Run run(format);
        run.store.failEnter = true;
        run.feedWords(p.words, 0, qint64(p.words.size()));
        run.finish();
        QCOMPARE(run.engine.tracksSetAside(), 0);
        QCOMPARE(run.store.rows, QStringList());
        const QStringList files = QDir(run.dir.path()).entryList({QStringLiteral("*.wav")}, QDir::Files);
        QCOMPARE(files.size(), 3);
        const QByteArray all = wordsAsBytes(p.words, 0, qint64(p.words.size()));
        qint64 bytes = 0;
        for (const QString& name : files) {
            QVERIFY2(name.contains(QStringLiteral("(nicht eingetragen)")), qPrintable(name));
            const QByteArray audio = trackAudio(run.dir.path(), name.chopped(4));
            QVERIFY(!audio.isEmpty());
            QVERIFY2(all.indexOf(audio) >= 0, qPrintable(name));
            bytes += audio.size();
            QVERIFY2(
                run.host.errors.join(QLatin1Char('\n')).contains(run.dir.filePath(name)), qPrintable(name));
        }
        // Only what follows the last cut and is shorter than the trail is not a track (the file's end rule).
        QVERIFY(bytes <= all.size() && bytes >= all.size() - 2 * run.engine.trailWords());
    }

    void stopWritesTheRunningTrack_data()
    {
        QTest::addColumn<int>("atStop");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("written");
        using AtStop = SplitterEngine::RunSettings::AtStop;
        QTest::newRow("window, keep box ticked") << int(AtStop::KeepWhenTicked) << true << true;
        QTest::newRow("window, keep box not ticked") << int(AtStop::KeepWhenTicked) << false << false;
        QTest::newRow("command line") << int(AtStop::KeepAlways) << false << true;
    }
    // Stop ends the running track like a cut: its audio since the last cut is a track with row and margins.
    void stopWritesTheRunningTrack()
    {
        QFETCH(int, atStop);
        QFETCH(bool, ticked);
        QFETCH(bool, written);
        struct KeepBoxHost : RecordingHost
        {
            bool keepTrack() const override { return keep; }
            bool keep = true;
        };
        const AudioFormat format = AudioFormat::fromFlag(0);
        const Programme p = Programme::make(format, 1, 20.0, 0, true);
        KeepBoxHost host;
        MemoryTrackStore store;
        QTemporaryDir dir;
        ManualClock clock{QDateTime(QDate(2026, 5, 4), QTime(10, 0))};
        SplitterEngine engine{&host, &store, &clock};
        SplitterEngine::RunSettings s;
        s.format = format;
        s.recordFolder = dir.path();
        s.noEpg = true;
        s.startInTrack = true;
        s.runningTrackAtStop = SplitterEngine::RunSettings::AtStop(atStop);
        engine.startRun(s);
        const qint64 cut = 20 * 30000;
        const qint64 end = 50 * 30000;
        feed(engine, clock, std::span<const qint16>(p.words).first(size_t(cut)), 340);
        engine.setEventCut(0);
        feed(engine, clock, std::span<const qint16>(p.words).subspan(size_t(cut), 30000), 340);
        host.keep = ticked; // the box of the running track
        feed(engine, clock,
            std::span<const qint16>(p.words).subspan(size_t(cut) + 30000, size_t(end - cut) - 30000), 340);
        stop(engine);
        QCOMPARE(host.errors, QStringList());
        QCOMPARE(int(host.tracks.size()), written ? 2 : 1);
        QCOMPARE(host.tracks[0].endWord, cut);
        if (written) {
            const auto& t = host.tracks[1];
            QCOMPARE(t.firstWord, cut);
            QCOMPARE(t.endWord, end);
            QCOMPARE(trackAudio(dir.path(), t.baseName), wordsAsBytes(p.words, cut, end));
            MarginFile margin;
            QVERIFY(MarginFile::read(MarginFile::path(dir.path(), t.catalogueId), &margin, nullptr));
            QCOMPARE(margin.head, wordsAsBytes(p.words, cut - engine.trailWords(), cut));
            QCOMPARE(store.rows.size(), 2);
        }
    }

    // The sound input going away mid-run ends it like a stop: the track waiting for its trail is written.
    void lostCaptureWritesThePendingTrack()
    {
        const AudioFormat format = AudioFormat::fromFlag(0);
        const Programme p = Programme::make(format, 3, 9.0, 2.0);
        Run run(format);
        run.feedWords(p.words, 0, 40 * 30000);
        QVERIFY(run.engine.pendingTrack().pending);
        QVERIFY(run.host.tracks.empty());
        run.engine.captureLost(QStringLiteral("weg"));
        QCOMPARE(run.host.errors, QStringList{QStringLiteral("weg")});
        QVERIFY(run.engine.failed());
        QVERIFY(run.engine.stopState() == SplitterEngine::StopState::Done);
        QVERIFY(!run.engine.pendingTrack().pending);
        QCOMPARE(int(run.host.tracks.size()), 1);
        const auto& t = run.host.tracks[0];
        QCOMPARE(t.firstWord, qint64(0));
        QCOMPARE(trackAudio(run.dir.path(), t.baseName), wordsAsBytes(p.words, t.firstWord, t.endWord));
        QCOMPARE(run.store.rows.size(), 1);
    }

    void levelRefZeroAndLookBackAreClamped()
    {
        const AudioFormat format = AudioFormat::fromFlag(0);
        const Programme p = Programme::make(format, 1, 5.0, 1.0);
        Run run(format, true, 0);
        run.feedWords(p.words, 0, 3 * 30000);
        QVERIFY(run.engine.levelRef() >= 1);
        for (int i = 0; i < run.engine.meter().meterColumn; ++i) {
            QVERIFY(std::isfinite(run.engine.meter().value(i)));
        }
        run.engine.setEventCut(qint64(1) << 40);
        run.feedWords(p.words, 3 * 30000, 4 * 30000);
        QCOMPARE(run.engine.pendingTrack().endWord, 2);
    }

    void numbers()
    {
        QCOMPARE(SplitterEngine::roundHalfEven(2.5), 2);
        QCOMPARE(SplitterEngine::roundHalfEven(3.5), 4);
        QCOMPARE(SplitterEngine::roundHalfEven(-2.5), -2);
        QCOMPARE(SplitterEngine::roundHalfEven(7058.8), 7059);
        QCOMPARE(SplitterEngine::roundHalfEven(7000 * 0.998003992015968 + 100 / 501.0), 6986);
        QCOMPARE(SplitterEngine::roundHalfEven(7000 * 0.9803921568627451 + 10000 / 51.0), 7059);

        Run stereo(AudioFormat::fromFlag(0));
        QCOMPARE(stereo.engine.analysisInterval(), 85);
        QCOMPARE(stereo.engine.trailWords(), 529200);
        Run mono8(AudioFormat::fromFlag(1));
        QCOMPARE(mono8.engine.analysisInterval(), 1361);

        // The stored levels keep their fraction whatever the user's number format.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(SplitterEngine::parseStoredNumber(QStringLiteral("720,5"), 800), 720.5);
        QCOMPARE(SplitterEngine::parseStoredNumber(QStringLiteral("720.5"), 800), 720.5);
        QCOMPARE(SplitterEngine::parseStoredNumber(QStringLiteral("kaputt"), 800), 800.0);
        stereo.engine.adaptNoiseLevel(); // 800 > 3 × 1000 + 300 is false: × 1.111111
        QCOMPARE(stereo.engine.storedNoiseLevel(), QStringLiteral("888.8888"));
        stereo.engine.storeLevels();
        QCOMPARE(Settings::read(SettingsKeys::Local, SettingsKeys::NoiseLevel), QStringLiteral("888.8888"));
        QCOMPARE(Settings::read(SettingsKeys::Local, SettingsKeys::Lev2), QStringLiteral("7000"));
        mono8.engine.storeLevels();
        QCOMPARE(Settings::read(SettingsKeys::Local, SettingsKeys::Lev1), QStringLiteral("27"));
        QLocale::setDefault(before);
    }

    // The same programme split from a file and fed buffer by buffer gives the same cuts.
    void fileSplitterMatchesDirectFeeding()
    {
        const AudioFormat format = AudioFormat::fromFlag(0);
        const Programme p = Programme::make(format, 3, 9.0, 2.0);
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("programme.wav"));
        QVERIFY(writeWavFile(wav, format,
            QByteArrayView(reinterpret_cast<const char*>(p.words.data()), qsizetype(p.words.size() * 2)),
            nullptr));
        RecordingHost host;
        MemoryTrackStore store;
        QString error;
        QVERIFY2(
            splitFile(wav, dir.filePath(QStringLiteral("out")), &host, &store, &error), qPrintable(error));
        Run run(format);
        run.feedWords(p.words, 0, qint64(p.words.size()));
        run.finish();
        QCOMPARE(host.tracks.size(), run.host.tracks.size());
        for (size_t i = 0; i < host.tracks.size(); ++i) {
            QCOMPARE(host.tracks[i].endWord, run.host.tracks[i].endWord);
        }
    }

    void ringWritesOfAnySizeGiveTheSameCuts_data()
    {
        QTest::addColumn<int>("writeBytes");
        for (const int bytes : {4096, 17, 131072}) {
            QTest::addRow("%d bytes a write", bytes) << bytes;
        }
    }
    // The sound input writes pieces of any size; the ring hands the splitter the stream in the same buffers
    // whatever their size, so the detector sees the same blocks and cuts at the same words.
    void ringWritesOfAnySizeGiveTheSameCuts()
    {
        QFETCH(int, writeBytes);
        const AudioFormat format = AudioFormat::fromFlag(0);
        static const Programme p = Programme::make(format, 3, 9.0, 2.0);
        Run direct(format, false);
        direct.feedWords(p.words, 0, qint64(p.words.size()));
        stop(direct.engine);

        Run fromRing(format, false);
        CaptureRing ring;
        ring.open(QIODevice::WriteOnly);
        const auto* bytes = reinterpret_cast<const char*>(p.words.data());
        const qint64 total = qint64(p.words.size()) * 2;
        int next = 0;
        for (qint64 at = 0; at < total; at += writeBytes) {
            ring.write(bytes + at, std::min<qint64>(writeBytes, total - at));
            while (ring.done(next)) {
                feed(fromRing.engine, fromRing.clock,
                    std::span<const qint16>(ring.words(next), CaptureRing::BufferBytes / 2), 340);
                ring.requeue(next);
                next = (next + 1) % CaptureRing::BufferCount;
            }
        }
        stop(fromRing.engine);
        QCOMPARE(ring.droppedBytes(), 0);
        QVERIFY(direct.host.tracks.size() >= 2);
        QCOMPARE(fromRing.host.tracks.size(), direct.host.tracks.size());
        for (size_t i = 0; i < direct.host.tracks.size(); ++i) {
            QCOMPARE(fromRing.host.tracks[i].endWord, direct.host.tracks[i].endWord);
        }
    }

    void capturedFromAnyStartCutsLikeTheFile_data()
    {
        // Frames of silence before the programme (the capture started early), or of the programme missed
        // (negative: it started late). The capture buffers fall differently on the audio in each row.
        QTest::addColumn<int>("shift");
        for (const int frames : {1, 3750, 7499, 18250, -13333}) {
            QTest::addRow("%d frames", frames) << frames;
        }
    }
    // A live capture begins anywhere in the programme and outside a track; it cuts the pauses the file
    // split cuts, each within half a second of the file's cut.
    void capturedFromAnyStartCutsLikeTheFile()
    {
        QFETCH(int, shift);
        const AudioFormat format = AudioFormat::fromFlag(0);
        static const Programme p = Programme::make(format, 4, 9.0, 2.0);
        const qint64 channels = format.channels;
        Run file(format);
        file.feedWords(p.words, 0, qint64(p.words.size()));
        file.finish();

        std::vector<qint16> captured(size_t(std::max(0, shift) * channels), 0);
        const qint64 skipped = std::max(0, -shift) * channels;
        captured.insert(captured.end(), p.words.begin() + skipped, p.words.end());
        // The stop comes a second after the programme.
        captured.insert(captured.end(), size_t(format.sampleRate * channels), 0);
        Run live(format, false);
        live.feedWords(captured, 0, qint64(captured.size()));
        stop(live.engine);

        const double end = p.frames() / double(format.sampleRate);
        const auto programmeSeconds = [&](qint64 word) {
            return double(word - std::max(0, shift) * channels + skipped) / p.wordsPerSecond();
        };
        std::vector<double> fileCuts;
        for (const auto& t : file.host.tracks) {
            if (t.endSeconds < end - 0.5) {
                fileCuts.push_back(t.endSeconds);
            }
        }
        std::vector<double> liveCuts;
        for (const auto& t : live.host.tracks) {
            const double at = programmeSeconds(t.endWord);
            if (at > double(skipped) / p.wordsPerSecond() + 0.5 && at < end - 0.5) {
                liveCuts.push_back(at);
            }
        }
        QCOMPARE(liveCuts.size(), fileCuts.size());
        for (size_t i = 0; i < fileCuts.size(); ++i) {
            QVERIFY2(std::abs(liveCuts[i] - fileCuts[i]) <= 0.5,
                qPrintable(
                    QStringLiteral("live cut at %1 s, file cut at %2 s").arg(liveCuts[i]).arg(fileCuts[i])));
        }
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_GUILESS_MAIN(TestSplitterEngine)
#include "test_SplitterEngine.moc"
