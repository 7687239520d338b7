/*
 * Encodes one WAV file into a new MP3 file with libmp3lame. The caller sets the input and output
 * paths and then calls Encode, which runs encodeFile. encodeFile reads the WAV format, configures
 * a LAME handle under a process-wide lock, and reopens the WAV file with a read buffer of one MPEG
 * frame. It then encodes each chunk and appends it through cMp3Writer, reporting to an optional
 * progress callback that can cancel. After the flush, the LAME tag frame is written at offset 0. A
 * failure becomes an EncoderError numbered from the reader, LAME or writer base, and Encode turns
 * it into a German message naming the file.
 */
#include "encoder/cLameEncoder.h"

#include "core/SafeSave.h"
#include "encoder/EncoderTexts.h"
#include "encoder/cMp3Writer.h"
#include "encoder/cWavReader.h"

#include <QFileInfo>

#include <lame/lame.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

namespace {
// libmp3lame fills some shared tables on its first set-up; starting two encoders at once must not race.
std::mutex& lameSetupMutex()
{
    // A function-local static is constructed once, in a thread-safe way, on first use from any
    // thread.
    static std::mutex mutex;
    return mutex;
}

// These English texts go into EncoderError.description; the German message comes from lameReason
// through explain.
QString lameDescription(int code)
{
    switch (code) {
    case cLameEncoder::InvalidFormat:
        return QStringLiteral("Invalid Format");
    case cLameEncoder::InvalidFormatParameters:
        return QStringLiteral("Invalid Format Parameters");
    case cLameEncoder::OutOfHandles:
        return QStringLiteral("Out of LAME handles");
    case cLameEncoder::InvalidHandle:
        return QStringLiteral("LAME handle is invalid");
    case cLameEncoder::BufferTooSmall:
        return QStringLiteral("Buffer is too small");
    }
    return {}; // other results keep an empty description
}

EncoderError lameError(int code, const char* label)
{
    // The number is LameBase plus the stream code; explain later splits the two apart again.
    return EncoderError::make(EncoderError::LameBase, code, QLatin1String(label), lameDescription(code));
}

// The stream interface's result code for a negative result of an encode or flush call.
int codeOfEncodeResult(int result)
{
    // For example, -1 means the output buffer was too small and maps to BufferTooSmall. Any
    // negative result other than -1, -2 or -3 maps to InvalidFormat.
    switch (result) {
    case -1:
        return cLameEncoder::BufferTooSmall;
    case -2:
        return cLameEncoder::OutOfHandles; // no memory
    case -3:
        return cLameEncoder::InvalidHandle; // parameters never initialised
    default:
        return cLameEncoder::InvalidFormat;
    }
}

// An error of the reader or writer as the encode reports it: same number and text, source "lameConvert".
EncoderError asConvertError(EncoderError error)
{
    // A source "X.Y" becomes "X.lameConvert". A source without a dot gives dot = -1, so it becomes
    // just "lameConvert".
    const qsizetype dot = error.source.lastIndexOf(QLatin1Char('.'));
    error.source = error.source.left(dot + 1) + QStringLiteral("lameConvert");
    return error;
}

// Owns the handle for one encode and closes it on every return from encodeFile, the early error
// returns included.
struct LameHandle
{
    lame_t flags = nullptr;
    ~LameHandle()
    {
        if (flags)
            lame_close(flags);
    }
};

// The configuration record's meaning on libmp3lame, in the order the stream interface applies it.
// False for an output mode the stream interface does not know.
bool configure(lame_t gfp, int preset, int bitRate, int outputMode, int sampleRate, int channels)
{
    // A later setting of the same parameter takes effect over an earlier one. For example, Voice
    // sets mono after the mode switch, and the channel settings at the end override both.
    lame_set_in_samplerate(gfp, sampleRate);
    lame_set_bWriteVbrTag(gfp, 1);
    if (preset == cLameEncoder::Abr) {
        // The average rate comes from BitRate (the record's own ABR field stays 0, which means 8 kbps).
        lame_set_preset(gfp, qBound(8, bitRate, 320));
    }
    // CBR uses bitRate as the preset and then turns VBR off, so the rate stays constant.
    if (preset == cLameEncoder::Cbr) {
        lame_set_preset(gfp, bitRate);
        lame_set_VBR(gfp, vbr_off);
    }
    // Presets numbered below Standard get an explicit mode and a constant bitRate. Only these
    // presets fail on an unknown output mode.
    if (preset < cLameEncoder::Standard) {
        switch (outputMode) {
        case cLameEncoder::Stereo:
            lame_set_mode(gfp, STEREO);
            break;
        // DualChannel maps to forced mid/side stereo, not to a separate dual-channel mode.
        case cLameEncoder::DualChannel:
            lame_set_force_ms(gfp, 1);
            lame_set_mode(gfp, STEREO);
            break;
        case cLameEncoder::Mono:
            lame_set_mode(gfp, MONO);
            break;
        case cLameEncoder::JointStereo:
            lame_set_mode(gfp, JOINT_STEREO);
            break;
        default:
            return false;
        }
        lame_set_VBR(gfp, vbr_off);
        lame_set_brate(gfp, bitRate);
    }
    // In LAME, quality runs from 0 (slowest, best) to 9 (fastest).
    switch (preset) {
    case cLameEncoder::Normal:
        lame_set_quality(gfp, 5);
        break;
    case cLameEncoder::Low:
        lame_set_quality(gfp, 9);
        break;
    case cLameEncoder::High:
        lame_set_quality(gfp, 2);
        break;
    case cLameEncoder::Voice:
        lame_set_mode(gfp, MONO);
        lame_set_preset(gfp, 56);
        break;
    case cLameEncoder::R3mix:
        lame_set_preset(gfp, R3MIX);
        break;
    case cLameEncoder::VeryHigh:
        lame_set_quality(gfp, 0);
        break;
    case cLameEncoder::Standard:
        lame_set_preset(gfp, STANDARD);
        break;
    case cLameEncoder::FastStandard:
        lame_set_preset(gfp, STANDARD_FAST);
        break;
    case cLameEncoder::Extreme:
        lame_set_preset(gfp, EXTREME);
        break;
    case cLameEncoder::FastExtreme:
        lame_set_preset(gfp, EXTREME_FAST);
        break;
    case cLameEncoder::Insane:
        lame_set_preset(gfp, INSANE);
        break;
    case cLameEncoder::Medium:
        lame_set_preset(gfp, MEDIUM);
        break;
    case cLameEncoder::FastMedium:
        lame_set_preset(gfp, MEDIUM_FAST);
        break;
    default:
        break;
    }
    // The WAV file's own channel count; a mono file gives a mono MP3.
    lame_set_num_channels(gfp, channels);
    // A mono file or the Mono setting forces mono here, after any preset has set the mode.
    if (channels == 1 || outputMode == cLameEncoder::Mono)
        lame_set_mode(gfp, MONO);
    lame_set_strict_ISO(gfp, 0);
    lame_set_copyright(gfp, 0);
    lame_set_original(gfp, 1);
    lame_set_error_protection(gfp, 0);
    lame_set_extension(gfp, 0);
    // bitRate also becomes the VBR minimum; a value of 0 or below leaves LAME's own minimum.
    if (bitRate > 0)
        lame_set_VBR_min_bitrate_kbps(gfp, bitRate);
    // With the bit reservoir off, each frame carries only its own data.
    lame_set_disable_reservoir(gfp, 1);
    return true;
}
} // namespace

