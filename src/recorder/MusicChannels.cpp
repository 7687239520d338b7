/*
 * Reads and writes the rows of the music services table through the named or shared database
 * connection. Each method runs one or two RecorderSql statements via Database::exec and reports
 * failure through its bool result and *error. byId and byName share readRow, which maps a result
 * row into Row. ensure builds on byId so that a service is inserted only once.
 */
#include "recorder/MusicChannels.h"

#include "db/Database.h"
#include "recorder/RecorderSql.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {
// The database's column sizes: Channel 50, Mode 5, Genre 3.
QString cut(const QString& text, int size)
{
    // A text shorter than size comes back unchanged; a longer one loses its end, so an insert
    // never exceeds the column.
    return text.left(size);
}
} // namespace

MusicChannels::MusicChannels(const QString& connectionName)
    : m_connection(connectionName)
{
}

namespace {
// The row that `sql` finds by its one value, if there is one.
bool readRow(QSqlDatabase db, const QString& sql, const QString& key, MusicChannels::Row* row, bool* found,
    QString* error)
{
    QSqlQuery query(db);
    if (!Database::exec(query, sql, {key}, error))
        return false;
    *found = query.next();
    if (*found) {
        row->channelId = query.value(0).toString();
        row->channel = query.value(1).toString();
        // Any mode other than 1, including an empty or non-numeric value, reads as 2.
        row->mode = query.value(2).toString().toInt() == 1 ? 1 : 2;
        row->genre = query.value(3).isNull() ? QString() : query.value(3).toString();
    }
    return true;
}
} // namespace

QSqlDatabase MusicChannels::database() const
{
    // An empty name selects the shared connection; otherwise the connection must already have been
    // added to QSqlDatabase under that name.
    return m_connection.isEmpty() ? Database::shared() : QSqlDatabase::database(m_connection);
}

bool MusicChannels::byId(const QString& channelId, Row* row, bool* found, QString* error) const
{
    return readRow(database(), RecorderSql::MusicChannelById, channelId, row, found, error);
}

bool MusicChannels::byName(const QString& channel, Row* row, bool* found, QString* error) const
{
    return readRow(database(), RecorderSql::MusicChannelByName, channel, row, found, error);
}

bool MusicChannels::ensure(const Row& row, bool* added, QString* error) const
{
    Row existing;
    bool found = false;
    *added = false;
    if (!byId(row.channelId, &existing, &found, error))
        return false;
    // An existing id leaves the row as it is: a changed name or mode is not written, and *added
    // stays false.
    if (found)
        return true;
    QSqlQuery query(database());
    // The insert carries id, name and mode only; the genre is written solely through setGenre.
    if (!Database::exec(query, RecorderSql::InsertMusicChannel,
            {cut(row.channelId, 50), cut(row.channel, 50), QString::number(row.mode)}, error))
        return false;
    *added = true;
    return true;
}

bool MusicChannels::names(QStringList* names, QString* error) const
{
    QSqlQuery query(database());
    if (!Database::exec(query, RecorderSql::MusicChannelNames, {}, error))
        return false;
    // The list is cleared only after the query has succeeded, so a failure leaves the caller's
    // list as it was.
    names->clear();
    while (query.next())
        names->append(query.value(0).toString());
    return true;
}

bool MusicChannels::setGenre(const QString& channel, const QString& genre, QString* error) const
{
    QSqlQuery query(database());
    // An empty genre binds a null string, stored as NULL, which readRow gives back as an empty
    // genre; otherwise only the first three characters are kept.
    const QVariant value
        = genre.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(cut(genre, 3));
    return Database::exec(query, RecorderSql::SetMusicChannelGenre, {value, channel}, error);
}

bool MusicChannels::deleteAllExcept(const QString& channelId, QString* error) const
{
    QSqlQuery query(database());
    return Database::exec(query, RecorderSql::DeleteOtherMusicChannels, {channelId}, error);
}
