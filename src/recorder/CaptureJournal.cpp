#include "recorder/CaptureJournal.h"

#include "core/SafeSave.h"
#include "recorder/RecorderTexts.h"
#include "recorder/WriteWavHeader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
QString systemText(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

// A new file of this process, locked for its whole life; -1 with errno on failure.
int createLocked(const QString& path, bool exclusive)
{
    const QByteArray name = QFile::encodeName(path);
    const int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (exclusive ? O_EXCL : O_TRUNC);
    const int fd = ::open(name.constData(), flags, 0644);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
    }
    return fd;
}
} // namespace

CaptureJournal::~CaptureJournal()
{
    // A process that ends normally has written or chosen to drop what the journal holds.
    discard();
}

bool CaptureJournal::writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool CaptureJournal::open(const QString& folder, const AudioFormat& format, QString* error)
{
    close();
    m_folder = QDir::cleanPath(folder);
    m_format = format;
    m_words = 0;
    m_failed = false;
    m_detailsWritten = false;
    // The process and the moment make the name unique, so a new run never overwrites a dead run's journal.
    m_path = m_folder
        + QStringLiteral("/kanalwerk-%1-%2")
              .arg(QCoreApplication::applicationPid())
              .arg(QDateTime::currentMSecsSinceEpoch())
        + suffix();
    m_fd = createLocked(m_path, true);
    const QByteArray header = wavHeaderBytes(format, 0);
    if (m_fd < 0 || !writeAll(m_fd, header.constData(), header.size())) {
        const int number = errno;
        if (error)
            *error = RecorderTexts::journalFailed(m_path, systemText(number));
        if (m_fd >= 0) {
            ::close(m_fd);
            ::unlink(QFile::encodeName(m_path).constData());
        }
        m_fd = -1;
        return false;
    }
    m_sinceSync.start();
    return true;
}

bool CaptureJournal::append(std::span<const qint16> words, QString* error)
{
    if (m_fd < 0 || m_failed)
        return m_fd >= 0;
    if (!writeAll(m_fd, reinterpret_cast<const char*>(words.data()), qint64(words.size()) * 2)) {
        const int number = errno;
        m_failed = true;
        if (error)
            *error = RecorderTexts::journalFailed(m_path, systemText(number));
        return false;
    }
    m_words += qint64(words.size());
    // Written bytes survive a killed process; the sync makes them survive a power loss too.
    if (m_sinceSync.elapsed() >= SyncIntervalMs) {
        ::fdatasync(m_fd);
        m_sinceSync.restart();
    }
    return true;
}

bool CaptureJournal::keepLast(qint64 words, QString* error)
{
    if (m_fd < 0 || m_failed || words >= m_words)
        return true;
    words = std::max<qint64>(0, words);
    const QString fresh = m_path + QStringLiteral(".new");
    const int fd = createLocked(fresh, false);
    const QByteArray header = wavHeaderBytes(m_format, 0);
    bool ok = fd >= 0 && writeAll(fd, header.constData(), header.size());
    // The words to keep are read back from the old journal: the store may no longer hold all of them.
    const QByteArray name = QFile::encodeName(m_path);
    const int in = ok ? ::open(name.constData(), O_RDONLY | O_CLOEXEC) : -1;
    ok = ok && in >= 0;
    qint64 offset = WavHeaderSize + (m_words - words) * 2;
    qint64 left = words * 2;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    while (ok && left > 0) {
        const ssize_t n = ::pread(in, chunk.data(), size_t(std::min<qint64>(left, chunk.size())), offset);
        if (n <= 0) {
            ok = false;
            break;
        }
        ok = writeAll(fd, chunk.constData(), n);
        offset += n;
        left -= n;
    }
    const int number = errno;
    if (in >= 0)
        ::close(in);
    ok = ok && ::fdatasync(fd) == 0 && ::rename(QFile::encodeName(fresh).constData(), name.constData()) == 0;
    if (!ok) {
        if (fd >= 0) {
            ::close(fd);
            ::unlink(QFile::encodeName(fresh).constData());
        }
        // The old journal stays as it was and goes on growing: more than needed, never less.
        if (error)
            *error = RecorderTexts::journalFailed(m_path, systemText(number));
        return false;
    }
    // The new file is locked and in place: the old one can go.
    ::close(m_fd);
    m_fd = fd;
    m_words = words;
    m_sinceSync.restart();
    return true;
}

void CaptureJournal::setDetails(const TrackDetails& texts, const QDateTime& start)
{
    if (m_fd < 0)
        return;
    const bool same = m_detailsWritten && texts.interpret == m_texts.interpret && texts.titel == m_texts.titel
        && texts.album == m_texts.album && texts.jahr == m_texts.jahr && texts.genre == m_texts.genre
        && start == m_start;
    if (same)
        return;
    m_texts = texts;
    m_start = start;
    m_detailsWritten = true;
    QJsonObject o;
    o.insert(QStringLiteral("interpret"), texts.interpret);
    o.insert(QStringLiteral("titel"), texts.titel);
    o.insert(QStringLiteral("album"), texts.album);
    o.insert(QStringLiteral("jahr"), texts.jahr);
    o.insert(QStringLiteral("genre"), texts.genre);
    if (start.isValid())
        o.insert(QStringLiteral("start"), start.toString(Qt::ISODate));
    QSaveFile file(sidePath(m_path));
    QString ignored;
    // Without its side file the journal is still rescued, only without names.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(o).toJson(QJsonDocument::Compact)) < 0) {
        SafeSave::fail(file, &ignored);
        return;
    }
    SafeSave::commit(file, &ignored);
}

void CaptureJournal::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void CaptureJournal::discard()
{
    if (m_fd < 0)
        return;
    // Deleted while still locked: a rescue never sees a journal half gone.
    ::unlink(QFile::encodeName(sidePath(m_path)).constData());
    ::unlink(QFile::encodeName(m_path).constData());
    close();
}

void CaptureJournal::keep()
{
    close();
}
