/*
 * Implements the ring as a write-only device. writeData fills the current buffer under the mutex,
 * marks it done once it holds BufferBytes and moves on. The consumer reads a done buffer through
 * words() and hands it back with requeue().
 */
#include "recorder/CaptureRing.h"

#include <QMutexLocker>

#include <cstring>

CaptureRing::CaptureRing(QObject* parent)
    : QIODevice(parent)
    , m_block(size_t(BufferCount) * BufferBytes)
{
}

void CaptureRing::clearBuffers()
{
    QMutexLocker lock(&m_mutex);
    m_done.fill(false);
    m_fill = 0;
    m_fillPos = 0;
    m_dropped = 0;
}

bool CaptureRing::done(int k) const
{
    QMutexLocker lock(&m_mutex);
    return m_done[size_t(k)];
}

const qint16* CaptureRing::words(int k) const
{
    return reinterpret_cast<const qint16*>(m_block.data() + size_t(k) * BufferBytes);
}

void CaptureRing::requeue(int k)
{
    QMutexLocker lock(&m_mutex);
    m_done[size_t(k)] = false;
}

qint64 CaptureRing::droppedBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_dropped;
}

qint64 CaptureRing::readData(char*, qint64)
{
    return -1;
}

qint64 CaptureRing::writeData(const char* data, qint64 size)
{
    QMutexLocker lock(&m_mutex);
    bool filled = false;
    qint64 left = size;
    while (left > 0) {
        // The next buffer still belongs to the consumer, so everything left in this call is
        // dropped and counted. The call still reports all of size as taken.
        if (m_done[size_t(m_fill)]) {
            m_dropped += left;
            break;
        }
        const qint64 take = std::min(left, BufferBytes - m_fillPos);
        std::memcpy(m_block.data() + size_t(m_fill) * BufferBytes + m_fillPos, data, size_t(take));
        data += take;
        left -= take;
        m_fillPos += take;
        if (m_fillPos == BufferBytes) {
            m_done[size_t(m_fill)] = true;
            m_fill = (m_fill + 1) % BufferCount;
            m_fillPos = 0;
            filled = true;
        }
    }
    // The signal goes out after the lock is released, so a directly connected slot can call done()
    // or requeue() without blocking on the non-recursive mutex.
    lock.unlock();
    if (filled) {
        emit bufferFilled();
    }
    return size;
}
