#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private PulseAudio for one test: own runtime folder (so parallel runs never meet), a null sink as the
// only output, and a remap source on its monitor (Qt hides monitor sources) from which parec records what
// was played. Stopped with the object.
class PrivatePulseAudio
{
public:
    // The null sink everything plays into, and the source that hears it.
    static inline const QString Sink = QStringLiteral("kwnull");
    static inline const QString Source = QStringLiteral("kwcap");

    PrivatePulseAudio() = default;
    PrivatePulseAudio(const PrivatePulseAudio&) = delete;
    PrivatePulseAudio& operator=(const PrivatePulseAudio&) = delete;
    ~PrivatePulseAudio();

    // Starts the daemon and points this process's PulseAudio clients (and its children) at it.
    bool start(QString* error);
    // Makes Source the default input, for recorders that take the default.
    bool useSourceAsDefaultInput();

    // Records from the monitor of the null sink as raw 16-bit stereo at 44.1 kHz.
    // True once the recorder delivers audio, so nothing played afterwards is missed.
    bool startRecording();
    QByteArray stopRecording();

    // Kills the daemon as a crash would; its clients see the connection end.
    bool kill();

    // Runs pactl with `args`; true when it ends with status 0. Its output goes to `out` when given.
    static bool pactl(const QStringList& args, QByteArray* out = nullptr);

private:
    QString logPath() const;

    QTemporaryDir m_dir;
    QProcess m_recorder;
    QByteArray m_heard;
    bool m_running = false;
};
