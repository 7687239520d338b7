/*
 * Drives the recorder window Aufnahme end to end against a simulator process and a private
 * PulseAudio server. initTestCase starts the sound server, makes its source the default input and
 * writes the JSON scenario to a temporary file. For each test, init builds a fresh catalogue
 * fixture, a recording folder, settings and a Workbench; cleanup closes and deletes the window
 * before it drops the workbench and the database. The tests start the simulator with the scenario
 * and the private sink, point the login IP setting at it, open the window through openWindow, then
 * press its widgets and check widget texts, catalogue rows, simulator logs and track files. The
 * last test kills the sound server, so the order of the slots matters.
 */
#include "catalogue/CatalogueTexts.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "gui/Workbench.h"
#include "gui/audio/frmWaveEdit.h"
#include "gui/encoding/frmVBLame.h"
#include "gui/receiver/ReceiverWindowCommands.h"
#include "gui/recorder/Aufnahme.h"
#include "gui/ui/frmAbout.h"
#include "receiver/ReceiverTexts.h"
#include "recorder/RecorderTexts.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "tests/receiver/RecordingUi.h"
#include "tests/support/LoopbackAddress.h"
#include "tests/support/MessageBoxResponder.h"
#include "tests/support/PrivatePulseAudio.h"
#include "tests/support/Simulator.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QSystemTrayIcon>
#include <QtTest>

#include <csignal>

namespace {
// Receives the addresses the window hands to the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices finds this slot by the name openUrl, so it must keep that name and its QUrl
    // parameter.
    void openUrl(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};

// The simulator's programme for Bayern 3: an event that started 3 s before the recording, four
// named 9 s events in different forms, then a 120 s event without a piece. SWR3 has no events and
// is used by the test without programme information.
const char* const Scenario = R"({
  "mode": "radio",
  "channel": "Bayern 3",
  "sound": {"pause": 2.0, "depth_db": -60},
  "channels": {
    "Bayern 3": [
      {"start": -3, "duration": 9, "form": "interpret", "artist": "Vorher", "piece": "Schon da"},
      {"duration": 9, "form": "interpret", "artist": "Nova", "piece": "Blue Day", "album": "Sea", "year": "1990"},
      {"duration": 9, "form": "artist", "artist": "Kalte Sonne", "piece": "Regen"},
      {"duration": 9, "form": "komponist", "artist": "Max Mayer", "piece": "Sonate in D"},
      {"duration": 9, "form": "dash", "artist": "Laura Fox", "piece": "Ocean Lights"},
      {"duration": 120, "title": "Nachrichten", "info1": "Aus Bayern", "info2": "Mit Wetter"}
    ],
    "SWR3": {"events": []}
  }
})";

// Screenshots for a look by hand: only when KANALWERK_SCREENSHOT_DIR names a folder.
void screenshot(QWidget* window, const char* name)
{
    const QString dir = qEnvironmentVariable("KANALWERK_SCREENSHOT_DIR");
    // Without the variable, nothing is saved and the tests run the same.
    if (!dir.isEmpty())
        window->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// The texts of the service list's services (not its separator or hint).
QStringList serviceItems(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) {
        // Only entries that carry item data are services; the separator and the hint have none.
        if (combo->itemData(i).isValid())
            out << combo->itemText(i);
    }
    return out;
}

// Seconds of audio in a 44.1 kHz stereo 16-bit track file.
double seconds(const QString& path)
{
    // The 44-byte WAV header is not counted, and 176400 bytes make one second (44100 frames of 2
    // channels of 2 bytes). A file of 1,764,044 bytes gives 10 s.
    return double(QFileInfo(path).size() - 44) / 176400.0;
}
} // namespace

class TestAufnahme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void receiverUnreachableClosesWindow();
    void loadRegistersServiceAndSwitches();
    void databaseServiceSwitchesReceiver();
    void toggleReleasedWithoutFolder_data();
    void toggleReleasedWithoutFolder();
    void toggleReleasedWhenCaptureFails();
    void noTrayKeepsWindowReachable();
    void artistInfoOpensEscapedAddress();
    void aboutBoxShowsVersions();
    void recordsNamedTracks();
    void channelWithoutProgrammeInformation();
    void lostReceiverFallsBackToPauses();
    void slowReceiverLosesNoAudio();
    // Kills the sound server: keep it the last test.
    void lostSoundInputEndsTheRecording();

private:
    bool startSimulator(Simulator& sim, const QStringList& extra = {});
    Aufnahme* openWindow();
    QStringList trackFiles() const;

    PrivatePulseAudio m_pulse;
    QTemporaryFile m_scenario;
    // Both are reset in cleanup, so each test gets a fresh catalogue and workbench.
    std::unique_ptr<CatalogueFixture> m_db;
    std::unique_ptr<Workbench> m_workbench;
    // A QPointer becomes null when the window deletes itself, which the tests wait for with
    // QTRY_VERIFY(!m_window).
    QPointer<Aufnahme> m_window;
    QString m_folder;
};

