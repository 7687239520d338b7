/*
 * Reads the bouquet tables for display: whole entry and unassigned tables, one list's rows, the
 * next free numbers and per-bouquet TV and radio counts. readRows does the mapping for the row
 * queries, finding each column by name so any query yielding those names maps to BouquetRow. A
 * name the query lacks gives index -1, and Qt then returns an invalid value, which reads as 0 or
 * an empty string.
 */
#include "channels/BouquetTables.h"

#include "channels/ChannelsSql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
bool fail(const QSqlQuery& query, QString* error)
{
    if (error)
        *error = query.lastError().text();
    return false;
}
} // namespace

BouquetTables::BouquetTables(QSqlDatabase db)
    : m_db(std::move(db))
{
}

bool BouquetTables::readRows(
    const QString& sql, const QVariantList& values, QList<BouquetRow>* rows, QString* error) const
{
    QSqlQuery query(m_db);
    if (!Database::exec(query, sql, values, error))
        return false;
    const QSqlRecord record = query.record();
    const int id = record.indexOf(QStringLiteral("ID"));
    const int cnr = record.indexOf(QStringLiteral("CNr"));
    const int bouquet = record.indexOf(QStringLiteral("Bouquet"));
    const int serviceID = record.indexOf(QStringLiteral("serviceID"));
    const int name = record.indexOf(QStringLiteral("name"));
    const int onid = record.indexOf(QStringLiteral("onid"));
    const int serv = record.indexOf(QStringLiteral("serv"));
    const int tid = record.indexOf(QStringLiteral("TID"));
    const int sat = record.indexOf(QStringLiteral("sat_position"));
    // The list is cleared only after the query succeeded, so a failing query leaves the caller's
    // rows untouched.
    rows->clear();
    while (query.next()) {
        BouquetRow row;
        row.id = query.value(id).toInt();
        row.cnr = query.value(cnr).toInt();
        row.bouquet = query.value(bouquet).toInt();
        row.serviceID = query.value(serviceID).toString();
        row.name = query.value(name).toString();
        row.onid = query.value(onid).toString();
        row.serv = query.value(serv).toInt();
        row.tid = query.value(tid).toString();
        row.satPosition = query.value(sat).toString();
        rows->append(row);
    }
    return true;
}

bool BouquetTables::entryTable(QList<BouquetRow>* rows, QString* error) const
{
    return readRows(ChannelsSql::entryTable(), {}, rows, error);
}

bool BouquetTables::unassignedTable(QList<BouquetRow>* rows, QString* error) const
{
    return readRows(ChannelsSql::unassignedServices(), {}, rows, error);
}

bool BouquetTables::listRows(const ListKey& key, QList<BouquetRow>* rows, QString* error) const
{
    // An invalid key gives an empty list and success, not an error.
    if (!key.isValid()) {
        rows->clear();
        return true;
    }
    const QString table = key.isUnassigned() ? ChannelsSql::unassignedServices() : ChannelsSql::entryTable();
    // The table query becomes a subquery so the same filter and ID order apply to both tables.
    return readRows(QStringLiteral("SELECT * FROM (") + table
            + QStringLiteral(") WHERE Bouquet = ? AND serv = ? ORDER BY ID"),
        {key.number(), key.serv()}, rows, error);
}

QList<BouquetRow> BouquetTables::filter(const QList<BouquetRow>& rows, const ListKey& key)
{
    QList<BouquetRow> result;
    for (const BouquetRow& row : rows) {
        if (row.bouquet == key.number() && row.serv == key.serv())
            result.append(row);
    }
    return result;
}

bool BouquetTables::counters(Counters* counters, QString* error) const
{
    const auto next = [this, error](const QString& highest, int* number) {
        QSqlQuery query(m_db);
        if (!query.exec(highest))
            return fail(query, error);
        *number = (query.next() ? query.value(0).toInt() : 0) + 1;
        return true;
    };
    // The && stops at the first failing query, leaving the bouquet counter unset.
    return next(ChannelsSql::highestEntryId(), &counters->nextEntryId)
        && next(ChannelsSql::highestBouquetNumber(), &counters->nextBouquetNumber);
}

bool BouquetTables::summaries(QList<Summary>* list, QString* error) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // The LEFT JOIN keeps bouquets without entries and coalesce gives them 0; each sum counts rows
    // whose comparison yields 1.
    if (!query.exec(QStringLiteral(
            "SELECT b.ID, b.name, coalesce(c.tv, 0), coalesce(c.radio, 0) FROM Bouquets b LEFT JOIN "
            "(SELECT Bouquet, sum(service = 1) AS tv, sum(service = 2) AS radio FROM Channel_Bouquets GROUP "
            "BY Bouquet) c "
            "ON c.Bouquet = b.ID ORDER BY b.ID")))
        return fail(query, error);
    list->clear();
    while (query.next())
        list->append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toInt(),
            query.value(3).toInt()});
    return true;
}
