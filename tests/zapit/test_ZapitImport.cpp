/*
 * Tests the import side. ZapitImport reads services, myservices and bouquets files, either from a
 * picked path or from .xml.tmp files placed in the application folder for receiver runs. The
 * helpers it uses are tested too: ZapitConvert, ZapitXml, ZapitFileCheck and ImportStarter. init
 * builds a fresh TestEnvironment per slot, then creates and opens the shared database, except for
 * four slots that test plain functions. Results are checked as database rows, as messages, icons
 * and questions collected by a RecordingPrompt, and by whether temporary files are gone. Failure
 * cases compare database dumps taken before and after.
 */
#include "core/TextTable.h"
#include "db/Database.h"
#include "tests/support/RealZapitFiles.h"
#include "tests/support/TestEnvironment.h"
#include "tests/zapit/RecordingPrompt.h"
#include "tests/zapit/ZapitTestSupport.h"
#include "zapit/ImportStarter.h"
#include "zapit/ZapitConvert.h"
#include "zapit/ZapitFileCheck.h"
#include "zapit/ZapitImport.h"
#include "zapit/ZapitXml.h"

#include <QTest>

using namespace ZapitTestSupport;

class TestZapitImport : public QObject
{
    Q_OBJECT
private:
    // Replaced in init for each slot; cleanup closes the shared database before resetting it.
    std::unique_ptr<TestEnvironment> m_env;

    // Runs one import with the given prompt and returns its result; the caller checks what the
    // prompt collected.
    static bool import(ZapitImport::Mode mode, const QString& file, RecordingPrompt* reporter)
    {
        ZapitImport job(*reporter);
        return job.ImportZapitFiles(mode, file);
    }

    // The fixture services with the fixture satellites, as a file picked on the computer.
    static void importFixtureServices()
    {
        // Places the fixture satellites.xml as the reference file, imports the fixture services as
        // a picked file and requires no message.
        RecordingPrompt reporter;
        QVERIFY(placeTmp(fixture(QStringLiteral("satellites.xml")), QStringLiteral("satellites.xml")));
        QVERIFY(import(ZapitImport::Mode::ServicesFile, fixture(QStringLiteral("services.xml")), &reporter));
        QCOMPARE(reporter.messages, QStringList());
    }

    // The tree as one line: names, attributes in their order, children in brackets.
    static QString flat(const ZapitXml::Element& e)
    {
        QString out = e.name;
        for (const auto& [key, value] : e.attributes)
            out += QLatin1Char(' ') + key + QStringLiteral("=[") + value + QLatin1Char(']');
        out += QLatin1Char('(');
        for (const ZapitXml::Element& child : e.children)
            out += flat(child);
        return out + QLatin1Char(')');
    }

    // Counts elements of a name with ZapitXml, or returns -1 if the file does not parse, so a
    // broken file cannot match a count.
    static int countElements(const QString& path, const QString& name)
    {
        ZapitXml doc;
        ZapitXml::ParseError error;
        return doc.load(path, &error) ? ZapitXml::count(doc.documentElement(), name) : -1;
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        const QByteArray test = QTest::currentTestFunction();
        if (test == "conversions" || test == "fileKind" || test == "realFileKinds" || test == "plainReader")
            return; // plain functions, no database
        QString error;
        QVERIFY2(Database::CreateDatabase(AppState::DbPath(), &error), qPrintable(error));
        QVERIFY2(Database::openShared(AppState::DbPath(), &error), qPrintable(error));
    }

    void cleanup()
    {
        // Closes the shared database only if init got as far as opening it; the four plain slots
        // never open it.
        if (Database::isSharedOpen())
            Database::closeShared();
        m_env.reset();
    }

