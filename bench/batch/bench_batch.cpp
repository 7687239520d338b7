// Times the encoding batch: 8 one-minute tracks through `kanalwerk encode-recorded --jobs 2`, against the
// lame tool encoding the same files one after the other at the same preset. Prints the ratio.
// Run by hand: bench_batch [tracks] [seconds per track] [jobs]

#include "bench/BenchSetup.h"
#include "catalogue/Catalogue.h"
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "core/TextTable.h"
#include "db/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// Runs a program to completion with no timeout (-1). Stdout and stderr are merged, so on failure
// the error text shows whatever either stream printed.
bool run(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A crash, a non-zero exit or a failed start all count as failure and end the benchmark.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed:\n%s\n", qPrintable(program), process.readAll().constData());
        return false;
    }
    if (output) {
        *output = QString::fromLocal8Bit(process.readAll());
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A non-numeric argument turns into 0 through `toInt`, which would give no tracks or
    // zero-length tracks.
    const int tracks = args.size() > 1 ? args.at(1).toInt() : 8;
    const int seconds = args.size() > 2 ? args.at(2).toInt() : 60;
    const int jobs = args.size() > 3 ? args.at(3).toInt() : 2;

    // The temporary folder, with the database, the WAVs and both sets of MP3s, is removed when
    // `dir` goes out of scope at the end of `main`.
    QTemporaryDir dir;
    if (!BenchSetup::freshDatabase(dir))
        return 1;
    const QString rec = dir.filePath(QStringLiteral("rec"));
    const QString ours = dir.filePath(QStringLiteral("ours"));
    const QString theirs = dir.filePath(QStringLiteral("lame"));
    QDir().mkpath(rec);
    QDir().mkpath(theirs);
    // Points the recordings folder setting at `rec`, where the WAVs below are written.
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3RecordDir, rec);

    QString error;
    // Music-like input made by sox: a chord with vibrato over pink noise, different per track.
    QStringList wavs;
    for (int k = 1; k <= tracks; ++k) {
        // The same text serves as the WAV's file name and as the recording's `baseName`, so the
        // catalogue entry and the file share one name.
        const QString base = QStringLiteral("Band %1 - Titel %1").arg(k);
        const QString wav = rec + u'/' + base + QStringLiteral(".wav");
        // sox synthesises from a null input (-n): pink noise plus two sines that move with the
        // track number, 230 and 350 Hz for track 1 and 440 and 490 Hz for track 8, scaled to 0.3.
        if (!run(QStringLiteral("sox"),
                {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-c"),
                    QStringLiteral("2"), QStringLiteral("-b"), QStringLiteral("16"), wav,
                    QStringLiteral("synth"), QString::number(seconds), QStringLiteral("pinknoise"),
                    QStringLiteral("sine"), QString::number(200 + 30 * k), QStringLiteral("sine"),
                    QString::number(330 + 20 * k), QStringLiteral("vol"), QStringLiteral("0.3")})) {
            return 1;
        }
        Catalogue::Recording r;
        r.interpret = QStringLiteral("Band %1").arg(k);
        r.titel = QStringLiteral("Titel %1").arg(k);
        r.baseName = base;
        Catalogue::EnterResult result;
        if (!Catalogue().enterRecording(r, &result, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        wavs << wav;
    }
    // The shared connection is closed before the encoder runs as a separate process, so only that
    // child has the database open while it is timed.
    Database::closeShared();

    const QString kanalwerk = QStringLiteral(KANALWERK_BINARY_DIR "/src/app/kanalwerk");
    QElapsedTimer timer;
    // The figure covers the whole child process, including its start-up and the catalogue lookups,
    // not just the encoding.
    timer.start();
    if (!run(kanalwerk,
            {QStringLiteral("encode-recorded"), QStringLiteral("--all"), QStringLiteral("--preset"),
                QStringLiteral("6"), QStringLiteral("--into"), ours, QStringLiteral("--jobs"),
                QString::number(jobs)})) {
        return 1;
    }
    const double batchSeconds = timer.nsecsElapsed() / 1e9;

    timer.restart();
    for (const QString& wav : std::as_const(wavs)) {
        // `completeBaseName` drops only the last suffix: "Band 1 - Titel 1.wav" becomes "Band 1 -
        // Titel 1.mp3".
        const QString mp3 = theirs + u'/' + QFileInfo(wav).completeBaseName() + QStringLiteral(".mp3");
        if (!run(QStringLiteral("lame"),
                {QStringLiteral("--quiet"), QStringLiteral("--preset"), QStringLiteral("standard"), wav,
                    mp3})) {
            return 1;
        }
    }
    const double lameSeconds = timer.nsecsElapsed() / 1e9;

    std::printf("%d tracks of %d s, 44.1 kHz stereo, preset standard\n", tracks, seconds);
    std::printf("kanalwerk encode-recorded --jobs %d: %.2f s\n", jobs, batchSeconds);
    std::printf("lame, one file after the other:     %.2f s\n", lameSeconds);
    // Above 1 means the batch beat the sequential tool: 40 s for lame against 20 s for the batch
    // prints 2.00.
    std::printf("ratio (lame / kanalwerk):           %.2f (aim: at least 1.8)\n", lameSeconds / batchSeconds);
    // A tab-separated line for collecting results: label, our time, the other time, ratio and aim.
    std::printf("RATIO\tencode batch\t%.2fs\t%.2fs\t%.2f\t>=1.8\n", batchSeconds, lameSeconds,
        lameSeconds / batchSeconds);
    return 0;
}
