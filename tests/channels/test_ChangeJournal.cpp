/*
 * Checks undo and redo of the change journal against a real SQLite file loaded from real receiver
 * lists. initTestCase builds a template database once, and init gives every test a fresh copy with
 * a newly installed, empty journal. Tests change the lists through the bouquet, service and import
 * operations or through raw SQL, and compare text dumps of all followed tables before and after
 * each undo and redo. The random walk keeps two stacks of dumps that must mirror the journal's
 * undo and redo counts at every step. Other tests cover nesting, refused or failing operations,
 * writes outside steps, imports, value types and the shift form of renumbering steps.
 */
#include "channels/BouquetOperations.h"
#include "channels/ListKey.h"
#include "channels/ServiceBrowserData.h"
#include "channels/ServiceRename.h"
#include "db/ChangeJournal.h"
#include "db/ChangeStep.h"
#include "tests/channels/BouquetFixture.h"
#include "tests/support/TestEnvironment.h"
#include "zapit/ZapitImport.h"

#include "tests/zapit/RecordingPrompt.h"
#include "tests/zapit/ZapitTestSupport.h"

#include <QRandomGenerator>
#include <QSaveFile>
#include <QtTest>

using namespace BouquetFixture;

// Undo and redo on a real SQLite file: after a random walk of every kind of change to services and
// bouquets, undo gives back each earlier state of the tables exactly and redo each later one.
class TestChangeJournal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void randomWalk();
    void stepsNestAndEmptyStepsVanish();
    void failedOperationLeavesNoStep();
    void newStepClearsRedo();
    void changesOutsideStepsAreUndoneToo();
    void importIsOneStep();
    void undoRestoresRowsAndTheirTypes();
    void renumberingStepsAreShifts_data();
    void renumberingStepsAreShifts();

private:
    // Every row of every followed table, with its row id and SQLite's own rendering of each value.
    static QString dump();
    static bool importFile(ZapitImport::Mode mode, const QString& file);
    // A copy of the real services file with some service names changed, written by the test.
    QString variantServices(QRandomGenerator& random, int n);
    // One random change; `what` says which, for the failure message.
    void randomOperation(QRandomGenerator& random, int n, QString* what);

    // Owns the temporary folder that holds the template, the generated services files and the
    // broken import file.
    std::unique_ptr<TestEnvironment> m_env;
    // Path of the database built once from the real receiver lists; init restores it before every
    // test.
    QString m_template;
};

// Loads the real services and bouquets files into a fresh database, then keeps a copy of the
// resulting file as the template for all tests.
void TestChangeJournal::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    m_template = m_env->path() + QStringLiteral("/template.mdb");
    QVERIFY(freshDatabase(m_template));
    QString error;
    QVERIFY2(loadZapit(QStringLiteral(KANALWERK_TESTDATA_DIR "/zapit-real/commando-services.xml"),
                 QStringLiteral(KANALWERK_TESTDATA_DIR "/zapit-real/commando-bouquets.xml"), &error),
        qPrintable(error));
    // The shared connection is closed before copying, so the copy is taken of the file as the load
    // left it.
    Database::closeShared();
    // QFile::copy does not overwrite an existing file, so the old template is removed first.
    QFile::remove(m_template);
    QVERIFY(QFile::copy(AppState::DbPath(), m_template));
}

// Every test starts on the real receiver lists, with a journal that knows nothing yet.
void TestChangeJournal::init()
{
    QVERIFY(freshDatabase(m_template));
    QVERIFY(ChangeJournal().install());
    QCOMPARE(ChangeJournal().undoCount(), 0);
}

void TestChangeJournal::cleanupTestCase()
{
    Database::closeShared();
}

