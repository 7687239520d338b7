/*
 * Loads zapit XML files into the satellite, transponder, channel and bouquet tables inside one
 * database transaction, which is committed only when every stage that ran returns true.
 * ImportZapitFiles picks the stages from the mode in a fixed order: reference files and services,
 * then myservices, then bouquets, then finish. m_transponders and m_services map keys from the
 * files to the row numbers handed out from m_lastTNr and m_nextCNr, so later stages link to rows
 * written earlier. loadRecordsets refills these maps from the database when a stage starts without
 * them. Each failure is shown through the user prompt.
 */
#include "zapit/ZapitImport.h"

#include "core/AppState.h"
#include "db/ChangeStep.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "zapit/SatelliteMatch.h"
#include "zapit/ZapitConvert.h"
#include "zapit/ZapitImportStatement.h"
#include "zapit/ZapitSql.h"
#include "zapit/ZapitTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QVariant>

namespace {
// A null QVariant of string type, bound wherever an attribute is absent so that the column gets
// SQL NULL rather than an empty string.
const QVariant Null = QVariant(QMetaType(QMetaType::QString));

QVariant orNull(const ZapitXml::Element& e, const QString& name)
{
    return e.hasAttribute(name) ? QVariant(e.attribute(name)) : Null;
}

QVariant hexOrNull(const ZapitXml::Element& e, const QString& name)
{
    return e.hasAttribute(name) ? QVariant(ZapitConvert::hexToDecimal(e.attribute(name))) : Null;
}

// Removes trailing spaces only; tabs and leading spaces stay.
QString rtrimmed(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// Gathers every element called `name` below the document element, however deep.
std::vector<const ZapitXml::Element*> elements(const ZapitXml& doc, const char* name)
{
    std::vector<const ZapitXml::Element*> out;
    ZapitXml::collect(doc.documentElement(), QString::fromLatin1(name), &out);
    return out;
}
} // namespace

ZapitImport::ZapitImport(UserPrompt& prompt)
    : m_prompt(prompt)
{
}

ZapitImport::~ZapitImport() = default;

bool ZapitImport::ImportZapitFiles(Mode mode, const QString& chosenFile, const QString& tmpFolder)
{
    m_mode = mode;
    m_chosenFile = chosenFile;
    // An empty tmpFolder means the application folder holds the downloaded ".tmp" files.
    m_tmpFolder = tmpFolder.isEmpty() ? AppState::AppFolder() : tmpFolder;
    m_db = Database::shared();
    m_transponders.clear();
    m_services.clear();
    // The counters and maps start empty on every call, so one ZapitImport object can run several
    // jobs.
    m_lastTNr = 0;
    m_nextCNr = 1;

    const bool fromReceiver = mode == Mode::ReceiverReplaceBouquets || mode == Mode::ReceiverKeepBouquets;
    m_prompt.setProgressValue(0);
    m_prompt.setStatus(fromReceiver ? ZapitTexts::readingReceiverData() : ZapitTexts::importingFile());

    // The whole import is one undoable step; a rolled-back import leaves none.
    ChangeStep step(ZapitTexts::importStep(fromReceiver, QFileInfo(chosenFile).fileName()), m_db);
    // The current cache size is read and, only when it could be read, raised for the import. The
    // scope guard writes the old value back on every return, including the early return when the
    // transaction cannot start.
    QSqlQuery cache(m_db);
    const QVariant cacheBefore
        = cache.exec(ZapitSql::CacheSize) && cache.next() ? cache.value(0) : QVariant();
    cache.finish();
    if (cacheBefore.isValid())
        execText(ZapitSql::SetCacheSize.arg(-ZapitSql::ImportCacheKiB));
    const auto restoreCache = qScopeGuard([&] {
        if (cacheBefore.isValid())
            QSqlQuery(m_db).exec(ZapitSql::SetCacheSize.arg(cacheBefore.toLongLong()));
    });
    if (!m_db.transaction()) {
        m_prompt.message(UserPrompt::Icon::Critical, ZapitTexts::importError() + m_db.lastError().text());
        return false;
    }
    bool completed = true;
    // ServicesFile runs services only, MyServicesFile runs myServices only, and BouquetsFile runs
    // bouquets only; both receiver modes run all three. A stage returning false skips the ones
    // after it.
    if (fromReceiver || mode == Mode::ServicesFile) {
        referenceFiles();
        completed = services();
    }
    if (completed && (fromReceiver || mode == Mode::MyServicesFile))
        completed = myServices();
    if (completed && mode != Mode::ServicesFile && mode != Mode::MyServicesFile)
        completed = bouquets();
    // finish runs inside the transaction before the commit. A failed commit is reported and rolled
    // back, and the job returns false.
    if (completed) {
        finish();
        if (!m_db.commit()) {
            m_prompt.message(UserPrompt::Icon::Critical, ZapitTexts::importError() + m_db.lastError().text());
            m_db.rollback();
            completed = false;
        }
    } else {
        m_db.rollback();
    }
    // The cached transponder statement and both maps are dropped, so the next call builds them
    // again.
    m_insertTransponder.reset();
    m_transponders.clear();
    m_services.clear();
    return completed;
}

void ZapitImport::referenceFiles()
{
    m_prompt.setDetail(QStringLiteral("Services"));
    // Each reference file is handled only when its tmp file exists. Its table is emptied first,
    // and the tmp file is removed even when parsing fails. A parse failure is reported but does
    // not stop the import.
    for (const bool cable : {false, true}) {
        const QString path
            = tmpFile(cable ? QStringLiteral("cables.xml.tmp") : QStringLiteral("satellites.xml.tmp"));
        if (!QFile::exists(path))
            continue;
        execText(cable ? ZapitSql::DeleteCables : ZapitSql::DeleteSatellites);
        ZapitXml doc;
        ZapitXml::ParseError error;
        const bool loaded = doc.load(path, &error);
        removeTmp(path);
        if (!loaded) {
            parseFailed(error);
            continue;
        }
        QSqlQuery insert(m_db);
        insert.prepare(ZapitSql::InsertSatellite);
        for (const ZapitXml::Element* e : elements(doc, cable ? "cable" : "sat")) {
            // The element's first attribute is the name. A satellite's code comes from its third
            // attribute, while cables all get code "0".
            const QString name = e->attributeAt(0);
            // Values are bound by position in the order code, name, name, diseqc and position; the
            // name fills two columns.
            insert.addBindValue(cable ? QStringLiteral("0") : ZapitConvert::satcodxCode(e->attributeAt(2)));
            insert.addBindValue(name);
            insert.addBindValue(name);
            insert.addBindValue(Null);
            insert.addBindValue(Null);
            exec(insert);
        }
    }
}

bool ZapitImport::loadRecordsets()
{
    m_transponders.clear();
    m_services.clear();
    m_lastTNr = 0;
    m_nextCNr = 1;
    QSqlQuery transponders(m_db);
    transponders.setForwardOnly(true);
    // The maps are keyed as the files key them: transponders by their two id columns, channels by
    // service id and transponder number.
    if (!transponders.exec(ZapitSql::allTransponders())) {
        stepFailed(transponders);
        return false;
    }
    while (transponders.next()) {
        const int tnr = transponders.value(0).toInt();
        m_transponders.insert({transponders.value(2).toString(), transponders.value(3).toString()}, tnr);
        // m_lastTNr ends as the number of the last row read, and m_nextCNr as one past the last
        // channel's number, so the query's row order decides both.
        m_lastTNr = tnr;
    }
    QSqlQuery services(m_db);
    services.setForwardOnly(true);
    if (!services.exec(ZapitSql::allChannels())) {
        stepFailed(services);
        return false;
    }
    while (services.next()) {
        const int cnr = services.value(0).toInt();
        m_services.insert({services.value(2).toString(), services.value(1).toInt()}, cnr);
        m_nextCNr = cnr + 1;
    }
    return true;
}

bool ZapitImport::services()
{
    // The old rows go after their indexes: deleting costs less without them, and the new rows get them
    // sorted once at the end.
    QStringList indexes;
    if (!dropIndexes(QStringLiteral("Channels"), &indexes))
        return false;
    execText(ZapitSql::deleteChannels());
    execText(ZapitSql::deleteTransponders());
    // Entries that the bouquets file replaces in this same transaction need no unlinking first (the
    // import keeps them only when it is rolled back).
    if (m_mode != Mode::ReceiverReplaceBouquets
        || !QFile::exists(tmpFile(QStringLiteral("bouquets.xml.tmp"))))
        execText(ZapitSql::unlinkEntries());
    loadRecordsets();

    const QString path
        = m_mode == Mode::ServicesFile ? m_chosenFile : tmpFile(QStringLiteral("services.xml.tmp"));
    ZapitXml doc;
    ZapitXml::ParseError error;
    const bool loaded = doc.load(path, &error);
    // A chosen file stays on disk, while a downloaded tmp file is removed whether or not it
    // parsed.
    if (m_mode != Mode::ServicesFile)
        removeTmp(path);
    if (!loaded) {
        parseFailed(error);
        return false;
    }

    // The progress maximum is the channel count. The value shown is the channel number, which
    // starts at 1, so the bar reaches its maximum on the last channel.
    m_prompt.setProgressMaximum(ZapitXml::count(doc.documentElement(), QStringLiteral("channel")));
    // Sat elements are used when there are any; only a file without them is read as a cable file.
    std::vector<const ZapitXml::Element*> networks = elements(doc, "sat");
    const bool cable = networks.empty();
    if (cable)
        networks = elements(doc, "cable");
    if (networks.empty()) {
        m_prompt.message(UserPrompt::Icon::Critical, ZapitTexts::importError());
        // The indexes dropped above are rebuilt before leaving.
        return createIndexes(indexes);
    }

    // Numbering restarts at 1 here, whatever loadRecordsets found.
    m_lastTNr = 0;
    m_nextCNr = 1;
    ZapitImportStatement insert(m_db, ZapitSql::InsertChannel);
    for (const ZapitXml::Element* network : networks) {
        const SatelliteResult satellite = updateSatellite(*network, cable);
        // An unknown satellite ends the job, and the rollback also brings back the dropped
        // indexes. A Failed result was already reported and the loop goes on.
        if (satellite == SatelliteResult::Unknown) {
            m_prompt.message(UserPrompt::Icon::Warning,
                ZapitTexts::unknownSatellite() + QLatin1Char('\n') + network->attributeAt(0));
            return false;
        }
        for (const ZapitXml::Element& transponder : network->children) {
            const int tnr = addTransponder(*network, transponder);
            for (const ZapitXml::Element& channel : transponder.children) {
                // The number is used up even when the insert fails, so channel numbers can have
                // gaps.
                const int cnr = m_nextCNr++;
                m_prompt.setProgressValue(cnr);
                QVariant serviceId = Null, name = Null, serviceType = Null, channelNr = Null;
                // When a key repeats, the last value wins. service_type keeps its last 4
                // characters and channel_nr its last one; for example, service_type "0x0001"
                // becomes "0001".
                for (const auto& [key, value] : channel.attributes) {
                    if (key == QLatin1String("service_id"))
                        serviceId = ZapitConvert::hexToDecimal(value);
                    else if (key == QLatin1String("name"))
                        name = value.left(Schema::NameLength);
                    else if (key == QLatin1String("service_type"))
                        serviceType = value.right(4);
                    else if (key == QLatin1String("channel_nr"))
                        channelNr = value.right(1);
                }
                // The order must match InsertChannel: channel number, transponder number, service
                // id, the name twice, type and channel number.
                insert.add(qint64(cnr));
                insert.add(qint64(tnr));
                insert.add(serviceId);
                insert.add(name);
                insert.add(name);
                insert.add(serviceType);
                insert.add(channelNr);
                // Only inserted channels enter the map, so later stages never link to a row that
                // failed.
                if (exec(insert))
                    m_services.insert({serviceId.toString(), tnr}, cnr);
            }
        }
    }
    return createIndexes(indexes);
}

ZapitImport::SatelliteResult ZapitImport::updateSatellite(const ZapitXml::Element& network, bool cable)
{
    const QString name = rtrimmed(network.attributeAt(0));
    std::optional<SatelliteMatch::Row> found;
    // A cable is looked up by its exact trimmed name and counts as a same-name match. A satellite
    // goes through SatelliteMatch, whose error text ends the lookup as Failed.
    if (cable) {
        QSqlQuery find(m_db);
        find.prepare(ZapitSql::FindCable);
        find.addBindValue(name);
        if (!exec(find))
            return SatelliteResult::Failed;
        if (find.next())
            found = SatelliteMatch::Row{find.value(0).toLongLong(), find.value(1).toString(), name,
                find.value(2), find.value(3), true};
    } else {
        QString error;
        found = SatelliteMatch::find(m_db, name, &error);
        if (!error.isEmpty()) {
            m_prompt.message(UserPrompt::Icon::Critical, ZapitTexts::importError() + error);
            return SatelliteResult::Failed;
        }
    }
    // A satellite with no row is Unknown. A new cable gets its own row with code "0", diseqc "C"
    // and position "0".
    if (!found) {
        if (!cable)
            return SatelliteResult::Unknown;
        QSqlQuery insert(m_db);
        insert.prepare(ZapitSql::InsertSatellite);
        for (const QVariant& v : {QVariant(QStringLiteral("0")), QVariant(name), QVariant(name),
                 QVariant(QStringLiteral("C")), QVariant(QStringLiteral("0"))})
            insert.addBindValue(v);
        return exec(insert) ? SatelliteResult::Found : SatelliteResult::Failed;
    }
    // A cable always gets diseqc "C" and keeps its stored position. A satellite's position starts
    // as the number in its code and is then overridden by the element's own diseqc and position
    // attributes when present.
    QString diseqc = found->diseqc.isNull() ? QString() : found->diseqc.toString();
    QString position = found->position.toString();
    if (cable) {
        diseqc = QStringLiteral("C");
    } else {
        position = QString::number(ZapitConvert::numberOf(found->code));
        for (const auto& [key, value] : network.attributes) {
            if (key == QLatin1String("diseqc"))
                diseqc = value;
            else if (key == QLatin1String("position"))
                position = value;
        }
    }
    // An empty position is written as "0"; a null diseqc is written as NULL.
    if (position.isEmpty())
        position = QStringLiteral("0");
    const QVariant diseqcValue = diseqc.isNull() ? Null : QVariant(diseqc);
    if (!found->sameName) {
        // Only the position key matched: the network gets a row of its own name, so that its diseqc and
        // position never land on another satellite and the export finds it by its whole name.
        QSqlQuery insert(m_db);
        insert.prepare(ZapitSql::InsertSatellite);
        for (const QVariant& v :
            {QVariant(found->code), QVariant(name), QVariant(name), diseqcValue, QVariant(position)})
            insert.addBindValue(v);
        return exec(insert) ? SatelliteResult::Found : SatelliteResult::Failed;
    }
    QSqlQuery update(m_db);
    update.prepare(ZapitSql::UpdateSatellite);
    update.addBindValue(diseqcValue);
    update.addBindValue(position);
    // The update targets the matched row by its rowid, so only that satellite's diseqc and
    // position change.
    update.addBindValue(found->rowid);
    return exec(update) ? SatelliteResult::Found : SatelliteResult::Failed;
}

int ZapitImport::addTransponder(const ZapitXml::Element& network, const ZapitXml::Element& transponder)
{
    // The number is taken before the insert, so a failed insert still uses it up; the caller links
    // channels to it either way.
    const int tnr = ++m_lastTNr;
    QVariant inversion = transponder.attribute(QStringLiteral("inversion"));
    // A missing or empty inversion is stored as "0".
    if (inversion.toString().isEmpty())
        inversion = QStringLiteral("0");
    const QVariant id = hexOrNull(transponder, QStringLiteral("id"));
    const QVariant onid = hexOrNull(transponder, QStringLiteral("onid"));
    // The statement is built on first use and reused for every transponder of the run, in both
    // services and myServices.
    if (!m_insertTransponder)
        m_insertTransponder = std::make_unique<ZapitImportStatement>(m_db, ZapitSql::InsertTransponder);
    ZapitImportStatement& insert = *m_insertTransponder;
    insert.add(qint64(tnr));
    // The transponder row stores the network's first attribute, untrimmed, as its satellite name.
    insert.add(network.attributeAt(0));
    insert.add(id);
    insert.add(onid);
    insert.add(orNull(transponder, QStringLiteral("frequency")));
    insert.add(inversion);
    insert.add(orNull(transponder, QStringLiteral("symbol_rate")));
    insert.add(orNull(transponder, QStringLiteral("fec_inner")));
    insert.add(orNull(transponder, QStringLiteral("polarization")));
    insert.add(orNull(transponder, QStringLiteral("modulation")));
    // The map key is the decimal id and onid, which is how myServices looks transponders up. An
    // absent id gives a Null whose string form is empty.
    if (exec(insert))
        m_transponders.insert({id.toString(), onid.toString()}, tnr);
    return tnr;
}

bool ZapitImport::myServices()
{
    // When run for a chosen myservices file, the maps come from the database. A failed load ends
    // this stage but not the job.
    if (m_mode == Mode::MyServicesFile && !loadRecordsets())
        return true;
    const QString path
        = m_mode == Mode::MyServicesFile ? m_chosenFile : tmpFile(QStringLiteral("myservices.xml.tmp"));
    if (!QFile::exists(path))
        return true;
    m_prompt.setDetail(QStringLiteral("MyServices"));
    ZapitXml doc;
    ZapitXml::ParseError error;
    const bool loaded = doc.load(path, &error);
    if (m_mode != Mode::MyServicesFile)
        removeTmp(path);
    // A parse failure is reported, but unlike services the job goes on.
    if (!loaded) {
        parseFailed(error);
        return true;
    }
    m_prompt.setProgressValue(0);
    // qMax keeps the maximum at least 1 when the file has no channels.
    m_prompt.setProgressMaximum(qMax(1, ZapitXml::count(doc.documentElement(), QStringLiteral("channel"))));
    int entry = 0;
    QSqlQuery insert(m_db);
    insert.prepare(ZapitSql::InsertChannel);
    QSqlQuery update(m_db);
    update.prepare(ZapitSql::UpdateMyServices);
    for (const ZapitXml::Element* network : elements(doc, "sat")) {
        if (updateSatellite(*network, false) == SatelliteResult::Unknown) {
            m_prompt.message(UserPrompt::Icon::Warning,
                ZapitTexts::unknownSatellite() + QLatin1Char('\n') + network->attributeAt(0));
            return false;
        }
        for (const ZapitXml::Element& transponder : network->children) {
            const QString id = ZapitConvert::hexToDecimal(transponder.attribute(QStringLiteral("id")));
            const QString onid = ZapitConvert::hexToDecimal(transponder.attribute(QStringLiteral("onid")));
            // A transponder the services stage did not write, or the database did not hold, is
            // added with a new number.
            int tnr = m_transponders.value({id, onid}, 0);
            if (tnr == 0)
                tnr = addTransponder(*network, transponder);
            for (const ZapitXml::Element& channel : transponder.children) {
                m_prompt.setProgressValue(entry++);
                const QString serviceId
                    = ZapitConvert::hexToDecimal(channel.attribute(QStringLiteral("service_id")));
                const QString name = channel.attribute(QStringLiteral("name")).left(Schema::NameLength);
                const QString serviceType = channel.attribute(QStringLiteral("service_type")).right(4);
                const QString channelNr = channel.attribute(QStringLiteral("channel_nr")).right(1);
                // An action starting with "rem" clears the channel's myservices name to an empty
                // string; any other action sets it to the channel name.
                const bool removed
                    = channel.attribute(QStringLiteral("action")).left(3) == QLatin1String("rem");
                const QString myServices = removed ? QStringLiteral("") : name;
                // A channel already known by service id and transponder only gets its myservices
                // column updated. An unknown channel is inserted with the next free number.
                const int existing = m_services.value({serviceId, tnr}, 0);
                if (existing == 0) {
                    const int cnr = m_nextCNr++;
                    insert.addBindValue(cnr);
                    insert.addBindValue(tnr);
                    insert.addBindValue(serviceId);
                    insert.addBindValue(name.isNull() ? QStringLiteral("") : name);
                    insert.addBindValue(myServices.isNull() ? QStringLiteral("") : myServices);
                    // An empty type or channel number is written as NULL, unlike the name columns,
                    // which get an empty string.
                    insert.addBindValue(serviceType.isEmpty() ? Null : QVariant(serviceType));
                    insert.addBindValue(channelNr.isEmpty() ? Null : QVariant(channelNr));
                    if (exec(insert))
                        m_services.insert({serviceId, tnr}, cnr);
                } else {
                    update.addBindValue(myServices.isNull() ? QStringLiteral("") : myServices);
                    update.addBindValue(existing);
                    exec(update);
                }
            }
        }
    }
    return true;
}

bool ZapitImport::bouquets()
{
    const bool fromReceiver = m_mode != Mode::BouquetsFile;
    const QString path = fromReceiver ? tmpFile(QStringLiteral("bouquets.xml.tmp")) : m_chosenFile;
    // Keeping bouquets, or having no bouquets file, leaves the bouquet tables as they are and only
    // relinks their entries.
    if (m_mode == Mode::ReceiverKeepBouquets || !QFile::exists(path)) {
        execText(ZapitSql::relinkEntries());
        if (fromReceiver)
            removeTmp(path);
        return true;
    }

    struct Service
    {
        int cnr;
        QString myServices;
        qint64 type;
    };
    QHash<QPair<QString, QString>, Service> lookup;
    // The lookup uses the same key the entries are matched by below: service id and onid. When
    // several channels share a key, the first row read wins.
    ZapitImportStatement services(m_db, ZapitSql::bouquetServices());
    QString failure;
    while (services.next(&failure)) {
        const QPair<QString, QString> key{services.text(1), services.text(4)};
        if (!lookup.contains(key))
            lookup.insert(
                key, {int(services.integer(0)), services.text(2), ZapitConvert::numberOf(services.text(3))});
    }
    // A read failure is reported, but the rows gathered so far are still used. Only an empty
    // lookup ends the job.
    if (!failure.isEmpty())
        m_prompt.message(UserPrompt::Icon::Critical, ZapitTexts::importError() + QLatin1Char('\n') + failure);
    if (lookup.isEmpty()) {
        m_prompt.message(UserPrompt::Icon::Critical, ZapitTexts::noServicesForBouquets());
        return false;
    }

    m_prompt.setDetail(QStringLiteral("Bouquets"));
    QStringList indexes;
    if (!dropIndexes(QStringLiteral("Channel_Bouquets"), &indexes))
        return false;
    execText(ZapitSql::deleteEntries());
    execText(ZapitSql::deleteBouquets());
    ZapitXml doc;
    ZapitXml::ParseError error;
    const bool loaded = doc.load(path, &error);
    // The tmp file is removed before the parse result is checked.
    if (fromReceiver)
        removeTmp(path);
    if (!loaded) {
        parseFailed(error);
        return false;
    }

    m_prompt.setProgressValue(0);
    m_prompt.setProgressMaximum(ZapitXml::count(doc.documentElement(), QStringLiteral("channel")));
    ZapitImportStatement insertBouquet(m_db, ZapitSql::InsertBouquet);
    ZapitImportStatement insertEntry(m_db, ZapitSql::insertEntry());
    // Bouquets and entries are numbered from 1 in file order.
    int bouquetId = 1;
    int entryId = 1;
    for (const ZapitXml::Element* bouquet : elements(doc, "Bouquet")) {
        const int id = bouquetId++;
        insertBouquet.add(qint64(id));
        // An absent name becomes an empty string, cut to the schema's name length.
        insertBouquet.add(orNull(*bouquet, QStringLiteral("name")).toString().left(Schema::NameLength));
        insertBouquet.add(qint64(ZapitConvert::booleanOf(bouquet->attribute(QStringLiteral("hidden")))));
        insertBouquet.add(qint64(ZapitConvert::booleanOf(bouquet->attribute(QStringLiteral("locked")))));
        exec(insertBouquet);
        for (const ZapitXml::Element& channel : bouquet->children) {
            const int entry = entryId++;
            m_prompt.setProgressValue(entry);
            QVariant satPosition = Null, serviceId = Null, onid = Null, tsid = Null;
            for (const auto& [key, value] : channel.attributes) {
                // sat_position keeps its first 5 characters, while sat is taken whole. Whichever
                // of the two comes later in the element wins.
                if (key == QLatin1String("sat_position"))
                    satPosition = value.left(5);
                else if (key == QLatin1String("sat"))
                    satPosition = value;
                else if (key == QLatin1String("serviceID"))
                    serviceId = ZapitConvert::hexToDecimal(value);
                else if (key == QLatin1String("onid"))
                    onid = ZapitConvert::hexToDecimal(value);
                else if (key == QLatin1String("tsid"))
                    tsid = ZapitConvert::hexToDecimal(value);
            }
            const auto found = lookup.constFind({serviceId.toString(), onid.toString()});
            if (serviceId.isNull() || onid.isNull() || found == lookup.constEnd())
                continue; // the entry's number stays used
            // Each entry takes its channel number, myservices name and type from the lookup, and
            // the rest from its own attributes.
            insertEntry.add(qint64(entry));
            insertEntry.add(qint64(found->cnr));
            insertEntry.add(qint64(id));
            insertEntry.add(serviceId);
            insertEntry.add(found->myServices);
            insertEntry.add(tsid);
            insertEntry.add(onid);
            insertEntry.add(satPosition);
            insertEntry.add(found->type);
            exec(insertEntry);
        }
    }
    return createIndexes(indexes);
}

// Sorting the rows once into an index costs less than keeping it in order row by row. Inside the import's
// transaction: a rolled-back import has its indexes back.
bool ZapitImport::dropIndexes(const QString& table, QStringList* statements)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Each index of the table comes back with its name and creation statement. The statements are
    // collected for createIndexes before any index is dropped.
    query.prepare(ZapitSql::TableIndexes);
    query.addBindValue(table);
    if (!exec(query))
        return false;
    QStringList names;
    while (query.next()) {
        names << query.value(0).toString();
        statements->append(query.value(1).toString());
    }
    // The result set is released before the drop statements run on the same connection.
    query.finish();
    for (const QString& name : std::as_const(names)) {
        if (!execText(ZapitSql::DropIndex.arg(name)))
            return false;
    }
    return true;
}

