// bench_undo: times undo and redo of single steps of each kind on 20,000 services and 20,000 bouquet
// entries. Prints figures and the aim (50 ms a step); not part of the test suite. No other program does
// this, so there is no rival to compare with.
// Run by hand: bench_undo [services] [entries]
#include "bench/BenchSetup.h"
#include "bench/ZapitBenchFiles.h"
#include "channels/BouquetOperations.h"
#include "channels/ListKey.h"
#include "channels/ServiceBrowserData.h"
#include "channels/ServiceRename.h"
#include "core/AppState.h"
#include "core/TextTable.h"
#include "core/UserPrompt.h"
#include "db/ChangeJournal.h"
#include "db/Database.h"
#include "zapit/ZapitImport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {
// Compared with the worst undo and redo time of each step, not the average.
constexpr double AimMs = 50;

// Lets the imports run without a person: messages go to stderr and every question is answered Yes.
class SilentPrompt : public UserPrompt
{
public:
    void message(Icon, const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    Answer ask(Icon, const QString&, const QString&, Buttons) override { return Answer::Yes; }
};

// Returns the first column of the first row as an int, or -1 when the query yields no row.
int value(const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query(Database::shared());
    Database::exec(query, sql, values);
    return query.next() ? query.value(0).toInt() : -1;
}

// Builds a drag source from a bouquet entry row; the list key comes from its Bouquet and service
// columns, and an unknown id gives a default-constructed source.
DragSource entrySource(int id)
{
    QSqlQuery query(Database::shared());
    Database::exec(
        query, QStringLiteral("SELECT Bouquet, service, name FROM Channel_Bouquets WHERE ID = ?"), {id});
    DragSource source;
    if (!query.next())
        return source;
    source.id = id;
    source.listKey = ListKey(query.value(0).toInt(), ListKey::Kind(query.value(1).toInt())).toString();
    source.text = query.value(2).toString();
    return source;
}

// Nanoseconds converted to milliseconds.
double ms(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The process's CPU time: on a busy machine the wall time also holds the waits for other processes and the
// disk.
double cpuMs()
{
    // Clock ticks converted to milliseconds: with CLOCKS_PER_SEC at 1,000,000, 25,000 ticks give
    // 25 ms.
    return static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

// Running worst, total and run count of one kind of timing; average gives 0 when nothing was
// added.
struct Figures
{
    double worst = 0;
    double total = 0;
    int runs = 0;
    void add(double value)
    {
        worst = std::max(worst, value);
        total += value;
        ++runs;
    }
    double average() const { return runs ? total / runs : 0; }
};

// Number of steps that failed; any failure makes main return 1.
int failures = 0;

// Runs the step `runs` times: the operation, its undo, its redo and a last undo that leaves the tables as
// they were for the next run.
void measure(const char* what, int runs, const std::function<bool(int)>& operation)
{
    ChangeJournal journal;
    Figures op, undo, redo, undoCpu, redoCpu;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const int before = journal.undoCount();
        // The operation must succeed and add exactly one undo step; otherwise the remaining runs
        // of this step are skipped.
        if (!operation(i) || journal.undoCount() != before + 1) {
            std::printf("%-40s FAILED (operation)\n", what);
            ++failures;
            return;
        }
        // Read before the timer restarts, so op holds the operation alone.
        op.add(ms(timer));
        QString error;
        timer.start();
        double cpu = cpuMs();
        // Undo, redo and the closing undo are chained through ok, so after the first failure the
        // later ones are not called.
        bool ok = journal.undo(nullptr, &error);
        undo.add(ms(timer));
        undoCpu.add(cpuMs() - cpu);
        timer.start();
        cpu = cpuMs();
        ok = ok && journal.redo(nullptr, &error);
        redo.add(ms(timer));
        redoCpu.add(cpuMs() - cpu);
        // Untimed: it only returns the tables to their state before the operation so the next run
        // starts alike.
        ok = ok && journal.undo(nullptr, &error);
        if (!ok) {
            std::printf("%-40s FAILED: %s\n", what, qPrintable(error));
            ++failures;
            return;
        }
    }
    // The aim is judged on the worst undo and redo; the operation's own time plays no part.
    const bool met = undo.worst < AimMs && redo.worst < AimMs;
    std::printf(
        "%-40s op %8.1f ms | undo %7.1f avg %7.1f worst (cpu %6.1f) | redo %7.1f avg %7.1f worst (cpu %6.1f) "
        "ms  %s\n",
        what, op.average(), undo.average(), undo.worst, undoCpu.average(), redo.average(), redo.worst,
        redoCpu.average(), met ? "aim met" : "OVER AIM");
    // Prints aim over worst, so 1 or more means under the aim: a worst of 12.5 ms gives 50 / 12.5
    // = 4.00.
    std::printf("RATIO\tundo/redo: %s\t%.1fms\t%.0fms\t%.2f\t>=1\n", what, std::max(undo.worst, redo.worst),
        AimMs, AimMs / std::max(0.001, std::max(undo.worst, redo.worst)));
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int services = BenchSetup::number(argc, argv, 1, 20000);
    const int entries = BenchSetup::number(argc, argv, 2, 20000);

    QTemporaryDir dir;
    // As in the program's windows: the journal records from the moment the database opens.
    Database::setSharedJournal(true);
    if (!BenchSetup::freshDatabase(dir))
        return 1;
    const QString servicesFile = dir.filePath(QStringLiteral("services.xml"));
    const QString renamedFile = dir.filePath(QStringLiteral("services-renamed.xml"));
    const QString bouquetsFile = dir.filePath(QStringLiteral("bouquets.xml"));
    using namespace ZapitBenchFiles;
    const auto plainName = [](int id) { return QStringLiteral("Sender Nr. %1").arg(id); };
    // Every 20th service gets another name in the renamed file.
    const auto renamedName = [](int id) {
        // For id 40 this gives "Neu Sender Nr. 40"; id 41 keeps "Sender Nr. 41".
        return QStringLiteral("%1Sender Nr. %2")
            .arg(id % 20 == 0 ? QStringLiteral("Neu ") : QString())
            .arg(id);
    };
    // Any failure to write the three files ends the run with 1.
    if (!writeServices(servicesFile, services, plainName)
        || !writeServices(renamedFile, services, renamedName)
        || !writeBouquets(bouquetsFile, entries, services))
        return 1;
    SilentPrompt prompt;
    if (!ZapitImport(prompt).ImportZapitFiles(ZapitImport::Mode::ServicesFile, servicesFile)
        || !ZapitImport(prompt).ImportZapitFiles(ZapitImport::Mode::BouquetsFile, bouquetsFile))
        return 1;
    // The first operation after an import closes the gaps of its numbering: done here, outside the figures.
    BouquetOperations().MoveBouquet(1, 1);
    // The counts are read back from the database, so they show what the import stored.
    std::printf("bench_undo: %d services, %d bouquet entries, %d bouquets; aim: undo and redo of any single "
                "step under %.0f ms\n",
        value(QStringLiteral("SELECT count(*) FROM Channels")),
        value(QStringLiteral("SELECT count(*) FROM Channel_Bouquets")),
        value(QStringLiteral("SELECT count(*) FROM Bouquets")), AimMs);

    // Read once after setup; because each run ends with an undo, these ids stay valid for all
    // later steps.
    const int lastEntry = value(QStringLiteral("SELECT max(ID) FROM Channel_Bouquets"));
    const int lastBouquet = value(QStringLiteral("SELECT max(ID) FROM Bouquets"));
    // Multiplying by 997 spreads the runs over the ids: with lastEntry 20,000, run 3 uses 2,992.
    measure("rename service (all its entries)", 10, [&](int i) {
        return ServiceRename::rename(1 + (i * 997) % lastEntry, false, QStringLiteral("Umbenannt %1").arg(i));
    });
    measure("rename bouquet", 10, [&](int i) {
        return BouquetOperations().RenameBouquet(1 + i, QStringLiteral("Bouquet neu %1").arg(i));
    });
    // Looks up the service behind an entry and deletes that service.
    measure("delete service with its entries", 10, [&](int i) {
        return ServiceBrowserData::remove(value(
            QStringLiteral("SELECT CNr FROM Channel_Bouquets WHERE ID = ?"), {1 + (i * 1553) % lastEntry}));
    });
    // The same first entry every run, since the closing undo brings it back.
    measure("remove one entry (first of all)", 5,
        [&](int) { return BouquetOperations().RemoveBouquetEntry(entrySource(1)); });
    measure("move entry within its bouquet", 10, [&](int i) {
        // The modulus keeps id at most lastEntry - 2, so the neighbour id + 1 used as the drop
        // target is at most lastEntry - 1.
        const int id = 1 + (i * 311) % (lastEntry - 2);
        DropReference reference;
        const DragSource target = entrySource(id + 1);
        reference.id = target.id;
        reference.listKey = target.listKey;
        return BouquetOperations().MoveBouquetEntry(entrySource(id), reference, 1);
    });
    measure("move entry from first to last bouquet", 5, [&](int) {
        DropReference reference;
        const DragSource target = entrySource(lastEntry);
        reference.id = target.id;
        reference.listKey = target.listKey;
        return BouquetOperations().MoveBouquetEntry(entrySource(1), reference, 1);
    });
    measure("move first bouquet to the end", 5,
        [&](int) { return BouquetOperations().MoveBouquet(1, lastBouquet); });
    measure(
        "delete first bouquet (100 entries)", 5, [&](int) { return BouquetOperations().DeleteBouquet(1); });
    measure("import services file (5% renamed)", 3, [&](int) {
        return ZapitImport(prompt).ImportZapitFiles(ZapitImport::Mode::ServicesFile, renamedFile);
    });
    measure("get from receiver (both files)", 3, [&](int) {
        for (const auto& [source, name] : {std::pair{renamedFile, QStringLiteral("services.xml.tmp")},
                 std::pair{bouquetsFile, QStringLiteral("bouquets.xml.tmp")}}) {
            // The old copy is removed first because QFile::copy does not overwrite an existing
            // file; a failed copy counts as a failed operation.
            const QString target = AppState::AppFolder() + QLatin1Char('/') + name;
            QFile::remove(target);
            if (!QFile::copy(source, target))
                return false;
        }
        return ZapitImport(prompt).ImportZapitFiles(ZapitImport::Mode::ReceiverReplaceBouquets);
    });
    // The shared database is closed before exiting, and the exit code reports whether any step
    // failed.
    Database::closeShared();
    return failures == 0 ? 0 : 1;
}
