/*
 * Checks the channel tables with read-only queries and turns each problem row into a German line
 * from ChannelsTexts. Lines come in a fixed order: entries whose service is gone, services
 * repeated in a bouquet, empty bouquets, then, name by name, the encoding and length problems of
 * selected service names and of bouquet names. A failed query ends the run with false and leaves
 * the findings untouched.
 */
#include "channels/ChannelCheck.h"

#include "channels/ChannelsTexts.h"

#include <QSqlQuery>

#include <QStringEncoder>
#include <functional>

namespace {
const QString MissingServices = QStringLiteral(
    "SELECT b.name, cb.name, cb.ID FROM Channel_Bouquets cb JOIN Bouquets b ON b.ID = cb.Bouquet "
    "WHERE NOT EXISTS (SELECT 1 FROM Channels c WHERE c.CNr = cb.CNr) ORDER BY cb.ID");
const QString DuplicateEntries = QStringLiteral(
    "SELECT b.name, min(cb.name), count(*) FROM Channel_Bouquets cb JOIN Bouquets b ON b.ID = cb.Bouquet "
    "GROUP BY cb.Bouquet, cb.CNr HAVING count(*) > 1 ORDER BY cb.Bouquet, min(cb.ID)");
const QString EmptyBouquets
    = QStringLiteral("SELECT name FROM Bouquets b WHERE NOT EXISTS "
                     "(SELECT 1 FROM Channel_Bouquets cb WHERE cb.Bouquet = b.ID) ORDER BY ID");
const QString SelectedNames
    = QStringLiteral("SELECT MyServices FROM Channels WHERE MyServices <> '' ORDER BY CNr");
const QString BouquetNames = QStringLiteral("SELECT name FROM Bouquets ORDER BY ID");

// Runs the statement with no bound values and calls each once per row; zero rows still count as
// success.
bool rows(
    QSqlDatabase& db, const QString& sql, const std::function<void(const QSqlQuery&)>& each, QString* error)
{
    QSqlQuery query(db);
    if (!Database::exec(query, sql, {}, error))
        return false;
    while (query.next())
        each(query);
    return true;
}
} // namespace

bool ChannelCheck::run(const QString& encoding, QStringList* findings, QString* error, QSqlDatabase db)
{
    QStringList out;
    // The && chain stops at the first failed query, so later queries are not run and error holds
    // that query's failure.
    const bool read
        = rows(
              db, MissingServices,
              [&out](const QSqlQuery& q) {
                  out << ChannelsTexts::checkMissingService(q.value(0).toString(), q.value(1).toString());
              },
              error)
        && rows(
            db, DuplicateEntries,
            [&out](const QSqlQuery& q) {
                out << ChannelsTexts::checkDuplicate(
                    q.value(0).toString(), q.value(1).toString(), q.value(2).toInt());
            },
            error)
        && rows(
            db, EmptyBouquets,
            [&out](const QSqlQuery& q) { out << ChannelsTexts::checkEmpty(q.value(0).toString()); }, error);
    if (!read)
        return false;

    QStringEncoder encoder(encoding.isEmpty() ? "UTF-8" : encoding.toLatin1().constData());
    if (!encoder.isValid())
        encoder = QStringEncoder(QStringEncoder::Utf8);
    // A character the encoding cannot hold does not come back unchanged from it.
    const auto survives = [&encoder](const QString& text) {
        // A fresh encoder and decoder are made per call because a QStringEncoder keeps its error
        // flag once set, which would make every later text fail.
        QStringEncoder to(encoder.name());
        QStringDecoder from(encoder.name());
        const QByteArray bytes = to.encode(text);
        return !to.hasError() && QString(from.decode(bytes)) == text;
    };
    // The whole name is tried first; only on failure is each character tried alone, and each lost
    // one is kept once, e.g. "€ TV €" in ISO-8859-1 gives "€".
    const auto unencodable = [&survives](const QString& name) {
        QString lost;
        if (survives(name))
            return lost;
        for (const QChar c : name) {
            if (!survives(QString(c)) && !lost.contains(c))
                lost += c;
        }
        return lost;
    };
    const auto names = [&](const QString& sql, bool service) {
        return rows(
            db, sql,
            [&](const QSqlQuery& q) {
                const QString name = q.value(0).toString();
                const QString lost = unencodable(name);
                if (!lost.isEmpty())
                    out << ChannelsTexts::checkEncoding(name, lost, QString::fromLatin1(encoder.name()));
                // Counts encoded bytes, not characters: in UTF-8 a name of 16 "Ä" is 32 bytes and
                // exceeds the limit of 30.
                QStringEncoder counter(encoder.name());
                const qsizetype bytes = QByteArray(counter.encode(name)).size();
                if (service && bytes > ReceiverNameBytes)
                    out << ChannelsTexts::checkLongName(name, bytes, ReceiverNameBytes);
            },
            error);
    };
    // Bouquet names get only the encoding check; the byte limit applies only to selected service
    // names.
    if (!names(SelectedNames, true) || !names(BouquetNames, false))
        return false;
    if (findings)
        *findings = out;
    return true;
}
