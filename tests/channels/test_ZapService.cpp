/*
 * Tests ZapService against a receiver simulator. A data-driven test runs isCurrent on raw reply
 * strings, and full zap tests run after loading the receiver's lists with the get command. Each
 * zap test starts a Simulator with a given HTTP interface version and imports its data into the
 * shared database. It then calls zapService for a bouquet entry and checks the result, the error
 * text and, through a separate curl request, what the simulator now shows. init renews the
 * receiver before each test, and cleanup closes the shared database that the zap tests open.
 */
#include "channels/ZapService.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"

#include "db/Database.h"
#include "receiver/ReceiverCommands.h"
#include "receiver/ReceiverState.h"
#include "tests/receiver/ReceiverTestCase.h"
#include "tests/support/TestEnvironment.h"

#include "tests/support/Simulator.h"

#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// Zapping from the lists against the simulator: the channel id comes from the service's own transponder,
// and a zap the receiver does not follow is reported.
class TestZapService : public ReceiverTestCase
{
    Q_OBJECT

    TestEnvironment m_env;

    static QString value(const QString& sql, const QVariantList& values = {})
    {
        QSqlQuery query(Database::shared());
        if (!Database::exec(query, sql, values) || !query.next())
            return QStringLiteral("<none>");
        return query.value(0).toString();
    }

private:
private slots:
    void init() { renewReceiver(); }
    void cleanup() { Database::closeShared(); }

    void channelIdOfTheReply_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("current");
        // Both matching rows end in a newline, so a trailing newline is accepted. "44d00016dca" is
        // the hex of (0x44D << 32) | (1 << 16) | 0x6dca, built from the arguments given below.
        // Without its upper part it is "16dca", which does not match.
        QTest::newRow("version 3, same") << 3 << QStringLiteral("44d00016dca\n") << true;
        QTest::newRow("version 3, without the transport stream") << 3 << QStringLiteral("16dca") << false;
        QTest::newRow("version 2, same") << 2 << QStringLiteral("93642\n") << true;
        QTest::newRow("version 2, other service") << 2 << QStringLiteral("93643") << false;
        // An empty reply is never current.
        QTest::newRow("empty") << 3 << QString() << false;
    }
    void channelIdOfTheReply()
    {
        QFETCH(int, version);
        QFETCH(QString, reply);
        QFETCH(bool, current);
        QCOMPARE(ZapService::isCurrent(version, reply, QStringLiteral("44D"), 1, 0x6dca), current);
    }

    // Entries of an early bouquets.xml carry no transport stream id; the zap still reaches the service.
    void zapFromReceiverBouquets_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("breakService");
        QTest::newRow("version 3") << 3 << false;
        QTest::newRow("version 2") << 2 << false;
        QTest::newRow("version 3, unknown to the receiver") << 3 << true;
        QTest::newRow("version 2, unknown to the receiver") << 2 << true;
    }
    void zapFromReceiverBouquets()
    {
        QFETCH(int, version);
        QFETCH(bool, breakService);
        Simulator sim;
        QVERIFY(sim.startAsReceiver(
            {QStringLiteral("--httpd-version"), QString::number(version), QStringLiteral("--setmode-delay"),
                QStringLiteral("0"), QStringLiteral("--mode"), QStringLiteral("radio")}));
        // get imports the receiver's lists and must exit with 0 before the database is opened on
        // the same path.
        QCOMPARE(ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("get")}), 0);
        QVERIFY(Database::openShared(AppState::DbPath()));

        const int cnr
            = value(QStringLiteral("SELECT CNr FROM Channel_Bouquets WHERE name = 'Das Erste'")).toInt();
        QVERIFY(cnr > 0);
        // coalesce turns a NULL tsid into "none", confirming that the entry has no transport
        // stream id.
        QCOMPARE(
            value(QStringLiteral("SELECT coalesce(tsid, 'none') FROM Channel_Bouquets WHERE CNr = ?"), {cnr}),
            QStringLiteral("none"));
        // Overwriting service_id leaves the channel pointing at a service the simulator does not
        // have, so it cannot switch.
        if (breakService)
            QVERIFY(
                QSqlQuery(Database::shared())
                    .exec(QStringLiteral("UPDATE Channels SET service_id = '4660' WHERE CNr = %1").arg(cnr)));

        QString error;
        const ZapService::Result result = ZapService::zapService(receiver(), cnr, &error);
        // A switch that does not happen must come back as NotSwitched with an error text, and the
        // test ends there.
        if (breakService) {
            QCOMPARE(result, ZapService::Result::NotSwitched);
            QVERIFY2(error.startsWith(QStringLiteral("Die DBox hat nicht umgeschaltet")), qPrintable(error));
            return;
        }
        QCOMPARE(result, ZapService::Result::Done);
        QCOMPARE(error, QString());
        // The receiver now shows the service: asked with curl, the id written out here by hand.
        const qulonglong tid
            = value(QStringLiteral("SELECT t.id FROM Transponder t JOIN Channels c ON c.TNr = t.TNr "
                                   "WHERE c.CNr = ?"),
                {cnr})
                  .toULongLong();
        QVERIFY(tid > 0);
        QProcess curl;
        curl.start(QStringLiteral("/usr/bin/curl"),
            {QStringLiteral("-s"), QStringLiteral("http://%1/control/zapto").arg(sim.address())});
        // Gives curl at most ten seconds to finish.
        QVERIFY(curl.waitForFinished(10000));
        const QString shown = QString::fromLatin1(curl.readAllStandardOutput()).trimmed();
        // For version 3 the shown id is tid shifted up by 32 bits, with 1 at bit 16 and 0x6dca in
        // the low bits. For example, tid 0x44D gives "44d00016dca", the reply that counts as
        // current above. Version 2 shows a fixed string instead.
        QCOMPARE(shown,
            version == 3 ? QString::number((tid << 32) | (1ull << 16) | 0x6dca, 16)
                         : QStringLiteral("93642"));
        QCOMPARE(receiver().ReceiverMode, 1);
    }
};

QTEST_GUILESS_MAIN(TestZapService)
#include "test_ZapService.moc"
