// Encoding speed of our pipeline against the lame tool at the same settings, and memory against length.
// Prints figures; never run by the test suite.
#include "encoder/cLameEncoder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <sys/resource.h>
#include <vector>

namespace {
// One stream on stdout, kept for the whole run so its buffered output is never split across
// several streams.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// A stereo 44.1 kHz WAV of music-like content (two tones and noise), written in blocks.
bool writeWav(const QString& path, qint64 seconds)
{
    // Writes a 44-byte canonical PCM header and then the samples, one second at a time, so memory
    // stays at one block however long the file is.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const qint64 frames = seconds * 44100;
    // Four bytes per frame (2 channels × 16 bits): 60 s gives 2,646,000 frames and 10,584,000
    // bytes. Even 60 min fits in 32 bits.
    const quint32 dataBytes = quint32(frames * 4);
    QByteArray header(44, '\0');
    char* h = header.data();
    memcpy(h, "RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes: the 36 remaining header bytes plus
    // the data.
    qToLittleEndian<quint32>(36 + dataBytes, h + 4);
    memcpy(h + 8, "WAVEfmt ", 8);
    // fmt chunk: size 16, format 1 (PCM), 2 channels, 44,100 Hz, 176,400 bytes per second, 4 bytes
    // per frame, 16 bits per sample.
    qToLittleEndian<quint32>(16, h + 16);
    qToLittleEndian<quint16>(1, h + 20);
    qToLittleEndian<quint16>(2, h + 22);
    qToLittleEndian<quint32>(44100, h + 24);
    qToLittleEndian<quint32>(44100 * 4, h + 28);
    qToLittleEndian<quint16>(4, h + 32);
    qToLittleEndian<quint16>(16, h + 34);
    memcpy(h + 36, "data", 4);
    qToLittleEndian<quint32>(dataBytes, h + 40);
    file.write(header);
    // A fixed seed makes every run write the same noise, so the encoders see identical input
    // across runs.
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 1500.0);
    std::vector<qint16> block;
    for (qint64 start = 0; start < frames; start += 44100) {
        const qint64 n = std::min<qint64>(44100, frames - start);
        block.resize(size_t(n * 2));
        for (qint64 i = 0; i < n; ++i) {
            const double t = double(start + i) / 44100.0;
            // The tone steps through 220, 330, 440 and 550 Hz every half second and repeats every
            // 2 s: t = 0.75 gives floor(fmod(1.5, 4)) = 1, so 330 Hz.
            const double melody
                = 6000.0 * std::sin(2 * M_PI * (220.0 + 110.0 * std::floor(std::fmod(t * 2, 4))) * t);
            // Left is the melody plus noise, right is 0.7 × the melody plus a 660 Hz tone plus its
            // own noise. Both are clamped to ±32,000 so the int16 cast never overflows.
            block[size_t(2 * i)]
                = qToLittleEndian(qint16(std::clamp(melody + noise(random), -32000.0, 32000.0)));
            block[size_t(2 * i + 1)] = qToLittleEndian(qint16(std::clamp(
                0.7 * melody + 3000.0 * std::sin(2 * M_PI * 660.0 * t) + noise(random), -32000.0, 32000.0)));
        }
        // Two bytes per int16 sample, so the byte count is the element count times 2.
        file.write(reinterpret_cast<const char*>(block.data()), qint64(block.size() * 2));
    }
    // Write failures are only checked here, through the file's error state after the last block.
    return file.error() == QFile::NoError;
}

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // `ru_maxrss` is the process's peak resident size so far, in kilobytes on Linux. It only
    // grows, which is why `main` reads it before and after the long file.
    return usage.ru_maxrss;
}

// Returns the seconds spent in `Encode` alone, leaving out encoder set-up, or -1 on any failure.
// The old MP3 is removed first so nothing of it remains.
double ours(const QString& wav, const QString& mp3, int preset)
{
    QFile::remove(mp3);
    cLameEncoder encoder;
    encoder.setEncodingPreset(preset);
    if (!encoder.setWavFile(wav) || !encoder.setMp3File(mp3))
        return -1;
    QElapsedTimer timer;
    timer.start();
    EncoderError error;
    if (!encoder.Encode(&error)) {
        out() << error.text() << Qt::endl;
        return -1;
    }
    return double(timer.nsecsElapsed()) / 1e9;
}

double tool(const QString& wav, const QString& mp3, const QStringList& options)
{
    QFile::remove(mp3);
    QElapsedTimer timer;
    timer.start();
    // `QProcess::execute` blocks and returns the exit code (negative if the tool crashed or could
    // not start), so the timing includes process start-up.
    const int code = QProcess::execute(
        QStringLiteral("lame"), QStringList{QStringLiteral("--quiet")} + options + QStringList{wav, mp3});
    return code == 0 ? double(timer.nsecsElapsed()) / 1e9 : -1;
}

