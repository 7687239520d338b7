// Times `kanalwerk library scan` into an empty catalogue against a mutagen script that only reads the same
// tags, on a collection of 2,000 short MP3 files made once and kept for later runs. Prints the ratio.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {
constexpr int FileCount = 2000;
constexpr int Rounds = 3;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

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

// Builds the collection once; a complete one carries a marker file.
bool prepareCollection(const QString& root)
{
    const QString marker = root + QStringLiteral("/complete");
    if (QFile::exists(marker))
        return true;
    QDir(root).removeRecursively();
    QDir().mkpath(root);
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString base = root + QStringLiteral("/base.mp3.tmp");
    if (!run(QStringLiteral("ffmpeg"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                QStringLiteral("lavfi"), QStringLiteral("-i"),
                QStringLiteral("sine=frequency=440:duration=0.5"), QStringLiteral("-ac"), QStringLiteral("1"),
                QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-b:a"),
                QStringLiteral("64k"), QStringLiteral("-id3v2_version"), QStringLiteral("0"),
                QStringLiteral("-f"), QStringLiteral("mp3"), base},
            env))
        return false;
    if (!run(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(KANALWERK_SOURCE_DIR "/bench/scan/make_tree.py"), base, root,
                QString::number(FileCount)},
            env))
        return false;
    QFile::remove(base);
    QFile file(marker);
    return file.open(QIODevice::WriteOnly);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QDir::tempPath() + QStringLiteral("/kanalwerk-bench-scan");
    out() << "Collection: " << root << " (" << FileCount << " files)" << Qt::endl;
    if (!prepareCollection(root))
        return 1;

    const QString kanalwerk = QStringLiteral(KANALWERK_BINARY_DIR "/src/app/kanalwerk");
    qint64 bestOurs = -1;
    qint64 bestMutagen = -1;
    QString ourOutput, mutagenOutput;
    for (int round = 0; round < Rounds; ++round) {
        // An empty catalogue every time: every title is inserted.
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KANALWERK_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("KANALWERK_NO_KEYRING"), QStringLiteral("1"));
        // The database file is created before the clock starts; the scan alone is timed.
        if (!run(kanalwerk, {QStringLiteral("db"), QStringLiteral("create")}, env))
            return 1;
        QElapsedTimer timer;
        timer.start();
        if (!run(kanalwerk,
                {QStringLiteral("library"), QStringLiteral("scan"), root, QStringLiteral("--subdirs")}, env,
                &ourOutput))
            return 1;
        const qint64 ours = timer.elapsed();

        timer.restart();
        if (!run(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(KANALWERK_SOURCE_DIR "/bench/scan/read_tags.py"), root},
                QProcessEnvironment::systemEnvironment(), &mutagenOutput))
            return 1;
        const qint64 mutagen = timer.elapsed();
        out() << "round " << round + 1 << ": kanalwerk library scan " << ours << " ms, mutagen " << mutagen
              << " ms" << Qt::endl;
        bestOurs = bestOurs < 0 ? ours : std::min(bestOurs, ours);
        bestMutagen = bestMutagen < 0 ? mutagen : std::min(bestMutagen, mutagen);
    }
    out() << "kanalwerk: "
          << ourOutput.section(QLatin1Char('\n'), 0, 2).replace(QLatin1Char('\n'), QStringLiteral(", "))
          << Qt::endl;
    out() << "mutagen files with artist and title: " << mutagenOutput.trimmed() << Qt::endl;
    out() << "best of " << Rounds << ": kanalwerk " << bestOurs << " ms, mutagen " << bestMutagen << " ms"
          << Qt::endl;
    out() << "ratio (mutagen / kanalwerk): "
          << QString::number(double(bestMutagen) / double(std::max<qint64>(bestOurs, 1)), 'f', 2)
          << " (goal: at least 2.00)" << Qt::endl;
    out() << "RATIO\tlibrary scan, 2,000 MP3s\t" << bestOurs << "ms\t" << bestMutagen << "ms\t"
          << QString::number(double(bestMutagen) / double(std::max<qint64>(bestOurs, 1)), 'f', 2) << "\t>=2"
          << Qt::endl;
    return 0;
}
