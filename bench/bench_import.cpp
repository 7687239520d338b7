// bench_import: times the zapit import and export on generated files of 20,000 services and 20,000
// bouquet entries, and the import from the receiver (mode 6) against a minimal Python loader of the same
// files (ElementTree and sqlite3, one transaction) in the same run. Prints figures and the ratio; not part
// of the test suite.
// Run by hand: bench_import [services] [entries] [rounds]
#include "bench/BenchSetup.h"
#include "bench/ZapitBenchFiles.h"
#include "core/AppState.h"
#include "core/TextTable.h"
#include "core/UserPrompt.h"
#include "db/Database.h"
#include "zapit/ZapitExport.h"
#include "zapit/ZapitFormat.h"
#include "zapit/ZapitImport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
// Stands in for the user during the imports. Each message is counted and echoed to stderr, and
// `main` fails the run when any message appeared.
class CountingPrompt : public UserPrompt
{
public:
    void message(Icon, const QString& text) override
    {
        ++messages;
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    // Every question is answered No, so no import waits for input.
    Answer ask(Icon, const QString&, const QString&, Buttons) override { return Answer::No; }
    int messages = 0;
};

// Seconds since the timer's last `start`, at nanosecond resolution.
double seconds(QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// Runs the rival loader on a copy of `startDb`; its own figure covers parse, deletes, inserts and commit.
double cpuSeconds()
{
    // `std::clock` measures processor time used by this process only, so the Python child's time
    // is never part of this figure.
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Wall and CPU seconds.
struct Figure
{
    double wall = -1;
    double cpu = -1;
};

// The copy starts from `startDb` on every call, so each rival run replaces the same rows. The
// script gets ten minutes.
Figure rivalSeconds(
    const QString& startDb, const QString& workDb, const QString& services, const QString& bouquets)
{
    // The old copy is removed first because `QFile::copy` does not overwrite an existing file.
    QFile::remove(workDb);
    if (!QFile::copy(startDb, workDb))
        return {};
    QProcess process;
    process.start(QStringLiteral("python3"),
        {QStringLiteral(KANALWERK_SOURCE_DIR "/bench/import/rival_loader.py"), workDb, services, bouquets});
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        std::fprintf(stderr, "rival: %s\n", process.readAllStandardError().constData());
        return {};
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // The script's stdout is read as "wall cpu" separated by a space: "1.234 1.100" gives {1.234,
    // 1.100}. Missing fields parse as 0.
    return {out.section(QLatin1Char(' '), 0, 0).toDouble(), out.section(QLatin1Char(' '), 1, 1).toDouble()};
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Defaults 20,000 services (2,000 transponders), 20,000 entries (200 bouquets) and 3 rounds.
    const int services = BenchSetup::number(argc, argv, 1, 20000);
    const int entries = BenchSetup::number(argc, argv, 2, 20000);
    const int rounds = BenchSetup::number(argc, argv, 3, 3);

    QTemporaryDir dir;
    if (!BenchSetup::freshDatabase(dir))
        return 1;
    const QString servicesFile = dir.filePath(QStringLiteral("services.xml"));
    const QString bouquetsFile = dir.filePath(QStringLiteral("bouquets.xml"));
    using namespace ZapitBenchFiles;
    // The name already contains an entity reference and non-ASCII letters. `writeServices` writes
    // it unescaped, so a parser reads "Ü&Ä".
    const auto name = [](int id) { return QStringLiteral("Sender Nr. %1 Ü&amp;Ä").arg(id); };
    if (!writeServices(servicesFile, services, name) || !writeBouquets(bouquetsFile, entries, services))
        return 1;

    const QString startDb = dir.filePath(QStringLiteral("start.mdb"));
    const QString rivalDb = dir.filePath(QStringLiteral("rival.mdb"));

    CountingPrompt prompt;
    QElapsedTimer timer;
    std::printf("bench_import: %d services, %d bouquet entries (data folder %s)\n", services, entries,
        qPrintable(AppState::AppFolder()));

    timer.start();
    const bool servicesOk
        = ZapitImport(prompt).ImportZapitFiles(ZapitImport::Mode::ServicesFile, servicesFile);
    std::printf(
        "import services file (mode 1)   %8.3f s  %s\n", seconds(timer), servicesOk ? "ok" : "FAILED");

    timer.start();
    const bool bouquetsOk
        = ZapitImport(prompt).ImportZapitFiles(ZapitImport::Mode::BouquetsFile, bouquetsFile);
    std::printf(
        "import bouquets file (mode 0)   %8.3f s  %s\n", seconds(timer), bouquetsOk ? "ok" : "FAILED");

    // The receiver mode takes no path. These .tmp copies in the data folder are its input, and the
    // rounds below refresh them before every run.
    QFile::copy(servicesFile, AppState::AppFolder() + QStringLiteral("/services.xml.tmp"));
    QFile::copy(bouquetsFile, AppState::AppFolder() + QStringLiteral("/bouquets.xml.tmp"));
    timer.start();
    const bool receiverOk = ZapitImport(prompt).ImportZapitFiles(ZapitImport::Mode::ReceiverReplaceBouquets);
    std::printf(
        "import both from receiver (6)   %8.3f s  %s\n", seconds(timer), receiverOk ? "ok" : "FAILED");

    // Ours against the rival, alternating, best of each; the receiver's files are copied outside the figure.
    // The CPU figures hold up better than the wall time on a busy machine.
    Figure bestOurs{1e9, 1e9}, bestRival{1e9, 1e9};
    bool pairedOk = true;
    for (int round = 0; round < rounds; ++round) {
        for (const auto& [from, to] : {std::pair{servicesFile, QStringLiteral("/services.xml.tmp")},
                 std::pair{bouquetsFile, QStringLiteral("/bouquets.xml.tmp")}}) {
            // Removal is needed because `QFile::copy` will not replace a file the previous import
            // may have left.
            QFile::remove(AppState::AppFolder() + to);
            // Failures accumulate, so any failed copy, import or rival run in any round marks the
            // whole comparison FAILED.
            pairedOk = QFile::copy(from, AppState::AppFolder() + to) && pairedOk;
        }
        // The rival replaces the same rows as ours: it starts from a copy of the tables as they are now.
        QFile::remove(startDb);
        // The snapshot is taken after the earlier imports, so the rival replaces the same bouquet
        // rows as ours rather than loading into empty tables.
        pairedOk = QFile::copy(AppState::DbPath(), startDb) && pairedOk;
        // The CPU difference is taken around our import alone, and the file copies above stay
        // outside both figures.
        const double cpu = cpuSeconds();
        timer.start();
        pairedOk
            = ZapitImport(prompt).ImportZapitFiles(ZapitImport::Mode::ReceiverReplaceBouquets) && pairedOk;
        const Figure ours{seconds(timer), cpuSeconds() - cpu};
        const Figure rival = rivalSeconds(startDb, rivalDb, servicesFile, bouquetsFile);
        pairedOk = rival.wall > 0 && pairedOk;
        std::printf("round %d: import (6) %8.3f s (cpu %.3f), Python loader %8.3f s (cpu %.3f)\n", round + 1,
            ours.wall, ours.cpu, rival.wall, rival.cpu);
        // Wall and CPU minima are kept separately, so the best wall and best CPU may come from
        // different rounds.
        bestOurs = {std::min(bestOurs.wall, ours.wall), std::min(bestOurs.cpu, ours.cpu)};
        bestRival = {std::min(bestRival.wall, rival.wall), std::min(bestRival.cpu, rival.cpu)};
    }
    const double ratio = bestRival.wall / bestOurs.wall;
    // A failure anywhere overrides the verdict, even when the ratio reaches 2.
    std::printf(
        "best of %d: import (6) %.3f s (cpu %.3f), Python loader %.3f s (cpu %.3f); ratio (Python / ours) "
        "%.2fx wall, %.2fx cpu; aim >= 2x  %s\n",
        rounds, bestOurs.wall, bestOurs.cpu, bestRival.wall, bestRival.cpu, ratio,
        bestRival.cpu / bestOurs.cpu,
        !pairedOk        ? "FAILED"
            : ratio >= 2 ? "aim met"
                         : "UNDER AIM");
    std::printf("RATIO\timport mode 6 (rival: Python loader)\t%.3fs\t%.3fs\t%.2f\t>=2\n", bestOurs.wall,
        bestRival.wall, ratio);

    ZapitFormat format;
    // The three format flags are OR-ed together and apply to both exports below.
    format.flags = ZapitFormat::Inversion | ZapitFormat::Tsid | ZapitFormat::Sat;
    timer.start();
    const bool exportServices = ZapitExport(prompt).ExportZapit(
        ZapitExport::Target::ServicesFile, dir.filePath(QStringLiteral("out-services.xml")), format);
    std::printf(
        "export services (plain)         %8.3f s  %s\n", seconds(timer), exportServices ? "ok" : "FAILED");

    timer.start();
    const bool exportBouquets = ZapitExport(prompt).ExportZapit(
        ZapitExport::Target::BouquetsFile, dir.filePath(QStringLiteral("out-bouquets.xml")), format);
    std::printf(
        "export bouquets                 %8.3f s  %s\n", seconds(timer), exportBouquets ? "ok" : "FAILED");

    QFile exported(dir.filePath(QStringLiteral("out-services.xml")));
    std::printf("exported services file: %lld bytes; messages: %d\n", static_cast<long long>(exported.size()),
        prompt.messages);
    Database::closeShared();
    // Success requires every import and export to succeed and the prompt to have received no
    // message at all.
    return servicesOk && bouquetsOk && receiverOk && pairedOk && exportServices && exportBouquets
            && prompt.messages == 0
        ? 0
        : 1;
}
