#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

// Prepares a recorded WAV file for encoding: optional normalising of the volume and removal of short
// dropouts, written as "<name>_temp0001.wav" beside the recording. Runs on any thread.
class PrepareWav
{
public:
    enum class Result
    {
        BadHeader, // not a readable 16-bit PCM WAV file ("F")
        EightBit, // 8-bit samples, not encoded ("8")
        Unchanged, // nothing to prepare: encode the recording itself ("E")
        Failed, // preparing was asked for but failed (unreadable data, copy not writable); `error` says why
        Cancelled, // stopped by the progress callback ("C")
        DropoutTooLong, // a silent gap longer than 100 ms ("L")
        Prepared, // the prepared file is in `preparedPath`
    };
    struct Options
    {
        bool normalise = false;
        bool removeDropouts = false;
    };
    // Called every 10000 words with the words done, the total and the current status (empty = unchanged);
    // returning false stops the preparation.
    using Progress = std::function<bool(qint64 done, qint64 total, const QString& status)>;

    static Result run(const QString& wavPath, const Options& options, const Progress& progress,
        QString* preparedPath, int* dropouts = nullptr, QString* error = nullptr);

    static QString preparedPathFor(const QString& wavPath);

    // The conversion itself, on 16-bit words; exposed for tests.
    struct Conversion
    {
        std::vector<qint16> out;
        int dropouts = 0;
        double gain = 1.0;
        Result result = Result::Prepared;
    };
    static Conversion convert(const std::vector<qint16>& words, int sampleRate, int channels,
        const Options& options, const Progress& progress);
    static int peak(const std::vector<qint16>& words);
};
