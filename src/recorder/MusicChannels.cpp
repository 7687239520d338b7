#include "MusicChannels.h"

#include "Database.h"
#include "RecorderSql.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {
// The database's column sizes: Channel 50, Mode 5, Genre 3.
QString cut(const QString& text, int size)
{
    return text.left(size);
}
} // namespace

MusicChannels::MusicChannels(const QString& connectionName)
    : m_connection(connectionName)
{
}

namespace {
bool readRow(QSqlQuery& query, MusicChannels::Row* row, bool* found)
{
    *found = query.next();
    if (*found) {
        row->channelId = query.value(0).toString();
        row->channel = query.value(1).toString();
        row->mode = query.value(2).toString().toInt() == 1 ? 1 : 2;
        row->genre = query.value(3).isNull() ? QString() : query.value(3).toString();
    }
    return true;
}
} // namespace

bool MusicChannels::byId(const QString& channelId, Row* row, bool* found, QString* error) const
{
    QSqlDatabase db = m_connection.isEmpty() ? Database::shared() : QSqlDatabase::database(m_connection);
    QSqlQuery query(db);
    if (!Database::exec(query, RecorderSql::MusicChannelById, {channelId}, error))
        return false;
    return readRow(query, row, found);
}

bool MusicChannels::byName(const QString& channel, Row* row, bool* found, QString* error) const
{
    QSqlDatabase db = m_connection.isEmpty() ? Database::shared() : QSqlDatabase::database(m_connection);
    QSqlQuery query(db);
    if (!Database::exec(query, RecorderSql::MusicChannelByName, {channel}, error))
        return false;
    return readRow(query, row, found);
}

bool MusicChannels::ensure(const Row& row, bool* added, QString* error) const
{
    Row existing;
    bool found = false;
    *added = false;
    if (!byId(row.channelId, &existing, &found, error))
        return false;
    if (found)
        return true;
    QSqlDatabase db = m_connection.isEmpty() ? Database::shared() : QSqlDatabase::database(m_connection);
    QSqlQuery query(db);
    if (!Database::exec(query, RecorderSql::InsertMusicChannel,
            {cut(row.channelId, 50), cut(row.channel, 50), QString::number(row.mode)}, error))
        return false;
    *added = true;
    return true;
}

bool MusicChannels::names(QStringList* names, QString* error) const
{
    QSqlDatabase db = m_connection.isEmpty() ? Database::shared() : QSqlDatabase::database(m_connection);
    QSqlQuery query(db);
    if (!Database::exec(query, RecorderSql::MusicChannelNames, {}, error))
        return false;
    names->clear();
    while (query.next())
        names->append(query.value(0).toString());
    return true;
}

bool MusicChannels::setGenre(const QString& channel, const QString& genre, QString* error) const
{
    QSqlDatabase db = m_connection.isEmpty() ? Database::shared() : QSqlDatabase::database(m_connection);
    QSqlQuery query(db);
    const QVariant value
        = genre.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(cut(genre, 3));
    return Database::exec(query, RecorderSql::SetMusicChannelGenre, {value, channel}, error);
}

bool MusicChannels::deleteAllExcept(const QString& channelId, QString* error) const
{
    QSqlDatabase db = m_connection.isEmpty() ? Database::shared() : QSqlDatabase::database(m_connection);
    QSqlQuery query(db);
    return Database::exec(query, RecorderSql::DeleteOtherMusicChannels, {channelId}, error);
}