void TestAufnahme::initTestCase()
{
    QString error;
    QVERIFY2(m_pulse.start(&error), qPrintable(error));
    // The window's capture then reads the private server's source rather than a device of the
    // machine.
    QVERIFY(m_pulse.useSourceAsDefaultInput());
    // The six X are replaced by a unique name; the .json suffix is kept.
    m_scenario.setFileTemplate(QDir::tempPath() + QStringLiteral("/aufnahme-XXXXXX.json"));
    QVERIFY(m_scenario.open());
    m_scenario.write(Scenario);
    // Flushed so that the simulator process can read the whole file while this one keeps it open.
    m_scenario.flush();
}

void TestAufnahme::init()
{
    m_db = std::make_unique<CatalogueFixture>();
    QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    // The recording folder lies inside the fixture's folder, so it goes away with the fixture.
    m_folder = m_db->path() + QStringLiteral("/aufnahmen");
    QVERIFY(QDir().mkpath(m_folder));
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3RecordDir, m_folder);
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3OptFilter, QStringLiteral("1"));
    Settings::write(SettingsKeys::Local, SettingsKeys::WavTrailLen, QStringLiteral("6"));
    // The workbench is made after the settings are written, and each test gets a new one.
    m_workbench = std::make_unique<Workbench>();
}

void TestAufnahme::cleanup()
{
    if (m_window) {
        // A qWait(0) after the close runs the pending events before the window is deleted.
        m_window->close();
        QTest::qWait(0);
    }
    // The window is deleted before the workbench it was built on; delete does nothing if the
    // QPointer is already null.
    delete m_window;
    m_workbench.reset();
    m_db.reset();
}

bool TestAufnahme::startSimulator(Simulator& sim, const QStringList& extra)
{
    // The simulator starts with the scenario, with no mode-switch delay and playing into the
    // private sink; each test adds its own options through extra.
    if (!sim.start(QStringList{QStringLiteral("--scenario"), m_scenario.fileName(),
                       QStringLiteral("--setmode-delay"), QStringLiteral("0"), QStringLiteral("--audio-sink"),
                       PrivatePulseAudio::Sink}
            + extra))
        return false;
    // The window finds the receiver through this setting, so it must be written before openWindow.
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, sim.address());
    return true;
}

Aufnahme* TestAufnahme::openWindow()
{
    m_window = new Aufnahme(*m_workbench);
    // A poll every 100 blocks (about 0.7 s of audio) instead of 1,000: a track of a few seconds is named.
    m_window->naming().setPollBlocks(100, 64);
    // load starts the window's talk with the receiver; the tests then wait for its results with
    // QTRY.
    m_window->load();
    return m_window;
}

QStringList TestAufnahme::trackFiles() const
{
    QStringList names = QDir(m_folder).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
    // Files starting with '_' are the per-id copies that recordsNamedTracks checks on its own, so
    // only the named tracks are listed.
    names.removeIf([](const QString& n) { return n.startsWith(QLatin1Char('_')); });
    return names;
}

void TestAufnahme::receiverUnreachableClosesWindow()
{
    // Nothing listens here: the client's message, then the window closes without ending the program.
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, LoopbackAddress::unused());
    MessageBoxResponder responder;
    // The connection window stands in for the receiver's answer.
    RecordingUi ui(m_workbench->receiver().state());
    QWidget channels;
    channels.setObjectName(QStringLiteral("Channels"));
    m_workbench->setWindow(Workbench::Window::Channels, &channels);
    // The factory lets openRecorder build the window through openWindow, so m_window points at it.
    m_workbench->setRecorderFactory([this](Workbench&) -> QWidget* { return openWindow(); });
    m_workbench->openRecorder(&channels);
    // The window deletes itself after the failed connection.
    QTRY_VERIFY(!m_window);
    QCOMPARE(ui.connectionWindows, 1);
    QVERIFY(!m_workbench->closing());
    // The opener is shown again.
    QVERIFY(channels.isVisible());
}

