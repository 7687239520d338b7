#pragma once

#include <QString>
#include <QTextStream>

// What every subcommand prints and how it ends: results on stdout; progress, warnings and errors on stderr,
// errors with the prefix "Fehler: ". The exit codes are the same for every command.
namespace Console {
enum ExitCode : int
{
    Success = 0,
    Failure = 1, // the job failed; the reason is on stderr
    Usage = 2 // the command line was wrong; the usage is on stderr
};

// The process's standard output and error output.
QTextStream& out();
QTextStream& err();

// How heavy a reported line is: an error ("Fehler: "), a warning ("Warnung: ") or a plain note.
enum class Level
{
    Error,
    Warning,
    Note
};
// One line on stderr of that level.
void report(Level level, const QString& text);

// One line on stderr (progress, a question and its answer).
void note(const QString& text);
// "Warnung: " + text on stderr.
void warn(const QString& text);
// "Fehler: " + text on stderr; returns Failure.
int fail(const QString& text);
// `problem` as an error line when one is given, then "Aufruf: kanalwerk " + synopsis; returns Usage.
int usage(const QString& synopsis, const QString& problem = QString());

// The same lines on a given stream, for commands that tests run with their own streams.
int fail(QTextStream& err, const QString& text);
int usage(QTextStream& err, const QString& synopsis, const QString& problem = QString());
} // namespace Console
