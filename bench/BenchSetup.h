#pragma once

// What the benchmarks share for their set-up.
#include "core/AppState.h"
#include "core/TextTable.h"
#include "db/Database.h"

#include <QTemporaryDir>

#include <cstdio>

namespace BenchSetup {
// The whole number given as argument `index`, or `fallback` when there is none.
inline int number(int argc, char* argv[], int index, int fallback)
{
    return argc > index ? QString::fromLocal8Bit(argv[index]).toInt() : fallback;
}

// Points the program's data folder and settings into `dir` (never the user's), creates dbox.mdb there and
// opens it as the shared connection. Prints the reason and returns false when that fails.
inline bool freshDatabase(const QTemporaryDir& dir)
{
    qputenv("KANALWERK_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("KANALWERK_NO_KEYRING", "1");
    QString error;
    if (!AppState::initialise(&error) || !Database::CreateDatabase(AppState::DbPath(), &error)
        || !Database::openShared(AppState::DbPath(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    TextTable::Schrift();
    return true;
}
} // namespace BenchSetup
