#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "receiver/ReceiverTexts.h"
#include "recorder/RecorderTexts.h"
#include "tests/recorder/CpuHog.h"
#include "tests/support/LoopbackAddress.h"
#include "tests/support/PrivatePulseAudio.h"
#include "tests/support/Processes.h"
#include "tests/support/Simulator.h"
#include "tests/support/TestEnvironment.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QtTest>

namespace {
CommandRun record(const QStringList& args)
{
    return KanalwerkProgram::command(QStringList{QStringLiteral("record")} + args, {60000});
}

void startKanalwerk(QProcess& process, const QStringList& args)
{
    process.start(KanalwerkProgram::path(), QStringList{QStringLiteral("record")} + args);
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
    void namesTracksFromProgrammeInformation();
    // Kills the sound server: keep it the last test.
    void soundServerEndingStopsTheRecording();

private:
    bool startSimulator(Simulator& sim);
    // Starts the simulator and `record --no-epg`, and returns once it has recorded for a moment.
    void startRecordingWithoutEpg(Simulator& sim, QProcess& process);
    TestEnvironment m_env;
    PrivatePulseAudio m_pulse;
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
    QVERIFY(m_pulse.useSourceAsDefaultInput());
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
    const CommandRun r = record(args);
    QCOMPARE(r.code, 2);
    QVERIFY(r.err.contains(QLatin1String("record [--seconds N]")));
}

void TestRecordCommand::folderMissing()
{
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3RecordDir, m_folder + QStringLiteral("/fehlt"));
    const CommandRun r = record({QStringLiteral("--seconds"), QStringLiteral("2")});
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3RecordDir, m_folder);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QLatin1String("fehlt")), qPrintable(r.err));
}

void TestRecordCommand::receiverSilent()
{
    // Nothing listens on this address: a clear receiver error, and it ends at once.
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, LoopbackAddress::unused());
    const CommandRun r = record({QStringLiteral("--seconds"), QStringLiteral("2")});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(ReceiverTexts::receiverNotAnswering()), qPrintable(r.err));
}

bool TestRecordCommand::startSimulator(Simulator& sim)
{
    if (!sim.start({QStringLiteral("--scenario"),
            QStringLiteral(KANALWERK_SOURCE_DIR "/tools/dbox-sim/scenarios/demo.json"),
            QStringLiteral("--channel"), QStringLiteral("Deutschlandfunk"), QStringLiteral("--audio-sink"),
            PrivatePulseAudio::Sink})) {
        return false;
    }
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, sim.address());
    return true;
}

void TestRecordCommand::startRecordingWithoutEpg(Simulator& sim, QProcess& process)
{
    QVERIFY(startSimulator(sim));
    startKanalwerk(process, {QStringLiteral("--no-epg")});
    QVERIFY(process.waitForStarted(5000));
    QByteArray seen;
    QTRY_VERIFY_WITH_TIMEOUT((seen += process.readAllStandardOutput()).contains("Aufnahme von"), 15000);
    QTest::qWait(1500);
}

void TestRecordCommand::recordsForSecondsAfterSwitching()
{
    Simulator sim;
    QVERIFY(startSimulator(sim));
    const QString id = sim.channelId(QStringLiteral("Bayern 3"));
    QVERIFY(!id.isEmpty());
    const CommandRun r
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
    QProcess process;
    startRecordingWithoutEpg(sim, process);
    if (QTest::currentTestFailed())
        return;
    process.terminate();
    const CommandRun r = KanalwerkProgram::finish(process);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(!QFile::exists(m_env.dataFolder() + QStringLiteral("/Temp.mdb")));
    // --no-epg asks no programme information.
    for (const QJsonObject& request : sim.log(QStringLiteral("http"), QStringLiteral("request"))) {
        QVERIFY(
            !request.value(QStringLiteral("target")).toString().startsWith(QLatin1String("/control/epg")));
    }
}

