#pragma once

#include <QString>
#include <QVector>

#include <atomic>
#include <functional>

class Catalogue;
class LibraryScanReporter;

// Reads the tags of every "*.mp3" file of a folder (and its subfolders) and enters artist and title into
// the catalogue. A file that cannot be used is skipped and counted, never fatal; symlinked folders are
// not followed. The file work (read) needs no database and runs on any thread; the rows are written by
// enter, in batches of one short transaction each, so another writer on the same connection only ever
// waits for one batch's inserts, never for the reading of files.
class LibraryScan
{
public:
    // A batch is handed over at this many files or after this long, whichever comes first. A window keeps
    // batches short (its thread writes them between events); the command line has no other writer.
    struct BatchLimits
    {
        int files = 256;
        int milliseconds = 100;
    };
    static constexpr BatchLimits WindowBatches{256, 100};
    static constexpr BatchLimits CommandBatches{1000, 1000};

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

    // One file as read: its tag texts (artist and title escaped for the catalogue), or why it is skipped.
    struct Entry
    {
        QString path;
        QString skipReason;
        QString interpret, titel, album, jahr, genre, created;
    };
    struct Batch
    {
        QVector<Entry> entries;
        int listed = -1; // set once, before the first entry: how many entries the scan will hand over
    };

    LibraryScan(Catalogue& catalogue, LibraryScanReporter* reporter = nullptr);

    // Reads on a second thread while this one writes, in batches of CommandBatches. False when the folder
    // cannot be read or the database fails; rows of finished batches stay.
    bool run(const QString& folder, bool withSubfolders, Result* result, QString* error = nullptr);

    // Lists the tree (a folder's subfolders are listed before any is scanned), then reads every file's tags
    // and hands them over in order. Stops early once `stop` is set.
    static void read(const QString& folder, bool withSubfolders, BatchLimits limits,
        const std::atomic_bool& stop, const std::function<void(Batch&&)>& deliver);
    // Enters one batch in one transaction on the catalogue's connection, reporting every entry. Sets
    // result->cancelled and stops when the reporter asks to; what was entered until then is committed.
    // False when the database fails; the batch is then lost and its files count as skipped.
    bool enter(const Batch& batch, Result* result, QString* error = nullptr);

    // There are no drives here: a folder is ready when it exists and can be read.
    static bool folderReady(const QString& folder);
    // The day a file came into being (its birth time, else its last change), in UTC, as an ISO date.
    static QString fileDate(const QString& path);

private:
    Catalogue& m_catalogue;
    LibraryScanReporter* m_reporter;
};
