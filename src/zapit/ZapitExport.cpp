/*
 * Writes the database's channel tables out as zapit XML: a services file, plain or in myservices
 * form, and a bouquets file. ExportZapit picks the target. For the receiver it probes the format,
 * writes both files under fixed names in the application folder, lets confirm refuse, uploads,
 * verifies, removes the local files and finally calls makeWritable. writeServices and
 * writeBouquets query the database, build the XML text with the Element helper and hand it to
 * save, which adds the declaration, encodes the text and writes it through QSaveFile. Database and
 * file errors are shown through the UserPrompt and returned as false.
 */
#include "zapit/ZapitExport.h"

#include "core/AppState.h"
#include "core/CoreTexts.h"
#include "core/SafeSave.h"
#include "db/Database.h"
#include "zapit/SatelliteMatch.h"
#include "zapit/ZapitConvert.h"
#include "zapit/ZapitSql.h"
#include "zapit/ZapitTexts.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QVariant>

#include <optional>
#include <vector>

namespace {
// Builds elements as text; attribute values escaped, nothing added between elements.
class Element
{
public:
    explicit Element(const char* name)
        : m_name(QLatin1String(name))
    {
        m_open = QLatin1Char('<') + m_name;
    }
    // Appends to the start tag held in m_open, so attributes appear in call order and must all be
    // added before open() or empty() is taken.
    void attr(const char* name, const QString& value)
    {
        m_open += QLatin1Char(' ') + QLatin1String(name) + QLatin1String("=\"") + escape(value)
            + QLatin1Char('"');
    }
    QString open() const { return m_open + QLatin1Char('>'); }
    QString empty() const { return m_open + QLatin1String("/>"); }
    QString close() const { return QLatin1String("</") + m_name + QLatin1Char('>'); }

    // Tab, newline and carriage return become character references because an XML parser turns
    // literal ones in attribute values into spaces; the apostrophe stays as it is, since every
    // value is quoted with double quotes.
    static QString escape(const QString& value)
    {
        QString out;
        out.reserve(value.size());
        for (const QChar c : value) {
            switch (c.unicode()) {
            case '&':
                out += QLatin1String("&amp;");
                break;
            case '<':
                out += QLatin1String("&lt;");
                break;
            case '>':
                out += QLatin1String("&gt;");
                break;
            case '"':
                out += QLatin1String("&quot;");
                break;
            case '\t':
                out += QLatin1String("&#9;");
                break;
            case '\n':
                out += QLatin1String("&#10;");
                break;
            case '\r':
                out += QLatin1String("&#13;");
                break;
            default:
                out += c;
            }
        }
        return out;
    }

private:
    QString m_name;
    QString m_open;
};

// Filled in the column order of ExportChannels after the transponder number: service id, name,
// myServices name, type and channel number.
struct Service
{
    QString serviceId, name, myServices, serviceType, channelNr;
};

bool isUtf8(const QString& encoding)
{
    // An empty name counts as UTF-8, as does either spelling in any letter case.
    return encoding.isEmpty() || encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0
        || encoding.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
}
} // namespace

ZapitExport::ZapitExport(UserPrompt& prompt)
    : m_prompt(prompt)
{
}

