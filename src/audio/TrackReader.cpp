/*
 * Fills a caller-owned block from one region of a file on a worker thread, in two passes. First
 * readPreview samples short windows spread over the region with pread and turns them into peaks.
 * Then run streams the whole region front to back in 4 MiB chunks. Progress is published through
 * atomics with release stores (previewReady, then bytesRead after each chunk, then finished with
 * any error), which the getters' acquire loads pair with.
 */
#include "audio/TrackReader.h"

#include "audio/AudioTexts.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <sys/mman.h>
#include <unistd.h>

namespace {
// Large enough that the system's read-ahead runs at full speed, small enough for a smooth progress.
constexpr qint64 ChunkBytes = 4 << 20;
} // namespace

TrackReader::TrackReader(const QString& path, qint64 offset, qint64 bytes, char* dest,
    const AudioFormat& format, qint64 firstFrame)
    : m_path(path)
    , m_offset(offset)
    , m_bytes(bytes)
    , m_dest(dest)
    , m_format(format)
    , m_firstFrame(firstFrame)
{
}

void TrackReader::populate(char* data, qint64 bytes)
{
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    // Begin rounds up and end rounds down to page boundaries, so only pages lying wholly inside
    // the block are touched: with 4096-byte pages, data at 0x1010 and 0x3000 bytes give 0x2000 to
    // 0x4000, two pages; the partial edge pages fault as usual.
    const auto begin = (reinterpret_cast<quintptr>(data) + page - 1) / page * page;
    const auto end = (reinterpret_cast<quintptr>(data) + static_cast<quintptr>(bytes)) / page * page;
    if (end > begin) {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
    }
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

TrackReader::~TrackReader()
{
    // The thread runs run() on this object, so it has to be joined before the members are
    // destroyed.
    cancel();
}

void TrackReader::start()
{
    m_thread = std::thread([this] { run(); });
}

void TrackReader::cancel()
{
    m_cancel.store(true, std::memory_order_relaxed);
    wait();
}

void TrackReader::wait()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void TrackReader::run()
{
    QFile file(m_path);
    qint64 got = 0;
    if (file.open(QIODevice::ReadOnly)) {
        // pread leaves the file position alone, and the preview is published before the long read
        // so a first picture can be drawn early.
        readPreview(file.handle());
        m_previewReady.store(true, std::memory_order_release);
        populate(m_dest, m_bytes);
        if (file.seek(m_offset)) {
            while (got < m_bytes && !m_cancel.load(std::memory_order_relaxed)) {
                const qint64 n = file.read(m_dest + got, std::min(ChunkBytes, m_bytes - got));
                if (n <= 0) {
                    break;
                }
                got += n;
                // The release store comes after the bytes are in the block, so a reader that sees
                // the new count also sees the data below it.
                m_read.store(got, std::memory_order_release);
            }
        }
    } else {
        // Set even when the file cannot be opened so nobody waits on a preview forever; got stays
        // 0 and the short-read error below follows.
        m_previewReady.store(true, std::memory_order_release);
    }
    // A read that ends early is a failure, never silence: a save would write the zeros over the recording.
    if (got < m_bytes && !m_cancel.load(std::memory_order_relaxed)) {
        m_error = AudioTexts::trackNotLoaded(
            AudioTexts::shortRead(QDir::toNativeSeparators(m_path), got, m_bytes));
    } else if (got < m_bytes) {
        m_error = AudioTexts::loadCancelled();
    }
    m_finished.store(true, std::memory_order_release);
}

void TrackReader::readPreview(int fd)
{
    const qint64 align = m_format.blockAlign;
    const qint64 base = WaveSummary::BaseBlock;
    // Whole base blocks of the summary that lie wholly in the track.
    const qint64 firstBlock = (m_firstFrame + base - 1) / base;
    // The first block rounds up and the end rounds down; with fewer than four windows' worth of
    // whole blocks no preview is made.
    const qint64 endBlock = (m_firstFrame + m_bytes / align) / base;
    const qint64 blocks = endBlock - firstBlock;
    if (fd < 0 || blocks < PreviewBlocks * 4 || align <= 0 || m_format.channels < 1
        || m_format.channels > 2) {
        return;
    }
    const qint64 windows = std::min<qint64>(PreviewWindows, blocks / PreviewBlocks);
    QByteArray buffer(PreviewBlocks * base * align, Qt::Uninitialized);
    m_preview.reserve(static_cast<std::size_t>(windows * PreviewBlocks));
    for (qint64 k = 0; k < windows && !m_cancel.load(std::memory_order_relaxed); ++k) {
        // Spreads the windows from firstBlock to the last start that still fits: with 40 blocks,
        // 10 windows land every 4 blocks from 0 to 36, the last one ending at endBlock.
        const qint64 block = firstBlock + (blocks - PreviewBlocks) * k / std::max<qint64>(1, windows - 1);
        const qint64 at = m_offset + (block * base - m_firstFrame) * align;
        const ssize_t n = ::pread(fd, buffer.data(), static_cast<size_t>(buffer.size()), at);
        // A short pread skips the window, leaving a gap in the preview rather than peaks of stale
        // buffer contents.
        if (n != buffer.size()) {
            continue;
        }
        for (qint64 b = 0; b < PreviewBlocks; ++b) {
            PreviewPeak p;
            p.block = block + b;
            WaveSummary::peaksOf(buffer.constData() + b * base * align, base, m_format, p.peaks);
            m_preview.push_back(p);
        }
    }
}