void TestAufnahme::loadRegistersServiceAndSwitches()
{
    Simulator sim;
    // Option --httpd-version 3 makes the simulator answer as an HTTP interface of version 3.
    QVERIFY(startSimulator(sim, {QStringLiteral("--httpd-version"), QStringLiteral("3")}));
    QWidget channels;
    channels.setObjectName(QStringLiteral("Channels"));
    m_workbench->setWindow(Workbench::Window::Channels, &channels);
    channels.show();
    m_workbench->setRecorderFactory([this](Workbench&) -> QWidget* { return openWindow(); });
    m_workbench->openRecorder(&channels);
    QVERIFY(m_window && m_window->isVisible());
    QVERIFY(!channels.isVisible()); // the editing windows are hidden behind the recorder

    // The first channel query is answered asynchronously, so the test waits for the window to show
    // the simulator's channel.
    QTRY_COMPARE(m_window->currentChannelName(), QStringLiteral("Bayern 3"));
    QCOMPARE(m_db->column(QStringLiteral("SELECT Channel FROM \"Music Channels\" WHERE ChannelID = ?"),
                 {m_window->currentChannelId()}),
        QStringLiteral("Bayern 3"));
    auto* combo = m_window->findChild<QComboBox*>(QStringLiteral("ComboChannels"));
    QCOMPARE(combo->currentText(), QStringLiteral("Bayern 3"));
    // A free id must be on offer for the row inserted below.
    QVERIFY(!m_window->nextChannelId().isEmpty());

    // A second music service, chosen from the list: the receiver switches to it.
    const QString bayern = m_window->currentChannelId();
    QVERIFY(m_db->exec(
        QStringLiteral("INSERT INTO \"Music Channels\" (ChannelID, Channel, Mode) VALUES (?, ?, ?)"),
        {m_window->nextChannelId(), QStringLiteral("Nachbar"), QStringLiteral("2")}));
    // The test expects nextChannelId to still return the id just inserted, since the current id is
    // later compared with it.
    const QString neighbour = m_window->nextChannelId();
    // Reads the services again, so the new row appears in the list.
    m_window->ReadCurrentChannel(true);
    QTRY_COMPARE(serviceItems(combo).size(), 2);
    combo->setCurrentIndex(combo->findText(QStringLiteral("Nachbar")));
    // setCurrentIndex does not emit activated, which only user choices raise, so the signal is
    // emitted here by hand.
    emit combo->activated(combo->currentIndex());
    QTRY_COMPARE(m_window->currentChannelId(), neighbour);
    bool zapped = false;
    // The switch counts as made only if the simulator logged a zapto request with the new id.
    for (const QJsonObject& r : sim.log(QStringLiteral("http"), QStringLiteral("request")))
        zapped = zapped
            || r.value(QStringLiteral("target")).toString() == QStringLiteral("/control/zapto?") + neighbour;
    QVERIFY(zapped);

    // The genre chosen by hand goes into the history and onto the service.
    auto* genre = m_window->findChild<QComboBox*>(QStringLiteral("ComboGenre"));
    const int rock = genre->findText(QStringLiteral("Rock"));
    genre->setCurrentIndex(rock);
    emit genre->activated(rock);
    // The history holds the genre zero-padded to three digits and ending in a semicolon, while the
    // service row stores the plain number.
    QCOMPARE(Settings::read(SettingsKeys::Local, SettingsKeys::GenreHistory), QStringLiteral("017;"));
    QCOMPARE(
        m_db->column(QStringLiteral("SELECT Genre FROM \"Music Channels\" WHERE ChannelID = ?"), {neighbour}),
        QStringLiteral("17"));
    QCOMPARE(genre->currentText(), QStringLiteral("Rock"));
    // Entry 1 of the genre list is a separator of 21 dashes.
    QCOMPARE(genre->itemText(1), QString(21, QLatin1Char('-')));

    // Deleting the music services keeps the current one only.
    MessageBoxResponder responder(QMessageBox::Ok);
    m_window->findChild<QAction*>(QStringLiteral("mnuDelChannels"))->trigger();
    QCOMPARE(m_db->column(QStringLiteral("SELECT ChannelID FROM \"Music Channels\"")), neighbour);
    QCOMPARE(serviceItems(combo), QStringList{QStringLiteral("Nachbar")});
    Q_UNUSED(bayern);

    // Back to the service window: the recorder closes, the program goes on.
    m_window->findChild<QAction*>(QStringLiteral("mnuTransponder"))->trigger();
    // The recorder window deletes itself, and the channel window is shown again.
    QTRY_VERIFY(!m_window);
    QVERIFY(channels.isVisible());
    QVERIFY(!m_workbench->closing());
}

