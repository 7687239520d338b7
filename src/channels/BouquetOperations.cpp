/*
 * Edits the Bouquets and Channel_Bouquets tables so that bouquet numbers and entry IDs stay
 * gapless and each bouquet's entries stay one run in bouquet order. Each public operation creates
 * a ChangeStep and then runs its body through transaction(), which opens a savepoint, resets the
 * statement counter, the error text and the pending shifts, and rolls back to the savepoint when
 * any step fails. Most bodies first call closeGaps, which reads the counts into m_bouquetCount and
 * m_entryCount and translates caller numbers into the gapless numbering. Entry moves are collected
 * as blocks by shiftEntries and applied together by unparkEntries through ChangeJournal.
 */
#include "channels/BouquetOperations.h"

#include "channels/ChannelsSql.h"
#include "channels/ChannelsTexts.h"
#include "channels/ListKey.h"
#include "db/ChangeJournal.h"
#include "db/ChangeStep.h"
#include "db/Schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <utility>

namespace {
// Statements of the order bookkeeping that have no stored text of their own.
const auto CountBouquets
    = QStringLiteral("SELECT count(*), coalesce(min(ID), 1), coalesce(max(ID), 0) FROM Bouquets");
const auto CountEntries
    = QStringLiteral("SELECT count(*), coalesce(min(ID), 1), coalesce(max(ID), 0) FROM Channel_Bouquets");
// The rank of an existing number is its number after compaction: with IDs 1, 3 and 7, ID 7 has
// rank 3.
const auto BouquetRankOf = QStringLiteral("SELECT count(*) FROM Bouquets WHERE ID <= ?");
// Rank in (Bouquet, ID) order, the same order ParkRenumberedEntries numbers by.
const auto EntryRankOf
    = QStringLiteral("SELECT count(*) FROM Channel_Bouquets WHERE Bouquet < ? OR (Bouquet = ? AND ID <= ?)");
// This must run while Bouquets still holds the old IDs, because the join matches each entry's
// Bouquet against them.
const auto RenumberEntryBouquets
    = QStringLiteral("UPDATE Channel_Bouquets SET Bouquet = m.n "
                     "FROM (SELECT ID, row_number() OVER (ORDER BY ID) AS n FROM Bouquets) AS m WHERE m.ID = "
                     "Channel_Bouquets.Bouquet");
// New numbers are written negative, so a new number never collides with an old ID still in the
// table during the update.
const auto ParkRenumberedBouquets = QStringLiteral(
    "UPDATE Bouquets SET ID = -m.n "
    "FROM (SELECT ID, row_number() OVER (ORDER BY ID) AS n FROM Bouquets) AS m WHERE m.ID = Bouquets.ID");
const auto ParkRenumberedEntries = QStringLiteral(
    "UPDATE Channel_Bouquets SET ID = -m.n "
    "FROM (SELECT ID, row_number() OVER (ORDER BY Bouquet, ID) AS n FROM Channel_Bouquets) AS m "
    "WHERE m.ID = Channel_Bouquets.ID");
// One scan: first, last and count of the moved bouquet's entries and of the other bouquets' in the range.
const auto MoveRuns
    = QStringLiteral("SELECT min(CASE WHEN Bouquet = ? THEN ID END), max(CASE WHEN Bouquet = ? THEN ID END), "
                     "coalesce(sum(Bouquet = ?), 0), min(CASE WHEN Bouquet <> ? THEN ID END), "
                     "max(CASE WHEN Bouquet <> ? THEN ID END), coalesce(sum(Bouquet <> ?), 0) "
                     "FROM Channel_Bouquets WHERE Bouquet BETWEEN ? AND ?");
const auto DropBouquetView = QStringLiteral("DROP VIEW IF EXISTS ID_Bouquets");
const auto EntryBouquet = QStringLiteral("SELECT Bouquet FROM Channel_Bouquets WHERE ID = ?");
// Each column picks the Bouquet of one of the two IDs; an ID with no row leaves its column NULL.
const auto NeighbourBouquets
    = QStringLiteral("SELECT max(CASE WHEN ID = ? THEN Bouquet END), max(CASE WHEN ID = ? THEN Bouquet END) "
                     "FROM Channel_Bouquets WHERE ID IN (?, ?)");
const auto InsertEntry = QStringLiteral(
    "INSERT INTO Channel_Bouquets (ID, CNr, Bouquet, serviceID, name, tsid, onid, sat_position, service) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
const auto EntryShown = QStringLiteral("SELECT Bouquet, CNr FROM Channel_Bouquets WHERE ID = ?");
// Columns 0 to 6 feed InsertEntry in its own order; the repeated service column (7) is what
// ServiceInBouquet compares.
const auto EntryCopySource = QStringLiteral("SELECT CNr, serviceID, name, tsid, onid, sat_position, service, "
                                            "service FROM Channel_Bouquets WHERE ID = ?");
const auto ServiceInBouquet
    = QStringLiteral("SELECT count(*) FROM Channel_Bouquets WHERE Bouquet = ? AND CNr = ? AND service = ?");
const auto BouquetName = QStringLiteral("SELECT name FROM Bouquets WHERE ID = ?");
const auto DeleteEntry = QStringLiteral("DELETE FROM Channel_Bouquets WHERE ID = ?");

const auto Savepoint = QStringLiteral("SAVEPOINT bouquet_operation");
const auto Release = QStringLiteral("RELEASE bouquet_operation");
// The rollback keeps the savepoint open, so transaction() still releases it afterwards.
const auto RollbackTo = QStringLiteral("ROLLBACK TO bouquet_operation");

// A name that is blank after trimming, or longer than Schema::NameLength, sets the message and
// yields false.
bool checkName(const QString& name, QString* message)
{
    if (name.trimmed().isEmpty())
        *message = ChannelsTexts::bouquetNeedsName();
    else if (name.size() > Schema::NameLength)
        *message = ChannelsTexts::nameTooLong(name.size(), Schema::NameLength);
    else
        return true;
    return false;
}
} // namespace

BouquetOperations::BouquetOperations(QSqlDatabase db)
    : m_db(std::move(db))
{
}

// Returning false lets callers write `return refuse(...)` and stop the operation with its message
// kept in m_error.
bool BouquetOperations::refuse(const QString& message)
{
    m_error = message;
    return false;
}

bool BouquetOperations::exec(const QString& sql, const QVariantList& values)
{
    return select(sql, values, nullptr);
}

// Every statement of an operation passes here, which is where the test seam makes one fail.
bool BouquetOperations::select(const QString& sql, const QVariantList& values, QList<QVariantList>* rows)
{
    ++m_statements;
    // The counter is incremented first, so the value 0 can never match and keeps injection off.
    if (m_statements == m_failingStatement)
        return refuse(QStringLiteral("Injected failure at statement %1").arg(m_statements));
    QSqlQuery query(m_db);
    if (!Database::exec(query, sql, values))
        return refuse(query.lastError().text());
    if (!rows)
        return true;
    // Rows are replaced, not appended, so a reused list holds only this statement's result.
    rows->clear();
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < columns; ++i)
            row.append(query.value(i));
        rows->append(row);
    }
    return true;
}

