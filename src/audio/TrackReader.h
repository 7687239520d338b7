#pragma once

#include "audio/WaveSummary.h"
#include "platform/AudioFormat.h"

#include <QString>

#include <atomic>
#include <thread>
#include <vector>

// Reads a track's audio data into a block that the caller owns, on a thread of its own, so that the window
// stays responsive over an hour of audio. First it reads a few thousand short windows spread over the track
// and summarises them (a first picture of the whole track), then the whole data from front to back.
// The caller may read the block below bytesRead() at any time; nothing else until finished().
class TrackReader
{
public:
    // Peaks of one window: its base block in the block's frames and one peak per channel.
    struct PreviewPeak
    {
        qint64 block = 0;
        WaveSummary::Peak peaks[2];
    };

    // `dest` receives `bytes` bytes of the file from `offset` on; `firstFrame` is the frame of the block at
    // which they land (the head margin's length), used to align the preview to the summary's blocks.
    TrackReader(const QString& path, qint64 offset, qint64 bytes, char* dest, const AudioFormat& format,
        qint64 firstFrame);
    ~TrackReader();
    TrackReader(const TrackReader&) = delete;
    TrackReader& operator=(const TrackReader&) = delete;

    // How many windows the preview reads; fewer when the track is short.
    static constexpr int PreviewWindows = 2048;
    // Frames per preview window: whole base blocks of the summary.
    static constexpr qint64 PreviewBlocks = 4;

    // Asks the system to back `bytes` bytes at `data` with memory in one go: far cheaper than a page fault
    // for every 4 KiB page as the reading reaches it. Best effort; older kernels simply fault as before.
    static void populate(char* data, qint64 bytes);

    void start();
    // Stops the reading soon and waits for the thread; the block is the caller's again afterwards.
    void cancel();
    void wait();

    // Bytes from the start that are in the block (only grows).
    qint64 bytesRead() const { return m_read.load(std::memory_order_acquire); }
    qint64 bytes() const { return m_bytes; }
    bool previewReady() const { return m_previewReady.load(std::memory_order_acquire); }
    // Valid once previewReady().
    const std::vector<PreviewPeak>& preview() const { return m_preview; }
    bool finished() const { return m_finished.load(std::memory_order_acquire); }
    // Valid once finished(): empty when every byte was read.
    QString error() const { return m_error; }

private:
    void run();
    void readPreview(int fd);

    QString m_path;
    qint64 m_offset;
    qint64 m_bytes;
    char* m_dest;
    AudioFormat m_format;
    qint64 m_firstFrame;
    std::thread m_thread;
    std::atomic<qint64> m_read{0};
    std::atomic<bool> m_previewReady{false};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_cancel{false};
    std::vector<PreviewPeak> m_preview;
    QString m_error;
};