void TestAufnahme::databaseServiceSwitchesReceiver()
{
    Simulator sim;
    QVERIFY(startSimulator(sim, {QStringLiteral("--httpd-version"), QStringLiteral("3")}));
    openWindow();
    QTRY_COMPARE(m_window->currentChannelName(), QStringLiteral("Bayern 3"));
    auto* combo = m_window->findChild<QComboBox*>(QStringLiteral("ComboChannels"));
    auto* warn = m_window->findChild<QLabel*>(QStringLiteral("WarnLabel"));
    // No channel list fetched yet: the list says how to get the radio services.
    QCOMPARE(serviceItems(combo), QStringList{QStringLiteral("Bayern 3")});
    // The hint comes after the service, and it is disabled in the model so it cannot be chosen.
    const int hint = combo->findText(RecorderTexts::noRadioServices());
    QVERIFY(hint > 0);
    QVERIFY(!qobject_cast<QStandardItemModel*>(combo->model())->item(hint)->isEnabled());

    // The simulator's "Antenne Bayern" and "Rock Antenne" (transponder 0401, network 0001, services 2f62 and
    // 2f67) as an import leaves them.
    QVERIFY(
        m_db->exec(QStringLiteral("INSERT INTO Transponder (TNr, sat, id, onid, frequency, inversion, "
                                  "symbol_rate, fec_inner, polarization) VALUES (1, 'Astra 19.2E', ?, '1', "
                                  "'12552000', '2', '22000000', '5', '1')"),
            {QString::number(0x401)}));
    // Both services share transponder 1; only CNr, service id and names differ.
    const QString service = QStringLiteral("INSERT INTO Channels (CNr, TNr, service_id, name, MyServices, "
                                           "service_type) VALUES (?, 1, ?, ?, ?, '02')");
    QVERIFY(m_db->exec(service,
        {1, QString::number(0x2f62), QStringLiteral("Antenne Bayern"), QStringLiteral("Antenne Bayern")}));
    QVERIFY(m_db->exec(service,
        {2, QString::number(0x2f67), QStringLiteral("Rock Antenne"), QStringLiteral("Rock Antenne")}));
    // The signal makes the window read the channel data again.
    emit m_workbench->channelDataChanged();
    const QString antenne = RecorderTexts::serviceNotSeen(QStringLiteral("Antenne Bayern"));
    const QString rock = RecorderTexts::serviceNotSeen(QStringLiteral("Rock Antenne"));
    QCOMPARE(serviceItems(combo), (QStringList{QStringLiteral("Bayern 3"), antenne, rock}));
    // Once the channel list holds services, the hint is gone.
    QCOMPARE(combo->findText(RecorderTexts::noRadioServices()), -1);

    // Choosing it switches the receiver; the session takes it as a service change.
    const QString before = warn->text();
    combo->setCurrentIndex(combo->findText(antenne));
    emit combo->activated(combo->currentIndex());
    // The switching notice is shown at once, before the receiver answers.
    QCOMPARE(warn->text(), RecorderTexts::switchingService(QStringLiteral("Antenne Bayern")));
    QTRY_COMPARE(m_window->currentChannelName(), QStringLiteral("Antenne Bayern"));
    QCOMPARE(m_window->currentChannelId(), QStringLiteral("40100012f62"));
    const QList<QJsonObject> requests = sim.log(QStringLiteral("http"), QStringLiteral("request"));
    QVERIFY(std::any_of(requests.begin(), requests.end(), [](const QJsonObject& r) {
        return r.value(QStringLiteral("target")).toString() == QStringLiteral("/control/zapto?40100012f62");
    }));
    QCOMPARE(combo->currentText(), antenne);
    QVERIFY(combo->isEnabled());
    // When the switch is done, the warning returns to what it was before.
    QCOMPARE(warn->text(), before);
    QVERIFY(m_window->shownErrors().isEmpty());
    screenshot(m_window, "aufnahme-sender-aus-kanalliste");

    // A receiver that cannot be reached: said in the window, the service stays.
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, LoopbackAddress::unused());
    combo->setCurrentIndex(combo->findText(QStringLiteral("Bayern 3")));
    emit combo->activated(combo->currentIndex());
    // The list is disabled while a switch is running; enabled again means the attempt has ended.
    QTRY_VERIFY(combo->isEnabled());
    QCOMPARE(warn->text(), RecorderTexts::serviceNotSwitched(QStringLiteral("Bayern 3")));
    // The failure is reported once as receiverNotAnswering, and the current service and the list
    // entry stay on Antenne Bayern.
    QCOMPARE(m_window->shownErrors(), QStringList{ReceiverTexts::receiverNotAnswering()});
    QCOMPARE(m_window->currentChannelName(), QStringLiteral("Antenne Bayern"));
    QCOMPARE(combo->currentText(), antenne);

    // A service switched to while recording is recorded: it becomes a known music service.
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, sim.address());
    auto* toggle = m_window->findChild<QPushButton*>(QStringLiteral("Check1"));
    toggle->click();
    // Recording starts within the click, without waiting for events.
    QVERIFY(m_window->recording());
    // Once recording, the current service is listed by its plain name, without the not-seen
    // wording.
    QTRY_COMPARE(combo->currentText(), QStringLiteral("Antenne Bayern"));
    combo->setCurrentIndex(combo->findText(rock));
    emit combo->activated(combo->currentIndex());
    QTRY_COMPARE(m_window->currentChannelName(), QStringLiteral("Rock Antenne"));
    QCOMPARE(combo->currentText(), QStringLiteral("Rock Antenne"));
    // A service switched to during recording gets a row in Music Channels under its id.
    QCOMPARE(m_db->column(QStringLiteral("SELECT Channel FROM \"Music Channels\" WHERE ChannelID = ?"),
                 {QStringLiteral("40100012f67")}),
        QStringLiteral("Rock Antenne"));
    QVERIFY(m_window->recording());
    toggle->click();
    // The stop steps run in the background; the test waits up to 10 s for them.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->recording(), 10000);
}

