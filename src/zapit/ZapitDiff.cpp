/*
 * Compares two sets of receiver files and reports their differences as text lines. Services are
 * read into maps keyed "onid:tsid:sid" in decimal, with a myservices file applied on top of a
 * services file; bouquets are read as ordered lists of "onid:sid" entries. changes() reports, in
 * this order, service additions, renames and removals, then bouquet renames, additions, removals
 * and reordering, then entry counts and moves per bouquet. An empty or missing path reads as no
 * file, but a file that fails to parse stops everything and puts its path and parse reason in
 * error.
 */
#include "zapit/ZapitDiff.h"

#include "zapit/ZapitConvert.h"
#include "zapit/ZapitTexts.h"
#include "zapit/ZapitXml.h"

#include <QFile>
#include <QHash>
#include <QMap>

#include <algorithm>

namespace {
// Service key: network, transport stream and service id, as the receiver tells services apart.
using Services = QMap<QString, QString>;

// Entries keep file order because moves within a bouquet are judged by position.
struct Bouquet
{
    QString name;
    QStringList entries; // "onid:sid" in order
};

// error is filled only on failure, prefixed with the path, so callers can return false at once.
bool load(const QString& path, ZapitXml* doc, QString* error)
{
    ZapitXml::ParseError parse;
    if (doc->load(path, &parse))
        return true;
    if (error)
        *error = path + QStringLiteral(": ") + parse.reason;
    return false;
}

// Reads a services or myservices file into `services`: plain channels set their name, actions apply.
bool readServices(const QString& path, Services* services, QString* error)
{
    // A missing file leaves the map as it is and is not an error, so an absent myservices.xml adds
    // nothing.
    if (path.isEmpty() || !QFile::exists(path))
        return true;
    ZapitXml doc;
    if (!load(path, &doc, error))
        return false;
    // Satellite and cable networks are handled alike: transponders are the direct children of each
    // network, and channels are their children.
    std::vector<const ZapitXml::Element*> networks;
    ZapitXml::collect(doc.documentElement(), QStringLiteral("sat"), &networks);
    ZapitXml::collect(doc.documentElement(), QStringLiteral("cable"), &networks);
    for (const ZapitXml::Element* network : networks) {
        for (const ZapitXml::Element& transponder : network->children) {
            // Hex ids become decimal, so onid "1", id "3ef" and service_id "6d66" give the key
            // "1:1007:28006".
            const QString prefix = ZapitConvert::hexToDecimal(transponder.attribute(QStringLiteral("onid")))
                + QLatin1Char(':') + ZapitConvert::hexToDecimal(transponder.attribute(QStringLiteral("id")))
                + QLatin1Char(':');
            for (const ZapitXml::Element& channel : transponder.children) {
                const QString key
                    = prefix + ZapitConvert::hexToDecimal(channel.attribute(QStringLiteral("service_id")));
                // An action starting with "rem" deletes the key; any other channel, with or
                // without an action, sets or overwrites the name, so a later file's entry wins.
                if (channel.attribute(QStringLiteral("action")).startsWith(QLatin1String("rem")))
                    services->remove(key);
                else
                    services->insert(key, channel.attribute(QStringLiteral("name")));
            }
        }
    }
    return true;
}

bool readBouquets(const QString& path, QList<Bouquet>* bouquets, QString* error)
{
    if (path.isEmpty() || !QFile::exists(path))
        return true;
    ZapitXml doc;
    if (!load(path, &doc, error))
        return false;
    std::vector<const ZapitXml::Element*> elements;
    ZapitXml::collect(doc.documentElement(), QStringLiteral("Bouquet"), &elements);
    for (const ZapitXml::Element* element : elements) {
        // Entries leave out the transport stream id, so a service is known here only by onid and
        // service id.
        Bouquet bouquet{element->attribute(QStringLiteral("name")), {}};
        for (const ZapitXml::Element& channel : element->children)
            bouquet.entries << ZapitConvert::hexToDecimal(channel.attribute(QStringLiteral("onid")))
                    + QLatin1Char(':')
                    + ZapitConvert::hexToDecimal(channel.attribute(QStringLiteral("serviceID")));
        bouquets->append(bouquet);
    }
    return true;
}

QStringList names(const QList<Bouquet>& bouquets)
{
    QStringList out;
    for (const Bouquet& b : bouquets)
        out << b.name;
    return out;
}
} // namespace

