#pragma once

#include <QString>
#include <QStringList>

// Every statement of the change journal. Table and column names come from the schema itself (never from
// outside input); values are bound or copied by SQLite from row to row.
namespace ChangeJournalSql {
// The tables whose rows the journal follows: everything an import or an edit of services and bouquets
// changes.
inline const QStringList Tables = {QStringLiteral("Satellites"), QStringLiteral("Transponder"),
    QStringLiteral("Channels"), QStringLiteral("Bouquets"), QStringLiteral("Channel_Bouquets")};

inline const QString Installed = QStringLiteral(
    "SELECT count(*) FROM sqlite_temp_master WHERE type = 'table' AND name = 'kw_undo_state'");
// The journal is written with every change; in memory it costs no file writes.
inline const QString TempInMemory = QStringLiteral("PRAGMA temp_store = MEMORY");
// The open step (0: none), how deep steps are nested, the open step's label and the last number given out.
inline const QString CreateState = QStringLiteral(
    "CREATE TEMP TABLE kw_undo_state (step INTEGER NOT NULL, depth INTEGER NOT NULL, label TEXT, "
    "last INTEGER NOT NULL)");
inline const QString InitState = QStringLiteral("INSERT INTO temp.kw_undo_state VALUES (0, 0, NULL, 0)");
// The finished steps: on the undo stack (redo = 0) or on the redo stack (redo = 1), newest = highest step.
inline const QString CreateSteps = QStringLiteral(
    "CREATE TEMP TABLE kw_undo_steps (step INTEGER PRIMARY KEY, label TEXT NOT NULL, redo INTEGER NOT NULL)");
// Columns of a table of the main file; pk and type tell whether its key is the row id itself.
inline const QString Columns
    = QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?, 'main') ORDER BY cid");

inline const QString ReadState = QStringLiteral("SELECT step, depth, label, last FROM temp.kw_undo_state");
inline const QString OpenStep
    = QStringLiteral("UPDATE temp.kw_undo_state SET step = ?, depth = 1, label = ?, last = ?");
inline const QString SetDepth = QStringLiteral("UPDATE temp.kw_undo_state SET depth = ?");
inline const QString SetStep = QStringLiteral("UPDATE temp.kw_undo_state SET step = ?, last = max(last, ?)");
inline const QString CloseStep
    = QStringLiteral("UPDATE temp.kw_undo_state SET step = 0, depth = 0, label = NULL");
inline const QString AddStep
    = QStringLiteral("INSERT INTO temp.kw_undo_steps (step, label, redo) VALUES (?, ?, ?)");
inline const QString DropStep = QStringLiteral("DELETE FROM temp.kw_undo_steps WHERE step = ?");
inline const QString TopStep
    = QStringLiteral("SELECT step, label FROM temp.kw_undo_steps WHERE redo = ? ORDER BY step DESC LIMIT 1");
inline const QString CountSteps = QStringLiteral("SELECT count(*) FROM temp.kw_undo_steps WHERE redo = ?");
inline const QString DropRedoSteps = QStringLiteral("DELETE FROM temp.kw_undo_steps WHERE redo = 1");

inline const QString SavepointName = QStringLiteral("change_journal");
// Between the delete and the insert of a replay a row may point at a row that comes back a moment later.
inline const QString DeferForeignKeys = QStringLiteral("PRAGMA defer_foreign_keys = ON");

// Per followed table. %1 = table, %2 = journal table, %3 = its column list ("c1", "c2"),
// %4 = the same columns of OLD (OLD."c1", ...), %5 = the columns compared (t."c1" IS f."c1" AND ...),
// %6 = the insert's column list (with rowid unless a column is the row id), %7 = the values for it from f.
// image 0: the row did not exist before (only its row id is kept); image 1: the row as it was.
inline const QString CreateJournal = QStringLiteral(
    "CREATE TEMP TABLE \"%2\" (seq INTEGER PRIMARY KEY, step INTEGER NOT NULL, image INTEGER NOT NULL, "
    "rid INTEGER NOT NULL, %3)");
