/*
 * Drives ReceiverCommands::runCommandLine against a simulated receiver with the verbs get, put,
 * info, test and restore. It checks exit codes, FTP uploads, telnet commands, messages, backups
 * and the shared database. A get fills the database from the receiver's files, and the probe
 * stores a dialect in receiver().zapitFormat. A put exports the database with ZapitExport in that
 * dialect, uploads services then bouquets, and runs chmod on both over telnet. Tests that edit the
 * database open the shared connection and close it before the next command. The rows show status 0
 * for success, 1 for a failed run and 2 for bad arguments.
 */
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "db/Database.h"
#include "receiver/ReceiverBackup.h"
#include "receiver/ReceiverCommands.h"
#include "receiver/ReceiverState.h"
#include "receiver/ReceiverTexts.h"
#include "receiver/TelnetJob.h"
#include "tests/receiver/ReceiverTestCase.h"
#include "tests/receiver/RecordingUi.h"
#include "tests/support/LoopbackAddress.h"
#include "tests/support/ReceiverLogin.h"
#include "tests/support/Simulator.h"
#include "tests/support/TestEnvironment.h"
#include "tests/zapit/RecordingPrompt.h"
#include "zapit/ZapitExport.h"

#include <QDomDocument>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// The receiver subcommands against the simulator: get, put, test.
class TestReceiverCommands : public ReceiverTestCase
{
    Q_OBJECT

    TestEnvironment m_env;

    // Control bytes of one FTP session that end after the download of services.xml began and before it was
    // confirmed.
    static constexpr int firstDownloadBytes = 700;