QStringList ZapitDiff::changes(const Files& before, const Files& after, QString* error)
{
    Services old, now;
    // Both files of `before` go into old in this order, so myservices entries override or remove
    // services taken from services.xml.
    if (!readServices(before.services, &old, error) || !readServices(before.myServices, &old, error))
        return {};
    // In this case after.services is not read at all.
    if (!after.myServices.isEmpty()) {
        if (!readServices(before.services, &now, error) || !readServices(after.myServices, &now, error))
            return {};
    } else if (!readServices(after.services, &now, error)) {
        return {};
    }
    QList<Bouquet> oldBouquets, newBouquets;
    if (!readBouquets(before.bouquets, &oldBouquets, error)
        || !readBouquets(after.bouquets, &newBouquets, error))
        return {};

    QStringList out;
    // Both maps are ordered by key as strings, so lines follow that order: "10:…" comes before
    // "2:…".
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (!old.contains(it.key()))
            out << ZapitTexts::serviceAdded(it.value());
        else if (old.value(it.key()) != it.value())
            out << ZapitTexts::serviceRenamed(old.value(it.key()), it.value());
    }
    for (auto it = old.cbegin(); it != old.cend(); ++it) {
        if (!now.contains(it.key()))
            out << ZapitTexts::serviceRemoved(it.value());
    }

    const QStringList oldNames = names(oldBouquets), newNames = names(newBouquets);
    // A bouquet that lost its name at the place where another one gained a new name was renamed.
    QHash<QString, QString> renamed; // new name -> old name
    // Only positions that both lists have are compared: old A,B and new A,C pair B with C as a
    // rename because neither name appears on the other side; a name that merely moved elsewhere is
    // never taken as renamed.
    for (qsizetype i = 0; i < std::min(oldNames.size(), newNames.size()); ++i)
        if (!newNames.contains(oldNames.at(i)) && !oldNames.contains(newNames.at(i)))
            renamed.insert(newNames.at(i), oldNames.at(i));
    // Gives the name a bouquet had before; names that were not renamed map to themselves.
    const auto oldNameOf = [&renamed](const QString& name) { return renamed.value(name, name); };
    for (const QString& name : newNames)
        if (renamed.contains(name))
            out << ZapitTexts::bouquetRenamed(renamed.value(name), name);
    for (const QString& name : newNames)
        if (!oldNames.contains(name) && !renamed.contains(name))
            out << ZapitTexts::bouquetAdded(name);
    const QStringList renamedOld = renamed.values();
    for (const QString& name : oldNames)
        if (!newNames.contains(name) && !renamedOld.contains(name))
            out << ZapitTexts::bouquetRemoved(name);
    // keptOld is the old order of the bouquets that survive, and keptNew is the new order
    // translated to old names; any difference, such as old A,B against new B,A, counts as a
    // reorder.
    QStringList keptOld, keptNew;
    for (const QString& name : oldNames)
        if (newNames.contains(name) || renamedOld.contains(name))
            keptOld << name;
    for (const QString& name : newNames)
        if (oldNames.contains(oldNameOf(name)))
            keptNew << oldNameOf(name);
    if (keptOld != keptNew) {
        QStringList order;
        for (const QString& name : newNames)
            if (oldNames.contains(oldNameOf(name)))
                order << name;
        out << ZapitTexts::bouquetsReordered(order.join(QStringLiteral(", ")));
    }

    for (const Bouquet& fresh : newBouquets) {
        // Matches by name through the rename map, taking the first old bouquet when names repeat;
        // a bouquet that is new has no index and is skipped.
        const qsizetype index = oldNames.indexOf(oldNameOf(fresh.name));
        if (index < 0)
            continue;
        const QStringList& was = oldBouquets.at(index).entries;
        qsizetype added = 0, removed = 0;
        QStringList commonOld, commonNew;
        // Entries found on both sides go into commonNew and commonOld, each in its own file's
        // order; the others count as added or removed.
        for (const QString& entry : fresh.entries) {
            if (was.contains(entry))
                commonNew << entry;
            else
                ++added;
        }
        for (const QString& entry : was) {
            if (fresh.entries.contains(entry))
                commonOld << entry;
            else
                ++removed;
        }
        if (added > 0 || removed > 0)
            out << ZapitTexts::entriesChanged(fresh.name, added, removed);
        if (commonOld != commonNew) {
            qsizetype moved = 0;
            // Counts the positions where the common lists differ: common old a,b,c against new
            // c,a,b gives 3; value() yields an empty string past the end of commonOld, so surplus
            // entries also count as moved.
            for (qsizetype i = 0; i < commonNew.size(); ++i)
                if (commonOld.value(i) != commonNew.at(i))
                    ++moved;
            out << ZapitTexts::entriesMoved(fresh.name, moved);
        }
    }
    return out;
}
