/*
 * Turns a failing SQLite call into a German message that names the database file. The native
 * result code is tried first; SQLite's message text is the fallback. When neither is recognised,
 * the original text comes back as it was; otherwise the original is appended in parentheses.
 */
#include "db/DbError.h"

#include "db/DbTexts.h"

#include <QRegularExpression>
#include <QSqlError>

namespace {
// SQLite's primary result codes that have a cause a user can act on.
enum Code
{
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    IoError = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADatabase = 26,
};

// An empty result means the code has no message of its own, and the caller then tries the text.
QString byCode(int code, const QString& path)
{
    switch (code) {
    case Full:
        return DbTexts::sqliteFull(path);
    case ReadOnly:
        return DbTexts::sqliteReadonly(path);
    case Busy:
    case Locked:
        return DbTexts::sqliteBusy(path);
    case IoError:
        return DbTexts::sqliteIoError(path);
    case Corrupt:
    case NotADatabase:
        return DbTexts::sqliteCorrupt(path);
    case CantOpen:
        return DbTexts::sqliteCannotOpen(path);
    default:
        return QString();
    }
}

QString byText(const QString& text, const QString& path)
{
    struct Known
    {
        const char* fragment;
        int code;
    };
    // Fragments are tried in order and the first one contained in the text decides, case ignored.
    static const Known known[] = {
        {"database or disk is full", Full},
        {"attempt to write a readonly database", ReadOnly},
        {"database is locked", Busy},
        {"database table is locked", Locked},
        {"disk I/O error", IoError},
        {"database disk image is malformed", Corrupt},
        {"file is not a database", NotADatabase},
        {"unable to open database file", CantOpen},
    };
    for (const Known& k : known) {
        if (text.contains(QLatin1String(k.fragment), Qt::CaseInsensitive))
            return byCode(k.code, path);
    }
    if (text.contains(QLatin1String("no transaction is active"), Qt::CaseInsensitive))
        return DbTexts::sqliteNoTransaction(path);
    // For example, "no such table: Artist" captures Artist, the first run of non-space characters
    // after the colon.
    static const QRegularExpression missingTable(QStringLiteral("no such table: (\\S+)"));
    const QRegularExpressionMatch match = missingTable.match(text);
    if (match.hasMatch())
        return DbTexts::sqliteMissingTable(path, match.captured(1));
    return QString();
}

QString withOriginal(const QString& german, const QString& original)
{
    // An empty German text means nothing was recognised, so the original comes back unwrapped.
    return german.isEmpty() ? original : DbTexts::withOriginal(german, original.trimmed());
}
} // namespace

QString DbError::describe(const QSqlError& error, const QString& databasePath)
{
    const QString original = error.text();
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    // SQLite's extended codes keep the primary code in the low byte: 1034 & 0xff is 10, which maps
    // to IoError. An empty or non-numeric native code skips straight to the text.
    QString german = numeric ? byCode(code & 0xff, databasePath) : QString();
    if (german.isEmpty())
        german = byText(original, databasePath);
    return withOriginal(german, original);
}

QString DbError::describe(const QString& sqliteText, const QString& databasePath)
{
    // Already described: a text is never wrapped twice.
    if (sqliteText.contains(QLatin1String("(SQLite: ")))
        return sqliteText;
    return withOriginal(byText(sqliteText, databasePath), sqliteText);
}
