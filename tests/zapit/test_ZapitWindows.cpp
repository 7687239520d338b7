/*
 * Qt Test cases that drive the external-file window frmExtern and the transfer dialog DLprogress
 * the way a user would, by finding child widgets by object name, typing into them and clicking.
 * init gives each test function a fresh TestDatabase with a "files" folder beneath it, and cleanup
 * drops it again. Fixtures are copied into that folder, and openWith opens the window on it and
 * presses CmdOpen. MessageBoxResponder answers the message boxes that follow and records their
 * texts and icons. Refusal tests compare a dump of the database before and after, to show that
 * nothing was written.
 */
#include "core/TextTable.h"
#include "db/Database.h"
#include "gui/zapit/DLprogress.h"
#include "gui/zapit/frmExtern.h"
#include "tests/support/MessageBoxResponder.h"
#include "tests/support/TestDatabase.h"
#include "tests/zapit/RecordingPrompt.h"
#include "tests/zapit/ZapitTestSupport.h"
#include "zapit/ZapitImport.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTest>
#include <QTreeView>

#include <unistd.h>

using namespace ZapitTestSupport;

class TestZapitWindows : public QObject
{
    Q_OBJECT
private:
    // Rebuilt by init for each test function, so database contents never carry over from one test
    // to the next.
    std::unique_ptr<TestDatabase> m_db;
    // Folder that fixtures are copied into and that openWith shows in the window; it lies at
    // "<database path>/files".
    QString m_files;

    // Screenshots for a look by hand: only when KANALWERK_SCREENSHOT_DIR names a folder.
    static void screenshot(QWidget* window, const char* name)
    {
        const QString dir = qEnvironmentVariable("KANALWERK_SCREENSHOT_DIR");
        if (dir.isEmpty() || !window)
            return;
        if (qobject_cast<frmExtern*>(window))
            QTest::qWait(300); // the file list fills in the background
        // Saved as "<dir>/<name>.png", so a later grab under the same name replaces the earlier
        // one.
        window->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }

    // Returns the target path, or an empty string if the copy fails. The remove comes first
    // because QFile::copy does not overwrite an existing file. The name may climb out of the
    // folder: "../b.xml" lands in the database path itself.
    QString copyFixture(const QString& name, const QString& as)
    {
        const QString target = m_files + QLatin1Char('/') + as;
        QFile::remove(target);
        return QFile::copy(fixture(name), target) ? target : QString();
    }

    // Fills the database with the services from services.xml in ServicesFile mode. It places
    // satellites.xml first, so that file is in place before the import reads the services.
    static void importFixtureServices()
    {
        RecordingPrompt reporter;
        QVERIFY(placeTmp(fixture(QStringLiteral("satellites.xml")), QStringLiteral("satellites.xml")));
        QVERIFY(ZapitImport(reporter).ImportZapitFiles(
            ZapitImport::Mode::ServicesFile, fixture(QStringLiteral("services.xml"))));
    }

