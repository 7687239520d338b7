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
    // `kanalwerk record [--seconds N] [--service CHANNEL_ID] [--no-epg]`: records from the stored sound input
    // until N seconds have passed or SIGINT/SIGTERM arrives; one line per written track.
    static int runRecord(const QStringList& args);
};
