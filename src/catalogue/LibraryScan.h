#pragma once

#include <QString>
#include <QVector>

class Catalogue;
class LibraryScanReporter;

// Reads the tags of every "*.mp3" file of a folder (and its subfolders) and enters artist and title into
// the catalogue. A file that cannot be used is skipped and counted, never fatal; symlinked folders are
// not followed. Rows are written in batches, one transaction each.
class LibraryScan
{
public:
    static constexpr int BatchSize = 1000;

    struct Skip
    {
        QString path;
        QString reason;
    };
    struct Result
    {
        int filesSeen = 0; // files with artist and title
        int titlesAdded = 0;
        bool cancelled = false;
        QVector<Skip> skipped;
    };

    LibraryScan(Catalogue& catalogue, LibraryScanReporter* reporter = nullptr);

    // False when the folder cannot be read or the database fails; rows of finished batches stay.
    bool run(const QString& folder, bool withSubfolders, Result* result, QString* error = nullptr);

    // There are no drives here: a folder is ready when it exists and can be read.
    static bool folderReady(const QString& folder);
    // The day a file came into being (its birth time, else its last change), in UTC, as an ISO date.
    static QString fileDate(const QString& path);

private:
    Catalogue& m_catalogue;
    LibraryScanReporter* m_reporter;
};
