#include "Database.h"
#include "ReceiverCommands.h"
#include "ReceiverLogin.h"
#include "RecordingUi.h"
#include "ReceiverState.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include "Simulator.h"
#include "TestEnvironment.h"

#include <QSqlQuery>
#include <QtTest>

// The receiver subcommands against the simulator: get, put, test.
class TestReceiverCommands : public QObject
{
    Q_OBJECT

    TestEnvironment m_env;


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
        QVERIFY(sim.start(address, myservices ? QStringList{QStringLiteral("--with-myservices")} : QStringList()));
        useReceiver(address);
        RecordingUi ui;
        QCOMPARE(ReceiverCommands::runCommandLine({QStringLiteral("get")}), 0);
        QCOMPARE(ReceiverCommands::runCommandLine({QStringLiteral("put")}), 0);
        const QList<QJsonObject> uploads = sim.log(QStringLiteral("ftp"), QStringLiteral("upload"));
        QCOMPARE(uploads.size(), 2);
        const QString zapit = QStringLiteral("/var/tuxbox/config/zapit/");
        QCOMPARE(uploads.value(0).value(QStringLiteral("path")).toString(),
            zapit + (myservices ? QStringLiteral("myservices.xml") : QStringLiteral("services.xml")));
        QCOMPARE(uploads.value(1).value(QStringLiteral("path")).toString(), zapit + QStringLiteral("bouquets.xml"));
        QStringList lines;
        for (const QJsonObject& command : sim.log(QStringLiteral("telnet"), QStringLiteral("command")))
            lines << command.value(QStringLiteral("line")).toString();
        QCOMPARE(lines, (QStringList{QStringLiteral("chmod 666 ") + zapit + QStringLiteral("services.xml"),
                            QStringLiteral("chmod 666 ") + zapit + QStringLiteral("bouquets.xml")}));
        QCOMPARE(sim.log(QStringLiteral("telnet"), QStringLiteral("login")).size(), 1);
        // The uploaded files keep the receiver's declared encoding.
        QFile sent(uploads.value(1).value(QStringLiteral("copy")).toString());
        QVERIFY(sent.open(QIODevice::ReadOnly));
        QVERIFY(sent.readAll().toLower().startsWith("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"));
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
