/*
 * Runs 2000 seeded random bouquet and entry operations through BouquetOperations against a
 * database built from real zapit service and bouquet files. initTestCase loads the files and
 * readModel copies them into m_model (bouquets with ordered entries) and m_services (selectable
 * services by CNr). Each step applies the same change to a copy of the model, runs the operation,
 * and adopts the copy only after the operation succeeded. The test then checks the fixture's order
 * rules and compares both tables with the model. Injected statement failures and refused duplicate
 * moves must instead leave a database snapshot unchanged.
 */
#include "channels/BouquetOperations.h"
#include "channels/ChannelsSql.h"
#include "channels/ListKey.h"
#include "tests/channels/BouquetFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace BouquetFixture;

// Thousands of random bouquet and entry operations on the real receiver files; after every step the
// order rules hold and the lists equal a plain model of bouquets as ordered lists of services.
class TestBouquetRandomized : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomSteps();

private:
    // One bouquet entry or selectable service; serv is the integer service type, reused as
    // ListKey::Kind, and the defaulted == lets indexOf find a reference entry by all three fields.
    struct Entry
    {
        int cnr;
        int serv;
        QString name;
        bool operator==(const Entry&) const = default;
    };
    // A bouquet's number is its index in m_model plus one; entries keep the database's ID order.
    struct Bouquet
    {
        QString name;
        QList<Entry> entries;
    };

    void readModel();
    QString compareWithModel(bool withUnassigned) const;
    // The service entries in global order, with their IDs in the database.
    QList<int> entryIds() const;

    std::unique_ptr<TestEnvironment> m_env;
    // The state the database must match; it is replaced only after a step has been checked.
    QList<Bouquet> m_model;
    // Built from rows with a non-empty MyServices, whose text becomes the entry name.
    QHash<int, Entry> m_services; // every selectable service by CNr
};

// The steps are ordered: environment, fresh database from the template in its path, loading of
// both real files, and only then readModel; the real bouquet file yields 28 bouquets.
void TestBouquetRandomized::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    QVERIFY(freshDatabase(m_env->path() + QStringLiteral("/template.mdb")));
    QString error;
    QVERIFY2(loadZapit(QStringLiteral(KANALWERK_TESTDATA_DIR "/zapit-real/commando-services.xml"),
                 QStringLiteral(KANALWERK_TESTDATA_DIR "/zapit-real/commando-bouquets.xml"), &error),
        qPrintable(error));
    readModel();
    QCOMPARE(m_model.size(), 28);
}

void TestBouquetRandomized::cleanupTestCase()
{
    Database::closeShared();
}

void TestBouquetRandomized::readModel()
{
    // Appends, so it runs once; the ID only fixes the order.
    for (const QVariantList& row : rows(QStringLiteral("SELECT ID, name FROM Bouquets ORDER BY ID")))
        m_model.append({row.value(1).toString(), {}});
    // The Bouquet column minus one indexes m_model, so bouquet IDs must run 1 to N in order.
    for (const QVariantList& row :
        rows(QStringLiteral("SELECT Bouquet, CNr, service, name FROM Channel_Bouquets ORDER BY ID")))
        m_model[row.value(0).toInt() - 1].entries.append(
            {row.value(1).toInt(), row.value(2).toInt(), row.value(3).toString()});
    // Keyed by CNr; a later row with the same CNr replaces the earlier one.
    for (const QVariantList& row : rows(QStringLiteral(
             "SELECT CNr, CAST(service_type AS INTEGER), MyServices FROM Channels WHERE MyServices <> ''")))
        m_services.insert(
            row.value(0).toInt(), {row.value(0).toInt(), row.value(1).toInt(), row.value(2).toString()});
}

QList<int> TestBouquetRandomized::entryIds() const
{
    QList<int> ids;
    for (const QVariantList& row : rows(QStringLiteral("SELECT ID FROM Channel_Bouquets ORDER BY ID")))
        ids.append(row.value(0).toInt());
    return ids;
}