// Each table adds its name as one line, then one line per row in rowid order, for example
// 3|'ARD'|NULL. SQLite's quote() keeps NULL, empty text, text and numbers apart, so two dumps
// compare equal only if the values and their types match.
QString TestChangeJournal::dump()
{
    QStringList lines;
    for (const QString& table : {QStringLiteral("Satellites"), QStringLiteral("Transponder"),
             QStringLiteral("Channels"), QStringLiteral("Bouquets"), QStringLiteral("Channel_Bouquets")}) {
        QStringList quoted{QStringLiteral("quote(rowid)")};
        for (const QVariantList& column :
            rows(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
            quoted << QStringLiteral("quote(\"%1\")").arg(column.value(0).toString());
        lines << table;
        for (const QVariantList& row : rows(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid")
                                                .arg(quoted.join(QStringLiteral(" || '|' || ")), table)))
            lines << row.value(0).toString();
    }
    return lines.join(QLatin1Char('\n'));
}

// The prompt only records what the import reports; the result is just whether ImportZapitFiles
// succeeded.
bool TestChangeJournal::importFile(ZapitImport::Mode mode, const QString& file)
{
    RecordingPrompt reporter;
    ZapitImport job(reporter);
    return job.ImportZapitFiles(mode, file, AppState::AppFolder());
}

// Each channel element has a one-in-twenty chance to get "Neu " inserted right after the opening
// quote of the next name attribute. Returns an empty path if reading or writing fails. The number
// n keeps each step's file name apart.
QString TestChangeJournal::variantServices(QRandomGenerator& random, int n)
{
    QFile source(QStringLiteral(KANALWERK_TESTDATA_DIR "/zapit-real/commando-services.xml"));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = source.readAll();
    // A few channels get a prefix in their name, as a rescan on the receiver might rename them.
    const QByteArray marker("<channel ");
    for (qsizetype at = bytes.indexOf(marker); at >= 0; at = bytes.indexOf(marker, at + 1)) {
        if (random.bounded(20) == 0) {
            const qsizetype name = bytes.indexOf("name=\"", at);
            // The offset 6 is the length of name=" so the prefix lands inside the value.
            if (name >= 0)
                bytes.insert(name + 6, "Neu ");
        }
    }
    const QString path = m_env->path() + QStringLiteral("/services-%1.xml").arg(n);
    // QSaveFile writes to the final path only on commit, so a failed write leaves no half file
    // behind.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return {};
    return path;
}

// Counts are taken once before the choice, so indices refer to the lists as they stand now. Errors
// from the operations are ignored: the walk only checks that a refused operation leaves the tables
// unchanged and that an accepted one adds exactly one undo step.
void TestChangeJournal::randomOperation(QRandomGenerator& random, int n, QString* what)
{
    BouquetOperations operations;
    const int bouquets = number(QStringLiteral("SELECT count(*) FROM Bouquets"));
    const int entries = number(QStringLiteral("SELECT count(*) FROM Channel_Bouquets"));
    // Picks the index-th bouquet entry in Bouquet, ID order and turns it into a drag source. The
    // list key is made from the Bouquet and service columns.
    auto entry = [&](int index) {
        const QVariantList row = rows(
            QStringLiteral("SELECT ID, Bouquet, service, name FROM Channel_Bouquets ORDER BY Bouquet, ID "
                           "LIMIT 1 OFFSET ?"),
            {index})
                                     .value(0);
        DragSource source;
        source.id = row.value(0).toInt();
        source.listKey = ListKey(row.value(1).toInt(), ListKey::Kind(row.value(2).toInt())).toString();
        source.text = row.value(3).toString();
        return source;
    };
    // Picks a random service by its position in CNr order, not by a random CNr, so gaps in
    // numbering do not matter.
    auto service = [&] {
        return number(QStringLiteral("SELECT CNr FROM Channels ORDER BY CNr LIMIT 1 OFFSET ?"),
            {random.bounded(number(QStringLiteral("SELECT count(*) FROM Channels")))});
    };
    // The names carry quotes, a double quote, a semicolon and umlauts, so the journal must store
    // and restore such text exactly; n makes each step's name different.
    const QStringList names{QStringLiteral("Rock 'n' Roll"), QStringLiteral("Sport \"live\""),
        QStringLiteral("Nachrichten"), QStringLiteral("Ö1; Ä2")};
    const QString name = names.at(random.bounded(names.size())) + QString::number(n);
    QString error;
    // Values 0 to 13. Cases 4 and 5 both move an entry, so moves are drawn twice as often; 13
    // falls to the default import from the receiver.
    switch (random.bounded(14)) {
    case 0:
        *what = QStringLiteral("insert bouquet");
        // The position may be up to one past the end and beyond, so inserts at the end and
        // out-of-range positions both occur.
        operations.InsertBouquet(name, random.bounded(bouquets + 2), nullptr, &error);
        break;
    case 1:
        *what = QStringLiteral("rename bouquet");
        // qMax keeps the bound at least 1, since bounded needs a positive bound even when no
        // bouquet is left.
        operations.RenameBouquet(1 + random.bounded(qMax(bouquets, 1)), name, &error);
        break;
    case 2:
        *what = QStringLiteral("move bouquet");
        operations.MoveBouquet(
            1 + random.bounded(qMax(bouquets, 1)), 1 + random.bounded(qMax(bouquets, 1)), &error);
        break;
    case 3:
        *what = QStringLiteral("delete bouquet");
        operations.DeleteBouquet(1 + random.bounded(qMax(bouquets, 1)), &error);
        break;
    case 4:
    case 5:
        // A move needs at least two entries; source and target may still be the same entry.
        if (entries > 1) {
            *what = QStringLiteral("move entry");
            const DragSource source = entry(random.bounded(entries));
            const DragSource target = entry(random.bounded(entries));
            DropReference reference;
            reference.id = target.id;
            reference.listKey = target.listKey;
            reference.text = target.text;
            operations.MoveBouquetEntry(source, reference, random.bounded(2) ? 1 : -1, nullptr, &error);
        }
        break;
    case 6:
        if (entries > 0) {
            *what = QStringLiteral("remove entry");
            operations.RemoveBouquetEntry(entry(random.bounded(entries)), &error);
        }
        break;
    case 7: {
        *what = QStringLiteral("add unassigned service");
        // Takes the lowest-numbered service that is in no bouquet and has a non-empty MyServices
        // value; number gives 0 here when there is none, and the case then does nothing.
        const int cnr = number(QStringLiteral("SELECT CNr FROM Channels WHERE CNr NOT IN (SELECT CNr FROM "
                                              "Channel_Bouquets) AND MyServices <> '' ORDER BY CNr LIMIT 1"));
        if (cnr > 0 && entries > 0) {
            const DragSource target = entry(random.bounded(entries));
            DropReference reference;
            reference.id = target.id;
            reference.listKey = target.listKey;
            operations.MoveBouquetEntry(dragSourceOf(cnr), reference, 1, nullptr, &error);
        }
        break;
    }
    case 8:
        if (entries > 0) {
            *what = QStringLiteral("rename service from a list");
            ServiceRename::rename(entry(random.bounded(entries)).id, false, name, nullptr, &error);
        }
        break;
    case 9:
        *what = QStringLiteral("rename service in the browser");
        // One time in four the new name is empty.
        ServiceBrowserData::rename(service(), random.bounded(4) == 0 ? QString() : name, &error);
        break;
    case 10:
        *what = QStringLiteral("accept or remove service");
        if (random.bounded(2))
            ServiceBrowserData::accept(service(), &error);
        else
            ServiceBrowserData::remove(service(), &error);
        break;
    case 11: {
        *what = QStringLiteral("remove transponder");
        // With no transponders the offset is 0 and t is empty, so the key is made of empty
        // strings.
        const QVariantList t
            = rows(QStringLiteral("SELECT id, onid, sat FROM Transponder ORDER BY TNr LIMIT 1 OFFSET ?"),
                {random.bounded(qMax(number(QStringLiteral("SELECT count(*) FROM Transponder")), 1))})
                  .value(0);
        const ServiceBrowserData::TransponderKey key{
            t.value(0).toString(), t.value(1).toString(), t.value(2).toString()};
        // The services of the transponder leave the selection first; all of it one step here.
        ChangeStep step(QStringLiteral("Transponder leeren und löschen"));
        // The loop and the transponder removal all run while step is alive; its destructor at the
        // end of this block closes them into a single undo step.
        for (const QVariantList& s :
            rows(QStringLiteral("SELECT c.CNr FROM Channels c JOIN Transponder t ON "
                                "t.TNr = c.TNr WHERE t.id = ? AND t.onid = ? AND t.sat = ?"),
                {key.transp, key.netId, key.satellite}))
            ServiceBrowserData::remove(s.value(0).toInt(), &error);
        if (ServiceBrowserData::canRemoveTransponder(key, &error))
            ServiceBrowserData::removeTransponder(key, &error);
        break;
    }
    case 12:
        *what = QStringLiteral("import services file");
        importFile(ZapitImport::Mode::ServicesFile, variantServices(random, n));
        break;
    default:
        *what = QStringLiteral("get from the receiver");
        QVERIFY(ZapitTestSupport::placeRealReceiverFiles(
            QStringLiteral("commando-services.xml"), QStringLiteral("commando-bouquets.xml")));
        // Replace and keep bouquets are drawn with equal chance, both reading the files just
        // placed in the receiver folder.
        importFile(random.bounded(2) ? ZapitImport::Mode::ReceiverReplaceBouquets
                                     : ZapitImport::Mode::ReceiverKeepBouquets,
            QString());
        break;
    }
}

// Ninety random actions mix undo, redo and changes; after each one the journal counts must match
// the dump stacks. Then the whole history is undone and redone, and every state along the way must
// return exactly.
void TestChangeJournal::randomWalk()
{
    // A fixed default seed makes every run repeat the same walk; KANALWERK_SEED picks another
    // walk.
    const quint32 seed = qEnvironmentVariableIsSet("KANALWERK_SEED")
        ? quint32(qEnvironmentVariableIntValue("KANALWERK_SEED"))
        : 20261213u;
    QRandomGenerator random(seed);
    ChangeJournal journal;
    // done: the states before each step on the undo stack, then the current one; undone: the states the
    // redo steps give back, the next one last.
    QStringList done{dump()};
    QStringList undone;

    for (int n = 1; n <= 90; ++n) {
        // Values 0 and 1 undo when possible; 2 redoes. An undo draw with nothing to undo falls
        // through to redo if that is possible, otherwise every draw makes a change.
        const int action = random.bounded(10);
        if (action < 2 && journal.canUndo()) {
            QString label, error;
            QVERIFY2(journal.undo(&label, &error), qPrintable(error));
            QVERIFY(!label.isEmpty());
            undone.append(done.takeLast());
            QVERIFY2(dump() == done.last(), qPrintable(QStringLiteral("undo at step %1").arg(n)));
        } else if (action < 3 && journal.canRedo()) {
            QString error;
            QVERIFY2(journal.redo(nullptr, &error), qPrintable(error));
            done.append(undone.takeLast());
            QVERIFY2(dump() == done.last(), qPrintable(QStringLiteral("redo at step %1").arg(n)));
        } else {
            const int before = journal.undoCount();
            QString what;
            randomOperation(random, n, &what);
            const QString after = dump();
            // An unchanged count means the operation was refused or changed nothing worth a step.
            if (journal.undoCount() == before) {
                // Refused: nothing changed, nothing to undo.
                QVERIFY2(after == done.last(), qPrintable(what));
                continue;
            }
            QCOMPARE(journal.undoCount(), before + 1);
            QCOMPARE(journal.redoCount(), 0);
            done.append(after);
            // A new step drops the redo history, so the dumps it would have restored go too.
            undone.clear();
        }
        // The stack invariant: done holds one more state than there are undo steps, and undone one
        // state per redo step.
        QCOMPARE(journal.undoCount(), done.size() - 1);
        QCOMPARE(journal.redoCount(), undone.size());
    }

    // All the way back to the start, then all the way forward again.
    while (journal.canUndo()) {
        QString error;
        QVERIFY2(journal.undo(nullptr, &error), qPrintable(error));
        undone.append(done.takeLast());
        QVERIFY2(dump() == done.last(), qPrintable(QStringLiteral("undo with %1 left").arg(done.size())));
    }
    QCOMPARE(done.size(), 1);
    // Checks the walk made enough real changes to be a meaningful test.
    QVERIFY(undone.size() > 20);
    while (journal.canRedo()) {
        QString error;
        QVERIFY2(journal.redo(nullptr, &error), qPrintable(error));
        done.append(undone.takeLast());
        QVERIFY2(dump() == done.last(), qPrintable(QStringLiteral("redo with %1 left").arg(undone.size())));
    }
    QVERIFY(undone.isEmpty());
    // foreign_key_check returns no rows when all references hold; number reads that as 0.
    QCOMPARE(number(QStringLiteral("PRAGMA foreign_key_check")), 0);
}

// An inner step inside an outer one joins the outer, so both renames become one step named by the
// outer. Undo is refused with an error while a step is still open. A step that closes without
// changes adds nothing.
void TestChangeJournal::stepsNestAndEmptyStepsVanish()
{
    ChangeJournal journal;
    {
        ChangeStep outer(QStringLiteral("außen"));
        {
            ChangeStep inner(QStringLiteral("innen"));
            QVERIFY(BouquetOperations().RenameBouquet(1, QStringLiteral("Eins")));
        }
        QVERIFY(BouquetOperations().RenameBouquet(2, QStringLiteral("Zwei")));
        QCOMPARE(journal.undoCount(), 0); // not finished yet
        QString error;
        QVERIFY(!journal.undo(nullptr, &error));
        QVERIFY(!error.isEmpty());
    }
    QCOMPARE(journal.undoCount(), 1);
    QCOMPARE(journal.undoLabel(), QStringLiteral("außen"));
    {
        ChangeStep nothing(QStringLiteral("nichts"));
    }
    QCOMPARE(journal.undoCount(), 1);
    QVERIFY(journal.undo());
    QVERIFY(rows(QStringLiteral("SELECT 1 FROM Bouquets WHERE name IN ('Eins', 'Zwei')")).isEmpty());
    QCOMPARE(journal.redoLabel(), QStringLiteral("außen"));
}

// A missing bouquet id and a name of only spaces are refused up front; the move fails partway
// through. None of the three may change the tables or leave an undo step.
void TestChangeJournal::failedOperationLeavesNoStep()
{
    ChangeJournal journal;
    BouquetOperations operations;
    const QString before = dump();
    QString error;
    QVERIFY(!operations.RenameBouquet(999, QStringLiteral("Nirgends"), &error));
    QVERIFY(!operations.InsertBouquet(QStringLiteral("  "), 1, nullptr, &error));
    // A statement in the middle fails: the operation rolls back, and with it its journal records.
    operations.setFailingStatement(4);
    QVERIFY(!operations.MoveBouquet(1, 5, &error));
    // Reset to 0 before the dump and the journal checks that follow.
    operations.setFailingStatement(0);
    QCOMPARE(dump(), before);
    QCOMPARE(journal.undoCount(), 0);
    QVERIFY(!journal.canUndo());
}

// After two renames and one undo there is one redo step; the next change clears it, leaving the
// first rename and the new one as the two undo steps.
void TestChangeJournal::newStepClearsRedo()
{
    ChangeJournal journal;
    QVERIFY(BouquetOperations().RenameBouquet(1, QStringLiteral("A")));
    QVERIFY(BouquetOperations().RenameBouquet(1, QStringLiteral("B")));
    QVERIFY(journal.undo());
    QCOMPARE(journal.redoCount(), 1);
    QVERIFY(ServiceBrowserData::rename(1, QStringLiteral("Neu")));
    QCOMPARE(journal.redoCount(), 0);
    QVERIFY(!journal.redo());
    QCOMPARE(journal.undoCount(), 2);
    QCOMPARE(journal.undoLabel(), QStringLiteral("Sender in „Neu“ umbenennen"));
}

void TestChangeJournal::changesOutsideStepsAreUndoneToo()
{
    ChangeJournal journal;
    QVERIFY(BouquetOperations().RenameBouquet(1, QStringLiteral("A")));
    const QString afterRename = dump();
    // A write that no operation wraps: it becomes a step of its own, so undoing the rename stays exact.
    QVERIFY(exec(QStringLiteral("UPDATE Channels SET MyServices = 'roh' WHERE CNr = 3")));
    QCOMPARE(journal.undoCount(), 2);
    QVERIFY(!journal.undoLabel().isEmpty());
    QVERIFY(journal.undo());
    QCOMPARE(dump(), afterRename);
    QVERIFY(journal.undo());
    QVERIFY(journal.redo());
    QCOMPARE(dump(), afterRename);
}

// A whole import from the receiver becomes one step with its own label, and undo and redo swap
// between the exact states before and after.
void TestChangeJournal::importIsOneStep()
{
    ChangeJournal journal;
    const QString before = dump();
    QVERIFY(ZapitTestSupport::placeRealReceiverFiles(
        QStringLiteral("commando-services-c.xml"), QStringLiteral("commando-bouquets-c.xml")));
    QVERIFY(importFile(ZapitImport::Mode::ReceiverReplaceBouquets, QString()));
    const QString after = dump();
    QVERIFY(after != before);
    QCOMPARE(journal.undoCount(), 1);
    QCOMPARE(journal.undoLabel(), QStringLiteral("Senderlisten von der DBox holen"));
    QVERIFY(journal.undo());
    QCOMPARE(dump(), before);
    QVERIFY(journal.redo());
    QCOMPARE(dump(), after);

    // A file that ends the import early changes nothing and leaves no step.
    const QString broken = m_env->path() + QStringLiteral("/broken.xml");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The XML stops inside a tag, so the import has to fail.
    file.write("<zapit><sat name=\"Astra 28.2E\"><transponder");
    file.close();
    QVERIFY(!importFile(ZapitImport::Mode::ServicesFile, broken));
    QCOMPARE(journal.undoCount(), 1);
    QCOMPARE(dump(), after);
}

// The raw writes happen before this journal object exists, yet the journal installed in init has
// already recorded them as a step.
void TestChangeJournal::undoRestoresRowsAndTheirTypes()
{
    // NULLs, empty texts and numbers stay what they were, not their text forms.
    QVERIFY(exec(QStringLiteral("UPDATE Transponder SET polarization = NULL WHERE TNr = 1")));
    QVERIFY(exec(QStringLiteral("UPDATE Channels SET MyServices = '' WHERE CNr = 2")));
    ChangeJournal journal;
    QVERIFY(journal.undo()); // the raw writes above, as one step
    QVERIFY(journal.redo());
    const QString before = dump();
    // Three separate steps, undone in reverse order back to the state read just before them.
    QVERIFY(ServiceBrowserData::remove(2));
    QVERIFY(ServiceBrowserData::rename(2, QStringLiteral("Zurück")));
    QVERIFY(BouquetOperations().DeleteBouquet(1));
    QVERIFY(journal.undo());
    QVERIFY(journal.undo());
    QVERIFY(journal.undo());
    QCOMPARE(dump(), before);
    QCOMPARE(
        rows(QStringLiteral("SELECT typeof(polarization) FROM Transponder WHERE TNr = 1")).value(0).value(0),
        QVariant(QStringLiteral("null")));
    // The Bouquet column must come back as an integer, not as its text form.
    QCOMPARE(rows(QStringLiteral("SELECT typeof(Bouquet) FROM Channel_Bouquets LIMIT 1")).value(0).value(0),
        QVariant(QStringLiteral("integer")));
}

// Eight cases that renumber many entries or bouquets: entries removed, moved, or added at the
// front, and bouquets moved or deleted at either end or in the middle.
void TestChangeJournal::renumberingStepsAreShifts_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"remove first entry", "move entry to the last bouquet",
             "move entry to the front", "add service at the front", "move first bouquet to the end",
             "move last bouquet to the front", "delete first bouquet", "delete a middle bouquet"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Steps that renumber many entries keep the renumbering as a shift, with row images only for the rows the
// step adds, deletes or otherwise changes; undo, redo and undo again give back exactly each state.
void TestChangeJournal::renumberingStepsAreShifts()
{
    QFETCH(QString, kind);
    // The first operation after the import closes the gaps of its numbering: a step of its own.
    QVERIFY(BouquetOperations().MoveBouquet(1, 1));
    ChangeJournal journal;
    // Baseline step count: the final undo must bring the journal back to it, plus the raw insert
    // in the adding case.
    const int steps = journal.undoCount();
    const int entries = number(QStringLiteral("SELECT count(*) FROM Channel_Bouquets"));
    const int bouquets = number(QStringLiteral("SELECT count(*) FROM Bouquets"));
    // The lists must be big enough for a shift to matter and to have a first, middle and last
    // bouquet.
    QVERIFY(entries > 100 && bouquets > 3);
    auto sourceOf = [](int id) {
        const QVariantList row = rows(
            QStringLiteral("SELECT Bouquet, service, name, CNr FROM Channel_Bouquets WHERE ID = ?"), {id})
                                     .value(0);
        DragSource source;
        source.id = id;
        source.listKey = ListKey(row.value(0).toInt(), ListKey::Kind(row.value(1).toInt())).toString();
        source.text = row.value(2).toString();
        source.cnr = row.value(3).toInt();
        return source;
    };
    auto referenceOf = [&](int id) {
        const DragSource target = sourceOf(id);
        DropReference reference;
        reference.id = target.id;
        reference.listKey = target.listKey;
        reference.text = target.text;
        reference.cnr = target.cnr;
        return reference;
    };
    // The entry with the highest ID serves as the last entry in the move cases.
    const int lastId = number(QStringLiteral("SELECT max(ID) FROM Channel_Bouquets"));

    const bool adding = kind == QLatin1String("add service at the front");
    if (adding) // a raw insert: a step of its own before the one under test
        QVERIFY(addService(99001, 1, QStringLiteral("Neu vorn")));
    const int stepsBefore = journal.undoCount();
    const QString before = dump();
    QString error;
    BouquetOperations operations;
    bool ok = false;
    if (kind == QLatin1String("remove first entry")) {
        ok = operations.RemoveBouquetEntry(sourceOf(1), &error);
    } else if (kind == QLatin1String("move entry to the last bouquet")) {
        ok = operations.MoveBouquetEntry(sourceOf(1), referenceOf(lastId), 1, nullptr, &error);
    } else if (kind == QLatin1String("move entry to the front")) {
        ok = operations.MoveBouquetEntry(sourceOf(lastId), referenceOf(1), -1, nullptr, &error);
    } else if (adding) {
        // Drops the new service before entry 1, with -1 meaning before and 1 meaning after the
        // reference.
        ok = operations.MoveBouquetEntry(dragSourceOf(99001), referenceOf(1), -1, nullptr, &error);
    } else if (kind == QLatin1String("move first bouquet to the end")) {
        ok = operations.MoveBouquet(1, bouquets, &error);
    } else if (kind == QLatin1String("move last bouquet to the front")) {
        ok = operations.MoveBouquet(bouquets, 1, &error);
    } else if (kind == QLatin1String("delete first bouquet")) {
        ok = operations.DeleteBouquet(1, &error);
    } else {
        // With eight bouquets this deletes bouquet 4.
        ok = operations.DeleteBouquet(bouquets / 2, &error);
    }
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(journal.undoCount(), stepsBefore + 1);
    const QString after = dump();
    QVERIFY(after != before);

    // The step holds a shift and far fewer row images than the entries it renumbered.
    QVERIFY(number(QStringLiteral("SELECT count(*) FROM temp.kw_undo_shifts")) > 0);
    QVERIFY2(number(QStringLiteral("SELECT count(*) FROM temp.kw_undo_Channel_Bouquets")) < entries / 4,
        qPrintable(
            QString::number(number(QStringLiteral("SELECT count(*) FROM temp.kw_undo_Channel_Bouquets")))));

    // Two rounds of undo and redo show a shift can be applied back and forth more than once
    // without drift; the order-rule check confirms the numbering rules after each undo.
    for (int round = 0; round < 2; ++round) {
        QVERIFY2(journal.undo(nullptr, &error), qPrintable(error));
        QCOMPARE(dump(), before);
        QCOMPARE(orderRuleViolation(), QString());
        QVERIFY2(journal.redo(nullptr, &error), qPrintable(error));
        QCOMPARE(dump(), after);
    }
    QVERIFY(journal.undo());
    QCOMPARE(dump(), before);
    QCOMPARE(journal.undoCount(), steps + (adding ? 1 : 0));
    QCOMPARE(number(QStringLiteral("PRAGMA foreign_key_check")), 0);
}

QTEST_GUILESS_MAIN(TestChangeJournal)
#include "test_ChangeJournal.moc"
