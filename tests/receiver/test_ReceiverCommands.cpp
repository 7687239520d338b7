#include "AppState.h"
#include "Database.h"
#include "ReceiverCommands.h"
#include "ReceiverLogin.h"
#include "ReceiverState.h"
#include "RecordingUi.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include "Simulator.h"
#include "TestEnvironment.h"
#include "ZapitExport.h"

#include <QDomDocument>
#include <QSqlQuery>
#include <QtTest>

// The receiver subcommands against the simulator: get, put, test.
class TestReceiverCommands : public QObject
{
    Q_OBJECT

    TestEnvironment m_env;

    // Control bytes of one FTP session that end after the download of services.xml began and before it was
    // confirmed.
    static constexpr int firstDownloadBytes = 700;

    static QByteArray uploaded(const QJsonObject& upload)
    {
        QFile file(upload.value(QStringLiteral("copy")).toString());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The file the export writes from the database in the dialect the probe found.
    static QByteArray expectedExport(bool myservices, bool services)
    {
        struct KeepSelection : ZapitReporter
        {
            void message(Icon, const QString&) override { }
            Answer ask(Icon, const QString&, const QString&, bool) override { return Answer::No; }
        } reporter;
        const QString path = AppState::AppFolder() + QStringLiteral("/expected.xml");
        if (!Database::openShared(AppState::DbPath()))
            return {};
        ZapitExport exporter(reporter);
        const bool written = services
            ? exporter.writeServices(path,
                myservices ? ZapitExport::Form::MyServices : ZapitExport::Form::Plain, ZapitFormat::current())
            : exporter.writeBouquets(path, ZapitFormat::current());
        Database::closeShared();
        QFile file(path);
        return written && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QStringList channelRows()
    {
        QStringList rows;
        QSqlQuery query(Database::shared());
        query.exec(QStringLiteral("SELECT CNr, name, MyServices FROM Channels ORDER BY CNr"));
        while (query.next())
            rows << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString()
                    + QLatin1Char('|') + query.value(2).toString();
        return rows;
    }

private slots:
    void init() { ReceiverState::reset(); }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("myservices");
        QTest::newRow("plain") << QStringLiteral("127.0.5.81") << false;
        QTest::newRow("myservices") << QStringLiteral("127.0.5.82") << true;
    }
    void roundTrip()
    {
        QFETCH(QString, address);
        QFETCH(bool, myservices);
        Simulator sim;
        QVERIFY(sim.start(
            address, myservices ? QStringList{QStringLiteral("--with-myservices")} : QStringList()));
        useReceiver(address);
        RecordingUi ui;
        QCOMPARE(ReceiverCommands::runCommandLine({QStringLiteral("get")}), 0);
        // A selection name and a bouquet changed in the database, with characters outside ASCII.
        QVERIFY(Database::openShared(AppState::DbPath()));
        QSqlQuery change(Database::shared());
        QVERIFY(change.exec(
            QStringLiteral("UPDATE Channels SET MyServices = 'Erstes \u00c4' WHERE name = 'Das Erste'")));
        QCOMPARE(change.numRowsAffected(), 1);
        QVERIFY(
            change.exec(QStringLiteral("UPDATE Bouquets SET name = '\u00d6ffentliche' WHERE name = 'ARD'")));
        QCOMPARE(change.numRowsAffected(), 1);
        Database::closeShared();
        QCOMPARE(ReceiverCommands::runCommandLine({QStringLiteral("put")}), 0);

        const QList<QJsonObject> uploads = sim.log(QStringLiteral("ftp"), QStringLiteral("upload"));
        QCOMPARE(uploads.size(), 2);
        const QString zapit = QStringLiteral("/var/tuxbox/config/zapit/");
        QCOMPARE(uploads.value(0).value(QStringLiteral("path")).toString(),
            zapit + (myservices ? QStringLiteral("myservices.xml") : QStringLiteral("services.xml")));
        QCOMPARE(uploads.value(1).value(QStringLiteral("path")).toString(),
            zapit + QStringLiteral("bouquets.xml"));
        QStringList lines;
        for (const QJsonObject& command : sim.log(QStringLiteral("telnet"), QStringLiteral("command")))
            lines << command.value(QStringLiteral("line")).toString();
        QCOMPARE(lines,
            (QStringList{QStringLiteral("chmod 666 ") + zapit + QStringLiteral("services.xml"),
                QStringLiteral("chmod 666 ") + zapit + QStringLiteral("bouquets.xml")}));
        const QList<QJsonObject> logins = sim.log(QStringLiteral("telnet"), QStringLiteral("login"));
        QCOMPARE(logins.size(), 1);
        QVERIFY(logins.value(0).value(QStringLiteral("ok")).toBool());

        // What arrived is byte for byte what the export wrote, in the receiver's Latin-1.
        const QByteArray services = uploaded(uploads.value(0));
        const QByteArray bouquets = uploaded(uploads.value(1));
        QCOMPARE(services, expectedExport(myservices, true));
        QCOMPARE(bouquets, expectedExport(myservices, false));
        const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>";
        QVERIFY(services.startsWith(declaration));
        QVERIFY(bouquets.startsWith(declaration));
        QVERIFY(services.contains("name=\"Erstes \xc4\""));
        QVERIFY(!services.contains("\xc3\x84"));
        QVERIFY(bouquets.contains("<Bouquet name=\"\xd6"
                                  "ffentliche\""));
        QVERIFY(!bouquets.contains("name=\"ARD\""));
        QCOMPARE(services.contains("action=\""), myservices);
        // The early dialect: no transport stream ids or positions in the bouquets.
        QVERIFY(!bouquets.contains("tsid="));
        QVERIFY(!bouquets.contains("sat_position="));
        QDomDocument parsed;
        QVERIFY(parsed.setContent(bouquets));
        QCOMPARE(parsed.documentElement()
                     .elementsByTagName(QStringLiteral("Bouquet"))
                     .item(0)
                     .toElement()
                     .attribute(QStringLiteral("name")),
            QStringLiteral("\u00d6ffentliche"));
    }

    void cutOffDownloadLeavesDatabase()
    {
        const QString address = QStringLiteral("127.0.5.84");
        {
            Simulator sim;
            QVERIFY(sim.start(address));
            useReceiver(address);
            RecordingUi ui;
            QCOMPARE(ReceiverCommands::runCommandLine({QStringLiteral("get")}), 0);
        }
        QVERIFY(Database::openShared(AppState::DbPath()));
        QVERIFY(QSqlQuery(Database::shared())
                    .exec(QStringLiteral(
                        "UPDATE Channels SET MyServices = 'Mein Sender' WHERE name = 'Das Erste'")));
        const QStringList before = channelRows();
        Database::closeShared();

        // The FTP server closes the connection after the first bytes of the second download.
        ReceiverState::reset();
        Simulator sim;
        QVERIFY(sim.start(
            address, {QStringLiteral("--fault"), QStringLiteral("drop:ftp:%1").arg(firstDownloadBytes)}));
        RecordingUi ui;
        QCOMPARE(ReceiverCommands::runCommandLine({QStringLiteral("get")}), 1);
        // The simulator logs a download once its data connection has wound down.
        QTRY_COMPARE(sim.log(QStringLiteral("ftp"), QStringLiteral("download")).size(), 1);
        QCOMPARE(ui.icons.value(0), ReceiverUi::Icon::Stop);
        QVERIFY(Database::openShared(AppState::DbPath()));
        QCOMPARE(channelRows(), before);
        Database::closeShared();
    }

    void info_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expected");
        QTest::newRow("version 2") << QStringLiteral("127.0.5.85") << QStringLiteral("2")
                                   << QStringLiteral(
                                          "Webserver-Version: 2\nModus: Radio\nSender: %1 Bayern 3\n");
        QTest::newRow("version 3") << QStringLiteral("127.0.5.86") << QStringLiteral("3")
                                   << QStringLiteral(
                                          "Webserver-Version: 3\nModus: Radio\nSender: %1 Bayern 3\n");
    }
    void info()
    {
        QFETCH(QString, address);
        QFETCH(QString, version);
        QFETCH(QString, expected);
        Simulator sim;
        QVERIFY(sim.start(address,
            {QStringLiteral("--httpd-version"), version, QStringLiteral("--mode"), QStringLiteral("radio"),
                QStringLiteral("--channel"), QStringLiteral("Bayern 3")}));
        useReceiver(address);
        RecordingUi ui;
        QString text;
        QVERIFY(ReceiverCommands::info(&text));
        const QString id = text.section(QLatin1Char('\n'), 2, 2).section(QLatin1Char(' '), 1, 1);
        QVERIFY(!id.isEmpty());
        QCOMPARE(text, expected.arg(id));
        // The same from the command line, with exit status 0.
        QCOMPARE(ReceiverCommands::runCommandLine({QStringLiteral("info")}), 0);
    }

    void infoWithoutReceiverFails()
    {
        useReceiver(QStringLiteral("127.0.5.87"));
        RecordingUi ui;
        QCOMPARE(ReceiverCommands::runCommandLine({QStringLiteral("info")}), 1);
        QCOMPARE(ui.connectionWindows, 1);
    }

    void testCommand()
    {
        const QString address = QStringLiteral("127.0.5.83");
        Simulator sim;
        QVERIFY(sim.start(address));
        useReceiver(address);
        RecordingUi ui;
        QCOMPARE(ReceiverCommands::runCommandLine({QStringLiteral("test")}), 0);
        QCOMPARE(ui.connectionWindows, 1);
        QCOMPARE(ui.connectionResults.value(0), QStringLiteral("OK"));
    }
};

QTEST_GUILESS_MAIN(TestReceiverCommands)
#include "test_ReceiverCommands.moc"
