/*
 * Writes the encoder's output through a POSIX file descriptor into a hidden temporary file in the
 * target's folder, and moves it to its real name only in CloseFile. The flow is: setFilename
 * creates the temporary file, WriteBufferToFile appends the first bytes of the shared buffer, and
 * writeAt overwrites bytes at a fixed offset. CloseFile then syncs, closes, renames and syncs the
 * folder, while Discard or the destructor unlinks an unfinished file. Each failure goes through
 * fail, which records the code, message and errno in an EncoderError.
 */
#include "encoder/cMp3Writer.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// write and pwrite may take fewer bytes than asked, so this loops until all n are written. For
// example, 8192 bytes of which 5000 are taken leads to a second call for the other 3192. A
// negative offset writes at the current file position; otherwise pwrite writes at offset + done
// and leaves that position alone. EINTR is retried, and a zero return is reported as ENOSPC so the
// loop cannot spin.
bool writeAll(int fd, const unsigned char* data, qint64 n, qint64 offset, int* systemError)
{
    qint64 done = 0;
    while (done < n) {
        const ssize_t w = offset < 0 ? ::write(fd, data + done, size_t(n - done))
                                     : ::pwrite(fd, data + done, size_t(n - done), off_t(offset + done));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            *systemError = w < 0 ? errno : ENOSPC;
            return false;
        }
        done += w;
    }
    return true;
}

// The rename is only durable once the folder's entry is on the disk as well.
void syncFolder(const QString& path)
{
    // If the folder cannot be opened, the sync is skipped; the rename has already happened by
    // then.
    const int dir
        = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}
} // namespace

// Callers return this value as their own result. systemError stays 0 when no system call failed.
bool cMp3Writer::fail(Code code, EncoderError* error, int systemError)
{
    EncoderError e;
    switch (code) {
    case CannotAllocate:
        e = EncoderError::make(EncoderError::Mp3WriterBase, code, QStringLiteral("AllocateBuffer"),
            QStringLiteral("Unable to allocate output buffer for writing"));
        break;
    case CannotOpen:
        e = EncoderError::make(EncoderError::Mp3WriterBase, code, QStringLiteral("OpenFile"),
            QStringLiteral("Unable to open file for writing"));
        break;
    case MoreThanBuffer:
        e = EncoderError::make(EncoderError::Mp3WriterBase, code, QStringLiteral("WriteBufferToFile"),
            QStringLiteral("Cannot write more data than is available in the buffer"));
        break;
    case NotOpen:
        e = EncoderError::make(EncoderError::Mp3WriterBase, code, QStringLiteral("WriteBufferToFile"),
            QStringLiteral("File not open for writing"));
        break;
    case WriteFailed:
        e = EncoderError::make(EncoderError::Mp3WriterBase, code, QStringLiteral("WriteBufferToFile"),
            QStringLiteral("Failed to write buffer to file"));
        break;
    }
    e.systemError = systemError;
    return setEncoderError(error, e);
}

// The old buffer is released first, so a refused or failed request leaves the buffer empty rather
// than keeping the old size.
bool cMp3Writer::setBufferSize(int bytes, EncoderError* error)
{
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    if (bytes <= 0)
        return fail(CannotAllocate, error);
    try {
        m_buffer.assign(size_t(bytes), 0);
    } catch (const std::bad_alloc&) {
        return fail(CannotAllocate, error);
    }
    return true;
}

bool cMp3Writer::setFilename(const QString& path, EncoderError* error)
{
    // Closes and unlinks any unfinished earlier file before a new temporary name is made.
    Discard();
    m_filename = path;
    // A buffer is allocated only when none exists, so a size set earlier with setBufferSize is
    // kept.
    if (m_buffer.empty() && !setBufferSize(DefaultBufferSize, error))
        return false;
    if (path.isEmpty())
        return fail(CannotOpen, error);
    // A hidden name beside the target, so the rename stays within one file system.
    const QFileInfo info(path);
    // For "/music/a.mp3" the template is "/music/.a.mp3.XXXXXX".
    QByteArray name = QFile::encodeName(
        info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    // mkostemp replaces the X's inside name's own bytes, so name afterwards holds the created
    // path, which is kept for the rename or the unlink.
    m_fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (m_fd < 0)
        return fail(CannotOpen, error, errno);
    ::fchmod(m_fd, 0644);
    m_temporary = name;
    return true;
}

qint64 cMp3Writer::WriteBufferToFile(qint64 n, EncoderError* error)
{
    // An unopened writer is checked before the range, so NotOpen wins over MoreThanBuffer.
    if (!isOpen()) {
        fail(NotOpen, error);
        return -1;
    }
    if (n < 0 || n > qint64(m_buffer.size())) {
        fail(MoreThanBuffer, error);
        return -1;
    }
    if (n == 0)
        return 0;
    int systemError = 0;
    // Offset -1 appends at the current file position.
    if (!writeAll(m_fd, m_buffer.data(), n, -1, &systemError)) {
        fail(WriteFailed, error, systemError);
        return -1;
    }
    return n;
}

bool cMp3Writer::writeAt(qint64 offset, const unsigned char* data, qint64 n, EncoderError* error)
{
    if (!isOpen())
        return fail(NotOpen, error);
    int systemError = 0;
    // pwrite leaves the file position at the end, so later WriteBufferToFile calls keep appending
    // after the tag is patched.
    if (!writeAll(m_fd, data, n, offset, &systemError))
        return fail(WriteFailed, error, systemError);
    return true;
}

bool cMp3Writer::CloseFile(EncoderError* error)
{
    if (!isOpen())
        return fail(NotOpen, error);
    // fsync and close report what the writes could not: a full disk found only when the data lands.
    int systemError = 0;
    if (::fsync(m_fd) != 0)
        systemError = errno;
    // close runs even after a failed fsync, and only the first errno is kept.
    if (::close(m_fd) != 0 && systemError == 0)
        systemError = errno;
    // The descriptor is gone whatever close returned.
    m_fd = -1;
    // The rename replaces an existing file of the target name in one step, and it is tried only
    // when the data reached the disk.
    if (systemError == 0
        && std::rename(m_temporary.constData(), QFile::encodeName(m_filename).constData()) != 0)
        systemError = errno;
    if (systemError != 0) {
        ::unlink(m_temporary.constData());
        m_temporary.clear();
        return fail(WriteFailed, error, systemError);
    }
    m_temporary.clear();
    syncFolder(m_filename);
    return true;
}

void cMp3Writer::Discard()
{
    // Once m_fd is -1 and m_temporary is empty, further calls do nothing.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(m_temporary.constData());
        m_temporary.clear();
    }
}
