/*
 * Runs BouquetOperations, BouquetTables, ListKey and the BouquetCommands command line against
 * databases written in the fixture notation. operations feeds one step of a small text language
 * through apply into BouquetOperations. It then compares describe() with the expected notation, or
 * for a refused step checks the class of the error and an unchanged snapshot.
 * failureLeavesTablesUnchanged makes each statement of an operation fail in turn through
 * setFailingStatement and requires that nothing changes each time. The remaining tests cover
 * renumbering of import gaps, counters and row reading, the search for a following entry, and the
 * exit codes and effects of the command verbs.
 */
#include "channels/BouquetCommands.h"
#include "channels/BouquetOperations.h"
#include "channels/BouquetTables.h"
#include "channels/ChannelsTexts.h"
#include "channels/ListKey.h"
#include "db/Schema.h"
#include "tests/channels/BouquetFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

using namespace BouquetFixture;

// The bouquet and entry operations on small databases written in the fixture notation.
class TestBouquetOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void listKeys_data();
    void listKeys();
    void operations_data();
    void operations();
    void failureLeavesTablesUnchanged_data();
    void failureLeavesTablesUnchanged();
    void failingSqlRollsBack();
    void closesImportGaps();
    void countersAndTables();
    void followingEntry_data();
    void followingEntry();
    void commandLine_data();
    void commandLine();

private:
    // Runs one step of the little operation language of operations_data().
    bool apply(const QString& step, QString* error, BouquetOperations& operations);

    // Created once per run; its directory holds the template database.
    std::unique_ptr<TestEnvironment> m_env;
    QString m_template;
};

void TestBouquetOperations::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    // Only the path is set; the first init creates the file.
    m_template = m_env->path() + QStringLiteral("/template.mdb");
}

void TestBouquetOperations::init()
{
    // Each test function and each data row starts on a new copy of the template.
    QVERIFY(freshDatabase(m_template));
}

void TestBouquetOperations::cleanupTestCase()
{
    // Closes the connection the last freshDatabase opened.
    Database::closeShared();
}

// A valid key is digits followed by t or r in either case; serv is 1 for t and 2 for r. A missing
// letter, another letter, a missing number or a sign makes the key invalid.
void TestBouquetOperations::listKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("serv");
    QTest::newRow("tv") << "12t" << true << 12 << 1;
    QTest::newRow("radio") << "5000r" << true << 5000 << 2;
    QTest::newRow("upper case") << "3T" << true << 3 << 1;
    QTest::newRow("no kind") << "12" << false << 0 << 0;
    QTest::newRow("other letter") << "12l" << false << 0 << 0;
    QTest::newRow("no number") << "t" << false << 0 << 0;
    QTest::newRow("negative") << "-1t" << false << 0 << 0;
}

void TestBouquetOperations::listKeys()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const ListKey key = ListKey::parse(text);
    QCOMPARE(key.isValid(), valid);
    if (!valid)
        return;
    QFETCH(int, number);
    QFETCH(int, serv);
    QCOMPARE(key.number(), number);
    QCOMPARE(key.serv(), serv);
    // toString writes the letter in lower case, so "3T" comes back as "3t".
    QCOMPARE(key.toString(), text.toLower());
}

