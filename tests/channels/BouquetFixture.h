/*
 * Builds and inspects small SQLite databases for the bouquet tests through the shared Database
 * connection. freshDatabase must run first: it copies a template schema file to the application's
 * database path and reopens it. load and loadZapit only insert rows into Transponder, Channels,
 * Bouquets and Channel_Bouquets and never clear them. describe reads the result back through
 * BouquetTables in load's notation, so a test can compare an expected notation string directly.
 * orderRuleViolation, snapshot and dragSourceOf check invariants, detect any change and stand in
 * for what a list window would record.
 */
#pragma once

#include "channels/BouquetTables.h"
#include "channels/DragSource.h"
#include "channels/ListKey.h"
#include "core/AppState.h"
#include "db/Database.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>

// Small databases for the bouquet tests: a compact notation for bouquets and entries, the real zapit
// files read the way the import reads them, and checks of the order rules.
//
// Notation: "A:t1 t2 r3|B:|C:t4|~t9 r10" = bouquets A, B, C in number order; t/r + the service's CNr is a
// TV or radio entry; the part after "~" lists the services that are in no bouquet.
namespace BouquetFixture {

// Prepares the statement and binds the values positionally in list order. On failure the driver's
// error text and the SQL are written to error when it is given; a null error pointer simply drops
// the message.
inline bool exec(const QString& sql, const QVariantList& values = {}, QString* error = nullptr)
{
    QSqlQuery query(Database::shared());
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    if (error)
        *error = query.lastError().text() + QStringLiteral(" in ") + sql;
    return false;
}

// Each result row becomes a list of its column values. A statement that fails returns an empty
// list, so a failure looks the same as a query with no rows.
inline QList<QVariantList> rows(const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query(Database::shared());
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    QList<QVariantList> result;
    if (!query.exec())
        return result;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row.append(query.value(i));
        result.append(row);
    }
    return result;
}

// value(0) on an empty list yields an invalid QVariant, and toInt() of that is 0. A failed query
// and a query with no rows therefore both give 0.
inline int number(const QString& sql, const QVariantList& values = {})
{
    return rows(sql, values).value(0).value(0).toInt();
}

