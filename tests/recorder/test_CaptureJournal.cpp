/*
 * Tests the capture journal, the file a running recording keeps of audio that is not yet in a
 * track file, and the recovery that turns a journal left by a dead process into a catalogued
 * "(gerettet)" WAV. One test drives a SplitterEngine buffer by buffer. After each buffer it checks
 * that the journal holds exactly the newest captured words, never less than the running track, and
 * only that track once tracks are cut and stored. The other tests build a journal as a killed
 * process leaves it, with deadJournal, then run JournalRecovery directly or through the program's
 * recover command. They check the rescued file, its catalogue row, the removal of the journal,
 * that a journal locked by a live process is left alone, and that a recovery killed half way is
 * finished by the next run.
 */
#include "catalogue/Catalogue.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "recorder/CaptureJournal.h"
#include "recorder/CatalogueFinishedTrackStore.h"
#include "recorder/JournalRecovery.h"
#include "recorder/WriteWavHeader.h"
#include "tests/recorder/Programme.h"
#include "tests/recorder/SplitterTestSupport.h"
#include "tests/support/Processes.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QStringList journalsIn(const QString& folder)
{
    // The pattern also matches names that go on after ".journal", and QDir::Hidden lets dot-files
    // count too, so an empty result means no journal or companion file of any kind is left.
    return QDir(folder).entryList({QStringLiteral("*.journal*")}, QDir::Files | QDir::Hidden);
}

QStringList rescuedIn(const QString& folder)
{
    // Sorted by name so that comparisons against an expected list do not depend on directory
    // order.
    return QDir(folder).entryList({QStringLiteral("*(gerettet)*.wav")}, QDir::Files, QDir::Name);
}

QByteArray wordBytes(std::span<const qint16> words)
{
    // Raw host-order bytes, two per qint16 word, in the layout that audioOf returns for a WAV's
    // data.
    return QByteArray(reinterpret_cast<const char*>(words.data()), qsizetype(words.size() * 2));
}

// A journal as a dead process leaves it: written, then closed without being deleted.
QString deadJournal(const QString& folder, const AudioFormat& format, const QByteArray& audio,
    const TrackDetails* texts = nullptr)
{
    CaptureJournal journal;
    QString error;
    // An empty path signals failure; every caller checks it with isEmpty before going on.
    if (!journal.open(folder, format, &error))
        return QString();
    // size / 2 whole words are appended, so an odd trailing byte of `audio` would not reach the
    // journal.
    journal.append(
        std::span<const qint16>(reinterpret_cast<const qint16*>(audio.constData()), size_t(audio.size() / 2)),
        &error);
    if (texts)
        journal.setDetails(*texts, QDateTime(QDate(2026, 12, 13), QTime(14, 3)));
    const QString path = journal.path();
    journal.keep();
    return path;
}

QByteArray audioOf(const QString& wav)
{
    QFile file(wav);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the bytes after the fixed-size WAV header count as audio; an unopenable file yields an
    // empty array, so comparisons fail rather than crash.
    return file.readAll().mid(WavHeaderSize);
}
} // namespace

class TestCaptureJournal : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function, so each test starts with a fresh
    // TestEnvironment.
    void init() { m_env = std::make_unique<TestEnvironment>(); }
    void journalHoldsWhatNoTrackFileHolds_data();
    void journalHoldsWhatNoTrackFileHolds();
    void rescuesWhatADeadProcessLeft_data();
    void rescuesWhatADeadProcessLeft();
    void leavesTheJournalOfALiveProcess();
    void killDuringTheRescueKeepsTheJournal_data();
    void killDuringTheRescueKeepsTheJournal();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

void TestCaptureJournal::journalHoldsWhatNoTrackFileHolds_data()
{
    QTest::addColumn<bool>("storeFails");
    QTest::newRow("tracks written at their cut") << false;
    QTest::newRow("catalogue refuses the tracks") << true;
}

