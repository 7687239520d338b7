#include "ChannelDataNotifier.h"
#include "DLprogress.h"
#include "Database.h"
#include "MessageBoxResponder.h"
#include "RecordingReporter.h"
#include "TestEnvironment.h"
#include "TextTable.h"
#include "ZapitImport.h"
#include "ZapitTestSupport.h"
#include "frmExtern.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace ZapitTestSupport;

class TestZapitWindows : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> m_env;
    QString m_files;

    // Screenshots for a look by hand: only when KANALWERK_SCREENSHOT_DIR names a folder.
    static void screenshot(QWidget* window, const char* name)
    {
        const QString dir = qEnvironmentVariable("KANALWERK_SCREENSHOT_DIR");
        if (dir.isEmpty() || !window)
            return;
        if (qobject_cast<frmExtern*>(window))
            QTest::qWait(300); // the file list fills in the background
        window->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }

    QString copyFixture(const QString& name, const QString& as)
    {
        const QString target = m_files + QLatin1Char('/') + as;
        QFile::remove(target);
        return QFile::copy(fixture(name), target) ? target : QString();
    }

    static void importFixtureServices()
    {
        RecordingReporter reporter;
        QVERIFY(placeTmp(fixture(QStringLiteral("satellites.xml")), QStringLiteral("satellites.xml")));
        QVERIFY(ZapitImport(reporter).ImportZapitFiles(
            ZapitImport::ServicesFile, fixture(QStringLiteral("services.xml"))));
    }

    // Opens the file window on the test folder, types a name and presses CmdOpen.
    void openWith(frmExtern& window, const QString& name)
    {
        window.show();
        window.setFolder(m_files);
        auto* xmlFile = window.findChild<QLineEdit*>(QStringLiteral("XMLFile"));
        auto* cmdOpen = window.findChild<QPushButton*>(QStringLiteral("CmdOpen"));
        QVERIFY(xmlFile && cmdOpen);
        QVERIFY(!cmdOpen->isEnabled());
        xmlFile->setText(name);
        QVERIFY(cmdOpen->isEnabled());
        screenshot(&window, "frmExtern");
        cmdOpen->click();
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_files = m_env->path() + QStringLiteral("/files");
        QVERIFY(QDir().mkpath(m_files));
        QString error;
        QVERIFY2(Database::CreateDatabase(AppState::DbPath, &error), qPrintable(error));
        QVERIFY2(Database::openShared(AppState::DbPath, &error), qPrintable(error));
    }

    void cleanup()
    {
        Database::closeShared();
        m_env.reset();
    }

    void importThroughWindows()
    {
        QVERIFY(!copyFixture(QStringLiteral("services.xml"), QStringLiteral("meine sender.xml")).isEmpty());
        QVERIFY(placeTmp(fixture(QStringLiteral("satellites.xml")), QStringLiteral("satellites.xml")));
        QSignalSpy changed(ChannelDataNotifier::instance(), &ChannelDataNotifier::changed);
        MessageBoxResponder responder(QMessageBox::Yes);
        QString caption, status, detail;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* progress = qobject_cast<DLprogress*>(QApplication::activeModalWidget());
            if (progress && caption.isEmpty()) {
                caption = progress->windowTitle();
                connect(progress, &QDialog::finished, this, [&status, progress] {
                    status = progress->findChild<QLabel*>(QStringLiteral("ProgLbl"))->text();
                    screenshot(progress, "DLprogress");
                });
            }
        });
        watch.start(5);
        frmExtern window(QStringLiteral("I"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Import"));
        openWith(window, QStringLiteral("meine sender.xml"));
        QCOMPARE(responder.texts(), QStringList());
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(caption, QStringLiteral("Download"));
        QCOMPARE(status, TextTable::item(TextTable::dbDLprogress, 0, 8));
        QCOMPARE(value(QStringLiteral("SELECT count(*) FROM Channels")), QStringLiteral("3"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(QFile::exists(m_files + QStringLiteral("/meine sender.xml")));
    }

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
        QTRY_COMPARE(responder.texts(), QStringList(expected));
        QCOMPARE(responder.icons().value(0), QMessageBox::Critical);
        QVERIFY(!window.isVisible());
        QCOMPARE(dump(), before);
    }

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
            QCOMPARE(old.size(), 3);
        }
        MessageBoxResponder responder(QMessageBox::Ok);
        frmExtern window(QStringLiteral("2"));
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

    void transferWindowJobs()
    {
        QString started;
        DLprogress::registerJob(QStringLiteral("CHMOD"), [&started](DLprogress& window) {
            started = window.jobText();
            QTimer::singleShot(10, &window, [&window] { window.finishJob(); });
        });
        DLprogress window(QStringLiteral("CHMOD127.0.0.1") + QStringLiteral("3"));
        QCOMPARE(started, QStringLiteral("CHMOD127.0.0.13"));
        for (const char* name : {"ProgLbl", "XFile"})
            QVERIFY(window.findChild<QLabel*>(QLatin1String(name))->font().bold());
        QVERIFY(window.findChild<QProgressBar*>(QStringLiteral("ProgBar")));
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("Cmd_Abort"))->text(),
            TextTable::item(TextTable::dbDLprogress, 0, 10));
        QCOMPARE(window.exec(), int(QDialog::Accepted));
        QVERIFY(!window.importCompleted());
    }
};

QTEST_MAIN(TestZapitWindows)
#include "test_ZapitWindows.moc"
