/*
 * Tests TestConnection and the telnet job it starts. Each test points the receiver at a telnet
 * peer, calls TestConnection with a TelnetMode, then checks the receiver's fields, what a
 * RecordingUi saw, and what the peer received. The peer is either a Simulator started as a
 * receiver with fault or password options, or a QTcpServer on port 23 of an unused loopback
 * address that the test scripts itself. MakeWritable tests go on to wait for the job through
 * waitForTelnetJob or telnetJobRunning, because the conversation continues after TestConnection
 * has returned.
 */
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "core/TextTable.h"
#include "receiver/ReceiverState.h"
#include "receiver/ReceiverTexts.h"
#include "receiver/TelnetJob.h"
#include "receiver/TestConnection.h"
#include "tests/receiver/ReceiverTestCase.h"
#include "tests/receiver/RecordingUi.h"
#include "tests/support/LoopbackAddress.h"
#include "tests/support/ReceiverLogin.h"
#include "tests/support/Simulator.h"
#include "tests/support/TestEnvironment.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

// TestConnection and the telnet conversation, against the simulator and a peer of the test's own.
class TestTelnetJob : public ReceiverTestCase
{
    Q_OBJECT

    TestEnvironment m_env;

private:
private slots:
    // QtTest calls init before every test function, so each test starts from renewReceiver(2000)
    // rather than from state left by the previous test.
    void init() { renewReceiver(2000); }

