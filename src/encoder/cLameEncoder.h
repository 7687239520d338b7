#pragma once

#include "encoder/EncoderError.h"
#include "encoder/cLameEncoderVersion.h"

#include <QString>

#include <functional>
#include <memory>

// Encodes one 16-bit PCM WAV file into one MP3 file with libmp3lame. One object serves a whole batch;
// objects share nothing, so several can encode on different threads at once.
class cLameEncoder
{
public:
    enum Code
    {
        InvalidFormat = 1, // also "Lame engine not initialised"
        InvalidFormatParameters = 2,
        OutOfHandles = 3,
        InvalidHandle = 4,
        BufferTooSmall = 5,
    };

    // The quality presets of LAME's stream interface.
    enum Preset
    {
        NoPreset = -1,
        Normal = 0,
        Low = 1,
        High = 2,
        Voice = 3,
        R3mix = 4,
        VeryHigh = 5,
        Standard = 6,
        FastStandard = 7,
        Extreme = 8,
        FastExtreme = 9,
        Insane = 10,
        Abr = 11,
        Cbr = 12,
        Medium = 13,
        FastMedium = 14,
    };

    // Output modes of the stream interface.
    enum Mode
    {
        Stereo = 0,
        JointStereo = 1,
        DualChannel = 2,
        Mono = 3,
    };

    // Called after every chunk and once after the flush with the samples (16-bit values over all
    // channels) done and in all; setting `cancel` stops the encoding and drops the unfinished MP3 file.
    using ProgressHandler = std::function<void(qint64 done, qint64 total, bool& cancel)>;

    cLameEncoder();
    ~cLameEncoder();
    cLameEncoder(const cLameEncoder&) = delete;
    cLameEncoder& operator=(const cLameEncoder&) = delete;

    // The WAV file must exist and the MP3 file must not. A refused name is not kept: the name becomes
    // empty, and Encode refuses to run, so a batch never reuses the previous track's names.
    bool setWavFile(const QString& path, EncoderError* error = nullptr);
    QString WavFile() const { return m_wavFile; }
    bool setMp3File(const QString& path, EncoderError* error = nullptr);
    QString Mp3File() const { return m_mp3File; }

    int EncodingPreset() const { return m_preset; }
    void setEncodingPreset(int preset) { m_preset = preset; }
    // Kilobits per second: the constant rate, the average rate of the ABR preset, the lowest VBR rate.
    int BitRate() const { return m_bitRate; }
    void setBitRate(int kbps) { m_bitRate = kbps; }
    // The input rate; Encode replaces it by the WAV file's own rate.
    int SampleRate() const { return m_sampleRate; }
    void setSampleRate(int rate) { m_sampleRate = rate; }
    int OutputMode() const { return m_outputMode; }
    void setOutputMode(int mode) { m_outputMode = mode; }

    const cLameEncoderVersion& Version();

    void setProgressHandler(ProgressHandler handler) { m_progress = std::move(handler); }

    // Encodes WavFile into Mp3File. True when the MP3 file is complete. False on an error (in `error`)
    // or when cancelled (wasCancelled()); neither leaves an MP3 file behind.
    bool Encode(EncoderError* error = nullptr);
    bool wasCancelled() const { return m_cancelled; }
    // A German note about the last encode that is no error, e.g. a WAV file shorter than its header says.
    QString warning() const { return m_warning; }

private:
    bool encodeFile(EncoderError* error);

    QString m_wavFile;
    QString m_mp3File;
    int m_preset = R3mix;
    int m_bitRate = 128;
    int m_sampleRate = 44100;
    int m_outputMode = JointStereo;
    std::unique_ptr<cLameEncoderVersion> m_version;
    ProgressHandler m_progress;
    bool m_cancelled = false;
    QString m_warning;
    qint64 m_doneBytes = 0; // audio bytes read before a read error
    qint64 m_dataBytes = 0;
};
