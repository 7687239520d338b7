/*
 * Runs FtpTransfer against a simulated receiver started inside each test, in its get, put and
 * probe modes and in its failure paths. A get writes each remote file under the local name plus
 * .tmp. A put uploads a local file, which the simulator logs together with a copy. A probe fills
 * FormatFlags and XmlDeclaration in the receiver state. RecordingUi hooks the receiver to count
 * connection windows and messages, which is how the tests tell reported failures from silent ones.
 * The pure probe helpers are also checked on XML held in memory.
 */
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "core/TextTable.h"
#include "receiver/FtpTransfer.h"
#include "receiver/ReceiverState.h"
#include "tests/receiver/ReceiverTestCase.h"
#include "tests/receiver/RecordingUi.h"
#include "tests/support/ReceiverLogin.h"
#include "tests/support/Simulator.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

#include <memory>

// FtpTransfer against the simulator: get, put, probe and the failures.
class TestFtpTransfer : public ReceiverTestCase
{
    Q_OBJECT

    TestEnvironment m_env;
    // Remote folder of the zapit files on the simulated receiver. It ends in a slash, so file
    // names are appended directly.
    const QString m_zapit = QStringLiteral("/var/tuxbox/config/zapit/");
    // The simulator's sample copies of the same files, used as the reference for what a get must
    // produce.
    const QString m_sample
        = QStringLiteral(KANALWERK_SOURCE_DIR "/tools/dbox-sim/sample/var/tuxbox/config/zapit/");

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        // An unreadable file reads as a fixed marker instead of empty bytes, which keeps it apart
        // from an existing empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QString local(const QString& name) const { return m_env.dataFolder() + QLatin1Char('/') + name; }

private:
private slots:
    void init()
    {
        renewReceiver();
        // Clears files left by earlier tests, so the .tmp existence checks see only this test's
        // downloads.
        for (const QString& name : QDir(m_env.dataFolder()).entryList(QDir::Files))
            QFile::remove(local(name));
    }

