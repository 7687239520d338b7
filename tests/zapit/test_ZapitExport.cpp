/*
 * Tests ZapitExport, which writes the database's satellites, transponders, channels and bouquets
 * back out as receiver XML. It also tests ZapitFormat::fromProbe, which derives the dialect flags
 * and encoding from the first bytes of a receiver's files. init gives each slot a fresh
 * TestDatabase and cleanup drops it. Data comes in through ZapitImport runs on fixture or real
 * receiver files, at times changed by direct SQL updates. Exports are checked byte for byte
 * against expected text, against the questions and messages a RecordingPrompt collects, and in
 * round trips where the output is imported again and the tables must come back unchanged.
 */
#include "core/TextTable.h"
#include "db/Database.h"
#include "tests/support/RealZapitFiles.h"
#include "tests/support/TestDatabase.h"
#include "tests/zapit/RecordingPrompt.h"
#include "tests/zapit/ZapitTestSupport.h"
#include "zapit/ZapitExport.h"
#include "zapit/ZapitFormat.h"
#include "zapit/ZapitImport.h"

#include <QSqlQuery>
#include <QTest>

using namespace ZapitTestSupport;

class TestZapitExport : public QObject
{
    Q_OBJECT
private:
    // Rebuilt for every slot in init and reset in cleanup, so no slot sees rows left behind by
    // another.
    std::unique_ptr<TestDatabase> m_db;

    // Fails the calling test if the import returns false or reports any message. QVERIFY and
    // QCOMPARE return only from this helper, so the caller keeps running after a failure here.
    static void importOrFail(ZapitImport::Mode mode, const QString& file)
    {
        RecordingPrompt reporter;
        ZapitImport job(reporter);
        QVERIFY(job.ImportZapitFiles(mode, file));
        QCOMPARE(reporter.messages, QStringList());
    }

    // Services with every case of the two names: equal, replaced, removed, added.
    static void fixtureServices()
    {
        // The fixture satellites.xml is placed where the import looks for the receiver's reference
        // file. Services and then myservices are imported onto the channels that import created.
        QVERIFY(placeTmp(fixture(QStringLiteral("satellites.xml")), QStringLiteral("satellites.xml")));
        importOrFail(ZapitImport::Mode::ServicesFile, fixture(QStringLiteral("services.xml")));
        importOrFail(ZapitImport::Mode::MyServicesFile, fixture(QStringLiteral("myservices.xml")));
        // With its name blank, channel 5 exists only under its myservices name; the expected texts
        // in servicesForms show it as action add in the myservices form.
        QVERIFY(QSqlQuery(Database::shared())
                    .exec(QStringLiteral("UPDATE Channels SET name = '' WHERE CNr = 5")));
    }

    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        // An unreadable file yields the text missing instead of empty bytes, so a comparison shows
        // that the file was absent.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }

    // Output files go under the test database's directory.
    QString out(const char* name) const { return m_db->path() + QLatin1Char('/') + QLatin1String(name); }

