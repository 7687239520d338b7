/*
 * Scans all Satellites rows once and returns at the first whose trimmed name equals the trimmed
 * wanted name; failing that, it returns the first row seen whose position key equals the wanted
 * name's key.
 */
#include "zapit/SatelliteMatch.h"

#include "zapit/ZapitConvert.h"
#include "zapit/ZapitSql.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
QString rtrimmed(QString s)
{
    // Only trailing blanks are removed: "Astra 19.2E  " becomes "Astra 19.2E", while leading
    // blanks stay and still count.
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}
} // namespace

std::optional<SatelliteMatch::Row> SatelliteMatch::find(QSqlDatabase& db, const QString& name, QString* error)
{
    QSqlQuery query(db);
    // The rows are read once in order, so a forward-only query suffices.
    query.setForwardOnly(true);
    if (!query.exec(ZapitSql::AllSatellites)) {
        if (error)
            *error = query.lastError().text();
        return std::nullopt;
    }
    const QString wanted = rtrimmed(name);
    const QString key = ZapitConvert::satelliteKey(wanted);
    std::optional<Row> byKey;
    while (query.next()) {
        // Columns are taken by position: rowid, code, name, diseqc, position.
        Row row{query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
            query.value(3), query.value(4), false};
        const QString candidate = rtrimmed(row.name);
        if (candidate == wanted) {
            row.sameName = true;
            return row;
        }
        // Only the first key match is kept, so among ties the earliest row wins, and a later exact
        // name match still takes precedence.
        if (!byKey && ZapitConvert::satelliteKey(candidate) == key)
            byKey = row;
    }
    // Neither match gives nullopt without touching error; a key match returns with sameName false.
    return byKey;
}
