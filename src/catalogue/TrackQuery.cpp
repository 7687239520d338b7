/*
 * Runs the catalogue's select statements on one connection and turns every result row into a
 * TrackRow. Each public query goes through read, which maps columns by position 0 to 12, so every
 * statement it is given must deliver them in that order.
 */
#include "catalogue/TrackQuery.h"

#include "catalogue/CatalogueSql.h"
#include "db/Database.h"

#include <QSqlQuery>

// An empty name selects Database::SharedConnectionName.
TrackQuery::TrackQuery(const QString& connectionName)
    : m_connection(connectionName.isEmpty() ? Database::SharedConnectionName : connectionName)
{
}

bool TrackQuery::read(
    const QString& sql, const QVariantList& values, QVector<TrackRow>* rows, QString* error) const
{
    // Cleared first, so a failed query leaves no rows from an earlier call.
    rows->clear();
    // The false argument fetches the named connection without opening it.
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!Database::exec(query, sql, values, error))
        return false;
    while (query.next()) {
        TrackRow row;
        row.id = query.value(0).toInt();
        row.artistId = query.value(1).toInt();
        row.titel = query.value(2).toString();
        // toString turns NULL into "", so albumIsNull is the only way to tell a null album from an
        // empty one.
        row.albumIsNull = query.value(3).isNull();
        row.album = query.value(3).toString();
        row.jahr = query.value(4).toString();
        row.genre = query.value(5).toString();
        row.filename = query.value(6).toString();
        row.dupl = query.value(7).toBool();
        row.bearbeitet = query.value(8).toBool();
        row.created = query.value(9).toString();
        row.interpret = query.value(10).toString();
        row.search = query.value(11).toString();
        row.selected = query.value(12).toBool();
        rows->append(row);
    }
    return true;
}

bool TrackQuery::all(QVector<TrackRow>* rows, QString* error) const
{
    return read(CatalogueSql::TracksAll, {}, rows, error);
}

bool TrackQuery::bySearchKey(const QString& key, QVector<TrackRow>* rows, QString* error) const
{
    // An empty key returns success with no rows and sends no query.
    if (key.isEmpty()) {
        rows->clear();
        return true;
    }
    return read(CatalogueSql::TracksBySearch, {key}, rows, error);
}

bool TrackQuery::byArtist(int artistId, QVector<TrackRow>* rows, QString* error) const
{
    return read(CatalogueSql::TracksByArtist, {artistId}, rows, error);
}

bool TrackQuery::withFile(QVector<TrackRow>* rows, QString* error) const
{
    return read(CatalogueSql::TracksWithFile, {}, rows, error);
}

bool TrackQuery::byId(int id, TrackRow* row, bool* found, QString* error) const
{
    QVector<TrackRow> rows;
    // On a failed read, *found and *row are left untouched; when nothing is found, *row is left
    // untouched.
    if (!read(CatalogueSql::TrackById, {id}, &rows, error))
        return false;
    *found = !rows.isEmpty();
    if (*found)
        *row = rows.first();
    return true;
}
