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
// The segment the triggers write to (0: none open), the open step (0: none), how deep steps are nested,
// the open step's label and the last number given out (steps and segments share one count).
inline const QString CreateState = QStringLiteral("CREATE TEMP TABLE kw_undo_state (segment INTEGER NOT "
                                                  "NULL, step INTEGER NOT NULL, depth INTEGER NOT NULL, "
                                                  "label TEXT, last INTEGER NOT NULL)");
inline const QString InitState = QStringLiteral("INSERT INTO temp.kw_undo_state VALUES (0, 0, 0, NULL, 0)");
// A step is a sequence of segments: row images (shift = 0) or one recorded shift of entry blocks (shift = 1).
inline const QString CreateSegments = QStringLiteral(
    "CREATE TEMP TABLE kw_undo_segments (segment INTEGER PRIMARY KEY, step INTEGER NOT NULL, "
    "shift INTEGER NOT NULL)");
inline const QString CreateSegmentsIndex
    = QStringLiteral("CREATE INDEX temp.kw_undo_segments_step ON kw_undo_segments (step, segment)");
// The blocks of a recorded shift, as the shift moved them.
inline const QString CreateShifts = QStringLiteral("CREATE TEMP TABLE kw_undo_shifts (segment INTEGER NOT "
                                                   "NULL, first INTEGER NOT NULL, last INTEGER NOT NULL, "
                                                   "offset INTEGER NOT NULL, delta INTEGER NOT NULL)");
inline const QString CreateShiftsIndex
    = QStringLiteral("CREATE INDEX temp.kw_undo_shifts_segment ON kw_undo_shifts (segment)");
// The finished steps: on the undo stack (redo = 0) or on the redo stack (redo = 1), newest = highest step.
inline const QString CreateSteps = QStringLiteral(
    "CREATE TEMP TABLE kw_undo_steps (step INTEGER PRIMARY KEY, label TEXT NOT NULL, redo INTEGER NOT NULL)");
// Columns of a table of the main file; pk and type tell whether its key is the row id itself.
inline const QString Columns
    = QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?, 'main') ORDER BY cid");

inline const QString ReadState
    = QStringLiteral("SELECT segment, step, depth, label, last FROM temp.kw_undo_state");
inline const QString OpenStep = QStringLiteral(
    "UPDATE temp.kw_undo_state SET segment = ?, step = ?, depth = 1, label = ?, last = max(last, ?)");
inline const QString SetDepth = QStringLiteral("UPDATE temp.kw_undo_state SET depth = ?");
inline const QString SetSegment
    = QStringLiteral("UPDATE temp.kw_undo_state SET segment = ?, last = max(last, ?)");
inline const QString SetLast = QStringLiteral("UPDATE temp.kw_undo_state SET last = max(last, ?)");
inline const QString CloseStep
    = QStringLiteral("UPDATE temp.kw_undo_state SET segment = 0, step = 0, depth = 0, label = NULL");
inline const QString AddSegment
    = QStringLiteral("INSERT INTO temp.kw_undo_segments (segment, step, shift) VALUES (?, ?, ?)");
inline const QString StepSegments
    = QStringLiteral("SELECT segment, shift FROM temp.kw_undo_segments WHERE step = ? ORDER BY segment");
inline const QString StepHasShift
    = QStringLiteral("SELECT EXISTS (SELECT 1 FROM temp.kw_undo_segments WHERE step = ? AND shift = 1)");
inline const QString DropSegment = QStringLiteral("DELETE FROM temp.kw_undo_segments WHERE segment = ?");
inline const QString AddShift = QStringLiteral(
    "INSERT INTO temp.kw_undo_shifts (segment, first, last, offset, delta) VALUES (?, ?, ?, ?, ?)");
inline const QString SegmentShifts
    = QStringLiteral("SELECT first, last, offset, delta FROM temp.kw_undo_shifts WHERE segment = ?");
inline const QString DropShifts = QStringLiteral("DELETE FROM temp.kw_undo_shifts WHERE segment = ?");
inline const QString DropRedoShifts = QStringLiteral(
    "DELETE FROM temp.kw_undo_shifts WHERE segment IN (SELECT g.segment FROM temp.kw_undo_segments g "
    "JOIN temp.kw_undo_steps s ON s.step = g.step WHERE s.redo = 1)");