// insert NAME POS | rename N NAME | move S T | delete N | remove CNR [from KEY] |
// entry|copy CNR after|before CNR [in KEY] | entry CNR to KEY (an empty list: FindFollowingEntry, then before
// it) A step may begin with "shows N": the window showed service N under the source's id (an old state), and
// may end with "ref-shows N": the same for the reference.
bool TestBouquetOperations::apply(const QString& step, QString* error, BouquetOperations& operations)
{
    // For example, "shows 2 remove 1" sets shown to 2 and leaves the words "remove 1".
    QStringList w = step.split(QLatin1Char(' '));
    int shown = 0, referenceShown = 0;
    if (w.value(0) == QLatin1String("shows")) {
        shown = w.value(1).toInt();
        w = w.mid(2);
    }
    // For example, "entry 1 after 3 ref-shows 4" sets referenceShown to 4 and leaves "entry 1
    // after 3". The size check keeps at least the verb and one argument in front of it.
    if (w.size() > 2 && w.value(w.size() - 2) == QLatin1String("ref-shows")) {
        referenceShown = w.last().toInt();
        w = w.mid(0, w.size() - 2);
    }
    // The source keeps the id and list key from the tables but takes the shown service's number.
    // This stands for a window whose displayed row no longer matches what the id names.
    auto sourceOf = [shown](int cnr) {
        DragSource source = dragSourceOf(cnr);
        if (shown != 0)
            source.cnr = shown;
        return source;
    };
    const QString verb = w.value(0);
    if (verb == QLatin1String("insert"))
        return operations.InsertBouquet(QString(w.value(1)).replace(QLatin1Char('_'), QLatin1Char(' ')),
            w.value(2).toInt(), nullptr, error);
    if (verb == QLatin1String("rename"))
        return operations.RenameBouquet(
            w.value(1).toInt(), QString(w.value(2)).replace(QLatin1Char('_'), QLatin1Char(' ')), error);
    if (verb == QLatin1String("move"))
        return operations.MoveBouquet(w.value(1).toInt(), w.value(2).toInt(), error);
    if (verb == QLatin1String("delete"))
        return operations.DeleteBouquet(w.value(1).toInt(), error);
    if (verb == QLatin1String("remove")) {
        DragSource source = sourceOf(w.value(1).toInt());
        // "from KEY" claims the entry sits in another list than the tables say.
        if (w.value(2) == QLatin1String("from"))
            source.listKey = w.value(3);
        return operations.RemoveBouquetEntry(source, error);
    }
    if (verb == QLatin1String("entry") || verb == QLatin1String("copy")) {
        const DragSource source = sourceOf(w.value(1).toInt());
        DropReference reference;
        // For "to KEY", the entry is inserted before the entry that follows the empty list
        // (placement -1), as the tree drop does.
        if (w.value(2) == QLatin1String("to")) {
            if (!operations.FindFollowingEntry(w.value(3), &reference, error))
                return false;
            return operations.MoveBouquetEntry(source, reference, -1, nullptr, error);
        }
        // The reference is built from the target service's first entry. "in KEY" overrides its
        // list key, and ref-shows overrides its service number.
        const DragSource target = dragSourceOf(w.value(3).toInt());
        reference.id = target.id;
        reference.cnr = referenceShown != 0 ? referenceShown : target.cnr;
        reference.text = target.text;
        reference.listKey = w.value(4) == QLatin1String("in") ? w.value(5) : target.listKey;
        // "after" gives 1 and any other word gives -1, that is before.
        const int placement = w.value(2) == QLatin1String("after") ? 1 : -1;
        if (verb == QLatin1String("copy"))
            return operations.CopyBouquetEntry(source, reference, placement, nullptr, error);
        return operations.MoveBouquetEntry(source, reference, placement, nullptr, error);
    }
    *error = QStringLiteral("unknown step ") + step;
    return false;
}