void TestAufnahme::toggleReleasedWithoutFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("no folder") << QString();
    // One row gives no folder at all, the other a path that does not exist.
    QTest::newRow("missing folder") << QStringLiteral("/fehlt/gibt/es/nicht");
}

void TestAufnahme::toggleReleasedWithoutFolder()
{
    QFETCH(QString, folder);
    Simulator sim;
    QVERIFY(startSimulator(sim));
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3RecordDir, folder);
    openWindow();
    MessageBoxResponder responder;
    auto* toggle = m_window->findChild<QPushButton*>(QStringLiteral("Check1"));
    toggle->click();
    // The first wait ends when the button is released or a message has shown; the second then
    // requires the release.
    QTRY_VERIFY(!toggle->isChecked() || !responder.texts().isEmpty());
    QTRY_VERIFY(!toggle->isChecked());
    QVERIFY(!m_window->recording());
    // The button's caption is back to the start caption.
    QCOMPARE(toggle->text(), RecorderTexts::caption(RecorderTexts::StartRecording));
    // Nothing was measured, so nothing is stored.
    QVERIFY(Settings::read(SettingsKeys::Local, SettingsKeys::Lev2).isEmpty());
    QVERIFY(Settings::read(SettingsKeys::Local, SettingsKeys::NoiseLevel).isEmpty());
    // The folder menu stays enabled, so a folder can still be chosen.
    QVERIFY(m_window->findChild<QAction*>(QStringLiteral("mnuOrdner"))->isEnabled());
}

void TestAufnahme::toggleReleasedWhenCaptureFails()
{
    Simulator sim;
    QVERIFY(startSimulator(sim));
    // A capture device that does not exist makes the start fail within the click.
    Settings::write(SettingsKeys::Local, SettingsKeys::WaveDev, QStringLiteral("kein-solches-geraet"));
    openWindow();
    auto* toggle = m_window->findChild<QPushButton*>(QStringLiteral("Check1"));
    toggle->click();
    // The button is released at once, and the reason is shown with recordingNotStarted around
    // deviceMissing.
    QVERIFY(!toggle->isChecked());
    QVERIFY(!m_window->recording());
    QVERIFY(!m_window->shownErrors().isEmpty());
    QCOMPARE(m_window->shownErrors().last(),
        RecorderTexts::recordingNotStarted(
            RecorderTexts::deviceMissing(QStringLiteral("kein-solches-geraet"))));
    QVERIFY(Settings::read(SettingsKeys::Local, SettingsKeys::Lev2).isEmpty());
    // Released means released: the next press tries again instead of running the stop steps.
    Settings::write(SettingsKeys::Local, SettingsKeys::WaveDev, QString());
    toggle->click();
    QVERIFY(toggle->isChecked());
    QVERIFY(m_window->recording());
    // The spy is made after the start, so only the coming stop is counted.
    QSignalSpy stopped(m_window.data(), &Aufnahme::recordingStopped);
    toggle->click();
    QTRY_COMPARE_WITH_TIMEOUT(int(stopped.count()), 1, 10000);
    // After a real stop the measured level is stored.
    QVERIFY(!Settings::read(SettingsKeys::Local, SettingsKeys::Lev2).isEmpty());
}

void TestAufnahme::noTrayKeepsWindowReachable()
{
    Simulator sim;
    QVERIFY(startSimulator(sim));
    openWindow();
    QAction* background = m_window->findChild<QAction*>(QStringLiteral("mnuBackground"));
    // The offscreen platform has no notification area, as some desktops have none.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    // Without a notification area the background menu is disabled, and triggering it leaves the
    // window visible with the noTray warning.
    QVERIFY(!background->isEnabled());
    background->trigger();
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("WarnLabel"))->text(), RecorderTexts::noTray());

    // Nothing recorded yet: the wave editor says so and the encoding window it needed goes again.
    MessageBoxResponder responder;
    m_window->findChild<QAction*>(QStringLiteral("mnuEdit"))->trigger();
    QCOMPARE(responder.texts(), QStringList{RecorderTexts::noTracksToEdit()});
    // The encoding window that was opened for the editor is closed again, so the workbench reports
    // none.
    QTRY_VERIFY(!m_workbench->window(Workbench::Window::Encoder));
    // The encoding window comes up from its menu.
    m_window->findChild<QAction*>(QStringLiteral("mnuMP3"))->trigger();
    // The mnuMP3 menu opens the encoding window on its own, and it is visible.
    auto* encoder = m_workbench->window<frmVBLame>(Workbench::Window::Encoder);
    QVERIFY(encoder && encoder->isVisible());
}

