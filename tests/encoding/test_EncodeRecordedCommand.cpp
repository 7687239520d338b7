/*
 * Runs the kanalwerk program's encode-recorded command as a child process against a catalogue
 * filled by RecordedTracks. Each run then gathers every file under the target folder and a
 * catalogue snapshot. record() rebuilds the fixture with four tracks and a matching row for each,
 * and cuts Rec3.wav to 30 bytes so that exactly one track fails. run() closes the shared database
 * before the child starts and reopens it afterwards, so the test and the child never hold it open
 * at the same time. The cases cover parallel and sequential runs, read errors, a full disk,
 * replacing, kill recovery, leftovers, bit rates, --from and bad arguments.
 */
#include "catalogue/Catalogue.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "platform/AudioFormat.h"
#include "recorder/WriteTrackFiles.h"
#include "tests/catalogue/RecordedTracks.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Processes.h"
#include "tests/support/ReadFailure.h"
#include "tests/support/Simulator.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QtTest>

#include <cmath>

// kanalwerk encode-recorded with the real LAME pipeline: parallel and one after the other give the same
// files and the same catalogue; a broken WAV fails alone; checked with ffprobe and mutagen.
class test_EncodeRecordedCommand : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordedTracks> m_db;
    // These are refreshed by every record() call, because the fixture is rebuilt from scratch.
    QString m_rec;
    QString m_target;
    QVector<int> m_ids;

    void record()
    {
        // Resetting first makes the old fixture's destructor run before the new one is built, not
        // after it.
        m_db.reset();
        m_db = std::make_unique<RecordedTracks>();
        m_rec = m_db->rec();
        m_target = m_db->target();
        m_ids.clear();
        const AudioFormat format = AudioFormat::fromFlag(AudioFormat::flagFor(44100, 2, 16));
        const QStringList artists = {QStringLiteral("Rosé"), QStringLiteral("AC/DC"), QStringLiteral("Nena"),
            QStringLiteral("Kraftwerk")};
        for (int k = 0; k < artists.size(); ++k) {
            Catalogue::Recording r;
            r.interpret = artists.at(k);
            r.titel = QStringLiteral("Stück %1").arg(k + 1);
            r.album = k == 0 ? QStringLiteral("Vol. 1") : QString();
            // The genre is written as a number in parentheses; for k = 1 this is "(17)", which the
            // mutagen check reads back as Rock.
            r.genre = QStringLiteral("(%1)").arg(k + 16);
            r.baseName = QStringLiteral("Rec%1").arg(k + 1);
            const int id = RecordedTracks::enter(r);
            QVERIFY(id > 0);
            m_ids.append(id);
            // 44100 * 2 * 3 / 2 = 132300 words, i.e. 66150 stereo frames or 1.5 s, the duration
            // checked against ffprobe.
            std::vector<qint16> words(44100 * 2 * 3 / 2);
            for (std::size_t i = 0; i < words.size(); ++i) {
                // i / 2 gives both channels of a frame the same first term; its frequency grows
                // with k + 1, so every track's audio is different.
                words[i] = static_cast<qint16>(
                    9000 * std::sin(0.02 * double(i / 2) * (k + 1)) + 3000 * std::sin(0.0031 * double(i)));
            }
            QString error;
            QVERIFY2(m_db->writeTrack(id, r.baseName, format, words, &error), qPrintable(error));
        }
        QFile broken(m_rec + QStringLiteral("/Rec3.wav"));
        QVERIFY(broken.open(QIODevice::ReadWrite));
        // 30 bytes cut the header inside the fmt chunk, so this track fails while the others
        // encode.
        broken.resize(30);
    }

    struct Result
    {
        int exitCode = -1;
        QString output;
        QMap<QString, QByteArray> files;
        QString catalogue;
    };

    Result run(const QStringList& args, const QProcessEnvironment& extra = {})
    {
        Result result;
        // The child opens the same database, so the test releases it first and opens it again
        // after the child has exited.
        Database::closeShared();
        ProcessOptions options;
        options.environment.insert(extra);
        options.timeoutMs = 120000;
        options.channels = QProcess::MergedChannels;
        const ProcessResult ran
            = KanalwerkProgram::run(QStringList{QStringLiteral("encode-recorded")} + args, options);
        result.exitCode = ran.exitCode;
        result.output = ran.outText();
        Database::openShared(AppState::DbPath());
        QDirIterator it(m_target, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            // Keys are relative to the target and start with a slash, e.g. "/Rock/AC_DC/AC_DC -
            // Stück 2.mp3".
            result.files.insert(path.mid(m_target.size()), f.readAll());
        }
        result.catalogue = CatalogueFixture::snapshot();
        return result;
    }

    static QString tool(const QString& program, const QStringList& args)
    {
        return runProcess(program, args, {30000}).outText().trimmed();
    }

