/*
 * Opens a WAV file through QFile, lets WavLayout find its format and data chunk, and accepts only
 * 16-bit PCM with one or two channels. Read then fills a qint16 buffer of m_bufferFrames frames
 * per call from the data chunk, tracking bytes consumed in m_position. OpenFile must succeed
 * before Read; CloseFile resets the file, buffer, layout and counters together. Errors carry an
 * English text chosen per code by description.
 */
#include "encoder/cWavReader.h"

#include <QtEndian>

#include <climits>

#include <new>

namespace {
// A value outside the enum gives an empty text.
QString description(cWavReader::Code code)
{
    switch (code) {
    case cWavReader::FormatNotSupported:
        return QStringLiteral("Only 16 bit PCM wave files with one or two channels supported.");
    case cWavReader::CannotOpen:
        return QStringLiteral("Unable to open file.");
    case cWavReader::NotWave:
        return QStringLiteral("Not a Wave file.");
    case cWavReader::NoFormatChunk:
        return QStringLiteral("Unable to retrieve format chunk");
    case cWavReader::FormatReadError:
        return QStringLiteral("Error reading format");
    case cWavReader::NoFileOpen:
        return QStringLiteral("No Wave File Open");
    case cWavReader::OutOfMemory:
        return QStringLiteral("Insufficient memory");
    case cWavReader::BufferSizeWhileOpen:
        return QStringLiteral("Cannot change buffer size whilst a file is open.");
    case cWavReader::ReadFailed:
        return QStringLiteral("Error reading wave data");
    case cWavReader::NoAudioData:
        return QStringLiteral("No audio data");
    }
    return {};
}
} // namespace

bool cWavReader::fail(Code code, EncoderError* error)
{
    return setEncoderError(error,
        EncoderError::make(
            EncoderError::WavReaderBase, code, QStringLiteral("cWavePlayer"), description(code)));
}

// OpenFile returns false without an error for an empty path, so the CannotOpen error is set here.
// m_filename is left as it was on failure.
bool cWavReader::setFilename(const QString& path, EncoderError* error)
{
    if (!OpenFile(path, error)) {
        if (path.isEmpty())
            fail(CannotOpen, error);
        return false;
    }
    m_filename = path;
    return true;
}

bool cWavReader::OpenFile(const QString& path, EncoderError* error)
{
    // Closes the earlier file first, so a failed open leaves no earlier file open.
    CloseFile();
    if (path.isEmpty())
        return false;
    m_file.setFileName(path);
    // Unbuffered: every chunk is one read of the file, and what a read returns is what the file held.
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(CannotOpen, error);

    WavLayout::Error layoutError = WavLayout::Error::NoError;
    if (!WavLayout::read(&m_file, &m_layout, &layoutError)) {
        CloseFile();
        // Any layout error not listed here is reported as NotWave.
        switch (layoutError) {
        case WavLayout::Error::NoFormat:
            return fail(NoFormatChunk, error);
        case WavLayout::Error::BadFormat:
            return fail(FormatReadError, error);
        case WavLayout::Error::NoData:
            return fail(NoFileOpen, error);
        default:
            return fail(NotWave, error);
        }
    }
    const AudioFormat& f = m_layout.format;
    // LAME takes any positive rate that fits its int; it would read 0 or a wrapped rate as 44100 Hz.
    if (!f.isPcm16() || f.channels < 1 || f.channels > 2 || f.sampleRate == 0 || f.sampleRate > INT_MAX) {
        CloseFile();
        return fail(FormatNotSupported, error);
    }
    // A last odd byte is no whole sample.
    m_layout.dataSize -= m_layout.dataSize % frameBytes();
    try {
        // Room for m_bufferFrames frames of all channels. For stereo at the default 32768 frames,
        // that is 65536 samples.
        m_buffer.assign(size_t(m_bufferFrames) * size_t(channels()), 0);
    } catch (const std::bad_alloc&) {
        CloseFile();
        return fail(OutOfMemory, error);
    }
    // Places the file at the first sample, so the first Read starts at the audio data.
    if (!m_file.seek(m_layout.dataOffset)) {
        CloseFile();
        return fail(CannotOpen, error);
    }
    return true;
}

void cWavReader::CloseFile()
{
    m_file.close();
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    m_layout = WavLayout();
    m_position = 0;
    m_readFrames = 0;
}

bool cWavReader::setReadBufferSize(int frames, EncoderError* error)
{
    // The buffer is sized in OpenFile from m_bufferFrames, so a change while open would not match
    // it.
    if (isOpen())
        return fail(BufferSizeWhileOpen, error);
    if (frames <= 0)
        return fail(OutOfMemory, error);
    m_bufferFrames = frames;
    return true;
}

qint64 cWavReader::Read(EncoderError* error)
{
    // Cleared first, so ReadSize is 0 after an error or at the end of the data.
    m_readFrames = 0;
    if (!isOpen()) {
        fail(NoFileOpen, error);
        return -1;
    }
    // Example: a stereo buffer of 32768 frames is 131072 bytes; with 10000 bytes left, 10000 are
    // wanted, giving 2500 frames.
    const qint64 wanted = qMin<qint64>(qint64(m_bufferFrames) * frameBytes(), m_layout.dataSize - m_position);
    if (wanted <= 0)
        return 0;
    char* target = reinterpret_cast<char*>(m_buffer.data());
    qint64 got = 0;
    while (got < wanted) {
        const qint64 n = m_file.read(target + got, wanted - got);
        // A failed read, or a file cut short under the reader, is no end of the data: the caller must not
        // take what was read so far for the whole recording.
        if (n <= 0) {
            // Closing makes isOpen false, so later Read calls fail with NoFileOpen.
            m_file.close();
            fail(ReadFailed, error);
            return -1;
        }
        got += n;
    }
    // got is a whole number of frames because dataSize was trimmed and the buffer holds whole
    // frames.
    m_readFrames = int(got / frameBytes());
    m_position += got;
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    // WAV samples are little-endian, so they are swapped only on big-endian hosts.
    for (qint64 i = 0; i < qint64(m_readFrames) * channels(); ++i)
        m_buffer[size_t(i)] = qFromLittleEndian(m_buffer[size_t(i)]);
#endif
    return m_readFrames;
}