    // Each row names a ZapitConvert function, an input and the expected text of its result.
    void conversions_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("hex 0001") << "hex"
                                  << "0001"
                                  << "1";
        QTest::newRow("hex ffff") << "hex"
                                  << "ffff"
                                  << "65535";
        QTest::newRow("hex FFFF") << "hex"
                                  << "FFFF"
                                  << "65535";
        QTest::newRow("hex empty") << "hex"
                                   << ""
                                   << "0";
        // Five hex digits are read whole: 0x12345 is 74565.
        QTest::newRow("hex 12345") << "hex"
                                   << "12345"
                                   << "74565";
        // numberOf skips leading blanks and reads an optional sign and digits up to the first
        // other character. With no digits, or on empty input, it gives 0.
        QTest::newRow("number") << "number"
                                << "  -12abc"
                                << "-12";
        QTest::newRow("number plus") << "number"
                                     << "+7"
                                     << "7";
        QTest::newRow("number none") << "number"
                                     << "abc"
                                     << "0";
        QTest::newRow("number empty") << "number"
                                      << ""
                                      << "0";
        // booleanOf: 0 and any letter case of false are false; 1, 2 and True are true.
        QTest::newRow("bool 0") << "bool"
                                << "0"
                                << "false";
        QTest::newRow("bool 1") << "bool"
                                << "1"
                                << "true";
        QTest::newRow("bool 2") << "bool"
                                << "2"
                                << "true";
        QTest::newRow("bool True") << "bool"
                                   << "True"
                                   << "true";
        QTest::newRow("bool fAlSe") << "bool"
                                    << "fAlSe"
                                    << "false";
        // hex4 writes four lower-case hex digits; 74565 (0x12345) keeps only its last four, 2345.
        QTest::newRow("hex4 1") << "hex4"
                                << "1"
                                << "0001";
        QTest::newRow("hex4 65535") << "hex4"
                                    << "65535"
                                    << "ffff";
        QTest::newRow("hex4 above") << "hex4"
                                    << "74565"
                                    << "2345";
        // satcodxCode writes four digits: 192 becomes 0192 and -300 becomes 3300, as the 30.0W
        // satellite row in servicesFileMode shows.
        QTest::newRow("code 192") << "code"
                                  << "192"
                                  << "0192";
        QTest::newRow("code -300") << "code"
                                   << "-300"
                                   << "3300";
        // satelliteKey keeps the text after the last blank, or the whole name when there is no
        // blank.
        QTest::newRow("key") << "key"
                             << "Astra 1A, Sirius 5.0E"
                             << "5.0E";
        QTest::newRow("key no blank") << "key"
                                      << "Hotbird"
                                      << "Hotbird";
    }

    void conversions()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QString got;
        if (function == QLatin1String("hex"))
            got = ZapitConvert::hexToDecimal(input);
        else if (function == QLatin1String("number"))
            got = QString::number(ZapitConvert::numberOf(input));
        else if (function == QLatin1String("bool"))
            got = ZapitConvert::booleanOf(input) ? QStringLiteral("true") : QStringLiteral("false");
        else if (function == QLatin1String("hex4"))
            got = ZapitConvert::hex4(input);
        else if (function == QLatin1String("code"))
            got = ZapitConvert::satcodxCode(input);
        else
            got = ZapitConvert::satelliteKey(input);
        QCOMPARE(got, expected);
        // Checked on every row: FormatHex gives upper-case ABCD here, where hex4 writes lower
        // case.
        QCOMPARE(ZapitConvert::FormatHex(0xABCD, 4, false), QStringLiteral("ABCD"));
    }

    void servicesFileMode()
    {
        importFixtureServices();
        // The 30.0W row has no diseqc or position. Astra 19.2E, which the file's transponders use,
        // gets diseqc 1 and position 192.
        QCOMPARE(rows(QStringLiteral(
                     "SELECT SatcodxCode, Satellit, Diseqc, position FROM Satellites ORDER BY rowid")),
            QStringList({QStringLiteral("3300|HispaSat/PAS 30.0W|NULL|NULL"),
                QStringLiteral("0192|Astra 19.2E|1|192")}));
        // Hex ids and onids are stored as decimals: 03f9 becomes 1017 and 0085 becomes 133.
        // Modulation stays NULL for satellite transponders.
        QCOMPARE(rows(QStringLiteral(
                     "SELECT TNr, sat, id, onid, inversion, polarization, modulation FROM Transponder")),
            QStringList({QStringLiteral("1|Astra 19.2E|1|133|0|0|NULL"),
                QStringLiteral("2|Astra 19.2E|1017|1|1|1|NULL")}));
        // A services import sets the plain name and the myservices name alike. Service ffff is
        // 65535 and 6dca is 28106, and service_type keeps its text as written (0001, 01, 1).
        QCOMPARE(rows(QStringLiteral("SELECT * FROM Channels ORDER BY CNr")),
            QStringList({QStringLiteral("1|1|65535|Ein sehr langer Sendername mit vierzig Z|Ein sehr langer "
                                        "Sendername mit vierzig Z|0001|2"),
                QStringLiteral("2|1|2|Südwest 'Rheinland'|Südwest 'Rheinland'|01|NULL"),
                QStringLiteral("3|2|28106|Das Erste|Das Erste|1|NULL")}));
        // The downloaded reference file is gone, the picked file stays.
        QVERIFY(!QFile::exists(AppState::AppFolder() + QStringLiteral("/satellites.xml.tmp")));
        QVERIFY(QFile::exists(fixture(QStringLiteral("services.xml"))));
    }

    void realReceiverFiles_data() { RealZapitFiles::addReceiverPairRows(); }

    // Imports each real receiver pair and checks the database against the files.
    void realReceiverFiles()
    {
        QFETCH(QString, services);
        QFETCH(QString, bouquets);
        QVERIFY(placeRealReceiverFiles(services, bouquets));
        RecordingPrompt reporter;
        QVERIFY(import(ZapitImport::Mode::ReceiverReplaceBouquets, QString(), &reporter));
        QCOMPARE(reporter.messages, QStringList());

        // Every channel and transponder in the file becomes one row.
        QCOMPARE(value(QStringLiteral("SELECT count(*) FROM Channels")).toInt(),
            countElements(real(services), QStringLiteral("channel")));
        QCOMPARE(value(QStringLiteral("SELECT count(*) FROM Transponder")).toInt(),
            countElements(real(services), QStringLiteral("transponder")));
        QCOMPARE(
            value(QStringLiteral("SELECT count(*) FROM Satellites WHERE SatcodxCode <> '0'")).toInt(), 31);
        QVERIFY(
            value(QStringLiteral("SELECT count(*) FROM Satellites WHERE SatcodxCode = '0'")).toInt() >= 10);
        QCOMPARE(value(QStringLiteral("SELECT count(*) FROM Bouquets")).toInt(),
            countElements(real(bouquets), QStringLiteral("Bouquet")));
        // Every kept entry points at its service; missing services were dropped.
        const int entries = value(QStringLiteral("SELECT count(*) FROM Channel_Bouquets")).toInt();
        // At least one entry survives, and never more than the file has, since entries of missing
        // services are dropped.
        QVERIFY(entries > 0 && entries <= countElements(real(bouquets), QStringLiteral("channel")));
        // Every kept entry must join to a channel with the same service id, the same onid through
        // its transponder, and a name equal to the channel's myservices name.
        QCOMPARE(
            value(QStringLiteral("SELECT count(*) FROM Channel_Bouquets b JOIN Channels c ON c.CNr = b.CNr "
                                 "JOIN Transponder t ON t.TNr = c.TNr WHERE c.service_id = b.serviceID "
                                 "AND t.onid = b.onid AND b.name = c.MyServices"))
                .toInt(),
            entries);
        QCOMPARE(value(QStringLiteral("SELECT count(*) FROM Bouquets WHERE hidden")).toInt(), 1);
        // All four .xml.tmp files of a receiver run are gone after the import.
        for (const char* name : {"satellites", "cables", "services", "bouquets"})
            QVERIFY(!QFile::exists(
                AppState::AppFolder() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".xml.tmp")));
    }

    void bouquetsFileMode()
    {
        importFixtureServices();
        RecordingPrompt reporter;
        QVERIFY(import(ZapitImport::Mode::BouquetsFile, fixture(QStringLiteral("bouquets.xml")), &reporter));
        QCOMPARE(reporter.messages, QStringList());
        // Bouquet rows hold ID, name, hidden and locked, the flags as 0 or 1.
        QCOMPARE(rows(QStringLiteral("SELECT * FROM Bouquets ORDER BY ID")),
            QStringList({QStringLiteral("1|Favoriten|0|1"), QStringLiteral("2|Versteckt|1|0")}));
        // The entry of the missing service is dropped and leaves a gap in the numbering.
        QCOMPARE(rows(QStringLiteral("SELECT * FROM Channel_Bouquets ORDER BY ID")),
            QStringList({QStringLiteral("1|3|1|28106|Das Erste|1017|1|192|1"),
                QStringLiteral("3|1|1|65535|Ein sehr langer Sendername mit vierzig Z|1|133|192|1")}));
        QVERIFY(QFile::exists(fixture(QStringLiteral("bouquets.xml"))));
    }

    void keepBouquetsMode()
    {
        importFixtureServices();
        RecordingPrompt first;
        QVERIFY(import(ZapitImport::Mode::BouquetsFile, fixture(QStringLiteral("bouquets.xml")), &first));
        const QStringList bouquets = rows(QStringLiteral("SELECT * FROM Bouquets"));

        // The receiver's services come in a different order: the kept entries follow their services.
        QFile in(fixture(QStringLiteral("services.xml")));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray text = in.readAll();
        // Only the name of 6dca changes, to Erstes, so the kept entry must take the new name.
        text.replace("\"6dca\" name=\"Das Erste\"", "\"6dca\" name=\"Erstes\"");
        QFile out(AppState::AppFolder() + QStringLiteral("/services.xml.tmp"));
        // write must report the full length, so a short write fails here and not later in the
        // import.
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(text) == text.size());
        out.close();
        // bouquets.xml.tmp is a broken file. The import below still succeeds, so this mode does
        // not read it, yet the file must be removed afterwards.
        QVERIFY(placeTmp(fixture(QStringLiteral("broken-bouquets.xml")), QStringLiteral("bouquets.xml")));

        RecordingPrompt reporter;
        QVERIFY(import(ZapitImport::Mode::ReceiverKeepBouquets, QString(), &reporter));
        QCOMPARE(reporter.messages, QStringList());
        QCOMPARE(rows(QStringLiteral("SELECT * FROM Bouquets")), bouquets);
        // IDs and the gap at 2 stay as before; entry 1 now reads Erstes.
        QCOMPARE(rows(QStringLiteral("SELECT ID, CNr, name FROM Channel_Bouquets ORDER BY ID")),
            QStringList({QStringLiteral("1|3|Erstes"),
                QStringLiteral("3|1|Ein sehr langer Sendername mit vierzig Z")}));
        QVERIFY(!QFile::exists(AppState::AppFolder() + QStringLiteral("/bouquets.xml.tmp")));
    }

    void servicesFileKeepsBouquets()
    {
        importFixtureServices();
        RecordingPrompt first;
        QVERIFY(import(ZapitImport::Mode::BouquetsFile, fixture(QStringLiteral("bouquets.xml")), &first));
        const QStringList bouquets = rows(QStringLiteral("SELECT * FROM Bouquets"));

        // A services file without the ffff service and with "Das Erste" first.
        const QString file = m_env->path() + QStringLiteral("/fewer.xml");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><zapit><sat name=\"Astra 19.2E\" diseqc=\"1\">"
                  "<transponder id=\"03f9\" onid=\"0001\" frequency=\"11836000\" inversion=\"1\" "
                  "symbol_rate=\"27500000\" "
                  "fec_inner=\"3\" polarization=\"1\"><channel service_id=\"6dca\" name=\"Das Erste HD\" "
                  "service_type=\"1\"/>"
                  "</transponder></sat></zapit>");
        out.close();
        RecordingPrompt reporter;
        // Bouquets themselves are untouched by a services-file import, as the next check requires.
        QVERIFY(import(ZapitImport::Mode::ServicesFile, file, &reporter));
        QCOMPARE(reporter.messages, QStringList());
        QCOMPARE(rows(QStringLiteral("SELECT * FROM Bouquets")), bouquets);
        // The entry follows its renumbered service and its name; the entry of the vanished service goes.
        QCOMPARE(rows(QStringLiteral("SELECT ID, CNr, name FROM Channel_Bouquets ORDER BY ID")),
            QStringList({QStringLiteral("1|1|Das Erste HD")}));
    }

    void myServicesFileMode()
    {
        importFixtureServices();
        RecordingPrompt reporter;
        QVERIFY(
            import(ZapitImport::Mode::MyServicesFile, fixture(QStringLiteral("myservices.xml")), &reporter));
        QCOMPARE(reporter.messages, QStringList());
        // Applying myservices changes only the myservices name. replace sets Südwest HD, remove
        // empties it and keeps the name, and add creates a channel with both names.
        QCOMPARE(rows(QStringLiteral("SELECT * FROM Channels ORDER BY CNr")),
            QStringList({QStringLiteral("1|1|65535|Ein sehr langer Sendername mit vierzig Z|Ein sehr langer "
                                        "Sendername mit vierzig Z|0001|2"),
                QStringLiteral("2|1|2|Südwest 'Rheinland'|Südwest HD|01|NULL"),
                QStringLiteral("3|2|28106|Das Erste||1|NULL"), // removed: name kept
                QStringLiteral("4|2|256|Neu entfernt||1|NULL"), // removed, not known yet
                QStringLiteral("5|3|512|Zugabe|Zugabe|2|5")})); // added on a new transponder
        // The added channel's transponder 0444 becomes TNr 3 with id 1092, onid 1 and inversion 0.
        QCOMPARE(
            value(QStringLiteral(
                "SELECT TNr || '|' || id || '|' || onid || '|' || inversion FROM Transponder WHERE TNr = 3")),
            QStringLiteral("3|1092|1|0"));
        // After myservices, Astra 19.2E has diseqc 2, where the services import alone gave 1.
        QCOMPARE(value(QStringLiteral("SELECT Diseqc FROM Satellites WHERE Satellit = 'Astra 19.2E'")),
            QStringLiteral("2"));
    }

    // Each row gives the mode, the fixture files and the expected start of the one message. Parse
    // errors share the dbDLprogress item (0, 1); the unknown satellite gives (0, 6).
    void failureLeavesDatabase_data()
    {
        QTest::addColumn<ZapitImport::Mode>("mode");
        QTest::addColumn<QString>("services");
        QTest::addColumn<QString>("bouquets");
        QTest::addColumn<QString>("expected");
        using M = ZapitImport::Mode;
        const QString parse = TextTable::item(TextTable::dbDLprogress, 0, 1);
        QTest::newRow("broken services file") << M::ServicesFile << "broken-services.xml"
                                              << "" << parse;
        QTest::newRow("broken services from receiver") << M::ReceiverReplaceBouquets << "broken-services.xml"
                                                       << "bouquets.xml" << parse;
        QTest::newRow("broken bouquets from receiver") << M::ReceiverReplaceBouquets << "services.xml"
                                                       << "broken-bouquets.xml" << parse;
        QTest::newRow("broken bouquets file") << M::BouquetsFile << ""
                                              << "broken-bouquets.xml" << parse;
        // A real file whose satellite Astra 28.2E, once the deletion below has run, is neither in
        // a reference file nor in the seed rows.
        QTest::newRow("unknown satellite") << M::ServicesFile << "../../data/zapit-real/commando-services.xml"
                                           << "" << TextTable::item(TextTable::dbDLprogress, 0, 6);
    }

    void failureLeavesDatabase()
    {
        QFETCH(ZapitImport::Mode, mode);
        QFETCH(QString, services);
        QFETCH(QString, bouquets);
        QFETCH(QString, expected);
        importFixtureServices();
        RecordingPrompt first;
        QVERIFY(import(ZapitImport::Mode::BouquetsFile, fixture(QStringLiteral("bouquets.xml")), &first));
        // before is the database after the fixture imports. reference is taken after this slot's
        // own setup, which changes rows only outside receiver mode.
        const QStringList before = dump();

        QString chosen;
        if (mode == ZapitImport::Mode::ReceiverReplaceBouquets) {
            QVERIFY(placeTmp(fixture(services), QStringLiteral("services.xml")));
            QVERIFY(placeTmp(fixture(bouquets), QStringLiteral("bouquets.xml")));
            QVERIFY(placeTmp(fixture(QStringLiteral("satellites.xml")), QStringLiteral("satellites.xml")));
        } else {
            // chosen stays empty in receiver mode, where the import reads the placed .xml.tmp
            // files instead.
            chosen = fixture(mode == ZapitImport::Mode::BouquetsFile ? bouquets : services);
            // Without the reference files the seed satellites are the lookup: "Astra 28.2E" is not among
            // them.
            QSqlQuery(Database::shared())
                .exec(QStringLiteral("DELETE FROM Satellites WHERE Satellit LIKE '%28.2E'"));
        }
        const QStringList reference = dump();
        RecordingPrompt reporter;
        QVERIFY(!import(mode, chosen, &reporter));
        QCOMPARE(reporter.messages.size(), 1);
        QVERIFY2(reporter.messages.first().startsWith(expected), qPrintable(reporter.messages.first()));
        // A failed import must leave the database exactly as it was just before the call.
        QCOMPARE(dump(), mode == ZapitImport::Mode::ReceiverReplaceBouquets ? before : reference);
        // Parse messages also carry the dbDLprogress item (0, 2) and the file: the .xml.tmp copy
        // for receiver runs, the picked broken- fixture otherwise.
        if (expected.contains(QLatin1String("Fehler"))) {
            QVERIFY(reporter.messages.first().contains(TextTable::item(TextTable::dbDLprogress, 0, 2)));
            QVERIFY(reporter.messages.first().contains(mode == ZapitImport::Mode::ReceiverReplaceBouquets
                    ? QStringLiteral(".xml.tmp")
                    : QStringLiteral("/broken-")));
        }
    }

    void parseMessageParts()
    {
        RecordingPrompt reporter;
        QVERIFY(!import(
            ZapitImport::Mode::ServicesFile, fixture(QStringLiteral("broken-services.xml")), &reporter));
        const QStringList lines = reporter.messages.value(0).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(1), QStringLiteral("Zeile: 5"));
        QVERIFY(lines.at(2).startsWith(QStringLiteral("Spalte: ")));
        QCOMPARE(lines.at(3),
            QStringLiteral("Text: <channel service_id=\"0001\" name=\"kaputt service_type=\"1\"/>"));
        QVERIFY(lines.at(4).startsWith(QStringLiteral("Datei: file://")));
        QCOMPARE(reporter.icons.value(0), UserPrompt::Icon::Warning);
    }

    // The direct scan of plain files against Qt's XML reader: the same tree for every file it takes, and
    // every other file (a fault above all) left to the general reader, so results and messages stay the same.
    void plainReader_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("kind"); // plain: expat takes it; other: valid, it may; fault: it must not
        const QByteArray decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        const auto row = [](const char* name, const QByteArray& xml, const char* kind) {
            QTest::newRow(name) << xml << QString::fromLatin1(kind);
        };
        // Comments before and after the root, CRLF, tabs and single-quoted values are all plain.
        row("receiver file",
            decl
                + "<!-- scan -->\r\n<zapit>\n\t<sat name=\"Astra 19.2E\" diseqc='0'>\n\t\t<transponder "
                  "id=\"0437\" "
                  "onid=\"0001\"><channel service_id=\"6dca\" name=\"Das Erste\"/></transponder>"
                  "<!--x--></sat>\n</zapit>\n<!-- end -->\n",
            "plain");
        // All five predefined entities, decimal and hex references, a character beyond the basic
        // plane, and blanks around '='.
        row("references and umlauts",
            decl + "<z a=\"&amp;&lt;&gt;&quot;&apos;\" b = 'x&#65;&#x00e4;&#x1F600;y' c=\"Ä > ö\" d=''/>",
            "plain");
        row("no declaration", "<z><a/><b></b ></z>", "plain");
        row("standalone, lower-case encoding", "<?xml version='1.0' encoding='utf-8' standalone='yes'?><z/>",
            "plain");
        row("latin-1 declared", "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><z a=\"\xC3\xA4\"/>",
            "other");
        row("byte-order mark", "\xEF\xBB\xBF<z a=\"1\"/>", "other");
        // U+FEFF is a character inside a file; the fuzzer found one leading a value.
        row("zero-width no-break space in a value",
            "<z a=\"\xEF\xBB\xBF"
            "0p01\" b=\"x\xEF\xBB\xBFy\"/>",
            "plain");
        row("line break and tab in a value", "<z a=\"x\r\ny\tz\"/>", "plain");
        row("tab and line break references", "<z a=\"&#9;&#10;&#13;\"/>", "plain");
        row("whitespace reference between elements", "<z>&#32;<a/>\n</z>", "plain");
        // Version 1.1 must fail in every reader, with the same reason and position from Plain as
        // from General.
        row("declaration of version 1.1", "<?xml version=\"1.1\"?><z/>", "fault");
        row("declared utf8", "<?xml version=\"1.0\" encoding=\"utf8\"?><z/>", "other");
        row("doctype without entities", "<!DOCTYPE z><z/>", "other");
        row("non-ASCII names", "<z\xC3\xA4 \xC3\xB6=\"1\"/>", "other");
        row("xml attribute on an empty element", "<z><a xml:lang=\"de\"/></z>", "other");
        row("text and CDATA", "<z>text<![CDATA[<a/>]]><a/></z>", "other");
        row("namespaces", "<z xmlns:p=\"u\"><p:c p:a=\"1\" b=\"2\"/></z>", "other");
        row("internal entity", "<!DOCTYPE z [<!ENTITY e \"x\">]><z a=\"&e;\"/>", "other");
        row("processing instruction", "<z><?pi data?></z>", "other");
        // Each fault row must fail in all three readers, with matching reason, line and column
        // from Plain and General.
        row("mismatched end", "<z><a></b></z>", "fault");
        row("unclosed root", "<z><a/>", "fault");
        row("two roots", "<z/><y/>", "fault");
        row("duplicate attribute", "<z a=\"1\" a=\"2\"/>", "fault");
        row("attributes without space", "<z a=\"1\"b=\"2\"/>", "fault");
        row("less-than in a value", "<z a=\"<\"/>", "fault");
        row("unknown entity", "<z a=\"&foo;\"/>", "fault");
        row("bare ampersand", "<z a=\"a & b\"/>", "fault");
        row("null reference", "<z a=\"&#0;\"/>", "fault");
        row("surrogate reference", "<z a=\"&#xD800;\"/>", "fault");
        row("prefixed hex reference", "<z a=\"&#x0x41;\"/>", "other");
        row("double dash in a comment", "<z><!-- a -- b --></z>", "fault");
        row("comment ending in a dash", "<z><!-- a ---></z>", "fault");
        row("broken UTF-8", decl + "<z a=\"\xC3\x28\"/>", "fault");
        row("surrogate in UTF-8", "<z a=\"\xED\xA0\x80\"/>", "fault");
        row("overlong UTF-8", "<z a=\"\xC0\xAF\"/>", "fault");
        row("U+FFFF", "<z a=\"\xEF\xBF\xBF\"/>", "fault");
        row("control character", "<z a=\"\x01\"/>", "fault");
        row("undeclared prefix", "<p:z/>", "fault");
        row("declaration after space", " <?xml version=\"1.0\"?><z/>", "fault");
        row("version 2.0", "<?xml version=\"2.0\"?><z/>", "fault");
        row("text after the root", "<z/>x", "fault");
        row("empty", "", "fault");
        row("only a comment", "<!-- x -->", "fault");
    }

    // Parses each input three ways. General and Plain must agree on success, tree and error
    // position in every row. PlainOnly must take every plain row and refuse every fault row, and
    // any tree it does produce must equal the general one.
    void plainReader()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, kind);
        ZapitXml general, plain, only;
        ZapitXml::ParseError generalError, plainError, onlyError;
        const bool generalOk = general.parse(xml, &generalError, ZapitXml::Reader::General);
        const bool plainOk = plain.parse(xml, &plainError, ZapitXml::Reader::Plain);
        const bool onlyOk = only.parse(xml, &onlyError, ZapitXml::Reader::PlainOnly);
        QCOMPARE(generalOk, kind != QLatin1String("fault"));
        QCOMPARE(plainOk, generalOk);
        QCOMPARE(flat(plain.documentElement()), flat(general.documentElement()));
        QCOMPARE(plainError.reason, generalError.reason);
        QCOMPARE(plainError.line, generalError.line);
        QCOMPARE(plainError.column, generalError.column);
        if (kind == QLatin1String("plain"))
            QVERIFY(onlyOk);
        if (kind == QLatin1String("fault"))
            QVERIFY(!onlyOk);
        if (onlyOk)
            QCOMPARE(flat(only.documentElement()), flat(general.documentElement()));
        else
            QVERIFY(kind != QLatin1String("plain"));
    }

    // head is the start of a file, and source is the kind number the check reports, paired with
    // kinds by the row names: 0 unknown, 3 bouquets, 4 services, 5 myservices. missing is the
    // keyword found lacking.
    void fileKind_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("missing");
        QTest::newRow("bouquets")
            << "<ZAPIT><Bouquet NAME=\"a\" hidden=\"0\"><channel serviceID=\"1\" onid=\"2\"" << 3 << "";
        // Without hidden the head is still taken as bouquets, but it is refused for that keyword.
        QTest::newRow("bouquets without hidden")
            << "<Bouquet name=\"a\"><channel serviceID=\"1\" onid=\"2\"" << 3 << "hidden";
        QTest::newRow("myservices")
            << "<sat name=\"x\"><transponder id=\"1\" onid=\"2\" symbol_rate=\"3\"><channel action=\"add\""
            << 5 << "";
        QTest::newRow("services") << "<sat name=\"x\"><transponder id=\"1\" onid=\"2\" symbol_rate=\"3\">"
                                  << 4 << "";
        QTest::newRow("services without onid")
            << "<sat name=\"x\"><transponder id=\"1\" symbol_rate=\"3\">" << 4 << "onid";
        QTest::newRow("unknown") << "<html><body>" << 0 << "";
        // The test cuts the head to 400 characters, so onid after the 400 blanks falls outside it
        // and counts as missing.
        QTest::newRow("late keyword")
            << QStringLiteral("<Bouquet name=\"a\" hidden=\"0\"><channel serviceID=\"1\"")
                + QString(400, QLatin1Char(' ')) + QStringLiteral("onid=")
            << 3 << "onid";
    }

    void fileKind()
    {
        QFETCH(QString, head);
        QFETCH(int, source);
        QFETCH(QString, missing);
        const ZapitFileCheck::Result result = ZapitFileCheck::check(head.left(400));
        QCOMPARE(int(result.source()), source);
        QCOMPARE(result.missingKeyword, missing);
        const QStringList texts = TextTable::items(TextTable::dbfrmExtern, 0);
        // Refusal texts come from the dbfrmExtern items: item 0 for an unknown kind, items 5 and 6
        // around a missing keyword.
        if (source == 0)
            QCOMPARE(ZapitFileCheck::refusal(result), texts.value(0));
        else if (!missing.isEmpty())
            QCOMPARE(ZapitFileCheck::refusal(result), texts.value(5) + missing + texts.value(6));
        // A result is ok only for a known kind with no missing keyword.
        QCOMPARE(result.ok(), source != 0 && missing.isEmpty());
    }

    void realFileKinds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("source");
        QTest::newRow("services with a long comment") << real(QStringLiteral("commando-services.xml")) << 4;
        QTest::newRow("cable services") << real(QStringLiteral("commando-services-c.xml")) << 4;
        QTest::newRow("bouquets") << real(QStringLiteral("commando-bouquets.xml")) << 3;
        QTest::newRow("cable bouquets") << real(QStringLiteral("commando-bouquets-c.xml")) << 3;
        QTest::newRow("myservices") << fixture(QStringLiteral("myservices.xml")) << 5;
        QTest::newRow("latin-1 services") << fixture(QStringLiteral("services.xml")) << 4;
        QTest::newRow("satellites: taken for services, lacks their keywords")
            << real(QStringLiteral("tuxbox_apps-satellites.xml")) << -4;
    }

    void realFileKinds()
    {
        QFETCH(QString, file);
        QFETCH(int, source);
        // A negative source: that kind, refused for a missing keyword.
        const ZapitFileCheck::Result result = ZapitFileCheck::checkFile(file);
        // The kind is compared as a positive number; the sign of the row only says whether the
        // file is refused.
        QCOMPARE(int(result.source()), qAbs(source));
        QCOMPARE(result.ok(), source > 0);
    }

    // Each row gives a source, whether the database already holds data, the prompt's answer, and
    // the mode decideMode must return, empty where it stops.
    void startDecision_data()
    {
        QTest::addColumn<ImportSource>("source");
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<UserPrompt::Answer>("answer");
        QTest::addColumn<std::optional<ZapitImport::Mode>>("mode");
        using A = UserPrompt::Answer;
        using M = ZapitImport::Mode;
        using S = ImportSource;
        const std::optional<M> stops;
        // With an empty database nothing is asked, so the Cancel answer is never used and the
        // receiver replaces bouquets.
        QTest::newRow("receiver empty db")
            << S::ReceiverServices << false << A::Cancel << std::optional(M::ReceiverReplaceBouquets);
        QTest::newRow("receiver yes")
            << S::ReceiverServices << true << A::Yes << std::optional(M::ReceiverReplaceBouquets);
        // For a receiver source, No keeps the bouquets and Cancel stops.
        QTest::newRow("receiver no") << S::ReceiverBouquets << true << A::No
                                     << std::optional(M::ReceiverKeepBouquets);
        QTest::newRow("receiver cancel") << S::ReceiverServices << true << A::Cancel << stops;
        QTest::newRow("bouquets yes") << S::BouquetsFile << true << A::Yes << std::optional(M::BouquetsFile);
        // For a bouquets file, No stops.
        QTest::newRow("bouquets no") << S::BouquetsFile << true << A::No << stops;
        QTest::newRow("bouquets empty db")
            << S::BouquetsFile << false << A::Cancel << std::optional(M::BouquetsFile);
        // Services and myservices files never ask, so Cancel has no effect on them.
        QTest::newRow("services") << S::ServicesFile << true << A::Cancel << std::optional(M::ServicesFile);
        QTest::newRow("myservices") << S::MyServicesFile << true << A::Cancel
                                    << std::optional(M::MyServicesFile);
    }

    void startDecision()
    {
        QFETCH(ImportSource, source);
        QFETCH(bool, hasData);
        QFETCH(UserPrompt::Answer, answer);
        QFETCH(std::optional<ZapitImport::Mode>, mode);
        if (hasData)
            importFixtureServices();
        RecordingPrompt reporter(answer);
        QVERIFY(ImportStarter::decideMode(source, reporter) == mode);
        // Only receiver and bouquets sources ask, and only when the database already holds data.
        const bool asks = source != ImportSource::ServicesFile && source != ImportSource::MyServicesFile;
        QCOMPARE(reporter.questions.size(), hasData && asks ? 1 : 0);
        // Every stop reports the dbXML_Konvertieren item (2, 4) as its only message.
        if (!mode)
            QCOMPARE(reporter.messages, QStringList(TextTable::item(TextTable::dbXML_Konvertieren, 2, 4)));
    }
};

// Runs the test slots in a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TestZapitImport)
#include "test_ZapitImport.moc"