bool ZapitImport::createIndexes(const QStringList& statements)
{
    // Creation stops at the first failing statement and returns false.
    for (const QString& sql : statements) {
        if (!execText(sql))
            return false;
    }
    return true;
}

void ZapitImport::finish()
{
    // After a bouquets replace, the entries were just rewritten, so relinking and orphan removal
    // run only in the other modes.
    if (m_mode != Mode::ReceiverReplaceBouquets) {
        execText(ZapitSql::relinkEntriesAndNames());
        execText(ZapitSql::deleteOrphanEntries());
    }
}

bool ZapitImport::exec(QSqlQuery& query)
{
    // Each helper reports its own failure and returns false; none of them rolls back, which is
    // left to ImportZapitFiles.
    if (query.exec())
        return true;
    stepFailed(query);
    return false;
}

bool ZapitImport::exec(ZapitImportStatement& statement)
{
    QString error;
    if (statement.exec(&error))
        return true;
    m_prompt.message(UserPrompt::Icon::Critical, ZapitTexts::importError() + QLatin1Char('\n') + error);
    return false;
}

bool ZapitImport::execText(const QString& sql)
{
    QSqlQuery query(m_db);
    if (query.exec(sql))
        return true;
    stepFailed(query);
    return false;
}

void ZapitImport::stepFailed(const QSqlQuery& query)
{
    m_prompt.message(
        UserPrompt::Icon::Critical, ZapitTexts::importError() + QLatin1Char('\n') + query.lastError().text());
}

void ZapitImport::parseFailed(const ZapitXml::ParseError& error)
{
    const QChar nl = QLatin1Char('\n');
    // The message lists the parser's reason, line, column, source text and file, one per line.
    m_prompt.message(UserPrompt::Icon::Warning,
        ZapitTexts::importError() + error.reason + nl + ZapitTexts::parseErrorLine()
            + QString::number(error.line) + nl + ZapitTexts::parseErrorColumn()
            + QString::number(error.column) + nl + ZapitTexts::parseErrorText() + error.sourceText + nl
            + ZapitTexts::parseErrorFile() + error.url);
}

QString ZapitImport::tmpFile(const QString& name) const
{
    // Joins the folder and name with "/", whichever platform runs the import.
    return m_tmpFolder + QLatin1Char('/') + name;
}

void ZapitImport::removeTmp(const QString& path) const
{
    // The result of the remove is ignored, so a file that is already gone causes no error.
    QFile::remove(path);
}
