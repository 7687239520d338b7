#pragma once

#include "encoder/EncoderError.h"
#include "platform/WavLayout.h"

#include <QFile>
#include <QString>

#include <vector>

// Reads the 16-bit PCM samples of a WAV file in chunks of a fixed number of frames.
class cWavReader
{
public:
    enum Code
    {
        FormatNotSupported = 1,
        CannotOpen = 2,
        NotWave = 3,
        NoFormatChunk = 4,
        FormatReadError = 5,
        NoFileOpen = 6,
        OutOfMemory = 7,
        BufferSizeWhileOpen = 9,
        ReadFailed = 10, // the file could not be read to the end of its data
        NoAudioData = 11, // the data chunk holds no whole frame
    };

    static constexpr int DefaultBufferBytes = 0x20000;

    ~cWavReader() { CloseFile(); }

    // Opens the file; the name is kept only when the open succeeds.
    bool setFilename(const QString& path, EncoderError* error = nullptr);
    QString Filename() const { return m_filename; }

    // Closes any open file, then opens and validates `path`. An empty path gives false without an error.
    bool OpenFile(const QString& path, EncoderError* error = nullptr);
    void CloseFile();
    bool isOpen() const { return m_file.isOpen(); }

    // The buffer size in frames; it can change only while no file is open.
    int ReadBufferSize() const { return m_bufferFrames; }
    bool setReadBufferSize(int frames, EncoderError* error = nullptr);
    const qint16* ReadBufferPtr() const { return m_buffer.data(); }

    // Reads the next chunk into the buffer: the frames really read (fewer than the buffer holds for the
    // last chunk), 0 at the end of the data, -1 on an error.
    qint64 Read(EncoderError* error = nullptr);
    int ReadSize() const { return m_readFrames; }
    bool atEnd() const { return m_position >= m_layout.dataSize; }

    // Data length in frames: the samples really present in the file.
    qint64 AudioLength() const { return m_layout.dataSize / frameBytes(); }
    // The "data" chunk declares more bytes than the file holds; only what is there is read.
    bool truncated() const { return m_layout.truncated(); }
    qint64 declaredDataBytes() const { return m_layout.declaredDataSize; }
    const AudioFormat& format() const { return m_layout.format; }

private:
    int channels() const { return qMax(1, int(m_layout.format.channels)); }
    qint64 frameBytes() const { return 2 * channels(); }
    bool fail(Code code, EncoderError* error);

    QFile m_file;
    QString m_filename;
    WavLayout m_layout;
    int m_bufferFrames = DefaultBufferBytes / 4;
    std::vector<qint16> m_buffer;
    qint64 m_position = 0; // bytes of the data chunk consumed so far
    int m_readFrames = 0;
};
