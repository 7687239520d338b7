#include "platform/WavLayout.h"
#include "recorder/MarginFile.h"
#include "recorder/WriteWavHeader.h"
#include "tests/recorder/PauseScan.h"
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

namespace {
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
} // namespace

class TestSplitCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::exists(KanalwerkProgram::path()));
        QVERIFY(Simulator::writeProgramme(m_dir.filePath(QStringLiteral("programme.wav")), 60,
            {QStringLiteral("--piece-length"), QStringLiteral("15")}));
    }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_out = m_env->path() + QStringLiteral("/tracks");
        QVERIFY(QDir().mkpath(m_out));
    }

    void programmeBecomesTracks()
    {
        const QString wav = m_dir.filePath(QStringLiteral("programme.wav"));
        const QByteArray pcm = pcmOf(wav);
        const auto pauses = findPauses(pcm);
        QVERIFY2(pauses.size() >= 3, qPrintable(QString::number(pauses.size())));

        const CommandRun r
            = KanalwerkProgram::command({QStringLiteral("split"), wav, QStringLiteral("--into"), m_out});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One track per piece: each piece ends in a pause, and the file ends in the last one.
        QCOMPARE(lines.size(), pauses.size());
        QByteArray joined;
        double previousEnd = 0;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(m_env->dataFolder() + QStringLiteral("/dbox.mdb"));
        QVERIFY(db.open());
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList f = lines[i].split(QLatin1Char(' '));
            QCOMPARE(f.size(), 4);
            QCOMPARE(f[0].toInt(), i + 1);
            const double start = f[1].toDouble();
            const double end = f[2].toDouble();
            QCOMPARE(start, previousEnd);
            previousEnd = end;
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
            q.addBindValue(f[3].chopped(4));
            QVERIFY(q.exec() && q.next());
            MarginFile margin;
            QString error;
            QVERIFY2(MarginFile::read(MarginFile::path(m_out, q.value(0).toLongLong()), &margin, &error),
                qPrintable(error));
            QCOMPARE(margin.trackDataLength, quint32(track.size()));
            QCOMPARE(margin.tail, pcm.mid(joined.size(), margin.tail.size()));
            QCOMPARE(margin.head.isEmpty(), i == 0);
        }
        db.close();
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
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].startsWith(QStringLiteral("1 0.000 40.000 ")));
    }

    void badInputsFailCleanly_data()
    {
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
            out.write(in.read(in.size() / 2));
        } else if (kind == QLatin1String("folder")) {
            wav = source;
            into = m_env->path() + QStringLiteral("/gibt-es-nicht");
        }
        const CommandRun r
            = KanalwerkProgram::command({QStringLiteral("split"), wav, QStringLiteral("--into"), into});
        QVERIFY(r.code != 0);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(r.out, QString());
        QCOMPARE(QDir(m_out).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TestEnvironment> m_env;
    QString m_out;
};

QTEST_GUILESS_MAIN(TestSplitCommand)
#include "test_SplitCommand.moc"
