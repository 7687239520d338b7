#include "PulseFixture.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include "Simulator.h"
#include "TestEnvironment.h"
#include "TextTable.h"

#include <QProcess>
#include <QtTest>

namespace {
struct Result
{
    int code = -1;
    QString out;
    QString err;
};

Result finish(QProcess& process)
{
    Result r;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(5000);
        return r;
    }
    r.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
}

void startKanalwerk(QProcess& process, const QStringList& args)
{
    process.start(QStringLiteral(KANALWERK_BINARY_DIR "/src/app/kanalwerk"),
        QStringList{QStringLiteral("record")} + args);
}

Result record(const QStringList& args)
{
    QProcess process;
    startKanalwerk(process, args);
    return finish(process);
}

bool pactl(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), args);
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
} // namespace

class TestRecordCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void usageErrors_data();
    void usageErrors();
    void folderMissing();
    void receiverSilent();
    void recordsForSecondsAfterSwitching();
    void terminateEndsCleanly();

private:
    bool startSimulator(Simulator& sim, const QString& address);
    QString channelId(const Simulator& sim, const QString& name);
    TestEnvironment m_env;
    PulseFixture m_pulse;
    QString m_folder;
};

void TestRecordCommand::initTestCase()
{
    m_folder = m_env.path() + QStringLiteral("/aufnahmen");
    QVERIFY(QDir().mkpath(m_folder));
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3RecordDir, m_folder);
    QString error;
    QVERIFY2(m_pulse.start(&error), qPrintable(error));
    // The recorder takes the default input: the monitor of the sink the simulator plays into.
    QVERIFY(pactl({QStringLiteral("set-default-source"), QStringLiteral("kwcap")}));
}

void TestRecordCommand::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("seconds without number") << QStringList{QStringLiteral("--seconds"), QStringLiteral("x")};
    QTest::newRow("zero seconds") << QStringList{QStringLiteral("--seconds"), QStringLiteral("0")};
    QTest::newRow("service without id") << QStringList{QStringLiteral("--service")};
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--loud")};
}

void TestRecordCommand::usageErrors()
{
    QFETCH(QStringList, args);
    const Result r = record(args);
    QCOMPARE(r.code, 2);
    QVERIFY(r.err.contains(QLatin1String("record [--seconds N]")));
}

void TestRecordCommand::folderMissing()
{
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3RecordDir, m_folder + QStringLiteral("/fehlt"));
    const Result r = record({QStringLiteral("--seconds"), QStringLiteral("2")});
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3RecordDir, m_folder);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QLatin1String("fehlt")), qPrintable(r.err));
}

void TestRecordCommand::receiverSilent()
{
    // Nothing listens on this address: a clear receiver error, and it ends at once.
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, QStringLiteral("127.0.62.9"));
    const Result r = record({QStringLiteral("--seconds"), QStringLiteral("2")});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(TextTable::text(TextTable::dbInternet_Prozeduren, 4)), qPrintable(r.err));
}

bool TestRecordCommand::startSimulator(Simulator& sim, const QString& address)
{
    if (!sim.start(address,
            {QStringLiteral("--scenario"),
                QStringLiteral(KANALWERK_SOURCE_DIR "/tools/dbox-sim/scenarios/demo.json"),
                QStringLiteral("--channel"), QStringLiteral("Deutschlandfunk"),
                QStringLiteral("--audio-sink"), QStringLiteral("kwnull")})) {
        return false;
    }
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, address);
    return true;
}

QString TestRecordCommand::channelId(const Simulator& sim, const QString& name)
{
    QProcess curl;
    curl.start(QStringLiteral("curl"),
        {QStringLiteral("-s"),
            QStringLiteral("http://") + sim.address() + QStringLiteral("/control/channellist")});
    if (!curl.waitForFinished(5000)) {
        return QString();
    }
    for (const QByteArray& line : curl.readAllStandardOutput().split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        if (blank > 0 && QString::fromLatin1(line.mid(blank + 1)).trimmed() == name) {
            return QString::fromLatin1(line.left(blank));
        }
    }
    return QString();
}

void TestRecordCommand::recordsForSecondsAfterSwitching()
{
    Simulator sim;
    QVERIFY(startSimulator(sim, QStringLiteral("127.0.62.1")));
    const QString id = channelId(sim, QStringLiteral("Bayern 3"));
    QVERIFY(!id.isEmpty());
    const Result r
        = record({QStringLiteral("--seconds"), QStringLiteral("4"), QStringLiteral("--service"), id});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains(QStringLiteral("Aufnahme von Bayern 3 (%1)").arg(id)), qPrintable(r.out));
    bool zapped = false;
    bool askedEpg = false;
    for (const QJsonObject& request : sim.log(QStringLiteral("http"), QStringLiteral("request"))) {
        const QString target = request.value(QStringLiteral("target")).toString();
        zapped = zapped || target == QStringLiteral("/control/zapto?") + id;
        askedEpg = askedEpg || target == QStringLiteral("/control/epg?") + id;
    }
    QVERIFY(zapped);
    QVERIFY(askedEpg);
    // The database was compacted by rename: no temporary file is left.
    QVERIFY(QFile::exists(m_env.dataFolder() + QStringLiteral("/dbox.mdb")));
    QVERIFY(!QFile::exists(m_env.dataFolder() + QStringLiteral("/Temp.mdb")));
}

void TestRecordCommand::terminateEndsCleanly()
{
    Simulator sim;
    QVERIFY(startSimulator(sim, QStringLiteral("127.0.62.2")));
    QProcess process;
    startKanalwerk(process, {QStringLiteral("--no-epg")});
    QVERIFY(process.waitForStarted(5000));
    QByteArray seen;
    QTRY_VERIFY_WITH_TIMEOUT((seen += process.readAllStandardOutput()).contains("Aufnahme von"), 15000);
    QTest::qWait(1500);
    process.terminate();
    const Result r = finish(process);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(!QFile::exists(m_env.dataFolder() + QStringLiteral("/Temp.mdb")));
    // --no-epg asks no programme information.
    for (const QJsonObject& request : sim.log(QStringLiteral("http"), QStringLiteral("request"))) {
        QVERIFY(
            !request.value(QStringLiteral("target")).toString().startsWith(QLatin1String("/control/epg")));
    }
}

QTEST_GUILESS_MAIN(TestRecordCommand)
#include "test_RecordCommand.moc"