    static ZapitFormat probeOf(const QString& services, const QString& bouquets)
    {
        // Probes as for a receiver: the first 1024 bytes of each real file, no myservices file and
        // a bouquets file that was found.
        return ZapitFormat::fromProbe(
            readAll(real(services)).left(1024), false, readAll(real(bouquets)).left(1024), true);
    }

private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    }

    void cleanup() { m_db.reset(); }

    // Each row gives the head of a services file, whether a myservices file exists, the head of a
    // bouquets file and whether one was found. It also gives the exact flag value and encoding the
    // probe must derive. The encoding is taken from the declaration as written, lower case
    // included.
    void probeFlags_data()
    {
        QTest::addColumn<QByteArray>("services");
        QTest::addColumn<bool>("myServices");
        QTest::addColumn<QByteArray>("bouquets");
        QTest::addColumn<bool>("bouquetsFound");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("encoding");
        // A satellite head with position and inversion attributes, a myservices file and bouquet
        // entries carrying sat.
        QTest::newRow("old sat") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><zapit><sat name=\"a\" diseqc=\"0\" "
            "position=\"192\"><transponder inversion=\"1\"")
                                 << true << QByteArray("<Bouquet><channel serviceID=\"1\" sat=\"192\"")
                                 << true << (1 | 2 | 8 | 64) << "iso-8859-1";
        // A cable head with channel_nr and no myservices or bouquets file gives a flag set that
        // shares no bit with the row above.
        QTest::newRow("cable, no bouquets")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><zapit><cable name=\"x\"><transponder "
                          "channel_nr=\"1\"")
            << false << QByteArray() << false << (4 | 16 | 32 | 128) << "UTF-8";
    }

    void probeFlags()
    {
        QFETCH(QByteArray, services);
        QFETCH(bool, myServices);
        QFETCH(QByteArray, bouquets);
        QFETCH(bool, bouquetsFound);
        QFETCH(int, flags);
        QFETCH(QString, encoding);
        const ZapitFormat format = ZapitFormat::fromProbe(services, myServices, bouquets, bouquetsFound);
        QCOMPARE(format.flags, flags);
        QCOMPARE(format.encoding, encoding);
    }

    // Full expected files for both services forms after fixtureServices. The plain form writes
    // only channels that have a myservices name, under that name, with service_type as stored
    // (0001, 01, 2), and leaves out transponder 03f9, whose channels have none. The myservices
    // form writes each changed channel with its action and leaves out unchanged channel 1.
    void servicesForms_data()
    {
        QTest::addColumn<ZapitExport::Target>("target");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("expected");
        const QString head = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><zapit>");
        // With flags 0 the file carries only the base attributes: no position, inversion or
        // channel_nr.
        QTest::newRow("plain, no probe") << ZapitExport::Target::ServicesFile << 0
                                         << head
                + QStringLiteral(
                    "<sat name=\"Astra 19.2E\" diseqc=\"2\">"
                    "<transponder id=\"0001\" onid=\"0085\" frequency=\"12188000\" symbol_rate=\"27500000\" "
                    "fec_inner=\"3\" polarization=\"0\">"
                    "<channel service_id=\"ffff\" name=\"Ein sehr langer Sendername mit vierzig Z\" "
                    "service_type=\"0001\"/>"
                    "<channel service_id=\"0002\" name=\"Südwest HD\" service_type=\"01\"/></transponder>"
                    "<transponder id=\"0444\" onid=\"0001\" frequency=\"12000000\" symbol_rate=\"27500000\" "
                    "fec_inner=\"3\" polarization=\"0\">"
                    "<channel service_id=\"0200\" name=\"Zugabe\" "
                    "service_type=\"2\"/></transponder></sat></zapit>");
        QTest::newRow("myservices, position inversion channel_nr")
            << ZapitExport::Target::MyServicesFile << (1 | 2 | 4)
            << head
                + QStringLiteral(
                    "<sat name=\"Astra 19.2E\" diseqc=\"2\" position=\"192\">"
                    "<transponder id=\"0001\" onid=\"0085\" frequency=\"12188000\" inversion=\"0\" "
                    "symbol_rate=\"27500000\" fec_inner=\"3\" polarization=\"0\">"
                    "<channel action=\"replace\" name=\"Südwest HD\" service_id=\"0002\" service_type=\"01\" "
                    "channel_nr=\"0\"/></transponder>"
                    "<transponder id=\"03f9\" onid=\"0001\" frequency=\"11836000\" inversion=\"1\" "
                    "symbol_rate=\"27500000\" fec_inner=\"3\" polarization=\"1\">"
                    "<channel action=\"remove\" name=\"Das Erste\" service_id=\"6dca\" service_type=\"1\" "
                    "channel_nr=\"0\"/>"
                    "<channel action=\"remove\" name=\"Neu entfernt\" service_id=\"0100\" service_type=\"1\" "
                    "channel_nr=\"0\"/></transponder>"
                    "<transponder id=\"0444\" onid=\"0001\" frequency=\"12000000\" inversion=\"0\" "
                    "symbol_rate=\"27500000\" fec_inner=\"3\" polarization=\"0\">"
                    "<channel action=\"add\" name=\"Zugabe\" service_id=\"0200\" service_type=\"2\" "
                    "channel_nr=\"5\"/></transponder></sat></zapit>");
    }

    // Runs one services export per form and compares the whole written file.
    void servicesForms()
    {
        QFETCH(ZapitExport::Target, target);
        QFETCH(int, flags);
        QFETCH(QString, expected);
        fixtureServices();
        ZapitFormat format;
        format.flags = flags;
        // The services export asks one question; the answer No still lets it write the file.
        RecordingPrompt reporter(UserPrompt::Answer::No);
        ZapitExport exporter(reporter);
        QVERIFY(exporter.ExportZapit(target, out("s.xml"), format));
        QCOMPARE(reporter.messages, QStringList());
        // Exactly one question, the dbXML_Konvertieren item (0, 0), in either form.
        QCOMPARE(reporter.questions, QStringList(TextTable::item(TextTable::dbXML_Konvertieren, 0, 0)));
        QCOMPARE(QString::fromUtf8(readAll(out("s.xml"))), expected);
    }

    // first is the expected first entry of the Favoriten bouquet; the second row's flags add tsid,
    // sat_position and sat to it.
    void bouquetsForm_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("first");
        QTest::newRow("no probe") << 0 << "<channel serviceID=\"6dca\" name=\"Das Erste\" onid=\"0001\"/>";
        QTest::newRow("tsid, sat_position and sat")
            << (16 | 32 | 64)
            << "<channel serviceID=\"6dca\" name=\"Das Erste\" tsid=\"03f9\" onid=\"0001\" "
               "sat_position=\"192\" sat=\"192\"/>";
    }

    void bouquetsForm()
    {
        QFETCH(int, flags);
        QFETCH(QString, first);
        QVERIFY(placeTmp(fixture(QStringLiteral("satellites.xml")), QStringLiteral("satellites.xml")));
        importOrFail(ZapitImport::Mode::ServicesFile, fixture(QStringLiteral("services.xml")));
        importOrFail(ZapitImport::Mode::BouquetsFile, fixture(QStringLiteral("bouquets.xml")));
        ZapitFormat format;
        format.flags = flags;
        RecordingPrompt reporter;
        ZapitExport exporter(reporter);
        QVERIFY(exporter.ExportZapit(ZapitExport::Target::BouquetsFile, out("b.xml"), format));
        const QString text = QString::fromUtf8(readAll(out("b.xml")));
        // Only the head up to the first entry and the tail are fixed, so the entries in between
        // are not checked here.
        QVERIFY2(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ZAPIT>"
                                                "<Bouquet name=\"Favoriten\" hidden=\"0\" locked=\"1\">")
                     + first),
            qPrintable(text));
        QVERIFY(text.endsWith(
            QStringLiteral("</Bouquet><Bouquet name=\"Versteckt\" hidden=\"1\" locked=\"0\"/></ZAPIT>")));
        QCOMPARE(reporter.questions, QStringList()); // the bouquets export asks nothing
    }

    // A real cable receiver file is imported as a receiver run. Probing it with its bouquets file
    // must give exactly 2 | 16 | 128. The export in that dialect writes cable transponders with
    // inversion and modulation and no diseqc or polarization.
    void cableDialect()
    {
        QVERIFY(placeTmp(real(QStringLiteral("commando-services-c.xml")), QStringLiteral("services.xml")));
        importOrFail(ZapitImport::Mode::ReceiverReplaceBouquets, QString());
        const ZapitFormat format
            = probeOf(QStringLiteral("commando-services-c.xml"), QStringLiteral("commando-bouquets-c.xml"));
        QCOMPARE(format.flags, 2 | 16 | 128);
        RecordingPrompt reporter(UserPrompt::Answer::No);
        ZapitExport exporter(reporter);
        QVERIFY(exporter.ExportZapit(ZapitExport::Target::ServicesFile, out("c.xml"), format));
        const QString text = QString::fromUtf8(readAll(out("c.xml")));
        QVERIFY2(text.startsWith(QStringLiteral(
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?><zapit><cable name=\"CableUK MyLocal\">"
                     "<transponder id=\"0012\" onid=\"f020\" frequency=\"459000000\" inversion=\"2\" "
                     "symbol_rate=\"6952000\" fec_inner=\"3\" modulation=\"5\">"
                     "<channel service_id=\"0709\" name=\"Sky Action\" service_type=\"01\"/>")),
            qPrintable(text.left(400)));
        QVERIFY(!text.contains(QLatin1String("diseqc")) && !text.contains(QLatin1String("polarization")));
    }

    // Exports with an ISO-8859-1 declaration. ü fits that encoding and is written as the byte
    // 0xFC. Ω does not fit and becomes the reference &#937;. Importing the file back must give
    // both names unchanged.
    void receiverEncoding()
    {
        fixtureServices();
        // Channel 1 is service ffff (65535); the plain form writes its myservices name, which on
        // reimport lands in name.
        QVERIFY(QSqlQuery(Database::shared())
                    .exec(QStringLiteral("UPDATE Channels SET MyServices = 'Ωmega' WHERE CNr = 1")));
        ZapitFormat format;
        format.encoding = QStringLiteral("ISO-8859-1");
        RecordingPrompt reporter(UserPrompt::Answer::No);
        ZapitExport exporter(reporter);
        QVERIFY(exporter.writeServices(out("latin1.xml"), ZapitExport::Form::Plain, format));
        const QByteArray bytes = readAll(out("latin1.xml"));
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><zapit>"));
        QVERIFY(bytes.contains("name=\"S\xfc"
                               "dwest HD\""));
        QVERIFY(bytes.contains("name=\"&#937;mega\""));
        // The file reads back as what was written.
        importOrFail(ZapitImport::Mode::ServicesFile, out("latin1.xml"));
        QCOMPARE(value(QStringLiteral("SELECT name FROM Channels WHERE service_id = '65535'")),
            QStringLiteral("Ωmega"));
        QCOMPARE(value(QStringLiteral("SELECT name FROM Channels WHERE service_id = '2'")),
            QStringLiteral("Südwest HD"));
    }

    // Cancel aborts before any file exists. Yes goes on and narrows the myservices names to
    // channels with a bouquet entry. Channel 3 also has an entry, but its myservices name was
    // already empty after fixtureServices, so only channel 1 keeps one.
    void questionYesAndCancel()
    {
        fixtureServices();
        importOrFail(ZapitImport::Mode::BouquetsFile, fixture(QStringLiteral("bouquets.xml")));
        RecordingPrompt cancel(UserPrompt::Answer::Cancel);
        QVERIFY(
            !ZapitExport(cancel).ExportZapit(ZapitExport::Target::ServicesFile, out("x.xml"), ZapitFormat()));
        QVERIFY(!QFile::exists(out("x.xml")));
        RecordingPrompt yes(UserPrompt::Answer::Yes);
        QVERIFY(ZapitExport(yes).ExportZapit(ZapitExport::Target::ServicesFile, out("y.xml"), ZapitFormat()));
        // Only services in a bouquet stay in the selection.
        QCOMPARE(rows(QStringLiteral("SELECT CNr FROM Channels WHERE MyServices <> '' ORDER BY CNr")),
            QStringList({QStringLiteral("1")}));
    }

    // With no channels the export fails with the dbXML_Konvertieren item (0, 2) as its only
    // message and writes no file.
    void emptyServiceTable()
    {
        RecordingPrompt reporter(UserPrompt::Answer::No);
        QVERIFY(!ZapitExport(reporter).ExportZapit(
            ZapitExport::Target::ServicesFile, out("e.xml"), ZapitFormat()));
        QCOMPARE(reporter.messages, QStringList(TextTable::item(TextTable::dbXML_Konvertieren, 0, 2)));
        QVERIFY(!QFile::exists(out("e.xml")));
    }

    // The Receiver target works through callbacks. probe supplies the dialect. upload gets each
    // written local file with its remote name and returns whether the upload worked. makeWritable
    // is called with a flag that must end up true here.
    void receiverTargetHandsFilesOver()
    {
        fixtureServices();
        // The probe's dialect counts, not the caller's: the myservices form reaches the receiver.
        ZapitFormat probed;
        probed.flags = ZapitFormat::MyServices;
        probed.encoding = QStringLiteral("UTF-8");
        QStringList uploads;
        bool writable = false;
        ZapitExport::ReceiverSteps steps;
        // The probe returns the myservices flag even though the caller passes a default
        // ZapitFormat, so the output follows the probe.
        steps.probe = [probed] { return std::optional<ZapitFormat>(probed); };
        // Logs local>remote and succeeds only for a services.xml in the myservices form, with
        // action attributes, and a bouquets.xml with a ZAPIT root; any other output makes the
        // export fail.
        steps.upload = [&uploads](const QString& local, const QString& remote) {
            uploads << QFileInfo(local).fileName() + QLatin1Char('>') + remote;
            return readAll(local).contains(remote == QLatin1String("services.xml") ? "action=" : "<ZAPIT>");
        };
        steps.makeWritable = [&writable](bool ok) { writable = ok; };
        RecordingPrompt reporter(UserPrompt::Answer::No);
        QVERIFY(ZapitExport(reporter).ExportZapit(
            ZapitExport::Target::Receiver, QString(), ZapitFormat(), steps));
        // Services go up from a file named Temp0001.xml and bouquets from bouquets.xml, in that
        // order. Both local files must be gone from the application folder afterwards.
        QCOMPARE(uploads,
            QStringList(
                {QStringLiteral("Temp0001.xml>services.xml"), QStringLiteral("bouquets.xml>bouquets.xml")}));
        QVERIFY(writable);
        QVERIFY(!QFile::exists(AppState::AppFolder() + QStringLiteral("/Temp0001.xml")));
        QVERIFY(!QFile::exists(AppState::AppFolder() + QStringLiteral("/bouquets.xml")));
    }

    // Satellites whose position texts end alike ("9.0E" and "39.0E"): each keeps its own diseqc, position
    // and transponders through import and export, with the receiver's satellites.xml or the seed rows.
    void satelliteRoundTrip_data()
    {
        QTest::addColumn<QStringList>("satellites");
        QTest::addColumn<bool>("satellitesXml");
        // Each entry is a satellite name and its position joined by '|'; the test writes the
        // position attribute from it and looks the name up in Satellites.
        const auto row
            = [](const char* name, const QStringList& sats, bool xml) { QTest::newRow(name) << sats << xml; };
        const QString e9 = QStringLiteral("Eurobird 9 9.0E|90"),
                      e39 = QStringLiteral("Hellas Sat 2 39.0E|390");
        const QString e5 = QStringLiteral("Astra 1A, Sirius 2/3 5.0E|50"),
                      e45 = QStringLiteral("Intelsat 12 45.0E|450");
        const QString w5 = QStringLiteral("Atlantic Bird 3 5.0W|-50"),
                      w15 = QStringLiteral("Telstar12 15.0W|-150");
        // The same pairs appear in both orders, so a lookup that depends on which satellite comes
        // first fails at least one of the rows.
        row("9.0E 39.0E, satellites.xml", {e9, e39}, true);
        row("39.0E 9.0E, satellites.xml", {e39, e9}, true);
        row("45.0E 5.0E, satellites.xml", {e45, e5}, true);
        row("15.0W 5.0W, satellites.xml", {w15, w5}, true);
        row("all six, satellites.xml", {w15, e39, e45, w5, e9, e5}, true);
        row("15.0W 5.0W, seed rows", {w15, w5}, false);
        row("45.0E and two of 5.0E, seed rows",
            {QStringLiteral("Europe*Star 1 45.0E|450"), QStringLiteral("Sirius 5.0E|50"), e5}, false);
        // Two names share position 390, so the position alone cannot tell them apart.
        row("a name only its key knows, seed rows",
            {QStringLiteral("Hellas Sat 2 39.0E|390"), QStringLiteral("Hellas Sat 3 39.0E|390"),
                QStringLiteral("Thor 0.8W|-8")},
            false);
    }

    void satelliteRoundTrip()
    {
        QFETCH(QStringList, satellites);
        QFETCH(bool, satellitesXml);
        // Written in the export's own form, so that a faithful round trip gives back the same bytes.
        QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><zapit>");
        for (int i = 0; i < satellites.size(); ++i) {
            const QStringList parts = satellites.at(i).split(QLatin1Char('|'));
            // diseqc is the satellite's index in the list, so each satellite row can be checked by
            // its own value after import.
            text += QStringLiteral("<sat name=\"%1\" diseqc=\"%2\" position=\"%3\">")
                        .arg(parts.at(0).toHtmlEscaped())
                        .arg(i)
                        .arg(parts.at(1));
            for (int t = 0; t < 2; ++t) {
                // Two transponders per satellite, with ids 0x100*(i+1)+t. The second satellite
                // gets 0x0200 and 0x0201, with frequency 10700000+1000*512 = 11212000 for the
                // first, so ids, onids, frequencies and service ids never repeat across
                // satellites.
                const int tid = 0x100 * (i + 1) + t;
                text += QStringLiteral("<transponder id=\"%1\" onid=\"%2\" frequency=\"%3\" "
                                       "symbol_rate=\"27500000\" fec_inner=\"3\" polarization=\"%4\">")
                            .arg(tid, 4, 16, QLatin1Char('0'))
                            .arg(i + 1, 4, 16, QLatin1Char('0'))
                            .arg(10700000 + 1000 * tid)
                            .arg(t);
                text += QStringLiteral(
                    "<channel service_id=\"%1\" name=\"Sender %2-%3\" service_type=\"01\"/>")
                            .arg(tid, 4, 16, QLatin1Char('0'))
                            .arg(i)
                            .arg(t);
                text += QStringLiteral("</transponder>");
            }
            text += QStringLiteral("</sat>");
        }
        text += QStringLiteral("</zapit>");
        const QString input = out("input.xml");
        {
            QFile file(input);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
        }
        if (satellitesXml)
            QVERIFY(placeTmp(
                real(QStringLiteral("tuxbox_apps-satellites.xml")), QStringLiteral("satellites.xml")));
        importOrFail(ZapitImport::Mode::ServicesFile, input);

        // Every network has the satellite row of its own name, with its own diseqc.
        for (int i = 0; i < satellites.size(); ++i) {
            const QString name = satellites.at(i).section(QLatin1Char('|'), 0, 0);
            // Single quotes in a name are doubled for the SQL literal. Each satellite's Diseqc
            // must equal its index in the input.
            QCOMPARE(rows(QStringLiteral("SELECT Diseqc FROM Satellites WHERE Satellit = '%1'")
                              .arg(QString(name).replace(QLatin1Char('\''), QStringLiteral("''")))),
                QStringList{QString::number(i)});
        }

        ZapitFormat format;
        // Only the position flag, matching the attributes written into the input.
        format.flags = ZapitFormat::Position;
        RecordingPrompt reporter(UserPrompt::Answer::No);
        QVERIFY(ZapitExport(reporter).ExportZapit(
            ZapitExport::Target::ServicesFile, out("services.xml"), format));
        QCOMPARE(QString::fromUtf8(readAll(out("services.xml"))), text);
    }

    // Rows from RealZapitFiles: one services and one bouquets file name per receiver pair.
    void roundTrip_data() { RealZapitFiles::addReceiverPairRows(); }

    // Imports a real pair and exports both files in the dialect probed from those files. It then
    // imports the exports again, and every table must match row for row.
    void roundTrip()
    {
        QFETCH(QString, services);
        QFETCH(QString, bouquets);
        QVERIFY(placeRealReceiverFiles(services, bouquets));
        importOrFail(ZapitImport::Mode::ReceiverReplaceBouquets, QString());
        // Snapshot of five tables in a fixed order; Channel_Bouquets is limited to the listed
        // columns.
        const auto tables
            = [] {
                  return QStringList()
                      << rows(QStringLiteral("SELECT * FROM Satellites ORDER BY rowid"))
                      << rows(QStringLiteral("SELECT * FROM Transponder ORDER BY TNr"))
                      << rows(QStringLiteral("SELECT * FROM Channels ORDER BY CNr"))
                      << rows(QStringLiteral("SELECT * FROM Bouquets ORDER BY ID"))
                      << rows(QStringLiteral(
                             "SELECT CNr, Bouquet, serviceID, name, tsid, onid, sat_position, service "
                             "FROM Channel_Bouquets ORDER BY ID"));
              };
        const QStringList before = tables();

        const ZapitFormat format = probeOf(services, bouquets);
        RecordingPrompt reporter(UserPrompt::Answer::No);
        QVERIFY(ZapitExport(reporter).ExportZapit(
            ZapitExport::Target::ServicesFile, out("services.xml"), format));
        QVERIFY(ZapitExport(reporter).ExportZapit(
            ZapitExport::Target::BouquetsFile, out("bouquets.xml"), format));
        // The services export must be a single line with no newline, before the reimport runs.
        QVERIFY(!readAll(out("services.xml")).contains('\n'));
        importOrFail(ZapitImport::Mode::ServicesFile, out("services.xml"));
        importOrFail(ZapitImport::Mode::BouquetsFile, out("bouquets.xml"));
        QCOMPARE(tables(), before);
    }
};

QTEST_GUILESS_MAIN(TestZapitExport)
#include "test_ZapitExport.moc"
