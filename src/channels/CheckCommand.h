#pragma once

#include <QStringList>
#include <QTextStream>

// `kanalwerk check [--encoding NAME]`: the findings of ChannelCheck, one per line. Exit code 0 when there
// is nothing to report, 1 when there are findings or the tables could not be read, 2 for wrong arguments.
class CheckCommand
{
public:
    static QString synopsis();
    static QString description();
    static int run(const QStringList& args, QTextStream& out, QTextStream& err);
};