private slots:
    void cleanupTestCase() { m_db.reset(); }

    void parallelEqualsSequential()
    {
        const QStringList common = {QStringLiteral("--all"), QStringLiteral("--preset"), QStringLiteral("6"),
            QStringLiteral("--pattern"), QStringLiteral("%G/%I/%i - %t"), QStringLiteral("--delete-wav")};
        record();
        // record() runs before each run, so the second run starts from the same recordings and the
        // same rows after the first one deleted WAVs.
        const Result one = run(common
            + QStringList{QStringLiteral("--into"), m_target, QStringLiteral("--jobs"), QStringLiteral("1")});
        record();
        const Result two = run(common
            + QStringList{QStringLiteral("--into"), m_target, QStringLiteral("--jobs"), QStringLiteral("2")});

        // Exit code 1 comes from the broken Rec3; the three good tracks are still encoded.
        QCOMPARE(one.exitCode, 1); // the broken WAV
        QCOMPARE(two.exitCode, 1);
        QCOMPARE(two.output.count(QStringLiteral("[")), 4);
        QVERIFY2(two.output.contains(QStringLiteral("3 erstellt, 0 fehlgeschlagen, 1 übersprungen")),
            qPrintable(two.output));
        QCOMPARE(one.files.size(), 3);
        QCOMPARE(two.files.keys(), one.files.keys());
        // The whole file contents must match, so the number of jobs has no effect on the encoded
        // bytes.
        QCOMPARE(two.files, one.files);
        QCOMPARE(two.catalogue, one.catalogue);

        // The slash in AC/DC is turned into an underscore in the folder and file names, while the
        // ID3 tag keeps the slash.
        const QString path = m_target + QStringLiteral("/Rock/AC_DC/AC_DC - Stück 2.mp3");
        QVERIFY2(two.files.contains(path.mid(m_target.size())), qPrintable(two.files.keys().join(u' ')));
        const double duration = tool(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                QStringLiteral("format=duration"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), path})
                                    .toDouble();
        QVERIFY2(std::abs(duration - 1.5) < 0.1, qPrintable(QString::number(duration)));
        QCOMPARE(tool(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                         QStringLiteral("import sys, mutagen.id3 as i; t=i.ID3(sys.argv[1]); "
                                        "print(t['TPE1'], t['TIT2'], t['TCON'].genres[0], sep='|')"),
                         path}),
            QStringLiteral("AC/DC|Stück 2|Rock"));
        // The broken track keeps its WAV file and its catalogue row.
        QVERIFY(QFile::exists(m_rec + QStringLiteral("/Rec3.wav")));
        QVERIFY(!QFile::exists(m_rec + QStringLiteral("/Rec1.wav")));
        // Only Rec3 still has a Filename; encoded rows have it cleared, as
        // killAfterRenameIsAdopted also shows.
        QCOMPARE(
            CatalogueFixture::column(QStringLiteral("SELECT Filename FROM mp3titel WHERE Filename <> ''")),
            QStringLiteral("Rec3"));
    }

    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool writeAll(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    QString wav(int k) const { return m_rec + QStringLiteral("/Rec%1.wav").arg(k); }
    QString encodedFilename(int k) const
    {
        return CatalogueFixture::column(
            QStringLiteral("SELECT Filename FROM mp3titel WHERE ID = %1").arg(m_ids.at(k - 1)));
    }
    QStringList idArgs(int k) const
    {
        // Index 3 of this list is the --into folder, which fullDiskKeepsTheRecording replaces.
        return {QStringLiteral("--id"), QString::number(m_ids.at(k - 1)), QStringLiteral("--into"), m_target,
            QStringLiteral("--jobs"), QStringLiteral("1")};
    }

    // A disk read error in the middle of a recording fails its track: the WAV file and its row stay, no
    // MP3 file, exit 1; with or without the normalising, which reads the whole file first.
    void readErrorKeepsTheRecording_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("encode") << QStringList{QStringLiteral("--delete-wav")};
        QTest::newRow("normalise") << QStringList{
            QStringLiteral("--delete-wav"), QStringLiteral("--normalise")};
    }
    void readErrorKeepsTheRecording()
    {
        QFETCH(QStringList, options);
        record();
        const QByteArray before = readAll(wav(1));
        // The read failure is injected into the child through its environment, for wav(1) at the
        // given offset.
        const Result r = run(idArgs(1) + options, ReadFailure::environment({}, wav(1), 100000));
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.output.contains(QStringLiteral("Lesefehler"))
                || r.output.contains(QStringLiteral("lässt sich nicht lesen")),
            qPrintable(r.output));
        // No " ok" for the track, so it was not counted as done.
        QVERIFY2(!r.output.contains(QStringLiteral(" ok")), qPrintable(r.output));
        QCOMPARE(readAll(wav(1)), before);
        QCOMPARE(encodedFilename(1), QStringLiteral("Rec1"));
        QVERIFY2(r.files.isEmpty(), qPrintable(r.files.keys().join(u' ')));
    }

    // A full target disk fails the track with the folder named, never the hidden temporary file; the
    // target holds what it held, the recording and its row stay.
    void fullDiskKeepsTheRecording()
    {
        record();
        FullDisk disk;
        QString why;
        // The test is skipped where a small disk cannot be mounted.
        if (!disk.mount(512 * 1024, &why))
            QSKIP(qPrintable(why));
        QVERIFY(writeAll(disk.filePath(QStringLiteral("original.mp3")), QByteArray(3000, 'o')));
        QVERIFY(disk.fill(8 * 1024));
        const QStringList before = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QStringList args = idArgs(1) + QStringList{QStringLiteral("--delete-wav")};
        // Points --into at the small disk.
        args[3] = disk.path();
        const Result r = run(args);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.output.contains(QStringLiteral("Kein Platz mehr auf dem Datenträger von ") + disk.path()),
            qPrintable(r.output));
        // The hidden temporary name, which starts with .kanalwerk-, must not appear in the
        // message; the user sees the folder.
        QVERIFY2(!r.output.contains(QStringLiteral(".kanalwerk-")), qPrintable(r.output));
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), before);
        QCOMPARE(readAll(disk.filePath(QStringLiteral("original.mp3"))), QByteArray(3000, 'o'));
        QVERIFY(QFile::exists(wav(1)));
        QCOMPARE(encodedFilename(1), QStringLiteral("Rec1"));
    }

    // --replace replaces a file from before the batch, never one the batch has just made: two tracks
    // with the same target name both keep their MP3 file.
    void replaceWithinOneBatch()
    {
        record();
        const QString old = m_target + QStringLiteral("/Unbekannt.mp3");
        QVERIFY(writeAll(old, QByteArray(100, 'x')));
        const Result r
            = run({QStringLiteral("--all"), QStringLiteral("--into"), m_target, QStringLiteral("--pattern"),
                QStringLiteral("%a"), QStringLiteral("--replace"), QStringLiteral("--delete-wav")});
        QCOMPARE(r.exitCode, 1); // the broken Rec3
        QCOMPARE(r.files.keys(),
            QStringList({QStringLiteral("/Unbekannt.mp3"), QStringLiteral("/Unbekannt1.mp3"),
                QStringLiteral("/Vol_ 1.mp3")}));
        QVERIFY(r.files.value(QStringLiteral("/Unbekannt.mp3")) != QByteArray(100, 'x'));
        // The two tracks' files differ, so the second one did not replace the file the batch had
        // just made.
        QVERIFY(r.files.value(QStringLiteral("/Unbekannt.mp3"))
            != r.files.value(QStringLiteral("/Unbekannt1.mp3")));
    }

    // Killed after the MP3 file got its name but before the catalogue knew: the next run adopts that
    // file instead of encoding the track again under a numbered name.
    void killAfterRenameIsAdopted()
    {
        record();
        QProcessEnvironment kill;
        // Makes the child end itself right after the MP3 rename and before the catalogue is
        // updated.
        kill.insert(QStringLiteral("KANALWERK_TEST_KILL_AFTER_RENAME"), QStringLiteral("1"));
        const QStringList args = idArgs(1) + QStringList{QStringLiteral("--delete-wav")};
        const Result killed = run(args, kill);
        QVERIFY(killed.exitCode != 0);
        QCOMPARE(killed.files.keys(), QStringList({QStringLiteral("/Rec1.mp3")}));
        // The row still names Rec1 because the kill came before the catalogue update.
        QCOMPARE(encodedFilename(1), QStringLiteral("Rec1"));

        const Result again = run(args);
        QVERIFY2(again.exitCode == 0, qPrintable(again.output));
        QCOMPARE(again.files.keys(), QStringList({QStringLiteral("/Rec1.mp3")}));
        // The adopted file is byte for byte the one from the killed run, so the track was not
        // encoded again.
        QCOMPARE(again.files, killed.files);
        // Adoption clears the Filename and deletes the WAV, just as a normal encode does.
        QCOMPARE(encodedFilename(1), QString());
        QVERIFY(!QFile::exists(wav(1)));
        QCOMPARE(QDir(m_rec).entryList({QStringLiteral(".kanalwerk-*")}, QDir::Files | QDir::Hidden),
            QStringList());
    }

    // What a killed run left in the target folder is removed and the track is encoded.
    void leftoversAreRemoved()
    {
        record();
        const QString id = QString::number(m_ids.at(0));
        const QStringList leftovers
            = {m_target + QStringLiteral("/.kanalwerk-") + id + QStringLiteral(".mp3"),
                m_target + QStringLiteral("/..kanalwerk-") + id + QStringLiteral(".mp3.a1B2c3")};
        for (const QString& file : leftovers)
            QVERIFY(writeAll(file, QByteArray(50, 'l')));
        const Result r = run(idArgs(1));
        QVERIFY2(r.exitCode == 0, qPrintable(r.output));
        // Only the track's MP3 remains; the leftovers are gone.
        QCOMPARE(r.files.keys(), QStringList({QStringLiteral("/Rec1.mp3")}));
    }

    // ABR and CBR encode at the chosen rate; without one they take 128 kbit/s. Read back by ffprobe.
    void bitRateOfAbrAndCbr_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("bitRate");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // CBR must land within 1 kbit/s of the chosen rate, while ABR 256 may drift from 240 to
        // 290.
        QTest::newRow("CBR 192") << QStringLiteral("12") << QStringLiteral("192") << 191 << 193;
        QTest::newRow("CBR 64") << QStringLiteral("12") << QStringLiteral("64") << 63 << 65;
        QTest::newRow("CBR default") << QStringLiteral("12") << QString() << 127 << 129;
        QTest::newRow("ABR 256") << QStringLiteral("11") << QStringLiteral("256") << 240 << 290;
    }
    void bitRateOfAbrAndCbr()
    {
        QFETCH(QString, preset);
        QFETCH(QString, bitRate);
        QFETCH(int, low);
        QFETCH(int, high);
        record();
        QStringList args = idArgs(2) + QStringList{QStringLiteral("--preset"), preset};
        if (!bitRate.isEmpty())
            args << QStringLiteral("--bitrate") << bitRate;
        const Result r = run(args);
        QVERIFY2(r.exitCode == 0, qPrintable(r.output));
        QCOMPARE(r.files.size(), 1);
        const int kbps = tool(QStringLiteral("ffprobe"),
                             {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                 QStringLiteral("stream=bit_rate"), QStringLiteral("-of"),
                                 QStringLiteral("csv=p=0"), m_target + r.files.firstKey()})
                             .toInt()
            / 1000;
        QVERIFY2(kbps >= low && kbps <= high, qPrintable(QString::number(kbps)));
    }

    // Tracks split into a folder of their own are encoded from there: without the recording folder set,
    // encode-recorded names --from; with it, every track of the split becomes an MP3 file.
    void splitIntoAFolderThenEncodeFrom()
    {
        record();
        const QString programme = m_db->path() + QStringLiteral("/programme.wav");
        QVERIFY(Simulator::writeProgramme(
            programme, 24, {QStringLiteral("--piece-length"), QStringLiteral("8")}));
        const QString tracks = m_db->path() + QStringLiteral("/split");
        QVERIFY(QDir().mkpath(tracks));
        // Clears the recording folder setting so that a run without --from has no place to find
        // recordings.
        Settings::write(SettingsKeys::Local, SettingsKeys::Mp3RecordDir, QString());
        Database::closeShared();
        const CommandRun split = KanalwerkProgram::command(
            {QStringLiteral("split"), programme, QStringLiteral("--into"), tracks});
        Database::openShared(AppState::DbPath());
        QVERIFY2(split.code == 0, qPrintable(split.err));
        // Each non-empty line the split command prints counts as one track it made.
        const int made = int(split.out.split(u'\n', Qt::SkipEmptyParts).size());
        QVERIFY2(made >= 2, qPrintable(split.out));

        const Result unset = run({QStringLiteral("--all"), QStringLiteral("--into"), m_target});
        QCOMPARE(unset.exitCode, 1);
        // Without the setting the command fails and points the user to --from.
        QVERIFY2(unset.output.contains(QStringLiteral("--from")), qPrintable(unset.output));

        const Result from = run({QStringLiteral("--all"), QStringLiteral("--from"), tracks,
            QStringLiteral("--into"), m_target, QStringLiteral("--delete-wav")});
        QVERIFY2(from.exitCode == 0, qPrintable(from.output));
        // One MP3 for every split track, and their WAVs are deleted.
        QCOMPARE(int(from.files.size()), made);
        QVERIFY(QDir(tracks).entryList({QStringLiteral("Track*.wav")}, QDir::Files).isEmpty());
        // The recordings of the other folder were not touched.
        QVERIFY(QFile::exists(wav(1)));
    }

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no selection") << QStringList{QStringLiteral("--into"), QStringLiteral("/tmp")};
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--all"), QStringLiteral("--fast")};
        QTest::newRow("jobs without number")
            << QStringList{QStringLiteral("--all"), QStringLiteral("--jobs")};
        QTest::newRow("jobs not a number")
            << QStringList{QStringLiteral("--all"), QStringLiteral("--jobs"), QStringLiteral("x")};
        // A pattern never leads out of the target folder.
        QTest::newRow("pattern up") << QStringList{QStringLiteral("--all"), QStringLiteral("--into"),
            QStringLiteral("/tmp/kw-into"), QStringLiteral("--pattern"), QStringLiteral("../%t")};
        QTest::newRow("pattern three up") << QStringList{QStringLiteral("--all"), QStringLiteral("--into"),
            QStringLiteral("/tmp/kw-into"), QStringLiteral("--pattern"), QStringLiteral("%G/../../../z")};
        // 100 is not a Layer III bit rate, so the CBR preset refuses it.
        QTest::newRow("no MP3 bit rate") << QStringList{QStringLiteral("--all"), QStringLiteral("--preset"),
            QStringLiteral("12"), QStringLiteral("--bitrate"), QStringLiteral("100")};
        // A VBR preset brings its own rate.
        QTest::newRow("bit rate without ABR or CBR")
            << QStringList{QStringLiteral("--all"), QStringLiteral("--preset"), QStringLiteral("6"),
                   QStringLiteral("--bitrate"), QStringLiteral("192")};
    }
    void badArguments()
    {
        QFETCH(QStringList, args);
        record();
        const Result r = run(args);
        // Argument errors exit with 2, not 1, and the output names the command so the usage text
        // is shown.
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.output.contains(QStringLiteral("encode-recorded")));
        if (args.contains(QStringLiteral("--pattern")))
            QVERIFY2(r.output.contains(QStringLiteral("aus dem Zielordner")), qPrintable(r.output));
    }
};

QTEST_GUILESS_MAIN(test_EncodeRecordedCommand)
#include "test_EncodeRecordedCommand.moc"
