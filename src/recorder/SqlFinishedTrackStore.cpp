/*
 * Enters one finished track into the catalogue inside a database transaction that the caller opens
 * with begin() and closes with commit() or rollback(). enter() finds the artist by its exact name
 * or adds it, then either reuses a matching title row or adds a new one, and gives back that row's
 * id. It returns AlreadyRecorded, writing nothing, when the matching row already holds text in its
 * second column. Driver errors come back as the connection's last error text.
 */
#include "SqlFinishedTrackStore.h"

#include "Clock.h"
#include "Database.h"
#include "RecorderSql.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
// Empty text becomes a null value; other text is cut to size characters, e.g. a 25-character year
// with size 20 keeps its first 20.
QVariant textOrNull(const QString& text, int size)
{
    return text.isEmpty() ? QVariant() : QVariant(text.left(size));
}
} // namespace

SqlFinishedTrackStore::SqlFinishedTrackStore(QSqlDatabase db)
    : m_db(std::move(db))
{
}

bool SqlFinishedTrackStore::begin(QString* error)
{
    if (!m_db.transaction()) {
        if (error) {
            *error = m_db.lastError().text();
        }
        return false;
    }
    return true;
}

FinishedTrackStore::Result SqlFinishedTrackStore::enter(
    const TrackDetails& texts, const QString& baseName, qint64* id, QString* error)
{
    QSqlQuery query(m_db);
    qint64 artistId = 0;
    // Only when both artist and title are given are the artist lookup and the reuse of a title row
    // tried; otherwise a new row is added with title "?" and artist id 0.
    QString titel = QStringLiteral("?");
    const QString interpret = texts.interpret.left(50);
    if (!interpret.isEmpty() && !texts.titel.isEmpty()) {
        titel = texts.titel.left(50);
        if (!Database::exec(query, RecorderSql::FindArtist, {interpret}, error)) {
            return Result::Failed;
        }
        if (query.next()) {
            artistId = query.value(0).toLongLong();
        } else {
            // An unknown artist is added with its lower-case name too, and the id of the inserted
            // row is used.
            if (!Database::exec(query, RecorderSql::AddArtist, {interpret, interpret.toLower()}, error)) {
                return Result::Failed;
            }
            artistId = query.lastInsertId().toLongLong();
        }
        // A title row can be reused only when an album is given; a track without an album always
        // gets a new row.
        if (!texts.album.isEmpty()) {
            if (!Database::exec(
                    query, RecorderSql::FindTitle, {artistId, titel, texts.album.left(50)}, error)) {
                return Result::Failed;
            }
            if (query.next()) {
                const qint64 rowId = query.value(0).toLongLong();
                // When the second column already holds text the track counts as recorded, and *id
                // is left unchanged.
                if (!query.value(1).toString().isEmpty()) {
                    return Result::AlreadyRecorded;
                }
                // A matching row without that text takes this base name and keeps its own id.
                if (!Database::exec(query, RecorderSql::ReuseTitle, {baseName, rowId}, error)) {
                    return Result::Failed;
                }
                *id = rowId;
                return Result::Entered;
            }
        }
    }
    // Album, year and genre are stored as null when empty; the entry time comes from the current
    // Clock.
    if (!Database::exec(query, RecorderSql::AddTitle,
            {artistId, titel, textOrNull(texts.album, 50), textOrNull(texts.jahr, 20),
                textOrNull(texts.genre, 20), baseName, Clock::current().now()},
            error)) {
        return Result::Failed;
    }
    *id = query.lastInsertId().toLongLong();
    return Result::Entered;
}

bool SqlFinishedTrackStore::commit(QString* error)
{
    if (!m_db.commit()) {
        if (error) {
            *error = m_db.lastError().text();
        }
        return false;
    }
    return true;
}

void SqlFinishedTrackStore::rollback()
{
    m_db.rollback();
}

int SqlFinishedTrackStore::recordedCount() const
{
    QSqlQuery query(m_db);
    // A failed query or an empty result counts as zero.
    if (!Database::exec(query, RecorderSql::CountRecorded, {}) || !query.next()) {
        return 0;
    }
    return query.value(0).toInt();
}
