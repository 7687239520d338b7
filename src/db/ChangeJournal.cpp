#include "db/ChangeJournal.h"

#include "db/ChangeJournalSql.h"
#include "db/DbTexts.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Sql = ChangeJournalSql;

namespace {
QString quoted(const QString& name)
{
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
    if (!table.keyIsRowId) {
        insertColumns << QStringLiteral("rowid");
        selected << QStringLiteral("f.rid");
    }
    for (const QString& column : table.columns) {
        compared << QStringLiteral("t.") + quoted(column) + QStringLiteral(" IS f.") + quoted(column);
        insertColumns << quoted(column);
        selected << QStringLiteral("f.") + quoted(column);
    }
    const QStringList parts{table.name, table.journal, joined(table.columns, QString(), QStringLiteral(", ")),
        joined(table.columns, QStringLiteral("OLD."), QStringLiteral(", ")),
        compared.join(QStringLiteral(" AND ")), insertColumns.join(QStringLiteral(", ")),
        selected.join(QStringLiteral(", "))};
    QString out = sql;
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
    return m_db.isOpen() && value(Sql::Installed, {}, &installed, nullptr) && installed.toInt() > 0;
}

bool ChangeJournal::tables(QList<Table>* out, QString* error)
{
    out->clear();
    for (const QString& name : Sql::Tables) {
        Table table{name, QStringLiteral("kw_undo_") + name, {}, false};
        QSqlQuery query(m_db);
        if (!Database::exec(query, Sql::Columns, {name}, error))
            return false;
        int keys = 0;
        bool integerKey = false;
        while (query.next()) {
            table.columns << query.value(0).toString();
            if (query.value(2).toInt() > 0) {
                ++keys;
                integerKey
                    = query.value(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
            }
        }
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
    if (isInstalled())
        return true;
    QList<Table> list;
    if (!tables(&list, error) || !run(Sql::TempInMemory, {}, error))
        return false;
    return Database::inSavepoint(
        m_db, Sql::SavepointName,
        [&] {
            bool ok = run(Sql::CreateState, {}, error) && run(Sql::InitState, {}, error)
                && run(Sql::CreateSteps, {}, error);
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
    if (!query.next()) {
        if (error)
            *error = DbTexts::journalNoDatabase();
        return false;
    }
    state->step = query.value(0).toInt();
    state->depth = query.value(1).toInt();
    state->label = query.value(2).toString();
    state->last = query.value(3).toInt();
    return true;
}

bool ChangeJournal::hasRecords(const QList<Table>& list, int step, bool* any, QString* error)
{
    *any = false;
    for (const Table& table : list) {
        QVariant exists;
        if (!value(statement(Sql::HasRecords, table), {step}, &exists, error))
            return false;
        if (exists.toInt() != 0) {
            *any = true;
            return true;
        }
    }
    return true;
}

bool ChangeJournal::takeEffect(const QList<Table>& list, int step, bool* changed, QString* error)
{
    *changed = false;
    for (const Table& table : list) {
        QVariant any;
        if (!value(statement(Sql::FirstImages + Sql::Changed, table), {step}, &any, error))
            return false;
        if (any.toInt() != 0) {
            *changed = true;
            return true;
        }
    }
    // Changes that cancel out (a name set to the name it had) leave nothing to undo.
    for (const Table& table : list) {
        if (!run(statement(Sql::DropRecords, table), {step}, error))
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
    return run(Sql::DropRedoSteps, {}, error);
}

bool ChangeJournal::adoptStrayChanges(const QList<Table>& list, State* state, QString* error)
{
    bool stray = false;
    if (!hasRecords(list, 0, &stray, error))
        return false;
    if (!stray)
        return true;
    const int step = state->last + 1;
    for (const Table& table : list) {
        if (!run(statement(Sql::MoveRecords, table), {step, 0}, error))
            return false;
    }
    state->last = step;
    bool changed = false;
    if (!run(Sql::SetStep, {0, step}, error) || !takeEffect(list, step, &changed, error))
        return false;
    return !changed
        || (run(Sql::AddStep, {step, DbTexts::journalStrayStep(), 0}, error) && dropRedo(list, error));
}

bool ChangeJournal::beginStep(const QString& label, QString* error)
{
    State state;
    if (!isInstalled() || !readState(&state, error))
        return false;
    if (state.depth > 0)
        return run(Sql::SetDepth, {state.depth + 1}, error);
    QList<Table> list;
    if (!tables(&list, error) || !adoptStrayChanges(list, &state, error))
        return false;
    const int step = state.last + 1;
    return run(Sql::OpenStep, {step, label, step}, error);
}

bool ChangeJournal::endStep(QString* error)
{
    State state;
    if (!isInstalled() || !readState(&state, error))
        return false;
    if (state.depth > 1)
        return run(Sql::SetDepth, {state.depth - 1}, error);
    if (!run(Sql::CloseStep, {}, error))
        return false;
    if (state.step == 0)
        return true;
    QList<Table> list;
    bool changed = false;
    if (!tables(&list, error) || !takeEffect(list, state.step, &changed, error))
        return false;
    if (!changed)
        return true;
    return run(Sql::AddStep, {state.step, state.label, 0}, error) && dropRedo(list, error);
}

QString ChangeJournal::topLabel(bool redo)
{
    if (!isInstalled())
        return {};
    if (hasStrayChanges())
        return redo ? QString() : DbTexts::journalStrayStep();
    QSqlQuery query(m_db);
    if (!Database::exec(query, Sql::TopStep, {redo ? 1 : 0}) || !query.next())
        return {};
    return query.value(1).toString();
}

bool ChangeJournal::hasStrayChanges()
{
    QList<Table> list;
    State state;
    bool stray = false;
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
        top.finish();
        // The replay's own changes are recorded as the step that takes it back again.
        const int inverse = state.last + 1;
        if (!run(Sql::DeferForeignKeys, {}, error) || !run(Sql::SetStep, {inverse, inverse}, error))
            return false;
        for (const Table& table : std::as_const(list)) {
            if (!run(statement(Sql::FirstImages + Sql::ReplayDelete, table), {step}, error)
                || !run(statement(Sql::FirstImages + Sql::ReplayInsert, table), {step}, error)
                || !run(statement(Sql::DropRecords, table), {step}, error))
                return false;
        }
        if (!run(Sql::SetStep, {0, inverse}, error) || !run(Sql::DropStep, {step}, error))
            return false;
        bool changed = false;
        if (!hasRecords(list, inverse, &changed, error))
            return false;
        if (changed && !run(Sql::AddStep, {inverse, stepLabel, redo ? 0 : 1}, error))
            return false;
        if (label)
            *label = stepLabel;
        return true;
    };
    return Database::inSavepoint(m_db, Sql::SavepointName, body, error);
}