// The journal is the newest audio of the stream, exactly as captured, and no more of it than no file holds:
// the running track (and a track whose write failed). A stop deletes it.
void TestCaptureJournal::journalHoldsWhatNoTrackFileHolds()
{
    QFETCH(bool, storeFails);
    QTemporaryDir dir;
    RecordingHost host;
    MemoryTrackStore store;
    store.failEnter = storeFails;
    ManualClock clock;
    SplitterEngine engine(&host, &store, &clock);
    SplitterEngine::RunSettings s;
    s.format = AudioFormat::fromFlag(0);
    s.recordFolder = dir.path();
    s.noEpg = true;
    s.startInTrack = true;
    s.runningTrackAtStop = SplitterEngine::RunSettings::AtStop::KeepAlways;
    engine.startRun(s);
    QString error;
    QVERIFY2(engine.startJournal(&error), qPrintable(error));
    const QString path = engine.journal().path();

    const Programme p = Programme::make(s.format, 4, 8.0, 2.0);
    const std::span<const qint16> all(p.words);
    qint64 longest = 0;
    bool cutSeen = false;
    // The programme is fed in chunks of WordsPerBuffer words, with a shorter last chunk: for 1000
    // words and 384 per buffer the chunks are 384, 384 and 232.
    for (size_t at = 0; at < all.size(); at += SplitterEngine::WordsPerBuffer) {
        const size_t n = std::min<size_t>(SplitterEngine::WordsPerBuffer, all.size() - at);
        feed(engine, clock, all.subspan(at, n), 340);
        // The journal is re-read from disk after every buffer, so the checks below see what a
        // crash at that moment would leave.
        const QByteArray journal = audioOf(path);
        const qint64 words = journal.size() / 2;
        QCOMPARE(words, engine.journal().words());
        // The newest audio, word for word.
        QVERIFY(words <= qint64(at + n));
        // The journal must equal the tail of the audio fed so far: the last `words` words ending
        // at at + n.
        QCOMPARE(journal, wordBytes(all.subspan(at + n - size_t(words), size_t(words))));
        // Never less than the running track.
        QVERIFY(words >= engine.currentTrackWords());
        // The flag latches on the first sign of a cut: a pending track, a track handed to the
        // host, or a rollback by the failing store.
        cutSeen = cutSeen || engine.pendingTrack().pending || !host.tracks.empty() || store.rollbacks > 0;
        // The exact equality only holds when the store accepts tracks and no track has been set
        // aside.
        if (!storeFails && cutSeen && engine.tracksSetAside() == 0) {
            // Tracks are files from their cut on: only the running track is journalled.
            QCOMPARE(words, engine.currentTrackWords());
        }
        longest = std::max(longest, words);
    }
    QVERIFY(cutSeen);
    if (storeFails) {
        // Nothing reached a file: the journal holds the piece that failed besides the running one.
        QVERIFY(engine.journal().words() > engine.currentTrackWords());
    } else {
        // Bounded by a track (a piece, its pause and a buffer), never the whole run.
        QVERIFY2(longest < qint64(11.0 * p.wordsPerSecond()), qPrintable(QString::number(longest)));
    }
    // The store is made to succeed before stopping; the empty-folder check runs only in the row
    // whose store never failed.
    store.failEnter = false;
    stop(engine);
    if (!storeFails) {
        QCOMPARE(journalsIn(dir.path()), QStringList());
    }
}

void TestCaptureJournal::rescuesWhatADeadProcessLeft_data()
{
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("sideFile");
    QTest::addColumn<int>("tornBytes");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QString>("expectedTitel");
    // With a side file, the rescued name is built from artist and title, and the catalogue title
    // is the title.
    QTest::newRow("named") << "Nova"
                           << "Blue Day" << true << 0 << "Nova - Blue Day (gerettet).wav"
                           << "Blue Day";
    // Without a side file, only the prefix "Track" is checked and the catalogue title is "?".
    QTest::newRow("no side file") << ""
                                  << "" << false << 0 << "Track"
                                  << "?";
    // Three stray bytes after the last whole write; the rescued audio must still be exactly
    // `audio`, so recovery has to drop them.
    QTest::newRow("last write cut short") << "Nova"
                                          << "Sea" << true << 3 << "Nova - Sea (gerettet).wav"
                                          << "Sea";
}