    void probeFlags_data()
    {
        QTest::addColumn<QByteArray>("services");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("declaration");
        // Satellite and cable data give different service flags. The declaration comes back in one
        // form: double-quoted, lower-case names, version first, whatever quoting or case the file
        // used.
        QTest::newRow("sat latin-1") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<zapit><sat position=\"192\"><transponder "
            "inversion=\"2\">") << 3 << QStringLiteral("version=\"1.0\" encoding=\"iso-8859-1\"");
        QTest::newRow("cable utf-8") << QByteArray(
            "<?xml version='1.0' ENCODING=\"UTF-8\"?><zapit><cable name=\"x\"><channel channel_nr=\"1\"")
                                     << 132 << QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"");
        // Without a declaration, the result is version 1.0 in UTF-8, and no service flags are set.
        QTest::newRow("no declaration")
            << QByteArray("<zapit>") << 0 << QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"");
    }
    void probeFlags()
    {
        QFETCH(QByteArray, services);
        QFETCH(int, flags);
        QFETCH(QString, declaration);
        QCOMPARE(probeServiceFlags(services), flags);
        QCOMPARE(probeXmlDeclaration(services), declaration);
        // Both missing bouquet data and the form with tsid and sat_position give 48; the older
        // form with onid and sat gives 64.
        QCOMPARE(probeBouquetFlags(nullptr), 48);
        const QByteArray bouquets("<channel serviceID=\"1\" tsid=\"2\" sat_position=\"3\"/>");
        QCOMPARE(probeBouquetFlags(&bouquets), 48);
        const QByteArray old("<channel serviceID=\"1\" onid=\"2\" sat=\"3\"/>");
        QCOMPARE(probeBouquetFlags(&old), 64);
    }

    void get_data()
    {
        QTest::addColumn<bool>("myservices");
        QTest::newRow("without myservices") << false;
        QTest::newRow("with myservices") << true;
    }
    void get()
    {
        QFETCH(bool, myservices);
        Simulator sim;
        QVERIFY(sim.startAsReceiver(
            myservices ? QStringList{QStringLiteral("--with-myservices")} : QStringList()));
        RecordingUi ui(receiver());
        // Each get writes to the local name plus .tmp, and that is the file the comparisons below
        // read.
        QVERIFY(FtpTransfer(receiver(), local(QStringLiteral("services.xml")),
            m_zapit + QStringLiteral("services.xml"), FtpMode::Get));
        QVERIFY(FtpTransfer(receiver(), local(QStringLiteral("bouquets.xml")),
            m_zapit + QStringLiteral("bouquets.xml"), FtpMode::Get));
        QCOMPARE(
            read(local(QStringLiteral("services.xml.tmp"))), read(m_sample + QStringLiteral("services.xml")));
        QCOMPARE(
            read(local(QStringLiteral("bouquets.xml.tmp"))), read(m_sample + QStringLiteral("bouquets.xml")));
        // Whether myservices.xml exists on the receiver decides if a get also fetches it, although
        // neither call names it.
        QCOMPARE(QFile::exists(local(QStringLiteral("myservices.xml.tmp"))), myservices);
        if (myservices)
            QCOMPARE(read(local(QStringLiteral("myservices.xml.tmp"))),
                read(QStringLiteral(KANALWERK_SOURCE_DIR "/tools/dbox-sim/sample-extra/myservices.xml")));
        // The second transfer of the run does not check telnet again.
        QCOMPARE(sim.log(QStringLiteral("telnet"), QStringLiteral("connect")).size(), 1);
        // The successful telnet check is kept in the state, which is what lets the second transfer
        // skip it.
        QVERIFY(receiver().ConnectionVerified);
        QVERIFY(ui.messages.isEmpty());
    }

    void put_data()
    {
        QTest::addColumn<bool>("myservices");
        QTest::addColumn<QString>("stored");
        QTest::newRow("services") << false << QStringLiteral("services.xml");
        QTest::newRow("as myservices") << true << QStringLiteral("myservices.xml");
    }
    void put()
    {
        QFETCH(bool, myservices);
        QFETCH(QString, stored);
        Simulator sim;
        QVERIFY(sim.startAsReceiver(
            myservices ? QStringList{QStringLiteral("--with-myservices")} : QStringList()));
        RecordingUi ui(receiver());
        // The content holds a two-byte UTF-8 character, so the comparison shows the put sends the
        // bytes unchanged.
        const QByteArray content("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zapit>\xc3\xa9</zapit>\n");
        QFile file(local(QStringLiteral("services.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QVERIFY(
            FtpTransfer(receiver(), file.fileName(), m_zapit + QStringLiteral("services.xml"), FtpMode::Put));
        const QList<QJsonObject> uploads = sim.log(QStringLiteral("ftp"), QStringLiteral("upload"));
        QCOMPARE(uploads.size(), 1);
        // When the receiver has myservices.xml, a put aimed at services.xml is stored as
        // myservices.xml instead.
        QCOMPARE(uploads.first().value(QStringLiteral("path")).toString(), m_zapit + stored);
        // The simulator keeps a copy of each upload, and its bytes must equal what was written
        // locally.
        QCOMPARE(read(uploads.first().value(QStringLiteral("copy")).toString()), content);
    }

    void probe_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("declaration");
        // The sample probes to 2; with myservices present the result is 8 + 2, so that file adds
        // 8.
        QTest::newRow("sample") << QStringList() << 2
                                << QStringLiteral("version=\"1.0\" encoding=\"iso-8859-1\"");
        QTest::newRow("sample with myservices") << QStringList{QStringLiteral("--with-myservices")} << (8 + 2)
                                                << QStringLiteral("version=\"1.0\" encoding=\"iso-8859-1\"");
        // These services come without a bouquets.xml. The row marks this case with -1, and the
        // expectation is computed in the test instead.
        QTest::newRow("no bouquets.xml") << QStringList{QStringLiteral("--services"),
            QStringLiteral(KANALWERK_TESTDATA_DIR "/zapit-real/commando-services.xml")}
                                         << -1 << QString();
    }
    void probe()
    {
        QFETCH(QStringList, args);
        QFETCH(int, flags);
        QFETCH(QString, declaration);
        Simulator sim;
        QVERIFY(sim.startAsReceiver(args));
        RecordingUi ui(receiver());
        QVERIFY(FtpTransfer(receiver(), local(QStringLiteral("services.xml")),
            m_zapit + QStringLiteral("services.xml"), FtpMode::Probe));
        if (flags < 0) {
            // Without bouquets.xml the probe assumes the newer bouquet form.
            QCOMPARE(receiver().FormatFlags & (16 | 32 | 64), 16 | 32);
            const QByteArray head
                = read(QStringLiteral(KANALWERK_TESTDATA_DIR "/zapit-real/commando-services.xml")).left(1024);
            // The service part equals what probeServiceFlags finds in the first 1024 bytes of the
            // file, with 16 and 32 added for the assumed bouquet form.
            QCOMPARE(receiver().FormatFlags, probeServiceFlags(head) + 16 + 32);
            QCOMPARE(receiver().XmlDeclaration, probeXmlDeclaration(head));
        } else {
            QCOMPARE(receiver().FormatFlags, flags);
            QCOMPARE(receiver().XmlDeclaration, declaration);
        }
        QVERIFY(ui.messages.isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("messages");
        const QString fault = QStringLiteral("--fault");
        // A refused connection and a wrong FTP password each open one connection window and show
        // no message. A missing remote file shows one message and no window.
        QTest::newRow("ftp refused") << QStringList{fault, QStringLiteral("refuse:ftp")}
                                     << QStringLiteral("vkrz7") << 1 << 0;
        QTest::newRow("wrong password")
            << QStringList{fault, QStringLiteral("wrong-password:ftp")} << QStringLiteral("vkrz7") << 1 << 0;
        QTest::newRow("file missing") << QStringList{QStringLiteral("--services"),
            QStringLiteral(KANALWERK_TESTDATA_DIR "/zapit-real/commando-services.xml")}
                                      << QStringLiteral("vkrz7") << 0 << 1;
    }
    void failures()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, password);
        QFETCH(int, windows);
        QFETCH(int, messages);
        Simulator sim;
        QVERIFY(sim.startAsReceiver(args, password));
        RecordingUi ui(receiver());
        QVERIFY(!FtpTransfer(receiver(), local(QStringLiteral("bouquets.xml")),
            m_zapit + QStringLiteral("bouquets.xml"), FtpMode::Get));
        QCOMPARE(ui.connectionWindows, windows);
        // A failed connection shows link state 10 and the result Err in its window.
        if (windows) {
            QCOMPARE(ui.connectionLinkStates.value(0), 10);
            QCOMPARE(ui.connectionResults.value(0), QStringLiteral("Err"));
        }
        QCOMPARE(ui.messages.size(), messages);
        // A failed get leaves no partial .tmp file behind.
        QVERIFY(!QFile::exists(local(QStringLiteral("bouquets.xml.tmp"))));
    }

    void noAddress()
    {
        // An empty stored IP stops the transfer before any connection, with text 0 of the table as
        // the only message and no window.
        Settings::write(SettingsKeys::Login, SettingsKeys::IP, QString());
        RecordingUi ui(receiver());
        QVERIFY(!FtpTransfer(receiver(), local(QStringLiteral("services.xml")),
            m_zapit + QStringLiteral("services.xml"), FtpMode::Get));
        QCOMPARE(ui.messages, QStringList{TextTable::text(TextTable::dbInternet_Prozeduren, 0)});
        QCOMPARE(ui.connectionWindows, 0);
    }

    void telnetSilentStopsTransfer()
    {
        Simulator sim;
        // A silent telnet server makes the check end with Err. The transfer then stops before FTP
        // is tried, as the empty FTP connect log shows.
        QVERIFY(sim.startAsReceiver({QStringLiteral("--fault"), QStringLiteral("silent:telnet")}));
        RecordingUi ui(receiver());
        QVERIFY(!FtpTransfer(receiver(), local(QStringLiteral("services.xml")),
            m_zapit + QStringLiteral("services.xml"), FtpMode::Get));
        QCOMPARE(receiver().TelnetResult, QStringLiteral("Err"));
        QCOMPARE(ui.connectionWindows, 1);
        QVERIFY(sim.log(QStringLiteral("ftp"), QStringLiteral("connect")).isEmpty());
        QVERIFY(!receiver().ConnectionVerified);
    }
};

QTEST_GUILESS_MAIN(TestFtpTransfer)
#include "test_FtpTransfer.moc"
