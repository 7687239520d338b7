/*
 * Keeps an undo and redo journal inside the SQLite database. install creates the state, step,
 * segment and shift tables, plus a kw_undo_ table with insert, update and delete triggers for each
 * table in ChangeJournalSql::Tables; statement fills those names into the SQL templates. beginStep
 * and endStep group changes into numbered steps and nest by depth, and takeEffect discards steps
 * that changed nothing. shift moves key blocks and records them as shift segments. replay reverses
 * the top step inside a savepoint and records that reversal as the opposite step; records in
 * segment 0 count as stray changes and are first adopted as a step of their own.
 */
#include "db/ChangeJournal.h"

#include "db/ChangeJournalSql.h"
#include "db/DbTexts.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace Sql = ChangeJournalSql;

namespace {
QString quoted(const QString& name)
{
    // Quoting lets column and table names that are keywords or mixed case be used as identifiers.
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString joined(const QStringList& columns, const QString& prefix, const QString& separator)
{
    QStringList parts;
    for (const QString& column : columns)
        parts << prefix + quoted(column);
    return parts.join(separator);
}
} // namespace

// Fills the numbered places of a statement of ChangeJournalSql with the table's names and column lists.
QString ChangeJournal::statement(const QString& sql, const Table& table)
{
    QStringList compared, insertColumns, selected;
    // When the key is not the row id, rowid is inserted first and filled from f.rid.
    if (!table.keyIsRowId) {
        insertColumns << QStringLiteral("rowid");
        selected << QStringLiteral("f.rid");
    }
    for (const QString& column : table.columns) {
        compared << QStringLiteral("t.") + quoted(column) + QStringLiteral(" IS f.") + quoted(column);
        insertColumns << quoted(column);
        selected << QStringLiteral("f.") + quoted(column);
    }
    // The places are %1 table, %2 journal, %3 columns, %4 OLD. columns, %5 comparisons, %6 insert
    // columns and %7 selected values. For columns a and b, %5 is t."a" IS f."a" AND t."b" IS
    // f."b".
    const QStringList parts{table.name, table.journal, joined(table.columns, QString(), QStringLiteral(", ")),
        joined(table.columns, QStringLiteral("OLD."), QStringLiteral(", ")),
        compared.join(QStringLiteral(" AND ")), insertColumns.join(QStringLiteral(", ")),
        selected.join(QStringLiteral(", "))};
    QString out = sql;
    // Counting down stops %1 from matching the start of a higher place such as %10.
    for (qsizetype i = parts.size(); i >= 1; --i)
        out.replace(QLatin1Char('%') + QString::number(i), parts.at(i - 1));
    return out;
}

ChangeJournal::ChangeJournal(QSqlDatabase db)
    : m_db(std::move(db))
{
}

bool ChangeJournal::run(const QString& sql, const QVariantList& values, QString* error)
{
    QSqlQuery query(m_db);
    return Database::exec(query, sql, values, error);
}

bool ChangeJournal::value(const QString& sql, const QVariantList& values, QVariant* out, QString* error)
{
    QSqlQuery query(m_db);
    if (!Database::exec(query, sql, values, error))
        return false;
    *out = query.next() ? query.value(0) : QVariant();
    return true;
}

bool ChangeJournal::isInstalled()
{
    QVariant installed;
    // A closed database or a failed query counts as not installed, and its error is dropped.
    return m_db.isOpen() && value(Sql::Installed, {}, &installed, nullptr) && installed.toInt() > 0;
}

bool ChangeJournal::tables(QList<Table>* out, QString* error)
{
    out->clear();
    for (const QString& name : Sql::Tables) {
        Table table{name, QStringLiteral("kw_undo_") + name, {}, false};
        QSqlQuery query(m_db);
        // In each row, column 0 is the name, column 1 the type, and a positive column 2 marks a
        // key column.
        if (!Database::exec(query, Sql::Columns, {name}, error))
            return false;
        int keys = 0;
        bool integerKey = false;
        while (query.next()) {
            table.columns << query.value(0).toString();
            if (query.value(2).toInt() > 0) {
                ++keys;
                // Holds only the type of the last key column seen, which is the only one when keys
                // is 1.
                integerKey
                    = query.value(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
            }
        }
        // A table that returns no columns does not exist, so install fails before anything is
        // created.
        if (table.columns.isEmpty()) {
            if (error)
                *error = DbTexts::journalTableMissing(name);
            return false;
        }
        // SQLite makes a single INTEGER key the row id itself; the row id then must not be named twice.
        table.keyIsRowId = keys == 1 && integerKey;
        out->append(table);
    }
    return true;
}

bool ChangeJournal::installTable(const Table& table, QString* error)
{
    for (const QString& sql : {Sql::CreateJournal, Sql::CreateJournalIndex, Sql::InsertTrigger,
             Sql::UpdateTrigger, Sql::DeleteTrigger}) {
        if (!run(statement(sql, table), {}, error))
            return false;
    }
    return true;
}

bool ChangeJournal::install(QString* error)
{
    if (!m_db.isOpen()) {
        if (error)
            *error = DbTexts::journalNoDatabase();
        return false;
    }
    // Returning early makes repeated calls leave the database untouched.
    if (isInstalled())
        return true;
    QList<Table> list;
    if (!tables(&list, error) || !run(Sql::TempInMemory, {}, error))
        return false;
    return Database::inSavepoint(
        m_db, Sql::SavepointName,
        [&] {
            // Once ok turns false, no further statement runs, and the false result goes to
            // inSavepoint.
            bool ok = true;
            for (const QString& sql :
                {Sql::CreateState, Sql::InitState, Sql::CreateSteps, Sql::CreateSegments,
                    Sql::CreateSegmentsIndex, Sql::CreateShifts, Sql::CreateShiftsIndex}) {
                if (ok)
                    ok = run(sql, {}, error);
            }
            for (const Table& table : std::as_const(list)) {
                if (ok)
                    ok = installTable(table, error);
            }
            return ok;
        },
        error);
}

bool ChangeJournal::readState(State* state, QString* error)
{
    QSqlQuery query(m_db);
    if (!Database::exec(query, Sql::ReadState, {}, error))
        return false;
    // A missing state row is reported with the no-database text.
    if (!query.next()) {
        if (error)
            *error = DbTexts::journalNoDatabase();
        return false;
    }
    state->segment = query.value(0).toInt();
    state->step = query.value(1).toInt();
    state->depth = query.value(2).toInt();
    state->label = query.value(3).toString();
    state->last = query.value(4).toInt();
    return true;
}

bool ChangeJournal::hasRecords(const QList<Table>& list, int segment, bool* any, QString* error)
{
    *any = false;
    // Stops at the first table that has a record; any stays false when none has one.
    for (const Table& table : list) {
        QVariant exists;
        if (!value(statement(Sql::HasRecords, table), {segment}, &exists, error))
            return false;
        if (exists.toInt() != 0) {
            *any = true;
            return true;
        }
    }
    return true;
}

bool ChangeJournal::segments(int step, QList<Segment>* out, QString* error)
{
    out->clear();
    QSqlQuery query(m_db);
    if (!Database::exec(query, Sql::StepSegments, {step}, error))
        return false;
    while (query.next())
        out->append({query.value(0).toInt(), query.value(1).toInt() != 0});
    return true;
}

bool ChangeJournal::dropSegment(const QList<Table>& list, const Segment& segment, QString* error)
{
    // The journal records go first, then the segment's shifts, then the segment row itself.
    for (const Table& table : list) {
        if (!run(statement(Sql::DropRecords, table), {segment.number}, error))
            return false;
    }
    return run(Sql::DropShifts, {segment.number}, error) && run(Sql::DropSegment, {segment.number}, error);
}

bool ChangeJournal::takeEffect(const QList<Table>& list, int step, bool* changed, QString* error)
{
    *changed = false;
    QList<Segment> parts;
    if (!segments(step, &parts, error))
        return false;
    // Any shift segment counts as a change on its own.
    for (const Segment& part : std::as_const(parts))
        *changed = *changed || part.shift;
    // Without a shift the step is one segment of images, compared with the rows as they are now.
    for (const Segment& part : std::as_const(parts)) {
        for (const Table& table : list) {
            if (*changed)
                break;
            QVariant any;
            // FirstImages and Changed join into one statement that compares the segment's images
            // with the current rows.
            if (!value(statement(Sql::FirstImages + Sql::Changed, table), {part.number}, &any, error))
                return false;
            *changed = any.toInt() != 0;
        }
    }
    // Only a step made of one image segment loses its records for rows that ended as they began.
    if (*changed && parts.size() == 1 && !parts.first().shift) {
        for (const Table& table : list) {
            if (!run(statement(Sql::DropUnchanged, table), {parts.first().number}, error))
                return false;
        }
    }
    // Changes that cancel out (a name set to the name it had) leave nothing to undo; segments without a
    // record are dropped either way.
    for (const Segment& part : std::as_const(parts)) {
        // A shift segment is always kept; an image segment is kept only while it still holds
        // records. When nothing changed, every segment is dropped.
        bool records = part.shift;
        if (*changed && !part.shift && !hasRecords(list, part.number, &records, error))
            return false;
        if ((!*changed || !records) && !dropSegment(list, part, error))
            return false;
    }
    return true;
}

bool ChangeJournal::dropRedo(const QList<Table>& list, QString* error)
{
    for (const Table& table : list) {
        if (!run(statement(Sql::DropRedoRecords, table), {}, error))
            return false;
    }
    return run(Sql::DropRedoShifts, {}, error) && run(Sql::DropRedoSegments, {}, error)
        && run(Sql::DropRedoSteps, {}, error);
}

bool ChangeJournal::adoptStrayChanges(const QList<Table>& list, State* state, QString* error)
{
    bool stray = false;
    if (!hasRecords(list, 0, &stray, error))
        return false;
    if (!stray)
        return true;
    // Stray records move into a new step numbered last + 1. With last 4, they become step 5 in
    // segment 5.
    const int step = state->last + 1;
    for (const Table& table : list) {
        if (!run(statement(Sql::MoveRecords, table), {step, 0}, error))
            return false;
    }
    state->last = step;
    bool changed = false;
    if (!run(Sql::SetLast, {step}, error) || !run(Sql::AddSegment, {step, step, 0}, error)
        || !takeEffect(list, step, &changed, error))
        return false;
    // When the stray changes took effect, they become a step with the stray label, and the new
    // change clears the redo history.
    return !changed
        || (run(Sql::AddStep, {step, DbTexts::journalStrayStep(), 0}, error) && dropRedo(list, error));
}

bool ChangeJournal::beginStep(const QString& label, QString* error)
{
    State state;
    if (!isInstalled() || !readState(&state, error))
        return false;
    // A nested begin only raises the depth, from 1 to 2 for example, and opens no step.
    if (state.depth > 0)
        return run(Sql::SetDepth, {state.depth + 1}, error);
    QList<Table> list;
    if (!tables(&list, error) || !adoptStrayChanges(list, &state, error))
        return false;
    // The step and its first segment share the number last + 1.
    const int step = state.last + 1;
    return run(Sql::OpenStep, {step, step, label, step}, error)
        && run(Sql::AddSegment, {step, step, 0}, error);
}

bool ChangeJournal::endStep(QString* error)
{
    State state;
    if (!isInstalled() || !readState(&state, error))
        return false;
    // An inner end only lowers the depth.
    if (state.depth > 1)
        return run(Sql::SetDepth, {state.depth - 1}, error);
    if (!run(Sql::CloseStep, {}, error))
        return false;
    // Step 0 means no step was open, so closing the state is enough.
    if (state.step == 0)
        return true;
    QList<Table> list;
    bool changed = false;
    if (!tables(&list, error) || !takeEffect(list, state.step, &changed, error))
        return false;
    if (!changed)
        return true;
    // A newly recorded step makes every redo entry invalid.
    return run(Sql::AddStep, {state.step, state.label, 0}, error) && dropRedo(list, error);
}

bool ChangeJournal::applyShift(const QList<Shift>& blocks, QString* error)
{
    // The widest block is picked, the first on ties; only that block tries a move in place before
    // parking.
    qsizetype largest = 0;
    for (qsizetype i = 1; i < blocks.size(); ++i) {
        if (blocks.at(i).last - blocks.at(i).first > blocks.at(largest).last - blocks.at(largest).first)
            largest = i;
    }
    bool parked = false;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const Shift& b = blocks.at(i);
        const QVariantList values{b.offset, b.delta, b.first, b.last};
        // A block with offset 0 runs MoveBlock directly, without the parking fallback.
        if (b.offset == 0) {
            if (!run(Sql::MoveBlock, values, error))
                return false;
            continue;
        }
        if (i == largest) {
            // A failed statement undoes itself, so on a key collision parking starts from the same rows.
            const bool upwards = b.offset > 0;
            QSqlQuery direct(m_db);
            // For an upward move, the scan order is switched around the direct move and restored
            // before its result is checked.
            if (upwards && !run(Sql::ScanFromEnd, {}, error))
                return false;
            const bool moved
                = Database::exec(direct, upwards ? Sql::MoveBlockFromEnd : Sql::MoveBlock, values);
            if (upwards && !run(Sql::ScanFromStart, {}, error))
                return false;
            if (moved)
                continue;
            // Extended SQLite codes keep the primary code in the low byte. A constraint failure
            // falls through to parking, and any other error ends the shift.
            if (direct.lastError().nativeErrorCode().toInt() % 256 != 19) { // SQLITE_CONSTRAINT
                if (error)
                    *error = direct.lastError().text();
                return false;
            }
        }
        // All parked blocks reach their final place through one UnparkBlocks after the loop.
        if (!run(Sql::ParkBlock, values, error))
            return false;
        parked = true;
    }
    return !parked || run(Sql::UnparkBlocks, {}, error);
}

bool ChangeJournal::unrecordedShift(const QList<Shift>& blocks, QString* error)
{
    QList<Table> list;
    if (!tables(&list, error))
        return false;
    const auto table
        = std::find_if(list.cbegin(), list.cend(), [](const Table& t) { return t.name == Sql::ShiftTable; });
    if (table == list.cend())
        return applyShift(blocks, error);
    // A failure rolls the trigger's removal back with the rows.
    return Database::inSavepoint(
        m_db, Sql::ShiftSavepointName,
        [&] {
            return run(statement(Sql::DropUpdateTrigger, *table), {}, error) && applyShift(blocks, error)
                && run(statement(Sql::UpdateTrigger, *table), {}, error);
        },
        error);
}

bool ChangeJournal::shift(const QList<Shift>& blocks, QString* error)
{
    QList<Shift> moving;
    for (const Shift& b : blocks) {
        // Empty ranges, and blocks with neither offset nor delta, are skipped; if none are left,
        // the call succeeds and changes nothing.
        if (b.first <= b.last && (b.offset != 0 || b.delta != 0))
            moving.append(b);
    }
    if (moving.isEmpty())
        return true;
    State state;
    if (!isInstalled())
        return applyShift(moving, error);
    if (!readState(&state, error))
        return false;
    // Outside an open step, the shift is applied without any record.
    if (state.depth == 0 || state.step == 0)
        return applyShift(moving, error);
    // The shift becomes a segment of its own; later changes of the step go to a new segment of images.
    const int segment = state.last + 1;
    // With last 7, the shift is segment 8 and later changes go to segment 9, which SetSegment
    // receives as both of its values.
    const int next = segment + 1;
    if (!run(Sql::AddSegment, {segment, state.step, 1}, error))
        return false;
    for (const Shift& b : std::as_const(moving)) {
        if (!run(Sql::AddShift, {segment, b.first, b.last, b.offset, b.delta}, error))
            return false;
    }
    return unrecordedShift(moving, error) && run(Sql::AddSegment, {next, state.step, 0}, error)
        && run(Sql::SetSegment, {next, next}, error);
}

QString ChangeJournal::topLabel(bool redo)
{
    if (!isInstalled())
        return {};
    // Stray changes make the stray label the top undo entry and hide redo.
    if (hasStrayChanges())
        return redo ? QString() : DbTexts::journalStrayStep();
    QSqlQuery query(m_db);
    // Column 1 of TopStep is the label; no row gives an empty label, which canUndo and canRedo
    // read as false.
    if (!Database::exec(query, Sql::TopStep, {redo ? 1 : 0}) || !query.next())
        return {};
    return query.value(1).toString();
}

bool ChangeJournal::hasStrayChanges()
{
    QList<Table> list;
    State state;
    bool stray = false;
    // Changes count as stray only with no step open and records in segment 0; any failure counts
    // as none.
    return tables(&list, nullptr) && readState(&state, nullptr) && state.depth == 0
        && hasRecords(list, 0, &stray, nullptr) && stray;
}

int ChangeJournal::count(bool redo)
{
    QVariant steps;
    if (!isInstalled() || !value(Sql::CountSteps, {redo ? 1 : 0}, &steps, nullptr))
        return 0;
    // Changes made outside any step are one more step to undo, and nothing is left to redo.
    if (hasStrayChanges())
        return redo ? 0 : steps.toInt() + 1;
    return steps.toInt();
}

int ChangeJournal::undoCount()
{
    return count(false);
}

int ChangeJournal::redoCount()
{
    return count(true);
}

bool ChangeJournal::canUndo()
{
    return !topLabel(false).isEmpty();
}

bool ChangeJournal::canRedo()
{
    return !topLabel(true).isEmpty();
}

QString ChangeJournal::undoLabel()
{
    return topLabel(false);
}

QString ChangeJournal::redoLabel()
{
    return topLabel(true);
}

bool ChangeJournal::undo(QString* label, QString* error)
{
    return replay(false, label, error);
}

bool ChangeJournal::redo(QString* label, QString* error)
{
    return replay(true, label, error);
}

bool ChangeJournal::replay(bool redo, QString* label, QString* error)
{
    State state;
    QList<Table> list;
    if (!isInstalled()) {
        if (error)
            *error = redo ? DbTexts::journalNothingToRedo() : DbTexts::journalNothingToUndo();
        return false;
    }
    if (!readState(&state, error) || !tables(&list, error))
        return false;
    // Replaying while a step is open is refused.
    if (state.depth > 0) {
        if (error)
            *error = DbTexts::journalStepOpen();
        return false;
    }
    auto body = [&]() -> bool {
        if (!adoptStrayChanges(list, &state, error))
            return false;
        QSqlQuery top(m_db);
        if (!Database::exec(top, Sql::TopStep, {redo ? 1 : 0}, error))
            return false;
        if (!top.next()) {
            if (error)
                *error = redo ? DbTexts::journalNothingToRedo() : DbTexts::journalNothingToUndo();
            return false;
        }
        const int step = top.value(0).toInt();
        const QString stepLabel = top.value(1).toString();
        // The query is finished before the statements below run on the same connection.
        top.finish();
        QList<Segment> parts;
        if (!segments(step, &parts, error))
            return false;
        // The replay's own changes are recorded as the step that takes it back again: its segments take
        // the step's back in reverse order, so that replaying them in their own reverse order is the step.
        const int inverse = state.last + 1;
        int last = inverse;
        if (!run(Sql::DeferForeignKeys, {}, error) || !run(Sql::SetLast, {inverse}, error))
            return false;
        // Take a step with image segment 3 and shift segment 4, and last 10. The inverse is step
        // 11; segment 12 takes 4 back, then segment 13 takes 3 back.
        for (qsizetype i = parts.size() - 1; i >= 0; --i) {
            const Segment& part = parts.at(i);
            const int target = ++last;
            if (!run(Sql::AddSegment, {target, inverse, part.shift ? 1 : 0}, error))
                return false;
            if (part.shift) {
                QList<Shift> back;
                QSqlQuery blocks(m_db);
                if (!Database::exec(blocks, Sql::SegmentShifts, {part.number}, error))
                    return false;
                while (blocks.next()) {
                    const int offset = blocks.value(2).toInt();
                    // A block first..last moved by offset becomes first+offset..last+offset moved
                    // by -offset, with the delta negated. For example, 10..20 moved by 5 gives
                    // 15..25 moved by -5.
                    back.append({blocks.value(0).toInt() + offset, blocks.value(1).toInt() + offset, -offset,
                        -blocks.value(3).toInt()});
                }
                blocks.finish();
                for (const Shift& b : std::as_const(back)) {
                    if (!run(Sql::AddShift, {target, b.first, b.last, b.offset, b.delta}, error))
                        return false;
                }
                // last is advanced to target before the blocks move back.
                if (!run(Sql::SetLast, {target}, error) || !unrecordedShift(back, error))
                    return false;
            } else {
                if (!run(Sql::SetSegment, {target, target}, error))
                    return false;
                for (const Table& table : std::as_const(list)) {
                    // The rows are deleted and then restored from the segment's first images,
                    // table by table.
                    if (!run(statement(Sql::ReplayDelete, table), {part.number}, error)
                        || !run(statement(Sql::FirstImages + Sql::ReplayInsert, table), {part.number}, error))
                        return false;
                }
            }
            // Once replayed, the original segment and its records are removed.
            if (!dropSegment(list, part, error))
                return false;
        }
        // The segment goes back to 0, and the replayed step is deleted.
        if (!run(Sql::SetSegment, {0, last}, error) || !run(Sql::DropStep, {step}, error))
            return false;
        QList<Segment> done;
        bool changed = false;
        if (!segments(inverse, &done, error))
            return false;
        for (const Segment& part : std::as_const(done)) {
            bool records = part.shift;
            if (!part.shift && !hasRecords(list, part.number, &records, error))
                return false;
            // Inverse segments that received no record are dropped; any that remain mean the
            // replay changed something.
            if (!records && !dropSegment(list, part, error))
                return false;
            changed = changed || records;
        }
        // An undo is stored as a redo entry (1) and a redo as an undo entry (0), under the same
        // label.
        if (changed && !run(Sql::AddStep, {inverse, stepLabel, redo ? 0 : 1}, error))
            return false;
        if (label)
            *label = stepLabel;
        return true;
    };
    return Database::inSavepoint(m_db, Sql::SavepointName, body, error);
}
