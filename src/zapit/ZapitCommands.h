#pragma once

#include <QStringList>

// The subcommands `import` and `export` of kanalwerk: the windows' code, run headless.
class ZapitCommands
{
public:
    static int runImport(const QStringList& args);
    static int runExport(const QStringList& args);
};
