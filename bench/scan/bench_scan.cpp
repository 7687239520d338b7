// Times `kanalwerk library scan` into an empty catalogue against a mutagen script that only reads the same
// tags, on a collection of 2,000 short MP3 files made once and kept for later runs. Prints the ratio of wall
// times and of processor times (user and system, which a busy machine disturbs less). Then scans 10,000,
// 50,000 and 100,000 files and prints the time per file of each, to show whether the scan stays linear.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

#include <sys/resource.h>

namespace {
// 2,000 files in the main collection and best of 3 rounds for the comparison.
constexpr int FileCount = 2000;
constexpr int Rounds = 3;

// One stdout stream for the whole run.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Processor time of the children waited for so far, in milliseconds.
qint64 childrenCpuMs()
{
    // `RUSAGE_CHILDREN` counts only children that have ended and been waited for, which `run`
    // always does before returning.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // User and system time added together in ms: 1 s user plus 250,000 µs system gives 1,250.
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// Runs a program with `env`, giving it ten minutes. Only stdout goes to `output`, and stderr is
// printed on failure.
bool run(const QString& program, const QStringList& args, const QProcessEnvironment& env,
    QString* output = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        out() << program << " failed: " << process.readAllStandardError() << Qt::endl;
        return false;
    }
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

// A half-second 440 Hz mono MP3 at 64 kbit/s with no ID3v2 tag (version 0), which the Python
// script copies to build the collection.
bool makeBase(const QString& base, const QProcessEnvironment& env)
{
    return run(QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
            QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=0.5"),
            QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
            QStringLiteral("-b:a"), QStringLiteral("64k"), QStringLiteral("-id3v2_version"),
            QStringLiteral("0"), QStringLiteral("-f"), QStringLiteral("mp3"), base},
        env);
}

// Builds a collection once with a script; a complete one carries a marker file.
bool prepareCollection(const QString& root, const QString& script, const QStringList& more = {})
{
    // The marker is written last, so an interrupted build leaves none, and the next run wipes the
    // folder and starts again.
    const QString marker = root + QStringLiteral("/complete");
    if (QFile::exists(marker))
        return true;
    QDir(root).removeRecursively();
    QDir().mkpath(root);
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString base = root + QStringLiteral("/base.mp3.tmp");
    if (!makeBase(base, env))
        return false;
    // The script gets the base MP3, the root folder and any extra arguments, such as the file
    // count.
    if (!run(QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral(KANALWERK_SOURCE_DIR "/bench/scan/") + script, base, root} + more,
            env))
        return false;
    QFile::remove(base);
    QFile file(marker);
    // Creating the empty marker file is the last step, and whether it opens is the result.
    return file.open(QIODevice::WriteOnly);
}

// Points the child's data and settings into the temporary `home`, so each scan uses its own empty
// catalogue.
QProcessEnvironment scanEnvironment(const QTemporaryDir& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KANALWERK_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("KANALWERK_NO_KEYRING"), QStringLiteral("1"));
    return env;
}

QString kanalwerk()
{
    return QStringLiteral(KANALWERK_BINARY_DIR "/src/app/kanalwerk");
}

// One scan into a new, empty catalogue; the database is created before the clock starts.
bool timedScan(const QString& folder, qint64* wallMs, qint64* cpuMs, QString* output)
{
    QTemporaryDir home;
    const QProcessEnvironment env = scanEnvironment(home);
    if (!run(kanalwerk(), {QStringLiteral("db"), QStringLiteral("create")}, env))
        return false;
    // The CPU count is read after `db create` has been waited for, so the difference covers only
    // the scan process.
    const qint64 cpuBefore = childrenCpuMs();
    QElapsedTimer timer;
    timer.start();
    if (!run(kanalwerk(),
            {QStringLiteral("library"), QStringLiteral("scan"), folder, QStringLiteral("--subdirs")}, env,
            output))
        return false;
    *wallMs = timer.elapsed();
    *cpuMs = childrenCpuMs() - cpuBefore;
    return true;
}