bool ZapitExport::ExportZapit(
    Target target, const QString& path, const ZapitFormat& runFormat, const ReceiverSteps& steps)
{
    if (target == Target::Receiver) {
        // Without a probe, the run's format becomes the result; an empty optional from the probe
        // ends the export with false, and no message is shown here.
        const std::optional<ZapitFormat> probed = steps.probe ? steps.probe() : runFormat;
        if (!probed)
            return false;
        const ZapitFormat format = *probed;
        const QString services = AppState::AppFolder() + QStringLiteral("/Temp0001.xml");
        const QString bouquets = AppState::AppFolder() + QStringLiteral("/bouquets.xml");
        // Both files exist before anything goes out, so that the user can see what would change and a
        // refusal leaves the receiver as it was.
        const auto cleanUp = [&] {
            QFile::remove(services);
            QFile::remove(bouquets);
        };
        // The probed MyServices flag decides the form, yet the file is still uploaded under the
        // name services.xml below.
        if (!writeServices(
                services, format.has(ZapitFormat::MyServices) ? Form::MyServices : Form::Plain, format)
            || !writeBouquets(bouquets, format)) {
            cleanUp();
            return false;
        }
        if (steps.confirm && !steps.confirm(services, bouquets)) {
            cleanUp();
            return false;
        }
        // Without an upload step the export counts as done once the files are written and
        // confirmed, although they are removed again.
        if (!steps.upload) {
            cleanUp();
            return true;
        }
        if (!steps.upload(services, QStringLiteral("services.xml"))) {
            cleanUp();
            return false;
        }
        // services.xml goes first, so if bouquets.xml then fails, the services file is already on
        // the receiver; makeWritable runs after clean-up with the final result, whatever it is.
        bool uploaded = steps.upload(bouquets, QStringLiteral("bouquets.xml"));
        if (uploaded && steps.verify)
            uploaded = steps.verify(services, bouquets);
        cleanUp();
        if (steps.makeWritable)
            steps.makeWritable(uploaded);
        return uploaded;
    }
    // Exports to a file keep the flags of the run but always declare UTF-8.
    ZapitFormat format = runFormat;
    // Only the declared encoding changes, so save writes plain UTF-8 bytes for every file target.
    format.encoding = QStringLiteral("UTF-8");
    if (target == Target::BouquetsFile)
        return writeBouquets(path, format);
    return writeServices(path, target == Target::MyServicesFile ? Form::MyServices : Form::Plain, format);
}