// With no result row, the row becomes an empty list; callers test isEmpty() to detect a missing
// record.
bool BouquetOperations::selectOne(const QString& sql, const QVariantList& values, QVariantList* row)
{
    QList<QVariantList> rows;
    if (!select(sql, values, &rows))
        return false;
    *row = rows.value(0);
    return true;
}

bool BouquetOperations::transaction(const std::function<bool()>& body, QString* error)
{
    m_statements = 0;
    m_error.clear();
    m_shifts.clear();
    // Short-circuiting means the body runs only after the savepoint opened, and Release runs only
    // when the body succeeded.
    bool ok = exec(Savepoint) && body() && exec(Release);
    if (!ok) {
        // These statements bypass select(): they are not counted, cannot be injected to fail, and
        // their errors do not replace the first failure's message.
        QSqlQuery query(m_db);
        query.exec(RollbackTo);
        query.exec(Release);
        if (error)
            *error = m_error;
    }
    return ok;
}

bool BouquetOperations::closeGaps(const QList<int*>& bouquetNumbers, const QList<int*>& entryIds)
{
    QVariantList row;
    if (!selectOne(CountBouquets, {}, &row))
        return false;
    m_bouquetCount = row.value(0).toInt();
    // IDs are gapless from 1 exactly when count equals max and min is 1; IDs 1, 2 and 4 give count
    // 3 against max 4, so renumbering runs.
    if (m_bouquetCount != row.value(2).toInt() || row.value(1).toInt() != 1) {
        // Ranks must be read before renumbering, while the passed numbers still name rows.
        for (int* number : bouquetNumbers) {
            QVariantList rank;
            if (!selectOne(BouquetRankOf, {*number}, &rank))
                return false;
            *number = rank.value(0).toInt();
        }
        // Entry Bouquet values change first, then the bouquets are parked at their negative new
        // numbers and taken back.
        if (!exec(RenumberEntryBouquets) || !exec(ParkRenumberedBouquets)
            || !exec(ChannelsSql::unparkBouquets()))
            return false;
    }

    // Read after any bouquet renumbering, so entry ranks are taken against the new bouquet
    // numbers.
    if (!selectOne(CountEntries, {}, &row))
        return false;
    m_entryCount = row.value(0).toInt();
    if (m_entryCount != row.value(2).toInt() || row.value(1).toInt() != 1) {
        // The new ID of an entry is its place in (bouquet, old ID) order.
        for (int* id : entryIds) {
            QVariantList entry, rank;
            if (!selectOne(EntryBouquet, {*id}, &entry))
                return false;
            if (entry.isEmpty() || entry.value(0).isNull())
                continue; // unknown ID: the caller reports it
            const int bouquet = entry.value(0).toInt();
            // Entries (ID, Bouquet) (2,1), (9,1) and (5,2) order as 2, 9, 5; for ID 5 the rank
            // counts the two entries in bouquet 1 plus itself, giving 3.
            if (!selectOne(EntryRankOf, {bouquet, bouquet, *id}, &rank))
                return false;
            *id = rank.value(0).toInt();
        }
        if (!exec(ParkRenumberedEntries) || !exec(ChannelsSql::unparkEntries()))
            return false;
    }
    return true;
}