// Creates the schema once in `templatePath`, then every fresh database is a copy of it.
inline bool freshDatabase(const QString& templatePath)
{
    // The connection is closed first so that the file at DbPath can be removed and replaced.
    Database::closeShared();
    // The schema is created only when the template file is missing, so later calls in the same run
    // only copy it.
    if (!QFile::exists(templatePath) && !Database::CreateDatabase(templatePath))
        return false;
    // QFile::copy does not overwrite an existing target, so the previous test's database is
    // removed first.
    QFile::remove(AppState::DbPath());
    if (!QFile::copy(templatePath, AppState::DbPath()))
        return false;
    // Grants the owner read and write on the copy so the database opened next can be written.
    QFile(AppState::DbPath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (!Database::openShared(AppState::DbPath()))
        return false;
    // Durability is not under test; thousands of commits stay fast.
    return exec(QStringLiteral("PRAGMA synchronous = OFF"));
}

// Adds one Channels row on transponder 1. service_id is 100 + cnr, and service_type is "01" for
// kind 1 and "02" for any other kind. For example, cnr 5 as radio gives service_id "105" and type
// "02".
inline bool addService(int cnr, int kind, const QString& name)
{
    // Transponder 1 is inserted only when it is missing, so every service added here shares that
    // one row.
    if (number(QStringLiteral("SELECT count(*) FROM Transponder WHERE TNr = 1")) == 0
        && !exec(QStringLiteral(
            "INSERT INTO Transponder (TNr, sat, id, onid, frequency, inversion, symbol_rate, fec_inner) "
            "VALUES (1, 'Astra 28.2E', '2004', '2', '11739000', '0', '27500000', '3')")))
        return false;
    return exec(QStringLiteral("INSERT INTO Channels (CNr, TNr, service_id, name, MyServices, service_type) "
                               "VALUES (?, 1, ?, ?, ?, ?)"),
        {cnr, QString::number(100 + cnr), name, name,
            kind == 1 ? QStringLiteral("01") : QStringLiteral("02")});
}

// For example, 9 gives "S9". load, dragSourceOf and the duplicate-error check all build names this
// way, so they agree.
inline QString serviceName(int cnr)
{
    return QStringLiteral("S%1").arg(cnr);
}

// Bouquets get IDs 1, 2, … in notation order, and entries get IDs 1, 2, … running across all
// bouquets, so a loaded database meets the order rules. For example, "A:t1 t2|B:t3" gives bouquets
// 1 A and 2 B, and entries 1 (service 1, bouquet 1), 2 (service 2, bouquet 1) and 3 (service 3,
// bouquet 2). A "~" part only creates services.
inline bool load(const QString& notation, QString* error = nullptr)
{
    int bouquet = 0, entry = 0;
    // Empty parts are skipped, so an empty notation loads nothing.
    for (const QString& part : notation.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const bool unassigned = part.startsWith(QLatin1Char('~'));
        const int colon = part.indexOf(QLatin1Char(':'));
        if (!unassigned) {
            ++bouquet;
            if (!exec(QStringLiteral("INSERT INTO Bouquets (ID, name) VALUES (?, ?)"),
                    {bouquet, part.left(colon)}, error))
                return false;
        }
        // "B:" leaves an empty token string, which makes a bouquet without entries. For a "~" part
        // the colon is not used.
        const QString tokens = unassigned ? part.mid(1) : part.mid(colon + 1);
        for (const QString& token : tokens.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Any token that does not start with 't' counts as radio (kind 2).
            const int kind = token.startsWith(QLatin1Char('t')) ? 1 : 2;
            const int cnr = token.mid(1).toInt();
            // A service listed in two bouquets (or twice in one) is one service.
            const bool known
                = number(QStringLiteral("SELECT count(*) FROM Channels WHERE CNr = ?"), {cnr}) > 0;
            // The first occurrence of a service decides its kind and name.
            if (!known && !addService(cnr, kind, serviceName(cnr)))
                return false;
            // The entry's serviceID repeats addService's 100 + cnr, and its service column holds
            // the kind, 1 or 2.
            if (!unassigned
                && !exec(QStringLiteral("INSERT INTO Channel_Bouquets (ID, CNr, Bouquet, serviceID, name, "
                                        "tsid, onid, sat_position, service) "
                                        "VALUES (?, ?, ?, ?, ?, '2004', '2', '282', ?)"),
                    {++entry, cnr, bouquet, QString::number(100 + cnr), serviceName(cnr), kind}, error))
                return false;
        }
    }
    return true;
}

// The drag source of service `cnr` as its list window records it: its first entry, or the unassigned list.
inline DragSource dragSourceOf(int cnr)
{
    // value(0) takes whichever row the query returns first; with no row it yields an empty list,
    // which selects the unassigned branch.
    DragSource source;
    const QVariantList row
        = rows(QStringLiteral("SELECT ID, Bouquet, service, name FROM Channel_Bouquets WHERE CNr = ?"), {cnr})
              .value(0);
    if (row.isEmpty()) { // a service in no bouquet
        // service_type is stored as text ("01" or "02"); the CAST turns it into the kind 1 or 2
        // for the list key.
        const int kind = number(
            QStringLiteral("SELECT CAST(service_type AS INTEGER) FROM Channels WHERE CNr = ?"), {cnr});
        // For a service in no bouquet the id is the CNr itself, which matches the unassigned rows
        // countersAndTables expects.
        source.id = cnr;
        source.cnr = cnr;
        source.text = serviceName(cnr);
        source.listKey = ListKey(ListKey::Unassigned, ListKey::Kind(kind)).toString();
        source.caption = QStringLiteral("Sender ohne Bouquet");
        return source;
    }
    source.id = row.value(0).toInt();
    source.cnr = cnr;
    source.text = row.value(3).toString();
    // The key comes from the entry's bouquet number and its service kind; for example, bouquet 2
    // with kind 2 gives the key "2r".
    source.listKey = ListKey(row.value(1).toInt(), ListKey::Kind(row.value(2).toInt())).toString();
    return source;
}

// The database in the notation of load(), read through the entry and unassigned tables.
inline QString describe()
{
    QList<BouquetRow> entries, unassigned;
    BouquetTables tables;
    // Tokens appear in the order entryTable returns its rows, and that order is what the tests'
    // expected strings check.
    tables.entryTable(&entries);
    tables.unassignedTable(&unassigned);
    // A QString, not auto: a deduced QStringBuilder would refer to temporaries gone at the return.
    auto token = [](const BouquetRow& row) -> QString {
        return (row.serv == 1 ? QStringLiteral("t") : QStringLiteral("r")) + QString::number(row.cnr);
    };
    QStringList parts;
    // Every bouquet is written, an empty one as "B:", so empty bouquets round-trip through load.
    for (const QVariantList& bouquet : rows(QStringLiteral("SELECT ID, name FROM Bouquets ORDER BY ID"))) {
        QStringList tokens;
        for (const BouquetRow& row : entries) {
            if (row.bouquet == bouquet.value(0).toInt())
                tokens << token(row);
        }
        parts << bouquet.value(1).toString() + QLatin1Char(':') + tokens.join(QLatin1Char(' '));
    }
    QStringList free;
    for (const BouquetRow& row : unassigned)
        free << token(row);
    // The "~" part is added only when some service is unassigned, matching load's notation.
    if (!free.isEmpty())
        parts << QLatin1Char('~') + free.join(QLatin1Char(' '));
    return parts.join(QLatin1Char('|'));
}

// Empty when the order rules hold, else what is wrong. One query, cheap enough to run after every step.
inline QString orderRuleViolation()
{
    // There are four subqueries. The first two check that bouquet IDs and entry IDs are 1..N: the
    // count equals the maximum and the minimum is 1, and an empty table coalesces to true. For
    // example, IDs 1, 2, 4 give count 3 against max 4, which is false. The third counts entries,
    // taken in ID order, whose bouquet is lower than the previous entry's; lag is NULL on the
    // first row, so that row is never counted. The fourth counts entries that point to no bouquet.
    const QVariantList r = rows(
        QStringLiteral(
            "SELECT (SELECT count(*) = coalesce(max(ID), 0) AND coalesce(min(ID), 1) = 1 FROM Bouquets), "
            "(SELECT count(*) = coalesce(max(ID), 0) AND coalesce(min(ID), 1) = 1 FROM Channel_Bouquets), "
            "(SELECT count(*) FROM (SELECT Bouquet < lag(Bouquet) OVER (ORDER BY ID) AS back FROM "
            "Channel_Bouquets) WHERE back), "
            "(SELECT count(*) FROM Channel_Bouquets WHERE Bouquet NOT IN (SELECT ID FROM Bouquets))"))
                               .value(0);
    // A failed query returns no row, so r is empty.
    if (r.size() != 4)
        return QStringLiteral("query failed");
    if (!r.at(0).toBool())
        return QStringLiteral("bouquet numbers not 1..B");
    if (!r.at(1).toBool())
        return QStringLiteral("entry IDs not 1..E");
    if (r.at(2).toInt() != 0)
        return QStringLiteral("entry runs out of bouquet order");
    if (r.at(3).toInt() != 0)
        return QStringLiteral("entries of no bouquet");
    return {};
}

// Every row of the bouquet tables and the schema, to compare before and after a failed operation.
inline QString snapshot()
{
    // The schema rows are included, so an operation that leaves a table or index created or
    // dropped also makes the snapshots differ.
    QStringList lines;
    for (const QString& sql : {QStringLiteral("SELECT * FROM Bouquets ORDER BY ID"),
             QStringLiteral("SELECT * FROM Channel_Bouquets ORDER BY ID"),
             QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name")}) {
        for (const QVariantList& row : rows(sql)) {
            QStringList fields;
            for (const QVariant& value : row)
                fields << (value.isNull() ? QStringLiteral("NULL") : value.toString());
            lines << fields.join(QLatin1Char('\t'));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

inline QString hexToDecimal(const QString& hex)
{
    // For example, "1f" gives "31". An empty or unparsable attribute gives 0, that is "0".
    return QString::number(hex.toULongLong(nullptr, 16));
}

// Reads real services and bouquets files the way the zapit import does: services numbered in file order,
// bouquets 1, 2, ... and entries with a running number that also counts entries whose service is missing
// (so the entry IDs can have gaps, as after a real import).
inline bool loadZapit(const QString& servicesPath, const QString& bouquetsPath, QString* error)
{
    QDomDocument services, bouquets;
    // Both files must open and parse; error names the first one that fails.
    for (auto [path, document] : {std::pair{servicesPath, &services}, std::pair{bouquetsPath, &bouquets}}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !document->setContent(&file)) {
            *error = QStringLiteral("cannot read ") + path;
            return false;
        }
    }
    struct Service
    {
        int cnr;
        QString name;
        int kind;
    };
    // Both parts of the key are decimal. Only the first service seen with a key is stored, so
    // entries link to that one.
    QHash<QString, Service> byKey; // service_id + "/" + onid
    int tnr = 0, cnr = 0;
    // Each child of the services root is treated as a network whose name attribute becomes sat.
    // Transponders are numbered 1, 2, … across all networks in file order.
    QDomElement network = services.documentElement().firstChildElement();
    for (; !network.isNull(); network = network.nextSiblingElement()) {
        for (QDomElement tp = network.firstChildElement(QStringLiteral("transponder")); !tp.isNull();
             tp = tp.nextSiblingElement(QStringLiteral("transponder"))) {
            const QString onid = hexToDecimal(tp.attribute(QStringLiteral("onid")));
            if (!exec(QStringLiteral("INSERT INTO Transponder (TNr, sat, id, onid, frequency, inversion, "
                                     "symbol_rate, fec_inner, polarization) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {++tnr, network.attribute(QStringLiteral("name")),
                        hexToDecimal(tp.attribute(QStringLiteral("id"))), onid,
                        tp.attribute(QStringLiteral("frequency")),
                        tp.attribute(QStringLiteral("inversion"), QStringLiteral("0")),
                        tp.attribute(QStringLiteral("symbol_rate")),
                        tp.attribute(QStringLiteral("fec_inner")),
                        tp.attribute(QStringLiteral("polarization"))},
                    error))
                return false;
            for (QDomElement ch = tp.firstChildElement(QStringLiteral("channel")); !ch.isNull();
                 ch = ch.nextSiblingElement(QStringLiteral("channel"))) {
                const QString sid = hexToDecimal(ch.attribute(QStringLiteral("service_id")));
                // The name is cut to 35 characters and the type to its last four characters. The
                // type's integer value becomes the kind stored in the entries.
                const QString name = ch.attribute(QStringLiteral("name")).left(35);
                const QString type = ch.attribute(QStringLiteral("service_type")).right(4);
                if (!exec(QStringLiteral("INSERT INTO Channels (CNr, TNr, service_id, name, MyServices, "
                                         "service_type) VALUES (?, ?, ?, ?, ?, ?)"),
                        {++cnr, tnr, sid, name, name, type}, error))
                    return false;
                if (!byKey.contains(sid + QLatin1Char('/') + onid))
                    byKey.insert(sid + QLatin1Char('/') + onid, {cnr, name, type.toInt()});
            }
        }
    }
    int bouquet = 0, entry = 0;
    const QDomNodeList list = bouquets.elementsByTagName(QStringLiteral("Bouquet"));
    for (int i = 0; i < list.size(); ++i) {
        const QDomElement b = list.at(i).toElement();
        if (!exec(QStringLiteral("INSERT INTO Bouquets (ID, name, hidden, locked) VALUES (?, ?, ?, ?)"),
                {++bouquet, b.attribute(QStringLiteral("name")).left(50),
                    b.attribute(QStringLiteral("hidden")) != QLatin1String("0"),
                    b.attribute(QStringLiteral("locked")) != QLatin1String("0")},
                error))
            return false;
        for (QDomElement ch = b.firstChildElement(); !ch.isNull(); ch = ch.nextSiblingElement()) {
            // The entry number advances before the lookup, so an unknown service still uses up an
            // ID. For example, if the second entry's service is missing, the entries get IDs 1 and
            // 3.
            ++entry;
            const QString sid = hexToDecimal(ch.attribute(QStringLiteral("serviceID")));
            const QString onid = hexToDecimal(ch.attribute(QStringLiteral("onid")));
            const auto found = byKey.constFind(sid + QLatin1Char('/') + onid);
            if (found == byKey.constEnd())
                continue;
            if (!exec(QStringLiteral("INSERT INTO Channel_Bouquets (ID, CNr, Bouquet, serviceID, name, tsid, "
                                     "onid, sat_position, service) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {entry, found->cnr, bouquet, sid, found->name,
                        hexToDecimal(ch.attribute(QStringLiteral("tsid"))), onid,
                        ch.attribute(QStringLiteral("sat")), found->kind},
                    error))
                return false;
        }
    }
    return true;
}

} // namespace BouquetFixture
