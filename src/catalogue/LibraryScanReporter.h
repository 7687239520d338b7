#pragma once

#include <QString>

// What a collection scan tells its window or the command line while it runs.
class LibraryScanReporter
{
public:
    virtual ~LibraryScanReporter() = default;

    // Once, when the tree is listed: how many entries (files and unreadable folders) will follow.
    virtual void listed(int entries) { (void)entries; }
    // After every entry that was entered or skipped.
    virtual void progress(int filesSeen, int titlesAdded) { (void)filesSeen, (void)titlesAdded; }
    virtual void skipped(const QString& path, const QString& reason) { (void)path, (void)reason; }
    // Asked after every entry: true ends the scan; what was scanned so far stays.
    virtual bool cancelRequested() { return false; }
};