    // Each row gives the simulator fault (empty for none), the mode, the expected return and
    // TelnetResult, the expected LinkState and the expected number of connection windows. For
    // example, "refused" expects false, "Err", LinkState 9 and one window.
    void check_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<TelnetMode>("mode");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("linkState");
        QTest::addColumn<int>("windows");
        // Of the two rows that answer, only the CheckAndShow one expects a window; the failing
        // "silent" row expects one even in SilentCheck mode.
        QTest::newRow("silent check answers") << QString() << TelnetMode::SilentCheck << true << 7 << 0;
        QTest::newRow("shown check answers") << QString() << TelnetMode::CheckAndShow << true << 7 << 1;
        QTest::newRow("silent") << QStringLiteral("silent:telnet") << TelnetMode::SilentCheck << false << 7
                                << 1;
        QTest::newRow("refused") << QStringLiteral("refuse:telnet") << TelnetMode::CheckAndShow << false << 9
                                 << 1;
    }
    void check()
    {
        QFETCH(QString, fault);
        QFETCH(TelnetMode, mode);
        QFETCH(bool, ok);
        QFETCH(int, linkState);
        QFETCH(int, windows);
        Simulator sim;
        QStringList args;
        // With no fault, the simulator starts with no extra arguments.
        if (!fault.isEmpty())
            args << QStringLiteral("--fault") << fault;
        QVERIFY(sim.startAsReceiver(args));
        const QString address = sim.address();
        RecordingUi ui(receiver());
        // Besides the return value, the call must leave the telnet job's kind, host and mode in
        // JobText for the checks below.
        QCOMPARE(TestConnection(receiver(), address, mode), ok);
        QCOMPARE(receiver().TelnetResult, ok ? QStringLiteral("OK") : QStringLiteral("Err"));
        QCOMPARE(receiver().JobText.kind, TransferJob::Kind::Telnet);
        QCOMPARE(receiver().JobText.host, address);
        QCOMPARE(receiver().JobText.telnetMode, mode);
        QCOMPARE(receiver().LinkState, linkState);
        QCOMPARE(ui.connectionWindows, windows);
        // The first recorded result is compared only when a window opened, since value(0) on an
        // empty list would give an empty string.
        if (windows)
            QCOMPARE(ui.connectionResults.value(0), receiver().TelnetResult);
    }

    // The password feeds both the simulator and the settings, so login succeeds in both rows. Only
    // the upload flag changes what the UI shows.
    void chmodConversation_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("uploaded");
        QTest::newRow("with password, after upload") << QStringLiteral("vkrz7") << true;
        QTest::newRow("no password, upload failed") << QString() << false;
    }
    void chmodConversation()
    {
        QFETCH(QString, password);
        QFETCH(bool, uploaded);
        Simulator sim;
        QVERIFY(sim.startAsReceiver({QStringLiteral("--password"), password}));
        const QString address = sim.address();
        Settings::write(SettingsKeys::Login, SettingsKeys::Password, password);
        // This flag alone decides whether the progress message is expected below.
        receiver().LastUploadSucceeded = uploaded;
        RecordingUi ui(receiver());
        QVERIFY(TestConnection(receiver(), address, TelnetMode::MakeWritable));
        // TestConnection returns once the check passes, while the chmod conversation may still be
        // running, so the test polls for up to 10 s until the job stops.
        QTRY_VERIFY_WITH_TIMEOUT(!telnetJobRunning(receiver()), 10000);

        const QList<QJsonObject> logins = sim.log(QStringLiteral("telnet"), QStringLiteral("login"));
        QCOMPARE(logins.size(), 1);
        QVERIFY(logins.first().value(QStringLiteral("ok")).toBool());
        QStringList lines;
        // The commands must reach the shell in this order: services.xml first, then bouquets.xml.
        for (const QJsonObject& command : sim.log(QStringLiteral("telnet"), QStringLiteral("command")))
            lines << command.value(QStringLiteral("line")).toString();
        QCOMPARE(lines,
            (QStringList{QStringLiteral("chmod 666 /var/tuxbox/config/zapit/services.xml"),
                QStringLiteral("chmod 666 /var/tuxbox/config/zapit/bouquets.xml")}));
        // The close can be logged after the job reports done, hence the retrying compare.
        QTRY_COMPARE(sim.log(QStringLiteral("telnet"), QStringLiteral("close")).size(), 1);
        // Only a succeeded upload leads to dbDLprogress entry 7; otherwise no message at all is
        // expected.
        QCOMPARE(
            ui.messages, uploaded ? QStringList{TextTable::text(TextTable::dbDLprogress, 7)} : QStringList());
        QCOMPARE(ui.connectionWindows, 0);
    }

    // Every fault of the simulator's telnet ends the chmod conversation in bounded time, with its own
    // message.
    void conversationFaults_data()
    {
        // The expected TestConnection result goes in connected. The text the job ends with goes in
        // message, which stays empty when no conversation is expected.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password")
            << QStringLiteral("wrong-password:telnet") << true << ReceiverTexts::loginRejected();
        QTest::newRow("dropped during login")
            << QStringLiteral("drop:telnet:30") << true << ReceiverTexts::connectionClosed();
        QTest::newRow("garbage") << QStringLiteral("garbage:telnet") << true
                                 << ReceiverTexts::conversationTimeout(2);
        // The silent peer fails the check itself, so no conversation starts and no message is
        // expected.
        QTest::newRow("silent") << QStringLiteral("silent:telnet") << false << QString();
    }
    void conversationFaults()
    {
        QFETCH(QString, fault);
        QFETCH(bool, connected);
        QFETCH(QString, message);
        Simulator sim;
        // The fault and a login-fail-delay of 0 are passed on the simulator's command line.
        QVERIFY(sim.startAsReceiver(
            {QStringLiteral("--fault"), fault, QStringLiteral("--login-fail-delay"), QStringLiteral("0")}));
        const QString address = sim.address();
        receiver().LastUploadSucceeded = true;
        RecordingUi ui(receiver());
        QCOMPARE(TestConnection(receiver(), address, TelnetMode::MakeWritable), connected);
        QString error;
        // The wait should succeed exactly when no message is expected, and it reports the failure
        // text through error.
        QCOMPARE(waitForTelnetJob(receiver(), &error), message.isEmpty());
        QCOMPARE(error, message);
        QTRY_VERIFY_WITH_TIMEOUT(!telnetJobRunning(receiver()), 5000);
        QCOMPARE(ui.messages, message.isEmpty() ? QStringList() : QStringList{message});
        // A failed check opens one connection window. A check that connects and then fails in
        // conversation opens none.
        QCOMPARE(ui.connectionWindows, connected ? 0 : 1);
        // No fault in these rows gets as far as a chmod command.
        QVERIFY(sim.log(QStringLiteral("telnet"), QStringLiteral("command")).isEmpty());
    }

    // The shell's banner and its prompt in separate chunks still lead to both chmod commands.
    void promptInItsOwnChunk()
    {
        const QString address = LoopbackAddress::unused();
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress(address), 23));
        useReceiver(address);
        RecordingUi ui(receiver());
        QTcpSocket* peer = nullptr;
        QList<QByteArray> lines;
        // Schedules a write after ms milliseconds. The timer uses peer as its context, so it is
        // dropped if that socket is destroyed first.
        const auto later = [&](int ms, const QByteArray& bytes) {
            QTimer::singleShot(ms, peer, [&peer, bytes] {
                peer->write(bytes);
                peer->flush();
            });
        };
        connect(&server, &QTcpServer::newConnection, this, [&] {
            peer = server.nextPendingConnection();
            peer->write("dbox login: ");
            connect(peer, &QTcpSocket::readyRead, this, [&] {
                // Several lines can arrive in one readyRead. The job's replies end in LF, CR, LF,
                // so "root\n\r\n" reads as "root" and then an empty line, which is skipped.
                while (peer->canReadLine()) {
                    const QByteArray line = peer->readLine().trimmed();
                    if (line.isEmpty())
                        continue;
                    lines << line;
                    if (lines.size() == 1) {
                        peer->write("Password: ");
                    } else {
                        // The banner follows only the password line. Every line from the second
                        // on, including each chmod, gets the prompt 40 ms later as a chunk of its
                        // own.
                        if (lines.size() == 2)
                            peer->write("\r\n\r\nBusyBox v1.00 (2004.10.14) Built-in shell (ash)\r\n");
                        peer->flush();
                        later(40, "/ # ");
                    }
                }
            });
        });
        QVERIFY(TestConnection(receiver(), address, TelnetMode::MakeWritable));
        QString error;
        // On failure, the job's error text is printed with the test result.
        QVERIFY2(waitForTelnetJob(receiver(), &error), qPrintable(error));
        QCOMPARE(lines,
            (QList<QByteArray>{"root", "vkrz7", "chmod 666 /var/tuxbox/config/zapit/services.xml",
                "chmod 666 /var/tuxbox/config/zapit/bouquets.xml"}));
    }

    // A second check while the first still waits ends the first at once instead of leaving it waiting.
    void secondCheckReleasesFirst()
    {
        const QString silentAddress = LoopbackAddress::unused();
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress(silentAddress), 23));
        const QString answering = LoopbackAddress::unused();
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress(answering), 23));
        connect(&server, &QTcpServer::newConnection, this, [&] {
            // This peer shows a login prompt, while the other server accepts and never writes.
            QTcpSocket* peer = server.nextPendingConnection();
            peer->write("dbox login: ");
            peer->flush();
        });
        useReceiver(answering);
        RecordingUi ui(receiver());
        bool second = false;
        bool secondRan = false;
        // The timer can fire only inside an event loop that the first TestConnection runs while it
        // waits, so the second call runs nested within the first.
        QTimer::singleShot(100, this, [&] {
            second = TestConnection(receiver(), answering, TelnetMode::SilentCheck);
            secondRan = true;
        });
        // Without the release the first call would wait for a job that no longer reports.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // qFatal aborts the whole process, so a stranded first call ends the run instead of
        // hanging it.
        connect(&watchdog, &QTimer::timeout, this, [] { qFatal("the first TestConnection was stranded"); });
        watchdog.start(20000);
        // The first check, against the peer that never writes, must come back false.
        QVERIFY(!TestConnection(receiver(), silentAddress, TelnetMode::SilentCheck));
        watchdog.stop();
        // Both flags being set when the first call returns shows the second check ran and passed
        // during the first call's wait.
        QVERIFY(secondRan);
        QVERIFY(second);
        // Only the second check says anything about the connection.
        QCOMPARE(ui.connectionWindows, 0);
    }

    // A reply goes out 10 ms after the data that asked for it, as text, LF, CR, LF; when more
    // data comes first, it is dropped.
    void replyTiming_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QByteArray>("expected");
        // The expected bytes are the whole reply as the peer reads it: the login name, LF, CR, LF.
        QTest::newRow("login answered")
            << QByteArray("dbox login: ") << QByteArray() << QByteArray("root\n\r\n");
        QTest::newRow("password answered")
            << QByteArray("Password: ") << QByteArray() << QByteArray("vkrz7\n\r\n");
        // A tail that is neither a login nor a password prompt gets no reply at all.
        QTest::newRow("other tail ignored") << QByteArray("welcome\r\n") << QByteArray() << QByteArray();
        // Whether the chunks arrive in one read or two, only the password reply may go out.
        QTest::newRow("second chunk drops reply")
            << QByteArray("dbox login: ") << QByteArray("Password: ") << QByteArray("vkrz7\n\r\n");
    }
    void replyTiming()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QByteArray, expected);
        const QString address = LoopbackAddress::unused();
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress(address), 23));
        useReceiver(address);
        RecordingUi ui(receiver());
        QTcpSocket* peer = nullptr;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            peer = server.nextPendingConnection();
            peer->write(first);
            peer->flush();
            // The second chunk follows well within the 10 ms.
            if (!second.isEmpty()) {
                // The lambda captures peer and second by reference; both outlive the timer because
                // the test waits 300 ms below.
                QTimer::singleShot(1, peer, [&] {
                    peer->write(second);
                    peer->flush();
                });
            }
        });
        QVERIFY(TestConnection(receiver(), address, TelnetMode::MakeWritable));
        // The connection must already have been accepted while TestConnection ran.
        QVERIFY(peer);
        QByteArray received;
        // Long enough for a 10 ms reply to have arrived; a plain event loop, as qWait sleeps
        // between its rounds and would let the reply timer overtake the second chunk.
        QEventLoop loop;
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
        loop.exec();
        // Everything the job sent within the 300 ms is collected in one read.
        received += peer->readAll();
        QCOMPARE(received, expected);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestTelnetJob)
#include "test_TelnetJob.moc"
