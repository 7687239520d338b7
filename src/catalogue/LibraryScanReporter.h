#pragma once

#include <QString>

// What a collection scan tells its window or the command line while it runs.
class LibraryScanReporter
{
public:
    virtual ~LibraryScanReporter() = default;

    // After every file that was entered or skipped; a window lets pending events run here.
    virtual void progress(int filesSeen, int titlesAdded) { (void)filesSeen, (void)titlesAdded; }
    virtual void skipped(const QString& path, const QString& reason) { (void)path, (void)reason; }
    // Asked after every file: true ends the scan; what was scanned so far stays.
    virtual bool cancelRequested() { return false; }
};
