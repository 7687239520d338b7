#pragma once

#include "db/Database.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Undo and redo of every change to services, transponders, satellites and bouquets of one connection.
// Temporary triggers keep the earlier image of every row a change touches; the operation layer groups
// the changes into steps with a German label. A shift of whole blocks of bouquet entries (the renumbering
// that most bouquet edits do) is recorded as the shift itself, not as one image per row, so a step over
// 20,000 entries is undone in one pass; a step is a sequence of such shifts and segments of row images. Undo
// puts one step's rows back as they were, in one transaction, and keeps what it replaced as the step's redo.
// Everything lives in temporary tables of the connection, so the journal lasts exactly as long as the run.
class ChangeJournal
{
public:
    explicit ChangeJournal(QSqlDatabase db = Database::shared());

    // Creates the journal tables and triggers unless they exist. Changes before it are not recorded.
    bool install(QString* error = nullptr);
    bool isInstalled();

    // Steps nest: only the outermost counts, with its label. A step without a change leaves no trace;
    // a step with changes empties the redo stack. Without the journal installed nothing is recorded and
    // beginStep returns false.
    bool beginStep(const QString& label, QString* error = nullptr);
    bool endStep(QString* error = nullptr);

    // Steps on the undo (redo) stack; changes made outside any step count as one more undo step.
    int undoCount();
    int redoCount();
    bool canUndo();
    bool canRedo();
    // The label of the step that undo (redo) would take back (bring back); empty when there is none.
    QString undoLabel();
    QString redoLabel();

    // Takes the newest step back (brings the newest undone step back) in one transaction; refused while a
    // step is open. `label` receives the step's label.
    bool undo(QString* label = nullptr, QString* error = nullptr);
    bool redo(QString* label = nullptr, QString* error = nullptr);

    // A block of bouquet entries whose IDs are first..last: their ID changes by `offset`, their bouquet
    // number by `delta`.
    struct Shift
    {
        int first = 0;
        int last = 0;
        int offset = 0;
        int delta = 0;
    };
    // Moves the blocks together; no two entries share an ID at any moment, as long as the blocks' new IDs
    // are free or belong to the blocks. Inside an open step the shift is recorded as one operation; without
    // the journal or outside a step it is an ordinary change.
    bool shift(const QList<Shift>& blocks, QString* error = nullptr);

private:
    struct State
    {
        int segment = 0;
        int step = 0;
        int depth = 0;
        QString label;
        int last = 0;
    };
    struct Segment
    {
        int number = 0;
        bool shift = false;
    };
    struct Table
    {
        QString name;
        QString journal;
        QStringList columns;
        bool keyIsRowId = false;
    };

    static QString statement(const QString& sql, const Table& table);
    bool readState(State* state, QString* error);
    bool tables(QList<Table>* out, QString* error);
    bool installTable(const Table& table, QString* error);
    bool run(const QString& sql, const QVariantList& values, QString* error);
    bool value(const QString& sql, const QVariantList& values, QVariant* out, QString* error);
    // Changes made while no step was open become a step of their own, so that later undos stay exact.
    bool adoptStrayChanges(const QList<Table>& tables, State* state, QString* error);
    bool hasRecords(const QList<Table>& tables, int segment, bool* any, QString* error);
    // Whether the step changed anything; when not, its records go.
    bool takeEffect(const QList<Table>& tables, int step, bool* changed, QString* error);
    bool segments(int step, QList<Segment>* out, QString* error);
    bool dropSegment(const QList<Table>& tables, const Segment& segment, QString* error);
    // Moves the blocks without recording anything itself.
    bool applyShift(const QList<Shift>& blocks, QString* error);
    // Moves the blocks with the row triggers of their table off.
    bool unrecordedShift(const QList<Shift>& blocks, QString* error);
    bool dropRedo(const QList<Table>& tables, QString* error);
    bool replay(bool redo, QString* label, QString* error);
    QString topLabel(bool redo);
    int count(bool redo);
    bool hasStrayChanges();

    QSqlDatabase m_db;
};
