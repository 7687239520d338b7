#pragma once

#include "channels/DragSource.h"
#include "channels/DropReference.h"
#include "db/ChangeJournal.h"
#include "db/Database.h"

#include <QList>
#include <QSqlDatabase>
#include <QVariantList>

#include <functional>

// Creates, renames, moves and deletes bouquets and moves, creates and removes their entries so that
// the order rules always hold: bouquet numbers 1..B, entry IDs 1..E, the entries of each bouquet one run,
// the runs in bouquet order. Each operation runs in one transaction (a savepoint, so it also nests in a
// caller's transaction): on any failure every number, ID and row stays as it was.
//
// The first changing operation after an import closes the gaps the import may leave in the entry IDs
// (and in the bouquet numbers); IDs and numbers passed in are read in the numbering before that step.
class BouquetOperations
{
public:
    explicit BouquetOperations(QSqlDatabase db = Database::shared());

    // Adds a bouquet at `position`; the bouquets from there on, and their entries, move one number up.
    // A position below 1 or past the last bouquet (0 from a tree root, 5000, ...) appends it as the last one.
    // `number` receives the number the new bouquet got.
    bool InsertBouquet(const QString& name, int position, int* number = nullptr, QString* error = nullptr);
    bool RenameBouquet(int number, const QString& name, QString* error = nullptr);
    // Moves bouquet `from` to number `to`; the bouquets in between move one place towards `from`,
    // and the entries of `from` move to their new place in the global entry order.
    bool MoveBouquet(int from, int to, QString* error = nullptr);
    // Deletes the bouquet and its entries; later bouquets and entries close the gap.
    bool DeleteBouquet(int number, QString* error = nullptr);

    // Moves the drag source directly after (placement 1) or before (placement -1) the drop reference and
    // into the bouquet of the reference's list key. From an unassigned list ("5000t"/"5000r") a new entry
    // for the service (source id = CNr, name = source text) is created first. A reference id of 0 means
    // "no entry follows" (FindFollowingEntry found none): the entry goes after all entries.
    // Refused, with nothing changed, when the result would break a bouquet's run, or when the entry comes
    // from another bouquet and the target bouquet already lists its service (no duplicates).
    // `entryId` receives the entry's new ID.
    // An id that no longer names the service the list showed (source.cnr, reference.cnr) in the list's
    // bouquet is refused: the window showed an older state of the tables.
    bool MoveBouquetEntry(const DragSource& source, const DropReference& reference, int placement,
        int* entryId = nullptr, QString* error = nullptr);
    // Like MoveBouquetEntry, but the source entry stays where it is and a new entry for the same service
    // goes next to the reference. Refused when the target bouquet already lists the service.
    bool CopyBouquetEntry(const DragSource& source, const DropReference& reference, int placement,
        int* entryId = nullptr, QString* error = nullptr);
    // Deletes the source's entry; later entries close the gap. The service is then listed as unassigned
    // when it is in no other bouquet.
    bool RemoveBouquetEntry(const DragSource& source, QString* error = nullptr);
    // For an empty list: sets the reference to the first entry after the place the list would have
    // (TV lists go before all entries of their bouquet, radio lists after them), or to id 0 and an empty
    // text when no entry follows. The reference's list key becomes `listKey` in any case.
    bool FindFollowingEntry(const QString& listKey, DropReference* reference, QString* error = nullptr);

    // Test seam: statement number n (from 1) of every following operation fails; 0 switches it off.
    void setFailingStatement(int n) { m_failingStatement = n; }
    // Statements the last operation ran or tried, counting the savepoint statements.
    int statementCount() const { return m_statements; }

private:
    bool transaction(const std::function<bool()>& body, QString* error);
    bool exec(const QString& sql, const QVariantList& values = {});
    // Runs one statement; `rows` (may be null) receives its result rows.
    bool select(const QString& sql, const QVariantList& values, QList<QVariantList>* rows);
    bool selectOne(const QString& sql, const QVariantList& values, QVariantList* row);
    bool refuse(const QString& message);

    // Reads the counts and renumbers when the order rules' numbering has gaps; the pointers are
    // translated from the old numbering to the new one.
    bool closeGaps(const QList<int*>& bouquetNumbers, const QList<int*>& entryIds);
    bool moveBouquetSteps(int from, int to);
    // Collects a block: the IDs first..last change by `offset`, their bouquet by `delta`.
    bool shiftEntries(int offset, int delta, int first, int last);
    // Moves the collected blocks together.
    bool unparkEntries();
    bool placeEntry(
        const DragSource& source, const DropReference& reference, int placement, bool copy, int* entryId);
    // The entry `id` still names `cnr` (when not 0) in bouquet `bouquet`; refuses otherwise.
    bool checkShown(int id, int cnr, int bouquet, const QString& text);

    QSqlDatabase m_db;
    QString m_error;
    int m_statements = 0;
    int m_failingStatement = 0;
    int m_bouquetCount = 0;
    int m_entryCount = 0;
    QList<ChangeJournal::Shift> m_shifts;
};