void TestBouquetOperations::operations_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("step");
    // "stale" also requires the outdated-state wording in the error, and "duplicate" requires the
    // exact already-in-bouquet text.
    QTest::addColumn<QString>("expected"); // "error": refused, nothing changed

    // "move S T" puts bouquet S at position T and shifts the ones between; for example, "move 2 4"
    // gives A C D B E.
    const QString five = QStringLiteral("A:t1|B:t2 t3|C:t4|D:t5 r6|E:t7");
    QTest::newRow("move 2 of 5 to 4") << five << "move 2 4"
                                      << "A:t1|C:t4|D:t5 r6|B:t2 t3|E:t7";
    QTest::newRow("move 4 back to 2") << five << "move 4 2"
                                      << "A:t1|D:t5 r6|B:t2 t3|C:t4|E:t7";
    QTest::newRow("move first to last") << five << "move 1 5"
                                        << "B:t2 t3|C:t4|D:t5 r6|E:t7|A:t1";
    QTest::newRow("move last to first") << five << "move 5 1"
                                        << "E:t7|A:t1|B:t2 t3|C:t4|D:t5 r6";
    QTest::newRow("move to own place") << five << "move 3 3" << five;
    QTest::newRow("move bouquet without entries") << "A:t1|B:|C:t2|D:t3"
                                                  << "move 2 4"
                                                  << "A:t1|C:t2|D:t3|B:";
    QTest::newRow("move towards start next to empty") << "A:t1|B:|C:t2|D:t3 t4"
                                                      << "move 4 2"
                                                      << "A:t1|D:t3 t4|B:|C:t2";
    QTest::newRow("move to start over empty ones") << "A:|B:|C:t1"
                                                   << "move 3 1"
                                                   << "C:t1|A:|B:";
    QTest::newRow("move to end over empty ones") << "A:t1|B:|C:"
                                                 << "move 1 3"
                                                 << "B:|C:|A:t1";
    // Positions outside 1..5 are refused.
    QTest::newRow("move missing bouquet") << five << "move 0 2"
                                          << "error";
    QTest::newRow("move past the end") << five << "move 2 6"
                                       << "error";

    // Deleting a bouquet sends its entries to the unassigned list; an empty bouquet simply
    // disappears.
    QTest::newRow("delete last directly") << "A:t1|B:t2 t3"
                                          << "delete 2"
                                          << "A:t1|~t2 t3";
    QTest::newRow("delete middle") << "A:t1|B:t2 t3|C:t4"
                                   << "delete 2"
                                   << "A:t1|C:t4|~t2 t3";
    QTest::newRow("delete first") << "A:t1|B:t2|C:t4"
                                  << "delete 1"
                                  << "B:t2|C:t4|~t1";
    QTest::newRow("delete empty") << "A:t1|B:|C:t4"
                                  << "delete 2"
                                  << "A:t1|C:t4";
    QTest::newRow("delete missing") << "A:t1"
                                    << "delete 2"
                                    << "error";

    QTest::newRow("insert at place 3") << "A:t1|B:t2|C:t3|D:t4"
                                       << "insert X 3"
                                       << "A:t1|B:t2|X:|C:t3|D:t4";
    QTest::newRow("insert first") << "A:t1|B:t2"
                                  << "insert X 1"
                                  << "X:|A:t1|B:t2";
    // Position 0, or one past the end such as 5000, appends the new bouquet.
    QTest::newRow("insert on a root appends") << "A:t1|B:t2"
                                              << "insert X 0"
                                              << "A:t1|B:t2|X:";
    QTest::newRow("insert at 5000 appends") << "A:t1|B:t2"
                                            << "insert X 5000"
                                            << "A:t1|B:t2|X:";
    QTest::newRow("insert into empty database") << ""
                                                << "insert X 0"
                                                << "X:";
    QTest::newRow("insert with apostrophe") << "A:t1"
                                            << "insert Rock_'n'_Roll 1"
                                            << "Rock 'n' Roll:|A:t1";
    // "_" becomes a name that is a single space, and that name is refused.
    QTest::newRow("insert without name") << "A:t1"
                                         << "insert _ 1"
                                         << "error";
    // A name one character longer than Schema::NameLength is refused.
    QTest::newRow("insert too long a name")
        << "A:t1" << QStringLiteral("insert %1 1").arg(QString(Schema::NameLength + 1, QLatin1Char('x')))
        << "error";

    QTest::newRow("rename with apostrophe") << "A:t1|B:"
                                            << "rename 2 Kid's_TV"
                                            << "A:t1|Kid's TV:";
    QTest::newRow("rename missing") << "A:t1"
                                    << "rename 2 X"
                                    << "error";

    // Moving an entry past its direct neighbour swaps the two.
    QTest::newRow("entry down by one swaps") << "A:t1 t2 t3"
                                             << "entry 1 after 2"
                                             << "A:t2 t1 t3";
    QTest::newRow("entry up by one swaps") << "A:t1 t2 t3"
                                           << "entry 3 before 2"
                                           << "A:t1 t3 t2";
    QTest::newRow("entry onto itself") << "A:t1 t2 t3"
                                       << "entry 2 after 2"
                                       << "A:t1 t2 t3";
    QTest::newRow("entry to end of later bouquet") << "A:t1 t2|B:t3 t4|C:t5"
                                                   << "entry 1 after 4"
                                                   << "A:t2|B:t3 t4 t1|C:t5";
    QTest::newRow("entry to start of earlier bouquet") << "A:t1 t2|B:t3 t4"
                                                       << "entry 4 before 1"
                                                       << "A:t4 t1 t2|B:t3";
    // The radio entry r4 goes right after r2 inside A's mixed run, and B is left empty.
    QTest::newRow("entry between TV entries of radio bouquet") << "A:t1 r2 t3|B:r4"
                                                               << "entry 4 after 2"
                                                               << "A:t1 r2 r4 t3|B:";
    QTest::newRow("entry empties its bouquet") << "A:t1|B:t2"
                                               << "entry 1 before 2"
                                               << "A:|B:t1 t2";
    // The reference claims list 1t although service 4's entry is in bouquet B, so the step is
    // refused.
    QTest::newRow("entry with reference of another bouquet") << "A:t1 t2|B:t3 t4|C:t5"
                                                             << "entry 1 after 4 in 1t"
                                                             << "error";
    // The unassigned list has no order, so a place next to an unassigned service is refused.
    QTest::newRow("entry into the unassigned list") << "A:t1 t2|~t9"
                                                    << "entry 1 after 9"
                                                    << "error";

    // "to" rows drop into an empty list. For example, in "A:t1|B:r2 r3|C:t4" the entry that
    // follows 2t is r2, so t4 is placed before it.
    QTest::newRow("empty TV list before radio entries") << "A:t1|B:r2 r3|C:t4"
                                                        << "entry 4 to 2t"
                                                        << "A:t1|B:t4 r2 r3|C:";
    QTest::newRow("empty radio list after TV entries") << "A:r1|B:t2|C:t3"
                                                       << "entry 1 to 2r"
                                                       << "A:|B:t2 r1|C:t3";
    QTest::newRow("empty TV list of the last bouquet") << "A:t1|B:"
                                                       << "entry 1 to 2t"
                                                       << "A:|B:t1";
    QTest::newRow("empty radio list, no entry follows") << "A:r1 t2|B:t3"
                                                        << "entry 1 to 2r"
                                                        << "A:t2|B:t3 r1";
    QTest::newRow("empty list of the first bouquet") << "A:|B:t1 t2"
                                                     << "entry 2 to 1t"
                                                     << "A:t2|B:t1";

    // The unassigned service becomes an entry and leaves the "~" part.
    QTest::newRow("unassigned service after an entry") << "A:t1|B:t2|~t9 r10"
                                                       << "entry 9 after 1"
                                                       << "A:t1 t9|B:t2|~r10";
    QTest::newRow("unassigned service before an entry") << "A:t1|B:t2|~t9"
                                                        << "entry 9 before 1"
                                                        << "A:t9 t1|B:t2";
    QTest::newRow("unassigned into empty TV list with radio") << "A:t1|B:r2|C:t3|~t9"
                                                              << "entry 9 to 2t"
                                                              << "A:t1|B:t9 r2|C:t3";
    QTest::newRow("unassigned into empty last list") << "A:t1|B:|~t5"
                                                     << "entry 5 to 2t"
                                                     << "A:t1|B:t5";
    QTest::newRow("unassigned into empty database list") << "A:|~r5"
                                                         << "entry 5 to 1r"
                                                         << "A:r5";

    QTest::newRow("remove highest entry") << "A:t1|B:t2 t3"
                                          << "remove 3"
                                          << "A:t1|B:t2|~t3";
    QTest::newRow("remove first entry") << "A:t1 t2|B:t3"
                                        << "remove 1"
                                        << "A:t2|B:t3|~t1";
    // A service that is in no bouquet has no entry to remove.
    QTest::newRow("remove from unassigned list") << "A:t1|~t9"
                                                 << "remove 9"
                                                 << "error";

    // Ctrl+drag: the service stays where it is and also goes next to the reference.
    QTest::newRow("copy into another bouquet") << "A:t1 t2|B:t3 t4"
                                               << "copy 1 after 3"
                                               << "A:t1 t2|B:t3 t1 t4";
    QTest::newRow("copy before the first entry") << "A:t1|B:t3|C:r5"
                                                 << "copy 3 before 1"
                                                 << "A:t3 t1|B:t3|C:r5";
    QTest::newRow("copy to an earlier bouquet's end") << "A:t1|B:t2 t3"
                                                      << "copy 3 after 1"
                                                      << "A:t1 t3|B:t2 t3";
    QTest::newRow("copy where it already is") << "A:t1 t2|B:t3"
                                              << "copy 1 after 2"
                                              << "error";
    // A plain move never makes a duplicate either: refused as the copy is.
    QTest::newRow("move into a bouquet that holds it") << "A:t1 t2|B:t3 t1"
                                                       << "entry 1 after 3"
                                                       << "duplicate";
    // Within its own bouquet the move keeps both entries, so no new duplicate arises and the step
    // is allowed.
    QTest::newRow("move within a bouquet that holds it twice") << "A:t1 t2 t1|B:t3"
                                                               << "entry 1 after 2"
                                                               << "A:t2 t1 t1|B:t3";

    // An id that names another service than the window showed: the window is older than the tables.
    QTest::newRow("remove, id names another service") << "A:t1 t2|B:t3"
                                                      << "shows 2 remove 1"
                                                      << "stale";
    // The entry with id 1 is in bouquet 1, not in 2t, so the window's state counts as stale.
    QTest::newRow("remove, entry in another bouquet") << "A:t1 t2|B:t3"
                                                      << "remove 1 from 2t"
                                                      << "stale";
    QTest::newRow("move, id names another service") << "A:t1 t2|B:t3"
                                                    << "shows 3 entry 1 after 3"
                                                    << "stale";
    QTest::newRow("copy, id names another service") << "A:t1 t2|B:t3"
                                                    << "shows 2 copy 1 after 3"
                                                    << "stale";
    QTest::newRow("move, reference names another service") << "A:t1 t2|B:t3 t4"
                                                           << "entry 1 after 3 ref-shows 4"
                                                           << "stale";
    QTest::newRow("unassigned, id names another service") << "A:t1|~t9 t10"
                                                          << "shows 10 entry 9 after 1"
                                                          << "stale";
}

