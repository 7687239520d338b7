/*
 * Runs the service browser's reads and writes against the shared database, each through
 * Database::exec with bound values, which reports failure through the optional error text. Read
 * methods turn the rows into small value structs and return an empty list, or nullopt, both on
 * failure and when nothing matches, so only the error text tells the two apart. Write methods
 * create a ChangeStep labelled with what they change, and the ones with several statements run
 * them inside one savepoint through inTransaction. The text helpers at the end only inspect
 * strings and touch no table.
 */
#include "channels/ServiceBrowserData.h"

#include "channels/ChannelsSql.h"
#include "channels/ChannelsTexts.h"
#include "db/ChangeStep.h"
#include "db/Database.h"
#include "db/Schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <functional>

namespace {
// DISTINCT makes a service listed twice in one bouquet count once.
const auto BouquetCount
    = QStringLiteral("SELECT count(DISTINCT Bouquet) FROM Channel_Bouquets WHERE CNr = ?");
// coalesce turns a NULL name into '', so a service without a selection name reads as false instead
// of NULL.
const auto Selected = QStringLiteral("SELECT coalesce(MyServices, '') <> '' FROM Channels WHERE CNr = ?");
// Runs `body` so that it changes everything or nothing.
bool inTransaction(const std::function<bool(QString*)>& body, QString* error)
{
    // The body receives the same error pointer that is handed to the savepoint, and its return
    // value decides whether the savepoint keeps its changes.
    return Database::inSavepoint(
        Database::shared(), QStringLiteral("service_browser"), [&] { return body(error); }, error);
}

bool run(QSqlQuery& q, const QString& sql, const QVariantList& values, QString* error)
{
    return Database::exec(q, sql, values, error);
}

// Bound in this order (transponder id, onid, satellite), so the statements that take a
// TransponderKey must use their placeholders in the same order.
QVariantList keyValues(const ServiceBrowserData::TransponderKey& key)
{
    return {key.transp, key.netId, key.satellite};
}

// Reads the trimmed text as hexadecimal: " 02 " gives 2 and "0A" gives 10; empty or unreadable
// text gives 0.
int typeOf(const QString& serviceType)
{
    bool ok = false;
    const int n = serviceType.trimmed().toInt(&ok, 16);
    return ok ? n : 0;
}
} // namespace

QList<ServiceBrowserData::Satellite> ServiceBrowserData::satellites(QString* error)
{
    QList<Satellite> result;
    QSqlQuery q(Database::shared());
    if (!run(q, ChannelsSql::satellites(), {}, error))
        return result;
    while (q.next())
        result.append({q.value(0).toString(), q.value(1).toString()});
    return result;
}

QString ServiceBrowserData::satelliteForComboText(const QString& comboText, QString* error)
{
    // A blank combo text has no last word, so nothing is queried and the result is empty.
    const QString p = lastWord(comboText);
    if (p.isEmpty())
        return {};
    QSqlQuery q(Database::shared());
    // Only satellites with a non-empty Diseqc value are candidates, in rowid order, so the key
    // match kept below is the earliest stored row.
    if (!run(q, QStringLiteral("SELECT Satellit FROM Satellites WHERE Diseqc <> '' ORDER BY rowid"), {},
            error))
        return {};
    // The whole name, else the whole position key: "39.0E" never stands for "9.0E".
    QString byKey;
    while (q.next()) {
        const QString name = q.value(0).toString();
        // An exact name returns at once, even when an earlier row has already matched by key.
        if (name == comboText)
            return name;
        // Only the first key match is kept; later ones cannot replace it.
        if (byKey.isEmpty() && lastWord(name) == p)
            byKey = name;
    }
    return byKey;
}

QList<ServiceBrowserData::Transponder> ServiceBrowserData::transponders(
    const QString& satellite, QString* error)
{
    QList<Transponder> result;
    QSqlQuery q(Database::shared());
    if (!run(q, ChannelsSql::transpondersOfSatellite(), {satellite}, error))
        return result;
    while (q.next())
        result.append(
            {q.value(QStringLiteral("Transp")).toString(), q.value(QStringLiteral("NetID")).toString()});
    return result;
}

