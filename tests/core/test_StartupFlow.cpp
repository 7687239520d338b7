/*
 * Runs the program's start sequence end to end under Qt Test. Each test gets a fresh
 * TestEnvironment, then startProgram repeats what main() does: it initialises AppState, creates a
 * Workbench and gives a frmSplash two callbacks, one that builds the Channels and Bouquets windows
 * and one that shows Channels. start() reports whether the notice is waiting for the user.
 * Accepting the notice stores the version in the settings, while declining emits declined, which
 * is wired to Workbench::CloseAllWindows. QPointer members follow the windows, so the tests and
 * endProgram can wait with QTRY_VERIFY until a closed window has really been deleted. cleanup ends
 * the program before it drops the workbench and then the environment.
 */
#include "core/AppState.h"
#include "core/CoreTexts.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "db/Database.h"
#include "gui/Workbench.h"
#include "gui/WorkbenchTexts.h"
#include "gui/channels/Bouquets.h"
#include "gui/channels/Channels.h"
#include "tests/support/MessageBoxResponder.h"
#include "tests/support/TestEnvironment.h"

#include "gui/core/frmSplash.h"
#include <functional>

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

class TestStartupFlow : public QObject
{
    Q_OBJECT
private:
    // Rebuilt by init for every test function and data row, and reset last in cleanup so the test
    // files outlive the workbench.
    std::unique_ptr<TestEnvironment> m_env;
    // Replaced on each startProgram, so a second start inside one test destroys the first
    // workbench.
    std::unique_ptr<Workbench> m_workbench;
    // Becomes null once the Channels window is deleted; the tests use that to see that the program
    // has ended.
    QPointer<Channels> m_channels;
    QPointer<Bouquets> m_bouquets;

    // One program start, as main() runs it.
    QPointer<frmSplash> startProgram(bool* noticeShown, std::function<QWidget*(Workbench&)> recorder = {})
    {
        // Runs before the workbench and splash are made, in the same order as a real start.
        AppState::initialise();
        // Cleared so that a second start in the same test cannot see windows left from the first.
        m_channels = nullptr;
        m_bouquets = nullptr;
        m_workbench = std::make_unique<Workbench>();
        // An empty function sets no recorder factory, which recordCommandDisabledWithoutRecorder
        // relies on to find the record command disabled.
        if (recorder)
            m_workbench->setRecorderFactory(std::move(recorder));
        // The first callback builds both windows while the splash loads; the first test finds them
        // built but hidden while the notice is up. The second callback shows Channels once the
        // start goes on.
        QPointer<frmSplash> splash = new frmSplash(
            [this] {
                m_channels = new Channels(*m_workbench);
                m_bouquets = new Bouquets(*m_workbench);
            },
            [this] { m_channels->show(); });
        // Declining closes every window, so nothing of the program stays behind.
        connect(splash, &frmSplash::declined, m_workbench.get(), &Workbench::CloseAllWindows);
        *noticeShown = splash->start();
        return splash;
    }

    // Collects the object names of named top-level widgets and skips Qt's scroll area viewport, so
    // an empty list means no named program window is left.
    static QStringList loadedWindows()
    {
        QStringList names;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->objectName().isEmpty() && w->objectName() != QLatin1String("qt_scrollarea_viewport"))
                names << w->objectName();
        return names;
    }

    // Closing Channels ends the program. If Channels is already gone, for example after a decline,
    // only the waits for deletion run.
    void endProgram()
    {
        if (m_channels)
            m_channels->close();
        QTRY_VERIFY(m_channels.isNull());
        QTRY_VERIFY(m_bouquets.isNull());
    }

