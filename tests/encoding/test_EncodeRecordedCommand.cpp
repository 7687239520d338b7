#include "catalogue/Catalogue.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "platform/AudioFormat.h"
#include "recorder/WriteTrackFiles.h"
#include "tests/catalogue/RecordedTracks.h"
#include "tests/support/Processes.h"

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
    QString m_rec;
    QString m_target;

    void record()
    {
        m_db.reset();
        m_db = std::make_unique<RecordedTracks>();
        m_rec = m_db->rec();
        m_target = m_db->target();
        const AudioFormat format = AudioFormat::fromFlag(AudioFormat::flagFor(44100, 2, 16));
        const QStringList artists = {QStringLiteral("Rosé"), QStringLiteral("AC/DC"), QStringLiteral("Nena"),
            QStringLiteral("Kraftwerk")};
        for (int k = 0; k < artists.size(); ++k) {
            Catalogue::Recording r;
            r.interpret = artists.at(k);
            r.titel = QStringLiteral("Stück %1").arg(k + 1);
            r.album = k == 0 ? QStringLiteral("Vol. 1") : QString();
            r.genre = QStringLiteral("(%1)").arg(k + 16);
            r.baseName = QStringLiteral("Rec%1").arg(k + 1);
            const int id = RecordedTracks::enter(r);
            QVERIFY(id > 0);
            std::vector<qint16> words(44100 * 2 * 3 / 2);
            for (std::size_t i = 0; i < words.size(); ++i) {
                words[i] = static_cast<qint16>(
                    9000 * std::sin(0.02 * double(i / 2) * (k + 1)) + 3000 * std::sin(0.0031 * double(i)));
            }
            QString error;
            QVERIFY2(m_db->writeTrack(id, r.baseName, format, words, &error), qPrintable(error));
        }
        QFile broken(m_rec + QStringLiteral("/Rec3.wav"));
        QVERIFY(broken.open(QIODevice::ReadWrite));
        broken.resize(30);
    }

    struct Result
    {
        int exitCode = -1;
        QString output;
        QMap<QString, QByteArray> files;
        QString catalogue;
    };

    Result run(const QStringList& args)
    {
        Result result;
        Database::closeShared();
        ProcessOptions options;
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
        const Result one = run(common
            + QStringList{QStringLiteral("--into"), m_target, QStringLiteral("--jobs"), QStringLiteral("1")});
        record();
        const Result two = run(common
            + QStringList{QStringLiteral("--into"), m_target, QStringLiteral("--jobs"), QStringLiteral("2")});

        QCOMPARE(one.exitCode, 1); // the broken WAV
        QCOMPARE(two.exitCode, 1);
        QCOMPARE(two.output.count(QStringLiteral("[")), 4);
        QVERIFY2(two.output.contains(QStringLiteral("3 erstellt, 0 fehlgeschlagen, 1 übersprungen")),
            qPrintable(two.output));
        QCOMPARE(one.files.size(), 3);
        QCOMPARE(two.files.keys(), one.files.keys());
        QCOMPARE(two.files, one.files);
        QCOMPARE(two.catalogue, one.catalogue);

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
        QCOMPARE(
            CatalogueFixture::column(QStringLiteral("SELECT Filename FROM mp3titel WHERE Filename <> ''")),
            QStringLiteral("Rec3"));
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
    }
    void badArguments()
    {
        QFETCH(QStringList, args);
        record();
        const Result r = run(args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.output.contains(QStringLiteral("encode-recorded")));
    }
};

QTEST_GUILESS_MAIN(test_EncodeRecordedCommand)
#include "test_EncodeRecordedCommand.moc"
