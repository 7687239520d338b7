/*
 * Runs the built program as a child process, the way a user would, against a temporary home, and
 * checks its exit codes, its stdout and stderr text, and the database files it leaves in the data
 * folder. Helpers start the program with a 30 s limit, read the database bytes and count table
 * rows through a separate SQLite connection. Several tests take the data folder lock in this test
 * process and show that the child refuses, or still runs, depending on whether the command opens
 * the database. Other tests start the windows with no arguments, then end them by signal or by
 * kill. One test plants a left-over recording journal and checks that a start rescues it.
 */
#include "db/DataFolderLock.h"
#include "tests/support/Processes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <csignal>

// The program as a user starts it: options, subcommands and ending by signal.
class TestProgram : public QObject
{
    Q_OBJECT
private:
    // One temporary home for all slots, so the data folder carries over from one slot to the next;
    // slots that need a clean start remove dbox.mdb first.
    QTemporaryDir m_dir;

    QString program() const { return KanalwerkProgram::path(); }
    QString dataFolder() const { return m_dir.path() + QStringLiteral("/data"); }

    // Offscreen platform so that runs which open windows need no display.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = KanalwerkProgram::environment(m_dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    // Gives the child 30000 ms; stdout and stderr are copied out only when a buffer is passed, and
    // the exit code is returned.
    int run(const QStringList& args, QByteArray* out = nullptr, QByteArray* err = nullptr)
    {
        const ProcessResult result = KanalwerkProgram::run(args, {30000, environment()});
        if (out)
            *out = result.out;
        if (err)
            *err = result.err;
        return result.exitCode;
    }

