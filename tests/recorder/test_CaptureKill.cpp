#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "recorder/WriteWavHeader.h"
#include "tests/support/PrivatePulseAudio.h"
#include "tests/support/Processes.h"
#include "tests/support/Simulator.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {
constexpr int Rate = 44100;

// Every frame of the played programme says where it lies: its number in the left sample's 15 low bits and
// the right sample's 14 low bits, with bit 14 of the right sample always set so that no frame is quiet.
// Pauses are silence (zero frames).
void counterFrame(qint64 number, char* out)
{
    const qint16 left = qint16(number & 0x7FFF);
    const qint16 right = qint16(0x4000 | ((number >> 15) & 0x3FFF));
    memcpy(out, &left, 2);
    memcpy(out + 2, &right, 2);
}

// The frame's number, or -1 for a frame that carries none.
qint64 frameNumber(const char* frame)
{
    qint16 left;
    qint16 right;
    memcpy(&left, frame, 2);
    memcpy(&right, frame + 2, 2);
    if (left < 0 || !(right & 0x4000) || right < 0)
        return -1;
    return (qint64(right & 0x3FFF) << 15) | left;
}

// The newest numbered frame of raw stereo audio, -1 when none.
qint64 newestNumber(const QByteArray& audio)
{
    for (qsizetype at = audio.size() / 4 * 4 - 4; at >= 0; at -= 4) {
        const qint64 n = frameNumber(audio.constData() + at);
        if (n >= 0)
            return n;
    }
    return -1;
}

// The programme's pause, in seconds.
constexpr double PauseStart = 3.0;
constexpr double PauseEnd = 5.0;

// Music (numbered frames) of `first` s, a pause of `pause` s, then music again of `second` s.
QByteArray programme(double first, double pause, double second)
{
    const qint64 total = qint64((first + pause + second) * Rate);
    QByteArray audio(total * 4, '\0');
    for (qint64 i = 0; i < total; ++i) {
        const double t = double(i) / Rate;
        if (t < first || t >= first + pause)
            counterFrame(i, audio.data() + i * 4);
    }
    return audio;
}
} // namespace

// A real kill -9 of `record` at chosen points of a recording; the next `recover` gives back the audio up to
// at most the last 2 s before the kill, without a gap. The figures per kill point are printed.
class TestCaptureKill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedRecordingIsRescued_data();
    void killedRecordingIsRescued();

private:
    TestEnvironment m_env;
    PrivatePulseAudio m_pulse;
    Simulator m_sim;
    QString m_wav;
};

void TestCaptureKill::initTestCase()
{
    QString error;
    QVERIFY2(m_pulse.start(&error), qPrintable(error));
    QVERIFY(m_pulse.useSourceAsDefaultInput());
    // The receiver only names the service; the test plays the programme itself.
    QVERIFY(m_sim.start({QStringLiteral("--mode"), QStringLiteral("radio")}));
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, m_sim.address());
    // A short trail, so that the third kill point lies after it without a long programme.
    Settings::write(SettingsKeys::Local, SettingsKeys::WavTrailLen, QStringLiteral("2"));
    m_wav = m_env.path() + QStringLiteral("/programme.wav");
    const QByteArray audio = programme(PauseStart, PauseEnd - PauseStart, 6.0);
    QFile file(m_wav);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wavHeaderBytes(AudioFormat::fromFlag(2048), audio.size()));
    file.write(audio);
}

void TestCaptureKill::killedRecordingIsRescued_data()
{
    QTest::addColumn<double>("killAt"); // seconds after the programme started
    // paplay starts playing about a second after it starts; the pause lies at 3 to 5 s of the programme.
    QTest::newRow("first piece, before any cut") << 2.0;
    QTest::newRow("second piece, during the first track's trail") << 6.5;
    QTest::newRow("second piece, after the trail") << 9.0;
}