// One text per table, built by SQL and from the model, keeps the comparison cheap.
QString TestBouquetRandomized::compareWithModel(bool withUnassigned) const
{
    // The model lines use the same layout as the SQL text, and inBouquets gathers every CNr listed
    // in any bouquet.
    QStringList names, entries;
    QSet<int> inBouquets;
    for (int b = 0; b < m_model.size(); ++b) {
        names << m_model.at(b).name;
        for (const Entry& entry : m_model.at(b).entries) {
            // For example, bouquet index 2 with CNr 101, type 1 and name A gives "3:101:1:A", so
            // database Bouquet IDs must equal positions plus one.
            entries
                << QStringLiteral("%1:%2:%3:%4").arg(b + 1).arg(entry.cnr).arg(entry.serv).arg(entry.name);
            inBouquets.insert(entry.cnr);
        }
    }
    // A NULL from an empty table reads as an empty string, which equals joining an empty list.
    const QString bouquetText = rows(
        QStringLiteral("SELECT group_concat(name, char(10)) FROM (SELECT name FROM Bouquets ORDER BY ID)"))
                                    .value(0)
                                    .value(0)
                                    .toString();
    if (bouquetText != names.join(QLatin1Char('\n')))
        return QStringLiteral("bouquets differ from the model");
    const QString entryText
        = rows(QStringLiteral(
                   "SELECT group_concat(Bouquet || ':' || CNr || ':' || service || ':' || name, char(10)) "
                   "FROM (SELECT * FROM Channel_Bouquets ORDER BY ID)"))
              .value(0)
              .value(0)
              .toString();
    if (entryText != entries.join(QLatin1Char('\n')))
        return QStringLiteral("entries differ from the model");
    // The unassigned query is only checked when the caller asks for it.
    if (!withUnassigned)
        return {};
    // Count and CNr sum stand in for the full list: free services 5 and 7 give count 2 and sum 12.
    qint64 freeCount = 0, freeSum = 0;
    for (int cnr : m_services.keys()) {
        if (!inBouquets.contains(cnr)) {
            ++freeCount;
            freeSum += cnr;
        }
    }
    // Wraps the unassigned-services query as a subquery; coalesce makes the sum 0 when nothing is
    // free.
    const QVariantList free = rows(QStringLiteral("SELECT count(*), coalesce(sum(CNr), 0) FROM (")
        + ChannelsSql::unassignedServices() + QLatin1Char(')'))
                                  .value(0);
    if (free.value(0).toLongLong() != freeCount || free.value(1).toLongLong() != freeSum)
        return QStringLiteral("unassigned table differs from the model");
    return {};
}

// With real IDs, the ID at the global index is returned; with an empty list, IDs are assumed
// dense, so index 0 gives ID 1.
static int idOf(const QList<int>& ids, int index)
{
    return ids.isEmpty() ? index + 1 : ids.at(index);
}

