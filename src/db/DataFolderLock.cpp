#include "db/DataFolderLock.h"

#include "db/DbTexts.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#include <memory>

namespace {
// The lock of the process's data folder. A lock file belongs to a process, not to an object: it lives here
// for the whole run, like the shared connection.
struct Held
{
    std::unique_ptr<QLockFile> lock;
    QString folder;
};
Held& held()
{
    static Held instance;
    return instance;
}
} // namespace

QString DataFolderLock::lockPath(const QString& folder)
{
    return QDir::cleanPath(folder) + QStringLiteral("/dbox.mdb.lock");
}

bool DataFolderLock::holds(const QString& folder)
{
    const Held& h = held();
    // A lock file that was removed under the process (its folder deleted) is no longer held.
    return h.lock && h.folder == QDir::cleanPath(folder) && QFile::exists(lockPath(folder));
}

bool DataFolderLock::acquire(const QString& folder, QString* error)
{
    if (holds(folder))
        return true;
    release();
    auto lock = std::make_unique<QLockFile>(lockPath(folder));
    // A recording holds the lock for hours: only a dead holder makes a lock stale, never its age.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        held().lock = std::move(lock);
        held().folder = QDir::cleanPath(folder);
        return true;
    }
    if (error) {
        qint64 pid = 0;
        QString host;
        QString program;
        if (lock->error() == QLockFile::LockFailedError && lock->getLockInfo(&pid, &host, &program)) {
            *error = DbTexts::folderInUse(QDir::cleanPath(folder), QString::number(pid),
                program.isEmpty() ? DbTexts::unknownProgram() : program,
                host.isEmpty() ? DbTexts::unknownHost() : host, lockPath(folder));
        } else {
            *error = DbTexts::lockNotPossible(lockPath(folder));
        }
    }
    return false;
}

void DataFolderLock::release()
{
    Held& h = held();
    if (h.lock)
        h.lock->unlock();
    h.lock.reset();
    h.folder.clear();
}