void TestAufnahme::artistInfoOpensEscapedAddress()
{
    Simulator sim;
    QVERIFY(startSimulator(sim));
    openWindow();
    UrlCatcher catcher;
    // https addresses go to the catcher instead of a browser; the handler is removed before the
    // checks so that a failing check does not leave it in place.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "openUrl");
    // The name holds a slash, a space, an ampersand and an accented letter, so every kind of
    // escaping is used.
    m_window->findChild<QLineEdit*>(QStringLiteral("txInterpret"))->setText(QStringLiteral("AC/DC & Rosé"));
    auto* info = m_window->findChild<QPushButton*>(QStringLiteral("Cmdinfo"));
    // The info button is enabled by hand, so it can be clicked without a recording.
    info->setEnabled(true);
    info->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(int(catcher.urls.size()), 1);
    // The address is the artist page plus the percent-encoded UTF-8 name: '/' becomes %2F, ' '
    // becomes %20, '&' becomes %26 and 'é' becomes %C3%A9.
    QCOMPARE(catcher.urls.first().toEncoded(),
        CatalogueTexts::artistPageAddress().toUtf8() + QByteArrayLiteral("AC%2FDC%20%26%20Ros%C3%A9"));
}

void TestAufnahme::aboutBoxShowsVersions()
{
    frmAbout about;
    const QString text = about.findChild<QLabel*>(QStringLiteral("lblVersions"))->text();
    // The about box must name each library and the data folder; the name is printed when one is
    // missing.
    for (const char* name : {"Qt ", "SQLite ", "libcurl ", "LAME ", "PulseAudio ", "Datenordner: "})
        QVERIFY2(text.contains(QLatin1String(name)), name);
    // The data folder shown is the fixture's folder.
    QVERIFY(text.contains(m_db->path()));
}

void TestAufnahme::recordsNamedTracks()
{
    Simulator sim;
    QVERIFY(startSimulator(sim));
    openWindow();
    QVERIFY(m_window->isVisible());
    auto* toggle = m_window->findChild<QPushButton*>(QStringLiteral("Check1"));
    // The spies count saved tracks and the end of the stop steps.
    QSignalSpy saved(m_window.data(), &Aufnahme::trackSaved);
    QSignalSpy stopped(m_window.data(), &Aufnahme::recordingStopped);
    toggle->click();
    QVERIFY(m_window->recording());

    // The title field shows the first named event within 30 s.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_window->findChild<QLineEdit*>(QStringLiteral("txTitel"))->text() == QLatin1String("Blue Day"),
        30000);
    QTest::qWait(1500);
    screenshot(m_window, "aufnahme-titel");
    // The fourth named event has ended and waits for its trail: stop now, and it is written all the same.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->engine().pendingTrack().pending
            && m_window->engine().pendingTrack().texts.interpret == QLatin1String("Laura Fox"),
        60000);
    // Three tracks are saved before the stop; on failure, the message lists the files found.
    QVERIFY2(saved.count() == 3, qPrintable(trackFiles().join(QLatin1Char('|'))));
    toggle->click();
    QTRY_COMPARE_WITH_TIMEOUT(int(stopped.count()), 1, 10000);
    QVERIFY(m_window->shownErrors().isEmpty());
    screenshot(m_window, "aufnahme-gestoppt");

    // Exactly the named events, each under its own name; the event running at the start is not kept.
    const QStringList expected
        = {QStringLiteral("Kalte Sonne - Regen.wav"), QStringLiteral("Laura Fox - Ocean Lights.wav"),
            QStringLiteral("Max Mayer - Sonate in D.wav"), QStringLiteral("Nova - Blue Day.wav")};
    QCOMPARE(trackFiles(), expected);
    // After the stop the level bar is down and the status says what was kept and where.
    QCOMPARE(m_window->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->value(), 0);
    const QString summary = m_window->findChild<QLabel*>(QStringLiteral("WarnLabel"))->text();
    // The folder may appear cleaned or as written in the setting.
    QVERIFY2(summary.contains(QDir::cleanPath(m_folder)) || summary.contains(m_folder), qPrintable(summary));
    for (const QString& name : expected) {
        QVERIFY2(summary.contains(name), qPrintable(summary));
    }
    QCOMPARE(m_window->keptTracks().size(), 4);
    for (const QString& name : expected) {
        const double length = seconds(m_folder + QLatin1Char('/') + name);
        // Each event lasts 9 s, so a track must be between 4 and 12 s long.
        QVERIFY2(length > 4 && length < 12, qPrintable(name + QStringLiteral(": %1 s").arg(length)));
        const QString id
            = m_db->column(QStringLiteral("SELECT id FROM mp3titel WHERE Filename = ?"), {name.chopped(4)});
        // The query must return an id, neither empty nor the text <error>.
        QVERIFY2(!id.isEmpty() && id != QLatin1String("<error>"), qPrintable(name));
        // Each catalogue id also has a file named '_' plus the id plus .wav in the folder.
        QVERIFY2(
            QFile::exists(m_folder + QStringLiteral("/_") + id + QStringLiteral(".wav")), qPrintable(name));
    }
    QCOMPARE(m_db->column(QStringLiteral(
                 "SELECT t.Album || '/' || t.Jahr FROM mp3titel t JOIN Artist a ON a.ArtistID = "
                 "t.ArtistID WHERE a.Interpret = 'Nova'")),
        QStringLiteral("Sea/1990"));
    // Ordered by id, the titles come back joined with '|', in the order the pieces were played.
    QCOMPARE(m_db->column(QStringLiteral("SELECT Titel FROM mp3titel ORDER BY id")),
        QStringLiteral("Blue Day|Regen|Sonate in D|Ocean Lights"));
    // Levels measured during the recording are stored at its end.
    QVERIFY(!Settings::read(SettingsKeys::Local, SettingsKeys::NoiseLevel).isEmpty());
    // The report names the number of kept tracks.
    QVERIFY(m_window->findChild<QLabel*>(QStringLiteral("LblReport"))->text().contains(QLatin1String("4")));

    // The recorded tracks go on to the wave editor, which opens beside the (hidden) encoding window.
    m_window->findChild<QAction*>(QStringLiteral("mnuEdit"))->trigger();
    auto* encoder = m_workbench->window<frmVBLame>(Workbench::Window::Encoder);
    QVERIFY(encoder);
    // The wave editor is found through the encoding window, and it shows one of the recorded
    // tracks.
    frmWaveEdit* editor = frmWaveEdit::find(encoder);
    QVERIFY(editor && editor->isVisible());
    QVERIFY(expected.contains(QFileInfo(editor->TrackPath()).fileName()));
}