void TestBouquetRandomized::randomSteps()
{
    // KANALWERK_SEED replays a run; the seed is printed with any model difference.
    const quint32 seed = qEnvironmentVariableIsSet("KANALWERK_SEED")
        ? qEnvironmentVariableIntValue("KANALWERK_SEED")
        : 20240611u;
    QRandomGenerator random(seed);
    BouquetOperations operations;
    // The names contain apostrophes, double quotes and a semicolon, so the operations receive
    // SQL-special characters.
    const QStringList names
        = {QStringLiteral("Kinder"), QStringLiteral("Rock 'n' Roll"), QStringLiteral("Nachrichten"),
            QStringLiteral("O'Brien's"), QStringLiteral("Sport \"live\""), QStringLiteral("Filme; Serien")};
    // Counts injected steps whose operation did fail.
    int injected = 0;

    for (int step = 1; step <= 2000; ++step) {
        const int count = int(m_model.size());
        // Once the order rules hold, entry j of the global order has the ID j + 1.
        const QList<int> ids = step == 1 ? entryIds() : QList<int>();
        QList<std::pair<int, int>> flat; // (bouquet index, position) in global order
        for (int b = 0; b < count; ++b) {
            for (int i = 0; i < m_model.at(b).entries.size(); ++i)
                flat.append({b, i});
        }
        QString error, what;
        bool ok = true;
        // Each branch edits this copy; it becomes m_model only after every check passes.
        QList<Bouquet> expected = m_model;
        // Now and then a statement in the middle fails; the operation must leave no trace.
        const bool inject = step % 40 == 0;
        // A move into another bouquet that already lists the service is refused and changes nothing.
        bool duplicate = false;
        QString before = inject ? snapshot() : QString();
        // Statement 2 to 7 of the next operation fails; 0 switches injection off again.
        if (inject)
            operations.setFailingStatement(2 + random.bounded(6));

        // 0–7 insert, 8–11 rename, 12–23 move a bouquet, 24–28 delete, 29–39 remove an entry, the
        // rest move or add an entry; fewer than 3 bouquets forces an insert.
        const int kind = random.bounded(100);
        if (kind < 8 || count < 3) {
            const int position = random.bounded(count + 3) - 1; // -1, 0 and past the end append
            // Appending the step number keeps inserted names distinct.
            const QString name = names.at(random.bounded(names.size())) + QString::number(step);
            what = QStringLiteral("insert %1 at %2").arg(name).arg(position);
            ok = operations.InsertBouquet(name, position, nullptr, &error);
            // With count 28, position 1 inserts at index 0 and 29 at 28, while -1, 0 and 30 all
            // append at 28.
            const int place = (position < 1 || position > count + 1) ? count : position - 1;
            expected.insert(place, {name, {}});
        } else if (kind < 12) {
            const int number = 1 + random.bounded(count);
            const QString name = names.at(random.bounded(names.size()));
            what = QStringLiteral("rename %1").arg(number);
            ok = operations.RenameBouquet(number, name, &error);
            expected[number - 1].name = name;
        } else if (kind < 24) {
            const int from = 1 + random.bounded(count), to = 1 + random.bounded(count);
            what = QStringLiteral("move %1 to %2").arg(from).arg(to);
            ok = operations.MoveBouquet(from, to, &error);
            // QList::move has the same before/after meaning as the operation; from equal to to
            // changes nothing.
            expected.move(from - 1, to - 1);
        } else if (kind < 29) {
            const int number = 1 + random.bounded(count);
            what = QStringLiteral("delete %1").arg(number);
            ok = operations.DeleteBouquet(number, &error);
            expected.removeAt(number - 1);
        } else if (kind < 40 && !flat.isEmpty()) {
            // pick is a global index, so idOf turns it into the entry's database ID.
            const int pick = random.bounded(int(flat.size()));
            DragSource source;
            source.id = idOf(ids, pick);
            const Entry entry = m_model.at(flat.at(pick).first).entries.at(flat.at(pick).second);
            // The list key names the bouquet number and the entry's kind.
            source.listKey = ListKey(flat.at(pick).first + 1, ListKey::Kind(entry.serv)).toString();
            what = QStringLiteral("remove entry %1").arg(source.id);
            ok = operations.RemoveBouquetEntry(source, &error);
            expected[flat.at(pick).first].entries.removeAt(flat.at(pick).second);
        } else {
            // Move an entry, or add a service from the unassigned list, next to an entry of a list or into an
            // empty list.
            DragSource source;
            Entry entry;
            // Free services are those in no bouquet and of type 1 or 2.
            QSet<int> used;
            for (const Bouquet& bouquet : m_model) {
                for (const Entry& e : bouquet.entries)
                    used.insert(e.cnr);
            }
            QList<int> free;
            for (auto it = m_services.cbegin(); it != m_services.cend(); ++it) {
                if (!used.contains(it.key()) && (it->serv == 1 || it->serv == 2))
                    free.append(it.key());
            }
            // QHash order is unspecified, so sorting keeps a seed's picks reproducible.
            std::sort(free.begin(), free.end());
            // Kinds 40–54, or having no entries, prefer the unassigned list; with nothing free, an
            // entry is moved instead.
            const bool fromFree = (kind < 55 || flat.isEmpty()) && !free.isEmpty();
            if (fromFree) {
                entry = m_services.value(free.at(random.bounded(int(free.size()))));
                // An unassigned source is identified by its CNr and carries its name.
                source.id = entry.cnr;
                source.text = entry.name;
                source.listKey = ListKey(ListKey::Unassigned, ListKey::Kind(entry.serv)).toString();
            } else if (!flat.isEmpty()) {
                const int pick = random.bounded(int(flat.size()));
                entry = m_model.at(flat.at(pick).first).entries.at(flat.at(pick).second);
                source.id = idOf(ids, pick);
                source.listKey = ListKey(flat.at(pick).first + 1, ListKey::Kind(entry.serv)).toString();
                // The moved entry leaves the expected list before it is inserted at its new place.
                expected[flat.at(pick).first].entries.removeAt(flat.at(pick).second);
            } else {
                // With no free service and no entry there is nothing to move, so the step is
                // skipped.
                continue;
            }
            const int target = random.bounded(count);
            const ListKey key(target + 1, ListKey::Kind(entry.serv));
            // Only moves between different lists can duplicate; free services are in no bouquet.
            if (!fromFree && source.listKey != key.toString()) {
                for (const Entry& e : m_model.at(target).entries)
                    duplicate = duplicate || (e.cnr == entry.cnr && e.serv == entry.serv);
            }
            // A duplicate step needs a snapshot even when no failure was injected.
            if (duplicate && before.isEmpty())
                before = snapshot();
            QList<int>
                listPositions; // positions in the target bouquet of the list's entries, before the move
            // A list is the target bouquet's entries of one kind, so only those positions can be
            // references.
            for (int i = 0; i < m_model.at(target).entries.size(); ++i) {
                if (m_model.at(target).entries.at(i).serv == entry.serv)
                    listPositions.append(i);
            }
            DropReference reference;
            reference.listKey = key.toString();
            int placement = -1;
            QList<Entry>& targetList = expected[target].entries;
            // For an empty list, the reference comes from FindFollowingEntry, and the model puts
            // type 1 entries at the bouquet's front and other types at its end.
            if (listPositions.isEmpty()) {
                what = QStringLiteral("%1 into empty list %2").arg(source.listKey, key.toString());
                ok = operations.FindFollowingEntry(key.toString(), &reference, &error)
                    && operations.MoveBouquetEntry(source, reference, -1, nullptr, &error);
                if (entry.serv == 1)
                    targetList.prepend(entry);
                else
                    targetList.append(entry);
            } else {
                const int refPosition = listPositions.at(random.bounded(int(listPositions.size())));
                const Entry ref = m_model.at(target).entries.at(refPosition);
                // Entries of earlier bouquets come first: with 3 and 5 entries before the target
                // and refPosition 2, the global index is 10, giving ID 11 once IDs are dense.
                int globalIndex = 0;
                for (int b = 0; b < target; ++b)
                    globalIndex += int(m_model.at(b).entries.size());
                reference.id = idOf(ids, globalIndex + refPosition);
                // 1 drops after the reference, -1 before it.
                placement = random.bounded(2) ? 1 : -1;
                what = QStringLiteral("%1 %2 %3 %4")
                           .arg(source.listKey)
                           .arg(source.id)
                           .arg(placement)
                           .arg(reference.id);
                ok = operations.MoveBouquetEntry(source, reference, placement, nullptr, &error);
                if (!fromFree && reference.id == source.id) {
                    // Restoring m_model also undoes the removal made at the pick.
                    expected = m_model; // dropped onto itself: nothing moves
                } else {
                    // The reference is looked up after the removal, so the index reflects the
                    // shortened list.
                    const int at = int(targetList.indexOf(ref));
                    targetList.insert(placement == 1 ? at + 1 : at, entry);
                }
            }
        }

        // A refused duplicate must fail and leave the database as before; the model stays
        // unchanged.
        if (duplicate) {
            operations.setFailingStatement(0);
            QVERIFY2(!ok, qPrintable(QStringLiteral("step %1 (%2) made a duplicate").arg(step).arg(what)));
            QVERIFY2(snapshot() == before,
                qPrintable(QStringLiteral("step %1 (%2) refused but left traces").arg(step).arg(what)));
            continue;
        }
        // An injected failure does not always make the operation fail; in that case the step is
        // checked like any other.
        if (inject) {
            operations.setFailingStatement(0);
            if (!ok) {
                ++injected;
                QVERIFY2(snapshot() == before,
                    qPrintable(QStringLiteral("step %1 (%2) left traces").arg(step).arg(what)));
                continue;
            }
        }
        QVERIFY2(ok, qPrintable(QStringLiteral("step %1 (%2): %3").arg(step).arg(what, error)));
        m_model = expected;
        // The fixture's order rules are checked after every successful step.
        const QString violation = orderRuleViolation();
        QVERIFY2(violation.isEmpty(),
            qPrintable(QStringLiteral("step %1 (%2): %3").arg(step).arg(what, violation)));
        // The costlier unassigned comparison runs on every tenth step.
        const QString difference = compareWithModel(step % 10 == 0);
        QVERIFY2(difference.isEmpty(),
            qPrintable(
                QStringLiteral("step %1 (%2), seed %3: %4").arg(step).arg(what).arg(seed).arg(difference)));
    }
    // Of the 50 steps with injection (every 40th of 2000), more than 25 must actually have failed.
    QVERIFY(injected > 25);
}

QTEST_GUILESS_MAIN(TestBouquetRandomized)
#include "test_BouquetRandomized.moc"