void TestBouquetOperations::operations()
{
    QFETCH(QString, start);
    QFETCH(QString, step);
    QFETCH(QString, expected);
    QString error;
    QVERIFY2(load(start, &error), qPrintable(error));
    // The snapshot taken here proves that a refused step changed nothing.
    const QString before = snapshot();

    BouquetOperations operations;
    const bool ok = apply(step, &error, operations);
    if (expected == QLatin1String("error") || expected == QLatin1String("stale")
        || expected == QLatin1String("duplicate")) {
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        // The outdated-state wording must appear for stale rows and only for them.
        QCOMPARE(error.contains(QStringLiteral("veralteten Stand")), expected == QLatin1String("stale"));
        if (expected == QLatin1String("duplicate"))
            QCOMPARE(error, ChannelsTexts::alreadyInBouquet(serviceName(1), QStringLiteral("B")));
        // A refusal must leave every row and the schema exactly as before.
        QCOMPARE(snapshot(), before);
        return;
    }
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(describe(), expected);
    // A successful step must also keep the order rules.
    QCOMPARE(orderRuleViolation(), QString());
}

// Each step runs against failureLeavesTablesUnchanged's database, which has a gap in the entry
// IDs.
void TestBouquetOperations::failureLeavesTablesUnchanged_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("insert") << "insert X 2";
    QTest::newRow("move towards end") << "move 1 3";
    QTest::newRow("move towards start") << "move 4 2";
    QTest::newRow("delete") << "delete 2";
    QTest::newRow("rename") << "rename 1 Y";
    QTest::newRow("entry across bouquets") << "entry 1 after 5";
    QTest::newRow("unassigned into empty list") << "entry 9 to 3r";
    QTest::newRow("remove") << "remove 2";
}

