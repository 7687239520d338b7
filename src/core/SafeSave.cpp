/*
 * Finishes QSaveFile writes so that a failure leaves the target untouched and is worded by its
 * cause. prepare flushes and fsyncs, commit adds the rename, and fail handles a write that has
 * already gone wrong. All three word their failures through failureText, which asks isDiskFull
 * whether errno or the free space points to a full disk.
 */
#include "core/SafeSave.h"

#include "core/CoreTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
bool failAndCancel(QSaveFile& file, int errorNumber, const QString& systemText, QString* error)
{
    // The position counts what the writer handed over: what the file was to hold at least.
    const qint64 wanted = file.pos();
    const QString path = file.fileName();
    file.cancelWriting();
    file.commit(); // removes the temporary file at once instead of at destruction; returns false
    if (error)
        *error = SafeSave::failureText(path, errorNumber, wanted, systemText);
    return false;
}
} // namespace

bool SafeSave::prepare(QSaveFile& file, QString* error)
{
    // Cleared first, so a failed flush that sets no errno yields 0, and then only the free-space
    // check can name a full disk.
    errno = 0;
    if (!file.flush())
        return failAndCancel(file, errno, file.errorString(), error);
    if (::fsync(file.handle()) != 0) {
        const int syncError = errno;
        return failAndCancel(file, syncError, QString::fromLocal8Bit(strerror(syncError)), error);
    }
    return true;
}

bool SafeSave::commit(QSaveFile& file, QString* error)
{
    if (!prepare(file, error))
        return false;
    errno = 0;
    if (!file.commit()) {
        const int commitError = errno;
        // Wanted is 0 here, so after a failed rename only ENOSPC or EDQUOT count as a full disk.
        if (error)
            *error = failureText(file.fileName(), commitError, 0, file.errorString());
        return false;
    }
    return true;
}

bool SafeSave::fail(QSaveFile& file, QString* error)
{
    // Read first, before any other call can change errno.
    const int writeError = errno;
    return failAndCancel(file, writeError, file.errorString(), error);
}

QString SafeSave::failureText(const QString& path, int errorNumber, qint64 wanted, const QString& systemText)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const QString file = QDir::toNativeSeparators(path);
    if (isDiskFull(path, errorNumber, wanted))
        return CoreTexts::noSpaceLeft(folder, file);
    return CoreTexts::writeFailedKept(file, systemText);
}

bool SafeSave::isDiskFull(const QString& path, int errorNumber, qint64 wanted)
{
    if (errorNumber == ENOSPC || errorNumber == EDQUOT)
        return true;
    if (wanted <= 0)
        return false;
    QStorageInfo storage(QFileInfo(path).absolutePath());
    storage.refresh();
    // bytesAvailable is -1 when unknown, and the check excludes that case; wanting 10 MB with 4 MB
    // free counts as full.
    return storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < wanted;
}
