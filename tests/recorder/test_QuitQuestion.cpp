/*
 * Runs one recording session in the recording window against a private PulseAudio server and a
 * radio-mode simulator, then closes the window twice. Message-box responders answer No and then
 * Yes. The test checks the question's text, that No leaves the window open and recording, and that
 * Yes deletes the window and its journal.
 */
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "gui/Workbench.h"
#include "gui/recorder/Aufnahme.h"
#include "gui/recorder/QuitRisk.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "tests/support/MessageBoxResponder.h"
#include "tests/support/PrivatePulseAudio.h"
#include "tests/support/Simulator.h"

#include <QPushButton>
#include <QtTest>

// Closing the recording window during a recording ends the program and the recording: it asks first and
// says what would be lost; No keeps it recording. The window's recording is journalled meanwhile.
class TestQuitQuestion : public QObject
{
    Q_OBJECT

private slots:
    void quittingWhileRecordingAsks();
};

void TestQuitQuestion::quittingWhileRecordingAsks()
{
    PrivatePulseAudio pulse;
    QString error;
    QVERIFY2(pulse.start(&error), qPrintable(error));
    // The simulator plays into PrivatePulseAudio::Sink, and this makes the private source the
    // default input.
    QVERIFY(pulse.useSourceAsDefaultInput());
    CatalogueFixture db;
    QVERIFY2(db.ok(), qPrintable(db.error()));
    const QString folder = db.path() + QStringLiteral("/aufnahmen");
    QVERIFY(QDir().mkpath(folder));
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3RecordDir, folder);
    Simulator sim;
    QVERIFY(sim.start({QStringLiteral("--mode"), QStringLiteral("radio"), QStringLiteral("--audio-sink"),
        PrivatePulseAudio::Sink}));
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, sim.address());

    Workbench workbench;
    workbench.setQuitRisk([&workbench] { return QuitRisk::describe(workbench); });
    QPointer<Aufnahme> window = new Aufnahme(workbench);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QVERIFY(window->load());
    window->show();
    // An empty description while idle means closing now would not prompt.
    QCOMPARE(QuitRisk::describe(workbench), QString());

    window->findChild<QPushButton*>(QStringLiteral("Check1"))->click();
    QVERIFY(window->recording());
    // Waiting until a journal exists is what makes the final empty-list check prove it was
    // removed.
    QTRY_VERIFY_WITH_TIMEOUT(
        !QDir(folder).entryList({QStringLiteral("*.journal")}, QDir::Files).isEmpty(), 5000);

    {
        MessageBoxResponder no(QMessageBox::No);
        // The responder lives only in this block, so the later close meets the Yes responder
        // instead.
        QVERIFY(!window->close());
        QCOMPARE(no.texts().size(), 1);
        QVERIFY2(no.texts().first().contains(QStringLiteral("Es läuft eine Aufnahme")),
            qPrintable(no.texts().first()));
        QVERIFY2(
            no.texts().first().contains(QStringLiteral("Trotzdem beenden?")), qPrintable(no.texts().first()));
    }
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->recording());

    MessageBoxResponder yes(QMessageBox::Yes);
    QVERIFY(window->close());
    QCOMPARE(yes.texts().size(), 1);
    // WA_DeleteOnClose deletes the window through deleteLater, so QTRY lets the event loop run
    // until the QPointer turns null.
    QTRY_VERIFY(!window);
    // A quit the user chose leaves no journal to rescue.
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.journal")}, QDir::Files), QStringList());
}

QTEST_MAIN(TestQuitQuestion)
#include "test_QuitQuestion.moc"