void TestCaptureJournal::rescuesWhatADeadProcessLeft()
{
    QFETCH(QString, artist);
    QFETCH(QString, title);
    QFETCH(bool, sideFile);
    QFETCH(int, tornBytes);
    QFETCH(QString, expectedName);
    QFETCH(QString, expectedTitel);
    TestDatabase db;
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QTemporaryDir dir;
    const AudioFormat format = AudioFormat::fromFlag(0);
    const Programme p = Programme::make(format, 1, 3.0, 0.0);
    const QByteArray audio = wordBytes(p.words);
    TrackDetails texts;
    texts.interpret = artist;
    texts.titel = title;
    const QString journal = deadJournal(dir.path(), format, audio, sideFile ? &texts : nullptr);
    QVERIFY(!journal.isEmpty());
    if (tornBytes > 0) {
        QFile file(journal);
        QVERIFY(file.open(QIODevice::Append));
        // Append mode adds the bytes after everything the journal already wrote.
        file.write(QByteArray(tornBytes, '\x7f'));
    }

    ManualClock clock;
    Catalogue catalogue;
    // The store writes into the same folder that recovery scans, so the rescued file and the
    // journal sit side by side.
    CatalogueFinishedTrackStore store(&catalogue, dir.path(), clock);
    const JournalRecovery::Outcome outcome = JournalRecovery::run(dir.path(), &catalogue, &store, clock);
    QCOMPARE(outcome.rescued, 1);
    QCOMPARE(outcome.messages.size(), 1);
    QVERIFY2(
        outcome.messages.first().contains(QStringLiteral("gerettet")), qPrintable(outcome.messages.first()));

    const QStringList rescued = rescuedIn(dir.path());
    QCOMPARE(rescued.size(), 1);
    // startsWith lets the checked prefix be followed by whatever else the name carries, such as
    // the "(gerettet)" part.
    QVERIFY2(rescued.first().startsWith(expectedName), qPrintable(rescued.first()));
    // Every whole frame, nothing of the torn one.
    QCOMPARE(audioOf(dir.path() + QLatin1Char('/') + rescued.first()), audio);
    const ProcessResult probe = runProcess(
        QStringLiteral("soxi"), {QStringLiteral("-s"), dir.path() + QLatin1Char('/') + rescued.first()});
    // soxi -s reports the sample count per channel, which must equal the programme's frame count,
    // so the header agrees with the data.
    QCOMPARE(probe.outText().trimmed().toLongLong(), p.frames());
    // Its catalogue row names it; the journal and its side file are gone.
    const QString base = rescued.first().chopped(4);
    QCOMPARE(TestDatabase::column(QStringLiteral("SELECT Titel FROM mp3titel WHERE Filename = ?"), {base}),
        expectedTitel);
    QCOMPARE(journalsIn(dir.path()), QStringList());
    // A second run finds nothing more to do.
    QCOMPARE(JournalRecovery::run(dir.path(), &catalogue, &store, clock).messages, QStringList());
}

// A process that still records holds its journal's lock: the rescue never takes it.
void TestCaptureJournal::leavesTheJournalOfALiveProcess()
{
    TestDatabase db;
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QTemporaryDir dir;
    const AudioFormat format = AudioFormat::fromFlag(0);
    const QString journal = deadJournal(dir.path(), format, QByteArray(4000, '\x11'));
    QVERIFY(!journal.isEmpty());
    // Another process holds the lock, as a running recorder does.
    QProcess holder;
    // The script takes an exclusive flock and only then prints "locked"; waitForReadyRead makes
    // recovery run strictly after the lock is held.
    holder.start(QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
            QStringLiteral("import fcntl, sys, time\nf = open(sys.argv[1])\nfcntl.flock(f, fcntl.LOCK_EX)\n"
                           "print('locked', flush=True)\ntime.sleep(30)"),
            journal});
    QVERIFY(holder.waitForReadyRead(5000));
    ManualClock clock;
    Catalogue catalogue;
    CatalogueFinishedTrackStore store(&catalogue, dir.path(), clock);
    const JournalRecovery::Outcome outcome = JournalRecovery::run(dir.path(), &catalogue, &store, clock);
    // The holder is killed before any comparison, so a failing check does not leave it sleeping
    // for 30 s.
    holder.kill();
    holder.waitForFinished();
    QCOMPARE(outcome.rescued, 0);
    // `live` counts journals skipped because another process holds their lock.
    QCOMPARE(outcome.live, 1);
    QVERIFY(QFile::exists(journal));
    QCOMPARE(rescuedIn(dir.path()), QStringList());
    // Once its process is gone, it is rescued.
    QCOMPARE(JournalRecovery::run(dir.path(), &catalogue, &store, clock).rescued, 1);
}

