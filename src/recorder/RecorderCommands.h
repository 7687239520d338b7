#pragma once

#include <QStringList>

// The recorder's command-line jobs.
class RecorderCommands
{
public:
    // `kanalwerk devices`: the sound inputs with number, description and formats; the stored one marked.
    static int runDevices(const QStringList& args);
    // `kanalwerk split IN.wav [--into DIR] [--noise-level N]`.
    static int runSplit(const QStringList& args);
};