bool BouquetOperations::shiftEntries(int offset, int delta, int first, int last)
{
    // An empty range or a block with no change adds nothing; nothing runs here, because blocks
    // wait for unparkEntries.
    if (first > last || (offset == 0 && delta == 0))
        return true;
    m_shifts.append({first, last, offset, delta});
    return true;
}

// The collected blocks move together, through the journal, which keeps the move as one operation to undo.
bool BouquetOperations::unparkEntries()
{
    if (m_shifts.isEmpty())
        return true;
    // std::exchange empties the pending list before the journal runs, so no block is applied
    // twice.
    const QList<ChangeJournal::Shift> blocks = std::exchange(m_shifts, {});
    // The whole journal shift counts as one statement for the failure seam.
    ++m_statements;
    if (m_statements == m_failingStatement)
        return refuse(QStringLiteral("Injected failure at statement %1").arg(m_statements));
    QString error;
    return ChangeJournal(m_db).shift(blocks, &error) || refuse(error);
}

bool BouquetOperations::InsertBouquet(const QString& name, int position, int* number, QString* error)
{
    ChangeStep step(ChannelsTexts::Step::insertBouquet(name), m_db);
    return transaction(
        [&] {
            QString message;
            if (!checkName(name, &message))
                return refuse(message);
            if (!closeGaps({}, {}))
                return false;
            // The number the bouquet gets when appended: with 4 bouquets, last is 5.
            const int last = m_bouquetCount + 1;
            // Bouquet numbers must stay below ListKey::Unassigned, the number the unassigned lists
            // use.
            if (last >= ListKey::Unassigned)
                return refuse(ChannelsTexts::tooManyBouquets(m_bouquetCount));
            // With 4 bouquets, positions 0 and 9 both give place 5 and position 2 gives place 2.
            const int place = (position < 1 || position > last) ? last : position;
            // Entry IDs do not change here: every later bouquet moves up by the same one and the
            // new bouquet has no entries, so the run order holds.
            if (place < last) {
                // Bouquets from the place on move one number up, then their entries follow.
                if (!exec(ChannelsSql::parkBouquets(), {1, place, last - 1})
                    || !exec(ChannelsSql::unparkBouquets()) || !exec(ChannelsSql::shiftEntriesUp(), {place}))
                    return false;
            }
            // Runs after the shift has freed number place.
            if (!exec(ChannelsSql::insertBouquet(), {place, name}))
                return false;
            if (number)
                *number = place;
            return true;
        },
        error);
}