// Every statement of an operation fails once in turn; each time nothing at all changes.
void TestBouquetOperations::failureLeavesTablesUnchanged()
{
    QFETCH(QString, step);
    QString error;
    // The bouquet gap and the entry gap make the first operation renumber as well.
    QVERIFY2(load(QStringLiteral("A:t1 t2|B:t3 r4|C:t5|D:t6 t7|~t9"), &error), qPrintable(error));
    // Entries 1..7 become 1, 2, 3, 4, 15, 16, 17.
    QVERIFY(exec(QStringLiteral("UPDATE Channel_Bouquets SET ID = ID + 10 WHERE ID >= 5")));
    const QString before = snapshot();

    BouquetOperations operations;
    int failures = 0;
    // The n-th statement fails; the loop ends at the first n where the step succeeds, which
    // happens once n is past the step's last statement. Each failed run must leave the snapshot
    // unchanged and fail within statementCount.
    for (int n = 1;; ++n) {
        operations.setFailingStatement(n);
        if (apply(step, &error, operations))
            break;
        ++failures;
        QCOMPARE(snapshot(), before);
        QVERIFY(n <= operations.statementCount());
    }
    // At least four failing runs show that the step's several statements all run inside one
    // transaction.
    QVERIFY2(failures >= 4, qPrintable(QString::number(failures)));
    QCOMPARE(orderRuleViolation(), QString());
    // The final run, with nothing failing, must have changed the tables.
    QVERIFY(snapshot() != before);
}

