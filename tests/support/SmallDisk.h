#pragma once

#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QString>
#include <QTemporaryDir>

#include <unistd.h>

// A full disk for a test: a small tmpfs mounted on a folder of its own (needs root; `skipReason()` says
// why not otherwise), unmounted again when the object goes.
class SmallDisk
{
public:
    explicit SmallDisk(qint64 kib)
    {
        if (::geteuid() != 0) {
            m_reason = QStringLiteral("mounting a small tmpfs needs root");
            return;
        }
        if (!m_dir.isValid()) {
            m_reason = QStringLiteral("no temporary folder");
            return;
        }
        const int code = QProcess::execute(QStringLiteral("mount"),
            {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                QStringLiteral("size=%1k").arg(kib), QStringLiteral("tmpfs"), m_dir.path()});
        if (code != 0) {
            m_reason = QStringLiteral("mount -t tmpfs failed (no CAP_SYS_ADMIN in this container?)");
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool ok() const { return m_mounted; }
    QString skipReason() const { return m_reason; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    qint64 available() const { return QStorageInfo(m_dir.path()).bytesAvailable(); }

    // Takes space with a hidden filler file until about `freeBytes` remain.
    bool leaveFree(qint64 freeBytes)
    {
        QFile filler(m_dir.filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::Append))
            return false;
        const qint64 take = available() - freeBytes;
        if (take > 0 && filler.write(QByteArray(take, 'f')) != take)
            return false;
        return filler.flush();
    }

private:
    QTemporaryDir m_dir;
    QString m_reason;
    bool m_mounted = false;
};