QList<ServiceBrowserData::Service> ServiceBrowserData::services(
    const TransponderKey& key, int typeFilter, QString* error)
{
    // typeFilter selects the condition on the service type that is spliced into the SQL: 0 gives
    // "=2", 1 gives "IN(1,4)", 2 gives "IN(1,2,4)".
    static const QStringList operators{
        QStringLiteral("=2"), QStringLiteral("IN(1,4)"), QStringLiteral("IN(1,2,4)")};
    QList<Service> result;
    const QString op = operators.value(typeFilter);
    // Any other filter, such as 3 or -1, makes value() return an empty string, so the result is
    // empty and no query runs.
    if (op.isEmpty())
        return result;
    QSqlQuery q(Database::shared());
    if (!run(q, ChannelsSql::servicesOfTransponder(op), keyValues(key), error))
        return result;
    while (q.next()) {
        Service s;
        s.sid = q.value(QStringLiteral("service_id")).toString();
        s.channel = q.value(QStringLiteral("Channel")).toString();
        s.myServices = q.value(QStringLiteral("MyServices")).toString();
        s.onid = q.value(QStringLiteral("onid")).toString();
        s.serviceType = q.value(QStringLiteral("service_type")).toString();
        s.cnr = q.value(QStringLiteral("CNr")).toInt();
        result.append(s);
    }
    return result;
}

bool ServiceBrowserData::canRemoveTransponder(const TransponderKey& key, QString* error)
{
    QSqlQuery a(Database::shared());
    // Query A must return a row. When it fails or finds nothing the answer is false, and in the
    // second case error stays untouched.
    if (!run(a, ChannelsSql::transponderNumber(), keyValues(key), error) || !a.next())
        return false;
    QSqlQuery b(Database::shared());
    if (!run(b, ChannelsSql::keptServicesOfTransponder(), keyValues(key), error))
        return false;
    // Removable only when query B returns no row at all.
    return !b.next();
}

bool ServiceBrowserData::removeTransponder(const TransponderKey& key, QString* error)
{
    // The step object lives until the function returns, so it spans the check and both deletes.
    ChangeStep step(ChannelsTexts::Step::removeTransponder());
    return inTransaction(
        [&key](QString* failure) {
            QString checkError;
            if (!canRemoveTransponder(key, &checkError)) {
                if (failure)
                    *failure = checkError.isEmpty() ? ChannelsTexts::transponderInUse() : checkError;
                return false;
            }
            // Both statements also name the satellite, so that an equal id and onid elsewhere stays.
            QSqlQuery q(Database::shared());
            // Services go first, then the transponder itself. && stops at the first failure, and
            // the false result undoes the savepoint.
            return run(q, ChannelsSql::deleteTransponderServices(), keyValues(key), failure)
                && run(q, ChannelsSql::deleteTransponder(), keyValues(key), failure);
        },
        error);
}

int ServiceBrowserData::bouquetCount(int cnr, QString* error)
{
    QSqlQuery q(Database::shared());
    // 0 both when the query fails and when no bouquet lists the service.
    if (!run(q, BouquetCount, {cnr}, error) || !q.next())
        return 0;
    return q.value(0).toInt();
}

bool ServiceBrowserData::isSelected(int cnr, QString* error)
{
    QSqlQuery q(Database::shared());
    // False on a failed query, on a missing row and on an empty selection name alike.
    return run(q, Selected, {cnr}, error) && q.next() && q.value(0).toBool();
}

bool ServiceBrowserData::accept(int cnr, QString* error)
{
    ChangeStep step(ChannelsTexts::Step::acceptService());
    QSqlQuery q(Database::shared());
    // A single statement, so it runs without a savepoint.
    return run(q, ChannelsSql::acceptService(), {cnr}, error);
}

bool ServiceBrowserData::remove(int cnr, QString* error)
{
    ChangeStep step(ChannelsTexts::Step::removeService());
    return inTransaction(
        [cnr](QString* failure) {
            QSqlQuery q(Database::shared());
            // The service leaves the selection and loses its bouquet entries in one savepoint; a
            // failure of either statement undoes both.
            return run(q, ChannelsSql::unselectService(), {cnr}, failure)
                && run(q, ChannelsSql::deleteServiceEntries(), {cnr}, failure);
        },
        error);
}

