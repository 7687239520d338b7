/*
 * Runs the real program's encode, tags and lame-version subcommands in a fresh temporary folder
 * for each test and checks the results with separate tools: ffprobe for stream facts, an ffmpeg
 * decode for sample counts, and mutagen for ID3 tags. kanalwerk() starts the program with an
 * environment based on that folder and keeps its stdout and stderr in members that later checks
 * read. Fault tests add a ReadFailure environment or mount a FullDisk, and the interruption test
 * starts the process itself so it can send SIGTERM. Most tests end by comparing the folder
 * listing, which proves that no partial or temporary file was left behind.
 */
#include "tests/encoder/EncoderTestSupport.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Processes.h"
#include "tests/support/ReadFailure.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace EncoderTestSupport;

// The encoder's subcommands of the real program, checked with ffprobe and mutagen.
class TestEncoderCommands : public QObject
{
    Q_OBJECT
private:
    // Replaced by init() before every test, so each test starts with an empty folder; the previous
    // QTemporaryDir is removed when the pointer is reassigned.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Overwritten by every kanalwerk() call, so read it before the next call.
    QByteArray m_stdout;
    QByteArray m_stderr;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Lists hidden files too, sorted by name, so a leftover dot-file from an aborted write breaks
    // the exact listing comparisons; directories are not listed.
    QStringList folder() const
    {
        return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Values in `extra` override same-named ones from the base environment; the program gets
    // 120000 ms before the run counts as failed.
    int kanalwerk(const QStringList& args, const QProcessEnvironment& extra = {})
    {
        QProcessEnvironment environment = KanalwerkProgram::environment(m_dir->path());
        environment.insert(extra);
        const ProcessResult result = KanalwerkProgram::run(args, {120000, environment});
        m_stdout = result.out;
        m_stderr = result.err;
        return result.exitCode;
    }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    // 2 * 44100 + 99 frames gives an odd length, and the LIST chunk is odd-sized, so the reader
    // must skip the pad byte. The decoded size must be 88299 frames × 2 channels × 2 bytes =
    // 353196 bytes.
    void encodeWithTags()
    {
        QVERIFY(
            writeFile(path(QStringLiteral("in.wav")), makeWav(44100, 2, 2 * 44100 + 99, Signal::Sine, true)));
        const int code = kanalwerk({QStringLiteral("encode"), path(QStringLiteral("in.wav")),
            path(QStringLiteral("out.mp3")), QStringLiteral("--preset"), QStringLiteral("12"),
            QStringLiteral("--artist"), QStringLiteral("Kraftwerk"), QStringLiteral("--title"),
            QStringLiteral("Das Model"), QStringLiteral("--year"), QStringLiteral("1978"),
            QStringLiteral("--genre"), QStringLiteral("(52)")});
        QVERIFY2(code == 0, m_stderr.constData());
        // The progress uses a decimal comma; finishing means a final "100,0 %" on stderr.
        QVERIFY(m_stderr.contains("100,0 %"));
        QCOMPARE(folder(), QStringList({QStringLiteral("in.wav"), QStringLiteral("out.mp3")}));

        const QJsonObject info = probe(path(QStringLiteral("out.mp3")));
        QCOMPARE(info.value(QStringLiteral("stream_bit_rate")).toString().toInt(), 128000);
        QCOMPARE(qint64(decodeMp3(path(QStringLiteral("out.mp3")), 2).size()), qint64(2 * 44100 + 99) * 4);

        const QJsonObject dump = mutagenDump(path(QStringLiteral("out.mp3")));
        const QJsonObject v1 = dump.value(QStringLiteral("v1")).toObject();
        // mutagen reports the ID3v1 field with its space padding up to 30 characters.
        QCOMPARE(v1.value(QStringLiteral("artist")).toString(),
            QStringLiteral("Kraftwerk").leftJustified(30, QLatin1Char(' ')));
        // The text "(52)" given on the command line ends up as genre number 52 in ID3v1.
        QCOMPARE(v1.value(QStringLiteral("genre")).toInt(), 52);
        QCOMPARE(dump.value(QStringLiteral("v2")).toObject().value(QStringLiteral("version")).toArray(),
            QJsonArray({2, 3, 0}));

        QCOMPARE(
            kanalwerk({QStringLiteral("tags"), QStringLiteral("show"), path(QStringLiteral("out.mp3"))}), 0);
        // German labels; fields never set print as empty after the colon.
        QCOMPARE(QString::fromUtf8(m_stdout),
            QStringLiteral("Interpret: Kraftwerk\nTitel: Das Model\nAlbum: \nJahr: 1978\nGenre: (52)\n"));
    }

    // The tagged file stays a sound MP3 stream: ffmpeg still finds the LAME header and every sample.
    void tagsWriteKeepsOtherFields()
    {
        // One second of mono at 22050 Hz, encoded with the default preset.
        QVERIFY(writeFile(path(QStringLiteral("in.wav")), makeWav(22050, 1, 22050, Signal::Sine)));
        QCOMPARE(kanalwerk({QStringLiteral("encode"), path(QStringLiteral("in.wav")),
                     path(QStringLiteral("t.mp3"))}),
            0);
        const QByteArray plain = readFile(path(QStringLiteral("t.mp3")));
        // An untagged file makes `tags show` exit 1.
        QCOMPARE(
            kanalwerk({QStringLiteral("tags"), QStringLiteral("show"), path(QStringLiteral("t.mp3"))}), 1);

        QCOMPARE(kanalwerk({QStringLiteral("tags"), QStringLiteral("write"), path(QStringLiteral("t.mp3")),
                     QStringLiteral("--artist"), QStringLiteral("Die Ärzte"), QStringLiteral("--album"),
                     QStringLiteral("Debil")}),
            0);
        // The second write sets only the title, so artist and album from the first write must
        // survive.
        QCOMPARE(kanalwerk({QStringLiteral("tags"), QStringLiteral("write"), path(QStringLiteral("t.mp3")),
                     QStringLiteral("--title"), QStringLiteral("Zu spät")}),
            0);
        QCOMPARE(
            kanalwerk({QStringLiteral("tags"), QStringLiteral("show"), path(QStringLiteral("t.mp3"))}), 0);
        QCOMPARE(QString::fromUtf8(m_stdout),
            QStringLiteral("Interpret: Die Ärzte\nTitel: Zu spät\nAlbum: Debil\nJahr: \nGenre: \n"));
        const QByteArray tagged = readFile(path(QStringLiteral("t.mp3")));
        // The test expects 218 bytes in front of the audio and 128 bytes (the ID3v1 size) after
        // it, with the same front size after both writes.
        QCOMPARE(tagged.size(), plain.size() + 218 + 128);
        // The audio bytes themselves are unchanged behind the front tag.
        QCOMPARE(tagged.mid(218, plain.size()), plain);
        // 22050 mono frames × 2 bytes = 44100 bytes, so no sample is lost to the tags.
        QCOMPARE(decodeMp3(path(QStringLiteral("t.mp3")), 1).size(), 22050 * 2);
    }

    // Names are relative here; refusals() turns them into paths in the temporary folder. Exit 1 is
    // expected for file or content problems, exit 2 for usage errors.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::newRow("existing target") << QStringList{QStringLiteral("encode"), QStringLiteral("in.wav"),
            QStringLiteral("taken.mp3")} << 1;
        QTest::newRow("missing WAV") << QStringList{QStringLiteral("encode"), QStringLiteral("none.wav"),
            QStringLiteral("out.mp3")}
                                     << 1;
        QTest::newRow("8-bit WAV") << QStringList{QStringLiteral("encode"), QStringLiteral("8bit.wav"),
            QStringLiteral("out.mp3")}
                                   << 1;
        QTest::newRow("empty WAV") << QStringList{QStringLiteral("encode"), QStringLiteral("empty.wav"),
            QStringLiteral("out.mp3")}
                                   << 1;
        QTest::newRow("not a WAV") << QStringList{QStringLiteral("encode"), QStringLiteral("text.wav"),
            QStringLiteral("out.mp3")}
                                   << 1;
        QTest::newRow("bad preset") << QStringList{QStringLiteral("encode"), QStringLiteral("in.wav"),
            QStringLiteral("out.mp3"), QStringLiteral("--preset"), QStringLiteral("15")}
                                    << 2;
        QTest::newRow("option without value") << QStringList{QStringLiteral("encode"),
            QStringLiteral("in.wav"), QStringLiteral("out.mp3"), QStringLiteral("--title")}
                                              << 2;
        QTest::newRow("tags show, no tags")
            << QStringList{QStringLiteral("tags"), QStringLiteral("show"), QStringLiteral("taken.mp3")} << 1;
        QTest::newRow("tags show, missing file")
            << QStringList{QStringLiteral("tags"), QStringLiteral("show"), QStringLiteral("none.mp3")} << 1;
        QTest::newRow("tags write, no option")
            << QStringList{QStringLiteral("tags"), QStringLiteral("write"), QStringLiteral("taken.mp3")} << 2;
    }

    // Nothing is written or replaced when a command is refused.
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QVERIFY(writeFile(path(QStringLiteral("in.wav")), makeWav(44100, 2, 1000, Signal::Sine)));
        QVERIFY(
            writeFile(path(QStringLiteral("8bit.wav")), makeWav(44100, 2, 1000, Signal::Sine, false, 0, 8)));
        // Serves both as an existing target and as an MP3 without tags.
        QVERIFY(writeFile(path(QStringLiteral("taken.mp3")), QByteArray(300, 'x')));
        QVERIFY(writeFile(path(QStringLiteral("empty.wav")), makeWav(44100, 2, 0, Signal::Sine)));
        QVERIFY(writeFile(path(QStringLiteral("text.wav")), QByteArray(100, 't')));
        // Only arguments ending in .wav or .mp3 are rewritten, so option values such as "15" stay
        // as given.
        for (QString& a : args) {
            if (a.endsWith(QLatin1String(".wav")) || a.endsWith(QLatin1String(".mp3")))
                a = path(a);
        }
        QCOMPARE(kanalwerk(args), code);
        QVERIFY(!m_stderr.isEmpty());
        // A missing file is called missing, not a file without tags.
        if (args.last().endsWith(QLatin1String("none.mp3")))
            QVERIFY2(
                QString::fromUtf8(m_stderr).contains(QStringLiteral("gibt es nicht")), m_stderr.constData());
        // The user reads German: what is wrong, with which file; no library text in English.
        const QString err = QString::fromUtf8(m_stderr);
        // Any of these texts would show that an English library message reached the user.
        for (const char* english : {"Not a Wave", "Only 16 bit", "Only stereo", "Buffer is too small",
                 "Failed to write", "Unable to", "No audio data"})
            QVERIFY2(!err.contains(QLatin1String(english)), qPrintable(err));
        // For a failing encode, the message must name the input file or the target file.
        if (code == 1 && args.at(0) == QLatin1String("encode"))
            QVERIFY2(err.contains(QFileInfo(args.at(1)).fileName())
                    || err.contains(QFileInfo(args.at(2)).fileName()),
                qPrintable(err));
        // Exactly the five fixtures: no out.mp3 and no temporary file.
        QCOMPARE(folder(),
            QStringList({QStringLiteral("8bit.wav"), QStringLiteral("empty.wav"), QStringLiteral("in.wav"),
                QStringLiteral("taken.mp3"), QStringLiteral("text.wav")}));
        // A refused command must not touch an existing file, not even one it would have
        // overwritten.
        QCOMPARE(readFile(path(QStringLiteral("taken.mp3"))), QByteArray(300, 'x'));
    }

    // A disk read error in the middle of the WAV file fails the encode: no MP3 file, exit 1, a German
    // message naming the file.
    void readErrorFails_data()
    {
        QTest::addColumn<bool>("tags");
        QTest::newRow("plain") << false;
        QTest::newRow("with tags") << true;
    }
    void readErrorFails()
    {
        QFETCH(bool, tags);
        const QString wav = path(QStringLiteral("in.wav"));
        // Twenty seconds of stereo is 3528000 sample bytes, far past the 1024 * 1024 handed to
        // ReadFailure.
        QVERIFY(writeFile(wav, makeWav(44100, 2, 20 * 44100, Signal::Sine)));
        QStringList args = {QStringLiteral("encode"), wav, path(QStringLiteral("out.mp3"))};
        if (tags)
            args << QStringLiteral("--artist") << QStringLiteral("Nena");
        QCOMPARE(kanalwerk(args, ReadFailure::environment({}, wav, 1024 * 1024)), 1);
        // Progress lines are redrawn with '\r'; only the text after the last one holds the final
        // error.
        const QString err = QString::fromUtf8(m_stderr).section(u'\r', -1);
        QVERIFY2(err.contains(QStringLiteral("Lesefehler in ") + wav), qPrintable(err));
        QCOMPARE(folder(), QStringList({QStringLiteral("in.wav")}));
        // The same file without the fault encodes, so the fault was what failed it.
        QCOMPARE(kanalwerk(args), 0);
    }

    // A full disk while encoding or while tagging: exit 1, "Kein Platz mehr …" with the folder, the folder
    // holds what it held before, byte for byte, and no file under the target name.
    void fullDisk_data()
    {
        QTest::addColumn<bool>("tags");
        // With a reference MP3 of 160000 bytes, 0.5 leaves 80000 bytes free, so the encode itself
        // runs out of space; 1.5 lets the audio fit but not the tagged result.
        QTest::addColumn<double>("room"); // free space in MP3 sizes
        QTest::newRow("while encoding") << false << 0.5;
        QTest::newRow("while encoding, with tags") << true << 0.5;
        QTest::newRow("while tagging") << true << 1.5;
    }
    void fullDisk()
    {
        QFETCH(bool, tags);
        QFETCH(double, room);
        const QString wav = path(QStringLiteral("in.wav"));
        QVERIFY(writeFile(wav, makeWav(44100, 2, 10 * 44100, Signal::Sine)));
        // A reference encode in the normal folder, without tags, to learn the MP3 size for `room`.
        QCOMPARE(kanalwerk({QStringLiteral("encode"), wav, path(QStringLiteral("size.mp3"))}), 0);
        const qint64 mp3Bytes = QFileInfo(path(QStringLiteral("size.mp3"))).size();

        FullDisk disk;
        QString why;
        // Mounting a 1 MiB file system can fail on some machines; the test is skipped instead of
        // failed.
        if (!disk.mount(1024 * 1024, &why))
            QSKIP(qPrintable(why));
        // A file that already exists must come through the failure byte for byte.
        QVERIFY(writeFile(disk.filePath(QStringLiteral("original.mp3")), QByteArray(5000, 'o')));
        QVERIFY(disk.fill(qint64(room * double(mp3Bytes))));
        const QStringList before = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QStringList args = {QStringLiteral("encode"), wav, disk.filePath(QStringLiteral("out.mp3"))};
        if (tags)
            args << QStringLiteral("--artist") << QStringLiteral("Nena") << QStringLiteral("--title")
                 << QStringLiteral("99 Luftballons");
        QCOMPARE(kanalwerk(args), 1);
        const QString err = QString::fromUtf8(m_stderr).section(u'\r', -1);
        // In the tagging case the message has to say "Kein Platz mehr" but need not include the
        // folder.
        QVERIFY2(err.contains(QStringLiteral("Kein Platz mehr auf dem Datenträger von ") + disk.path())
                || (room > 1 && err.contains(QStringLiteral("Kein Platz mehr"))),
            qPrintable(err));
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), before);
        QCOMPARE(readFile(disk.filePath(QStringLiteral("original.mp3"))), QByteArray(5000, 'o'));
    }

    // SIGTERM in the middle of an encode ends it without a half MP3 file.
    void interruptedEncodeLeavesNothing()
    {
        // Five minutes of stereo keeps the encode running long enough to interrupt it.
        QVERIFY(writeFile(path(QStringLiteral("long.wav")), makeWav(44100, 2, 300 * 44100, Signal::Sine)));
        QProcess p;
        p.start(KanalwerkProgram::path(),
            {QStringLiteral("encode"), path(QStringLiteral("long.wav")), path(QStringLiteral("long.mp3")),
                QStringLiteral("--preset"), QStringLiteral("8")});
        QVERIFY(p.waitForStarted());
        // Wait until the encoding is under way.
        QByteArray progress;
        // Collects stderr across polls until the first progress mark appears, with up to 30 s
        // allowed.
        QTRY_VERIFY_WITH_TIMEOUT((progress += p.readAllStandardError()).contains("0,1 %"), 30000);
        ::kill(pid_t(p.processId()), SIGTERM);
        QVERIFY(p.waitForFinished(30000));
        // A terminated encode must still exit normally with code 1, and only the source WAV may
        // remain.
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(folder(), QStringList({QStringLiteral("long.wav")}));
    }

    void lameVersion()
    {
        QCOMPARE(kanalwerk({QStringLiteral("lame-version")}), 0);
        const QByteArray tool = run(QStringLiteral("lame"), {QStringLiteral("--version")});
        // Takes the first output line and drops its "LAME " prefix, leaving the version text.
        const QByteArray version = m_stdout.split('\n').first().mid(5); // after "LAME "
        QVERIFY(!version.isEmpty());
        // The bundled version must match the one reported by the system's lame tool.
        QVERIFY2(tool.contains(QByteArray("version " + version)), m_stdout.constData());
    }
};

// Builds a QCoreApplication without a GUI and runs every private slot as a test.
QTEST_GUILESS_MAIN(TestEncoderCommands)
#include "test_EncoderCommands.moc"