void TestCaptureKill::killedRecordingIsRescued()
{
    QFETCH(double, killAt);
    const QString folder = m_env.path() + QStringLiteral("/aufnahmen-") + QString::number(killAt);
    QVERIFY(QDir().mkpath(folder));
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3RecordDir, folder);

    // The reference: what the source delivers, read as it comes.
    QProcess reference;
    reference.start(QStringLiteral("parec"),
        {QStringLiteral("-d"), PrivatePulseAudio::Source, QStringLiteral("--raw"),
            QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
            QStringLiteral("--latency-msec=10")});
    QVERIFY(reference.waitForStarted(5000));
    QByteArray heard;
    connect(&reference, &QProcess::readyReadStandardOutput, this,
        [&] { heard += reference.readAllStandardOutput(); });

    QProcess record;
    record.start(KanalwerkProgram::path(), {QStringLiteral("record"), QStringLiteral("--no-epg")});
    QVERIFY(record.waitForStarted(5000));
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += record.readAllStandardOutput()).contains("Aufnahme von"), 15000);
    QTest::qWait(500);

    QProcess player;
    player.start(QStringLiteral("paplay"), {QStringLiteral("-d"), PrivatePulseAudio::Sink, m_wav});
    QVERIFY(player.waitForStarted(5000));
    QElapsedTimer playing;
    playing.start();
    while (playing.elapsed() < qint64(killAt * 1000))
        QTest::qWait(10);
    // What has been played so far, as the reference heard it, and the kill right after.
    reference.waitForReadyRead(30);
    heard += reference.readAllStandardOutput();
    const qint64 playedUpTo = newestNumber(heard);
    record.kill();
    QVERIFY(record.waitForFinished(10000));
    QCOMPARE(record.exitStatus(), QProcess::CrashExit);
    player.kill();
    player.waitForFinished();
    reference.kill();
    reference.waitForFinished();
    QVERIFY2(playedUpTo > 0, "the reference heard nothing");
    QVERIFY(!QDir(folder).entryList({QStringLiteral("*.journal")}, QDir::Files).isEmpty());

    const CommandRun recover = KanalwerkProgram::command({QStringLiteral("recover")});
    QVERIFY2(recover.code == 0, qPrintable(recover.err + recover.out));
    const QStringList rescued = QDir(folder).entryList({QStringLiteral("*(gerettet)*.wav")}, QDir::Files);
    QCOMPARE(rescued.size(), 1);
    QFile file(folder + QLatin1Char('/') + rescued.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray audio = file.readAll().mid(WavHeaderSize);

    // The rescued audio is the stream without a gap: every numbered frame follows the one before it.
    qint64 previous = -1;
    qint64 numbered = 0;
    for (qsizetype at = 0; at + 4 <= audio.size(); at += 4) {
        const qint64 n = frameNumber(audio.constData() + at);
        if (n < 0)
            continue;
        if (previous >= 0 && n != previous + 1) {
            QFAIL(qPrintable(
                QStringLiteral("gap in the rescued audio after frame %1: %2").arg(previous).arg(n)));
        }
        previous = n;
        ++numbered;
    }
    // A kill just after the pause may come before any music of the new track reached the journal (the
    // capture hands over a fragment at a time): the rescued track is then the pause alone, and what was lost
    // is the music played since the pause ended.
    if (numbered == 0) {
        QVERIFY2(killAt > 5.0, "nothing of the first piece was rescued");
        previous = qint64(PauseEnd * Rate) - 1;
    }
    const double lost = double(playedUpTo - previous) / Rate;
    qInfo("kill at %.1f s: rescued %.2f s of music up to %.3f s of the programme; lost %.3f s", killAt,
        double(numbered) / Rate, double(previous) / Rate, lost);
    QVERIFY2(lost <= 2.0, qPrintable(QStringLiteral("%1 s lost").arg(lost)));
    QVERIFY(QDir(folder).entryList({QStringLiteral("*.journal")}, QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(TestCaptureKill)
#include "test_CaptureKill.moc"