// 10,000, 50,000 and 100,000 files: the time per file should not grow with the count.
bool sizeSeries(const QString& root)
{
    out() << "Size series: " << root << Qt::endl;
    // Built once like the main collection, by its own script and with its own marker.
    if (!prepareCollection(root, QStringLiteral("make_large_tree.py")))
        return false;
    const struct
    {
        int files;
        const char* folder;
    } sizes[] = {{10000, "/n100/n50/n10"}, {50000, "/n100/n50"}, {100000, "/n100"}};
    double firstWall = 0, firstCpu = 0;
    for (const auto& size : sizes) {
        qint64 wall = 0, cpu = 0;
        QString output;
        if (!timedScan(root + QLatin1String(size.folder), &wall, &cpu, &output))
            return false;
        // ms × 1000 / files gives µs per file: 5,000 ms over 10,000 files is 500 µs.
        const double wallPerFile = 1000.0 * double(wall) / size.files;
        const double cpuPerFile = 1000.0 * double(cpu) / size.files;
        // The first size, 10,000 files, is the baseline for the growth factors printed for all
        // three.
        if (firstWall == 0) {
            firstWall = wallPerFile;
            firstCpu = cpuPerFile;
        }
        out() << size.files << " files: " << wall << " ms wall (" << QString::number(wallPerFile, 'f', 1)
              << " µs per file, " << QString::number(wallPerFile / firstWall, 'f', 2) << "× the 10,000's), "
              << cpu << " ms processor (" << QString::number(cpuPerFile, 'f', 1) << " µs per file, "
              << QString::number(cpuPerFile / firstCpu, 'f', 2) << "×); "
              << output.section(QLatin1Char('\n'), 0, 1).replace(QLatin1Char('\n'), QStringLiteral(", "))
              << Qt::endl;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The default collection lives under the system temp folder and, with its marker, survives
    // between runs.
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QDir::tempPath() + QStringLiteral("/kanalwerk-bench-scan");
    out() << "Collection: " << root << " (" << FileCount << " files)" << Qt::endl;
    if (!prepareCollection(root, QStringLiteral("make_tree.py"), {QString::number(FileCount)}))
        return 1;

    qint64 bestOurs = -1;
    qint64 bestMutagen = -1;
    qint64 bestOursCpu = -1;
    qint64 bestMutagenCpu = -1;
    QString ourOutput, mutagenOutput;
    // Each round runs our scan and then the mutagen script on the same files.
    for (int round = 0; round < Rounds; ++round) {
        // An empty catalogue every time: every title is inserted.
        qint64 ours = 0, oursCpu = 0;
        if (!timedScan(root, &ours, &oursCpu, &ourOutput))
            return 1;

        // The mutagen script is timed the same way as the scan: wall clock plus children's
        // processor time.
        const qint64 cpuBefore = childrenCpuMs();
        QElapsedTimer timer;
        timer.start();
        if (!run(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(KANALWERK_SOURCE_DIR "/bench/scan/read_tags.py"), root},
                QProcessEnvironment::systemEnvironment(), &mutagenOutput))
            return 1;
        const qint64 mutagen = timer.elapsed();
        const qint64 mutagenCpu = childrenCpuMs() - cpuBefore;
        out() << "round " << round + 1 << ": kanalwerk library scan " << ours << " ms (" << oursCpu
              << " ms processor), mutagen " << mutagen << " ms (" << mutagenCpu << " ms processor)"
              << Qt::endl;
        // -1 marks no figure yet, so the first round's values are taken as they are.
        bestOurs = bestOurs < 0 ? ours : std::min(bestOurs, ours);
        bestMutagen = bestMutagen < 0 ? mutagen : std::min(bestMutagen, mutagen);
        bestOursCpu = bestOursCpu < 0 ? oursCpu : std::min(bestOursCpu, oursCpu);
        bestMutagenCpu = bestMutagenCpu < 0 ? mutagenCpu : std::min(bestMutagenCpu, mutagenCpu);
    }
    out() << "kanalwerk: "
          << ourOutput.section(QLatin1Char('\n'), 0, 2).replace(QLatin1Char('\n'), QStringLiteral(", "))
          << Qt::endl;
    out() << "mutagen files with artist and title: " << mutagenOutput.trimmed() << Qt::endl;
    out() << "best of " << Rounds << ": kanalwerk " << bestOurs << " ms, mutagen " << bestMutagen << " ms"
          << Qt::endl;
    // `max(…, 1)` keeps the ratio finite if a scan measured 0 ms.
    out() << "ratio (mutagen / kanalwerk): "
          << QString::number(double(bestMutagen) / double(std::max<qint64>(bestOurs, 1)), 'f', 2)
          << " (goal: at least 2.00)" << Qt::endl;
    out() << "processor time ratio (mutagen / kanalwerk): "
          << QString::number(double(bestMutagenCpu) / double(std::max<qint64>(bestOursCpu, 1)), 'f', 2)
          << " (kanalwerk " << bestOursCpu << " ms, mutagen " << bestMutagenCpu << " ms)" << Qt::endl;
    out() << "RATIO\tlibrary scan, 2,000 MP3s\t" << bestOurs << "ms\t" << bestMutagen << "ms\t"
          << QString::number(double(bestMutagen) / double(std::max<qint64>(bestOurs, 1)), 'f', 2) << "\t>=2"
          << Qt::endl;
    // The size series uses its own collection next to the main one, and its result decides the
    // exit code.
    return sizeSeries(root + QStringLiteral("-sizes")) ? 0 : 1;
}