bool ZapitExport::writeServices(const QString& path, Form form, const ZapitFormat& format, bool* cancelled)
{
    if (cancelled)
        *cancelled = false;
    QSqlDatabase db = Database::shared();
    // Yes runs clearSelectionOutsideBouquets before the channels are read, and any other answer
    // except Cancel exports the selection as it stands; Cancel sets *cancelled so a caller can
    // tell a refusal from an error.
    const UserPrompt::Answer answer = m_prompt.ask(
        UserPrompt::Icon::Question, ZapitTexts::trimSelectionQuestion(), ZapitTexts::exportServicesTitle());
    if (answer == UserPrompt::Answer::Cancel) {
        if (cancelled)
            *cancelled = true;
        return false;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (answer == UserPrompt::Answer::Yes && !query.exec(ZapitSql::clearSelectionOutsideBouquets())) {
        fail(query.lastError().text());
        return false;
    }

    // The services grouped by transponder, in table order.
    QHash<int, std::vector<Service>> byTransponder;
    // Column 0 is the transponder number used as the hash key, and the loop below looks services
    // up by the TNr column, so the two must hold the same numbers.
    if (!query.exec(ZapitSql::ExportChannels)) {
        fail(query.lastError().text());
        return false;
    }
    bool any = false;
    while (query.next()) {
        any = true;
        byTransponder[query.value(0).toInt()].push_back({query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString(), query.value(4).toString(), query.value(5).toString()});
    }
    // With no rows, nothing is written and the user is told why.
    if (!any) {
        m_prompt.message(UserPrompt::Icon::Critical, ZapitTexts::nothingToExport());
        return false;
    }

    QSqlQuery satellites(db);
    satellites.setForwardOnly(true);
    if (!satellites.exec(ZapitSql::exportNetworks())) {
        fail(satellites.lastError().text());
        return false;
    }
    const bool cable = format.has(ZapitFormat::Cable);
    const bool myServicesForm = form == Form::MyServices;
    QString body = QStringLiteral("<zapit>");
    QSqlQuery transponders(db);
    transponders.setForwardOnly(true);
    // Prepared once and run again for each network, with that network's name as its one bound
    // value.
    transponders.prepare(cable ? ZapitSql::ExportCableTransponders : ZapitSql::satelliteTransponders());
    while (satellites.next()) {
        // The network's own transponders, by its whole name: never those of a name that merely ends alike.
        const QString satellit = satellites.value(0).toString();
        QVariant diseqc = satellites.value(1);
        QVariant position = satellites.value(2);
        // Only satellites are looked up; if the lookup finds no row, the values from the network
        // query stay.
        if (!cable && satellites.isNull(3)) {
            // A network without a row of its own name (a database imported before rows were matched
            // exactly) takes the row of its whole position key.
            QString error;
            const std::optional<SatelliteMatch::Row> row = SatelliteMatch::find(db, satellit, &error);
            if (!error.isEmpty()) {
                fail(error);
                return false;
            }
            if (row) {
                diseqc = row->diseqc;
                position = row->position;
            }
        }
        transponders.addBindValue(satellit);
        if (!transponders.exec()) {
            fail(transponders.lastError().text());
            return false;
        }
        // A network with no transponder rows aborts the whole export, not just that network.
        if (!transponders.next()) {
            m_prompt.message(UserPrompt::Icon::Critical, ZapitTexts::noTransponders());
            return false;
        }
        Element network(cable ? "cable" : "sat");
        // The name written is the sat column of the first transponder row, not the name from the
        // network query.
        network.attr("name", transponders.value(QStringLiteral("sat")).toString());
        if (!cable) {
            network.attr("diseqc", diseqc.toString());
            if (format.has(ZapitFormat::Position))
                network.attr("position", position.toString());
        }
        bool networkWritten = false;
        // A do/while loop, because the check above has already fetched the first row.
        do {
            Element transponder("transponder");
            transponder.attr("id", ZapitConvert::hex4(transponders.value(QStringLiteral("id")).toString()));
            transponder.attr(
                "onid", ZapitConvert::hex4(transponders.value(QStringLiteral("onid")).toString()));
            transponder.attr("frequency", transponders.value(QStringLiteral("frequency")).toString());
            if (format.has(ZapitFormat::Inversion))
                transponder.attr("inversion", transponders.value(QStringLiteral("inversion")).toString());
            transponder.attr("symbol_rate", transponders.value(QStringLiteral("symbol_rate")).toString());
            transponder.attr("fec_inner", transponders.value(QStringLiteral("fec_inner")).toString());
            if (cable)
                transponder.attr("modulation", transponders.value(QStringLiteral("modulation")).toString());
            else
                transponder.attr(
                    "polarization", transponders.value(QStringLiteral("polarization")).toString());
            bool transponderWritten = false;
            for (const Service& s : byTransponder.value(transponders.value(QStringLiteral("TNr")).toInt())) {
                // The action follows from the two names: an empty name gives add, a name without a
                // myServices name gives remove, different names give replace, and equal names mean
                // no change. The plain form writes add, replace and unchanged services; the
                // myservices form writes only add, remove and replace. For example, name "Alpha"
                // with myServices "Beta" is a replace in both forms.
                const char* action = nullptr;
                bool write = true;
                if (s.name.isEmpty())
                    action = "add";
                else if (s.myServices.isEmpty()) {
                    action = "remove";
                    write = myServicesForm;
                } else if (s.myServices != s.name)
                    action = "replace";
                else
                    write = !myServicesForm;
                if (!write)
                    continue;
                Element channel("channel");
                if (myServicesForm) {
                    channel.attr("action", QLatin1String(action));
                    // A removal has no new name, so it keeps the old one; every other action
                    // writes the myServices name.
                    channel.attr("name", s.myServices.isEmpty() ? s.name : s.myServices);
                    channel.attr("service_id", ZapitConvert::hex4(s.serviceId));
                } else {
                    channel.attr("service_id", ZapitConvert::hex4(s.serviceId));
                    channel.attr("name", s.myServices);
                }
                channel.attr("service_type", s.serviceType);
                if (format.has(ZapitFormat::ChannelNr))
                    channel.attr("channel_nr", s.channelNr.isEmpty() ? QStringLiteral("0") : s.channelNr);
                // Network and transponder start tags are added only at their first written
                // channel, so a transponder or network with nothing to write leaves no empty
                // element.
                if (!networkWritten)
                    body += network.open();
                if (!transponderWritten)
                    body += transponder.open();
                networkWritten = transponderWritten = true;
                body += channel.empty();
            }
            if (transponderWritten)
                body += transponder.close();
        } while (transponders.next());
        if (networkWritten)
            body += network.close();
    }
    body += QStringLiteral("</zapit>");
    return save(path, body, format.encoding);
}

bool ZapitExport::writeBouquets(const QString& path, const ZapitFormat& format)
{
    QSqlDatabase db = Database::shared();
    QSqlQuery entries(db);
    entries.setForwardOnly(true);
    // Entries are built first and grouped by the bouquet number in column 0, so each bouquet row
    // below picks up its channels in query order; sat_position and sat both take column 5.
    if (!entries.exec(ZapitSql::ExportEntries)) {
        fail(entries.lastError().text());
        return false;
    }
    QHash<int, QStringList> byBouquet;
    while (entries.next()) {
        Element channel("channel");
        channel.attr("serviceID", ZapitConvert::hex4(entries.value(1).toString()));
        channel.attr("name", entries.value(2).toString());
        if (format.has(ZapitFormat::Tsid))
            channel.attr("tsid", ZapitConvert::hex4(entries.value(3).toString()));
        channel.attr("onid", ZapitConvert::hex4(entries.value(4).toString()));
        if (format.has(ZapitFormat::SatPosition))
            channel.attr("sat_position", entries.value(5).toString());
        if (format.has(ZapitFormat::Sat))
            channel.attr("sat", entries.value(5).toString());
        byBouquet[entries.value(0).toInt()].append(channel.empty());
    }
    QSqlQuery bouquets(db);
    bouquets.setForwardOnly(true);
    if (!bouquets.exec(ZapitSql::ExportBouquets)) {
        fail(bouquets.lastError().text());
        return false;
    }
    QString body = QStringLiteral("<ZAPIT>");
    while (bouquets.next()) {
        Element bouquet("Bouquet");
        bouquet.attr("name", bouquets.value(1).toString());
        // hidden and locked are written as "1" or "0" from the column's boolean value.
        bouquet.attr("hidden", bouquets.value(2).toBool() ? QStringLiteral("1") : QStringLiteral("0"));
        bouquet.attr("locked", bouquets.value(3).toBool() ? QStringLiteral("1") : QStringLiteral("0"));
        const QStringList channels = byBouquet.value(bouquets.value(0).toInt());
        // A bouquet without entries is still written, as a self-closing element.
        body += channels.isEmpty() ? bouquet.empty()
                                   : bouquet.open() + channels.join(QString()) + bouquet.close();
    }
    body += QStringLiteral("</ZAPIT>");
    return save(path, body, format.encoding);
}

bool ZapitExport::save(const QString& path, const QString& body, const QString& encoding)
{
    // The name declared is the one used: an encoding Qt cannot produce falls back to UTF-8 below,
    // so the declaration and the bytes always agree.
    QString name = encoding.isEmpty() ? QStringLiteral("UTF-8") : encoding;
    std::optional<QStringEncoder> encoder;
    if (!isUtf8(name)) {
        encoder.emplace(name.toLatin1().constData());
        // Only encodings Qt can write are kept; anything else is written and declared as UTF-8.
        if (!encoder->isValid()) {
            encoder.reset();
            name = QStringLiteral("UTF-8");
        }
    }
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"");
    text += name;
    text += QStringLiteral("\"?>");
    QByteArray bytes;
    if (!encoder) {
        text += body;
        bytes = text.toUtf8();
    } else {
        // Characters the encoding lacks become character references.
        const bool latin1 = QByteArrayView(encoder->name()) == QByteArrayView("ISO-8859-1");
        text.reserve(text.size() + body.size());
        for (qsizetype i = 0; i < body.size(); ++i) {
            const QChar c = body.at(i);
            if (!latin1 || c.unicode() <= 0xff) {
                text += c;
                continue;
            }
            char32_t code = c.unicode();
            // A surrogate pair becomes one reference to its full code point, so U+1F600 is written
            // as &#128512;; a lone surrogate is referenced by its own value.
            if (c.isHighSurrogate() && i + 1 < body.size() && body.at(i + 1).isLowSurrogate())
                code = QChar::surrogateToUcs4(c, body.at(++i));
            text += QStringLiteral("&#%1;").arg(static_cast<uint>(code));
        }
        bytes = encoder->encode(text);
    }
    // QSaveFile leaves path untouched until the commit, so on any failure below the previous file
    // is kept.
    QSaveFile file(path);
    QString error;
    if (!file.open(QIODevice::WriteOnly)) {
        fail(CoreTexts::writeFailedKept(path, file.errorString()));
        return false;
    }
    // A short write counts as a failure just like a write error.
    if (file.write(bytes) != bytes.size()) {
        SafeSave::fail(file, &error);
        fail(error);
        return false;
    }
    if (!SafeSave::commit(file, &error)) {
        fail(error);
        return false;
    }
    return true;
}

// Every error text goes out as a critical message through the same prompt that asks the export's
// question.
void ZapitExport::fail(const QString& text)
{
    m_prompt.message(UserPrompt::Icon::Critical, text);
}