inline const QString DropRedoSegments = QStringLiteral(
    "DELETE FROM temp.kw_undo_segments WHERE step IN (SELECT step FROM temp.kw_undo_steps WHERE redo = 1)");
inline const QString AddStep
    = QStringLiteral("INSERT INTO temp.kw_undo_steps (step, label, redo) VALUES (?, ?, ?)");
inline const QString DropStep = QStringLiteral("DELETE FROM temp.kw_undo_steps WHERE step = ?");
inline const QString TopStep
    = QStringLiteral("SELECT step, label FROM temp.kw_undo_steps WHERE redo = ? ORDER BY step DESC LIMIT 1");
inline const QString CountSteps = QStringLiteral("SELECT count(*) FROM temp.kw_undo_steps WHERE redo = ?");
inline const QString DropRedoSteps = QStringLiteral("DELETE FROM temp.kw_undo_steps WHERE redo = 1");

inline const QString SavepointName = QStringLiteral("change_journal");
inline const QString ShiftSavepointName = QStringLiteral("change_journal_shift");
// The blocks of a shift move together through negative IDs ("parked"), so that no two entries ever share an
// ID; the largest block first tries to move directly, which works when SQLite visits its rows in an order
// that frees each target first. (offset, delta, first, last)
inline const QString ShiftTable = QStringLiteral("Channel_Bouquets");
inline const QString ParkBlock = QStringLiteral(
    "UPDATE main.Channel_Bouquets SET ID = -(ID + ?), Bouquet = Bouquet + ? WHERE ID BETWEEN ? AND ?");
inline const QString MoveBlock = QStringLiteral(
    "UPDATE main.Channel_Bouquets SET ID = ID + ?, Bouquet = Bouquet + ? WHERE ID BETWEEN ? AND ?");
inline const QString UnparkBlocks = QStringLiteral("UPDATE main.Channel_Bouquets SET ID = -ID WHERE ID < 0");
// SQLite checks every new ID at once. Moving upwards, a block moves in place when its rows are visited from
// the highest ID: a scan of the table itself (not of the ID index, which the update changes) from its last
// row, while the rows stand in the order of their IDs, as an import and the shifts after it leave them.
inline const QString MoveBlockFromEnd = QStringLiteral(
    "UPDATE main.Channel_Bouquets SET ID = ID + ?, Bouquet = Bouquet + ? WHERE +ID BETWEEN ? AND ?");
inline const QString ScanFromEnd = QStringLiteral("PRAGMA reverse_unordered_selects = ON");
inline const QString ScanFromStart = QStringLiteral("PRAGMA reverse_unordered_selects = OFF");

// Between the delete and the insert of a replay a row may point at a row that comes back a moment later.
inline const QString DeferForeignKeys = QStringLiteral("PRAGMA defer_foreign_keys = ON");

// Per followed table. %1 = table, %2 = journal table, %3 = its column list ("c1", "c2"),
// %4 = the same columns of OLD (OLD."c1", ...), %5 = the columns compared (t."c1" IS f."c1" AND ...),
// %6 = the insert's column list (with rowid unless a column is the row id), %7 = the values for it from f.
// image 0: the row did not exist before (only its row id is kept); image 1: the row as it was. Records
// belong to a segment of a step (0: changes made outside any step).
inline const QString CreateJournal = QStringLiteral(
    "CREATE TEMP TABLE \"%2\" (seq INTEGER PRIMARY KEY, segment INTEGER NOT NULL, image INTEGER NOT NULL, "
    "rid INTEGER NOT NULL, %3)");
inline const QString CreateJournalIndex
    = QStringLiteral("CREATE UNIQUE INDEX temp.\"%2_segment\" ON \"%2\" (segment, rid)");
// Only the first change of a row within a segment is kept: that is the row as it was before the segment.
inline const QString InsertTrigger = QStringLiteral(
    "CREATE TEMP TRIGGER \"%2_insert\" AFTER INSERT ON \"%1\" BEGIN "
    "INSERT INTO \"%2\" (segment, image, rid) SELECT s.segment, 0, NEW.rowid FROM kw_undo_state s "
    "WHERE NOT EXISTS "
    "(SELECT 1 FROM \"%2\" j WHERE j.segment = s.segment AND j.rid = NEW.rowid); END");