void TestBouquetOperations::failingSqlRollsBack()
{
    QString error;
    QVERIFY(load(QStringLiteral("A:t1 t2|B:t3|C:t4"), &error));
    const QString before = snapshot();
    // The temporary trigger aborts every delete from Bouquets.
    QVERIFY(exec(QStringLiteral(
        "CREATE TEMP TRIGGER refuse BEFORE DELETE ON Bouquets BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    // The bouquet is moved to the end before the failing delete; the move must be undone too.
    QVERIFY(!BouquetOperations().DeleteBouquet(1, &error));
    // The database's own error text is passed through to error.
    QVERIFY2(error.contains(QLatin1String("refused")), qPrintable(error));
    QCOMPARE(snapshot(), before);
}

void TestBouquetOperations::closesImportGaps()
{
    QString error;
    QVERIFY(load(QStringLiteral("A:t1 t2|B:t3|C:t4 t5"), &error));
    // Gaps as an import leaves them: entries 2, 3, 6, 9, 10; bouquets 1, 2, 4.
    QVERIFY(exec(QStringLiteral("UPDATE Channel_Bouquets SET ID = -(ID * 2) WHERE ID > 1")));
    QVERIFY(exec(QStringLiteral("UPDATE Channel_Bouquets SET ID = -ID WHERE ID < 0")));
    // Bouquet 3 becomes 4, and its entries follow it, leaving bouquets 1, 2, 4.
    QVERIFY(exec(QStringLiteral("UPDATE Bouquets SET ID = 4 WHERE ID = 3")));
    QVERIFY(exec(QStringLiteral("UPDATE Channel_Bouquets SET Bouquet = 4 WHERE Bouquet = 3")));
    QVERIFY(!orderRuleViolation().isEmpty());

    // Numbers and IDs are given in the numbering the windows show: entry 6 is t3, bouquet 4 is C.
    DragSource source;
    source.id = 6;
    source.listKey = QStringLiteral("2t");
    DropReference reference;
    reference.id = 10;
    reference.listKey = QStringLiteral("4t");
    int entryId = 0;
    // t3 (entry 6) goes before t5 (entry 10) in C. After renumbering, the entries are t1 1, t2 2,
    // t4 3, t3 4, t5 5, so the new entry is 4.
    QVERIFY2(
        BouquetOperations().MoveBouquetEntry(source, reference, -1, &entryId, &error), qPrintable(error));
    QCOMPARE(describe(), QStringLiteral("A:t1 t2|B:|C:t4 t3 t5"));
    QCOMPARE(entryId, 4);
    QCOMPARE(orderRuleViolation(), QString());
}

void TestBouquetOperations::countersAndTables()
{
    BouquetTables tables;
    BouquetTables::Counters counters;
    counters.nextEntryId = counters.nextBouquetNumber = 99;
    // counters overwrites the preset 99s; an empty database gives 1 for both.
    QVERIFY(tables.counters(&counters));
    QCOMPARE(counters.nextEntryId, 1);
    QCOMPARE(counters.nextBouquetNumber, 1);

    QString error;
    QVERIFY(load(QStringLiteral("A:t1 r2|B:t3|~t9 r10"), &error));
    // Three entries and two bouquets give next values of 4 and 3.
    QVERIFY(tables.counters(&counters));
    QCOMPARE(counters.nextEntryId, 4);
    QCOMPARE(counters.nextBouquetNumber, 3);

    QList<BouquetRow> list;
    // List 1r holds only bouquet 1's radio entries, here r2 with the serviceID 102 and the tid
    // 2004 that load wrote.
    QVERIFY(tables.listRows(ListKey::parse(QStringLiteral("1r")), &list));
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0).id, 2);
    QCOMPARE(list.at(0).cnr, 2);
    QCOMPARE(list.at(0).bouquet, 1);
    QCOMPARE(list.at(0).serv, 2);
    QCOMPARE(list.at(0).serviceID, QStringLiteral("102"));
    QCOMPARE(list.at(0).tid, QStringLiteral("2004"));

    // An unassigned service carries what an entry needs, with the satellite position of its transponder.
    QVERIFY(tables.listRows(ListKey::parse(QStringLiteral("5000r")), &list));
    QCOMPARE(list.size(), 1);
    const BouquetRow free = list.at(0);
    QCOMPARE(free.id, 10);
    QCOMPARE(free.cnr, 10);
    QCOMPARE(free.bouquet, 5000);
    QCOMPARE(free.serviceID, QStringLiteral("110"));
    QCOMPARE(free.onid, QStringLiteral("2"));
    QCOMPARE(free.tid, QStringLiteral("2004"));
    QCOMPARE(free.satPosition, QStringLiteral("282"));
    QCOMPARE(free.name, QStringLiteral("S10"));

    // Added to a bouquet, it becomes an entry with those values and the name it was shown under.
    DragSource source;
    source.id = 10;
    source.text = QStringLiteral("Radio 'Zehn'");
    source.listKey = QStringLiteral("5000r");
    DropReference reference;
    reference.id = 2;
    reference.listKey = QStringLiteral("1r");
    int entryId = 0;
    // Placement 1 puts the service after entry 2, so it gets ID 3 and t3 moves on to 4.
    QVERIFY2(BouquetOperations().MoveBouquetEntry(source, reference, 1, &entryId, &error), qPrintable(error));
    QCOMPARE(entryId, 3);
    QVERIFY(tables.listRows(ListKey::parse(QStringLiteral("1r")), &list));
    QCOMPARE(list.size(), 2);
    const BouquetRow added = list.at(1);
    QCOMPARE(added.id, 3);
    QCOMPARE(added.name, source.text);
    QCOMPARE(added.serviceID, free.serviceID);
    QCOMPARE(added.onid, free.onid);
    QCOMPARE(added.tid, free.tid);
    QCOMPARE(added.satPosition, free.satPosition);
    QVERIFY(tables.listRows(ListKey::parse(QStringLiteral("5000r")), &list));
    QVERIFY(list.isEmpty());
    // filter keeps the row of list 1r and drops the unassigned row.
    QCOMPARE(BouquetTables::filter({added, free}, ListKey::parse(QStringLiteral("1r"))).size(), 1);
}

void TestBouquetOperations::followingEntry_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("key");
    // The expected id is the first entry placed after the list's position in the table order.
    QTest::addColumn<int>("id"); // 0: no entry follows
    QTest::newRow("TV list: first entry of its bouquet") << "A:t1|B:r2 r3|C:t4"
                                                         << "2t" << 2;
    // B has no radio entries; the first entry after B's entries is r4, with ID 4.
    QTest::newRow("radio list: first entry after its bouquet") << "A:t1|B:t2 t3|C:r4"
                                                               << "2r" << 4;
    QTest::newRow("bouquet without entries") << "A:t1|B:|C:t4"
                                             << "2t" << 2;
    QTest::newRow("nothing follows") << "A:t1|B:t2"
                                     << "2r" << 0;
}

