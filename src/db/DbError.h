#pragma once

#include <QString>

class QSqlError;

// SQLite's own failure texts ("database or disk is full", "attempt to write a readonly database", …) as
// German messages that name the database file and the cause; SQLite's text stays at the end in
// parentheses for whoever looks into it. Texts that are not SQLite's come back unchanged.
namespace DbError {
QString describe(const QSqlError& error, const QString& databasePath);
QString describe(const QString& sqliteText, const QString& databasePath);
} // namespace DbError