void TestRecordCommand::namesTracksFromProgrammeInformation()
{
    // Four pieces of nine seconds, one in each naming form, after one already running at the start.
    QTemporaryFile scenario(QDir::tempPath() + QStringLiteral("/record-XXXXXX.json"));
    QVERIFY(scenario.open());
    scenario.write(R"({"mode": "radio", "channel": "Bayern 3", "sound": {"pause": 2.0, "depth_db": -60},
      "channels": {"Bayern 3": [
        {"start": -3, "duration": 9, "form": "interpret", "artist": "Vorher", "piece": "Schon da"},
        {"duration": 9, "form": "interpret", "artist": "Nova", "piece": "Blue Day", "album": "Sea", "year": "1990"},
        {"duration": 9, "form": "artist", "artist": "Kalte Sonne", "piece": "Regen"},
        {"duration": 9, "form": "komponist", "artist": "Max Mayer", "piece": "Sonate in D"},
        {"duration": 9, "form": "dash", "artist": "Laura Fox", "piece": "Ocean Lights"},
        {"duration": 120, "title": "Nachrichten", "info1": "Aus Bayern", "info2": "Mit Wetter"}]}})");
    scenario.flush();
    const QString folder = m_env.path() + QStringLiteral("/benannt");
    QVERIFY(QDir().mkpath(folder));
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3RecordDir, folder);
    Settings::write(SettingsKeys::Local, SettingsKeys::WavTrailLen, QStringLiteral("6"));
    Simulator sim;
    QVERIFY(sim.start({QStringLiteral("--scenario"), scenario.fileName(), QStringLiteral("--audio-sink"),
        PrivatePulseAudio::Sink}));
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, sim.address());

    QProcess process;
    // A poll every 100 blocks (about 0.7 s of audio) instead of 1,000: a track of a few seconds is named.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KANALWERK_EPG_POLL_BLOCKS"), QStringLiteral("100,64"));
    process.setProcessEnvironment(environment);
    // The last piece ends about 42 s after the start; the stop comes while it waits for its trail. Both
    // cores are busy meanwhile: a late scan of the ring must not cost a piece its name.
    CommandRun r;
    {
        CpuHog hog;
        QCOMPARE(hog.running(), 2);
        startKanalwerk(process, {QStringLiteral("--seconds"), QStringLiteral("44")});
        r = KanalwerkProgram::finish(process);
    }
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3RecordDir, m_folder);
    Settings::remove(SettingsKeys::Local, SettingsKeys::WavTrailLen);
    QVERIFY2(r.code == 0, qPrintable(r.err));

    const QStringList expected
        = {QStringLiteral("Kalte Sonne - Regen.wav"), QStringLiteral("Laura Fox - Ocean Lights.wav"),
            QStringLiteral("Max Mayer - Sonate in D.wav"), QStringLiteral("Nova - Blue Day.wav")};
    QStringList tracks = QDir(folder).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
    const qsizetype margins
        = tracks.removeIf([](const QString& n) { return n.startsWith(QLatin1Char('_')); });
    // The stop ends the running piece (the news after the last cut) as a track of its own, unnamed; a
    // busy machine may stop before a second of it was recorded.
    const qsizetype running
        = tracks.removeIf([](const QString& n) { return n.startsWith(QLatin1String("Track")); });
    QVERIFY2(running <= 1, qPrintable(r.out + r.err));
    QVERIFY2(tracks == expected, qPrintable(r.out + r.err));
    QCOMPARE(int(margins), 4 + int(running));
    // One line per track on stdout, in the order they were written.
    QStringList printed;
    for (const QString& line : r.out.split(QLatin1Char('\n'))) {
        for (const QString& name : expected) {
            if (line.endsWith(QLatin1Char(' ') + name))
                printed << name;
        }
    }
    QCOMPARE(printed, (QStringList{expected.at(3), expected.at(0), expected.at(2), expected.at(1)}));
}

QTEST_GUILESS_MAIN(TestRecordCommand)
void TestRecordCommand::soundServerEndingStopsTheRecording()
{
    Simulator sim;
    QProcess process;
    startRecordingWithoutEpg(sim, process);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_pulse.kill());
    // The recording ends by itself, says why once, and leaves the database whole.
    const CommandRun r = KanalwerkProgram::finish(process, 20000);
    QCOMPARE(r.code, 1);
    QCOMPARE(r.err.count(QStringLiteral("liefert keinen Ton mehr")), 1);
    QVERIFY(!QFile::exists(m_env.dataFolder() + QStringLiteral("/Temp.mdb")));

    // Without a sound server there is no input at all: say that, not that an unnamed device went away.
    const CommandRun again
        = record({QStringLiteral("--no-epg"), QStringLiteral("--seconds"), QStringLiteral("2")});
    QCOMPARE(again.code, 1);
    QVERIFY2(again.err.contains(RecorderTexts::noInputDevice()), qPrintable(again.err));
}

#include "test_RecordCommand.moc"
