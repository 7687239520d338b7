#pragma once

#include <QIODevice>
#include <QMutex>

#include <array>
#include <vector>

// Twelve capture buffers of 60,000 bytes with done flags. The sound input writes into the free buffers in
// ring order; a full buffer belongs to the consumer until it queues it again. When the next buffer is
// still full the input's data is dropped and counted: an overflow, never an overwrite.
class CaptureRing : public QIODevice
{
    Q_OBJECT

public:
    static constexpr int BufferCount = 12;
    static constexpr int BufferBytes = 60000;

    explicit CaptureRing(QObject* parent = nullptr);

    void clearBuffers();
    bool done(int k) const;
    const qint16* words(int k) const;
    void requeue(int k);
    qint64 droppedBytes() const;

signals:
    // A buffer became full: the consumer may scan now instead of waiting for its timer.
    void bufferFilled();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    mutable QMutex m_mutex;
    std::vector<char> m_block;
    std::array<bool, BufferCount> m_done{};
    int m_fill = 0;
    qint64 m_fillPos = 0;
    qint64 m_dropped = 0;
};