void TestBouquetOperations::followingEntry()
{
    QFETCH(QString, start);
    QFETCH(QString, key);
    QFETCH(int, id);
    QVERIFY(load(start));
    DropReference reference;
    // The leftover id and text must be overwritten; the text becomes empty when nothing follows.
    reference.id = 77; // left over from an earlier drop
    reference.text = QStringLiteral("alt");
    QVERIFY(BouquetOperations().FindFollowingEntry(key, &reference));
    QCOMPARE(reference.id, id);
    QCOMPARE(reference.listKey, key);
    QCOMPARE(reference.text.isEmpty(), id == 0);
}

void TestBouquetOperations::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("listAfter");
    // A listing has one tab-separated line per bouquet, starting with its number and name.
    const QString start = QStringLiteral("1\tA\t1\t1\n2\tB\t1\t0\n");
    QTest::newRow("list") << QStringList{QStringLiteral("list")} << 0 << start;
    QTest::newRow("add at end") << QStringList{QStringLiteral("add"), QStringLiteral("Rock 'n' Roll")} << 0
                                << start + QStringLiteral("3\tRock 'n' Roll\t0\t0\n");
    QTest::newRow("add at 1") << QStringList{QStringLiteral("add"), QStringLiteral("X"), QStringLiteral("1")}
                              << 0 << QStringLiteral("1\tX\t0\t0\n2\tA\t1\t1\n3\tB\t1\t0\n");
    QTest::newRow("rename") << QStringList{QStringLiteral("rename"), QStringLiteral("2"),
        QStringLiteral("Kid's")}
                            << 0 << QStringLiteral("1\tA\t1\t1\n2\tKid's\t1\t0\n");
    QTest::newRow("move") << QStringList{QStringLiteral("move"), QStringLiteral("2"), QStringLiteral("1")}
                          << 0 << QStringLiteral("1\tB\t1\t0\n2\tA\t1\t1\n");
    QTest::newRow("delete") << QStringList{QStringLiteral("delete"), QStringLiteral("1")} << 0
                            << QStringLiteral("1\tB\t1\t0\n");
    // Exit code 1 marks a refused operation and 2 a malformed command line; in both cases nothing
    // changes.
    QTest::newRow("delete missing") << QStringList{QStringLiteral("delete"), QStringLiteral("3")} << 1
                                    << start;
    QTest::newRow("unknown verb") << QStringList{QStringLiteral("sort")} << 2 << start;
    QTest::newRow("number expected") << QStringList{QStringLiteral("move"), QStringLiteral("a"),
        QStringLiteral("1")} << 2 << start;
    QTest::newRow("missing argument")
        << QStringList{QStringLiteral("rename"), QStringLiteral("1")} << 2 << start;
}

void TestBouquetOperations::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, listAfter);
    QVERIFY(load(QStringLiteral("A:t1 r2|B:t3")));
    QString output, messages, listing;
    QTextStream out(&output), err(&messages), listOut(&listing);
    QCOMPARE(BouquetCommands::run(args, out, err), exitCode);
    // Messages are written to err exactly when the exit code is not 0.
    QCOMPARE(messages.isEmpty(), exitCode == 0);
    // A second "list" run shows the state left by the command under test.
    QCOMPARE(BouquetCommands::run({QStringLiteral("list")}, listOut, err), 0);
    QCOMPARE(listing, listAfter);
    QCOMPARE(orderRuleViolation(), QString());
}

QTEST_GUILESS_MAIN(TestBouquetOperations)
#include "test_BouquetOperations.moc"
