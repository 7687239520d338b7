/*
 * Runs a program to its end with the options' environment, channel mode, input and time limit, and
 * returns its exit status and both outputs. The kanalwerk helpers build on this with the built
 * binary and an environment confined to a test folder.
 */
#include "tests/support/Processes.h"

ProcessResult runProcess(const QString& program, const QStringList& args, const ProcessOptions& options)
{
    ProcessResult result;
    QProcess process;
    process.setProcessEnvironment(options.environment);
    process.setProcessChannelMode(options.channels);
    process.start(program, args);
    // A program that does not start within 10 seconds, or that runs past its time limit and is
    // killed, leaves exitCode at -1 and both outputs empty.
    if (!process.waitForStarted(10000))
        return result;
    if (!options.input.isEmpty())
        process.write(options.input);
    // Closed even when there is no input, so a program that reads standard input until its end
    // does not wait forever.
    process.closeWriteChannel();
    if (!process.waitForFinished(options.timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

namespace KanalwerkProgram {

QString path()
{
    return QStringLiteral(KANALWERK_BINARY_DIR "/src/app/kanalwerk");
}

QProcessEnvironment environment(const QString& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Data and settings go below `folder`, and the keyring is turned off by a variable.
    env.insert(QStringLiteral("KANALWERK_HOME"), folder + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    env.insert(QStringLiteral("KANALWERK_NO_KEYRING"), QStringLiteral("1"));
    return env;
}

ProcessResult run(const QStringList& args, const ProcessOptions& options)
{
    return runProcess(path(), args, options);
}

CommandRun command(const QStringList& args, const ProcessOptions& options)
{
    const ProcessResult result = run(args, options);
    return {result.exitCode, result.outText(), result.errText()};
}

CommandRun finish(QProcess& process, int timeoutMs)
{
    CommandRun r;
    // The same limits as runProcess apply: -1 after a timeout and kill, -2 after a crash.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        return r;
    }
    r.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
}

} // namespace KanalwerkProgram

ProcessResult runPython(const QStringList& args, const ProcessOptions& options)
{
    return runProcess(QStringLiteral("/usr/bin/python3"), args, options);
}
