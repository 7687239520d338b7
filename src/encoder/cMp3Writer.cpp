#include "encoder/cMp3Writer.h"

#include <new>

bool cMp3Writer::fail(Code code, EncoderError* error)
{
    switch (code) {
    case CannotAllocate:
        return setEncoderError(error,
            EncoderError::make(EncoderError::Mp3WriterBase, code, QStringLiteral("AllocateBuffer"),
                QStringLiteral("Unable to allocate output buffer for writing")));
    case CannotOpen:
        return setEncoderError(error,
            EncoderError::make(EncoderError::Mp3WriterBase, code, QStringLiteral("OpenFile"),
                QStringLiteral("Unable to open file for writing")));
    case MoreThanBuffer:
        return setEncoderError(error,
            EncoderError::make(EncoderError::Mp3WriterBase, code, QStringLiteral("WriteBufferToFile"),
                QStringLiteral("Cannot write more data than is available in the buffer")));
    case NotOpen:
        return setEncoderError(error,
            EncoderError::make(EncoderError::Mp3WriterBase, code, QStringLiteral("WriteBufferToFile"),
                QStringLiteral("File not open for writing")));
    case WriteFailed:
        return setEncoderError(error,
            EncoderError::make(EncoderError::Mp3WriterBase, code, QStringLiteral("WriteBufferToFile"),
                QStringLiteral("Failed to write buffer to file")));
    }
    return false;
}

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
    Discard();
    m_filename = path;
    if (m_buffer.empty() && !setBufferSize(DefaultBufferSize, error))
        return false;
    if (path.isEmpty())
        return fail(CannotOpen, error);
    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_file.reset();
        return fail(CannotOpen, error);
    }
    return true;
}

qint64 cMp3Writer::WriteBufferToFile(qint64 n, EncoderError* error)
{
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
    if (m_file->write(reinterpret_cast<const char*>(m_buffer.data()), n) != n) {
        fail(WriteFailed, error);
        return -1;
    }
    return n;
}

bool cMp3Writer::writeAt(qint64 offset, const unsigned char* data, qint64 n, EncoderError* error)
{
    if (!isOpen())
        return fail(NotOpen, error);
    const qint64 end = m_file->pos();
    if (!m_file->seek(offset) || m_file->write(reinterpret_cast<const char*>(data), n) != n
        || !m_file->seek(end))
        return fail(WriteFailed, error);
    return true;
}

bool cMp3Writer::CloseFile(EncoderError* error)
{
    if (!isOpen())
        return fail(NotOpen, error);
    const bool ok = m_file->commit();
    m_file.reset();
    return ok || fail(WriteFailed, error);
}

void cMp3Writer::Discard()
{
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset(); // without a commit the temporary file is removed
    }
}