bool ServiceBrowserData::rename(int cnr, const QString& name, QString* error)
{
    // The length is checked before any step is created or any statement runs.
    if (name.size() > Schema::NameLength) {
        if (error)
            *error = ChannelsTexts::nameTooLong(name.size(), Schema::NameLength);
        return false;
    }
    // A null name is bound as "" so the columns receive empty text rather than NULL.
    const QVariantList values{name.isNull() ? QStringLiteral("") : name, cnr};
    ChangeStep step(
        name.isEmpty() ? ChannelsTexts::Step::removeService() : ChannelsTexts::Step::renameService(name));
    QSqlQuery q(Database::shared());
    // The entry update runs only when the Channels update succeeded.
    return run(q, ChannelsSql::renameService(), values, error)
        && run(q, ChannelsSql::renameServiceEntries(), values, error);
}

std::optional<ServiceBrowserData::Location> ServiceBrowserData::locate(int cnr, QString* error)
{
    QSqlQuery q(Database::shared());
    // nullopt both on failure and when the service has no location row.
    if (!run(q, ChannelsSql::serviceLocation(), {cnr}, error) || !q.next())
        return std::nullopt;
    return Location{q.value(QStringLiteral("service_id")).toString(),
        q.value(QStringLiteral("ID")).toString(), q.value(QStringLiteral("onid")).toString(),
        q.value(QStringLiteral("sat")).toString(), q.value(QStringLiteral("service_type")).toString()};
}

std::optional<ServiceBrowserData::BouquetEntry> ServiceBrowserData::firstBouquetEntry(int cnr, QString* error)
{
    QSqlQuery q(Database::shared());
    // Only the first row the statement returns is read.
    if (!run(q, ChannelsSql::firstBouquetEntry(), {cnr}, error) || !q.next())
        return std::nullopt;
    return BouquetEntry{q.value(QStringLiteral("Bouquet")).toInt(),
        q.value(QStringLiteral("Service")).toInt(), q.value(QStringLiteral("ID")).toInt()};
}

QList<ServiceBrowserData::ListRow> ServiceBrowserData::channelList(QString* error)
{
    QList<ListRow> result;
    QSqlQuery q(Database::shared());
    if (!run(q, ChannelsSql::channelList(), {}, error))
        return result;
    while (q.next()) {
        ListRow r;
        r.name = q.value(QStringLiteral("name")).toString();
        r.bouquetName = q.value(QStringLiteral("Bname")).toString();
        r.cnr = q.value(QStringLiteral("CNr")).toInt();
        // A NULL bouquet ID, a service in no bouquet, becomes 0.
        r.bouquet = q.value(QStringLiteral("ID")).isNull() ? 0 : q.value(QStringLiteral("ID")).toInt();
        r.serviceType = q.value(QStringLiteral("service_type")).toString();
        result.append(r);
    }
    return result;
}

std::optional<ServiceBrowserData::BouquetEntry> ServiceBrowserData::entryInBouquet(
    int cnr, int bouquet, QString* error)
{
    QSqlQuery q(Database::shared());
    if (!run(q, ChannelsSql::entryInBouquet(), {cnr, bouquet}, error) || !q.next())
        return std::nullopt;
    return BouquetEntry{q.value(QStringLiteral("Bouquet")).toInt(),
        q.value(QStringLiteral("Service")).toInt(), q.value(QStringLiteral("ID")).toInt()};
}

QString ServiceBrowserData::typeText(const QString& serviceType)
{
    // Goes through typeOf, so " 02", "2" and "02" all give "R-DIG", and empty or unreadable text
    // gives "TV-DIG".
    return typeOf(serviceType) == 2 ? QStringLiteral("R-DIG") : QStringLiteral("TV-DIG");
}

bool ServiceBrowserData::isRadioType(const QString& serviceType)
{
    // An exact text compare, unlike typeText: "2" or " 02" is not radio here although typeText
    // gives "R-DIG" for both.
    return serviceType == QLatin1String("02");
}

QString ServiceBrowserData::lastWord(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Splits at the last blank after trimming: "Astra 19.2E" gives "19.2E", a name without a blank
    // comes back whole, and blank text gives "".
    const qsizetype blank = trimmed.lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? trimmed : trimmed.mid(blank + 1);
}
