#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringEncoder>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement of the import, run straight on SQLite under the shared connection: Qt's binding
// builds a placeholder name for every value bound, which cost more than the row's insert itself. Values
// are bound as Qt binds them (text as text, numbers and Booleans as integers, a null QVariant as NULL), so
// the rows are the same; every value is still a bound parameter.
class ZapitImportStatement
{
public:
    ZapitImportStatement(QSqlDatabase db, const QString& sql);
    ~ZapitImportStatement();
    ZapitImportStatement(const ZapitImportStatement&) = delete;
    ZapitImportStatement& operator=(const ZapitImportStatement&) = delete;

    // Binds the next value (in the order of the statement's places).
    void add(const QVariant& value);
    void add(const QString& value);
    void add(qint64 value);
    // Runs the statement with the values bound since the last run and clears them. False with `error` set
    // when it fails (or was never prepared).
    bool exec(QString* error);
    // For a query: steps to its next row; false at its end, or on a failure with `error` set. The row's
    // values: a column's integer, and its text (null for NULL, numbers as SQLite writes them).
    bool next(QString* error);
    qint64 integer(int column) const;
    QString text(int column) const;

private:
    bool bound(int code);

    sqlite3* m_handle = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    QString m_error;
    int m_next = 1;
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    QByteArray m_text;
};
