// bench_import: times the zapit import and export on generated files of 20,000 services and 20,000
// bouquet entries. Prints figures; not part of the test suite.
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
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {
class CountingPrompt : public UserPrompt
{
public:
    void message(Icon, const QString& text) override
    {
        ++messages;
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    Answer ask(Icon, const QString&, const QString&, Buttons) override { return Answer::No; }
    int messages = 0;
};

double seconds(QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int services = BenchSetup::number(argc, argv, 1, 20000);
    const int entries = BenchSetup::number(argc, argv, 2, 20000);

    QTemporaryDir dir;
    if (!BenchSetup::freshDatabase(dir))
        return 1;
    const QString servicesFile = dir.filePath(QStringLiteral("services.xml"));
    const QString bouquetsFile = dir.filePath(QStringLiteral("bouquets.xml"));
    using namespace ZapitBenchFiles;
    const auto name = [](int id) { return QStringLiteral("Sender Nr. %1 Ü&amp;Ä").arg(id); };
    if (!writeServices(servicesFile, services, name) || !writeBouquets(bouquetsFile, entries, services))
        return 1;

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

    QFile::copy(servicesFile, AppState::AppFolder() + QStringLiteral("/services.xml.tmp"));
    QFile::copy(bouquetsFile, AppState::AppFolder() + QStringLiteral("/bouquets.xml.tmp"));
    timer.start();
    const bool receiverOk = ZapitImport(prompt).ImportZapitFiles(ZapitImport::Mode::ReceiverReplaceBouquets);
    std::printf(
        "import both from receiver (6)   %8.3f s  %s\n", seconds(timer), receiverOk ? "ok" : "FAILED");

    ZapitFormat format;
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
    return servicesOk && bouquetsOk && receiverOk && exportServices && exportBouquets && prompt.messages == 0
        ? 0
        : 1;
}
