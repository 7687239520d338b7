/*
 * Builds the recording window's service list from two queries. The known music services come
 * first, then each radio service of the channel database whose id, in either web server form, is
 * not yet listed; the result is then sorted. channelId turns the transport stream, network and
 * service numbers into the receiver's id, and find looks an id up in the loaded list.
 */
#include "recorder/MusicServiceChoice.h"

#include "db/Database.h"
#include "recorder/RecorderSql.h"

#include <QCollator>
#include <QLocale>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {
constexpr int RadioServiceType = 2;

bool isRadio(const QString& serviceType)
{
    bool ok = false;
    // The type is read as hexadecimal after trimming, so "2" and " 02" both count; text that does
    // not parse fails through ok.
    return serviceType.trimmed().toInt(&ok, 16) == RadioServiceType && ok;
}
} // namespace

QString MusicServiceChoice::channelId(int httpdVersion, quint32 tsid, quint32 onid, quint32 sid)
{
    // Example: onid 1 and sid 11110 give low 76646; version 2 writes "76646", and a later version
    // with tsid 1025 writes "40100012b66".
    const quint64 low = (quint64(onid & 0xFFFFu) << 16) | quint64(sid & 0xFFFFu);
    if (httpdVersion == 2)
        return QString::number(low);
    return QString::number((quint64(tsid & 0xFFFFu) << 32) | low, 16);
}

int MusicServiceChoice::find(const QString& channelId) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).channelId.compare(channelId, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool MusicServiceChoice::load(int httpdVersion, QString* error, const QString& connectionName)
{
    m_entries.clear();
    m_databaseRadio = 0;

    const QSqlDatabase db
        = connectionName.isEmpty() ? Database::shared() : QSqlDatabase::database(connectionName);
    QSqlQuery known(db);
    if (!Database::exec(known, RecorderSql::MusicChannelRows, {}, error))
        return false;
    QSet<QString> ids;
    while (known.next()) {
        Entry e;
        e.channelId = known.value(0).toString();
        e.name = known.value(1).toString();
        e.mode = known.value(2).toString().toInt() == 1 ? 1 : 2;
        e.seen = true;
        // Lower-cased so that a known id written in upper-case hexadecimal still matches a
        // generated id, which is always decimal or lower-case.
        ids.insert(e.channelId.toLower());
        m_entries.append(e);
    }

    QSqlQuery radio(db);
    if (!Database::exec(radio, RecorderSql::DatabaseServices, {}, error))
        return false;
    while (radio.next()) {
        if (!isRadio(radio.value(2).toString()))
            continue;
        const QString own = radio.value(1).toString();
        const QString name = own.isEmpty() ? radio.value(0).toString() : own;
        if (name.isEmpty())
            continue;
        // Counted before the duplicate check, so radio services that are already known music
        // services count as well.
        ++m_databaseRadio;
        const quint32 sid = radio.value(3).toString().toUInt();
        const quint32 tsid = radio.value(4).toString().toUInt();
        const quint32 onid = radio.value(5).toString().toUInt();
        // A known service may have been stored under the other web server version's form of its id.
        const QString other = channelId(httpdVersion == 2 ? 3 : 2, tsid, onid, sid);
        const QString id = channelId(httpdVersion, tsid, onid, sid);
        // This also skips a second database row that yields the same id.
        if (ids.contains(id) || ids.contains(other))
            continue;
        ids.insert(id);
        m_entries.append({id, name, 2, false});
    }

    QCollator collator{QLocale(QLocale::German)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    // Known services sort before database ones. Within each group a German, case-insensitive,
    // numeric collation orders names, so "Radio 2" precedes "Radio 10", and equal names fall back
    // to the channel id.
    std::stable_sort(m_entries.begin(), m_entries.end(), [&collator](const Entry& a, const Entry& b) {
        if (a.seen != b.seen)
            return a.seen;
        const int byName = collator.compare(a.name, b.name);
        return byName != 0 ? byName < 0 : a.channelId < b.channelId;
    });
    return true;
}