bool BouquetOperations::RenameBouquet(int number, const QString& name, QString* error)
{
    ChangeStep step(ChannelsTexts::Step::renameBouquet(name), m_db);
    return transaction(
        [&] {
            QString message;
            if (!checkName(name, &message))
                return refuse(message);
            // The number is translated into the gapless numbering before the range check.
            if (!closeGaps({&number}, {}))
                return false;
            if (number < 1 || number > m_bouquetCount)
                return refuse(ChannelsTexts::noSuchBouquet(number));
            return exec(ChannelsSql::renameBouquet(), {name, number});
        },
        error);
}

bool BouquetOperations::moveBouquetSteps(int s, int t)
{
    if (s == t)
        return true;
    // Moving towards the end, the bouquets between move down one (step -1); moving back, they move
    // up one.
    const bool towardsEnd = s < t;
    const int step = towardsEnd ? -1 : 1;
    const int low = std::min(s, t), high = std::max(s, t);

    // The saved query keeps the processing order of the shift for other readers of the file; the shift
    // itself parks every changed ID at its negative new value, so no order is needed here.
    if (!exec(DropBouquetView)
        || !exec(
            ChannelsSql::entriesByIdView() + (towardsEnd ? QStringLiteral("ASC") : QStringLiteral("DESC"))))
        return false;

    QVariantList runs;
    // The six s parameters fill the CASE tests, and low and high limit the scan to the runs of
    // bouquets s to t.
    if (!selectOne(MoveRuns, {s, s, s, s, s, s, low, high}, &runs))
        return false;
    // With no entries in bouquet s, min and max are NULL and read as 0, but the moved > 0 test
    // below keeps them unused.
    const int movedFirst = runs.value(0).toInt(), movedLast = runs.value(1).toInt(),
              moved = runs.value(2).toInt();
    const int othersFirst = runs.value(3).toInt(), othersLast = runs.value(4).toInt(),
              others = runs.value(5).toInt();

    // Bouquet numbers: park s at -t, move the others one place towards s, take all back.
    if (!exec(ChannelsSql::parkBouquets(), {t - s, s, s})
        || !exec(ChannelsSql::parkBouquets(), {step, towardsEnd ? s + 1 : t, towardsEnd ? t : s - 1})
        || !exec(ChannelsSql::unparkBouquets()))
        return false;

    // Entries: the runs of the bouquets between s and t form one block with the run of s at one end;
    // rotating the block puts the run of s at the other end. Bouquet without entries: only numbers change.
    if (moved > 0 && !shiftEntries(towardsEnd ? others : -others, t - s, movedFirst, movedLast))
        return false;
    if (others > 0 && !shiftEntries(towardsEnd ? -moved : moved, step, othersFirst, othersLast))
        return false;
    return unparkEntries();
}

bool BouquetOperations::MoveBouquet(int from, int to, QString* error)
{
    ChangeStep step(ChannelsTexts::Step::moveBouquet(), m_db);
    return transaction(
        [&] {
            // Both numbers are translated before either is checked against the count.
            if (!closeGaps({&from, &to}, {}))
                return false;
            for (int number : {from, to}) {
                if (number < 1 || number > m_bouquetCount)
                    return refuse(ChannelsTexts::noSuchBouquet(number));
            }
            return moveBouquetSteps(from, to);
        },
        error);
}

bool BouquetOperations::DeleteBouquet(int number, QString* error)
{
    ChangeStep step(ChannelsTexts::Step::deleteBouquet(), m_db);
    return transaction(
        [&] {
            if (!closeGaps({&number}, {}))
                return false;
            const int last = m_bouquetCount;
            if (number < 1 || number > last)
                return refuse(ChannelsTexts::noSuchBouquet(number));
            // Moved to the end first, its entries hold the highest IDs and can go without renumbering.
            if (!moveBouquetSteps(number, last))
                return false;
            // Once moved to the end, the bouquet is number last, and removing its run from the end
            // of the IDs leaves them gapless.
            return exec(ChannelsSql::deleteBouquet(), {last})
                && exec(ChannelsSql::deleteBouquetEntries(), {last});
        },
        error);
}

