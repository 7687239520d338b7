#pragma once

#include <QStringList>

// The subcommand encode-recorded: the encoding window's batch, headless.
class EncodingCommands
{
public:
    static int runEncodeRecorded(const QStringList& args);
};
