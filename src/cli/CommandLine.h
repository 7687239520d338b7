#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Subcommands of `kanalwerk`: the same code as the windows, run without a display.
class CommandLine
{
public:
    struct Command
    {
        QString name;
        QString synopsis; // e.g. "import FILE [--replace-bouquets]"
        QString description; // one line, German
        std::function<int(const QStringList& args)> run;
    };

    static const std::vector<Command>& commands();
    static QString usage();
    // Runs a subcommand; returns its exit code, or -1 when args name no subcommand.
    static int run(const QStringList& args);
};
