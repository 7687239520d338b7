/*
 * Fills the shared database directly from the real receiver XML files. The services file gives
 * transponders and channels, and the bouquets file is then matched against the stored channels to
 * give bouquet entries. All writes run in one transaction. A failing statement is only logged, so
 * the commit's result is what fillDatabase reports.
 */
#include "tests/support/RealZapitFiles.h"

#include "db/Database.h"

#include <QDomDocument>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QVariant>

namespace {

QString decimal(const QString& hex)
{
    // Example: "0085" becomes "133"; text that is not hexadecimal gives "0".
    return QString::number(hex.toUInt(nullptr, 16));
}

bool exec(QSqlQuery& q, const QString& sql, const QVariantList& values)
{
    // Values are bound by position in list order, so they must match the question marks of `sql`
    // one to one.
    q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

QDomDocument load(const QString& path)
{
    QDomDocument doc;
    QFile f(path);
    // A file that cannot be opened or parsed gives an empty document, and the loops below then run
    // zero times.
    if (f.open(QIODevice::ReadOnly))
        doc.setContent(&f);
    return doc;
}

} // namespace

namespace RealZapitFiles {

QString folder()
{
    return QStringLiteral(KANALWERK_TESTDATA_DIR "/zapit-real");
}

QString path(const QString& name)
{
    return folder() + QLatin1Char('/') + name;
}

void addReceiverPairRows()
{
    QTest::addColumn<QString>("services");
    QTest::addColumn<QString>("bouquets");
    QTest::newRow("satellite") << QStringLiteral("commando-services.xml")
                               << QStringLiteral("commando-bouquets.xml");
    QTest::newRow("cable") << QStringLiteral("commando-services-c.xml")
                           << QStringLiteral("commando-bouquets-c.xml");
}

bool fillDatabase()
{
    const QString dir = folder();
    QSqlDatabase db = Database::shared();
    QSqlQuery q(db);
    db.transaction();
    const QDomDocument services = load(dir + QStringLiteral("/commando-services.xml"));
    int tnr = 0;
    int cnr = 0;
    for (QDomElement sat = services.documentElement().firstChildElement(QStringLiteral("sat")); !sat.isNull();
         sat = sat.nextSiblingElement(QStringLiteral("sat"))) {
        const QString name = sat.attribute(QStringLiteral("name"));
        // Only updates satellites already in the table, and gives each of them the same position
        // text.
        exec(q, QStringLiteral("UPDATE Satellites SET Diseqc = ?, position = '282' WHERE Satellit = ?"),
            {sat.attribute(QStringLiteral("diseqc")), name});
        for (QDomElement tp = sat.firstChildElement(); !tp.isNull(); tp = tp.nextSiblingElement()) {
            // TNr and CNr count up from 1 across the whole file, not per satellite or per
            // transponder.
            ++tnr;
            exec(q,
                QStringLiteral(
                    "INSERT INTO Transponder (TNr, sat, id, onid, frequency, inversion, symbol_rate, "
                    "fec_inner, polarization) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {tnr, name, decimal(tp.attribute(QStringLiteral("id"))),
                    decimal(tp.attribute(QStringLiteral("onid"))), tp.attribute(QStringLiteral("frequency")),
                    tp.attribute(QStringLiteral("inversion"), QStringLiteral("0")),
                    tp.attribute(QStringLiteral("symbol_rate")), tp.attribute(QStringLiteral("fec_inner")),
                    tp.attribute(QStringLiteral("polarization"))});
            for (QDomElement ch = tp.firstChildElement(); !ch.isNull(); ch = ch.nextSiblingElement()) {
                ++cnr;
                // Names are cut to 35 characters and stored twice; service_type keeps only its
                // last four characters.
                const QString channelName = ch.attribute(QStringLiteral("name")).left(35);
                exec(q,
                    QStringLiteral(
                        "INSERT INTO Channels (CNr, TNr, service_id, name, MyServices, service_type) "
                        "VALUES (?, ?, ?, ?, ?, ?)"),
                    {cnr, tnr, decimal(ch.attribute(QStringLiteral("service_id"))), channelName, channelName,
                        ch.attribute(QStringLiteral("service_type")).right(4)});
            }
        }
    }
    const QDomDocument bouquets = load(dir + QStringLiteral("/commando-bouquets.xml"));
    int bouquet = 0;
    int entry = 0;
    for (QDomElement b = bouquets.documentElement().firstChildElement(QStringLiteral("Bouquet")); !b.isNull();
         b = b.nextSiblingElement(QStringLiteral("Bouquet"))) {
        ++bouquet;
        exec(q, QStringLiteral("INSERT INTO Bouquets (ID, name) VALUES (?, ?)"),
            {bouquet, b.attribute(QStringLiteral("name"))});
        for (QDomElement ch = b.firstChildElement(); !ch.isNull(); ch = ch.nextSiblingElement()) {
            ++entry;
            // A separate query object is used because q is rebound for the insert while this
            // result is still being read.
            QSqlQuery s(db);
            exec(s,
                QStringLiteral(
                    "SELECT c.CNr, c.MyServices, c.service_type, t.id FROM Channels c JOIN Transponder t "
                    "ON t.TNr = c.TNr WHERE c.service_id = ? AND t.onid = ?"),
                {decimal(ch.attribute(QStringLiteral("serviceID"))),
                    decimal(ch.attribute(QStringLiteral("onid")))});
            // A bouquet entry whose service and onid match no stored channel is skipped, but entry
            // has already been counted, so the IDs can have gaps.
            if (!s.next())
                continue;
            // service is the stored service_type read as hexadecimal, so "0019" gives 25; tsid is
            // the transponder id from the join.
            exec(q,
                QStringLiteral("INSERT INTO Channel_Bouquets (ID, CNr, Bouquet, serviceID, name, tsid, onid, "
                               "sat_position, service) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {entry, s.value(0), bouquet, decimal(ch.attribute(QStringLiteral("serviceID"))), s.value(1),
                    s.value(3), decimal(ch.attribute(QStringLiteral("onid"))),
                    ch.attribute(QStringLiteral("sat")), s.value(2).toString().toInt(nullptr, 16)});
        }
    }
    return db.commit();
}
} // namespace RealZapitFiles