void TestAufnahme::channelWithoutProgrammeInformation()
{
    Simulator sim;
    // Option --channel SWR3 tunes to the service whose programme has no events.
    QVERIFY(startSimulator(sim, {QStringLiteral("--channel"), QStringLiteral("SWR3")}));
    openWindow();
    QTRY_COMPARE(m_window->currentChannelName(), QStringLiteral("SWR3"));
    // Loading tuned away and back to make the receiver collect programme information.
    const auto zaps = [&sim] {
        int n = 0;
        for (const QJsonObject& r : sim.log(QStringLiteral("http"), QStringLiteral("request")))
            n += r.value(QStringLiteral("target")).toString().startsWith(QLatin1String("/control/zapto?"))
                ? 1
                : 0;
        return n;
    };
    // Loading must have made two zapto requests, tuning away and back.
    QTRY_COMPARE(zaps(), 2);
    auto* toggle = m_window->findChild<QPushButton*>(QStringLiteral("Check1"));
    toggle->click();
    // Within 10 s the engine reports that no programme information is coming.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->engine().noEpg(), 10000);
    const QString warn = m_window->findChild<QLabel*>(QStringLiteral("WarnLabel"))->text();
    // Either warning is accepted, depending on which one the window shows at that moment.
    QVERIFY2(warn == RecorderTexts::noTitleInfoSplitting() || warn == RecorderTexts::noTitleInfoRecording(),
        qPrintable(warn));
    // Without programme information, the manual track button and Check2 stay enabled, and
    // recording goes on with no error shown.
    QVERIFY(m_window->findChild<QPushButton*>(QStringLiteral("CmdTrack"))->isEnabled());
    QVERIFY(m_window->findChild<QCheckBox*>(QStringLiteral("Check2"))->isEnabled());
    QVERIFY(m_window->recording());
    QVERIFY(m_window->shownErrors().isEmpty());
    screenshot(m_window, "aufnahme-ohne-epg");
}