void TestCaptureJournal::killDuringTheRescueKeepsTheJournal_data()
{
    QTest::addColumn<QString>("point");
    // Each row names a point for KANALWERK_HALT_AT at which the first recover run is halted.
    QTest::newRow("track file written") << "rescue-written";
    QTest::newRow("row entered") << "rescue-entered";
}

// A rescue killed half way loses nothing, and the next one finishes it under the same name: one file, one
// row, no journal.
void TestCaptureJournal::killDuringTheRescueKeepsTheJournal()
{
    QFETCH(QString, point);
    const QString folder = m_env->path() + QStringLiteral("/aufnahmen");
    QVERIFY(QDir().mkpath(folder));
    // The recover command finds its folder through this setting, so the journal must live there.
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3RecordDir, folder);
    const AudioFormat format = AudioFormat::fromFlag(0);
    const QByteArray audio = wordBytes(Programme::make(format, 1, 2.0, 0.0).words);
    TrackDetails texts;
    texts.interpret = QStringLiteral("Kalte Sonne");
    texts.titel = QStringLiteral("Regen");
    const QString journal = deadJournal(folder, format, audio, &texts);
    QVERIFY(!journal.isEmpty());

    ProcessOptions killed;
    killed.environment.insert(QStringLiteral("KANALWERK_HALT_AT"), point);
    const ProcessResult first = KanalwerkProgram::run({QStringLiteral("recover")}, killed);
    QCOMPARE(first.exitCode, -2); // killed at the point
    QVERIFY(QFile::exists(journal));

    const CommandRun second = KanalwerkProgram::command({QStringLiteral("recover")});
    QVERIFY2(second.code == 0, qPrintable(second.err));
    QVERIFY2(second.out.contains(QStringLiteral("gerettet")), qPrintable(second.out));
    // Exactly this one name: the second run reuses the name of the half-finished rescue instead of
    // adding a second file.
    QCOMPARE(rescuedIn(folder), QStringList{QStringLiteral("Kalte Sonne - Regen (gerettet).wav")});
    QCOMPARE(audioOf(folder + QStringLiteral("/Kalte Sonne - Regen (gerettet).wav")), audio);
    QCOMPARE(journalsIn(folder), QStringList());
    {
        // A separately named connection is used, and the block ends so that the query and the
        // handle are destroyed before removeDatabase, which otherwise warns that the connection is
        // still in use.
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        check.setDatabaseName(m_env->dataFolder() + QStringLiteral("/dbox.mdb"));
        QVERIFY(check.open());
        QSqlQuery query(check);
        QVERIFY(query.exec(QStringLiteral(
            "SELECT COUNT(*) FROM mp3titel WHERE Filename = 'Kalte Sonne - Regen (gerettet)'")));
        QVERIFY(query.next());
        // One row even when the first run had already entered it before being halted.
        QCOMPARE(query.value(0).toInt(), 1);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    // Nothing left: the command says so.
    const CommandRun third = KanalwerkProgram::command({QStringLiteral("recover")});
    QCOMPARE(third.code, 0);
    // A run with no journal left still exits with 0 and says that there was no aborted recording.
    QVERIFY2(third.out.contains(QStringLiteral("keine abgebrochene Aufnahme")), qPrintable(third.out));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCaptureJournal)
#include "test_CaptureJournal.moc"