inline const QString CreateJournalIndex
    = QStringLiteral("CREATE UNIQUE INDEX temp.\"%2_step\" ON \"%2\" (step, rid)");
// Only the first change of a row within a step is kept: that is the row as it was before the step.
inline const QString InsertTrigger = QStringLiteral(
    "CREATE TEMP TRIGGER \"%2_insert\" AFTER INSERT ON \"%1\" BEGIN "
    "INSERT INTO \"%2\" (step, image, rid) SELECT s.step, 0, NEW.rowid FROM kw_undo_state s WHERE NOT EXISTS "
    "(SELECT 1 FROM \"%2\" j WHERE j.step = s.step AND j.rid = NEW.rowid); END");
inline const QString UpdateTrigger = QStringLiteral(
    "CREATE TEMP TRIGGER \"%2_update\" AFTER UPDATE ON \"%1\" BEGIN "
    "INSERT INTO \"%2\" (step, image, rid, %3) SELECT s.step, 1, OLD.rowid, %4 FROM kw_undo_state s WHERE "
    "NOT "
    "EXISTS (SELECT 1 FROM \"%2\" j WHERE j.step = s.step AND j.rid = OLD.rowid); "
    "INSERT INTO \"%2\" (step, image, rid) SELECT s.step, 0, NEW.rowid FROM kw_undo_state s "
    "WHERE NEW.rowid <> OLD.rowid AND NOT EXISTS (SELECT 1 FROM \"%2\" j WHERE j.step = s.step AND j.rid = "
    "NEW.rowid); END");
inline const QString DeleteTrigger
    = QStringLiteral("CREATE TEMP TRIGGER \"%2_delete\" AFTER DELETE ON \"%1\" BEGIN "
                     "INSERT INTO \"%2\" (step, image, rid, %3) SELECT s.step, 1, OLD.rowid, %4 FROM "
                     "kw_undo_state s WHERE NOT "
                     "EXISTS (SELECT 1 FROM \"%2\" j WHERE j.step = s.step AND j.rid = OLD.rowid); END");

// The records of one step: one per row it touched.
inline const QString FirstImages = QStringLiteral("WITH f AS (SELECT * FROM temp.\"%2\" WHERE step = ?) ");
// Replay, part 1: touched rows go unless they already equal their earlier image.
inline const QString ReplayDelete
    = QStringLiteral("DELETE FROM main.\"%1\" AS t WHERE t.rowid IN (SELECT rid FROM f) AND NOT EXISTS "
                     "(SELECT 1 FROM f WHERE f.rid = t.rowid AND f.image = 1 AND %5)");
// Replay, part 2: the earlier images of rows not (any more) present come back.
inline const QString ReplayInsert
    = QStringLiteral("INSERT INTO main.\"%1\" (%6) SELECT %7 FROM f WHERE f.image = 1 "
                     "AND NOT EXISTS (SELECT 1 FROM main.\"%1\" t WHERE t.rowid = f.rid)");
// Whether a finished step changed anything at all: a row it added is still there, or a row it found is not
// there any more as it was.
inline const QString Changed = QStringLiteral(
    "SELECT EXISTS (SELECT 1 FROM f WHERE CASE WHEN f.image = 0 THEN EXISTS (SELECT 1 FROM main.\"%1\" t "
    "WHERE "
    "t.rowid = f.rid) ELSE NOT EXISTS (SELECT 1 FROM main.\"%1\" t WHERE t.rowid = f.rid AND %5) END)");
inline const QString HasRecords = QStringLiteral("SELECT EXISTS (SELECT 1 FROM temp.\"%2\" WHERE step = ?)");
inline const QString MoveRecords = QStringLiteral("UPDATE temp.\"%2\" SET step = ? WHERE step = ?");
inline const QString DropRecords = QStringLiteral("DELETE FROM temp.\"%2\" WHERE step = ?");
inline const QString DropRedoRecords = QStringLiteral(
    "DELETE FROM temp.\"%2\" WHERE step IN (SELECT step FROM temp.kw_undo_steps WHERE redo = 1)");
} // namespace ChangeJournalSql