void TestAufnahme::lostReceiverFallsBackToPauses()
{
    Simulator sim;
    QVERIFY(startSimulator(sim));
    openWindow();
    auto* toggle = m_window->findChild<QPushButton*>(QStringLiteral("Check1"));
    toggle->click();
    // Once the naming has an event start, the programme information has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->naming().eventStart() != 0, 10000);
    // The receiver stops answering: connections are accepted, nothing comes back.
    QVERIFY(::kill(pid_t(sim.processId()), SIGSTOP) == 0);
    // Up to 40 s for the engine to give up on programme information.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->engine().noEpg(), 40000);
    const auto total
        = [this] { return m_window->engine().runWordsDropped() + m_window->engine().trackWordCount(); };
    const qint64 before = total();
    // Three seconds more of recording while the receiver stays frozen.
    QTest::qWait(3000);
    // The process is resumed before the checks, so it is not left stopped.
    QVERIFY(::kill(pid_t(sim.processId()), SIGCONT) == 0);
    // Shown once, and the recording goes on, split by pauses.
    screenshot(m_window, "aufnahme-dbox-weg");
    // Exactly one error is shown, and it is epgLost.
    QCOMPARE(int(m_window->shownErrors().count(RecorderTexts::epgLost())), 1);
    QCOMPARE(int(m_window->shownErrors().size()), 1);
    QVERIFY(m_window->recording());
    // More audio was handled after the loss, so recording did not stall.
    QVERIFY(total() > before);
    QVERIFY(toggle->isChecked());
    QVERIFY(!m_window->engine().failed());
}

void TestAufnahme::slowReceiverLosesNoAudio()
{
    // Every answer of the receiver comes after 10 s, while the capture ring holds about 4 s.
    Simulator sim;
    // Option --fault delay:http:10 delays every HTTP answer by 10 s.
    QVERIFY(startSimulator(sim, {QStringLiteral("--fault"), QStringLiteral("delay:http:10")}));
    // The version was learned before the receiver became slow.
    m_workbench->receiver().state().HttpdVersion = 2;
    QVERIFY(openWindow());
    auto* toggle = m_window->findChild<QPushButton*>(QStringLiteral("Check1"));
    QSignalSpy stopped(m_window.data(), &Aufnahme::recordingStopped);
    toggle->click();
    QVERIFY(m_window->recording());
    // What the user and the naming ask meanwhile: the service, its programme information, the clock.
    m_window->ReadCurrentChannel(true);
    m_window->EnsureEpg(true);
    const auto total
        = [this] { return m_window->engine().runWordsDropped() + m_window->engine().trackWordCount(); };
    // The receiver's clock comes after 10 s; the naming then polls and waits for its answers.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->session().namingReady(), 30000);
    const qint64 ready = total();
    // After that, 6 × 30000 = 180,000 more words must be handled within 15 s.
    QTRY_VERIFY_WITH_TIMEOUT(total() > ready + 6 * 30000, 15000);
    toggle->click();
    QTRY_COMPARE_WITH_TIMEOUT(int(stopped.count()), 1, 10000);
    // No live overflow and no bytes dropped from the capture ring: the slow answers did not block
    // the audio path.
    QCOMPARE(m_window->live().overflows(), 0);
    QCOMPARE(m_window->session().capture().ring().droppedBytes(), 0);
    QVERIFY(!m_window->engine().failed());
    // Slow is not lost: nothing was given up.
    QVERIFY2(m_window->shownErrors().isEmpty(), qPrintable(m_window->shownErrors().join(QLatin1Char('|'))));
}

void TestAufnahme::lostSoundInputEndsTheRecording()
{
    Simulator sim;
    QVERIFY(startSimulator(sim));
    openWindow();
    auto* toggle = m_window->findChild<QPushButton*>(QStringLiteral("Check1"));
    QSignalSpy stopped(m_window.data(), &Aufnahme::recordingStopped);
    // Removing the stored level first means that a level found after the stop was written by this
    // test's stop steps.
    Settings::remove(SettingsKeys::Local, SettingsKeys::Lev2);
    toggle->click();
    QVERIFY(m_window->recording());
    // Audio has reached the current track before the sound server is killed.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->engine().trackWordCount() > 0, 10000);
    // Killing the sound server ends the capture in the middle of the recording.
    QVERIFY(m_pulse.kill());
    // The stop steps run by themselves: button released and usable, levels stored, the reason shown once.
    QTRY_COMPARE_WITH_TIMEOUT(int(stopped.count()), 1, 20000);
    // After the stop the button is released and still enabled, so a new recording can be started.
    QVERIFY(!toggle->isChecked());
    QVERIFY(toggle->isEnabled());
    QVERIFY(!m_window->recording());
    QVERIFY(!Settings::read(SettingsKeys::Local, SettingsKeys::Lev2).isEmpty());
    screenshot(m_window, "aufnahme-ton-weg");
    // The error box is looked up by its object name and saved only if it exists.
    if (auto* box = m_window->findChild<QMessageBox*>(QStringLiteral("RecorderError")))
        screenshot(box, "aufnahme-ton-weg-meldung");
    const QStringList errors = m_window->shownErrors();
    QCOMPARE(int(errors.size()), 1);
    // The single error shown says that the input no longer delivers sound.
    QVERIFY2(errors.first().contains(QStringLiteral("liefert keinen Ton mehr")), qPrintable(errors.first()));
}

QTEST_MAIN(TestAufnahme)
#include "test_Aufnahme.moc"
