/*
 * Writes the command-line messages to stdout and stderr and returns the exit codes the commands
 * pass on. Errors carry the error prefix and yield Failure, usage messages yield Usage, and report
 * routes a level to the matching writer.
 */
#include "core/Console.h"

#include "core/CoreTexts.h"

// The two streams only wrap the process's own stdout and stderr; they hold no state of a run.
QTextStream& Console::out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& Console::err()
{
    static QTextStream stream(stderr);
    return stream;
}

void Console::report(Level level, const QString& text)
{
    switch (level) {
    case Level::Error:
        // The Failure code that fail returns is discarded here.
        fail(text);
        break;
    case Level::Warning:
        warn(text);
        break;
    case Level::Note:
        note(text);
        break;
    }
}

void Console::note(const QString& text)
{
    err() << text << Qt::endl;
}

void Console::warn(const QString& text)
{
    err() << CoreTexts::warningPrefix() << text << Qt::endl;
}

int Console::fail(const QString& text)
{
    return fail(err(), text);
}

int Console::usage(const QString& synopsis, const QString& problem)
{
    return usage(err(), synopsis, problem);
}

int Console::fail(QTextStream& err, const QString& text)
{
    // The stream overloads let a caller write to a stream other than stderr with the same prefixes
    // and codes.
    err << CoreTexts::errorPrefix() << text << Qt::endl;
    return Failure;
}

int Console::usage(QTextStream& err, const QString& synopsis, const QString& problem)
{
    // The problem line appears only when one is given; the synopsis line always does.
    if (!problem.isEmpty())
        err << CoreTexts::errorPrefix() << problem << Qt::endl;
    err << CoreTexts::usagePrefix() << synopsis << Qt::endl;
    return Usage;
}