cLameEncoder::cLameEncoder() = default;
cLameEncoder::~cLameEncoder() = default;

bool cLameEncoder::setWavFile(const QString& path, EncoderError* error)
{
    // The old path is cleared first, so a failed call leaves no input set and encodeFile then
    // refuses to run.
    m_wavFile.clear();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        EncoderError e = EncoderError::make(EncoderError::WavReaderBase, cWavReader::CannotOpen,
            QStringLiteral("WavFile"), QStringLiteral("Unable to open file."));
        e.message = EncoderTexts::wavMissing(path);
        return setEncoderError(error, e);
    }
    m_wavFile = path;
    return true;
}

bool cLameEncoder::setMp3File(const QString& path, EncoderError* error)
{
    m_mp3File.clear();
    // An existing file is refused here and checked again in encodeFile, in case the name was taken
    // in between.
    if (path.isEmpty() || QFileInfo::exists(path)) {
        EncoderError e = EncoderError::make(EncoderError::Mp3WriterBase, cMp3Writer::CannotOpen,
            QStringLiteral("Mp3File"), QStringLiteral("Unable to open file for writing"));
        e.message = EncoderTexts::mp3Exists(path);
        return setEncoderError(error, e);
    }
    m_mp3File = path;
    return true;
}

const cLameEncoderVersion& cLameEncoder::Version()
{
    // The version record is created on the first call and kept for the encoder's lifetime, so the
    // returned reference stays valid until then.
    if (!m_version)
        m_version = std::make_unique<cLameEncoderVersion>();
    return *m_version;
}

