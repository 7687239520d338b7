/*
 * Wraps one SQLite prepared statement taken from the open connection of a QSqlDatabase: values are
 * bound in order through add, exec runs the statement and resets it, and next with integer and
 * text reads the rows of a query. m_next is the place the next value fills and returns to 1 after
 * each exec. The first bind failure is kept in m_error, so exec reports it and skips the step.
 * Without a handle or a statement, add does nothing, exec and next return false, integer returns 0
 * and text returns a null string.
 */
#include "zapit/ZapitImportStatement.h"

#include <QSqlDriver>

#include <sqlite3.h>

#include <cstring>

ZapitImportStatement::ZapitImportStatement(QSqlDatabase db, const QString& sql)
{
    // The handle is taken only from an open database, and only a handle whose type name is
    // sqlite3* is used; any other leaves m_handle null.
    const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        m_handle = *static_cast<sqlite3* const*>(handle.constData());
    if (!m_handle) {
        m_error = QStringLiteral("no SQLite connection");
        return;
    }
    // The length is in bytes, not characters: a string of 10 UTF-16 units passes 20.
    if (sqlite3_prepare16_v2(m_handle, sql.utf16(), int(sql.size() * sizeof(char16_t)), &m_statement, nullptr)
        != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_handle));
        // Finalizing and clearing the pointer keeps every later call on the no-statement path,
        // with m_error kept for exec and next to return.
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

ZapitImportStatement::~ZapitImportStatement()
{
    sqlite3_finalize(m_statement);
}

bool ZapitImportStatement::bound(int code)
{
    // Only the first failure's message is kept; m_next still advances, so later values land in
    // their own places.
    if (code != SQLITE_OK && m_error.isEmpty())
        m_error = QString::fromUtf8(sqlite3_errmsg(m_handle));
    ++m_next;
    return code == SQLITE_OK;
}

void ZapitImportStatement::add(const QString& value)
{
    if (!m_statement)
        return;
    if (value.isNull())
        bound(sqlite3_bind_null(m_statement, m_next));
    else {
        // SQLite's own conversion from UTF-16 to the file's UTF-8 costs more than Qt's. Given with its end
        // (no length), the copy is kept with it and the table's checks need not copy it again.
        m_text.resize(m_encoder.requiredSpace(value.size()) + 1);
        // requiredSpace is the largest UTF-8 size the value can take; the extra byte holds the
        // terminator written at end.
        char* const end = m_encoder.appendToBuffer(m_text.data(), value);
        *end = '\0';
        const int length = int(end - m_text.constData());
        // A value with an embedded zero byte is passed with its length, because -1 would make
        // SQLite stop at that byte. SQLITE_TRANSIENT makes SQLite copy the bytes, so m_text can be
        // reused for the next value.
        const bool inner = std::memchr(m_text.constData(), '\0', size_t(length)) != nullptr;
        bound(sqlite3_bind_text(
            m_statement, m_next, m_text.constData(), inner ? length : -1, SQLITE_TRANSIENT));
    }
}

void ZapitImportStatement::add(qint64 value)
{
    if (m_statement)
        bound(sqlite3_bind_int64(m_statement, m_next, value));
}

void ZapitImportStatement::add(const QVariant& value)
{
    if (!m_statement)
        return;
    if (value.isNull()) {
        bound(sqlite3_bind_null(m_statement, m_next));
        return;
    }
    // Int, LongLong and Bool are bound as integers, true as 1. Every other non-null type, doubles
    // included, goes through toString and is bound as text.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        add(value.toLongLong());
        return;
    default:
        add(value.toString());
    }
}

bool ZapitImportStatement::exec(QString* error)
{
    // A statement that was never prepared, or a failed bind, skips the step.
    bool ok = m_statement && m_error.isEmpty();
    if (ok) {
        ok = sqlite3_step(m_statement) == SQLITE_DONE;
        if (!ok)
            m_error = QString::fromUtf8(sqlite3_errmsg(m_handle));
        // Reset and clear follow every step, failed or not, so the next run starts with no values
        // bound.
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    m_next = 1;
    if (!ok && error)
        *error = m_error;
    // With no statement, the error is kept, so every exec returns the prepare failure.
    if (m_statement)
        m_error.clear();
    return ok;
}

bool ZapitImportStatement::next(QString* error)
{
    if (!m_statement) {
        if (error)
            *error = m_error;
        return false;
    }
    // SQLITE_ROW leaves the statement on that row for integer and text. DONE or an error resets
    // it, so the query runs from its start the next time.
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    if (code != SQLITE_DONE && error)
        *error = QString::fromUtf8(sqlite3_errmsg(m_handle));
    sqlite3_reset(m_statement);
    return false;
}

qint64 ZapitImportStatement::integer(int column) const
{
    return m_statement ? sqlite3_column_int64(m_statement, column) : 0;
}

QString ZapitImportStatement::text(int column) const
{
    if (!m_statement)
        return QString();
    // SQLite gives integer and real columns as text and gives null for NULL, which becomes a null
    // QString.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(m_statement, column)) : QString();
}
