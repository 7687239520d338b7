/*
 * Starts a separate PulseAudio daemon whose sockets, state and cookie all live in a temporary
 * folder, by pointing environment variables there. Everything started later by this process uses
 * that daemon, including pactl, parec and the code under test. Call start first; startRecording
 * and stopRecording then capture, through parec on the kwcap source, whatever reaches the kwnull
 * sink. The destructor shuts the daemon down only if start got it to answer.
 */
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

// A private PulseAudio for one test: own runtime folder, a null sink as the only output, and a remap
// source on its monitor (Qt hides monitor sources) from which parec records what was played.
class PulseFixture
{
public:
    bool start(QString* error)
    {
        if (!m_dir.isValid()) {
            *error = QStringLiteral("no temporary folder");
            return false;
        }
        const QString runtime = m_dir.path();
        // qputenv changes this process and every child started after it.
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        qputenv("PULSE_RUNTIME_PATH", (runtime + QStringLiteral("/pulse")).toLocal8Bit());
        qputenv("PULSE_STATE_PATH", (runtime + QStringLiteral("/state")).toLocal8Bit());
        qputenv("PULSE_SERVER",
            (QStringLiteral("unix:") + runtime + QStringLiteral("/pulse/native")).toLocal8Bit());
        qputenv("PULSE_COOKIE", (runtime + QStringLiteral("/cookie")).toLocal8Bit());
        QProcess daemon;
        daemon.start(QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=yes"), QStringLiteral("--exit-idle-time=-1"),
                QStringLiteral("--disallow-exit=no"), QStringLiteral("-L"),
                QStringLiteral("module-native-protocol-unix auth-anonymous=1"), QStringLiteral("-L"),
                QStringLiteral("module-null-sink sink_name=kwnull rate=44100 channels=2"),
                QStringLiteral("-L"),
                QStringLiteral("module-remap-source source_name=kwcap master=kwnull.monitor")});
        // With --daemonize=yes the launcher returns once the daemon is forked, so this waits only
        // for the launch.
        if (!daemon.waitForFinished(20000) || daemon.exitCode() != 0) {
            *error = QString::fromLocal8Bit(daemon.readAllStandardError());
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        // Polls `pactl info` every 50 ms for up to 10 s until the daemon answers.
        while (timer.elapsed() < 10000) {
            if (run(QStringLiteral("pactl"), {QStringLiteral("info")})) {
                // Set before set-default-sink, so the destructor stops the daemon even if that
                // last step fails.
                m_running = true;
                return run(
                    QStringLiteral("pactl"), {QStringLiteral("set-default-sink"), QStringLiteral("kwnull")});
            }
            QThread::msleep(50);
        }
        *error = QStringLiteral("pulseaudio did not answer");
        return false;
    }

    ~PulseFixture()
    {
        if (m_running) {
            run(QStringLiteral("pactl"), {QStringLiteral("exit")});
        }
    }

    // Records from the monitor of the null sink as raw 16-bit stereo at 44.1 kHz.
    // True once the recorder delivers audio, so nothing played afterwards is missed.
    bool startRecording()
    {
        // At least 4096 bytes must arrive within 10 s before this returns true.
        m_heard.clear();
        m_recorder.start(QStringLiteral("parec"),
            {QStringLiteral("-d"), QStringLiteral("kwcap"), QStringLiteral("--format=s16le"),
                QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
                QStringLiteral("--latency-msec=20")});
        if (!m_recorder.waitForStarted(5000)) {
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        while (m_heard.size() < 4096 && timer.elapsed() < 10000) {
            m_recorder.waitForReadyRead(100);
            m_heard += m_recorder.readAllStandardOutput();
        }
        return m_heard.size() >= 4096;
    }
    // Output not read by startRecording stays in the QProcess buffer and is collected here after
    // terminate.
    QByteArray stopRecording()
    {
        m_recorder.terminate();
        m_recorder.waitForFinished(5000);
        return m_heard + m_recorder.readAllStandardOutput();
    }

private:
    // True only for a normal exit with code 0 within 5 s.
    static bool run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    QProcess m_recorder;
    QByteArray m_heard;
    bool m_running = false;
};
