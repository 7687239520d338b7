/*
 * Checks the text helpers behind the connection window and the ping class against fixed inputs.
 * ConnectionDiagnosis turns the receiver state's TelnetResult and LinkState into a headline, a
 * success flag and a list of lines. Each expected value comes from entries of the text table, not
 * from string literals. cPing is checked for address normalising, packing dotted addresses into 32
 * bits, host name lookup and a real ping to loopback. Every test starts from a renewed receiver,
 * so values one test sets on receiver() do not reach the next.
 */
#include "core/AppState.h"
#include "core/TextTable.h"
#include "receiver/ConnectionDiagnosis.h"
#include "receiver/ReceiverState.h"
#include "receiver/ReceiverTexts.h"
#include "receiver/cPing.h"
#include "tests/receiver/ReceiverTestCase.h"
#include "tests/support/ReceiverLogin.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// What the connection window says, and the ping it offers.
class TestConnectionDiagnosis : public ReceiverTestCase
{
    Q_OBJECT

    TestEnvironment m_env;

    // Returns entry index of text number text in the dbInternet_Prozeduren table, so the
    // expectations follow the table's contents.
    static QString item(int text, int index)
    {
        return TextTable::item(TextTable::dbInternet_Prozeduren, text, index);
    }

private:
private slots:
    // Qt Test runs this before every test function and before each of its data rows.
    void init() { renewReceiver(); }

