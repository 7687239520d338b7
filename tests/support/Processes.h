#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Running outside programs in tests: the kanalwerk command line and the independent tools (sox, lame,
// ffprobe, python3 with mutagen, ...).
struct ProcessResult
{
    // The exit status; -1 when the program did not start or end in time, -2 when it crashed.
    int exitCode = -1;
    QByteArray out; // with MergedChannels: both outputs
    QByteArray err;

    bool ok() const { return exitCode == 0; }
    QString outText() const { return QString::fromUtf8(out); }
    QString errText() const { return QString::fromUtf8(err); }
};

struct ProcessOptions
{
    ProcessOptions(
        int timeout = 60000, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
        : timeoutMs(timeout)
        , environment(env)
    {
    }

    int timeoutMs; // then the program is killed
    QProcessEnvironment environment;
    QProcess::ProcessChannelMode channels = QProcess::SeparateChannels;
    QByteArray input; // written to its standard input, which is then closed
};

ProcessResult runProcess(const QString& program, const QStringList& args, const ProcessOptions& options = {});

// A run of the program as text: its exit status (as in ProcessResult) and both outputs decoded as UTF-8.
struct CommandRun
{
    int code = -1;
    QString out;
    QString err;
};

namespace KanalwerkProgram {
// The built program.
QString path();
// This process's environment with the data folder and settings of a run below `folder` (never the user's).
QProcessEnvironment environment(const QString& folder);
// Runs `kanalwerk args`.
ProcessResult run(const QStringList& args, const ProcessOptions& options = {120000});
CommandRun command(const QStringList& args, const ProcessOptions& options = {120000});
// Waits for a kanalwerk process the test started itself (to signal it, say) and takes its outputs; one that
// does not end in time is killed.
CommandRun finish(QProcess& process, int timeoutMs = 60000);
} // namespace KanalwerkProgram

// Runs /usr/bin/python3 (Debian's, with python3-mutagen) with `args`.
ProcessResult runPython(const QStringList& args, const ProcessOptions& options = {});