    // Reads the simulator's saved copy of one upload; an unreadable copy gives empty bytes.
    static QByteArray uploaded(const QJsonObject& upload)
    {
        QFile file(upload.value(QStringLiteral("copy")).toString());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The file the export writes from the database in the dialect the probe found.
    static QByteArray expectedExport(const ZapitFormat& format, bool myservices, bool services)
    {
        // The prompt answers No to any question, so the export never waits for input.
        RecordingPrompt reporter(UserPrompt::Answer::No);
        const QString path = AppState::AppFolder() + QStringLiteral("/expected.xml");
        // The shared database is opened only for this export and closed again before the file is
        // read.
        if (!Database::openShared(AppState::DbPath()))
            return {};
        ZapitExport exporter(reporter);
        // With services set, writeServices is used, in the myservices form when asked; otherwise
        // writeBouquets.
        const bool written = services
            ? exporter.writeServices(
                path, myservices ? ZapitExport::Form::MyServices : ZapitExport::Form::Plain, format)
            : exporter.writeBouquets(path, format);
        Database::closeShared();
        QFile file(path);
        // A failed write or an unreadable file yields empty bytes.
        return written && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QStringList channelRows()
    {
        QStringList rows;
        QSqlQuery query(Database::shared());
        // Rows are ordered by CNr so two snapshots compare line by line; each row reads
        // CNr|name|MyServices.
        query.exec(QStringLiteral("SELECT CNr, name, MyServices FROM Channels ORDER BY CNr"));
        while (query.next())
            rows << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString()
                    + QLatin1Char('|') + query.value(2).toString();
        return rows;
    }

private slots:
    void init() { renewReceiver(2000); }

    void roundTrip_data()
    {
        QTest::addColumn<bool>("myservices");
        QTest::newRow("plain") << false;
        QTest::newRow("myservices") << true;
    }
    void roundTrip()
    {
        QFETCH(bool, myservices);
        Simulator sim;
        QVERIFY(sim.startAsReceiver(
            myservices ? QStringList{QStringLiteral("--with-myservices")} : QStringList()));
        RecordingUi ui(receiver());
        // The first get fills the database from the simulator's files.
        QCOMPARE(ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("get")}), 0);
        // A selection name and a bouquet changed in the database, with characters outside ASCII.
        QVERIFY(Database::openShared(AppState::DbPath()));
        QSqlQuery change(Database::shared());
        // Non-ASCII text goes into both tables: Ä in a selection name and Ö in a bouquet name.
        // Each update must hit exactly one row.
        QVERIFY(change.exec(
            QStringLiteral("UPDATE Channels SET MyServices = 'Erstes \u00c4' WHERE name = 'Das Erste'")));
        QCOMPARE(change.numRowsAffected(), 1);
        QVERIFY(
            change.exec(QStringLiteral("UPDATE Bouquets SET name = '\u00d6ffentliche' WHERE name = 'ARD'")));
        QCOMPARE(change.numRowsAffected(), 1);
        // The connection is closed before put runs.
        Database::closeShared();
        QCOMPARE(ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("put")}), 0);

        const QList<QJsonObject> uploads = sim.log(QStringLiteral("ftp"), QStringLiteral("upload"));
        // Services goes up first, then bouquets; with myservices on the receiver, the services
        // upload is named myservices.xml.
        QCOMPARE(uploads.size(), 2);
        const QString zapit = QStringLiteral("/var/tuxbox/config/zapit/");
        QCOMPARE(uploads.value(0).value(QStringLiteral("path")).toString(),
            zapit + (myservices ? QStringLiteral("myservices.xml") : QStringLiteral("services.xml")));
        QCOMPARE(uploads.value(1).value(QStringLiteral("path")).toString(),
            zapit + QStringLiteral("bouquets.xml"));
        QStringList lines;
        for (const QJsonObject& command : sim.log(QStringLiteral("telnet"), QStringLiteral("command")))
            lines << command.value(QStringLiteral("line")).toString();
        // chmod 666 runs on services.xml and bouquets.xml even when the services upload went to
        // myservices.xml.
        QCOMPARE(lines,
            (QStringList{QStringLiteral("chmod 666 ") + zapit + QStringLiteral("services.xml"),
                QStringLiteral("chmod 666 ") + zapit + QStringLiteral("bouquets.xml")}));
        const QList<QJsonObject> logins = sim.log(QStringLiteral("telnet"), QStringLiteral("login"));
        // Both commands run in one telnet session with a single successful login.
        QCOMPARE(logins.size(), 1);
        QVERIFY(logins.value(0).value(QStringLiteral("ok")).toBool());

        // What arrived is byte for byte what the export wrote, in the receiver's Latin-1.
        const QByteArray services = uploaded(uploads.value(0));
        const QByteArray bouquets = uploaded(uploads.value(1));
        QCOMPARE(services, expectedExport(receiver().zapitFormat, myservices, true));
        QCOMPARE(bouquets, expectedExport(receiver().zapitFormat, myservices, false));
        const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>";
        QVERIFY(services.startsWith(declaration));
        QVERIFY(bouquets.startsWith(declaration));
        // Ä arrives as the single Latin-1 byte 0xC4 and never as the two UTF-8 bytes C3 84.
        QVERIFY(services.contains("name=\"Erstes \xc4\""));
        QVERIFY(!services.contains("\xc3\x84"));
        QVERIFY(bouquets.contains("<Bouquet name=\"\xd6"
                                  "ffentliche\""));
        QVERIFY(!bouquets.contains("name=\"ARD\""));
        // Only the myservices form writes action attributes.
        QCOMPARE(services.contains("action=\""), myservices);
        // The early dialect: no transport stream ids or positions in the bouquets.
        QVERIFY(!bouquets.contains("tsid="));
        QVERIFY(!bouquets.contains("sat_position="));
        // Parsing shows that the Latin-1 declaration lets an XML reader turn 0xD6 back into Ö.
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
        // Both simulators run on the same address, so the IP stored for the first run is still
        // right for the second.
        const QString address = LoopbackAddress::unused();
        {
            Simulator sim;
            QVERIFY(sim.startAt(address));
            useReceiver(address);
            RecordingUi ui(receiver());
            // Ending this scope stops the first simulator before the faulty one starts on the same
            // address.
            QCOMPARE(ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("get")}), 0);
        }
        QVERIFY(Database::openShared(AppState::DbPath()));
        QVERIFY(QSqlQuery(Database::shared())
                    .exec(QStringLiteral(
                        "UPDATE Channels SET MyServices = 'Mein Sender' WHERE name = 'Das Erste'")));
        // Snapshot of the rows, including the local edit, that the failed get must leave
        // untouched.
        const QStringList before = channelRows();
        Database::closeShared();

        // The FTP server closes the connection after the first bytes of the second download.
        renewReceiver(2000);
        Simulator sim;
        QVERIFY(sim.startAt(
            address, {QStringLiteral("--fault"), QStringLiteral("drop:ftp:%1").arg(firstDownloadBytes)}));
        RecordingUi ui(receiver());
        // The cut-off get ends with status 1 and a critical message, and the rows below still
        // equal the snapshot.
        QCOMPARE(ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("get")}), 1);
        // The simulator logs a download once its data connection has wound down.
        QTRY_COMPARE(sim.log(QStringLiteral("ftp"), QStringLiteral("download")).size(), 1);
        QCOMPARE(ui.icons.value(0), UserPrompt::Icon::Critical);
        QVERIFY(Database::openShared(AppState::DbPath()));
        QCOMPARE(channelRows(), before);
        Database::closeShared();
    }

    void info_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expected");
        // Both versions give the same three lines, where %1 is a channel id the test reads from
        // the reply.
        QTest::newRow("version 2") << QStringLiteral(
            "2") << QStringLiteral("Webserver-Version: 2\nModus: Radio\nSender: %1 Bayern 3\n");
        QTest::newRow("version 3") << QStringLiteral(
            "3") << QStringLiteral("Webserver-Version: 3\nModus: Radio\nSender: %1 Bayern 3\n");
    }
    void info()
    {
        QFETCH(QString, version);
        QFETCH(QString, expected);
        Simulator sim;
        QVERIFY(sim.startAsReceiver({QStringLiteral("--httpd-version"), version, QStringLiteral("--mode"),
            QStringLiteral("radio"), QStringLiteral("--channel"), QStringLiteral("Bayern 3")}));
        RecordingUi ui(receiver());
        QString text;
        QVERIFY(ReceiverCommands::info(receiver(), &text));
        // The id is the second blank-separated word of the third line, so "Sender: X Bayern 3"
        // gives X.
        const QString id = text.section(QLatin1Char('\n'), 2, 2).section(QLatin1Char(' '), 1, 1);
        QVERIFY(!id.isEmpty());
        QCOMPARE(text, expected.arg(id));
        // The same from the command line, with exit status 0.
        QCOMPARE(ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("info")}), 0);
    }

    void infoWithoutReceiverFails()
    {
        // Nothing listens on this address, so info ends with status 1 after one connection window.
        useReceiver(LoopbackAddress::unused());
        RecordingUi ui(receiver());
        QCOMPARE(ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("info")}), 1);
        QCOMPARE(ui.connectionWindows, 1);
    }

    // The telnet faults of the simulator against put, test and get: each command ends, with its exit status
    // and the message that says what went wrong.
    void telnetFaults_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("windows");
        const auto row = [](const char* name, const char* verb, const char* fault, int status,
                             const QString& message, int windows) {
            QTest::newRow(name) << QString::fromLatin1(verb) << QString::fromLatin1(fault) << status
                                << message << windows;
        };
        // Every telnet fault fails put. A rejected login, a line dropped after 30 bytes and
        // garbage each give a message; silence opens a window instead.
        row("put, wrong password", "put", "wrong-password:telnet", 1, ReceiverTexts::loginRejected(), 0);
        row("put, dropped", "put", "drop:telnet:30", 1, ReceiverTexts::connectionClosed(), 0);
        row("put, garbage", "put", "garbage:telnet", 1, ReceiverTexts::conversationTimeout(2), 0);
        row("put, silent", "put", "silent:telnet", 1, QString(), 1);
        // test reports garbage in its window and still exits 0; only silence makes it fail.
        row("test, garbage", "test", "garbage:telnet", 0, QString(), 1);
        row("test, silent", "test", "silent:telnet", 1, QString(), 1);
        // get still succeeds with a wrong telnet password, but a silent telnet server fails it.
        row("get, wrong password", "get", "wrong-password:telnet", 0, QString(), 0);
        row("get, silent", "get", "silent:telnet", 1, QString(), 1);
    }
    void telnetFaults()
    {
        QFETCH(QString, verb);
        QFETCH(QString, fault);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(int, windows);
        Simulator sim;
        QVERIFY(sim.startAsReceiver(
            {QStringLiteral("--fault"), fault, QStringLiteral("--login-fail-delay"), QStringLiteral("0")}));
        // put and test first need a get. It runs under its own RecordingUi so its windows and
        // messages are not counted, and under a silent fault this get already fails.
        if (verb != QLatin1String("get")) {
            RecordingUi first(receiver());
            QCOMPARE(ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("get")}),
                fault.startsWith(QLatin1String("silent")) ? 1 : 0);
        }
        // The verb runs on a fresh state, so it cannot reuse a telnet check the earlier get
        // stored.
        renewReceiver(2000);
        RecordingUi ui(receiver());
        // The put after an unchanged get writes only when forced.
        const QStringList args
            = verb == QLatin1String("put") ? QStringList{verb, QStringLiteral("--force")} : QStringList{verb};
        QCOMPARE(ReceiverCommands::runCommandLine(receiver(), args), status);
        QCOMPARE(ui.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(ui.connectionWindows, windows);
        if (verb == QLatin1String("put"))
            QVERIFY(sim.log(QStringLiteral("telnet"), QStringLiteral("command")).isEmpty());
    }

    // A name longer than the old columns comes from the receiver and goes back to it unchanged.
    void longNameRoundTrip()
    {
        // The 41-byte literal is cut to 40, the length used as the channel name.
        const QByteArray longName = "Das Erste - ein Sendername aus 40 Zeichen";
        QCOMPARE(longName.size(), 41);
        const QByteArray name40 = longName.left(40);
        const QByteArray attribute = QByteArray("name=\"") + name40 + '"';
        QFile sample(QStringLiteral(
            KANALWERK_SOURCE_DIR "/tools/dbox-sim/sample/var/tuxbox/config/zapit/services.xml"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QByteArray services = sample.readAll();
        // The sample must hold that name exactly once, so the replacement changes one channel.
        QCOMPARE(services.count("name=\"Das Erste\""), 1);
        services.replace("name=\"Das Erste\"", attribute);
        const QString path = m_env.path() + QStringLiteral("/long-services.xml");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(services);
        }
        Simulator sim;
        QVERIFY(sim.startAsReceiver({QStringLiteral("--services"), path, QStringLiteral("--bouquets"),
            QStringLiteral(
                KANALWERK_SOURCE_DIR "/tools/dbox-sim/sample/var/tuxbox/config/zapit/bouquets.xml")}));
        RecordingUi ui(receiver());
        const int got = ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("get")});
        QVERIFY2(got == 0, qPrintable(ui.messages.join(QLatin1Char('\n'))));
        QVERIFY(Database::openShared(AppState::DbPath()));
        QCOMPARE(channelRows().filter(QString::fromLatin1(name40)).size(), 1);
        // Both the name and MyServices columns of the row hold the full 40 characters.
        QCOMPARE(channelRows().filter(QString::fromLatin1(name40)).first().section(QLatin1Char('|'), 1),
            QString::fromLatin1(name40 + '|' + name40));
        Database::closeShared();
        QCOMPARE(
            ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("put"), QStringLiteral("--force")}),
            0);
        const QList<QJsonObject> uploads = sim.log(QStringLiteral("ftp"), QStringLiteral("upload"));
        QCOMPARE(uploads.size(), 2);
        QVERIFY(uploaded(uploads.value(0)).contains(attribute));
        // Both uploads, services and bouquets, carry the full name.
        QVERIFY(uploaded(uploads.value(1)).contains(attribute));
    }

    static QStringList backups()
    {
        // Hidden folders are not listed, since the filter does not include QDir::Hidden.
        return QDir(AppState::AppFolder() + QStringLiteral("/backups"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // A dry run shows the changes and writes nothing: no upload, no backup.
    void dryRunWritesNothing()
    {
        Simulator sim;
        QVERIFY(sim.startAsReceiver());
        RecordingUi ui(receiver());
        // Starts without backups, so the empty list below proves the dry run made none.
        QDir(AppState::AppFolder() + QStringLiteral("/backups")).removeRecursively();
        QCOMPARE(ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("get")}), 0);
        QCOMPARE(ReceiverCommands::runCommandLine(
                     receiver(), {QStringLiteral("put"), QStringLiteral("--dry-run")}),
            0);
        QVERIFY(sim.log(QStringLiteral("ftp"), QStringLiteral("upload")).isEmpty());
        QVERIFY(sim.log(QStringLiteral("telnet"), QStringLiteral("command")).isEmpty());
        QCOMPARE(backups(), QStringList());
        // An unknown option is rejected with status 2.
        QCOMPARE(
            ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("put"), QStringLiteral("--bogus")}),
            2);
    }

    // Without a change put says so and writes nothing; --force writes all the same.
    void putWithoutChangesWritesNothing()
    {
        Simulator sim;
        QVERIFY(sim.startAsReceiver());
        RecordingUi ui(receiver());
        QCOMPARE(ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("get")}), 0);
        // Right after a get the database matches the receiver's files, so put uploads nothing and
        // runs no command.
        QCOMPARE(ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("put")}), 0);
        QVERIFY(sim.log(QStringLiteral("ftp"), QStringLiteral("upload")).isEmpty());
        QVERIFY(sim.log(QStringLiteral("telnet"), QStringLiteral("command")).isEmpty());
        // A repeated --force is an argument error with status 2 and uploads nothing either.
        QCOMPARE(ReceiverCommands::runCommandLine(receiver(),
                     {QStringLiteral("put"), QStringLiteral("--force"), QStringLiteral("--force")}),
            2);
        QCOMPARE(
            ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("put"), QStringLiteral("--force")}),
            0);
        // Only the forced put wrote: two uploads and two chmod commands.
        QCOMPARE(sim.log(QStringLiteral("ftp"), QStringLiteral("upload")).size(), 2);
        QCOMPARE(sim.log(QStringLiteral("telnet"), QStringLiteral("command")).size(), 2);
    }

    // Every upload keeps the receiver's files as they were; restore writes them back, read back and checked.
    void backupAndRestore()
    {
        Simulator sim;
        QVERIFY(sim.startAsReceiver());
        RecordingUi ui(receiver());
        QDir(AppState::AppFolder() + QStringLiteral("/backups")).removeRecursively();
        // With no backup yet, restore fails with status 1.
        QCOMPARE(ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("restore")}), 1);
        QCOMPARE(ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("get")}), 0);
        QVERIFY(Database::openShared(AppState::DbPath()));
        QVERIFY(QSqlQuery(Database::shared())
                    .exec(QStringLiteral("UPDATE Bouquets SET name = 'Geändert' WHERE name = 'ARD'")));
        Database::closeShared();
        QCOMPARE(ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("put")}), 0);
        // The put made one backup, and it holds the receiver's files from before the upload, equal
        // to the simulator's samples.
        QCOMPARE(backups().size(), 1);
        const QString folder = AppState::AppFolder() + QStringLiteral("/backups/") + backups().first();
        const QString sample
            = QStringLiteral(KANALWERK_SOURCE_DIR "/tools/dbox-sim/sample/var/tuxbox/config/zapit/");
        for (const char* name : {"services.xml", "bouquets.xml"}) {
            QFile kept(folder + QLatin1Char('/') + QLatin1String(name));
            QFile original(sample + QLatin1String(name));
            QVERIFY(kept.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), original.readAll());
        }
        // A backup name that does not exist fails with status 1.
        QCOMPARE(ReceiverCommands::runCommandLine(
                     receiver(), {QStringLiteral("restore"), QStringLiteral("1999-01-01_00-00-00")}),
            1);
        // Without a name, restore uses the one backup there is, and its two files become uploads 3
        // and 4.
        QCOMPARE(ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("restore")}), 0);
        const QList<QJsonObject> uploads = sim.log(QStringLiteral("ftp"), QStringLiteral("upload"));
        QCOMPARE(uploads.size(), 4);
        QFile original(sample + QStringLiteral("bouquets.xml"));
        QVERIFY(original.open(QIODevice::ReadOnly));
        // The fourth upload is the original bouquets again, while the second still holds the
        // edited name in Latin-1.
        QCOMPARE(uploaded(uploads.value(3)), original.readAll());
        QVERIFY(uploaded(uploads.value(1)).contains("name=\"Ge\xe4ndert\""));
    }

    // What comes back from the receiver is compared byte for byte with what was sent.
    void readBackMismatch()
    {
        Simulator sim;
        QVERIFY(sim.startAsReceiver());
        RecordingUi ui(receiver());
        QCOMPARE(ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("get")}), 0);
        QCOMPARE(
            ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("put"), QStringLiteral("--force")}),
            0);
        const QList<QJsonObject> uploads = sim.log(QStringLiteral("ftp"), QStringLiteral("upload"));
        QCOMPARE(uploads.size(), 2);
        // verifyUpload compares the receiver's files with these local copies of what was sent.
        const QString services = AppState::AppFolder() + QStringLiteral("/sent-services.xml");
        const QString bouquets = AppState::AppFolder() + QStringLiteral("/sent-bouquets.xml");
        QByteArray sent = uploaded(uploads.value(0));
        const auto write = [](const QString& path, const QByteArray& bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
        };
        QVERIFY(write(services, sent));
        QVERIFY(write(bouquets, uploaded(uploads.value(1))));
        RecordingPrompt reporter(UserPrompt::Answer::No);
        QVERIFY(ReceiverCommands::verifyUpload(receiver(), services, bouquets, false, reporter));
        QCOMPARE(reporter.messages, QStringList());
        // Changes the middle byte to a different letter, so the copy differs from the receiver's
        // file in exactly one byte.
        sent[sent.size() / 2] = sent.at(sent.size() / 2) == 'x' ? 'y' : 'x';
        QVERIFY(write(services, sent));
        QVERIFY(!ReceiverCommands::verifyUpload(receiver(), services, bouquets, false, reporter));
        // The mismatch is reported once through the prompt and names services.xml.
        QCOMPARE(
            reporter.messages, QStringList{ReceiverTexts::readBackMismatch(QStringLiteral("services.xml"))});
    }

    // The oldest backups go once there are more than twenty.
    void backupsArePruned()
    {
        const QString base = AppState::AppFolder() + QStringLiteral("/backups/");
        QDir(base).removeRecursively();
        // 23 dated folders plus one hidden one. Keeping Kept of them leaves days 04 to 23, so days
        // 1 to 3 go, and the hidden folder is not listed.
        for (int day = 1; day <= 23; ++day)
            QVERIFY(QDir().mkpath(
                base + QStringLiteral("2026-01-%1_12-00-00").arg(day, 2, 10, QLatin1Char('0'))));
        QVERIFY(QDir().mkpath(base + QStringLiteral(".2026-02-01_12-00-00")));
        ReceiverBackup::prune();
        const QStringList left = ReceiverBackup::list();
        QCOMPARE(left.size(), ReceiverBackup::Kept);
        QCOMPARE(left.first(), QStringLiteral("2026-01-04_12-00-00"));
        QCOMPARE(left.last(), QStringLiteral("2026-01-23_12-00-00"));
    }

    void testCommand()
    {
        Simulator sim;
        QVERIFY(sim.startAsReceiver());
        RecordingUi ui(receiver());
        // test succeeds with one connection window that shows OK.
        QCOMPARE(ReceiverCommands::runCommandLine(receiver(), {QStringLiteral("test")}), 0);
        QCOMPARE(ui.connectionWindows, 1);
        QCOMPARE(ui.connectionResults.value(0), QStringLiteral("OK"));
    }
};

QTEST_GUILESS_MAIN(TestReceiverCommands)
#include "test_ReceiverCommands.moc"
