#pragma once

#include <QString>

class QSaveFile;

// Ends a file written under a temporary name (QSaveFile): every error checked, the cause named. QSaveFile
// alone renames a file whose last buffered bytes failed to reach the disk, so the flush is checked here,
// and the data is synced before the rename.
class SafeSave
{
public:
    // Flushes, syncs and renames `file` over its target. On failure the temporary file is removed, the
    // target stays as it was and `error` says why (German).
    static bool commit(QSaveFile& file, QString* error);
    // The first half of commit: flushes and syncs, without the rename, so that several files can be made
    // complete before the first of them replaces its original. On failure as commit.
    static bool prepare(QSaveFile& file, QString* error);
    // After a failed write: removes the temporary file and says why in `error`. Always false.
    static bool fail(QSaveFile& file, QString* error);
    // Why writing `path` failed: a full disk is named as such, anything else with the system's text.
    // `wanted` is the number of bytes the file was to hold (0 when unknown).
    static QString failureText(
        const QString& path, int errorNumber, qint64 wanted, const QString& systemText);
    // Whether writing `path` failed for want of room: the error number says so, or fewer than `wanted`
    // bytes are free where it lies (devices report a failed flush as "Unknown error"). The one place that
    // decides it; callers word the message for their file.
    static bool isDiskFull(const QString& path, int errorNumber, qint64 wanted);
};