    // Opens the file window on the test folder, types a name and presses CmdOpen.
    void openWith(frmExtern& window, const QString& name)
    {
        // The window is shown before the folder is set and the name is typed. This asserts that
        // CmdOpen stays disabled while the name field is empty.
        window.show();
        window.setFolder(m_files);
        auto* xmlFile = window.findChild<QLineEdit*>(QStringLiteral("XMLFile"));
        auto* cmdOpen = window.findChild<QPushButton*>(QStringLiteral("CmdOpen"));
        QVERIFY(xmlFile && cmdOpen);
        QVERIFY(!cmdOpen->isEnabled());
        xmlFile->setText(name);
        QVERIFY(cmdOpen->isEnabled());
        screenshot(&window, "frmExtern");
        // The click runs the whole open, including modal dialogs and message boxes, before it
        // returns, so callers check the results straight after.
        cmdOpen->click();
    }

private slots:
    // Qt Test calls this before each test function and each data row.
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_files = m_db->path() + QStringLiteral("/files");
        QVERIFY(QDir().mkpath(m_files));
    }

    // Releasing the TestDatabase here ends the database used by the test that just ran.
    void cleanup() { m_db.reset(); }

    // End-to-end import of "meine sender.xml" (a name with a space) in mode "I". Every question is
    // answered Yes, and the modal download dialog is watched from a timer.
    void importThroughWindows()
    {
        QVERIFY(!copyFixture(QStringLiteral("services.xml"), QStringLiteral("meine sender.xml")).isEmpty());
        QVERIFY(placeTmp(fixture(QStringLiteral("satellites.xml")), QStringLiteral("satellites.xml")));
        int changed = 0;
        MessageBoxResponder responder(QMessageBox::Yes);
        QString caption, status, detail;
        QTimer watch;
        // DLprogress runs modally inside the click, so a 5 ms timer is the only way to catch it.
        // The caption.isEmpty() guard means only one finished handler is connected, not one per
        // tick.
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* progress = qobject_cast<DLprogress*>(QApplication::activeModalWidget());
            if (progress && caption.isEmpty()) {
                caption = progress->windowTitle();
                // The label is read when the dialog finishes, so status holds its final text.
                connect(progress, &QDialog::finished, this, [&status, progress] {
                    status = progress->findChild<QLabel*>(QStringLiteral("ProgLbl"))->text();
                    screenshot(progress, "DLprogress");
                });
            }
        });
        watch.start(5);
        frmExtern window(QStringLiteral("I"));
        window.setDataChanged([&changed] { ++changed; });
        QCOMPARE(window.windowTitle(), QStringLiteral("Import"));
        openWith(window, QStringLiteral("meine sender.xml"));
        QCOMPARE(responder.texts(), QStringList());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(caption, QStringLiteral("Download"));
        // After a successful import the progress label ends on item 8 of the dbDLprogress texts.
        QCOMPARE(status, TextTable::item(TextTable::dbDLprogress, 0, 8));
        // The services fixture holds three channels; the data-changed callback fires once, and the
        // source file is left in place.
        QCOMPARE(value(QStringLiteral("SELECT count(*) FROM Channels")), QStringLiteral("3"));
        QCOMPARE(changed, 1);
        QVERIFY(QFile::exists(m_files + QStringLiteral("/meine sender.xml")));
    }

    // Expected messages come from the dbfrmExtern texts, group 0. A non-zapit file gives item 0. A
    // bouquets file without a "hidden" attribute gives item 5, then "hidden", then item 6, as one
    // string.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        const QStringList texts = TextTable::items(TextTable::dbfrmExtern, 0);
        QTest::newRow("no zapit file") << QByteArray("<html><body>Hallo</body></html>") << texts.value(0);
        QTest::newRow("bouquets without hidden") << QByteArray(
            "<ZAPIT><Bouquet name=\"a\" locked=\"0\"><channel serviceID=\"1\" onid=\"2\"/></Bouquet></ZAPIT>")
                                                 << texts.value(5) + QStringLiteral("hidden")
                + texts.value(6);
    }

    // With default answers, the single message box must be Critical, the window must close and the
    // database dump must stay unchanged.
    void refusals()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QFile file(m_files + QStringLiteral("/x.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        file.close();
        const QStringList before = dump();
        MessageBoxResponder responder;
        frmExtern window(QStringLiteral("I"));
        openWith(window, QStringLiteral("x.xml"));
        // QTRY_COMPARE polls until the message arrives, rather than checking once right after the
        // click.
        QTRY_COMPARE(responder.texts(), QStringList(expected));
        QCOMPARE(responder.icons().value(0), QMessageBox::Critical);
        QVERIFY(!window.isVisible());
        QCOMPARE(dump(), before);
    }

    // Offers a bouquets file to a database that already holds services and answers No. The two
    // recorded texts are items 1 and 4 of dbXML_Konvertieren group 2, and the dump stays the same.
    void bouquetsQuestionRefused()
    {
        importFixtureServices();
        QVERIFY(!copyFixture(QStringLiteral("bouquets.xml"), QStringLiteral("b.xml")).isEmpty());
        const QStringList before = dump();
        MessageBoxResponder responder(QMessageBox::No);
        frmExtern window(QStringLiteral("I"));
        openWith(window, QStringLiteral("b.xml"));
        const QStringList question = TextTable::items(TextTable::dbXML_Konvertieren, 2);
        QCOMPARE(responder.texts(), QStringList({question.value(1), question.value(4)}));
        QCOMPARE(dump(), before);
    }

    // A typed path is used as it is (absolute) or from the window's folder (relative).
    void typedPaths_data()
    {
        QTest::addColumn<QString>("typed");
        // "%1" is replaced with the database path in typedPaths.
        QTest::newRow("absolute") << QStringLiteral("%1/anderswo/b.xml");
        // Resolved from m_files ("<db>/files"), "../anderswo/b.xml" reaches "<db>/anderswo/b.xml",
        // the same file as the absolute row.
        QTest::newRow("relative") << QStringLiteral("../anderswo/b.xml");
    }

    void typedPaths()
    {
        QFETCH(QString, typed);
        importFixtureServices();
        const QString elsewhere = m_db->path() + QStringLiteral("/anderswo");
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QFile::copy(fixture(QStringLiteral("bouquets.xml")), elsewhere + QStringLiteral("/b.xml")));
        MessageBoxResponder responder(QMessageBox::No);
        frmExtern window(QStringLiteral("I"));
        openWith(window, typed.contains(QLatin1String("%1")) ? typed.arg(m_db->path()) : typed);
        const QStringList question = TextTable::items(TextTable::dbXML_Konvertieren, 2);
        // The same bouquets question in both rows shows that both spellings reached b.xml.
        QCOMPARE(responder.texts(), QStringList({question.value(1), question.value(4)}));
    }

    // A name that leads to no readable file: a German message, and the window stays for another name.
    void unreadableFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // In each expected text, "%1" is filled with m_files, so messages name the full resolved
        // path.
        QTest::newRow("missing") << QStringLiteral("fehlt.xml")
                                 << QStringLiteral("Die Datei %1/fehlt.xml gibt es nicht.");
        QTest::newRow("missing, absolute")
            << QStringLiteral("%1/fehlt.xml") << QStringLiteral("Die Datei %1/fehlt.xml gibt es nicht.");
        QTest::newRow("folder") << QStringLiteral("ordner")
                                << QStringLiteral("%1/ordner ist ein Ordner, keine Datei.");
        QTest::newRow("no permission") << QStringLiteral(
            "geheim.xml") << QStringLiteral("Keine Berechtigung, die Datei %1/geheim.xml zu lesen.");
    }

    void unreadableFile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        // This row makes the file unreadable by keeping only the owner's write permission. Root
        // ignores permissions, so the row is skipped for it.
        if (typed == QLatin1String("geheim.xml")) {
            if (geteuid() == 0)
                QSKIP("root reads every file");
            const QString secret = copyFixture(QStringLiteral("bouquets.xml"), typed);
            QVERIFY(QFile::setPermissions(secret, QFileDevice::WriteOwner));
        }
        // Made in every row, so the "folder" row finds a directory under the typed name.
        QVERIFY(QDir().mkpath(m_files + QStringLiteral("/ordner")));
        const QStringList before = dump();
        MessageBoxResponder responder;
        frmExtern window(QStringLiteral("I"));
        openWith(window, typed.contains(QLatin1String("%1")) ? typed.arg(m_files) : typed);
        QCOMPARE(responder.texts(), QStringList(expected.arg(m_files)));
        QCOMPARE(responder.icons().value(0), QMessageBox::Critical);
        // The window stays open with CmdOpen still enabled, so the user can type another name.
        QVERIFY(window.isVisible());
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("CmdOpen"))->isEnabled());
        QCOMPARE(dump(), before);
    }

    // The window opens on the data folder: the folder tree open down to it, its drive, its files.
    void startFolder()
    {
        frmExtern window(QStringLiteral("I"));
        const QString folder = QDir::cleanPath(AppState::AppFolder());
        QCOMPARE(window.folder(), folder);
        auto* dirXML = window.findChild<QTreeView*>(QStringLiteral("DirXML"));
        const QModelIndex current = dirXML->currentIndex();
        QCOMPARE(current.data(QFileSystemModel::FilePathRole).toString(), folder);
        for (QModelIndex up = current.parent(); up.isValid(); up = up.parent())
            QVERIFY2(dirXML->isExpanded(up), qPrintable(up.data(QFileSystemModel::FilePathRole).toString()));
        auto* driveXML = window.findChild<QComboBox*>(QStringLiteral("DriveXML"));
        QCOMPARE(driveXML->currentData().toString(), QStorageInfo(folder).rootPath());
        QCOMPARE(driveXML->currentText(), folder);
        QCOMPARE(window.findChild<QListView*>(QStringLiteral("FileXML"))
                     ->rootIndex()
                     .data(QFileSystemModel::FilePathRole)
                     .toString(),
            folder);
    }

    // Back from the data folder to its parent: the file list shows the XML files there, not the folders.
    void fileListFilesOnly()
    {
        // "../b.xml" relative to m_files puts the file directly in the database path, the parent
        // shown below.
        QVERIFY(!copyFixture(QStringLiteral("bouquets.xml"), QStringLiteral("../b.xml")).isEmpty());
        frmExtern window(QStringLiteral("I"));
        window.show();
        window.setFolder(m_db->path());
        auto* fileXML = window.findChild<QListView*>(QStringLiteral("FileXML"));
        // Reads the display names of all rows under the list's root index.
        const auto names = [fileXML] {
            QStringList out;
            for (int row = 0; row < fileXML->model()->rowCount(fileXML->rootIndex()); ++row)
                out << fileXML->model()->index(row, 0, fileXML->rootIndex()).data().toString();
            return out;
        };
        QTRY_VERIFY(names().contains(QStringLiteral("b.xml"))); // the list fills in the background
        // The parent also holds the "data" and "files" folders; only the XML file may appear.
        QCOMPARE(names(), QStringList(QStringLiteral("b.xml"))); // not the folders "data" and "files"
    }

    // exportName cases: a ".txt" ending becomes ".xml" ("list.txt" to "list.xml"), a name without
    // an ending gets ".xml" ("abc", "ab"), and an ".xml" name is kept as it is.
    void exportNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("list.txt") << "list.txt"
                                  << "list.xml";
        QTest::newRow("abc") << "abc"
                             << "abc.xml";
        QTest::newRow("services.xml") << "services.xml"
                                      << "services.xml";
        QTest::newRow("short") << "ab"
                               << "ab.xml";
    }

    void exportNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QCOMPARE(frmExtern::exportName(typed), written);
    }

    // Export mode "2" onto an existing three-byte list.xml, reached by typing "list.txt". Cancel
    // must keep the window and the file; Ok must replace the file with zapit XML.
    void exportOverwriteQuestion()
    {
        importFixtureServices();
        const QString target = m_files + QStringLiteral("/list.xml");
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("alt") == 3);
        old.close();
        const QString question = TextTable::item(TextTable::dbfrmExtern, 0, 1);
        {
            MessageBoxResponder responder(QMessageBox::Cancel);
            frmExtern window(QStringLiteral("2"));
            openWith(window, QStringLiteral("list.txt"));
            QCOMPARE(responder.texts(), QStringList(question));
            QVERIFY(window.isVisible()); // the window stays open for another name
            // QFile::size reads the size on disk, so 3 means the "alt" content is untouched.
            QCOMPARE(old.size(), 3);
        }
        MessageBoxResponder responder(QMessageBox::Ok);
        frmExtern window(QStringLiteral("2"));
        // In export mode the open button shows item 7 of the dbfrmExtern texts.
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("CmdOpen"))->text(),
            TextTable::item(TextTable::dbfrmExtern, 0, 7));
        openWith(window, QStringLiteral("list.txt"));
        // The overwrite question, then the export's own question (answered with No: the selection stays).
        QCOMPARE(responder.texts().value(0), question);
        QVERIFY(!window.isVisible());
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><zapit><sat name=\"Astra 19.2E\""));
    }

    // The start callback runs during construction, which is why the job fields are checked before
    // exec. It copies the job and schedules finishJob after 10 ms, so exec returns Accepted
    // without any network traffic.
    void transferWindowJobs()
    {
        TransferJob started;
        DLprogress window(TransferJob::telnet(QStringLiteral("127.0.0.1"), TelnetMode::SilentCheck), nullptr,
            [&started](DLprogress& job) {
                started = job.job();
                QTimer::singleShot(10, &job, [&job] { job.finishJob(); });
            });
        QCOMPARE(started.kind, TransferJob::Kind::Telnet);
        QCOMPARE(started.host, QStringLiteral("127.0.0.1"));
        QCOMPARE(started.telnetMode, TelnetMode::SilentCheck);
        for (const char* name : {"ProgLbl", "XFile"})
            QVERIFY(window.findChild<QLabel*>(QLatin1String(name))->font().bold());
        QVERIFY(window.findChild<QProgressBar*>(QStringLiteral("ProgBar")));
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("Cmd_Abort"))->text(),
            TextTable::item(TextTable::dbDLprogress, 0, 10));
        QCOMPARE(window.exec(), int(QDialog::Accepted));
        // importCompleted reports false for this telnet check job.
        QVERIFY(!window.importCompleted());
    }
};

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestZapitWindows)
#include "test_ZapitWindows.moc"