inline const QString UpdateTrigger = QStringLiteral(
    "CREATE TEMP TRIGGER \"%2_update\" AFTER UPDATE ON \"%1\" BEGIN "
    "INSERT INTO \"%2\" (segment, image, rid, %3) SELECT s.segment, 1, OLD.rowid, %4 FROM kw_undo_state s "
    "WHERE NOT EXISTS "
    "(SELECT 1 FROM \"%2\" j WHERE j.segment = s.segment AND j.rid = OLD.rowid); "
    "INSERT INTO \"%2\" (segment, image, rid) SELECT s.segment, 0, NEW.rowid FROM kw_undo_state s "
    "WHERE NEW.rowid <> OLD.rowid AND NOT EXISTS "
    "(SELECT 1 FROM \"%2\" j WHERE j.segment = s.segment AND j.rid = NEW.rowid); END");
// A recorded shift moves its rows with the update trigger of its table taken away for that moment: a trigger
// that fires and records nothing still doubles the cost of each row.
inline const QString DropUpdateTrigger = QStringLiteral("DROP TRIGGER temp.\"%2_update\"");
inline const QString DeleteTrigger = QStringLiteral(
    "CREATE TEMP TRIGGER \"%2_delete\" AFTER DELETE ON \"%1\" BEGIN "
    "INSERT INTO \"%2\" (segment, image, rid, %3) SELECT s.segment, 1, OLD.rowid, %4 FROM kw_undo_state s "
    "WHERE NOT EXISTS "
    "(SELECT 1 FROM \"%2\" j WHERE j.segment = s.segment AND j.rid = OLD.rowid); END");

// The records of one segment: one per row it touched.
inline const QString FirstImages = QStringLiteral("WITH f AS (SELECT * FROM temp.\"%2\" WHERE segment = ?) ");
// Replay, part 1: touched rows go unless they already equal their earlier image. Driven by the segment's
// records, each compared with its row found by row id.
inline const QString ReplayDelete = QStringLiteral(
    "DELETE FROM main.\"%1\" WHERE rowid IN (SELECT f.rid FROM temp.\"%2\" AS f WHERE f.segment = ? AND NOT "
    "EXISTS (SELECT 1 FROM main.\"%1\" AS t WHERE t.rowid = f.rid AND f.image = 1 AND %5))");
// Replay, part 2: the earlier images of rows not (any more) present come back.
inline const QString ReplayInsert
    = QStringLiteral("INSERT INTO main.\"%1\" (%6) SELECT %7 FROM f WHERE f.image = 1 "
                     "AND NOT EXISTS (SELECT 1 FROM main.\"%1\" t WHERE t.rowid = f.rid)");
// Whether a finished segment changed anything at all: a row it added is still there, or a row it found is not
// there any more as it was.
inline const QString Changed = QStringLiteral(
    "SELECT EXISTS (SELECT 1 FROM f WHERE CASE WHEN f.image = 0 THEN EXISTS (SELECT 1 FROM main.\"%1\" t "
    "WHERE "
    "t.rowid = f.rid) ELSE NOT EXISTS (SELECT 1 FROM main.\"%1\" t WHERE t.rowid = f.rid AND %5) END)");
// A step of one segment keeps no image of a row that is, at its end, as it was before it (an import rewrites
// every row and changes few): replaying such an image changes nothing, and undo skips the comparison.
inline const QString DropUnchanged = QStringLiteral(
    "DELETE FROM temp.\"%2\" AS f WHERE f.segment = ? AND f.image = 1 AND EXISTS (SELECT 1 FROM main.\"%1\" "
    "AS t WHERE t.rowid = f.rid AND %5)");
inline const QString HasRecords
    = QStringLiteral("SELECT EXISTS (SELECT 1 FROM temp.\"%2\" WHERE segment = ?)");
inline const QString MoveRecords = QStringLiteral("UPDATE temp.\"%2\" SET segment = ? WHERE segment = ?");
inline const QString DropRecords = QStringLiteral("DELETE FROM temp.\"%2\" WHERE segment = ?");
inline const QString DropRedoRecords = QStringLiteral(
    "DELETE FROM temp.\"%2\" WHERE segment IN (SELECT g.segment FROM temp.kw_undo_segments g JOIN "
    "temp.kw_undo_steps s ON s.step = g.step WHERE s.redo = 1)");
} // namespace ChangeJournalSql