    void headline_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("succeeded");
        // Only the exact string "OK" counts as success. Lower-case "ok" falls to item 4 like an
        // unfinished check, and "Err" has its own item 0.
        QTest::newRow("Err") << QStringLiteral("Err") << 0 << false;
        QTest::newRow("OK") << QStringLiteral("OK") << 3 << true;
        // A null TelnetResult stands for a check that has not finished, and it shares item 4 with
        // unknown results.
        QTest::newRow("not finished") << QString() << 4 << false;
        QTest::newRow("other") << QStringLiteral("ok") << 4 << false;
    }
    void headline()
    {
        QFETCH(QString, result);
        QFETCH(int, item);
        QFETCH(bool, succeeded);
        receiver().TelnetResult = result;
        // Text 5 of the table holds the headlines, and the row's item picks the entry; for
        // example, "OK" selects entry 3.
        QCOMPARE(ConnectionDiagnosis::headline(receiver()), this->item(5, item));
        // If the table entry were itself empty, the comparison above would pass on two empty
        // strings, so this rules that out.
        QVERIFY(!ConnectionDiagnosis::headline(receiver()).isEmpty());
        QCOMPARE(ConnectionDiagnosis::succeeded(receiver()), succeeded);
    }

    void elevenStatusTexts()
    {
        // Eleven items and the empty one that splitting always leaves.
        const QStringList items = TextTable::items(TextTable::dbInternet_Prozeduren, 2);
        QCOMPARE(items.size(), 12);
        QVERIFY(items.last().isEmpty());
        // Link states 0 to 10 map one to one onto the first eleven entries, in order.
        for (int state = 0; state <= 10; ++state) {
            QVERIFY2(!ReceiverTexts::linkStateText(state).isEmpty(), qPrintable(QString::number(state)));
            QCOMPARE(ReceiverTexts::linkStateText(state), items.at(state));
        }
        // With the trailing empty entry dropped, a set of the rest must still hold 11 strings, so
        // no two link states share a text.
        QCOMPARE(QSet<QString>(items.begin(), items.end() - 1).size(), 11);
    }

    void lines_data()
    {
        QTest::addColumn<int>("linkState");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("port");
        // The port line follows the link state: state 10 gives the FTP port, while states 6 and 0
        // give the telnet port.
        QTest::newRow("ftp failed") << 10 << QStringLiteral("vkrz7") << QStringLiteral("Port: 21 (FTP)");
        QTest::newRow("telnet connecting")
            << 6 << QStringLiteral("geheim!") << QStringLiteral("Port: 23 (Telnet)");
        QTest::newRow("telnet closed, no password") << 0 << QString() << QStringLiteral("Port: 23 (Telnet)");
    }
    void lines()
    {
        QFETCH(int, linkState);
        QFETCH(QString, password);
        QFETCH(QString, port);
        useReceiver(QStringLiteral("127.0.0.1"), password);
        receiver().LinkState = linkState;
        // The password line shows one star per character, so "vkrz7" becomes '*****' and an empty
        // password becomes ''.
        const QStringList expected = {
            QStringLiteral("Kanalwerk Version: ") + AppState::Version,
            QStringLiteral("Host IP: 127.0.0.1"),
            port,
            QStringLiteral("User name: 'root'"),
            QStringLiteral("Password: '") + QString(password.size(), QLatin1Char('*')) + QLatin1Char('\''),
            QStringLiteral("Status: ") + item(2, linkState),
        };
        QCOMPARE(ConnectionDiagnosis::lines(receiver()), expected);
        // The version string must have exactly two dots, that is, three dot-separated parts.
        QVERIFY(AppState::Version.count(QLatin1Char('.')) == 2);
        // This only runs for a real password, since every string contains the empty one; no line
        // may then show it in clear.
        if (!password.isEmpty())
            QVERIFY(!ConnectionDiagnosis::lines(receiver()).join(QLatin1Char('\n')).contains(password));
    }

    void normaliseAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("normalised");
        QTest::addColumn<bool>("web");
        // Dotted addresses and bare names pass through unchanged and are not web addresses.
        QTest::newRow("dotted") << QStringLiteral("127.0.0.1") << QStringLiteral("127.0.0.1") << false;
        QTest::newRow("name") << QStringLiteral("dbox") << QStringLiteral("dbox") << false;
        QTest::newRow("http") << QStringLiteral("http://dbox.local") << QStringLiteral("www.dbox.local")
                              << true;
        QTest::newRow("http www") << QStringLiteral("http://www.dbox.de") << QStringLiteral("www.dbox.de")
                                  << true;
        // Blanks are trimmed and the scheme is matched regardless of case, but the host keeps its
        // case.
        QTest::newRow("case and blanks")
            << QStringLiteral("  HTTP://Dbox ") << QStringLiteral("www.Dbox") << true;
        QTest::newRow("www") << QStringLiteral("www.dbox.de") << QStringLiteral("www.dbox.de") << true;
        QTest::newRow("https keeps its slash")
            << QStringLiteral("https://box") << QStringLiteral("www./box") << true;
    }
    void normaliseAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, normalised);
        QFETCH(bool, web);
        QCOMPARE(cPing::isWebAddress(address), web);
        QCOMPARE(cPing::normaliseAddress(address), normalised);
    }

    void packAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<quint32>("packed");
        QTest::newRow("loopback") << QStringLiteral("127.0.0.1") << quint32(0x0100007f);
        QTest::newRow("fourth part highest") << QStringLiteral("127.1.2.3") << quint32(0x0302017f);
        // Every malformed form packs to 0: a wrong part count, a non-digit, a part above 255, or
        // empty input.
        QTest::newRow("three parts") << QStringLiteral("127.0.1") << quint32(0);
        QTest::newRow("five parts") << QStringLiteral("127.0.0.1.5") << quint32(0);
        QTest::newRow("not a number") << QStringLiteral("127.0.x.1") << quint32(0);
        QTest::newRow("part too large") << QStringLiteral("127.0.0.256") << quint32(0);
        QTest::newRow("empty") << QString() << quint32(0);
    }
    void packAddress()
    {
        QFETCH(QString, address);
        QFETCH(quint32, packed);
        QCOMPARE(cPing::packAddress(address), packed);
    }

    void hostNameLookup()
    {
        // A name resolves to a dotted address, a dotted address comes back as it is, and an empty
        // name gives an empty string.
        QCOMPARE(cPing::funcGetIPFromHostName(QStringLiteral("localhost")), QStringLiteral("127.0.0.1"));
        QCOMPARE(cPing::funcGetIPFromHostName(QStringLiteral("127.0.0.3")), QStringLiteral("127.0.0.3"));
        QCOMPARE(cPing::funcGetIPFromHostName(QString()), QString());
    }

    void pingLoopback()
    {
        cPing ping;
        // The default timeout, read before any ping is made.
        QCOMPARE(ping.pingTimeout(), 1000L);
        QSignalSpy returned(&ping, &cPing::PingReturn);
        QString address = QStringLiteral("127.0.0.1");
        // The address is passed as a variable, and the last check confirms the call leaves it as
        // given.
        const long result = ping.Ping(address);
        // A negative result fails the test and is printed in the failure message.
        QVERIFY2(result >= 0, qPrintable(QString::number(result)));
        // PingReturn is emitted once before Ping returns, since the spy is read without waiting.
        // It carries the address, "success" and the same value Ping returned.
        QCOMPARE(returned.size(), 1);
        QCOMPARE(returned.at(0).at(0).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(returned.at(0).at(1).toString(), QStringLiteral("success"));
        QCOMPARE(returned.at(0).at(2).toLongLong(), qint64(result));
        QCOMPARE(address, QStringLiteral("127.0.0.1"));
    }

    void pingUnusableAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("three parts") << QStringLiteral("127.0.1");
        QTest::newRow("five parts") << QStringLiteral("127.0.0.1.5");
    }
    void pingUnusableAddress()
    {
        QFETCH(QString, address);
        cPing ping;
        QSignalSpy returned(&ping, &cPing::PingReturn);
        // Address 0 is never sent: the answer is immediate.
        QCOMPARE(ping.Ping(address), -11018L);
        // The failure still arrives through the signal, with 0 as its third argument while Ping
        // itself returns -11018.
        QCOMPARE(returned.size(), 1);
        QCOMPARE(returned.at(0).at(1).toString(), QStringLiteral("failure"));
        QCOMPARE(returned.at(0).at(2).toLongLong(), 0LL);
    }
};

// Creates a core application without a GUI and runs every private slot as a test.
QTEST_GUILESS_MAIN(TestConnectionDiagnosis)
#include "test_ConnectionDiagnosis.moc"