namespace {
QString lameReason(int code)
{
    switch (code) {
    case cLameEncoder::InvalidFormat:
        return EncoderTexts::lameInvalidFormat();
    case cLameEncoder::InvalidFormatParameters:
        return EncoderTexts::lameInvalidParameters();
    case cLameEncoder::OutOfHandles:
        return EncoderTexts::lameOutOfMemory();
    case cLameEncoder::InvalidHandle:
        return EncoderTexts::lameNotReady();
    case cLameEncoder::BufferTooSmall:
        return EncoderTexts::lameBufferTooSmall();
    }
    // A code outside the five known ones is shown by its number.
    return EncoderTexts::lameCode(code);
}

QString systemText(int systemError)
{
    return QString::fromLocal8Bit(std::strerror(systemError));
}

// The German text for an error of the encode, naming the file concerned and what to do.
QString explain(
    const EncoderError& e, const QString& wav, const QString& mp3, qint64 doneBytes, qint64 dataBytes)
{
    const QString folder = QFileInfo(mp3).absolutePath();
    // A full disk is checked first, whichever component reported the error.
    if (SafeSave::isDiskFull(mp3, e.systemError, 0))
        return EncoderTexts::diskFull(folder);
    // The number's range picks its source: at or above Mp3WriterBase the writer, at or above
    // LameBase LAME, otherwise the reader. The code is what remains after the base is subtracted.
    const int base = e.number >= EncoderError::Mp3WriterBase ? EncoderError::Mp3WriterBase
        : e.number >= EncoderError::LameBase                 ? EncoderError::LameBase
                                                             : EncoderError::WavReaderBase;
    const int code = e.number - base;
    switch (base) {
    case EncoderError::WavReaderBase:
        switch (code) {
        case cWavReader::FormatNotSupported:
            return EncoderTexts::wavNotSupported(wav);
        case cWavReader::CannotOpen:
            return EncoderTexts::wavCannotOpen(wav);
        case cWavReader::NotWave:
            return EncoderTexts::wavNotWave(wav);
        case cWavReader::NoFormatChunk:
            return EncoderTexts::wavNoFormat(wav);
        case cWavReader::FormatReadError:
            return EncoderTexts::wavBadFormat(wav);
        case cWavReader::NoFileOpen:
            return EncoderTexts::wavNoData(wav);
        case cWavReader::OutOfMemory:
            return EncoderTexts::outOfMemory(wav);
        case cWavReader::NoAudioData:
            return EncoderTexts::wavNoAudio(wav);
        case cWavReader::ReadFailed:
            // This message shows how many bytes were encoded out of how many, taken from
            // m_doneBytes and m_dataBytes.
            return EncoderTexts::wavReadFailed(wav, doneBytes, dataBytes);
        default:
            return EncoderTexts::mp3Internal(mp3);
        }
    case EncoderError::Mp3WriterBase:
        switch (code) {
        case cMp3Writer::CannotAllocate:
            return EncoderTexts::outOfMemory(wav);
        case cMp3Writer::CannotOpen:
            return EncoderTexts::mp3CannotCreate(
                mp3, systemText(e.systemError ? e.systemError : EEXIST), folder);
        case cMp3Writer::WriteFailed:
            return EncoderTexts::mp3WriteFailed(mp3, systemText(e.systemError ? e.systemError : EIO), folder);
        default:
            return EncoderTexts::mp3Internal(mp3);
        }
    default:
        return EncoderTexts::lameFailed(wav, lameReason(code));
    }
}
} // namespace

