/*
 * Seeds a fresh database with one transponder, two services and one bouquet holding both, applies
 * one change per data row, and checks that ChannelCheck::run reports exactly the expected findings
 * for the chosen encoding. The same rows then drive CheckCommand::run through text streams. This
 * ties the printed lines and the exit code (0 with no findings, 1 with findings) to the library's
 * result, and an unknown option must give 2. init creates, opens and seeds the shared database
 * before every row; cleanup closes it before the environment is dropped.
 */
#include "channels/ChannelCheck.h"
#include "channels/ChannelsTexts.h"
#include "channels/CheckCommand.h"
#include "db/Database.h"
#include "tests/support/TestEnvironment.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// The check before an upload: every kind of finding on its own, and the command's exit codes.
class TestChannelCheck : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;

    // Success is read from isActive, which holds after an executed statement. A failure is logged
    // together with the statement, so a broken fixture shows which SQL went wrong.
    static bool sql(const QString& statement)
    {
        QSqlQuery query(Database::shared());
        if (!query.exec(statement))
            qWarning() << query.lastError().text() << statement;
        return query.isActive();
    }

    // Two services, one bouquet holding both: nothing to report.
    static bool clean()
    {
        // The && chain stops at the first failing statement, and the QVERIFY in init then fails.
        // Each bouquet entry points at an existing CNr in bouquet 1, and the bouquet is not empty,
        // so no finding arises.
        return sql(QStringLiteral(
                   "INSERT INTO Transponder (TNr, sat, id, onid, frequency, inversion, symbol_rate, "
                   "fec_inner) VALUES (1, 'Astra 19.2E', '1', '1', '1', '0', '1', '1')"))
            && sql(
                QStringLiteral("INSERT INTO Channels (CNr, TNr, service_id, name, MyServices, service_type) "
                               "VALUES (1, 1, '28106', 'Das Erste', 'Das Erste', '1'), "
                               "(2, 1, '28006', 'ZDF', 'ZDF', '1')"))
            && sql(QStringLiteral(
                "INSERT INTO Bouquets (ID, name, hidden, locked) VALUES (1, 'Favoriten', 0, 0)"))
            && sql(QStringLiteral(
                "INSERT INTO Channel_Bouquets (ID, CNr, Bouquet, serviceID, name, onid, service) "
                "VALUES (1, 1, 1, '28106', 'Das Erste', '1', 1), (2, 2, 1, '28006', 'ZDF', '1', 1)"));
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        QVERIFY(Database::CreateDatabase(AppState::DbPath()));
        QVERIFY(Database::openShared(AppState::DbPath()));
        QVERIFY(clean());
    }
    void cleanup()
    {
        // The shared connection is closed while the environment that owns the database path still
        // exists.
        Database::closeShared();
        m_env.reset();
    }

    void findings_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QStringList>("expected");
        // An empty change keeps the seeded data, so nothing is found and the command prints the
        // nothing-text.
        QTest::newRow("clean") << QString() << QStringLiteral("ISO-8859-1") << QStringList();
        // CNr 9 has no row in Channels, so the entry is reported by bouquet name and entry name.
        QTest::newRow("missing service") << QStringLiteral(
            "INSERT INTO Channel_Bouquets (ID, CNr, Bouquet, serviceID, name, onid, service) "
            "VALUES (3, 9, 1, '1', 'Weg', '1', 1)")
                                         << QStringLiteral("ISO-8859-1")
                                         << QStringList{ChannelsTexts::checkMissingService(
                                                QStringLiteral("Favoriten"), QStringLiteral("Weg"))};
        // A second entry for CNr 2 in bouquet 1 lists ZDF twice, and the count 2 goes into the
        // message.
        QTest::newRow("duplicate entry") << QStringLiteral(
            "INSERT INTO Channel_Bouquets (ID, CNr, Bouquet, serviceID, name, onid, service) "
            "VALUES (3, 2, 1, '28006', 'ZDF', '1', 1)")
                                         << QStringLiteral("ISO-8859-1")
                                         << QStringList{ChannelsTexts::checkDuplicate(
                                                QStringLiteral("Favoriten"), QStringLiteral("ZDF"), 2)};
        QTest::newRow("empty bouquet")
            << QStringLiteral("INSERT INTO Bouquets (ID, name, hidden, locked) VALUES (2, 'Leer', 0, 0)")
            << QStringLiteral("ISO-8859-1") << QStringList{ChannelsTexts::checkEmpty(QStringLiteral("Leer"))};
        // The name has 42 characters, and each one, ü and ß included, is a single byte in
        // ISO-8859-1. So 42 bytes are reported against the limit of 30.
        QTest::newRow("long name") << QStringLiteral(
            "UPDATE Channels SET MyServices = 'Ein Sendername, der über dreißig Bytes hat' "
            "WHERE CNr = 2") << QStringLiteral("ISO-8859-1")
                                   << QStringList{ChannelsTexts::checkLongName(
                                          QStringLiteral("Ein Sendername, der über dreißig Bytes hat"), 42,
                                          30)};
        // 16 characters, each two bytes in UTF-8, give 32 > 30. In ISO-8859-1 the same name would
        // be 16 bytes and pass.
        QTest::newRow("long in UTF-8 only")
            << QStringLiteral("UPDATE Channels SET MyServices = 'Öäüßöäüßöäüßöäüß' WHERE CNr = 2")
            << QStringLiteral("UTF-8")
            << QStringList{ChannelsTexts::checkLongName(QStringLiteral("Öäüßöäüßöäüßöäüß"), 32, 30)};
        // € has no ISO-8859-1 code, so the bouquet name is reported with that character and the
        // encoding.
        QTest::newRow("outside Latin-1")
            << QStringLiteral("UPDATE Bouquets SET name = 'Kanäle €' WHERE ID = 1")
            << QStringLiteral("ISO-8859-1")
            << QStringList{ChannelsTexts::checkEncoding(
                   QStringLiteral("Kanäle €"), QStringLiteral("€"), QStringLiteral("ISO-8859-1"))};
        QTest::newRow("euro in UTF-8") << QStringLiteral("UPDATE Bouquets SET name = 'Kanäle €' WHERE ID = 1")
                                       << QStringLiteral("UTF-8") << QStringList();
    }
    void findings()
    {
        QFETCH(QString, change);
        QFETCH(QString, encoding);
        QFETCH(QStringList, expected);
        if (!change.isEmpty())
            QVERIFY(sql(change));
        QStringList found;
        QString error;
        // The error text is filled only when the check itself cannot run; QVERIFY2 shows it then.
        QVERIFY2(ChannelCheck::run(encoding, &found, &error), qPrintable(error));
        QCOMPARE(found, expected);

        QString printed, errors;
        QTextStream out(&printed), err(&errors);
        const QStringList args = {QStringLiteral("--encoding"), encoding};
        QCOMPARE(CheckCommand::run(args, out, err), expected.isEmpty() ? 0 : 1);
        // The findings are printed one per line in the order run returns them, so the joined list
        // must match exactly.
        QCOMPARE(printed.trimmed(),
            expected.isEmpty() ? ChannelsTexts::checkNothing() : expected.join(QLatin1Char('\n')));
        // An unknown option gives exit code 2 whatever the data holds.
        QCOMPARE(CheckCommand::run({QStringLiteral("--bogus")}, out, err), 2);
    }
};

QTEST_GUILESS_MAIN(TestChannelCheck)
#include "test_ChannelCheck.moc"
