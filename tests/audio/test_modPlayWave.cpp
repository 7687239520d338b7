/*
 * Writes synthetic wave tracks whose head, track and tail are seeded noise, then drives
 * modPlayWave through loading, editing, saving, caching, background reading and failure cases.
 * Each check compares the player against byte arrays the test computes itself. Track and makeTrack
 * produce both the files and the expected bytes, and compareAudio checks every frame through the
 * player's read methods. initTestCase builds one TestEnvironment for the run, and init gives each
 * test a fresh temporary folder, so file counts start from an empty directory. Failure paths are
 * forced by damaging the margin file, truncating the track under the reader, lowering the
 * file-size limit or filling a small mounted disk.
 */
#include "audio/AudioTexts.h"
#include "audio/TrackReader.h"
#include "audio/modPlayWave.h"
#include "tests/audio/AudioFixture.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace AudioFixture;

// Track audio against sample arrays computed here, from the bytes the test gave the recorder's writer.
class test_modPlayWave : public QObject
{
    Q_OBJECT

private:
    // One fixture's expected content: the format plus the three noise parts. whole() is the frame
    // sequence a load with intact margins should present, head first and tail last.
    struct Track
    {
        AudioFormat format;
        QByteArray head, track, tail;
        QString path;
        QByteArray whole() const { return head + track + tail; }
    };

    // Writes one track through writeTrack and returns the bytes it wrote. If the write fails, only
    // a warning is logged, so a later load assertion is what reports it.
    Track makeTrack(const QString& folder, qint32 id, const AudioFormat& format, int headFrames,
        int trackFrames, int tailFrames)
    {
        Track t;
        t.format = format;
        // Seeds id*3+1, +2 and +3 keep the three parts, and each id's parts, apart; id 7 uses
        // seeds 22, 23 and 24. Sizes are frames times blockAlign, so 300 stereo 16-bit frames give
        // 1200 bytes.
        t.head = noise(qsizetype(headFrames) * format.blockAlign, quint32(id) * 3 + 1);
        t.track = noise(qsizetype(trackFrames) * format.blockAlign, quint32(id) * 3 + 2);
        t.tail = noise(qsizetype(tailFrames) * format.blockAlign, quint32(id) * 3 + 3);
        const QString base = QStringLiteral("Track%1").arg(id);
        t.path = folder + QLatin1Char('/') + base + QStringLiteral(".wav");
        QString error;
        if (!writeTrack(folder, id, base, format, t.head, t.track, t.tail, &error)) {
            qWarning("%s", qPrintable(error));
        }
        return t;
    }

    // Every sample of the current audio equals the expected bytes, and the block holds exactly them.
    static void compareAudio(const modPlayWave& player, const QByteArray& expected, const AudioFormat& format)
    {
        // Frame count comes from the byte count; for example 1800 frames of 1-byte mono audio is
        // 1800 bytes.
        const qint64 frames = expected.size() / format.blockAlign;
        QCOMPARE(player.TotalFrames(), frames);
        for (qint64 f = 0; f < frames; ++f) {
            const auto [left, right] = player.ReadStereoSample(qint32(f));
            QCOMPARE(left, sampleAt(expected, format, f, 0));
            // The mono read must match the left channel. For mono formats, right is never checked.
            QCOMPARE(player.ReadMonoSample(qint32(f)), left);
            if (format.channels == 2) {
                QCOMPARE(right, sampleAt(expected, format, f, 1));
            }
        }
        // Only the first expected.size() bytes of the current audio are compared.
        QCOMPARE(player.currentAudio().left(expected.size()), expected);
    }

    // Adds four rows, mono or stereo at 8 or 16 bits, for each test whose _data slot calls it.
    static void addFormats()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::newRow("mono 8") << 1 << 8;
        QTest::newRow("stereo 8") << 2 << 8;
        QTest::newRow("mono 16") << 1 << 16;
        QTest::newRow("stereo 16") << 2 << 16;
    }

    std::unique_ptr<TestEnvironment> m_env;
    // Replaced in init before every test; the previous QTemporaryDir is destroyed with its
    // contents, so each test sees an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString folder() const { return m_dir->path(); }

