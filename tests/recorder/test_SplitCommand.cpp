/*
 * Runs the kanalwerk program's split command as a child process on generated programme WAV files
 * and checks its printed track list, track and margin files, and catalogue rows. One programme is
 * written once in initTestCase into m_dir and shared; init gives each test a new environment and
 * tracks folder. The helpers read a WAV's PCM bytes and the named catalogue rows, so the printed
 * cuts can be compared with pauses found in the source. Other tests cover bad inputs, a zeroed
 * data size, a kill between row and files, a second process while a split is stopped, and a full
 * disk.
 */
#include "db/DataFolderLock.h"
#include "platform/WavLayout.h"
#include "recorder/MarginFile.h"
#include "recorder/WriteWavHeader.h"
#include "tests/recorder/PauseScan.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Processes.h"
#include "tests/support/Simulator.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <csignal>
#include <unistd.h>

namespace {
// Returns the bytes of the data chunk, or an empty array if the file cannot be opened, its layout
// cannot be read, or the seek fails.
QByteArray pcmOf(const QString& path)
{
    WavLayout layout;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !WavLayout::read(&file, &layout)
        || !file.seek(layout.dataOffset)) {
        return {};
    }
    return file.read(layout.dataSize);
}

// The catalogue rows that name a track file, as (id, Filename).
QList<QPair<qint64, QString>> namedRows(const QString& dbPath)
{
    // The database handle lives in the inner scope so it is destroyed before removeDatabase; Qt
    // warns about a connection still in use otherwise.
    QList<QPair<qint64, QString>> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows"));
        db.setDatabaseName(dbPath);
        if (db.open()) {
            QSqlQuery q(db);
            // Rows with an empty Filename are left out; only rows that name a track are counted.
            q.exec(QStringLiteral("SELECT id, Filename FROM mp3titel WHERE Filename <> '' ORDER BY id"));
            while (q.next())
                rows.append({q.value(0).toLongLong(), q.value(1).toString()});
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rows"));
    return rows;
}
} // namespace

class TestSplitCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every test runs the built program, so a missing binary stops the whole case here.
        QVERIFY(QFile::exists(KanalwerkProgram::path()));
        // A 60-second programme in 15-second pieces; the crossfade test shows the length argument
        // is seconds (40 gives end 40.000).
        QVERIFY(Simulator::writeProgramme(m_dir.filePath(QStringLiteral("programme.wav")), 60,
            {QStringLiteral("--piece-length"), QStringLiteral("15")}));
    }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        // Each test splits into a tracks folder inside its own environment, so output from earlier
        // tests cannot be counted.
        m_out = m_env->path() + QStringLiteral("/tracks");
        QVERIFY(QDir().mkpath(m_out));
    }

    void programmeBecomesTracks()
    {
        const QString wav = m_dir.filePath(QStringLiteral("programme.wav"));
        const QByteArray pcm = pcmOf(wav);
        // Pauses are (start, end) times in seconds found directly in the source PCM; the cuts must
        // fall inside them.
        const auto pauses = findPauses(pcm);
        QVERIFY2(pauses.size() >= 3, qPrintable(QString::number(pauses.size())));

        const CommandRun r
            = KanalwerkProgram::command({QStringLiteral("split"), wav, QStringLiteral("--into"), m_out});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One track per piece: each piece ends in a pause, and the file ends in the last one.
        QCOMPARE(lines.size(), pauses.size());
        // joined collects every track's PCM in order; at the end it must equal a prefix of the
        // source, which proves there is no gap or overlap.
        QByteArray joined;
        double previousEnd = 0;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(m_env->dataFolder() + QStringLiteral("/dbox.mdb"));
        QVERIFY(db.open());
        for (int i = 0; i < lines.size(); ++i) {
            // Each line reads "index start end filename".
            const QStringList f = lines[i].split(QLatin1Char(' '));
            QCOMPARE(f.size(), 4);
            QCOMPARE(f[0].toInt(), i + 1);
            const double start = f[1].toDouble();
            const double end = f[2].toDouble();
            // Exact equality: every track starts where the previous one ended.
            QCOMPARE(start, previousEnd);
            previousEnd = end;
            // The cut may lie up to half a second outside the detected pause.
            QVERIFY2(end >= pauses[i].first - 0.5 && end <= pauses[i].second + 0.5,
                qPrintable(QStringLiteral("cut %1, pause %2–%3")
                               .arg(end)
                               .arg(pauses[i].first)
                               .arg(pauses[i].second)));
            QVERIFY(f[3].startsWith(QStringLiteral("Track")));
            const QByteArray track = pcmOf(m_out + QLatin1Char('/') + f[3]);
            // The printed times have three decimals: within a millisecond of the file's length.
            QVERIFY(std::abs(track.size() / (4 * 44100.0) - (end - start)) <= 0.0011);
            joined += track;
            // Its catalogue row names the margin file.
            QSqlQuery q(db);
            QVERIFY(q.prepare(QStringLiteral("SELECT id FROM mp3titel WHERE Filename = ?")));
            // The catalogue names the file without its ".wav", four characters.
            q.addBindValue(f[3].chopped(4));
            QVERIFY(q.exec() && q.next());
            MarginFile margin;
            QString error;
            QVERIFY2(MarginFile::read(MarginFile::path(m_out, q.value(0).toLongLong()), &margin, &error),
                qPrintable(error));
            QCOMPARE(margin.trackDataLength, quint32(track.size()));
            // The tail is the source audio that follows this track, starting right after all the
            // tracks joined so far.
            QCOMPARE(margin.tail, pcm.mid(joined.size(), margin.tail.size()));
            // Only the first track has no audio before it, so only its head is empty.
            QCOMPARE(margin.head.isEmpty(), i == 0);
        }
        db.close();
        // The handle is dropped before removeDatabase for the same reason as in namedRows.
        db = QSqlDatabase();
        QCOMPARE(joined, pcm.left(joined.size()));
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
    }

    void crossfadedProgrammeIsNotCut()
    {
        const QString wav = m_dir.filePath(QStringLiteral("crossfade.wav"));
        QVERIFY(Simulator::writeProgramme(wav, 40,
            {QStringLiteral("--piece-length"), QStringLiteral("15"), QStringLiteral("--crossfade")}));
        const CommandRun r
            = KanalwerkProgram::command({QStringLiteral("split"), wav, QStringLiteral("--into"), m_out});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // With crossfades there is no pause, so the whole 40 seconds stay one track.
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].startsWith(QStringLiteral("1 0.000 40.000 ")));
    }

    void badInputsFailCleanly_data()
    {
        // kind picks how the input is spoiled; message is a German fragment the error output must
        // contain.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QStringLiteral("missing") << QStringLiteral("gibt es nicht");
        QTest::newRow("not PCM") << QStringLiteral("float") << QStringLiteral("kein PCM");
        QTest::newRow("truncated") << QStringLiteral("truncated") << QStringLiteral("abgeschnitten");
        QTest::newRow("no folder") << QStringLiteral("folder") << QStringLiteral("Aufnahmeordner");
    }
    void badInputsFailCleanly()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const QString source = m_dir.filePath(QStringLiteral("programme.wav"));
        QString wav = m_env->path() + QStringLiteral("/in.wav");
        QString into = m_out;
        // The source is converted to 32-bit floating-point, which split must refuse as not PCM.
        if (kind == QLatin1String("float")) {
            QVERIFY(SoundFiles::soxConvert(source,
                {QStringLiteral("-e"), QStringLiteral("floating-point"), QStringLiteral("-b"),
                    QStringLiteral("32")},
                wav));
        } else if (kind == QLatin1String("truncated")) {
            QFile in(source);
            QVERIFY(in.open(QIODevice::ReadOnly));
            QFile out(wav);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // Only the first half of the bytes is copied, so the header promises more audio than
            // the file holds.
            out.write(in.read(in.size() / 2));
        } else if (kind == QLatin1String("folder")) {
            // A valid input but an output folder that does not exist.
            wav = source;
            into = m_env->path() + QStringLiteral("/gibt-es-nicht");
        }
        const CommandRun r
            = KanalwerkProgram::command({QStringLiteral("split"), wav, QStringLiteral("--into"), into});
        QVERIFY(r.code != 0);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(r.out, QString());
        // Hidden files count too, so no leftover temporary file may remain after a failure.
        QCOMPARE(QDir(m_out).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // What a writer that died before fixing its header leaves: a data size of 0 in front of the audio.
    void headerWithoutDataSizeUsesTheFile()
    {
        const QString source = m_dir.filePath(QStringLiteral("programme.wav"));
        const QString wav = m_env->path() + QStringLiteral("/crashed.wav");
        QVERIFY(QFile::copy(source, wav));
        // Makes sure the copy can be opened for writing below.
        QFile::setPermissions(wav, QFile::ReadOwner | QFile::WriteOwner);
        WavLayout layout;
        QVERIFY(WavLayout::readFile(wav, &layout));
        {
            QFile f(wav);
            QVERIFY(f.open(QIODevice::ReadWrite));
            char zero[4] = {0, 0, 0, 0};
            // In the WAV layout, the 4 bytes before the data offset are the data chunk's size
            // field; zeroing it leaves the audio in place.
            QVERIFY(f.seek(layout.dataOffset - 4) && f.write(zero, 4) == 4);
        }
        const auto pauses = findPauses(pcmOf(source));
        const CommandRun r
            = KanalwerkProgram::command({QStringLiteral("split"), wav, QStringLiteral("--into"), m_out});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // The split must fall back on the bytes present and cut as many tracks as the intact file
        // has.
        QCOMPARE(r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), pauses.size());
        // The warning must give the size the file really holds, taken from the layout read before
        // the size was zeroed.
        QVERIFY2(
            r.err.contains(
                QStringLiteral("nennt 0 Byte Audiodaten, dahinter stehen aber %1 Byte").arg(layout.dataSize)),
            qPrintable(r.err));
    }

    // A kill between a track's catalogue row and its files: the next run gives no name to a second row and
    // keeps no row without its file. The dead run's lock of the data folder is taken over.
    void killBetweenRowAndFiles_data()
    {
        // point is passed in KANALWERK_HALT_AT and names where in a track's handling the run
        // halts.
        QTest::addColumn<QString>("point");
        QTest::newRow("row, no files") << QStringLiteral("track-entered");
        QTest::newRow("files, not settled") << QStringLiteral("track-written");
    }
    void killBetweenRowAndFiles()
    {
        QFETCH(QString, point);
        const QString wav = m_dir.filePath(QStringLiteral("programme.wav"));
        ProcessOptions options(120000, KanalwerkProgram::environment(m_env->path()));
        options.environment.insert(QStringLiteral("KANALWERK_HALT_AT"), point);
        const ProcessResult killed
            = KanalwerkProgram::run({QStringLiteral("split"), wav, QStringLiteral("--into"), m_out}, options);
        // The run must end with code -2 and print the halt point on stderr.
        QCOMPARE(killed.exitCode, -2);
        QVERIFY2(
            killed.err.contains(QByteArray(QByteArray("halt: ") + point.toUtf8())), killed.err.constData());
        // The killed run leaves its data folder lock behind, which the next run must take over.
        QVERIFY(QFile::exists(DataFolderLock::lockPath(m_env->dataFolder())));
        const QString dbPath = m_env->dataFolder() + QStringLiteral("/dbox.mdb");
        const auto killedRows = namedRows(dbPath);
        // Exactly one track got its catalogue row before the halt.
        QCOMPARE(killedRows.size(), 1);

        const CommandRun again
            = KanalwerkProgram::command({QStringLiteral("split"), wav, QStringLiteral("--into"), m_out});
        QVERIFY2(again.code == 0, qPrintable(again.err));
        const auto rows = namedRows(dbPath);
        QStringList names;
        for (const auto& [id, name] : rows) {
            // No file name may be given to two rows.
            QVERIFY2(!names.contains(name), qPrintable(name + QStringLiteral(" has two rows")));
            names << name;
            QVERIFY2(
                QFile::exists(m_out + QLatin1Char('/') + name + QStringLiteral(".wav")), qPrintable(name));
            // A track is written at its cut and its margin file when the trail is complete: the killed run's
            // track has no margin file (the editor loads it without margins); every other track has one.
            if (id != killedRows.first().first)
                QVERIFY(QFile::exists(MarginFile::path(m_out, id)));
        }
        const int tracks = again.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
        // The killed run's first track stays when its files were complete.
        QCOMPARE(rows.size(), tracks + (point == QLatin1String("track-written") ? 1 : 0));
        // No hidden pending files from either run may remain in the tracks folder.
        QCOMPARE(
            QDir(m_out).entryList({QStringLiteral(".*.pending")}, QDir::Files | QDir::Hidden), QStringList());
    }

    // A second program on the data folder while a split runs is refused and changes nothing; the split ends
    // as if alone.
    void secondProgramWhileSplitRuns()
    {
        const QString wav = m_dir.filePath(QStringLiteral("programme.wav"));
        QProcess first;
        QProcessEnvironment env = KanalwerkProgram::environment(m_env->path());
        // With HALT_SIGNAL set to STOP, the first split stops instead of dying at the halt point,
        // so it still holds the data folder.
        env.insert(QStringLiteral("KANALWERK_HALT_AT"), QStringLiteral("track-entered"));
        env.insert(QStringLiteral("KANALWERK_HALT_SIGNAL"), QStringLiteral("STOP"));
        first.setProcessEnvironment(env);
        first.start(
            KanalwerkProgram::path(), {QStringLiteral("split"), wav, QStringLiteral("--into"), m_out});
        QVERIFY(first.waitForStarted());
        const qint64 firstPid = first.processId();
        QByteArray firstErr;
        // Stderr is appended across tries, so the halt line is found even when it arrives in
        // pieces; the wait is up to 120 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(
            (firstErr += first.readAllStandardError()).contains("halt: track-entered"), 120000);
        const QString dbPath = m_env->dataFolder() + QStringLiteral("/dbox.mdb");
        // A byte snapshot of the catalogue taken while the first run is stopped.
        const QByteArray before = [&] {
            QFile f(dbPath);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        // Both a database command and another split must be refused while the first process holds
        // the folder.
        const CommandRun second
            = KanalwerkProgram::command({QStringLiteral("db"), QStringLiteral("compact")});
        const CommandRun third
            = KanalwerkProgram::command({QStringLiteral("split"), wav, QStringLiteral("--into"), m_out});
        const QByteArray untouched = [&] {
            QFile f(dbPath);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        ::kill(pid_t(firstPid), SIGCONT);
        const CommandRun firstRun = KanalwerkProgram::finish(first, 120000);

        QCOMPARE(second.code, 1);
        // The refusal must name the process that holds the folder.
        QVERIFY2(second.err.contains(QStringLiteral("Prozess %1, Programm kanalwerk").arg(firstPid)),
            qPrintable(second.err));
        QCOMPARE(third.code, 1);
        QCOMPARE(third.out, QString());
        // Neither refused command may have changed a byte of the catalogue.
        QCOMPARE(untouched, before);
        QVERIFY2(firstRun.code == 0, qPrintable(firstRun.err));
        // Resumed, the first run finishes normally, with one named row per printed track.
        QCOMPARE(namedRows(dbPath).size(), firstRun.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
    }

    // A recording folder on a disk that fills up: a German message that names the folder, and nothing half
    // written in it, no row without its file.
    void fullDiskIsReported()
    {
        FullDisk disk;
        QString why;
        // A 1 MiB disk; the test is skipped if it cannot be mounted here.
        if (!disk.mount(1024 * 1024, &why))
            QSKIP(qPrintable(why));
        const QString small = disk.path();

        const QString wav = m_dir.filePath(QStringLiteral("programme.wav"));
        const CommandRun r
            = KanalwerkProgram::command({QStringLiteral("split"), wav, QStringLiteral("--into"), small});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("Kein Platz mehr auf dem Datenträger von %1").arg(small)),
            qPrintable(r.err));
        // The error must be the program's own German text, not a generic system message.
        QVERIFY2(!r.err.contains(QStringLiteral("Unknown error")), qPrintable(r.err));
        // Nothing, hidden files included, may be left on the full disk.
        QCOMPARE(QDir(small).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(namedRows(m_env->dataFolder() + QStringLiteral("/dbox.mdb")).size(), 0);
    }

private:
    // Holds the shared programme.wav and the crossfade input for the whole test case.
    QTemporaryDir m_dir;
    std::unique_ptr<TestEnvironment> m_env;
    QString m_out;
};

QTEST_GUILESS_MAIN(TestSplitCommand)
#include "test_SplitCommand.moc"