private slots:
    void init() { m_env = std::make_unique<TestEnvironment>(); }
    void cleanup()
    {
        // The windows were built with a reference to the workbench, so they must be gone before
        // the workbench is reset on the next line.
        endProgram();
        m_workbench.reset();
        m_env.reset();
    }

    void firstStartShowsNoticeThenAcceptStoresVersion()
    {
        bool notice = false;
        QPointer<frmSplash> splash = startProgram(&notice);
        QVERIFY(notice);
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
            QStringLiteral("Version 2.2.0"));
        // The database file exists while the notice is still showing, so the start creates it
        // before the user accepts.
        QVERIFY(QFile::exists(AppState::DbPath()));
        QVERIFY(m_channels && !m_channels->isVisible());
        QVERIFY(m_bouquets && !m_bouquets->isVisible());

        // Created before the click so it catches any message box that accepting opens.
        MessageBoxResponder responder;
        splash->acceptButton()->click();
        QCOMPARE(Settings::read(SettingsKeys::Local, SettingsKeys::Version), QStringLiteral("2.2.0"));
        QVERIFY(responder.texts().isEmpty()); // no older database to tell about
        QVERIFY(m_channels->isVisible());
        // The splash deletes itself later, not inside the click, hence the waiting check.
        QTRY_VERIFY(splash.isNull());
        // The stored version is what makes the second start below skip the notice.
        endProgram();

        // Second start of the same version: straight to the main window.
        QPointer<frmSplash> second = startProgram(&notice);
        QVERIFY(!notice);
        QVERIFY(m_channels->isVisible());
        QTRY_VERIFY(second.isNull());
    }

    // Enter accepts the notice; Escape declines it.
    void enterAcceptsEscapeDeclines_data()
    {
        // The key is kept as an int because the data table stores it that way; it is cast back to
        // Qt::Key at the keyClick.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void enterAcceptsEscapeDeclines()
    {
        QFETCH(int, key);
        QFETCH(bool, accepted);
        bool notice = false;
        QPointer<frmSplash> splash = startProgram(&notice);
        QVERIFY(notice);
        QSignalSpy declined(splash.data(), &frmSplash::declined);
        // Enter reaches the accept button only because it is the dialog's default button.
        QVERIFY(splash->acceptButton()->isDefault());
        QTest::keyClick(splash.data(), Qt::Key(key));
        // Escape emits declined exactly once and Enter never does; the stored version follows the
        // same split, with an empty string after a decline.
        QCOMPARE(declined.count(), accepted ? 0 : 1);
        QCOMPARE(Settings::read(SettingsKeys::Local, SettingsKeys::Version),
            accepted ? QStringLiteral("2.2.0") : QString());
        QTRY_VERIFY(splash.isNull());
        // Only the accepted path leaves windows open. After a decline CloseAllWindows has already
        // removed them, and cleanup's endProgram just waits.
        if (accepted)
            endProgram();
    }

    void declineStoresNothingAndLeavesNoWindow()
    {
        bool notice = false;
        QPointer<frmSplash> splash = startProgram(&notice);
        QSignalSpy declined(splash.data(), &frmSplash::declined);
        splash->declineButton()->click();
        QCOMPARE(declined.count(), 1);
        QTRY_VERIFY(splash.isNull());
        QTRY_VERIFY(m_channels.isNull());
        QTRY_VERIFY(m_bouquets.isNull());
        QVERIFY(loadedWindows().isEmpty());
        QCOMPARE(Settings::read(SettingsKeys::Local, SettingsKeys::Version), QString());
        // Temp.mdb is the working file of the end-of-program compaction; declining must not leave
        // one behind.
        QVERIFY(!QFile::exists(AppState::AppFolder() + QStringLiteral("/Temp.mdb")));
    }

    // The notice path must upgrade an older database file while the splash loads, but report the
    // upgrade only after acceptance.
    void existingDatabaseIsUpgradedOnNoticePath()
    {
        // An older file without mp3titel.created.
        QVERIFY(Database::CreateDatabase(AppState::DbPath()));
        {
            QSqlDatabase db = Database::openConnection(AppState::DbPath(), QStringLiteral("old"));
            QSqlQuery q(db);
            // Dropping the column and resetting user_version to 0 makes the new file look like one
            // written by an older version.
            QVERIFY(q.exec(QStringLiteral("ALTER TABLE mp3titel DROP COLUMN created")));
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 0")));
        }
        // Called after the block so that no QSqlDatabase handle to the connection is alive when it
        // is removed.
        Database::closeConnection(QStringLiteral("old"));

        bool notice = false;
        QPointer<frmSplash> splash = startProgram(&notice);
        QVERIFY(notice);
        // The column is back before any button is pressed, so the upgrade ran while the splash
        // loaded.
        QVERIFY(Database::shared().record(QStringLiteral("mp3titel")).contains(QStringLiteral("created")));
        MessageBoxResponder responder;
        splash->acceptButton()->click();
        QCOMPARE(responder.texts(), QStringList{CoreTexts::databaseUpgraded()});
        // The upgrade message is shown with the Critical icon.
        QCOMPARE(responder.icons().first(), QMessageBox::Critical);
    }

    void missingDatabaseCreatedWithoutNotice()
    {
        // Storing the current version first makes this start skip the notice.
        Settings::write(SettingsKeys::Local, SettingsKeys::Version, AppState::Version);
        QVERIFY(!QFile::exists(AppState::AppFolder() + QStringLiteral("/dbox.mdb")));
        // Set to true so the check below proves that start() wrote false.
        bool notice = true;
        startProgram(&notice);
        QVERIFY(!notice);
        QVERIFY(QFile::exists(AppState::DbPath()));
        QVERIFY(Database::isSharedOpen());
    }

    // Closing the Bouquets window must end the whole program: both windows are deleted, the shared
    // connection is closed, the database file is kept and no Temp.mdb is left.
    void closingBouquetWindowEndsProgramAndCompacts()
    {
        Settings::write(SettingsKeys::Local, SettingsKeys::Version, AppState::Version);
        bool notice = true;
        startProgram(&notice);
        m_bouquets->show();
        m_bouquets->close();
        QTRY_VERIFY(m_channels.isNull());
        QTRY_VERIFY(m_bouquets.isNull());
        QVERIFY(m_workbench->closing());
        QVERIFY(!Database::isSharedOpen());
        QVERIFY(QFile::exists(AppState::DbPath()));
        QVERIFY(!QFile::exists(AppState::AppFolder() + QStringLiteral("/Temp.mdb")));
    }

    // Answering Yes to the clear-database question closes the program, and the database file is
    // deleted at the end instead of being kept.
    void clearDatabaseDeletesFileAtEnd()
    {
        Settings::write(SettingsKeys::Local, SettingsKeys::Version, AppState::Version);
        bool notice = true;
        startProgram(&notice);
        MessageBoxResponder responder(QMessageBox::Yes);
        m_channels->menuAction(QStringLiteral("mnuDbClr"))->trigger();
        QCOMPARE(responder.texts(), QStringList{WorkbenchTexts::clearDatabaseQuestion()});
        QTRY_VERIFY(m_channels.isNull());
        QVERIFY(!QFile::exists(AppState::DbPath()));
    }

    void recordCommandDisabledWithoutRecorder()
    {
        Settings::write(SettingsKeys::Local, SettingsKeys::Version, AppState::Version);
        bool notice = true;
        startProgram(&notice);
        // Every command but recording stays usable when no recorder factory is set.
        for (const char* name :
            {"mnuEinstellungen", "mnuDateiEnde", "mnuDbClr", "mnuXferDBoxGet", "mnuImport"})
            QVERIFY2(m_channels->menuAction(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(!m_channels->menuAction(QStringLiteral("mnuRecord"))->isEnabled());
        QVERIFY(!m_bouquets->menuAction(QStringLiteral("mnuRecord"))->isEnabled());
    }

    void recordCommandOpensRecorderAndHidesEditingWindows()
    {
        Settings::write(SettingsKeys::Local, SettingsKeys::Version, AppState::Version);
        bool notice = true;
        // Captured by reference, so the second half of the test can make the same factory return a
        // recorder that never shows itself.
        bool opens = true;
        QPointer<QWidget> recorder;
        startProgram(&notice, [&](Workbench&) -> QWidget* {
            recorder = new QWidget;
            recorder->setObjectName(QStringLiteral("Aufnahme"));
            // With WA_DeleteOnClose, closing the recorder deletes it and the QPointer turns null.
            recorder->setAttribute(Qt::WA_DeleteOnClose);
            // A recorder whose receiver does not answer closes itself while it loads.
            if (opens)
                recorder->show();
            return recorder;
        });
        // Stands for an unrelated top-level window that the record command must close.
        QPointer<QWidget> other = new QWidget;
        other->setObjectName(QStringLiteral("Channellist"));
        other->setAttribute(Qt::WA_DeleteOnClose);
        other->show();
        // This window has no WA_DeleteOnClose and must stay visible when recording starts.
        QPointer<QWidget> connectErr = new QWidget;
        connectErr->setObjectName(QStringLiteral("frmConnectErr"));
        connectErr->show();
        m_bouquets->show();

        QAction* record = m_channels->menuAction(QStringLiteral("mnuRecord"));
        QVERIFY(record->isEnabled());
        QVERIFY(m_bouquets->menuAction(QStringLiteral("mnuRecord"))->isEnabled());
        record->trigger();
        QVERIFY(recorder && recorder->isVisible());
        // Both editing windows stay loaded but hidden, the connection window is left alone, others go.
        QVERIFY(!m_channels.isNull() && !m_channels->isVisible());
        QVERIFY(!m_bouquets.isNull() && !m_bouquets->isVisible());
        QVERIFY(connectErr->isVisible());
        QTRY_VERIFY(other.isNull());
        recorder->close();
        QTRY_VERIFY(recorder.isNull());

        // Second round: the recorder the factory makes now stays hidden, so the window that opened
        // it must come back and the program must not start to close.
        opens = false;
        m_bouquets->show();
        m_bouquets->menuAction(QStringLiteral("mnuRecord"))->trigger();
        QVERIFY(m_bouquets->isVisible()); // the recorder did not stay: its opener comes back
        QVERIFY(!m_workbench->closing());
        // Deleted by hand because connectErr has no WA_DeleteOnClose and the hidden recorder was
        // never closed.
        delete connectErr.data();
        delete recorder.data();
    }
};

QTEST_MAIN(TestStartupFlow)
#include "test_StartupFlow.moc"
