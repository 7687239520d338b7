#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QString>
#include <QTemporaryDir>

#include <unistd.h>

// A small tmpfs of the test's own, mounted over a temporary folder, that a test fills to make a full disk
// real. Mounting needs root; mount() says why it could not, so the test can skip with that reason.
class FullDisk
{
public:
    ~FullDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
    }

    bool mount(qint64 bytes, QString* why)
    {
        if (::geteuid() != 0) {
            *why = QStringLiteral("a full disk needs a tmpfs of its own, and mounting one needs root");
            return false;
        }
        if (!m_dir.isValid()) {
            *why = QStringLiteral("no temporary folder for the mount point");
            return false;
        }
        const int code = QProcess::execute(QStringLiteral("mount"),
            {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                QStringLiteral("size=%1").arg(bytes), QStringLiteral("tmpfs"), m_dir.path()});
        if (code != 0) {
            *why = QStringLiteral("mount -t tmpfs failed (%1): no right to mount here").arg(code);
            return false;
        }
        m_mounted = true;
        return true;
    }

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Fills the disk with a filler file until at most `leave` bytes stay free.
    bool fill(qint64 leave = 0)
    {
        QFile filler(m_dir.filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (free() > leave) {
            const qint64 room = free() - leave;
            if (filler.write(block.constData(), qMin<qint64>(room, block.size())) <= 0)
                break;
        }
        return free() <= leave;
    }

    qint64 free() const
    {
        QStorageInfo storage(m_dir.path());
        storage.refresh();
        return storage.bytesAvailable();
    }

    // Space again, for a write that must succeed after the failure.
    void empty() { QFile::remove(m_dir.filePath(QStringLiteral(".filler"))); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
