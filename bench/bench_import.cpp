// bench_import: times the zapit import and export on generated files of 20,000 services and 20,000
// bouquet entries. Prints figures; not part of the test suite.
#include "AppState.h"
#include "Database.h"
#include "TextTable.h"
#include "ZapitBenchFiles.h"
#include "ZapitExport.h"
#include "ZapitFormat.h"
#include "ZapitImport.h"
#include "ZapitReporter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {
class CountingReporter : public ZapitReporter
{
public:
    void message(Icon, const QString& text) override
    {
        ++messages;
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    Answer ask(Icon, const QString&, const QString&, bool) override { return Answer::No; }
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
    const int services = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int entries = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 20000;

    QTemporaryDir dir;
    qputenv("KANALWERK_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("KANALWERK_NO_KEYRING", "1");
    QString error;
    if (!AppState::initialise(&error) || !Database::CreateDatabase(AppState::DbPath(), &error)
        || !Database::openShared(AppState::DbPath(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    TextTable::Schrift();
    const QString servicesFile = dir.filePath(QStringLiteral("services.xml"));
    const QString bouquetsFile = dir.filePath(QStringLiteral("bouquets.xml"));
    using namespace ZapitBenchFiles;
    const auto name = [](int id) { return QStringLiteral("Sender Nr. %1 Ü&amp;Ä").arg(id); };
    if (!writeServices(servicesFile, services, name) || !writeBouquets(bouquetsFile, entries, services))
        return 1;

    CountingReporter reporter;
    QElapsedTimer timer;
    std::printf("bench_import: %d services, %d bouquet entries (data folder %s)\n", services, entries,
        qPrintable(AppState::AppFolder()));

    timer.start();
    const bool servicesOk = ZapitImport(reporter).ImportZapitFiles(ZapitImport::ServicesFile, servicesFile);
    std::printf(
        "import services file (mode 1)   %8.3f s  %s\n", seconds(timer), servicesOk ? "ok" : "FAILED");

    timer.start();
    const bool bouquetsOk = ZapitImport(reporter).ImportZapitFiles(ZapitImport::BouquetsFile, bouquetsFile);
    std::printf(
        "import bouquets file (mode 0)   %8.3f s  %s\n", seconds(timer), bouquetsOk ? "ok" : "FAILED");

    QFile::copy(servicesFile, AppState::AppFolder() + QStringLiteral("/services.xml.tmp"));
    QFile::copy(bouquetsFile, AppState::AppFolder() + QStringLiteral("/bouquets.xml.tmp"));
    timer.start();
    const bool receiverOk = ZapitImport(reporter).ImportZapitFiles(ZapitImport::ReceiverReplaceBouquets);
    std::printf(
        "import both from receiver (6)   %8.3f s  %s\n", seconds(timer), receiverOk ? "ok" : "FAILED");

    ZapitFormat format;
    format.flags = ZapitFormat::Inversion | ZapitFormat::Tsid | ZapitFormat::Sat;
    timer.start();
    const bool exportServices = ZapitExport(reporter).ExportZapit(
        ZapitExport::ServicesFile, dir.filePath(QStringLiteral("out-services.xml")), format);
    std::printf(
        "export services (plain)         %8.3f s  %s\n", seconds(timer), exportServices ? "ok" : "FAILED");

    timer.start();
    const bool exportBouquets = ZapitExport(reporter).ExportZapit(
        ZapitExport::BouquetsFile, dir.filePath(QStringLiteral("out-bouquets.xml")), format);
    std::printf(
        "export bouquets                 %8.3f s  %s\n", seconds(timer), exportBouquets ? "ok" : "FAILED");

    QFile exported(dir.filePath(QStringLiteral("out-services.xml")));
    std::printf("exported services file: %lld bytes; messages: %d\n", static_cast<long long>(exported.size()),
        reporter.messages);
    Database::closeShared();
    return servicesOk && bouquetsOk && receiverOk && exportServices && exportBouquets
            && reporter.messages == 0
        ? 0
        : 1;
}