bool BouquetOperations::MoveBouquetEntry(
    const DragSource& source, const DropReference& reference, int placement, int* entryId, QString* error)
{
    // The source list decides only the step's text; placeEntry handles both cases.
    const bool fromUnassigned = ListKey::parse(source.listKey).isUnassigned();
    ChangeStep step(fromUnassigned ? ChannelsTexts::Step::addEntry(source.text)
                                   : ChannelsTexts::Step::moveEntry(source.text),
        m_db);
    return transaction([&] { return placeEntry(source, reference, placement, false, entryId); }, error);
}

bool BouquetOperations::CopyBouquetEntry(
    const DragSource& source, const DropReference& reference, int placement, int* entryId, QString* error)
{
    ChangeStep step(ChannelsTexts::Step::copyEntry(source.text), m_db);
    return transaction([&] { return placeEntry(source, reference, placement, true, entryId); }, error);
}

bool BouquetOperations::checkShown(int id, int cnr, int bouquet, const QString& text)
{
    QVariantList row;
    if (!selectOne(EntryShown, {id}, &row))
        return false;
    if (row.isEmpty() || (cnr != 0 && row.value(1).toInt() != cnr)
        || (bouquet != 0 && row.value(0).toInt() != bouquet))
        return refuse(ChannelsTexts::staleEntry(text));
    return true;
}

bool BouquetOperations::placeEntry(
    const DragSource& source, const DropReference& reference, int placement, bool copy, int* entryId)
{
    // Placement 1 means after the reference, -1 before it.
    if (placement != 1 && placement != -1)
        return refuse(ChannelsTexts::badPlacement(placement));
    const ListKey from = ListKey::parse(source.listKey);
    const ListKey to = ListKey::parse(reference.listKey);
    if (!from.isValid())
        return refuse(ChannelsTexts::noSuchList(source.listKey));
    if (!to.isValid() || to.isUnassigned())
        return refuse(ChannelsTexts::listWithoutBouquet(reference.listKey));

    int target = to.number();
    int sourceList = from.isUnassigned() ? 0 : from.number();
    int sourceId = source.id;
    int referenceId = reference.id;
    // An unassigned source id is a CNr, not an entry ID, so it is not translated; a reference id
    // of 0 means no reference and has nothing to translate.
    QList<int*> ids;
    if (!from.isUnassigned())
        ids.append(&sourceId);
    if (referenceId != 0)
        ids.append(&referenceId);
    QList<int*> numbers{&target};
    if (sourceList != 0)
        numbers.append(&sourceList);
    if (!closeGaps(numbers, ids))
        return false;
    if (target < 1 || target > m_bouquetCount)
        return refuse(ChannelsTexts::noSuchBouquet(to.number()));

    QVariantList row;
    int sourceBouquet = 0;
    if (from.isUnassigned()) {
        // In an unassigned list an id is the service's CNr, so a differing cnr means the list
        // showed another service.
        if (source.cnr != 0 && source.cnr != source.id)
            return refuse(ChannelsTexts::staleEntry(source.text));
        // A service in no bouquet gets its entry at the end first, then moves like any entry.
        if (!selectOne(QStringLiteral("SELECT CNr, serviceID, onid, serv, TID, sat_position, name FROM (")
                    + ChannelsSql::unassignedServices() + QStringLiteral(") WHERE CNr = ?"),
                {source.id}, &row))
            return false;
        // An empty result means the service has joined a bouquet since the list was shown.
        if (row.isEmpty())
            return refuse(ChannelsTexts::alreadyInABouquet(source.text));
        // The new entry takes ID E + 1 at the end and is counted at once; sourceBouquet = target
        // makes the later bouquet delta 0.
        sourceId = ++m_entryCount;
        sourceBouquet = target;
        const QString name = source.text.isNull() ? row.value(6).toString() : source.text;
        // The unassigned columns map to the entry columns: TID goes to tsid and serv to service.
        if (!exec(InsertEntry,
                {sourceId, row.value(0), target, row.value(1), name, row.value(4), row.value(2), row.value(5),
                    row.value(3)}))
            return false;
    } else {
        if (!checkShown(sourceId, source.cnr, sourceList, source.text))
            return false;
        // The entry's actual bouquet; the bouquet delta of the move is taken from it.
        if (!selectOne(EntryBouquet, {sourceId}, &row))
            return false;
        sourceBouquet = row.value(0).toInt();
        if (!selectOne(EntryCopySource, {sourceId}, &row))
            return false;
        // Neither a copy nor a move into another bouquet may list a service twice there.
        if (copy || sourceBouquet != target) {
            QVariantList present, bouquet;
            if (!selectOne(ServiceInBouquet, {target, row.value(0), row.value(7)}, &present)
                || !selectOne(BouquetName, {target}, &bouquet))
                return false;
            if (present.value(0).toInt() > 0)
                return refuse(ChannelsTexts::alreadyInBouquet(source.text, bouquet.value(0).toString()));
        }
        if (copy) {
            // The copy is a new entry of the same service at the end, which then moves into place.
            sourceId = ++m_entryCount;
            sourceBouquet = target;
            if (!exec(InsertEntry,
                    {sourceId, row.value(0), target, row.value(1), row.value(2), row.value(3), row.value(4),
                        row.value(5), row.value(6)}))
                return false;
        }
    }

    int place = m_entryCount; // no following entry: after all entries
    if (referenceId != 0) {
        if (!checkShown(referenceId, reference.cnr, 0, reference.text))
            return false;
        // Source 3 and reference 7: after gives 7, since 4 to 7 slide down and the reference lands
        // at 6; before gives 6. Source 9 and reference 4: after gives 5, before gives 4, the
        // reference moving up to 5.
        if (referenceId == sourceId)
            place = sourceId;
        else if (sourceId < referenceId)
            place = placement == 1 ? referenceId : referenceId - 1;
        else
            place = placement == 1 ? referenceId + 1 : referenceId;
    }

    // Rotate: the entry goes to its place, the entries between move one step towards its old place.
    if (!shiftEntries(place - sourceId, target - sourceBouquet, sourceId, sourceId))
        return false;
    // Entries between the old and new place move one step towards the old place, filling its gap.
    if (place > sourceId && !shiftEntries(-1, 0, sourceId + 1, place))
        return false;
    if (place < sourceId && !shiftEntries(1, 0, place, sourceId - 1))
        return false;
    if (!unparkEntries())
        return false;

    // Its neighbours tell whether the bouquet's run stays whole and in bouquet order.
    if (!selectOne(NeighbourBouquets, {place - 1, place + 1, place - 1, place + 1}, &row))
        return false;
    const QVariant before = row.value(0), after = row.value(1);
    // For example, an entry of bouquet 3 put before an entry of bouquet 2 is refused, and the
    // transaction rollback undoes the shifts already applied.
    if ((!before.isNull() && before.toInt() > target) || (!after.isNull() && after.toInt() < target))
        return refuse(ChannelsTexts::wouldBreakOrder());
    if (entryId)
        *entryId = place;
    return true;
}

