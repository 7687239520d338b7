/*
 * Runs HttpRequest against the simulator for web-server versions 2 and 3 and checks where each
 * request kind stores its result. Version requests check telnet first and fill HttpdVersion. Mode
 * requests fill ReceiverMode. ShortText and WholeText put the reply into ReplyText, the first cut
 * at 16 bytes. Reference bodies are read over a raw socket, and failures are checked both for
 * staying silent and for showing a message through RecordingUi.
 */
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "core/TextTable.h"
#include "receiver/HttpRequest.h"
#include "receiver/ReceiverState.h"
#include "tests/receiver/ReceiverTestCase.h"
#include "tests/receiver/RecordingUi.h"
#include "tests/support/LoopbackAddress.h"
#include "tests/support/Simulator.h"
#include "tests/support/TestEnvironment.h"

#include <QTcpSocket>
#include <QtTest>

#include <memory>

// The control client against the simulator, for web-server versions 2 and 3.
class TestHttpRequest : public ReceiverTestCase
{
    Q_OBJECT

private:
    // The body of a GET, read by hand over a plain socket (independent of libcurl).
    static QByteArray rawBody(const QString& address, const QByteArray& path)
    {
        QTcpSocket socket;
        socket.connectToHost(address, 80);
        if (!socket.waitForConnected(3000))
            return {};
        socket.write("GET " + path + " HTTP/1.0\r\nHost: " + address.toLatin1() + "\r\n\r\n");
        QByteArray all;
        // Reads until the server closes the connection or stays quiet for 3 seconds; the final
        // readAll collects bytes that came with the close.
        while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(3000))
            all += socket.readAll();
        all += socket.readAll();
        // The body starts after the first blank line, and a reply without one gives empty bytes.
        const qsizetype end = all.indexOf("\r\n\r\n");
        return end < 0 ? QByteArray() : all.mid(end + 4);
    }

    static QString url(const QString& address, const char* path)
    {
        // Builds a plain http URL, so path must begin with a slash.
        return QStringLiteral("http://") + address + QLatin1String(path);
    }

    TestEnvironment m_env;