// Takes a copy, sorts it and returns the middle element: index 2 of 5 rounds. For an even count
// this is the upper of the two middle values.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = 5;
    // `--long` makes the memory run use a 60-minute file instead of 10 minutes.
    const qint64 longMinutes = app.arguments().contains(QStringLiteral("--long")) ? 60 : 10;
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("60s.wav"));
    if (!writeWav(wav, 60)) {
        out() << "cannot write the test WAV" << Qt::endl;
        return 1;
    }

    struct Setting
    {
        const char* name;
        int preset;
        QStringList lameOptions;
    };
    // The stream interface's settings as lame options: original bit is lame's default, no bit reservoir,
    // BitRate 128 as the rate (CBR) or the lowest rate (VBR); no ReplayGain analysis, which the tool does
    // by default and the library does not.
    const std::vector<Setting> settings = {
        {"preset 4 (R3mix, VBR)", cLameEncoder::R3mix,
            {QStringLiteral("-V3"), QStringLiteral("-b"), QStringLiteral("128"), QStringLiteral("--nores"),
                QStringLiteral("--noreplaygain")}},
        {"preset 12 (CBR 128)", cLameEncoder::Cbr,
            {QStringLiteral("--preset"), QStringLiteral("cbr"), QStringLiteral("128"),
                QStringLiteral("--nores"), QStringLiteral("--noreplaygain")}},
    };
    out() << "60 s stereo WAV, " << rounds << " rounds each, median times; ratio >= 0.95 is the aim"
          << Qt::endl;
    for (const Setting& s : settings) {
        std::vector<double> a, b;
        for (int i = 0; i < rounds; ++i) {
            // Ours and the tool alternate within each round, so a slow spell on the machine
            // affects both. Each run overwrites the previous output file.
            a.push_back(ours(wav, dir.filePath(QStringLiteral("ours.mp3")), s.preset));
            b.push_back(tool(wav, dir.filePath(QStringLiteral("lame.mp3")), s.lameOptions));
        }
        // Any -1 among the rounds means an encoding failed, and the whole benchmark stops.
        if (*std::min_element(a.begin(), a.end()) < 0 || *std::min_element(b.begin(), b.end()) < 0) {
            out() << s.name << ": encoding failed" << Qt::endl;
            return 1;
        }
        const double ourTime = median(a), lameTime = median(b);
        // The fastest run of each side gives a second ratio, less disturbed by load than the
        // medians.
        const double bestRatio
            = *std::min_element(b.begin(), b.end()) / *std::min_element(a.begin(), a.end());
        // Compares the last two outputs byte for byte. Only the final round's files are still
        // there.
        const bool same = QFile(dir.filePath(QStringLiteral("ours.mp3"))).open(QIODevice::ReadOnly) && [&] {
            QFile x(dir.filePath(QStringLiteral("ours.mp3"))), y(dir.filePath(QStringLiteral("lame.mp3")));
            return x.open(QIODevice::ReadOnly) && y.open(QIODevice::ReadOnly) && x.readAll() == y.readAll();
        }();
        out() << s.name << ": ours " << QString::number(ourTime, 'f', 3) << " s, lame "
              << QString::number(lameTime, 'f', 3) << " s, speed ratio (lame time / our time) "
              << QString::number(lameTime / ourTime, 'f', 3) << " (fastest runs "
              << QString::number(bestRatio, 'f', 3) << "), sizes "
              << QFileInfo(dir.filePath(QStringLiteral("ours.mp3"))).size() << " / "
              << QFileInfo(dir.filePath(QStringLiteral("lame.mp3"))).size() << " bytes"
              << (same ? " (identical files)" : " (files differ)") << Qt::endl;
        // Tab-separated summary line: label, our median, lame's median, the speed ratio and the
        // aim.
        std::printf("RATIO\tencode one file, %s\t%.3fs\t%.3fs\t%.2f\t>=0.95\n", s.name, ourTime, lameTime,
            lameTime / ourTime);
    }

    // Memory: the peak stays where the 60-second file left it when a much longer file is encoded.
    const long afterShort = peakRssKb();
    // The long WAV is written only after `afterShort` is read, so the short runs' peak is recorded
    // first.
    const QString longWav = dir.filePath(QStringLiteral("long.wav"));
    if (!writeWav(longWav, longMinutes * 60)) {
        out() << "cannot write the long WAV" << Qt::endl;
        return 1;
    }
    // The 60 s WAV is no longer needed and is removed before the long encoding.
    QFile::remove(wav);
    const double longTime = ours(longWav, dir.filePath(QStringLiteral("long.mp3")), cLameEncoder::Cbr);
    // Both peaks are shown in MiB (kilobytes / 1024), together with the long WAV's size and the
    // long encoding time.
    out() << "peak memory after 60 s: " << afterShort / 1024 << " MiB; after " << longMinutes << " min ("
          << QFileInfo(longWav).size() / (1024 * 1024) << " MiB WAV, " << QString::number(longTime, 'f', 1)
          << " s): " << peakRssKb() / 1024 << " MiB" << Qt::endl;
    return 0;
}
