#pragma once

#include <QString>

// One process owns a data folder at a time: the windows and every command that opens dbox.mdb hold the lock
// file "dbox.mdb.lock" beside it, so that no second process compacts and replaces the file under a running
// one. A lock left behind by a process that no longer runs is taken over.
class DataFolderLock
{
public:
    static QString lockPath(const QString& folder);

    // Takes the lock of `folder` for this process until release() or the end of the process; a second call
    // for the same folder succeeds at once, one for another folder gives up the first. False with a German
    // error that names the process holding it.
    static bool acquire(const QString& folder, QString* error);
    static void release();
    // Whether this process holds the lock of `folder`.
    static bool holds(const QString& folder);
};
