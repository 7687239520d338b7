#pragma once

#include <QStringList>
#include <QTextStream>

// `kanalwerk bouquets ...`: the bouquet operations without windows, on the shared connection.
class BouquetCommands
{
public:
    static QString synopsis();
    static QString description();
    // Runs one verb (list, add, rename, move, delete) with its arguments; returns the exit code:
    // 0 done, 1 the operation failed, 2 wrong arguments. Messages go to err.
    static int run(const QStringList& args, QTextStream& out, QTextStream& err);
    // Checks the arguments without touching the database.
    static bool validArguments(const QStringList& args, QString* error = nullptr);
};