private slots:
    void initTestCase() { m_env = std::make_unique<TestEnvironment>(); }
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void loadsTrackWithMargins_data() { addFormats(); }
    void loadsTrackWithMargins()
    {
        QFETCH(int, channels);
        QFETCH(int, bits);
        // 300 + 1000 + 500 frames, so the track spans frames 300 to 1300 of the 1800 loaded.
        const Track t = makeTrack(folder(), 7, format(22050, channels, bits), 300, 1000, 500);
        modPlayWave player;
        player.setRecordingFolder(folder());
        QString error;
        QVERIFY2(player.LoadTrackAudio(t.path, 7, false, false, &error), qPrintable(error));
        QVERIFY(player.Loaded());
        // An empty note means the margins were found and accepted.
        QVERIFY(player.marginNote().isEmpty());
        QCOMPARE(player.TrackStartFrame(), 300);
        QCOMPARE(player.TrackEndFrame(), 1300);
        QCOMPARE(player.CurrentFormat().channels, channels);
        compareAudio(player, t.whole(), t.format);
    }

    void editSaveRoundTrip_data() { addFormats(); }
    void editSaveRoundTrip()
    {
        QFETCH(int, channels);
        QFETCH(int, bits);
        // 400 + 2000 + 600 frames at first: start 400, end 2400.
        const Track t = makeTrack(folder(), 8, format(11025, channels, bits), 400, 2000, 600);
        modPlayWave player;
        player.setRecordingFolder(folder());
        QVERIFY(player.LoadTrackAudio(t.path, 8, false, false));
        const int align = t.format.blockAlign;
        QByteArray expected = t.whole();

        // A deletion across the track's start moves the start to the range start.
        QVERIFY(player.DeleteRange(350, 450));
        // DeleteRange is half-open: 350 to 450 removes 100 frames. The start at 400 falls inside,
        // so it becomes 350, and the end moves 2400 − 100 = 2300.
        expected.remove(350 * align, 100 * align);
        QCOMPARE(player.TrackStartFrame(), 350);
        QCOMPARE(player.TrackEndFrame(), 2300);
        // A deletion wholly before the start shifts both marks left.
        QVERIFY(player.DeleteRange(10, 30));
        // Removes 20 frames, so start 350 → 330 and end 2300 → 2280.
        expected.remove(10 * align, 20 * align);
        QCOMPARE(player.TrackStartFrame(), 330);
        QCOMPARE(player.TrackEndFrame(), 2280);
        // Silence inside the track, both ends included.
        QVERIFY(player.SilenceRange(1000, 1099));
        // SilenceRange(1000, 1099) covers 100 frames. Silence is 0x80 for 8-bit samples, the
        // unsigned midpoint in wave files, and zero for 16-bit.
        expected.replace(1000 * align, 100 * align, QByteArray(100 * align, bits == 8 ? char(0x80) : '\0'));
        // Silence up to the end position writes the last frame and no further.
        const qint32 total = player.TotalFrames();
        // An end equal to TotalFrames is accepted and silences only total−5 … total−1.
        QVERIFY(player.SilenceRange(total - 5, total));
        expected.replace(
            (total - 5) * align, 5 * align, QByteArray(5 * align, bits == 8 ? char(0x80) : '\0'));
        compareAudio(player, expected, t.format);

        QString error;
        QVERIFY2(player.SaveTrackAudio(t.path, &error), qPrintable(error));
        // Independent reader: sox sees exactly the track proper.
        QCOMPARE(SoundFiles::soxRaw(t.path), expected.mid(330 * align, (2280 - 330) * align));

        modPlayWave again;
        again.setRecordingFolder(folder());
        QVERIFY(again.LoadTrackAudio(t.path, 8, false, false));
        QVERIFY(again.marginNote().isEmpty());
        QCOMPARE(again.TrackStartFrame(), 330);
        QCOMPARE(again.TrackEndFrame(), 2280);
        compareAudio(again, expected, t.format);
        // Exactly the track file and its margin file; saving leaves no extra files.
        QCOMPARE(QDir(folder()).entryList(QDir::Files).size(), 2);
    }

    // With no head and no tail, the margin file is three 44-byte headers and nothing else.
    void marksAtTheEndsSaveHeadersOnly()
    {
        const Track t = makeTrack(folder(), 9, format(44100, 2, 16), 0, 500, 0);
        modPlayWave player;
        player.setRecordingFolder(folder());
        QVERIFY(player.LoadTrackAudio(t.path, 9, false, false));
        QVERIFY(player.SaveTrackAudio(t.path));
        QFile margin(player.marginFilePath(9));
        QVERIFY(margin.open(QIODevice::ReadOnly));
        const QByteArray bytes = margin.readAll();
        QCOMPARE(bytes.size(), 3 * 44);
        // Offset 40 of a 44-byte canonical wave header is the data-chunk size. The first two
        // records carry 0, and the third carries the track's 500 × 4 = 2000 bytes.
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 40), 0u);
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 44 + 40), 0u);
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 88 + 40), 2000u);
    }

    // An 8-bit mono track with an odd byte count keeps its margins: sizes are bytes, not words.
    void oddByteCountKeepsMargins()
    {
        // Mono 8-bit has blockAlign 1, so deleting one frame leaves the track at 999 bytes.
        const Track t = makeTrack(folder(), 10, format(11025, 1, 8), 200, 1000, 300);
        modPlayWave player;
        player.setRecordingFolder(folder());
        QVERIFY(player.LoadTrackAudio(t.path, 10, false, false));
        QVERIFY(player.DeleteRange(500, 501));
        QVERIFY(player.SaveTrackAudio(t.path));
        QByteArray expected = t.whole();
        expected.remove(500, 1);

        modPlayWave again;
        again.setRecordingFolder(folder());
        QVERIFY(again.LoadTrackAudio(t.path, 10, false, false));
        QVERIFY2(again.marginNote().isEmpty(), qPrintable(again.marginNote()));
        QCOMPARE(again.TrackStartFrame(), 200);
        // 200 + 999 = 1199.
        QCOMPARE(again.TrackEndFrame(), 1199);
        compareAudio(again, expected, t.format);
    }

    void marginProblemsLoadTrackAlone_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("no margin file") << QStringLiteral("remove");
        QTest::newRow("size record of another track") << QStringLiteral("size");
        QTest::newRow("other channel count") << QStringLiteral("channels");
        QTest::newRow("other sample width") << QStringLiteral("bits");
        QTest::newRow("record larger than the file") << QStringLiteral("huge");
        QTest::newRow("cut off") << QStringLiteral("cut");
        QTest::newRow("garbage") << QStringLiteral("garbage");
    }
    // Each row damages the margin file in one way. The load must still succeed, keep only the
    // 800-frame track (start 0, end 800) and explain itself in marginNote.
    void marginProblemsLoadTrackAlone()
    {
        QFETCH(QString, damage);
        const Track t = makeTrack(folder(), 11, format(22050, 2, 16), 100, 800, 100);
        modPlayWave player;
        player.setRecordingFolder(folder());
        const QString marginPath = player.marginFilePath(11);
        QFile margin(marginPath);
        QVERIFY(margin.open(QIODevice::ReadWrite));
        QByteArray bytes = margin.readAll();
        // Offset of the last 44-byte record, the one the size, channels and bits rows edit.
        const qsizetype third = bytes.size() - 44;
        if (damage == QLatin1String("size")) {
            // 3196 bytes instead of the track's 800 × 4 = 3200.
            qToLittleEndian<quint32>(3196, bytes.data() + third + 40);
        } else if (damage == QLatin1String("channels")) {
            // Offsets 22 and 34 are the channel count and bits-per-sample fields of the wave
            // header.
            bytes[third + 22] = 1;
        } else if (damage == QLatin1String("bits")) {
            bytes[third + 34] = 8;
        } else if (damage == QLatin1String("huge")) {
            // Patches the first record's size field, not the last.
            qToLittleEndian<quint32>(0xFFFFFFF0u, bytes.data() + 40);
        } else if (damage == QLatin1String("cut")) {
            bytes.chop(60);
        } else if (damage == QLatin1String("garbage")) {
            bytes = noise(bytes.size(), 5);
        }
        // Truncating before writing rewrites the file in place with the damaged bytes; the
        // "remove" row still writes and only then deletes.
        margin.resize(0);
        margin.write(bytes);
        margin.close();
        if (damage == QLatin1String("remove")) {
            QVERIFY(QFile::remove(marginPath));
        }
        QString error;
        QVERIFY2(player.LoadTrackAudio(t.path, 11, false, false, &error), qPrintable(error));
        QVERIFY(!player.marginNote().isEmpty());
        QCOMPARE(player.TrackStartFrame(), 0);
        QCOMPARE(player.TrackEndFrame(), 800);
        compareAudio(player, t.track, t.format);
    }

    void invalidRangesChangeNothing_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("from after to") << 500 << 100;
        QTest::newRow("negative from") << -1 << 100;
        QTest::newRow("past the end") << 100 << 1301;
        QTest::newRow("far past the end") << 0 << 0x7fffffff;
    }
    // The track is 100 + 1000 + 200 = 1300 frames. An end of 1300 is allowed, so 1301 is the first
    // end past it, and 0x7fffffff tests an end far beyond it.
    void invalidRangesChangeNothing()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        const Track t = makeTrack(folder(), 12, format(11025, 2, 16), 100, 1000, 200);
        modPlayWave player;
        player.setRecordingFolder(folder());
        QVERIFY(player.LoadTrackAudio(t.path, 12, false, false));
        QString error;
        QVERIFY(!player.DeleteRange(from, to, &error));
        QVERIFY(!error.isEmpty());
        // Both calls must fail and leave marks and audio untouched.
        QVERIFY(!player.SilenceRange(from, to));
        QCOMPARE(player.TrackStartFrame(), 100);
        QCOMPARE(player.TrackEndFrame(), 1100);
        compareAudio(player, t.whole(), t.format);
    }

    void cacheFindsPreloadedTracks()
    {
        const AudioFormat f = format(11025, 2, 16);
        const Track a = makeTrack(folder(), 21, f, 50, 400, 50);
        const Track b = makeTrack(folder(), 22, f, 60, 500, 60);
        const Track c = makeTrack(folder(), 23, f, 70, 600, 70);
        modPlayWave player;
        player.setRecordingFolder(folder());
        QVERIFY(player.LoadTrackAudio(b.path, 22, false, false));
        // Calls with true as the third argument are the preloads; the current slot must stay on
        // track 22.
        QVERIFY(player.LoadTrackAudio(c.path, 23, true, false));
        QVERIFY(player.LoadTrackAudio(a.path, 21, true, true));
        // The preloads never displace the track being shown.
        QCOMPARE(player.slot(player.CurrentSlot()).id, 22);
        compareAudio(player, b.whole(), f);

        // The neighbours come from memory: their files are gone.
        for (const Track* t : {&a, &c}) {
            QVERIFY(QFile::remove(t->path));
        }
        // The files of 21 and 23 are deleted, so these loads can only succeed from cached slots.
        // Start 50 is a's head, and 670 = 70 + 600 is c's end.
        QVERIFY(player.LoadTrackAudio(a.path, 21, false, true));
        QCOMPARE(player.TrackStartFrame(), 50);
        compareAudio(player, a.whole(), f);
        QVERIFY(player.LoadTrackAudio(c.path, 23, false, false));
        QCOMPARE(player.TrackEndFrame(), 670);
        compareAudio(player, c.whole(), f);
    }

    // Answering No to saving: the track's cached audio is dropped, so the edits do not come back.
    void droppedTrackReloadsFromDisk()
    {
        const AudioFormat f = format(11025, 1, 16);
        const Track a = makeTrack(folder(), 31, f, 50, 400, 50);
        modPlayWave player;
        player.setRecordingFolder(folder());
        QVERIFY(player.LoadTrackAudio(a.path, 31, false, false));
        QVERIFY(player.DeleteRange(100, 200));
        QVERIFY(player.SilenceRange(0, 40));
        // Drops the edited slot. The reload then sees the original 50 + 400 frames, so the end is
        // 450 rather than the edited length.
        player.DropTrack(31);
        QVERIFY(!player.Loaded());
        QVERIFY(player.LoadTrackAudio(a.path, 31, false, false));
        QCOMPARE(player.TrackEndFrame(), 450);
        compareAudio(player, a.whole(), f);
    }

    void emptyPathEmptiesTheSlot()
    {
        const Track a = makeTrack(folder(), 41, format(11025, 2, 16), 0, 100, 0);
        modPlayWave player;
        player.setRecordingFolder(folder());
        QVERIFY(player.LoadTrackAudio(a.path, 41, false, false));
        const int loadedSlot = player.CurrentSlot();
        // An empty path fails, and the test expects the slot after the loaded one, counting around
        // SlotCount, to be cleared to id 0 with no audio.
        QVERIFY(!player.LoadTrackAudio(QString(), 42, false, false));
        QVERIFY(!player.Loaded());
        const int emptied = (loadedSlot + 1) % modPlayWave::SlotCount;
        QCOMPARE(player.slot(emptied).id, 0);
        QVERIFY(player.slot(emptied).block.isEmpty());
    }

    void brokenTrackFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("not RIFF") << QByteArray("hello world, not a wave file at all")
                                  << QStringLiteral("Not a wave file: ");
        // The explicit lengths are needed because the literals contain embedded NULs that would
        // otherwise end the byte array early. This one stops after the format chunk.
        QByteArray noData(
            "RIFF\x1c\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x10\0", 36);
        QTest::newRow("no data chunk") << noData << QStringLiteral("Couldn't get data chunk");
        QTest::newRow("no format chunk") << QByteArray("RIFF\x0c\0\0\0WAVEdata\0\0\0\0", 20)
                                         << QStringLiteral("Couldn't get format chunk");
    }
    void brokenTrackFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = folder() + QStringLiteral("/broken.wav");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        modPlayWave player;
        player.setRecordingFolder(folder());
        QString error;
        QVERIFY(!player.LoadTrackAudio(path, 51, false, false, &error));
        QVERIFY2(error.startsWith(message), qPrintable(error));
        QVERIFY(!player.Loaded());
        // A missing file fails at open, with a different message prefix from the parse errors
        // above.
        QVERIFY(!player.LoadTrackAudio(folder() + QStringLiteral("/missing.wav"), 52, false, false, &error));
        QVERIFY2(error.startsWith(QStringLiteral("Error opening input file, rc = ")), qPrintable(error));
    }

    // A save cut off by the file-size limit leaves the old track and margin files and no half files.
    void interruptedSaveKeepsOldFiles()
    {
        // 22000 stereo 16-bit frames; the track part alone is 80000 bytes, far above the
        // 30000-byte limit set below.
        const Track t = makeTrack(folder(), 61, format(44100, 2, 16), 1000, 20000, 1000);
        QFile trackFile(t.path);
        QVERIFY(trackFile.open(QIODevice::ReadOnly));
        const QByteArray oldTrack = trackFile.readAll();
        trackFile.close();
        modPlayWave player;
        player.setRecordingFolder(folder());
        QFile marginFile(player.marginFilePath(61));
        QVERIFY(marginFile.open(QIODevice::ReadOnly));
        const QByteArray oldMargin = marginFile.readAll();
        marginFile.close();

        QVERIFY(player.LoadTrackAudio(t.path, 61, false, false));
        QVERIFY(player.DeleteRange(2000, 3000));
        // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with an error instead of killing
        // the test process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        limited.rlim_cur = 30000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        QString error;
        const bool saved1 = player.SaveTrackAudio(t.path, &error);
        // Restored before any assertion, because a failing QVERIFY returns early and would
        // otherwise leave the limit in place.
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!saved1);
        QVERIFY(!error.isEmpty());

        QVERIFY(trackFile.open(QIODevice::ReadOnly));
        QCOMPARE(trackFile.readAll(), oldTrack);
        QVERIFY(marginFile.open(QIODevice::ReadOnly));
        QCOMPARE(marginFile.readAll(), oldMargin);
        QCOMPARE(QDir(folder()).entryList(QDir::Files).size(), 2);
        // The slot keeps its last saved length and marks.
        QCOMPARE(player.slot(player.CurrentSlot()).totalFrames, 22000);
    }

    // A track file that ends before its data does, under the reader: the load fails and nothing is
    // saved, so no silence can take the recording's place.
    void shortReadFailsTheLoad_data()
    {
        QTest::addColumn<qint64>("keep"); // bytes of audio data left in the file
        QTest::addColumn<bool>("background");
        for (const bool background : {false, true}) {
            const char* how = background ? "background" : "at once";
            QTest::addRow("no data, %s", how) << qint64(0) << background;
            QTest::addRow("a third, %s", how) << qint64(20000) << background;
            QTest::addRow("one byte short, %s", how) << qint64(59999) << background;
        }
    }
    void shortReadFailsTheLoad()
    {
        QFETCH(qint64, keep);
        QFETCH(bool, background);
        const Track t = makeTrack(folder(), 81, format(22050, 2, 16), 500, 15000, 500);
        QCOMPARE(t.track.size(), 60000);
        modPlayWave player;
        player.setRecordingFolder(folder());
        // Truncates the file just before the reader reads the data, leaving the 44-byte header
        // plus keep bytes.
        player.setBeforeDataRead([keep](const QString& path) { QFile::resize(path, 44 + keep); });
        QString error;
        if (background) {
            // Reading then continues after LoadTrackAudio returns. The call succeeds, and the
            // failure only surfaces from finishLoading and the loadFinished signal.
            player.setBackgroundLoading(0);
            QSignalSpy finished(&player, &modPlayWave::loadFinished);
            QVERIFY(player.LoadTrackAudio(t.path, 81, false, false, &error));
            QVERIFY(player.loading());
            QVERIFY(!player.finishLoading(&error));
            QCOMPARE(finished.size(), 1);
            // The signal's second argument carries the same error text that finishLoading
            // returned.
            QCOMPARE(finished.at(0).at(1).toString(), error);
        } else {
            QVERIFY(!player.LoadTrackAudio(t.path, 81, false, false, &error));
        }
        QVERIFY2(error.contains(QStringLiteral("ließ sich nicht ganz lesen")), qPrintable(error));
        // The error must report how many of the 60000 bytes were read.
        QVERIFY2(error.contains(QStringLiteral("%1 von 60000 Bytes").arg(keep)), qPrintable(error));
        QVERIFY(!player.Loaded());
        // No slot may keep id 81 after a failed read.
        for (int i = 0; i < modPlayWave::SlotCount; ++i)
            QCOMPARE(player.slot(i).id, 0);
        QFile file(t.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray truncated = file.readAll();
        file.close();
        // The save must fail without touching the truncated file.
        QVERIFY(!player.SaveTrackAudio(t.path, &error));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), truncated);
    }

    // A track read in the background ends with the same audio and summary as one read at once; until it is
    // complete nothing may change, play or save it.
    void backgroundLoadMatchesTheWholeRead_data() { addFormats(); }
    void backgroundLoadMatchesTheWholeRead()
    {
        QFETCH(int, channels);
        QFETCH(int, bits);
        const Track t = makeTrack(folder(), 9, format(22050, channels, bits), 300, 60000, 700);
        modPlayWave whole;
        whole.setRecordingFolder(folder());
        QVERIFY(whole.LoadTrackAudio(t.path, 9, false, false));
        modPlayWave player;
        player.setRecordingFolder(folder());
        player.setBackgroundLoading(0);
        QString error;
        QVERIFY2(player.LoadTrackAudio(t.path, 9, false, false, &error), qPrintable(error));
        // While still loading, the track already counts as loaded and its marks are known: 300 and
        // 300 + 60000.
        QVERIFY(player.Loaded());
        QVERIFY(player.loading());
        QCOMPARE(player.TrackStartFrame(), 300);
        QCOMPARE(player.TrackEndFrame(), 60300);
        const QString wait = AudioTexts::stillLoading();
        // Edits, saves and playback are all refused with the stillLoading text until
        // finishLoading.
        QVERIFY(!player.DeleteRange(0, 10, &error));
        QCOMPARE(error, wait);
        QVERIFY(!player.SilenceRange(0, 10, &error));
        QCOMPARE(error, wait);
        QVERIFY(!player.SaveTrackAudio(t.path, &error));
        QCOMPARE(error, wait);
        player.setPlayStart(0);
        player.setPlayEnd(100);
        QVERIFY(!player.StartPlayback(&error));
        QCOMPARE(error, wait);
        player.waitForPreview();
        QVERIFY2(player.finishLoading(&error), qPrintable(error));
        QVERIFY(!player.loading());
        compareAudio(player, t.whole(), t.format);
        const qint64 total = player.TotalFrames();
        // The ranges include the whole track, 4096-frame boundaries, odd spans and the last three
        // frames. The background-built summary must give the same min and max per channel as the
        // whole read.
        for (const auto& [from, to] : std::vector<std::pair<qint64, qint64>>{{0, total}, {0, 300},
                 {290, 5000}, {4096, 4096 * 3}, {12345, 54321}, {60000, total}, {total - 3, total}}) {
            for (int c = 0; c < channels; ++c) {
                const WaveSummary::Peak a = player.summary().range(player.currentAudio(), c, from, to);
                const WaveSummary::Peak b = whole.summary().range(whole.currentAudio(), c, from, to);
                QCOMPARE(a.min, b.min);
                QCOMPARE(a.max, b.max);
            }
        }
    }

    // The first picture: peaks of short windows spread over the whole track, read before the rest.
    void readerPreviewsTheWholeTrack()
    {
        const AudioFormat f = format(22050, 2, 16);
        const qint64 headFrames = 300;
        const Track t = makeTrack(folder(), 11, f, int(headFrames), 400000, 0);
        QByteArray dest(t.track.size(), '\0');
        // Reads the track's data from byte 44 straight into dest. headFrames tells the reader
        // where the track sits within the head-plus-track frame numbering.
        TrackReader reader(t.path, 44, t.track.size(), dest.data(), f, headFrames);
        reader.start();
        reader.wait();
        QVERIFY(reader.finished());
        QCOMPARE(reader.error(), QString());
        QCOMPARE(dest, t.track);
        const QByteArray all = t.head + t.track;
        // Block indices count BaseBlock-frame blocks from the start of head plus track.
        const qint64 blocks = (headFrames + 400000) / WaveSummary::BaseBlock - 2;
        const auto& preview = reader.preview();
        // At most PreviewWindows windows, each of four entries, and never more than blocks / 4
        // windows.
        QCOMPARE(qint64(preview.size()), std::min<qint64>(TrackReader::PreviewWindows, blocks / 4) * 4);
        // Spread from the first whole block of the track to the last.
        QCOMPARE(preview.front().block, 2);
        QCOMPARE(preview.back().block, blocks + 1);
        for (const TrackReader::PreviewPeak& p : preview) {
            WaveSummary::Peak expected[2];
            QVERIFY(WaveSummary::peaksOf(
                all.constData() + p.block * WaveSummary::BaseBlock * 4, WaveSummary::BaseBlock, f, expected));
            // Only channel 0's min and channel 1's max are compared per window.
            QCOMPARE(p.peaks[0].min, expected[0].min);
            QCOMPARE(p.peaks[1].max, expected[1].max);
        }
    }

    // Leaving or closing while a track is read stops the reader before its block goes.
    void releasingStopsTheReader()
    {
        // 2000000 stereo 16-bit frames, 8000000 bytes, so release and drop happen while the
        // background reader may still be running.
        const Track t = makeTrack(folder(), 12, format(22050, 2, 16), 0, 2000000, 0);
        modPlayWave player;
        player.setRecordingFolder(folder());
        player.setBackgroundLoading(0);
        QVERIFY(player.LoadTrackAudio(t.path, 12, false, false));
        player.ReleaseAudio();
        QVERIFY(!player.Loaded());
        // After ReleaseAudio, slots 0 to 2 must report no read in progress.
        QVERIFY(!player.slotLoading(0) && !player.slotLoading(1) && !player.slotLoading(2));
        QVERIFY(player.LoadTrackAudio(t.path, 12, true, false));
        // Dropping a track while it is being preloaded must still allow a normal load of the same
        // file afterwards.
        player.DropTrack(12);
        QVERIFY(player.LoadTrackAudio(t.path, 12, false, false));
    }

    // On a full disk the editor's save fails with the cause and leaves both files as they were.
    void saveOnAFullDisk_data()
    {
        QTest::addColumn<qint64>("leave");
        QTest::newRow("no room") << qint64(0);
        QTest::newRow("room for the margin file") << qint64(16384);
    }
    void saveOnAFullDisk()
    {
        QFETCH(qint64, leave);
        FullDisk disk;
        QString why;
        // Needs a mountable 1 MiB filesystem; the test is skipped with the reason when none is
        // available.
        if (!disk.mount(1024 * 1024, &why))
            QSKIP(qPrintable(why));
        const Track t = makeTrack(disk.path(), 91, format(22050, 2, 16), 2000, 20000, 2000);
        modPlayWave player;
        player.setRecordingFolder(disk.path());
        const auto read = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray oldTrack = read(t.path);
        const QByteArray oldMargin = read(player.marginFilePath(91));
        QVERIFY(!oldTrack.isEmpty() && !oldMargin.isEmpty());
        QVERIFY(player.LoadTrackAudio(t.path, 91, false, false));
        QVERIFY(player.SilenceRange(3000, 9000));
        // Fills the disk, leaving 0 or 16384 bytes free; both are less than the track's 80000
        // bytes of audio.
        QVERIFY(disk.fill(leave));
        QString error;
        QVERIFY(!player.SaveTrackAudio(t.path, &error));
        QVERIFY2(
            error.contains(QStringLiteral("Kein Platz mehr auf dem Datenträger von ")), qPrintable(error));
        QCOMPARE(read(t.path), oldTrack);
        QCOMPARE(read(player.marginFilePath(91)), oldMargin);
        // The track file, the margin file and the hidden filler; the failed save left no partial
        // files.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), 3); // with the filler
        disk.empty();
        // With space back, the same pending edit now saves.
        QVERIFY2(player.SaveTrackAudio(t.path, &error), qPrintable(error));
    }

    void playbackRefusesAnEmptyRange()
    {
        const Track t = makeTrack(folder(), 71, format(11025, 2, 16), 0, 100, 0);
        modPlayWave player;
        player.setRecordingFolder(folder());
        // Without a loaded track, playback is refused.
        QVERIFY(!player.StartPlayback());
        QVERIFY(player.LoadTrackAudio(t.path, 71, false, false));
        player.setPlayStart(100);
        player.setPlayEnd(5000);
        QVERIFY(!player.StartPlayback());
        // The end is clamped to the track's 100 frames, so the start at 100 gives an empty range
        // and playback is refused.
        QCOMPARE(player.PlayEnd(), 100);
        QVERIFY(!player.Playing());
    }
};

// Builds main on a QCoreApplication without a GUI. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(test_modPlayWave)
#include "test_modPlayWave.moc"