bool BouquetOperations::RemoveBouquetEntry(const DragSource& source, QString* error)
{
    ChangeStep step(ChannelsTexts::Step::removeEntry(), m_db);
    return transaction(
        [&] {
            const ListKey from = ListKey::parse(source.listKey);
            if (!from.isValid() || from.isUnassigned())
                return refuse(ChannelsTexts::notInABouquet());
            int id = source.id;
            int list = from.number();
            if (!closeGaps({&list}, {&id}))
                return false;
            if (!checkShown(id, source.cnr, list, source.text))
                return false;
            // m_entryCount is still the count before the delete, so IDs id + 1 to E move down one;
            // deleting the last ID gives an empty range and no block.
            return exec(DeleteEntry, {id}) && shiftEntries(-1, 0, id + 1, m_entryCount) && unparkEntries();
        },
        error);
}

bool BouquetOperations::FindFollowingEntry(const QString& listKey, DropReference* reference, QString* error)
{
    // Runs without a savepoint and without closeGaps, so the found ID is in the numbering as
    // stored.
    m_statements = 0;
    m_error.clear();
    const ListKey key = ListKey::parse(listKey);
    if (!key.isValid()) {
        if (error)
            *error = ChannelsTexts::noSuchList(listKey);
        return false;
    }
    // A TV list starts before every entry of its bouquet, a radio list after them.
    QVariantList row;
    if (!selectOne(ChannelsSql::followingEntry(key.kind() == ListKey::Tv), {key.number()}, &row)) {
        if (error)
            *error = m_error;
        return false;
    }
    // With no row, id 0 makes a later placeEntry put the entry after all entries.
    reference->id = row.isEmpty() ? 0 : row.value(0).toInt();
    reference->text = row.isEmpty() ? QString() : row.value(1).toString();
    reference->listKey = listKey;
    return true;
}
