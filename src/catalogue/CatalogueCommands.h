#pragma once

#include <QStringList>
#include <QTextStream>

// `kanalwerk library …`, `kanalwerk catalogue …` and `kanalwerk favorites …` on the shared connection.
// Each run function returns the exit code: 0 done, 1 failed, 2 wrong arguments.
class CatalogueCommands
{
public:
    // Checks the arguments without touching the database.
    static bool validLibrary(const QStringList& args, QString* error = nullptr);
    static bool validCatalogue(const QStringList& args, QString* error = nullptr);
    static bool validFavorites(const QStringList& args, QString* error = nullptr);

    // library scan DIR [--subdirs]: counts on out, skipped files with their reasons as "path<TAB>reason".
    static int runLibrary(const QStringList& args, QTextStream& out, QTextStream& err);
    // catalogue artists [--selected] | titles ARTIST | duplicates: tab-separated lines on out.
    static int runCatalogue(const QStringList& args, QTextStream& out, QTextStream& err);
    // favorites export FILE | import FILE.
    static int runFavorites(const QStringList& args, QTextStream& out, QTextStream& err);
};
