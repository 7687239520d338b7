/*
 * Runs a PulseAudio daemon in a temporary runtime folder and steers it with pactl. start() points
 * this process's environment at the folder, launches the daemon with a null sink and a remap
 * source on its monitor, and waits until pactl gets an answer. Recording runs parec on that source
 * and collects its output in m_heard. The destructor stops the recorder first, then the daemon,
 * and prints the daemon's log if it is already gone; kill() clears m_running so that a deliberate
 * crash is not reported.
 */
#include "tests/support/PrivatePulseAudio.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <csignal>

bool PrivatePulseAudio::pactl(const QStringList& args, QByteArray* out)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), args);
    // The output is read even when the run failed; a run that takes longer than 5 seconds counts
    // as failed.
    const bool ok = process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (out)
        *out = process.readAllStandardOutput();
    return ok;
}

bool PrivatePulseAudio::start(QString* error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString runtime = m_dir.path();
    // These are set in this process before any client starts, so pactl, parec and every child
    // started later inherit them and reach only this daemon.
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("PULSE_RUNTIME_PATH", (runtime + QStringLiteral("/pulse")).toLocal8Bit());
    qputenv("PULSE_STATE_PATH", (runtime + QStringLiteral("/state")).toLocal8Bit());
    qputenv(
        "PULSE_SERVER", (QStringLiteral("unix:") + runtime + QStringLiteral("/pulse/native")).toLocal8Bit());
    qputenv("PULSE_COOKIE", (runtime + QStringLiteral("/cookie")).toLocal8Bit());
    QProcess daemon;
    daemon.start(QStringLiteral("pulseaudio"),
        // Without real-time scheduling: as root the daemon would get SCHED_RR with a CPU-time limit,
        // and a loaded machine makes the kernel kill it mid-test.
        {QStringLiteral("-n"), QStringLiteral("--daemonize=yes"), QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
            QStringLiteral("--log-target=file:%1").arg(logPath()), QStringLiteral("--disallow-exit=no"),
            QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix auth-anonymous=1"),
            QStringLiteral("-L"),
            QStringLiteral("module-null-sink sink_name=%1 rate=44100 channels=2").arg(Sink),
            QStringLiteral("-L"),
            QStringLiteral("module-remap-source source_name=%1 master=%2.monitor").arg(Source, Sink)});
    // With --daemonize=yes the launched process ends once it has handed over, so this wait ends
    // with the launcher; whether the daemon answers is checked next.
    if (!daemon.waitForFinished(20000) || daemon.exitCode() != 0) {
        *error = QString::fromLocal8Bit(daemon.readAllStandardError());
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    // Polls every 50 ms for up to 10 seconds. m_running is set before the default sink is chosen,
    // so the destructor still stops the daemon if that step fails.
    while (timer.elapsed() < 10000) {
        if (pactl({QStringLiteral("info")})) {
            m_running = true;
            return pactl({QStringLiteral("set-default-sink"), Sink});
        }
        QThread::msleep(50);
    }
    *error = QStringLiteral("pulseaudio did not answer");
    return false;
}

bool PrivatePulseAudio::useSourceAsDefaultInput()
{
    return pactl({QStringLiteral("set-default-source"), Source});
}

PrivatePulseAudio::~PrivatePulseAudio()
{
    if (m_recorder.state() != QProcess::NotRunning) {
        m_recorder.kill();
        m_recorder.waitForFinished(5000);
    }
    // A failed exit request means the daemon is no longer there; only the last 4000 bytes of its
    // log are shown.
    if (m_running && !pactl({QStringLiteral("exit")})) {
        // The daemon ended early: its log tells why.
        QFile log(logPath());
        if (log.open(QIODevice::ReadOnly))
            qWarning("PulseAudio ended during the test; its log:\n%s", log.readAll().right(4000).constData());
    }
}

QString PrivatePulseAudio::logPath() const
{
    return m_dir.filePath(QStringLiteral("pulseaudio.log"));
}

bool PrivatePulseAudio::kill()
{
    QFile pidFile(m_dir.filePath(QStringLiteral("pulse/pid")));
    if (!pidFile.open(QIODevice::ReadOnly))
        return false;
    const qint64 pid = pidFile.readAll().trimmed().toLongLong();
    // Needs a positive pid read from the daemon's pid file in its runtime folder; SIGKILL gives
    // the daemon no chance to clean up.
    if (pid <= 0 || ::kill(pid_t(pid), SIGKILL) != 0)
        return false;
    m_running = false;
    return true;
}

bool PrivatePulseAudio::startRecording()
{
    m_heard.clear();
    m_recorder.start(QStringLiteral("parec"),
        {QStringLiteral("-d"), Source, QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
            QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=20")});
    if (!m_recorder.waitForStarted(5000))
        return false;
    QElapsedTimer timer;
    timer.start();
    // 4096 bytes are 1024 stereo frames of 16 bits, about 23 ms at 44.1 kHz; receiving them proves
    // the stream flows, and the wait lasts at most 10 seconds.
    while (m_heard.size() < 4096 && timer.elapsed() < 10000) {
        m_recorder.waitForReadyRead(100);
        m_heard += m_recorder.readAllStandardOutput();
    }
    return m_heard.size() >= 4096;
}

QByteArray PrivatePulseAudio::stopRecording()
{
    m_recorder.terminate();
    m_recorder.waitForFinished(5000);
    // Audio that arrived after startRecording() returned is still in the process buffer and is
    // appended here.
    return m_heard + m_recorder.readAllStandardOutput();
}
