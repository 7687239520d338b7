// Splits the simulator's radio programme (10 and 60 minutes) with `kanalwerk split` and, in the same run,
// with sox's silence effect at comparable thresholds; prints the time ratio and our peak memory against
// the PCM size of the longest track. Usage: bench_split [MINUTES ...]
#include "tests/support/Processes.h"
#include "tests/support/Simulator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

// Passed to posix_spawnp so each child inherits this process's environment, including the
// variables set with qputenv in main.
extern char** environ;

namespace {
// Carries both the readable lines and the tab-separated RATIO lines to stdout.
QTextStream out(stdout);

// Results of one spawned run; code stays -1 and the figures stay zero when the spawn fails.
struct Measured
{
    int code = -1;
    double seconds = 0;
    double cpu = 0;
    // Taken from ru_maxrss, which Linux reports in kibibytes.
    long peakKiB = 0;
};

// Runs a program and measures its wall time and peak resident memory (wait4's rusage).
Measured measure(const QStringList& command, const QString& stdoutFile)
{
    // Owns the local-8-bit bytes so that the char pointers in argv stay valid until posix_spawnp
    // has copied them.
    std::vector<QByteArray> args;
    for (const QString& a : command) {
        args.push_back(a.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& a : args) {
        argv.push_back(a.data());
    }
    // The argument vector must end with a null pointer, as for execvp.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray target = stdoutFile.toLocal8Bit();
    // The child's descriptor 1 is opened on stdoutFile, created or truncated, so its standard
    // output lands in that file while stderr stays shared with this process.
    posix_spawn_file_actions_addopen(&actions, 1, target.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    Measured m;
    // posix_spawnp searches PATH, so a bare "sox" is found as it would be in a shell.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        return m;
    }
    int status = 0;
    rusage usage{};
    // Blocks until this child ends and fills usage with that child's own resource use, so the
    // figures leave out this benchmark process.
    wait4(pid, &status, 0, &usage);
    m.seconds = timer.elapsed() / 1000.0;
    // A child ended by a signal reports -1, the same as a failed spawn.
    m.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m.peakKiB = usage.ru_maxrss;
    // User and system CPU time added, seconds and microseconds separately: 1 s 700,000 µs plus 0 s
    // 400,000 µs gives 1 + 0 + 1.1 = 2.1 s.
    m.cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    posix_spawn_file_actions_destroy(&actions);
    return m;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QList<int> minutes;
    // Each argument after the program name is read with toInt, so a non-number becomes a run of 0
    // minutes.
    for (const QString& a : app.arguments().mid(1)) {
        minutes << a.toInt();
    }
    // With no arguments the two default lengths are measured.
    if (minutes.isEmpty()) {
        minutes = {10, 60};
    }
    const QString kanalwerk = KanalwerkProgram::path();
    for (int m : minutes) {
        // A fresh temporary directory per length, removed at the end of the iteration, so no
        // catalogue, tracks or sox pieces carry over into the next length.
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("programme.wav"));
        // The simulator takes seconds: 10 minutes become 600.
        if (!Simulator::writeProgramme(wav, m * 60)) {
            out << "the simulator could not write the programme" << Qt::endl;
            return 1;
        }
        const QString ours = dir.filePath(QStringLiteral("ours"));
        const QString theirs = dir.filePath(QStringLiteral("sox"));
        QDir().mkpath(ours);
        QDir().mkpath(theirs);
        // Set before any measure call so that every spawned split inherits a home and
        // configuration inside the temporary directory.
        qputenv("KANALWERK_HOME", dir.filePath(QStringLiteral("home")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("KANALWERK_NO_KEYRING", "1");
        const QString listing = dir.filePath(QStringLiteral("tracks.txt"));
        // A first split also creates dbox.mdb (a one-time cost, shown apart); the figures below are those
        // of a split beside an existing catalogue, as a user runs it.
        const QString first = dir.filePath(QStringLiteral("first"));
        QDir().mkpath(first);
        // Output discarded; this run only feeds the "first split" figures.
        const Measured created
            = measure({kanalwerk, QStringLiteral("split"), wav, QStringLiteral("--into"), first},
                QStringLiteral("/dev/null"));
        // The split's standard output goes to the listing file, which is parsed below for track
        // count and lengths.
        const Measured k
            = measure({kanalwerk, QStringLiteral("split"), wav, QStringLiteral("--into"), ours}, listing);
        // sox: a new file after each stretch of at least 0.5 s below about -33 dBFS (NoiseLevel 800 of
        // 32,768).
        const Measured s = measure(
            {QStringLiteral("sox"), wav, theirs + QStringLiteral("/piece.wav"), QStringLiteral("silence"),
                QStringLiteral("1"), QStringLiteral("0.05"), QStringLiteral("2.4%"), QStringLiteral("1"),
                QStringLiteral("0.5"), QStringLiteral("2.4%"), QStringLiteral(":"), QStringLiteral("newfile"),
                QStringLiteral(":"), QStringLiteral("restart")},
            QStringLiteral("/dev/null"));
        // The program's own footprint (Qt, SQLite, sound libraries): a split of one second of silence.
        const QString silence = dir.filePath(QStringLiteral("silence.wav"));
        // Makes a one-second stereo 16-bit 44.1 kHz silence file with sox; its result is not
        // checked.
        measure({QStringLiteral("sox"), QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                    QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"), QStringLiteral("16"),
                    silence, QStringLiteral("trim"), QStringLiteral("0"), QStringLiteral("1")},
            QStringLiteral("/dev/null"));
        // Its output goes to /dev/null so the listing of the measured split is not overwritten.
        const Measured base
            = measure({kanalwerk, QStringLiteral("split"), silence, QStringLiteral("--into"), ours},
                QStringLiteral("/dev/null"));
        // If the listing cannot be opened nothing is read: count stays 0 and longest 0.
        QFile tracks(listing);
        tracks.open(QIODevice::ReadOnly);
        double longest = 0;
        int count = 0;
        while (!tracks.atEnd()) {
            // Only lines of exactly four space-separated fields count as tracks; the second and
            // third fields are subtracted to get a length in seconds.
            const QStringList f = QString::fromUtf8(tracks.readLine()).split(QLatin1Char(' '));
            if (f.size() == 4) {
                longest = std::max(longest, f[2].toDouble() - f[1].toDouble());
                ++count;
            }
        }
        // 176,400 bytes a second is 44,100 frames × 2 channels × 2 bytes; a 240 s track gives
        // 42,336,000 bytes, about 40.4 MiB.
        const double longestMiB = longest * 176400 / 1048576.0;
        // Counts the files sox wrote into its own folder, one per piece.
        const int soxPieces = int(QDir(theirs).entryList(QDir::Files).size());
        // Each divisor is floored at 0.001 so a zero time, as from a failed spawn, gives a large
        // ratio rather than a division by zero.
        out << QStringLiteral(
            "%1 min: kanalwerk split %2 s (exit %3, %4 tracks), sox silence %5 s (%6 files); "
            "sox/ours = %7×")
                   .arg(m)
                   .arg(k.seconds, 0, 'f', 2)
                   .arg(k.code)
                   .arg(count)
                   .arg(s.seconds, 0, 'f', 2)
                   .arg(soxPieces)
                   .arg(s.seconds / std::max(0.001, k.seconds), 0, 'f', 2)
            << Qt::endl;
        out << QStringLiteral(
            "        processor time: kanalwerk %1 s, sox %2 s; sox/ours = %3× (our wall time includes "
            "syncing every track file to disk)")
                   .arg(k.cpu, 0, 'f', 2)
                   .arg(s.cpu, 0, 'f', 2)
                   .arg(s.cpu / std::max(0.001, k.cpu), 0, 'f', 2)
            << Qt::endl;
        out << QStringLiteral(
            "        the first split, which also creates dbox.mdb: %1 s (exit %2), %3 s processor "
            "time")
                   .arg(created.seconds, 0, 'f', 2)
                   .arg(created.code)
                   .arg(created.cpu, 0, 'f', 2)
            << Qt::endl;
        out << QStringLiteral("        peak memory %1 MiB, longest track %2 MiB of PCM: %3×")
                   .arg(k.peakKiB / 1024.0, 0, 'f', 1)
                   .arg(longestMiB, 0, 'f', 1)
                   .arg(k.peakKiB / 1024.0 / std::max(0.001, longestMiB), 0, 'f', 2)
            << Qt::endl;
        // Subtracts the peak of the one-second split, leaving the memory that grows with the
        // programme.
        out << QStringLiteral("        without the program's own %1 MiB (a split of one second): %2 MiB, %3×")
                   .arg(base.peakKiB / 1024.0, 0, 'f', 1)
                   .arg((k.peakKiB - base.peakKiB) / 1024.0, 0, 'f', 1)
                   .arg((k.peakKiB - base.peakKiB) / 1024.0 / std::max(0.001, longestMiB), 0, 'f', 2)
            << Qt::endl;
        // RATIO lines are tab-separated: label, our figure, the reference figure, the ratio and
        // the aim, "-" where there is none.
        out << QStringLiteral("RATIO\tsplit, %1 min\t%2s\t%3s\t%4\t>=2")
                   .arg(m)
                   .arg(k.seconds, 0, 'f', 2)
                   .arg(s.seconds, 0, 'f', 2)
                   .arg(s.seconds / std::max(0.001, k.seconds), 0, 'f', 2)
            << Qt::endl;
        out << QStringLiteral("RATIO\tsplit creating dbox.mdb, %1 min\t%2s\t%3s\t%4\t-")
                   .arg(m)
                   .arg(created.seconds, 0, 'f', 2)
                   .arg(s.seconds, 0, 'f', 2)
                   .arg(s.seconds / std::max(0.001, created.seconds), 0, 'f', 2)
            << Qt::endl;
        out << QStringLiteral("RATIO\tsplit processor time, %1 min\t%2s\t%3s\t%4\t-")
                   .arg(m)
                   .arg(k.cpu, 0, 'f', 2)
                   .arg(s.cpu, 0, 'f', 2)
                   .arg(s.cpu / std::max(0.001, k.cpu), 0, 'f', 2)
            << Qt::endl;
        // The memory ratio is ours over the longest track's PCM, so here lower is better, unlike
        // the time ratios.
        out << QStringLiteral("RATIO\tsplit peak memory / longest track, %1 min\t%2MiB\t%3MiB\t%4\t<=1.2")
                   .arg(m)
                   .arg(k.peakKiB / 1024.0, 0, 'f', 1)
                   .arg(longestMiB, 0, 'f', 1)
                   .arg(k.peakKiB / 1024.0 / std::max(0.001, longestMiB), 0, 'f', 2)
            << Qt::endl;
    }
    // Exit codes of the spawned runs and the aims do not affect the result; only a failure of the
    // simulator returns 1.
    return 0;
}
