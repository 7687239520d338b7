/*
 * Tests the import and export subcommands by calling ZapitCommands::runImport and runExport
 * in-process and checking their exit status (0 when done, 1 when a file is refused or fails, 2 for
 * a wrong command line, as the rows expect), the channel tables they leave, and what they print on
 * stderr. init gives every test a fresh TestEnvironment, and cleanup drops it. Because the
 * commands close the shared connection, the table helpers open it only for the length of one read.
 * Input comes from the real receiver's files, copied by boxCopy, or from the fixtures folder.
 */
#include "db/Database.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestEnvironment.h"
#include "tests/zapit/ZapitTestSupport.h"
#include "zapit/ZapitCommands.h"
#include "zapit/ZapitFormat.h"

#include <QCryptographicHash>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

using namespace ZapitTestSupport;

// The import and export subcommands, run in-process as `kanalwerk import ...` runs them.
class TestZapitCommands : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> m_env;

    // Copies four of the real receiver's files into "box" below the test folder, under the names a
    // receiver gives them, and returns that folder.
    QString boxCopy()
    {
        const QString dir = m_env->path() + QStringLiteral("/box");
        QDir().mkpath(dir);
        const QList<QPair<const char*, const char*>> files
            = {{"commando-services.xml", "services.xml"}, {"commando-bouquets.xml", "bouquets.xml"},
                {"tuxbox_apps-satellites.xml", "satellites.xml"}, {"tuxbox_apps-cables.xml", "cables.xml"}};
        for (const auto& [from, to] : files)
            QFile::copy(real(QLatin1String(from)), dir + QLatin1Char('/') + QLatin1String(to));
        return dir;
    }

    // Hashes each file's name followed by its content, in name order, so renaming, changing,
    // adding or removing a file changes the result; files that cannot be opened add nothing.
    static QByteArray digest(const QString& dir)
    {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const QString& name : QDir(dir).entryList(QDir::Files, QDir::Name)) {
            QFile file(dir + QLatin1Char('/') + name);
            if (file.open(QIODevice::ReadOnly))
                hash.addData(QByteArray(name.toUtf8() + file.readAll()));
        }
        return hash.result();
    }

    // Table contents read on a connection of its own: the commands close the shared one.
    static QStringList tables()
    {
        QString error;
        Database::openShared(AppState::DbPath(), &error);
        // dump reads the five channel tables in rowid order, so two results are equal only when
        // the rows and their order match.
        QStringList all = dump();
        Database::closeShared();
        return all;
    }

    static QString count(const char* table)
    {
        Database::openShared(AppState::DbPath());
        // The table name goes into sql unquoted; when the query fails, rows returns one "ERROR
        // ..." row, and that text is what the comparison then sees.
        const QString n = value(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
        Database::closeShared();
        return n;
    }

private slots:
    void init() { m_env = std::make_unique<TestEnvironment>(); }

    void cleanup() { m_env.reset(); }

    // An import from a folder only reads it: the digest and the count of files stay the same, the
    // 678 channels and 28 bouquets of the real satellite files arrive, and no ".tmp" file is left
    // in the data folder.
    void importDirectoryLeavesItAlone()
    {
        const QString dir = boxCopy();
        const QByteArray before = digest(dir);
        QCOMPARE(ZapitCommands::runImport({QStringLiteral("--dir"), dir}), 0);
        QCOMPARE(digest(dir), before);
        QCOMPARE(QDir(dir).entryList(QDir::Files).size(), 4);
        QCOMPARE(count("Channels"), QStringLiteral("678"));
        QCOMPARE(count("Bouquets"), QStringLiteral("28"));
        QVERIFY(QDir(AppState::AppFolder()).entryList({QStringLiteral("*.tmp")}).isEmpty());
    }

    // After a full import, a bouquets file on its own is refused with status 1 and every table
    // stays as before; with --replace-bouquets it is taken, and the fixture's 2 bouquets replace
    // the 28 bouquets from the first import.
    void bouquetsFileNeedsReplaceOption()
    {
        QCOMPARE(ZapitCommands::runImport({QStringLiteral("--dir"), boxCopy()}), 0);
        const QStringList before = tables();
        const QString bouquets = fixture(QStringLiteral("bouquets.xml"));
        QCOMPARE(ZapitCommands::runImport({bouquets}), 1);
        QCOMPARE(tables(), before);
        QCOMPARE(ZapitCommands::runImport({bouquets, QStringLiteral("--replace-bouquets")}), 0);
        QCOMPARE(count("Bouquets"), QStringLiteral("2"));
    }

    void realFiles_data()
    {
        QTest::addColumn<QString>("services");
        QTest::addColumn<QString>("bouquets");
        QTest::addColumn<QString>("channels");
        QTest::newRow("satellite") << "commando-services.xml"
                                   << "commando-bouquets.xml"
                                   << "678";
        QTest::newRow("cable") << "commando-services-c.xml"
                               << "commando-bouquets-c.xml"
                               << "438";
    }

    void realFiles()
    {
        QFETCH(QString, services);
        QFETCH(QString, bouquets);
        QFETCH(QString, channels);
        // Services are imported first, so the bouquet import after them can link bouquets to
        // channels; Channel_Bouquets above 0 shows that links were made.
        QCOMPARE(ZapitCommands::runImport({real(services)}), 0);
        QCOMPARE(count("Channels"), channels);
        QCOMPARE(ZapitCommands::runImport({real(bouquets), QStringLiteral("--replace-bouquets")}), 0);
        QVERIFY(count("Channel_Bouquets").toInt() > 0);
    }

    // Status 1 is for files that are refused or cannot be read, 2 for a wrong command line: no
    // argument, or --dir together with --replace-bouquets.
    void refusalsAndUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("no zapit file") << QStringList{fixture(QStringLiteral("not-zapit.xml"))} << 1;
        QTest::newRow("missing file") << QStringList{QStringLiteral("/nonexistent/services.xml")} << 1;
        QTest::newRow("broken services file")
            << QStringList{fixture(QStringLiteral("broken-services.xml"))} << 1;
        QTest::newRow("no argument") << QStringList{} << 2;
        QTest::newRow("two options") << QStringList{QStringLiteral("--dir"), QStringLiteral("x"),
            QStringLiteral("--replace-bouquets")}
                                     << 2;
    }

    void refusalsAndUsage()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QCOMPARE(ZapitCommands::runImport(args), status);
    }

    // What the command prints on stderr about a file it cannot read: German, naming the file, with the
    // prefix of every command's errors.
    void unreadableFileMessage()
    {
        QTemporaryFile capture;
        QVERIFY(capture.open());
        // stderr is flushed before fd 2 is redirected and again before it is restored, so buffered
        // text lands on the right side of the switch; saved keeps the original descriptor for the
        // restore.
        std::fflush(stderr);
        const int saved = dup(STDERR_FILENO);
        QVERIFY(saved >= 0 && dup2(capture.handle(), STDERR_FILENO) >= 0);
        const int status = ZapitCommands::runImport({QStringLiteral("/nonexistent/services.xml")});
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        QCOMPARE(status, 1);
        capture.seek(0);
        QCOMPARE(QString::fromUtf8(capture.readAll()),
            QStringLiteral("Fehler: Die Datei /nonexistent/services.xml gibt es nicht.\n"));
    }

    // A round trip: services and bouquets are exported in the format of the box files, "channels"
    // is rejected as a wrong command line with status 2, and importing both exports again must
    // leave every table row exactly as after the first import.
    void exportAndImportAgain()
    {
        const QString dir = boxCopy();
        QCOMPARE(ZapitCommands::runImport({QStringLiteral("--dir"), dir}), 0);
        const QStringList before = tables();
        const QString services = m_env->path() + QStringLiteral("/s.xml");
        const QString bouquets = m_env->path() + QStringLiteral("/b.xml");
        QCOMPARE(ZapitCommands::runExport(
                     {QStringLiteral("services"), services, QStringLiteral("--format-from"), dir}),
            0);
        QCOMPARE(ZapitCommands::runExport(
                     {QStringLiteral("bouquets"), bouquets, QStringLiteral("--format-from"), dir}),
            0);
        QCOMPARE(ZapitCommands::runExport({QStringLiteral("channels"), bouquets}), 2);
        QCOMPARE(ZapitCommands::runImport({services}), 0);
        QCOMPARE(ZapitCommands::runImport({bouquets, QStringLiteral("--replace-bouquets")}), 0);
        QCOMPARE(tables(), before);
    }

    // An export onto a disk that fills up: the file it replaces stays byte for byte, no temporary file is
    // left, and the command fails with a German message that names the folder.
    void exportOnAFullDisk()
    {
        QCOMPARE(ZapitCommands::runImport({QStringLiteral("--dir"), boxCopy()}), 0);
        FullDisk disk;
        QString why;
        if (!disk.mount(256 * 1024, &why))
            QSKIP(qPrintable(why));
        const QString target = disk.filePath(QStringLiteral("services.xml"));
        // The old content of the target is known, so after the failed export the test can check
        // that it is still there byte for byte.
        const QByteArray original("<zapit>the user's own list</zapit>\n");
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(original) == original.size());
        }
        QVERIFY(disk.fill(2048));
        // Hidden files are listed too, so a hidden temporary file left behind by the export would
        // make this list differ from the one taken afterwards.
        const QStringList before = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);

        QTemporaryFile capture;
        QVERIFY(capture.open());
        std::fflush(stderr);
        const int saved = dup(STDERR_FILENO);
        QVERIFY(saved >= 0 && dup2(capture.handle(), STDERR_FILENO) >= 0);
        // No --format-from is given, so only the database contents and the target path reach the
        // export.
        const int status = ZapitCommands::runExport({QStringLiteral("services"), target});
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        capture.seek(0);
        const QString err = QString::fromUtf8(capture.readAll());

        QCOMPARE(status, 1);
        QVERIFY2(err.contains(QStringLiteral("Kein Platz mehr auf dem Datenträger von ") + disk.path()),
            qPrintable(err));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), original);
        // The same names as before the export: nothing added, nothing removed.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), before);
    }
};

QTEST_GUILESS_MAIN(TestZapitCommands)
#include "test_ZapitCommands.moc"