    // An empty result means the file is missing, so byte-for-byte comparisons also catch a file
    // that was made or removed.
    QByteArray dbBytes() const
    {
        QFile f(dataFolder() + QStringLiteral("/dbox.mdb"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Returns -1 when the file cannot be opened or the query fails, so a missing table fails the
    // compare instead of reading as zero.
    int countRows(const QString& table)
    {
        int n = -1;
        {
            // Scoped so that the QSqlDatabase handle is gone before removeDatabase; Qt warns about
            // a connection still in use otherwise.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(dataFolder() + QStringLiteral("/dbox.mdb"));
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)) && q.next())
                    n = q.value(0).toInt();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        return n;
    }

private slots:
    // A wrong call exits with 2, and its usage line starts with "Aufruf: kanalwerk " followed by
    // the first word of the call.
    void versionAndHelp()
    {
        QByteArray out;
        QCOMPARE(run({QStringLiteral("--version")}, &out), 0);
        QCOMPARE(out, QByteArray("Kanalwerk 2.2.0\n"));
        QCOMPARE(run({QStringLiteral("--help")}, &out), 0);
        QVERIFY(out.contains("db create"));
        QVERIFY(out.contains("Exit-Codes"));
        QByteArray err;
        QCOMPARE(run({QStringLiteral("gibtsnicht")}, nullptr, &err), 2);
        QVERIFY(err.startsWith("Fehler: Unbekannter Befehl"));
        // Every command reports a wrong call the same way.
        const QList<QStringList> wrongCalls = {{QStringLiteral("db"), QStringLiteral("gibtsnicht")},
            {QStringLiteral("receiver"), QStringLiteral("gibtsnicht")},
            {QStringLiteral("bouquets"), QStringLiteral("gibtsnicht")},
            {QStringLiteral("import"), QStringLiteral("--dir")}, {QStringLiteral("export")},
            {QStringLiteral("encode"), QStringLiteral("gibtsnicht")}, {QStringLiteral("split")},
            {QStringLiteral("tags")}};
        for (const QStringList& call : wrongCalls) {
            err.clear();
            QCOMPARE(run(call, nullptr, &err), 2);
            QVERIFY2(err.contains(QByteArray(QByteArray("Aufruf: kanalwerk ") + call.first().toLatin1())),
                qPrintable(call.join(u' ')));
        }
    }

    // Creating must leave no Temp.mdb behind, and clearing deletes dbox.mdb itself.
    void dbCommandCreatesAndClears()
    {
        QCOMPARE(run({QStringLiteral("db"), QStringLiteral("create")}), 0);
        QCOMPARE(countRows(QStringLiteral("Crypt")), 42);
        QVERIFY(!QFile::exists(dataFolder() + QStringLiteral("/Temp.mdb")));
        QCOMPARE(run({QStringLiteral("db"), QStringLiteral("clear")}), 0);
        QVERIFY(!QFile::exists(dataFolder() + QStringLiteral("/dbox.mdb")));
    }

    // While another process owns the data folder, a command that opens the database touches nothing.
    void heldFolderRefusesCommands_data()
    {
        // Each row is a command that opens the database.
        QTest::addColumn<QStringList>("call");
        QTest::newRow("db create") << QStringList{QStringLiteral("db"), QStringLiteral("create")};
        QTest::newRow("db compact") << QStringList{QStringLiteral("db"), QStringLiteral("compact")};
        QTest::newRow("db clear") << QStringList{QStringLiteral("db"), QStringLiteral("clear")};
        QTest::newRow("bouquets list") << QStringList{QStringLiteral("bouquets"), QStringLiteral("list")};
        QTest::newRow("catalogue") << QStringList{QStringLiteral("catalogue"), QStringLiteral("artists")};
    }
    // This process takes the lock, so the message must name this test's pid and its program name.
    // The database bytes must stay exactly as they were before the call.
    void heldFolderRefusesCommands()
    {
        QFETCH(QStringList, call);
        // Each row starts by creating the database, because the last run of the "db clear" row
        // removes the file.
        QCOMPARE(run({QStringLiteral("db"), QStringLiteral("create")}), 0);
        const QByteArray before = dbBytes();
        QVERIFY(!before.isEmpty());
        QString error;
        QVERIFY2(DataFolderLock::acquire(dataFolder(), &error), qPrintable(error));
        QByteArray err;
        const int code = run(call, nullptr, &err);
        // Released before any check, because a failing check returns from the slot and would leave
        // the lock held for the next row.
        DataFolderLock::release();
        QCOMPARE(code, 1);
        const QString text = QString::fromUtf8(err);
        QVERIFY2(text.startsWith(QStringLiteral("Fehler: Der Datenordner")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Prozess %1").arg(::getpid())), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("test_Program")), qPrintable(text));
        QCOMPARE(dbBytes(), before);
        QVERIFY(!QFile::exists(dataFolder() + QStringLiteral("/Temp.mdb")));
        // Once the folder is free, the same call works.
        QCOMPARE(run(call), 0);
    }

    // What does not open the database runs beside the owner.
    void heldFolderLeavesOtherCommands()
    {
        // Here the lock is taken without any database in place; `db path` only prints the path,
        // ending in /dbox.mdb.
        QString error;
        QVERIFY2(DataFolderLock::acquire(dataFolder(), &error), qPrintable(error));
        QByteArray out;
        const int path = run({QStringLiteral("db"), QStringLiteral("path")}, &out);
        const int version = run({QStringLiteral("--version")});
        DataFolderLock::release();
        QCOMPARE(path, 0);
        QVERIFY(out.endsWith("/dbox.mdb\n"));
        QCOMPARE(version, 0);
    }

    // The windows on a held folder: the message, and no database made or changed.
    void heldFolderStopsTheWindows()
    {
        // Starts with no database and a config file in the temporary home, so that only the
        // program could make dbox.mdb.
        QFile::remove(dataFolder() + QStringLiteral("/dbox.mdb"));
        QVERIFY(QDir().mkpath(dataFolder()));
        QDir().mkpath(m_dir.path() + QStringLiteral("/config/kanalwerk"));
        QFile conf(m_dir.path() + QStringLiteral("/config/kanalwerk/kanalwerk.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[local]\nVersion=2.2.0\n");
        conf.close();
        QString error;
        QVERIFY2(DataFolderLock::acquire(dataFolder(), &error), qPrintable(error));
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(program(), {});
        QVERIFY(p.waitForStarted());
        QByteArray err;
        // The message box then waits for the user; its text is on stderr too.
        QTRY_VERIFY_WITH_TIMEOUT(
            (err += p.readAllStandardError()).contains("Fehler: Der Datenordner"), 30000);
        // Read before the kill, so it records what the blocked program did, not anything done
        // while it was ending.
        const bool made = QFile::exists(dataFolder() + QStringLiteral("/dbox.mdb"));
        // Killed because the message box would wait for a click.
        p.kill();
        p.waitForFinished(15000);
        DataFolderLock::release();
        QVERIFY2(err.contains(QByteArray(QByteArray("Prozess ") + QByteArray::number(::getpid()))),
            err.constData());
        QVERIFY(!made);
    }

    // A kill while the first database is built leaves nothing half made; the next run builds it whole.
    void killDuringCreationLeavesNoHalfDatabase()
    {
        // KANALWERK_HALT_AT=create-schema stops the child during schema creation; the test expects
        // exit code -2 and "halt: create-schema" on stderr.
        QFile::remove(dataFolder() + QStringLiteral("/dbox.mdb"));
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("KANALWERK_HALT_AT"), QStringLiteral("create-schema"));
        const ProcessResult killed
            = KanalwerkProgram::run({QStringLiteral("bouquets"), QStringLiteral("list")}, {30000, env});
        QCOMPARE(killed.exitCode, -2);
        QVERIFY2(killed.err.contains("halt: create-schema"), killed.err.constData());
        QVERIFY(!QFile::exists(dataFolder() + QStringLiteral("/dbox.mdb")));
        // The dead process's lock is taken over.
        QVERIFY(QFile::exists(DataFolderLock::lockPath(dataFolder())));
        QByteArray err;
        // The next full run must succeed despite the stale lock file, and it must leave no
        // dbox.mdb.new behind.
        QCOMPARE(run({QStringLiteral("bouquets"), QStringLiteral("list")}, nullptr, &err), 0);
        QCOMPARE(countRows(QStringLiteral("Crypt")), 42);
        QCOMPARE(countRows(QStringLiteral("mp3titel")), 0);
        QVERIFY(!QFile::exists(dataFolder() + QStringLiteral("/dbox.mdb.new")));
    }

    // A file whose creation was cut short by an older build: every start says so, `db clear` removes it.
    void incompleteDatabaseIsReported()
    {
        // Builds a database by hand that holds only a Satellites table, and nothing else.
        QFile::remove(dataFolder() + QStringLiteral("/dbox.mdb"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("half"));
            db.setDatabaseName(dataFolder() + QStringLiteral("/dbox.mdb"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE Satellites (SatcodxCode TEXT)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("half"));
        const QByteArray before = dbBytes();
        // Both calls must exit with 1, name the missing table mp3titel and point to `db clear`,
        // and leave the file byte-for-byte unchanged.
        for (const QStringList& call : {QStringList{QStringLiteral("db"), QStringLiteral("create")},
                 QStringList{QStringLiteral("bouquets"), QStringLiteral("list")}}) {
            QByteArray err;
            QCOMPARE(run(call, nullptr, &err), 1);
            const QString text = QString::fromUtf8(err);
            QVERIFY2(text.contains(QStringLiteral("ist unvollständig"))
                    && text.contains(QStringLiteral("mp3titel")) && text.contains(QStringLiteral("db clear")),
                qPrintable(text));
            QCOMPARE(dbBytes(), before);
        }
        // After `db clear` removes the file, `db create` builds it whole again.
        QCOMPARE(run({QStringLiteral("db"), QStringLiteral("clear")}), 0);
        QVERIFY(!QFile::exists(dataFolder() + QStringLiteral("/dbox.mdb")));
        QCOMPARE(run({QStringLiteral("db"), QStringLiteral("create")}), 0);
        QCOMPARE(countRows(QStringLiteral("Crypt")), 42);
    }

    void signalEndsProgramLikeClosingTheWindow_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    // The child starts the windows; the signal goes once dbox.mdb exists.
    void signalEndsProgramLikeClosingTheWindow()
    {
        QFETCH(int, signal);
        QFile::remove(dataFolder() + QStringLiteral("/dbox.mdb"));
        QDir().mkpath(m_dir.path() + QStringLiteral("/config/kanalwerk"));
        QFile conf(m_dir.path() + QStringLiteral("/config/kanalwerk/kanalwerk.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[local]\nVersion=2.2.0\n");
        conf.close();

        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(program(), {});
        QVERIFY(p.waitForStarted());
        // The database exists once the main window is up.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dataFolder() + QStringLiteral("/dbox.mdb")), 15000);
        QTest::qWait(500);
        ::kill(static_cast<pid_t>(p.processId()), signal);
        QVERIFY(p.waitForFinished(15000));
        // QProcess reports a process ended by a signal as CrashExit, so NormalExit with code 0
        // means the program handled the signal and quit by itself.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(!QFile::exists(dataFolder() + QStringLiteral("/Temp.mdb")));
        // Leaving no Temp.mdb and a Satellites table that is still readable shows the shutdown
        // finished cleanly.
        QCOMPARE(countRows(QStringLiteral("Satellites")), 40);
    }

    // A recording that a killed process left is rescued when the windows start, and the user is told.
    void startRescuesALeftRecording()
    {
        // mp3recorddir in the config points the program at this folder, where the journal and its
        // .info file are planted.
        const QString folder = m_dir.path() + QStringLiteral("/aufnahmen");
        QVERIFY(QDir().mkpath(folder));
        QDir().mkpath(m_dir.path() + QStringLiteral("/config/kanalwerk"));
        QFile conf(m_dir.path() + QStringLiteral("/config/kanalwerk/kanalwerk.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[local]\nVersion=2.2.0\nmp3recorddir=" + folder.toUtf8() + "\n");
        conf.close();
        // What a dead recorder leaves: a WAV header that names no length, one second of audio, its names.
        QByteArray journal(
            "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x10\0data\0\0\0\0",
            44);
        // The audio payload: 176400 bytes, each 0x21.
        journal += QByteArray(176400, '\x21');
        const QString path = folder + QStringLiteral("/kanalwerk-4711-1.journal");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(journal);
        file.close();
        QFile side(path + QStringLiteral(".info"));
        QVERIFY(side.open(QIODevice::WriteOnly));
        side.write(R"({"interpret":"Nova","titel":"Blue Day"})");
        side.close();

        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(program(), {});
        QVERIFY(p.waitForStarted());
        const QString rescued = folder + QStringLiteral("/Nova - Blue Day (gerettet).wav");
        // Waits for both the rescued file to appear and the journal to be removed.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(rescued) && !QFile::exists(path), 20000);
        ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
        QVERIFY(p.waitForFinished(15000));
        QCOMPARE(p.exitCode(), 0);
        QFile track(rescued);
        QVERIFY(track.open(QIODevice::ReadOnly));
        // The rescued file keeps the 44-byte header and every payload byte, and one mp3titel row
        // is entered for it.
        QCOMPARE(track.size(), qint64(44 + 176400));
        QCOMPARE(countRows(QStringLiteral("mp3titel")), 1);
    }
};

// GUILESS because the windows only run in the child processes.
QTEST_GUILESS_MAIN(TestProgram)
#include "test_Program.moc"