bool cLameEncoder::Encode(EncoderError* error)
{
    EncoderError failure;
    // Both byte counts are reset for every run, so a message never shows those of an earlier file.
    m_doneBytes = m_dataBytes = 0;
    if (encodeFile(&failure))
        return true;
    // A message that is already set is kept. A cancel returns false with failure unset, so no
    // message is built; m_cancelled tells that case apart.
    if (failure.isSet() && failure.message.isEmpty())
        failure.message = explain(failure, m_wavFile, m_mp3File, m_doneBytes, m_dataBytes);
    setEncoderError(error, failure);
    return false;
}

bool cLameEncoder::encodeFile(EncoderError* error)
{
    // The cancel flag and the warning belong to one run and are reset at its start.
    m_cancelled = false;
    m_warning.clear();
    if (m_wavFile.isEmpty())
        return setEncoderError(error,
            EncoderError::make(EncoderError::WavReaderBase, cWavReader::CannotOpen,
                QStringLiteral("lameConvert"), QStringLiteral("Unable to open file.")));
    // Never replace a file: the name may have been free when it was set but taken since.
    if (m_mp3File.isEmpty() || QFileInfo::exists(m_mp3File))
        return setEncoderError(error,
            EncoderError::make(EncoderError::Mp3WriterBase, cMp3Writer::CannotOpen,
                QStringLiteral("lameConvert"), QStringLiteral("Unable to open file for writing")));

    // The WAV file is checked before anything is written.
    cWavReader reader;
    EncoderError readerError;
    // This first open only learns the format needed to configure LAME. The file is closed and
    // reopened below, once the chunk size is known.
    if (!reader.OpenFile(m_wavFile, &readerError))
        return setEncoderError(error, asConvertError(readerError));
    const int channels = reader.format().channels;
    const int sampleRate = int(reader.format().sampleRate);
    m_sampleRate = sampleRate;

    LameHandle lame;
    {
        // The lock is held only while the handle is created and its parameters are set up;
        // encoding itself runs without it.
        std::lock_guard<std::mutex> lock(lameSetupMutex());
        lame.flags = lame_init();
        if (!lame.flags) {
            // A null handle is reported as InvalidFormat with its own description.
            EncoderError e = lameError(InvalidFormat, "lameConvert");
            e.description = QStringLiteral("Lame engine not initialised");
            return setEncoderError(error, e);
        }
        if (!configure(lame.flags, m_preset, m_bitRate, m_outputMode, sampleRate, channels)
            || lame_init_params(lame.flags) < 0)
            return setEncoderError(error, lameError(InvalidFormatParameters, "lameInit"));
    }
    // One MPEG frame per chunk: 1152 frames for MPEG-1, 576 for MPEG-2 and 2.5.
    const int chunkFrames = lame_get_version(lame.flags) == 1 ? 1152 : 576;
    // This bounds the output of one encode call at 1.25 times the frames plus 7200 bytes. For
    // example, 1152 frames give 1440 + 7200 = 8640 bytes.
    const int outputBytes = chunkFrames * 5 / 4 + 7200;

    reader.CloseFile();
    if (!reader.setReadBufferSize(chunkFrames, &readerError) || !reader.OpenFile(m_wavFile, &readerError))
        return setEncoderError(error, asConvertError(readerError));
    // A file shorter than its header declares is still encoded. Only a warning is kept, with the
    // actual and the declared byte counts.
    if (reader.truncated())
        m_warning = EncoderTexts::wavTruncated(
            m_wavFile, reader.AudioLength() * channels * 2, reader.declaredDataBytes());
    // Samples are 16-bit, so bytes = frames × channels × 2. For example, 10 s of stereo at 44100
    // Hz gives 441000 × 2 × 2 = 1764000 bytes.
    m_dataBytes = reader.AudioLength() * channels * 2;
    // A WAV file without a single frame would give an MP3 of nothing but a header.
    if (reader.AudioLength() == 0)
        return setEncoderError(error,
            asConvertError(EncoderError::make(EncoderError::WavReaderBase, cWavReader::NoAudioData,
                QStringLiteral("cWavePlayer"), QStringLiteral("No audio data"))));

    cMp3Writer writer;
    EncoderError writerError;
    // The writer is set up only after the WAV file and the LAME settings have passed their checks.
    if (!writer.setBufferSize(outputBytes, &writerError) || !writer.setFilename(m_mp3File, &writerError))
        return setEncoderError(error, asConvertError(writerError));

    // total and done count samples over all channels, not frames.
    const qint64 total = reader.AudioLength() * channels;
    qint64 done = 0;
    bool cancel = false;
    // Every chunk is encoded, the last partial one included.
    while (!cancel) {
        // Read returns the frames now in the buffer: a negative value on error and 0 at the end.
        const qint64 frames = reader.Read(&readerError);
        if (frames < 0) {
            m_doneBytes = done * 2;
            return setEncoderError(error, asConvertError(readerError));
        }
        if (frames == 0)
            break;
        const short* pcm = reader.ReadBufferPtr();
        // Two channels go in interleaved. Any other count goes through lame_encode_buffer with the
        // same buffer for both sides.
        const int written = channels == 2
            ? lame_encode_buffer_interleaved(
                lame.flags, const_cast<short*>(pcm), int(frames), writer.BufferPointer(), writer.BufferSize())
            : lame_encode_buffer(
                lame.flags, pcm, pcm, int(frames), writer.BufferPointer(), writer.BufferSize());
        if (written < 0)
            return setEncoderError(error, lameError(codeOfEncodeResult(written), "lameConvert"));
        // written can be 0 while LAME still holds input; nothing is then appended.
        if (writer.WriteBufferToFile(written, &writerError) < 0)
            return setEncoderError(error, asConvertError(writerError));
        done += frames * channels;
        // If the callback sets cancel, the loop ends after this chunk.
        if (m_progress)
            m_progress(done, total, cancel);
    }
    if (cancel) {
        // A cancelled encode discards the partial file and returns false without setting an error.
        writer.Discard();
        m_cancelled = true;
        return false;
    }

    // Success only for the whole recording: a read that ended early is no end of the data.
    if (done != total) {
        // m_doneBytes records how far the encode got, for the ReadFailed message.
        m_doneBytes = done * 2;
        return setEncoderError(error,
            asConvertError(EncoderError::make(EncoderError::WavReaderBase, cWavReader::ReadFailed,
                QStringLiteral("cWavePlayer"), QStringLiteral("Error reading wave data"))));
    }
    // The flush emits the samples LAME still holds and the last frames.
    const int flushed = lame_encode_flush(lame.flags, writer.BufferPointer(), writer.BufferSize());
    if (flushed < 0)
        return setEncoderError(error, lameError(codeOfEncodeResult(flushed), "lameConvert"));
    if (writer.WriteBufferToFile(flushed, &writerError) < 0)
        return setEncoderError(error, asConvertError(writerError));
    // The frame LAME reserved at the start now gets the stream's real length and table of contents.
    std::vector<unsigned char> tagFrame(2880);
    const size_t tagBytes = lame_get_lametag_frame(lame.flags, tagFrame.data(), tagFrame.size());
    // A result larger than the buffer means the frame did not fit. A result of 0 leaves nothing to
    // write.
    if (tagBytes > tagFrame.size())
        return setEncoderError(error, lameError(BufferTooSmall, "lameConvert"));
    // The tag frame is written at offset 0 after all the audio, so it covers the frame reserved at
    // the start.
    if (tagBytes > 0 && !writer.writeAt(0, tagFrame.data(), qint64(tagBytes), &writerError))
        return setEncoderError(error, asConvertError(writerError));
    // This final call reports completion; a cancel at this point still discards the finished file.
    if (m_progress)
        m_progress(total, total, cancel);
    if (cancel) {
        writer.Discard();
        m_cancelled = true;
        return false;
    }
    // The file is kept only if the close succeeds.
    if (!writer.CloseFile(&writerError))
        return setEncoderError(error, asConvertError(writerError));
    return true;
}
