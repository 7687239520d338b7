/*
 * Exercises the database layer against a real SQLite file. Each test creates a fresh file at
 * AppState::DbPath and opens it as the shared connection, and the helpers count rows and run
 * statements with positional values. The tests cover the seed rows, the constraints (foreign keys,
 * empty-string rules and length limits), and schema upgrades through SchemaUpgrade with their
 * steps, versions and rollback. They also cover compaction or deletion at the end through
 * FinishDatabase and the German wording of SQLite errors through DbError. Any test that needs the
 * file closed calls closeShared itself before touching the path.
 */
#include "db/Database.h"
#include "db/DbError.h"
#include "db/DbTexts.h"
#include "db/Schema.h"
#include "db/SchemaUpgrade.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

class TestDatabase : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> m_env;

    // The shared connection that init opened.
    QSqlDatabase db() const { return Database::shared(); }

    // Quotes the table name so that names with spaces such as "Music Channels" work. It returns -1
    // when the query fails, so a missing table shows up as a count mismatch.
    int count(const QString& table)
    {
        QSqlQuery q(db());
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    // Binds the values positionally in list order and also serves for UPDATE statements. The error
    // text is written whether or not the statement succeeded.
    bool insert(const QString& sql, const QVariantList& values, QString* error = nullptr)
    {
        QSqlQuery q(db());
        q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        const bool ok = q.exec();
        if (error)
            *error = q.lastError().text();
        return ok;
    }

    // Only TNr and sat vary; the other columns get fixed, non-empty values that pass the table's
    // checks.
    bool insertTransponder(int tnr, const QString& sat)
    {
        return insert(
            QStringLiteral("INSERT INTO Transponder (TNr, sat, id, onid, frequency, inversion, symbol_rate, "
                           "fec_inner, polarization) VALUES (?,?,?,?,?,?,?,?,?)"),
            {tnr, sat, QStringLiteral("1079"), QStringLiteral("1"), QStringLiteral("12552000"),
                QStringLiteral("0"), QStringLiteral("22000000"), QStringLiteral("5"), QStringLiteral("0")});
    }

    // A null myServices becomes an empty string, because MyServices is NOT NULL but accepts an
    // empty text.
    bool insertChannel(int cnr, int tnr, const QString& name, const QString& myServices)
    {
        return insert(
            QStringLiteral("INSERT INTO Channels (CNr, TNr, service_id, name, MyServices, service_type) "
                           "VALUES (?,?,?,?,?,?)"),
            {cnr, tnr, QStringLiteral("28006"), name, myServices.isNull() ? QStringLiteral("") : myServices,
                QStringLiteral("0001")});
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        // The file is created first and then opened as the shared connection used by every helper.
        QVERIFY(Database::CreateDatabase(AppState::DbPath()));
        QVERIFY(Database::openShared(AppState::DbPath()));
    }

    void cleanup()
    {
        Database::closeShared();
        m_env.reset();
    }

    void seedRows()
    {
        // Seed tables arrive filled and every other table starts empty.
        QCOMPARE(count(QStringLiteral("Crypt")), 42);
        QCOMPARE(count(QStringLiteral("Satellites")), 40);
        QCOMPARE(count(QStringLiteral("Type")), 6);
        for (const char* table : {"Bouquets", "Channel_Bouquets", "Transponder", "Channels", "Artist",
                 "Music Channels", "mp3titel"})
            QCOMPARE(count(QString::fromLatin1(table)), 0);

        QSqlQuery q(db());
        QVERIFY(
            q.exec(QStringLiteral("SELECT SatcodxCode, Satellit, SatPos, Diseqc, position FROM Satellites "
                                  "ORDER BY rowid")));
        QStringList rows;
        while (q.next()) {
            rows << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() + QLatin1Char('|')
                    + q.value(2).toString();
            // The seeded satellites leave Diseqc and position null in every row.
            QVERIFY(q.value(3).isNull() && q.value(4).isNull());
        }
        QCOMPARE(rows.at(0), QStringLiteral("0030|Telecom 2A 3.0E|Telecom 2A 3.0E"));
        QCOMPARE(rows.at(32), QStringLiteral("3560|Amos 1 4.0W|Amos 1 4.0W"));
        QCOMPARE(rows.at(35), rows.at(32)); // rows 33 and 36 are identical, both kept
        QCOMPARE(rows.at(39), QStringLiteral("3592|Intelsat 707, Thor 2/3 1.0W|Thor 2/3 1.0W"));

        QVERIFY(q.exec(QStringLiteral("SELECT Crypt, Cryptsystem FROM Crypt ORDER BY rowid")));
        QVERIFY(q.next());
        // Checks the first Crypt row through its two columns joined together.
        QCOMPARE(q.value(0).toString() + q.value(1).toString(), QStringLiteral("422_4:2:2"));
        QVERIFY(q.exec(QStringLiteral("SELECT Typ_expl FROM Type WHERE Type = 'R-DIG-CRYPT'")) && q.next());
        // The type description is compared with DbTexts, so seed data and code share one text.
        QCOMPARE(q.value(0).toString(), DbTexts::typeRadioCrypt());
    }

    void foreignKeyRefusesServiceWithoutTransponder()
    {
        // Refused because no transponder 99 exists yet; foreign keys are enforced on the shared
        // connection.
        QVERIFY(!insertChannel(1, 99, QStringLiteral("Das Erste"), QString()));
        QVERIFY(insertTransponder(99, QStringLiteral("Astra 19.2E")));
        QVERIFY(insertChannel(1, 99, QStringLiteral("Das Erste"), QString()));
        // No cascading: the transponder cannot go while a service refers to it.
        QSqlQuery q(db());
        QVERIFY(!q.exec(QStringLiteral("DELETE FROM Transponder WHERE TNr = 99")));
    }

    // Some text columns accept an empty string and others refuse it, NOT NULL columns refuse NULL,
    // and Bouquets.ID has a range check. Transponder rows use TNr 2 so they cannot clash with the
    // TNr 1 that the test inserts first.
    void emptyStringRule_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Channels.name empty") << QStringLiteral(
            "INSERT INTO Channels (CNr,TNr,service_id,name,MyServices,service_type) VALUES "
            "(5,1,'1','','x','0001')") << true;
        QTest::newRow("Channels.MyServices empty") << QStringLiteral(
            "INSERT INTO Channels (CNr,TNr,service_id,name,MyServices,service_type) VALUES "
            "(5,1,'1','x','','0001')") << true;
        QTest::newRow("Channels.service_id empty") << QStringLiteral(
            "INSERT INTO Channels (CNr,TNr,service_id,name,MyServices,service_type) VALUES "
            "(5,1,'','x','x','0001')") << false;
        QTest::newRow("Transponder.sat empty") << QStringLiteral(
            "INSERT INTO Transponder (TNr,sat,id,onid,frequency,inversion,symbol_rate,fec_inner) "
            "VALUES (2,'','1','1','1','0','1','1')")
                                               << false;
        QTest::newRow("Channel_Bouquets.name empty") << QStringLiteral(
            "INSERT INTO Channel_Bouquets (ID,CNr,Bouquet,serviceID,name,onid,service) VALUES "
            "(1,1,1,'1','','1',1)") << true;
        QTest::newRow("mp3titel.Filename empty")
            << QStringLiteral("INSERT INTO mp3titel (Filename) VALUES ('')") << true;
        QTest::newRow("mp3titel.Titel empty")
            << QStringLiteral("INSERT INTO mp3titel (Titel) VALUES ('')") << false;
        QTest::newRow("Bouquets.name null")
            << QStringLiteral("INSERT INTO Bouquets (ID,name) VALUES (1,NULL)") << false;
        QTest::newRow("Transponder.polarization null") << QStringLiteral(
            "INSERT INTO Transponder (TNr,sat,id,onid,frequency,inversion,symbol_rate,fec_inner) "
            "VALUES (2,'Astra','1','1','1','0','1','1')")
                                                       << true;
        QTest::newRow("Bouquets.ID beyond 16 bits")
            << QStringLiteral("INSERT INTO Bouquets (ID,name,hidden,locked) VALUES (40000,'x',0,0)") << false;
    }

    void emptyStringRule()
    {
        QFETCH(QString, sql);
        QFETCH(bool, accepted);
        // Transponder 1 exists before each row runs, so the Channels rows can only fail for their
        // own values.
        QVERIFY(insertTransponder(1, QStringLiteral("Astra")));
        QSqlQuery q(db());
        QCOMPARE(q.exec(sql), accepted);
    }

    void sizesAreEnforced_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("size");
        QTest::newRow("Channels.name")
            << QStringLiteral("Channels") << QStringLiteral("name") << Schema::NameLength;
        QTest::newRow("Bouquets.name")
            << QStringLiteral("Bouquets") << QStringLiteral("name") << Schema::NameLength;
        QTest::newRow("mp3titel.Filename") << QStringLiteral("mp3titel") << QStringLiteral("Filename") << 105;
    }

    // A value exactly size characters long must pass and one more character must fail. The two
    // attempts use different keys, so the second fails on length and not on a duplicate key.
    void sizesAreEnforced()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(int, size);
        QVERIFY(insertTransponder(1, QStringLiteral("Astra")));
        auto attempt = [&](int length, int key) {
            const QString value(length, QChar(0x00E4)); // "ä": characters, not bytes, count
            if (table == QLatin1String("Channels"))
                return insertChannel(key, 1, value, QString());
            if (table == QLatin1String("Bouquets"))
                return insert(QStringLiteral("INSERT INTO Bouquets (ID,name,hidden,locked) VALUES (?,?,0,0)"),
                    {key, value});
            return insert(QStringLiteral("INSERT INTO mp3titel (Filename) VALUES (?)"), {value});
        };
        QVERIFY(attempt(size, 1));
        QVERIFY(!attempt(size + 1, 2));
    }

    // ArtistID is numbered from 1 by the database and Selected defaults to 0 when left out.
    void autoIncrementAndBooleans()
    {
        QVERIFY(insert(QStringLiteral("INSERT INTO Artist (Interpret, Search) VALUES (?, ?)"),
            {QStringLiteral("Die Ärzte"), QStringLiteral("DIEARZTE")}));
        QVERIFY(insert(QStringLiteral("INSERT INTO Artist (Interpret, Search) VALUES (?, ?)"),
            {QStringLiteral("O'Brien"), QStringLiteral("OBRIEN")}));
        QSqlQuery q(db());
        QVERIFY(q.exec(QStringLiteral("SELECT ArtistID, Selected FROM Artist ORDER BY ArtistID")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toInt(), 0);
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 2);
    }

    void primaryKeysAndIndexesNamed()
    {
        QSqlQuery q(db());
        QVERIFY(q.exec(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'Bouquets'")));
        QVERIFY(q.next());
        // The primary key constraint keeps its given name inside the stored CREATE TABLE text.
        QVERIFY(q.value(0).toString().contains(QStringLiteral("CONSTRAINT \"Primärschlüssel\" PRIMARY KEY")));
        QVERIFY(q.exec(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL")));
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        for (const char* name : {"NameIndex", "CNrIndex", "SIDIndex", "NIDIndex", "TIDIndex", "onidIndex",
                 "TNrIndex", "service_idIndex", "name_Index", "MyServices_Index", "InterpretIndex",
                 "SearchIndex", "mp3titel_InterpretIndex", "TitelIndex"})
            QVERIFY2(names.contains(QString::fromLatin1(name)), name);
        // Column order matters to code that reads by position: field 6 of Channels is channel_nr,
        // and mp3titel has ten columns including created.
        QCOMPARE(db().record(QStringLiteral("Channels")).fieldName(6), QStringLiteral("channel_nr"));
        QCOMPARE(db().record(QStringLiteral("mp3titel")).count(), 10);
    }

    // Joins the stored SQL of every schema object, ordered by name, so two calls can compare the
    // whole schema. It returns an empty string if the query fails.
    QString schemaText()
    {
        QSqlQuery schema(db());
        if (!schema.exec(QStringLiteral(
                "SELECT group_concat(sql, ';') FROM (SELECT sql FROM sqlite_master ORDER BY name)"))
            || !schema.next())
            return QString();
        return schema.value(0).toString();
    }

    int fileVersion()
    {
        QSqlDatabase connection = db();
        return SchemaUpgrade::version(connection);
    }

    // An unreadable file gives an empty array.
    static QByteArray fileBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void newFileHasCurrentVersion()
    {
        QVERIFY(SchemaUpgrade::currentVersion() >= 1);
        QCOMPARE(fileVersion(), SchemaUpgrade::currentVersion());
    }

    void upgradeAddsCreatedAndKeepsRows()
    {
        QSqlQuery q(db());
        // Dropping created, adding a row and resetting the version to 0 makes the file look like
        // an old one that still holds data.
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE mp3titel DROP COLUMN created")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO mp3titel (Titel, Filename) VALUES ('Alt', 'a.mp3')")));
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 0")));
        // UpgradeDatabase works on the path, so the shared connection is closed first.
        Database::closeShared();

        QString error;
        QVERIFY2(Database::UpgradeDatabase(AppState::DbPath(), &error), qPrintable(error));
        QVERIFY(Database::openShared(AppState::DbPath()));
        // The restored column comes back last, at field 9 of 10, and both the user row and the
        // seed rows survive.
        QCOMPARE(db().record(QStringLiteral("mp3titel")).fieldName(9), QStringLiteral("created"));
        QCOMPARE(count(QStringLiteral("mp3titel")), 1);
        QCOMPARE(count(QStringLiteral("Crypt")), 42);
        QCOMPARE(fileVersion(), SchemaUpgrade::currentVersion());

        // A current file is left as it is.
        const QString before = schemaText();
        // A second upgrade of a current file must leave its schema text unchanged.
        Database::closeShared();
        QVERIFY(Database::UpgradeDatabase(AppState::DbPath()));
        QVERIFY(Database::openShared(AppState::DbPath()));
        QCOMPARE(schemaText(), before);
    }

    void unversionedFileWithCreatedOnlyGetsItsVersion()
    {
        // Files written before schema versions existed carry user_version 0 and may already be current.
        QSqlQuery q(db());
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 0")));
        const QString before = schemaText();
        Database::closeShared();
        QVERIFY(Database::UpgradeDatabase(AppState::DbPath()));
        QVERIFY(Database::openShared(AppState::DbPath()));
        QCOMPARE(fileVersion(), SchemaUpgrade::currentVersion());
        QCOMPARE(db().record(QStringLiteral("mp3titel")).count(), 10);
        // Only the version number is written; the schema text is the same as before.
        QCOMPARE(schemaText(), before);
    }

    void newerFileIsRefusedUnchanged()
    {
        QSqlQuery q(db());
        const int newer = SchemaUpgrade::currentVersion() + 1;
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = %1").arg(newer)));
        Database::closeShared();
        // The whole file is read before the attempt, to prove that the refused upgrade writes
        // nothing.
        const QByteArray before = fileBytes(AppState::DbPath());
        QString error;
        QVERIFY(!Database::UpgradeDatabase(AppState::DbPath(), &error));
        // The error text names both the file's version and the newest one the code knows.
        QCOMPARE(error, DbTexts::newerSchema(newer, SchemaUpgrade::currentVersion()));
        QCOMPARE(fileBytes(AppState::DbPath()), before);
    }

    // A file of version 1 kept names to 35 (services) and 50 (bouquets) characters; step 2 widens them and
    // keeps every row, index, view and key.
    void upgradeWidensNames()
    {
        // The fresh file is removed so a version-1 file can be built by hand in its place.
        Database::closeShared();
        QVERIFY(QFile::remove(AppState::DbPath()));
        {
            QSqlDatabase old = Database::openConnection(AppState::DbPath(), QStringLiteral("version1"));
            QSqlQuery q(old);
            for (QString sql : Schema::creationStatements()) {
                const QString wide = QStringLiteral("VARCHAR(%1) NOT NULL CHECK (length(\"name\") <= %1")
                                         .arg(Schema::NameLength);
                const bool bouquets = sql.startsWith(QStringLiteral("CREATE TABLE \"Bouquets\""));
                // The patterns must match Schema's statements character for character; if they
                // match nothing, the file is built with the current limits instead.
                sql.replace(wide,
                    QStringLiteral("VARCHAR(%1) NOT NULL CHECK (length(\"name\") <= %1")
                        .arg(bouquets ? 50 : 35));
                sql.replace(QStringLiteral("VARCHAR(%1) NOT NULL CHECK (length(\"MyServices\") <= %1")
                                .arg(Schema::NameLength),
                    QStringLiteral("VARCHAR(35) NOT NULL CHECK (length(\"MyServices\") <= 35"));
                QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
            }
            // Marking the file as version 1 makes the upgrade run every later step.
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 1")));
            // A view over Channel_Bouquets is added because it has to survive the table rebuild.
            QVERIFY(q.exec(
                QStringLiteral("CREATE VIEW ID_Bouquets AS SELECT * FROM Channel_Bouquets ORDER BY ID")));
            // One row in each table, linked through TNr, CNr and the bouquet ID, so lost rows or
            // broken links would show after the rebuild.
            QVERIFY(q.exec(QStringLiteral(
                "INSERT INTO Transponder (TNr, sat, id, onid, frequency, inversion, "
                "symbol_rate, fec_inner) VALUES (1, 'Astra 19.2E', '1', '1', '1', '0', '1', '1')")));
            QVERIFY(q.exec(
                QStringLiteral("INSERT INTO Channels (CNr, TNr, service_id, name, MyServices, service_type) "
                               "VALUES (1, 1, '28106', 'Das Erste', 'Erstes', '0001')")));
            QVERIFY(q.exec(
                QStringLiteral("INSERT INTO Bouquets (ID, name, hidden, locked) VALUES (1, 'ARD', 0, 1)")));
            QVERIFY(q.exec(
                QStringLiteral("INSERT INTO Channel_Bouquets (ID, CNr, Bouquet, serviceID, name, onid, "
                               "service) VALUES (1, 1, 1, '28106', 'Erstes', '1', 1)")));
            // The old limit holds before the upgrade.
            QVERIFY(!q.exec(
                QStringLiteral("UPDATE Channels SET MyServices = '%1'").arg(QString(36, QLatin1Char('x')))));
        }
        Database::closeConnection(QStringLiteral("version1"));

        QString error;
        QVERIFY2(Database::UpgradeDatabase(AppState::DbPath(), &error), qPrintable(error));
        QVERIFY(Database::openShared(AppState::DbPath()));
        QCOMPARE(fileVersion(), SchemaUpgrade::currentVersion());
        // NameLength characters of "ä" now fit in every widened column, and for Bouquets one
        // character more is still refused.
        const QString longName(Schema::NameLength, QChar(0x00E4));
        QVERIFY(insert(QStringLiteral("UPDATE Channels SET name = ?, MyServices = ?"), {longName, longName}));
        QVERIFY(insert(QStringLiteral("UPDATE Channel_Bouquets SET name = ?"), {longName}));
        QVERIFY(insert(QStringLiteral("UPDATE Bouquets SET name = ?"), {longName}));
        QVERIFY(
            !insert(QStringLiteral("UPDATE Bouquets SET name = ?"), {QString(longName + QLatin1Char('x'))}));
        QCOMPARE(count(QStringLiteral("Channels")), 1);
        QCOMPARE(count(QStringLiteral("Channel_Bouquets")), 1);
        QCOMPARE(count(QStringLiteral("ID_Bouquets")), 1);
        QSqlQuery row(db());
        QVERIFY(row.exec(QStringLiteral("SELECT b.locked, cb.serviceID FROM Bouquets b JOIN Channel_Bouquets "
                                        "cb ON cb.Bouquet = b.ID"))
            && row.next());
        QCOMPARE(row.value(0).toInt(), 1);
        QCOMPARE(row.value(1).toString(), QStringLiteral("28106"));
        // The schema is now the one a new file gets, indexes and key to the transponders included.
        QSqlQuery schema(db());
        // Compares the rebuilt tables and indexes with the statements a new file gets. Both lists
        // are sorted, since the query and Schema may list them in different orders.
        QVERIFY(schema.exec(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE name IN ('Channels', 'Bouquets', "
                           "'Channel_Bouquets', 'CNrIndex', 'name_Index', 'NameIndex') ORDER BY name")));
        QStringList now;
        while (schema.next())
            now << schema.value(0).toString();
        QStringList expected;
        for (const QString& sql : Schema::creationStatements()) {
            for (const char* name : {"\"Bouquets\" (", "\"Channel_Bouquets\" (", "\"Channels\" (",
                     "\"CNrIndex\"", "\"name_Index\"", "\"NameIndex\""})
                if (sql.startsWith(QStringLiteral("CREATE TABLE ") + QLatin1String(name))
                    || sql.startsWith(QStringLiteral("CREATE INDEX ") + QLatin1String(name)))
                    expected << sql;
        }
        now.sort();
        expected.sort();
        QCOMPARE(now, expected);
        // TNr 99 does not exist, so a refusal here shows the foreign key to the transponders is in
        // force after the rebuild.
        QVERIFY(!insertChannel(2, 99, QStringLiteral("ZDF"), QString()));
    }

    // Runs three custom steps where step 2 fails on its second statement. Afterwards the file is
    // at version 1, StepOne is kept and StepTwo is gone, so each step commits together with its
    // version and a failing step is rolled back whole. Step 3 never runs.
    void failingStepLeavesPreviousVersion()
    {
        QSqlDatabase connection = db();
        // Version 0 makes all three steps due.
        QVERIFY(SchemaUpgrade::setVersion(connection, 0));
        // Turns one statement into a step function that writes SQLite's text into error when it
        // fails.
        auto sql = [](const char* statement) {
            return [statement](QSqlDatabase& d, QString* error) {
                QSqlQuery query(d);
                if (query.exec(QString::fromLatin1(statement)))
                    return true;
                *error = query.lastError().text();
                return false;
            };
        };
        // Each step has a version number, a flag that only the rebuild test below sets to true,
        // and a function.
        const std::vector<SchemaUpgrade::Step> steps = {
            {1, false, sql("CREATE TABLE \"StepOne\" (x INTEGER)")},
            {2, false,
                [&](QSqlDatabase& d, QString* error) {
                    return sql("CREATE TABLE \"StepTwo\" (x INTEGER)")(d, error)
                        && sql("INSERT INTO \"Missing\" VALUES (1)")(d, error);
                }},
            {3, false, sql("CREATE TABLE \"StepThree\" (x INTEGER)")},
        };
        QString error;
        QVERIFY(!SchemaUpgrade::upgrade(connection, steps, &error));
        QVERIFY2(error.contains(QStringLiteral("Missing")), qPrintable(error));
        QCOMPARE(fileVersion(), 1);
        const QStringList tables = connection.tables();
        QVERIFY(tables.contains(QStringLiteral("StepOne")));
        QVERIFY(!tables.contains(QStringLiteral("StepTwo")));
        QVERIFY(!tables.contains(QStringLiteral("StepThree")));
    }

    // A step flagged true that deletes the transponder still used by a channel is refused. The
    // error names Channels, the version stays 0, the deletion is undone, and foreign keys work
    // again afterwards.
    void rebuildStepRefusesBrokenForeignKeys()
    {
        QVERIFY(insertTransponder(7, QStringLiteral("Astra 19.2E")));
        QVERIFY(insertChannel(1, 7, QStringLiteral("Das Erste"), QString()));
        QSqlDatabase connection = db();
        QVERIFY(SchemaUpgrade::setVersion(connection, 0));
        const std::vector<SchemaUpgrade::Step> steps
            = {{1, true, [](QSqlDatabase& d, QString* error) {
                    QSqlQuery query(d);
                    const bool ok = query.exec(QStringLiteral("DELETE FROM Transponder"));
                    if (!ok)
                        *error = query.lastError().text();
                    return ok;
                }}};
        QString error;
        QVERIFY(!SchemaUpgrade::upgrade(connection, steps, &error));
        QVERIFY2(error.contains(QStringLiteral("Channels")), qPrintable(error));
        QCOMPARE(fileVersion(), 0);
        QCOMPARE(count(QStringLiteral("Transponder")), 1);
        // Foreign keys are on again afterwards.
        QVERIFY(!insertChannel(2, 99, QStringLiteral("ZDF"), QString()));
    }

    void finishCompactsAndKeepsRows()
    {
        QVERIFY(insertTransponder(1, QStringLiteral("Astra")));
        // 500 channels are inserted and then all but ten deleted, so the file holds free pages
        // that compaction can give back.
        for (int i = 1; i <= 500; ++i)
            QVERIFY(insertChannel(i, 1, QStringLiteral("Sender %1").arg(i), QString()));
        QSqlQuery q(db());
        QVERIFY(q.exec(QStringLiteral("DELETE FROM Channels WHERE CNr > 10")));
        Database::closeShared();
        const qint64 before = QFileInfo(AppState::DbPath()).size();
        QFile stale(AppState::AppFolder() + QStringLiteral("/Temp.mdb"));
        // A leftover Temp.mdb placed before finishing must not survive it.
        QVERIFY(stale.open(QIODevice::WriteOnly) && stale.write("stale") == 5);
        stale.close();

        QString error;
        // The third argument false keeps the database file; finishDeletesWhenAsked passes true to
        // delete it.
        QVERIFY2(Database::FinishDatabase(AppState::AppFolder(), AppState::DbPath(), false, &error),
            qPrintable(error));
        QVERIFY(!QFile::exists(AppState::AppFolder() + QStringLiteral("/Temp.mdb")));
        // The compacted file is smaller than before while keeping all ten channels and the seed
        // rows.
        QVERIFY(QFileInfo(AppState::DbPath()).size() < before);
        QVERIFY(Database::openShared(AppState::DbPath()));
        QCOMPARE(count(QStringLiteral("Channels")), 10);
        QCOMPARE(count(QStringLiteral("Satellites")), 40);
    }

    void finishFailureKeepsDatabase()
    {
        Database::closeShared();
        // A folder in the way of Temp.mdb makes compaction fail; dbox.mdb must survive untouched.
        QVERIFY(QDir().mkpath(AppState::AppFolder() + QStringLiteral("/Temp.mdb/blocker")));
        const QByteArray before = [] {
            QFile f(AppState::DbPath());
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        QString error;
        // The error starts with the compactFailed text, and the file keeps exactly the bytes read
        // before the call.
        QVERIFY(!Database::FinishDatabase(AppState::AppFolder(), AppState::DbPath(), false, &error));
        QVERIFY(error.startsWith(DbTexts::compactFailed()));
        QFile after(AppState::DbPath());
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
    }

    void finishDeletesWhenAsked()
    {
        Database::closeShared();
        QVERIFY(Database::FinishDatabase(AppState::AppFolder(), AppState::DbPath(), true));
        QVERIFY(!QFile::exists(AppState::DbPath()));
    }

    // SQLite's own failures reach the user as German messages with the cause; SQLite's text stays behind.
    void sqliteFailuresAreGerman_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("original");
        QTest::newRow("full") << QStringLiteral("full")
                              << QStringLiteral("Kein Platz mehr auf dem Datenträger")
                              << QStringLiteral("database or disk is full");
        QTest::newRow("read-only") << QStringLiteral("readonly")
                                   << QStringLiteral("lässt sich nicht beschreiben")
                                   << QStringLiteral("attempt to write a readonly database");
    }
    // Uses its own "probe" connection instead of the shared one, so it can open the file read-only
    // or cap its size.
    void sqliteFailuresAreGerman()
    {
        QFETCH(QString, kind);
        QFETCH(QString, german);
        QFETCH(QString, original);
        Database::closeShared();
        const QString name = QStringLiteral("probe");
        QString error;
        bool failed = false;
        {
            QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            probe.setDatabaseName(AppState::DbPath());
            if (kind == QLatin1String("readonly"))
                probe.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QVERIFY(probe.open());
            QSqlQuery q(probe);
            QString insert = QStringLiteral("INSERT INTO Satellites (SatcodxCode, Satellit) VALUES (?, 'x')");
            if (kind == QLatin1String("full")) {
                // The file may not grow by more than a few pages: what a full disk does to SQLite.
                QVERIFY(q.exec(QStringLiteral("CREATE TABLE fill (b BLOB)")));
                QVERIFY(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
                const int pages = q.value(0).toInt();
                // The file may grow by only two pages beyond its current size, for example from 20
                // to 22 pages, so a few 4000-byte blobs fill it.
                QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 2)));
                insert = QStringLiteral("INSERT INTO fill (b) VALUES (?)");
            }
            // Up to 100 inserts are tried, stopping at the first failure, which must happen for
            // either kind.
            for (int i = 0; i < 100 && !failed; ++i) {
                const QVariant value = kind == QLatin1String("full") ? QVariant(QByteArray(4000, 'x'))
                                                                     : QVariant(QStringLiteral("X%1").arg(i));
                // Database::exec returns false on failure and fills error with the described
                // German text.
                failed = !Database::exec(q, insert, {value}, &error);
            }
            // The connection is closed and its handle goes out of scope before removeDatabase
            // runs.
            probe.close();
        }
        QSqlDatabase::removeDatabase(name);
        QVERIFY(failed);
        // The message carries the German cause and the file's path, with SQLite's own text in
        // parentheses at the end or inside.
        QVERIFY2(error.contains(german) && error.contains(AppState::DbPath()), qPrintable(error));
        QVERIFY2(error.endsWith(QStringLiteral("(SQLite: ") + original + QLatin1Char(')'))
                || error.contains(QStringLiteral("(SQLite: ") + original),
            qPrintable(error));
    }

    // DbError::describe turns known SQLite texts into German messages that name the path.
    // Describing an already described text changes nothing, and unknown texts pass through
    // unchanged.
    void sqliteTextsAreMapped()
    {
        const QString path = QStringLiteral("/daten/dbox.mdb");
        const QString noTransaction
            = DbError::describe(QStringLiteral("cannot commit - no transaction is active"), path);
        QVERIFY2(noTransaction.startsWith(
                     QStringLiteral("Die Änderung an der Datenbank /daten/dbox.mdb wurde nicht gespeichert")),
            qPrintable(noTransaction));
        const QString full
            = DbError::describe(QStringLiteral("database or disk is full Unable to fetch row"), path);
        QVERIFY2(full.startsWith(QStringLiteral("Kein Platz mehr")), qPrintable(full));
        // Described once only; a text that is not SQLite's passes unchanged.
        QCOMPARE(DbError::describe(full, path), full);
        QCOMPARE(DbError::describe(QStringLiteral("Irgendetwas"), path), QStringLiteral("Irgendetwas"));
    }

    // The folder does not exist, so creation fails. The error begins with the createFailed text
    // and a line break, followed by the cause.
    void createReportsErrorWithText()
    {
        QString error;
        QVERIFY(
            !Database::CreateDatabase(AppState::AppFolder() + QStringLiteral("/missing/dir/x.mdb"), &error));
        QVERIFY(error.startsWith(DbTexts::createFailed() + QLatin1Char('\n')));
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "test_Database.moc"
