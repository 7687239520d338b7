#include "tests/support/Processes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The program as a user starts it: options, subcommands and ending by signal.
class TestProgram : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    QString program() const { return KanalwerkProgram::path(); }
    QString dataFolder() const { return m_dir.path() + QStringLiteral("/data"); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = KanalwerkProgram::environment(m_dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    int run(const QStringList& args, QByteArray* out = nullptr, QByteArray* err = nullptr)
    {
        const ProcessResult result = KanalwerkProgram::run(args, {30000, environment()});
        if (out)
            *out = result.out;
        if (err)
            *err = result.err;
        return result.exitCode;
    }

    int countRows(const QString& table)
    {
        int n = -1;
        {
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

    void dbCommandCreatesAndClears()
    {
        QCOMPARE(run({QStringLiteral("db"), QStringLiteral("create")}), 0);
        QCOMPARE(countRows(QStringLiteral("Crypt")), 42);
        QVERIFY(!QFile::exists(dataFolder() + QStringLiteral("/Temp.mdb")));
        QCOMPARE(run({QStringLiteral("db"), QStringLiteral("clear")}), 0);
        QVERIFY(!QFile::exists(dataFolder() + QStringLiteral("/dbox.mdb")));
    }

    void signalEndsProgramLikeClosingTheWindow_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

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
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(!QFile::exists(dataFolder() + QStringLiteral("/Temp.mdb")));
        QCOMPARE(countRows(QStringLiteral("Satellites")), 40);
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "test_Program.moc"
