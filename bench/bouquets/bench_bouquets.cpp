// Times the bouquet operations on a database of 300 bouquets with 30,000 entries.
// Run by hand: bench_bouquets [bouquets] [entries per bouquet]

#include "channels/BouquetOperations.h"
#include "channels/BouquetTables.h"
#include "core/AppState.h"
#include "core/TextTable.h"
#include "db/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {
// Runs one SQL statement on the shared connection, binding `values` in order to its `?`
// placeholders. `fill` ignores the result.
bool exec(const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query(Database::shared());
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

// Everything is inserted inside one BEGIN/COMMIT, so the whole fill is a single transaction rather
// than one per row.
void fill(int bouquets, int perBouquet)
{
    exec(QStringLiteral("BEGIN"));
    exec(QStringLiteral(
        "INSERT INTO Transponder (TNr, sat, id, onid, frequency, inversion, symbol_rate, fec_inner) "
        "VALUES (1, 'Astra 19.2E', '1079', '1', '11836000', '0', '27500000', '3')"));
    // 3,000 services, all on the single transponder 1, for every bouquet to draw from.
    const int services = 3000;
    for (int c = 1; c <= services; ++c) {
        exec(QStringLiteral("INSERT INTO Channels (CNr, TNr, service_id, name, MyServices, service_type) "
                            "VALUES (?, 1, ?, ?, ?, '01')"),
            {c, QString::number(c), QStringLiteral("Sender %1").arg(c), QStringLiteral("Sender %1").arg(c)});
    }
    // `id` counts entries across all bouquets, so entry ids run 1..bouquets × perBouquet with no
    // gaps: 1..30,000 by default.
    int id = 0;
    for (int b = 1; b <= bouquets; ++b) {
        exec(QStringLiteral("INSERT INTO Bouquets (ID, name) VALUES (?, ?)"),
            {b, QStringLiteral("Bouquet %1").arg(b)});
        for (int i = 0; i < perBouquet; ++i) {
            // Entries cycle over the services. `id` still holds the previous entry's number here,
            // so entry 1 gets CNr 1 and entry 3,001 gets CNr 1 again. With 30,000 entries each
            // service appears 10 times.
            const int cnr = 1 + (id % services);
            exec(QStringLiteral("INSERT INTO Channel_Bouquets (ID, CNr, Bouquet, serviceID, name, tsid, "
                                "onid, sat_position, service) "
                                "VALUES (?, ?, ?, ?, ?, '1079', '1', '192', ?)"),
                {++id, cnr, b, QString::number(cnr), QStringLiteral("Sender %1").arg(cnr),
                    i % 5 == 4 ? 2 : 1});
        }
    }
    exec(QStringLiteral("COMMIT"));
}

// Times `step` `times` times and prints the average and the worst in milliseconds. The first
// failing step prints FAILED and ends the measurement without a RATIO line.
void measure(const char* what, int times, const std::function<bool(int)>& step)
{
    QElapsedTimer timer;
    double worst = 0, total = 0;
    for (int i = 0; i < times; ++i) {
        timer.start();
        if (!step(i)) {
            std::printf("%-48s FAILED\n", what);
            return;
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        worst = std::max(worst, ms);
    }
    std::printf("%-48s %8.2f ms average, %8.2f ms worst (%d runs)\n", what, total / times, worst, times);
    // Only the worst time goes into the tab-separated line. The columns for a rival, a ratio and
    // an aim hold "-".
    std::printf("RATIO\t%s\t%.2fms\t-\t-\t-\n", what, worst);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // `atoi` gives 0 for a non-numeric argument.
    const int bouquets = argc > 1 ? std::atoi(argv[1]) : 300;
    const int perBouquet = argc > 2 ? std::atoi(argv[2]) : 100;
    QTemporaryDir dir;
    // Only the data folder is redirected here, into the temporary folder removed at exit.
    qputenv("KANALWERK_HOME", dir.path().toLocal8Bit());
    AppState::initialise();
    TextTable::Schrift();
    if (!Database::CreateDatabase(AppState::DbPath()) || !Database::openShared(AppState::DbPath())) {
        std::printf("cannot create the database\n");
        return 1;
    }
    fill(bouquets, perBouquet);
    std::printf(
        "%d bouquets, %d entries, %s\n", bouquets, bouquets * perBouquet, qPrintable(AppState::DbPath()));

    BouquetOperations operations;
    QString error;
    // Even runs move bouquet 1 to the last place and odd runs move it back, so each pair leaves
    // the order as it started.
    measure("MoveBouquet first -> last, then back", 10, [&](int i) {
        return i % 2 == 0 ? operations.MoveBouquet(1, bouquets, &error)
                          : operations.MoveBouquet(bouquets, 1, &error);
    });
    measure(
        "MoveBouquet middle -> neighbour", 10, [&](int) { return operations.MoveBouquet(150, 151, &error); });
    // Even runs move entry 1 of bouquet 1 next to the last entry of the last bouquet; odd runs
    // move the entry with id `entries` back beside entry 1. The list keys are the bouquet number
    // followed by "t", e.g. "1t" and "300t".
    measure("MoveBouquetEntry first bouquet -> last and back", 10, [&](int i) {
        const int entries = bouquets * perBouquet;
        DragSource source;
        DropReference reference;
        source.id = i % 2 == 0 ? 1 : entries;
        source.listKey = QStringLiteral("%1t").arg(i % 2 == 0 ? 1 : bouquets);
        reference.id = i % 2 == 0 ? entries : 1;
        reference.listKey = QStringLiteral("%1t").arg(i % 2 == 0 ? bouquets : 1);
        return operations.MoveBouquetEntry(source, reference, i % 2 == 0 ? 1 : -1, nullptr, &error);
    });
    measure("RemoveBouquetEntry first entry", 5, [&](int) {
        DragSource source;
        source.id = 1;
        source.listKey = QStringLiteral("1t");
        return operations.RemoveBouquetEntry(source, &error);
    });
    measure("InsertBouquet at place 1", 5,
        [&](int) { return operations.InsertBouquet(QStringLiteral("Neu"), 1, nullptr, &error); });
    // Bouquet 1 is deleted ten times in a row, each time whichever bouquet holds place 1 by then.
    measure("DeleteBouquet first (moved to the end first)", 10,
        [&](int) { return operations.DeleteBouquet(1, &error); });
    measure("DeleteBouquet last (no move)", 5, [&](int) {
        BouquetTables::Counters counters;
        // The last bouquet's number is read fresh each run as one below `nextBouquetNumber`,
        // because each deletion lowers it.
        return BouquetTables().counters(&counters, &error)
            && operations.DeleteBouquet(counters.nextBouquetNumber - 1, &error);
    });
    // `error` is shared by all steps, so this prints whatever text the operations left in it.
    if (!error.isEmpty())
        std::printf("error: %s\n", qPrintable(error));
    // The exit code is 0 even when a step printed FAILED.
    return 0;
}