private:
private slots:
    void init() { renewReceiver(); }

    void parsing_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("mode");
        // leadingNumber skips blanks and reads digits up to the first non-digit, giving 0 when
        // there are none; " 12ab" gives 12. Replies starting with radio, after blanks and in
        // either case, give mode 2, while tv, unknown text and an empty reply give 1.
        QTest::newRow("three") << QByteArray("3") << 3 << 1;
        QTest::newRow("radio") << QByteArray("radio\r\n") << 0 << 2;
        QTest::newRow("blanks then R") << QByteArray("  Radio") << 0 << 2;
        QTest::newRow("tv") << QByteArray("tv\r\n") << 0 << 1;
        QTest::newRow("unknown") << QByteArray("unknown\r\n") << 0 << 1;
        QTest::newRow("number with tail") << QByteArray(" 12ab") << 12 << 1;
        QTest::newRow("empty") << QByteArray() << 0 << 1;
    }
    void parsing()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, number);
        QFETCH(int, mode);
        QCOMPARE(leadingNumber(reply), number);
        QCOMPARE(modeFromReply(reply), mode);
    }

    void kinds_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("httpd 2") << 2;
        QTest::newRow("httpd 3") << 3;
    }
    void kinds()
    {
        QFETCH(int, version);
        Simulator sim;
        // The simulator starts in radio mode, so the first mode read gives 2.
        QVERIFY(sim.start({QStringLiteral("--httpd-version"), QString::number(version),
            QStringLiteral("--mode"), QStringLiteral("radio"), QStringLiteral("--services"),
            QStringLiteral(KANALWERK_TESTDATA_DIR "/zapit-real/commando-services.xml"),
            QStringLiteral("--bouquets"),
            QStringLiteral(KANALWERK_TESTDATA_DIR "/zapit-real/commando-bouquets.xml")}));
        const QString address = sim.address();
        Settings::write(SettingsKeys::Login, SettingsKeys::IP, address);
        RecordingUi ui(receiver());

        // Kind 5 to the receiver's own address: telnet check first, then the version.
        QVERIFY(HttpRequest(receiver(), url(address, "/control/info?httpdversion"), HttpKind::Version));
        QCOMPARE(receiver().HttpdVersion, version);
        QCOMPARE(sim.log(QStringLiteral("telnet"), QStringLiteral("connect")).size(), 1);

        QVERIFY(HttpRequest(receiver(), url(address, "/control/getmode"), HttpKind::Mode));
        QCOMPARE(receiver().ReceiverMode, 2);
        // Switching to tv through a ShortText request makes the next mode read give 1.
        QVERIFY(HttpRequest(receiver(), url(address, "/control/setmode?tv"), HttpKind::ShortText));
        QVERIFY(HttpRequest(receiver(), url(address, "/control/getmode"), HttpKind::Mode));
        QCOMPARE(receiver().ReceiverMode, 1);

        // Kind 7: a reply of more than 1024 bytes arrives whole and in order.
        const QByteArray list = rawBody(address, "/control/channellist");
        // The reference must exceed 1024 bytes for the comparison below to show that long replies
        // are not cut.
        QVERIFY2(list.size() > 1024, qPrintable(QString::number(list.size())));
        QVERIFY(HttpRequest(receiver(), url(address, "/control/channellist"), HttpKind::WholeText));
        QCOMPARE(receiver().ReplyText.toLatin1(), list);

        // Kind 4: cut at 16 bytes.
        QVERIFY(HttpRequest(receiver(), url(address, "/control/channellist"), HttpKind::ShortText));
        QCOMPARE(receiver().ReplyText.toLatin1(), list.left(16));

        // The zapto reply ends in a newline, and the ShortText kind keeps it.
        QVERIFY(HttpRequest(receiver(), url(address, "/control/zapto"), HttpKind::ShortText));
        QCOMPARE(receiver().ReplyText.toLatin1(), rawBody(address, "/control/zapto"));
        QVERIFY(receiver().ReplyText.endsWith(QLatin1Char('\n')));

        const QList<QJsonObject> requests = sim.log(QStringLiteral("http"), QStringLiteral("request"));
        QVERIFY(!requests.isEmpty());
        QVERIFY(ui.messages.isEmpty());
    }

    void failureThenSuccess()
    {
        // Nothing listens on this address yet; the simulator is started on it later in the same
        // test.
        const QString address = LoopbackAddress::unused();
        Settings::write(SettingsKeys::Login, SettingsKeys::IP, address);
        RecordingUi ui(receiver());
        // Nothing listens yet: a ShortText request fails silently.
        QVERIFY(!HttpRequest(receiver(), url(address, "/control/getmode"), HttpKind::ShortText));
        QVERIFY(ui.messages.isEmpty());
        Simulator sim;
        QVERIFY(sim.startAt(address));
        // Once the simulator listens, the same request succeeds, so the first failure left nothing
        // in the state that blocks a retry.
        QVERIFY(HttpRequest(receiver(), url(address, "/control/getmode"), HttpKind::ShortText));
        QCOMPARE(receiver().ReplyText, QStringLiteral("tv\r\n"));
    }

    void versionRequestChecksTelnetFirst()
    {
        const QString address = LoopbackAddress::unused();
        Simulator sim;
        QVERIFY(sim.startAt(address, {QStringLiteral("--fault"), QStringLiteral("refuse:telnet")}));
        Settings::write(SettingsKeys::Login, SettingsKeys::IP, address);
        RecordingUi ui(receiver());
        // With telnet refused, the version request stops after the check. The window shows Err,
        // HttpdVersion stays 0, and no HTTP request reaches the simulator.
        QVERIFY(!HttpRequest(receiver(), url(address, "/control/info?httpdversion"), HttpKind::Version));
        QCOMPARE(ui.connectionWindows, 1);
        QCOMPARE(ui.connectionResults.value(0), QStringLiteral("Err"));
        QCOMPARE(receiver().HttpdVersion, 0);
        QVERIFY(sim.log(QStringLiteral("http"), QStringLiteral("request")).isEmpty());
    }

    void versionFailureShowsMessage()
    {
        const QString address = LoopbackAddress::unused();
        Simulator sim;
        QVERIFY(sim.startAt(address, {QStringLiteral("--fault"), QStringLiteral("refuse:http")}));
        Settings::write(SettingsKeys::Login, SettingsKeys::IP, address);
        RecordingUi ui(receiver());
        // When the web server is refused after a good telnet check, the version request shows text
        // 4 with a critical icon.
        QVERIFY(!HttpRequest(receiver(), url(address, "/control/info?httpdversion"), HttpKind::Version));
        QCOMPARE(ui.messages, QStringList{TextTable::text(TextTable::dbInternet_Prozeduren, 4)});
        QCOMPARE(ui.icons.value(0), UserPrompt::Icon::Critical);
        // A failing Mode request afterwards adds no further message.
        QVERIFY(!HttpRequest(receiver(), url(address, "/control/getmode"), HttpKind::Mode));
        QCOMPARE(ui.messages.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestHttpRequest)
#include "test_HttpRequest.moc"
