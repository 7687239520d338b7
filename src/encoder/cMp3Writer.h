#pragma once

#include "encoder/EncoderError.h"

#include <QString>

#include <vector>

// Writes the encoder's output buffers to an MP3 file. The file is written under a temporary name in
// the target folder and gets its own name only when CloseFile completes it (every write checked, synced
// before the rename); otherwise nothing is left.
class cMp3Writer
{
public:
    enum Code
    {
        CannotAllocate = 1,
        CannotOpen = 2,
        MoreThanBuffer = 3,
        NotOpen = 4,
        WriteFailed = 5,
    };

    static constexpr int DefaultBufferSize = 8192;

    cMp3Writer() = default;
    ~cMp3Writer() { Discard(); }
    cMp3Writer(const cMp3Writer&) = delete;
    cMp3Writer& operator=(const cMp3Writer&) = delete;

    bool setBufferSize(int bytes, EncoderError* error = nullptr);
    int BufferSize() const { return int(m_buffer.size()); }
    unsigned char* BufferPointer() { return m_buffer.data(); }

    // Starts writing `path` (a file of that name is replaced when CloseFile completes).
    bool setFilename(const QString& path, EncoderError* error = nullptr);
    QString Filename() const { return m_filename; }
    bool isOpen() const { return m_fd >= 0; }

    // Writes the first n bytes of the buffer; the bytes written, or -1 on an error.
    qint64 WriteBufferToFile(qint64 n, EncoderError* error = nullptr);
    // Writes `data` at `offset` of the file (the LAME tag frame at the start).
    bool writeAt(qint64 offset, const unsigned char* data, qint64 n, EncoderError* error = nullptr);

    // Completes the file under its own name.
    bool CloseFile(EncoderError* error = nullptr);
    // Drops the unfinished file.
    void Discard();

private:
    bool fail(Code code, EncoderError* error, int systemError = 0);

    std::vector<unsigned char> m_buffer;
    int m_fd = -1;
    QString m_filename;
    QByteArray m_temporary;
};
