/*
 * Drives the service browser against a receiver simulator started per test on loopback addresses,
 * and checks what each command leaves behind: the HTTP requests of a zap, the FTP downloads and
 * database rows of a get, the window state after an import, the file an export writes and the
 * question before a write. Triggered actions run their own modal loops, so timer-driven helpers
 * act from inside them: FileWindowWatcher fills the file window, WriteConfirmation answers the
 * write summary and MessageBoxResponder answers other boxes. Results are read from the simulator's
 * log, the shared database, the grid and the status bar.
 */
#include "channels/ChannelsTexts.h"
#include "core/AppState.h"
#include "core/CoreTexts.h"
#include "core/TextTable.h"
#include "db/Database.h"
#include "gui/channels/Channels.h"
#include "gui/receiver/ReceiverWindowCommands.h"
#include "gui/zapit/frmExtern.h"
#include "receiver/ReceiverState.h"
#include "tests/channels/ChannelsWindowDriver.h"
#include "tests/support/LoopbackAddress.h"
#include "tests/support/MessageBoxResponder.h"

#include "tests/support/RealZapitFiles.h"
#include "tests/support/ReceiverLogin.h"
#include "tests/support/Simulator.h"
#include "zapit/ZapitTexts.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QDomDocument>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

// The service browser's receiver, import and export commands: zap, get from the receiver (simulator on
// loopback addresses of this test only), the file window for import and export, the refresh after an import.
class TestChannelsReceiver : public ChannelsWindowDriver
{
    Q_OBJECT
private:
    static QString realFile(const char* name) { return RealZapitFiles::path(QLatin1String(name)); }

    static QString dbValue(const QString& sql)
    {
        QSqlQuery q(Database::shared());
        q.exec(sql);
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }
    // Does nothing unless KANALWERK_SCREENSHOT_DIR is set and a window is given; the name gets
    // ".png" appended.
    static void screenshot(QWidget* window, const char* name)
    {
        const QString dir = qEnvironmentVariable("KANALWERK_SCREENSHOT_DIR");
        if (!dir.isEmpty() && window)
            window->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }

    // Runs `act` once on the first modal file window that opens while the watcher lives.
    class FileWindowWatcher
    {
    public:
        // Timers keep firing inside the nested event loop of a modal window, so this 10 ms poll
        // reaches the file window while it is open and the triggering call is still waiting on it.
        explicit FileWindowWatcher(std::function<void(frmExtern*)> act)
            : m_act(std::move(act))
        {
            QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
                auto* window = qobject_cast<frmExtern*>(QApplication::activeModalWidget());
                if (!window || m_seen)
                    return;
                // m_seen is set before act, so a window that stays open, or a later one, is not
                // handled twice; title and tag are read before act, which may close the window.
                m_seen = true;
                title = window->windowTitle();
                tag = window->tag();
                m_act(window);
            });
            m_timer.start(10);
        }
        QString title;
        QString tag;

    private:
        std::function<void(frmExtern*)> m_act;
        bool m_seen = false;
        // Declared last, the timer is destroyed first, so no timeout can run the lambda after
        // m_act is gone.
        QTimer m_timer;
    };

    // The services of one transponder of the simulator's sample file, in file order.
    static QStringList sampleNames(const QString& tid, bool radio)
    {
        // An unreadable or unparsable file gives an empty list, which the caller rejects. Every
        // child of a sat element counts as a transponder and matches when its id attribute equals
        // tid as a string; a channel counts as radio when its service_type read in base 16 is 2,
        // so "2" is radio and "1" is not.
        QDomDocument doc;
        QFile file(QStringLiteral(
            KANALWERK_SOURCE_DIR "/tools/dbox-sim/sample/var/tuxbox/config/zapit/services.xml"));
        if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
            return {};
        QStringList names;
        for (QDomElement sat = doc.documentElement().firstChildElement(QStringLiteral("sat")); !sat.isNull();
             sat = sat.nextSiblingElement(QStringLiteral("sat")))
            for (QDomElement tp = sat.firstChildElement(); !tp.isNull(); tp = tp.nextSiblingElement())
                if (tp.attribute(QStringLiteral("id")) == tid)
                    for (QDomElement ch = tp.firstChildElement(); !ch.isNull(); ch = ch.nextSiblingElement())
                        if ((ch.attribute(QStringLiteral("service_type")).toInt(nullptr, 16) == 2) == radio)
                            names << ch.attribute(QStringLiteral("name"));
        return names;
    }

    // Answers the write confirmation as told (Escape, the close button, Enter or "Schreiben") and every
    // other message box with its default button; records the confirmation's text and buttons.
    class WriteConfirmation
    {
    public:
        explicit WriteConfirmation(QString answer)
            : m_answer(std::move(answer))
        {
            QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
            m_timer.start(20);
        }
        QString question;
        QStringList buttons;
        QStringList others;

    private:
        // Polled every 20 ms. The confirmation is the first visible modal box with a button
        // labelled with the write text; once question is recorded, every later box, even one with
        // that button, goes to others and is answered by its default button, else its escape
        // button, else done(0).
        void poll()
        {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            QAbstractButton* write = nullptr;
            for (QAbstractButton* button : box->buttons())
                if (button->text() == CoreTexts::writeButton())
                    write = button;
            if (!write || !question.isEmpty()) {
                others << box->text();
                if (QAbstractButton* button
                    = box->defaultButton() ? box->defaultButton() : box->escapeButton())
                    button->click();
                else
                    box->done(0);
                return;
            }
            question = box->text();
            screenshot(box, "write-confirmation");
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            // Any answer other than the three named strings clicks the write button; "enter" sends
            // Return to the box, which the test rows expect not to write.
            if (m_answer == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (m_answer == QLatin1String("close"))
                box->close();
            else if (m_answer == QLatin1String("enter"))
                QTest::keyClick(box, Qt::Key_Return);
            else
                write->click();
        }
        QString m_answer;
        QTimer m_timer;
    };

private slots:

    void init()
    {
        QVERIFY(openBrowserOnRealFiles());
        // No test may reach a real receiver: the address is a loopback one before any window shows.
        useReceiver(LoopbackAddress::unused());
        m_window->show();
    }
    void cleanup() { closeBrowser(); }

    void menuItemsEnabled()
    {
        for (const char* name : {"mnuImport", "mnuExport", "mnuExpBouqets", "mnuExpServices",
                 "mnuExpMyservices", "mnuXferDBoxGet", "mnuXferDBoxWrite", "mnuTest"})
            QVERIFY2(m_window->menuAction(QString::fromLatin1(name))->isEnabled(), name);
        // mnuRecord is expected disabled while all the items above are enabled.
        QVERIFY(!m_window->menuAction(QStringLiteral("mnuRecord"))->isEnabled());
    }

    void zapRequestsUrls_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("version 2") << 2;
        QTest::newRow("version 3") << 3;
    }
    void zapRequestsUrls()
    {
        QFETCH(int, version);
        Simulator sim;
        // The simulator speaks the given httpd version, switches mode with no delay, starts in TV
        // mode and serves the real receiver files.
        QVERIFY(sim.startAsReceiver(QStringList{QStringLiteral("--httpd-version"), QString::number(version),
                                        QStringLiteral("--setmode-delay"), QStringLiteral("0"),
                                        QStringLiteral("--mode"), QStringLiteral("tv")}
            + Simulator::realReceiverFiles()));
        MessageBoxResponder responder;

        // A radio service while the receiver is in TV mode, then a TV service.
        choose(QStringLiteral("Typfeld"), QStringLiteral("Radio"));
        choose(QStringLiteral("Satfeld"), QStringLiteral("Astra 28.2E"));
        nav("Adodc2Next");
        QCOMPARE(gridText(0, Channels::ColType), QStringLiteral("R-DIG"));
        const int radioSid = gridText(0, Channels::ColSID).toInt();
        const int radioOnid = gridText(0, Channels::ColNID).toInt();
        // The transponder id is shown in hex, so it is read back in base 16.
        const int radioTid = child<QLineEdit>(m_window, QStringLiteral("txtTID"))->text().toInt(nullptr, 16);
        // Option1(3) is clicked before the first row; the later editMode check expects Zap, and
        // each row click is then expected to send one zap.
        QTest::mouseClick(child<QToolButton>(m_window, QStringLiteral("Option1(3)")), Qt::LeftButton);
        clickRow(0);

        choose(QStringLiteral("Typfeld"), QStringLiteral("TV"));
        nav("Adodc2First");
        QCOMPARE(m_window->editMode(), Channels::EditMode::Zap);
        const int tvSid = gridText(0, Channels::ColSID).toInt();
        const int tvOnid = gridText(0, Channels::ColNID).toInt();
        const int tvTid = child<QLineEdit>(m_window, QStringLiteral("txtTID"))->text().toInt(nullptr, 16);
        clickRow(0);
        // Neither zap may raise a message box.
        QCOMPARE(responder.texts(), QStringList());

        // Version 2 ids are onid*65536+sid in decimal, e.g. onid 2, sid 26 gives 131098. Version 3
        // ids are the transponder id in upper-case hex without padding, then onid and sid as four
        // lower-case hex digits each, e.g. tid 0x12, onid 2, sid 26 gives "120002001a".
        const auto id = [version](int tid, int onid, int sid) -> QString {
            if (version == 2)
                return QString::number(onid * 65536 + sid);
            return QString::number(tid, 16).toUpper()
                + QStringLiteral("%1").arg(onid, 4, 16, QLatin1Char('0'))
                + QStringLiteral("%1").arg(sid, 4, 16, QLatin1Char('0'));
        };
        QStringList targets;
        QStringList bodies;
        for (const QJsonObject& r : sim.log(QStringLiteral("http"), QStringLiteral("request"))) {
            targets << r.value(QStringLiteral("target")).toString();
            bodies << r.value(QStringLiteral("body")).toString().trimmed();
        }
        // The mode is asked once: the radio zap switches to radio first, the TV zap switches back
        // without asking again, and each zapto with an id is followed by a bare zapto. Bodies 0,
        // 1, 3 and 6 are the replies to the version query, the mode query and the two id zaps.
        const QStringList expected = {QStringLiteral("/control/info?httpdversion"),
            QStringLiteral("/control/getmode"), QStringLiteral("/control/setmode?radio"),
            QStringLiteral("/control/zapto?") + id(radioTid, radioOnid, radioSid),
            QStringLiteral("/control/zapto"), QStringLiteral("/control/setmode?tv"),
            QStringLiteral("/control/zapto?") + id(tvTid, tvOnid, tvSid), QStringLiteral("/control/zapto")};
        QCOMPARE(targets, expected);
        QCOMPARE(bodies.value(0), QString::number(version));
        QCOMPARE(bodies.value(1), QStringLiteral("tv"));
        // The receiver knows both channel ids.
        QCOMPARE(bodies.value(3), QStringLiteral("ok"));
        QCOMPARE(bodies.value(6), QStringLiteral("ok"));
        QCOMPARE(m_workbench->receiver().state().ReceiverMode, 1);
    }

    void getFromReceiverShowsItsServices()
    {
        Simulator sim;
        QVERIFY(sim.startAsReceiver({QStringLiteral("--setmode-delay"), QStringLiteral("0")}));
        choose(QStringLiteral("Typfeld"), QStringLiteral("TV"));
        choose(QStringLiteral("Satfeld"), QStringLiteral("Astra 28.2E"));
        // The database holds channel data already: the question about the bouquets is answered Yes.
        MessageBoxResponder responder(QMessageBox::Yes);
        // The Transfer menu's aboutToShow signal is emitted by hand, as if the menu had opened,
        // before its get item is triggered.
        m_window->findChild<QMenu*>(QStringLiteral("mnuTransfer"))->aboutToShow();
        m_window->menuAction(QStringLiteral("mnuXferDBoxGet"))->trigger();
        // Lets queued work of the get finish before its results are read.
        QCoreApplication::processEvents();
        // Exactly one box is expected: the bouquet question, whose text is the replace question
        // followed by the import answers.
        QCOMPARE(responder.texts().size(), 1);
        QCOMPARE(responder.texts().value(0),
            ZapitTexts::replaceBouquetsQuestion() + ZapitTexts::receiverImportAnswers());
        // The get leaves no busy cursor behind and downloads exactly four files over FTP.
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(sim.log(QStringLiteral("ftp"), QStringLiteral("download")).size(), 4);
        // A get that worked says so.
        QVERIFY2(m_window->statusBar()->currentMessage().contains(QStringLiteral("geholt")),
            qPrintable(m_window->statusBar()->currentMessage()));

        // The browser shows the receiver's first satellite and its first transponder's TV services.
        QCOMPARE(dbValue(QStringLiteral("SELECT count(*) FROM Channels")), QStringLiteral("42"));
        QCOMPARE(child<QComboBox>(m_window, QStringLiteral("Satfeld"))->currentText(),
            QStringLiteral("Astra 19.2E"));
        QVERIFY(m_window->windowTitle().contains(QStringLiteral("Astra 19.2E")));
        QCOMPARE(child<QLineEdit>(m_window, QStringLiteral("txtTID"))->text(), QStringLiteral("044d"));
        QVERIFY(grid()->isVisible());
        // The grid must list the TV services of transponder 044d in the sample file's order.
        const QStringList names = sampleNames(QStringLiteral("044d"), false);
        QVERIFY(!names.isEmpty());
        QStringList shown;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            shown << gridText(row, Channels::ColName);
        QCOMPARE(shown, names);
        QVERIFY(m_window->menuAction(QStringLiteral("mnuEditBouquets"))->isEnabled());
        clickRow(2);
        screenshot(m_window, "Channels-after-get");
    }

    // A get with no service type chosen yet shows all services and offers the Edit menu.
    void getChoosesAServiceType()
    {
        Simulator sim;
        QVERIFY(sim.startAsReceiver({QStringLiteral("--setmode-delay"), QStringLiteral("0")}));
        // Index -1 leaves no type chosen; after the get the last type entry is expected.
        child<QComboBox>(m_window, QStringLiteral("Typfeld"))->setCurrentIndex(-1);
        MessageBoxResponder responder(QMessageBox::Yes);
        m_window->menuAction(QStringLiteral("mnuXferDBoxGet"))->trigger();
        QCoreApplication::processEvents();
        auto* type = child<QComboBox>(m_window, QStringLiteral("Typfeld"));
        QCOMPARE(type->currentIndex(), type->count() - 1);
        QVERIFY(grid()->model()->rowCount() > 0);
        QVERIFY(m_window->findChild<QMenu*>(QStringLiteral("mnuBearbeiten"))->menuAction()->isEnabled());
    }

    void getRealFilesFromReceiver()
    {
        Simulator sim;
        QVERIFY(sim.startAsReceiver(QStringList{QStringLiteral("--setmode-delay"), QStringLiteral("0")}
            + Simulator::realReceiverFiles()));
        // Emptying Channels first means the count afterwards comes from this get alone and must
        // equal the "<channel " entries of the real file.
        QVERIFY(QSqlQuery(Database::shared()).exec(QStringLiteral("DELETE FROM Channels")));
        choose(QStringLiteral("Typfeld"), QStringLiteral("TV"));
        MessageBoxResponder responder(QMessageBox::Yes);
        m_window->menuAction(QStringLiteral("mnuXferDBoxGet"))->trigger();
        QCoreApplication::processEvents();
        // The bouquet question is allowed here but not required.
        QVERIFY2(responder.texts().size() <= 1, qPrintable(responder.texts().join(QLatin1Char('|'))));
        QFile services(realFile("commando-services.xml"));
        QVERIFY(services.open(QIODevice::ReadOnly));
        QCOMPARE(dbValue(QStringLiteral("SELECT count(*) FROM Channels")).toInt(),
            services.readAll().count("<channel "));
        QCOMPARE(m_window->currentSatellite(), QStringLiteral("Astra 28.2E"));
        QCOMPARE(child<QLineEdit>(m_window, QStringLiteral("txtTID"))->text(), QStringLiteral("07d2"));
        // Two Next steps move to the third transponder, whose first TV row is checked.
        nav("Adodc2Next");
        nav("Adodc2Next");
        QCOMPARE(gridText(0, Channels::ColName), QStringLiteral("VICELAND"));
        screenshot(m_window, "Channels-real-after-get");
    }

    void importThroughFileWindowRefreshes()
    {
        // QFile::copy does not overwrite, so a kabel.xml left in the data folder fails this step.
        QVERIFY(QFile::copy(
            realFile("commando-services-c.xml"), AppState::AppFolder() + QStringLiteral("/kabel.xml")));
        choose(QStringLiteral("Typfeld"), QStringLiteral("TV"));
        choose(QStringLiteral("Satfeld"), QStringLiteral("Astra 28.2E"));
        MessageBoxResponder responder(QMessageBox::Yes);
        FileWindowWatcher watcher([](frmExtern* window) {
            window->setFolder(AppState::AppFolder());
            window->findChild<QLineEdit*>(QStringLiteral("XMLFile"))->setText(QStringLiteral("kabel.xml"));
            window->findChild<QPushButton*>(QStringLiteral("CmdOpen"))->click();
        });
        m_window->menuAction(QStringLiteral("mnuImport"))->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(watcher.title, QStringLiteral("Import"));
        QCOMPARE(watcher.tag, QStringLiteral("I"));
        QCOMPARE(responder.texts(), QStringList());
        // Every transponder outside the imported cable network is gone, so the import replaced the
        // earlier data.
        QCOMPARE(dbValue(QStringLiteral("SELECT count(*) FROM Transponder WHERE sat <> 'CableUK MyLocal'")),
            QStringLiteral("0"));
        // The list's first satellite is chosen; it has no transponders left, so the grid of the old data
        // goes.
        auto* sat = child<QComboBox>(m_window, QStringLiteral("Satfeld"));
        QCOMPARE(sat->currentIndex(), 0);
        QCOMPARE(m_window->currentSatellite(), sat->currentText());
        QCOMPARE(m_window->transponderCount(), 0);
        QVERIFY(!grid()->isVisible());
        QCOMPARE(grid()->model()->rowCount(), 0);
        QVERIFY(m_window->menuAction(QStringLiteral("mnuEditBouquets"))->isEnabled());
        // The imported cable network is in the list and shows its services.
        choose(QStringLiteral("Satfeld"), QStringLiteral("CableUK MyLocal"));
        QVERIFY(grid()->isVisible());
        QCOMPARE(child<QLineEdit>(m_window, QStringLiteral("txtTID"))->text(), QStringLiteral("0012"));
        QCOMPARE(gridText(0, Channels::ColName), QStringLiteral("Sky Action"));
    }

    void exportMenusOpenFileWindow_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("title");
        QTest::newRow("bouquets") << QStringLiteral("mnuExpBouqets") << QStringLiteral("1")
                                  << ChannelsTexts::exportBouquetsTitle();
        QTest::newRow("services") << QStringLiteral("mnuExpServices") << QStringLiteral("2")
                                  << ChannelsTexts::exportServicesTitle();
        QTest::newRow("myservices") << QStringLiteral("mnuExpMyservices") << QStringLiteral("3")
                                    << ChannelsTexts::exportMyServicesTitle();
    }
    void exportMenusOpenFileWindow()
    {
        QFETCH(QString, action);
        QFETCH(QString, tag);
        QFETCH(QString, title);
        // Services exports ask whether services outside every bouquet leave the selection: No.
        MessageBoxResponder responder(QMessageBox::No);
        FileWindowWatcher watcher([](frmExtern* window) {
            window->setFolder(AppState::AppFolder());
            window->findChild<QLineEdit*>(QStringLiteral("XMLFile"))->setText(QStringLiteral("ausgabe"));
            window->findChild<QPushButton*>(QStringLiteral("CmdOpen"))->click();
        });
        m_window->menuAction(action)->trigger();
        // These checks come straight after trigger, so the watcher must have acted within the file
        // window's modal loop.
        QCOMPARE(watcher.tag, tag);
        QCOMPARE(watcher.title, title);
        QVERIFY(watcher.title.startsWith(QStringLiteral("Export ")));
        QVERIFY2(responder.texts().size() == (tag == QLatin1String("1") ? 0 : 1),
            qPrintable(responder.texts().join(QLatin1Char('|'))));
        // The file window is given "ausgabe" and the file is expected as "ausgabe.xml" in the data
        // folder.
        QFile written(AppState::AppFolder() + QStringLiteral("/ausgabe.xml"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Bouquets and services are all written; myservices only lists changes, of which there are none.
        const QByteArray content = written.readAll();
        QVERIFY(content.startsWith("<?xml"));
        if (tag != QLatin1String("3"))
            QVERIFY(content.contains(tag == QLatin1String("1") ? "<Bouquet" : "<transponder"));
    }

    // The summary before a write is a question: only "Schreiben" uploads; Escape, the close button and
    // Enter refuse. With nothing changed it says so and writes only when asked to anyway.
    void writeAsksFirst_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("changed, Escape") << true << "escape" << false;
        QTest::newRow("changed, close button") << true << "close" << false;
        QTest::newRow("changed, Enter") << true << "enter" << false;
        QTest::newRow("changed, Schreiben") << true << "write" << true;
        QTest::newRow("unchanged, Escape") << false << "escape" << false;
        QTest::newRow("unchanged, Enter") << false << "enter" << false;
        QTest::newRow("unchanged, written anyway") << false << "write" << true;
    }
    void writeAsksFirst()
    {
        QFETCH(bool, changed);
        QFETCH(QString, answer);
        QFETCH(bool, written);
        Simulator sim;
        QVERIFY(sim.startAsReceiver({QStringLiteral("--setmode-delay"), QStringLiteral("0")}));
        {
            MessageBoxResponder responder(QMessageBox::Yes);
            m_window->menuAction(QStringLiteral("mnuXferDBoxGet"))->trigger();
            QCoreApplication::processEvents();
        }
        // Renaming one bouquet is the change the summary must report.
        if (changed)
            QVERIFY(QSqlQuery(Database::shared())
                        .exec(QStringLiteral("UPDATE Bouquets SET name = 'Geändert' WHERE name = 'ARD'")));
        // Cleared so an empty message after a refusal shows the refused write left none.
        m_window->statusBar()->clearMessage();
        WriteConfirmation confirmation(answer);
        m_window->menuAction(QStringLiteral("mnuXferDBoxWrite"))->trigger();
        QVERIFY2(!confirmation.question.isEmpty(), qPrintable(confirmation.others.join(QLatin1Char('|'))));
        // Two buttons, one of them Cancel, so the write button is the only other.
        QCOMPARE(confirmation.buttons.size(), 2);
        QVERIFY(confirmation.buttons.contains(CoreTexts::answerCancel()));
        QCOMPARE(confirmation.question.contains(ZapitTexts::noChanges()), !changed);
        QCOMPARE(confirmation.question.contains(ZapitTexts::changesHeading()), changed);
        if (!written) {
            QVERIFY(sim.log(QStringLiteral("ftp"), QStringLiteral("upload")).isEmpty());
            QVERIFY(sim.log(QStringLiteral("telnet"), QStringLiteral("command")).isEmpty());
            QVERIFY(m_window->statusBar()->currentMessage().isEmpty());
            // On refusal, the message of table entry dbDLprogress 7, which a finished write shows,
            // must not have appeared either.
            QVERIFY(!confirmation.others.contains(TextTable::text(TextTable::dbDLprogress, 7)));
            return;
        }
        // A write uploads two files and sets the written status message before the chmod step
        // ends.
        QCOMPARE(sim.log(QStringLiteral("ftp"), QStringLiteral("upload")).size(), 2);
        QCOMPARE(m_window->statusBar()->currentMessage(), ChannelsTexts::writtenToReceiver());
        // The chmod conversation ends in the background with its message.
        QTRY_VERIFY_WITH_TIMEOUT(
            confirmation.others.contains(TextTable::text(TextTable::dbDLprogress, 7)), 20000);
    }

    void importNotificationEnablesEditBouquets()
    {
        // Bouquets are marked unavailable and the browser moved to the last transponder, so the
        // notification's effects can be seen: Edit Bouquets enabled again, the first satellite
        // chosen and the position back at the start.
        m_window->setBouquetsAvailable(false, QStringLiteral("keine Bouquets"));
        choose(QStringLiteral("Typfeld"), QStringLiteral("TV"));
        choose(QStringLiteral("Satfeld"), QStringLiteral("Astra 28.2E"));
        nav("Adodc2Last");
        emit m_workbench->channelDataChanged();
        QCoreApplication::processEvents();
        QVERIFY(m_window->menuAction(QStringLiteral("mnuEditBouquets"))->isEnabled());
        auto* sat = child<QComboBox>(m_window, QStringLiteral("Satfeld"));
        QCOMPARE(sat->currentIndex(), 0);
        // An empty satellite name means no transponder, read as position -1; otherwise the first
        // one, 0.
        QCOMPARE(m_window->transponderPosition(), m_window->currentSatellite().isEmpty() ? -1 : 0);
    }
};

QTEST_MAIN(TestChannelsReceiver)
#include "test_ChannelsReceiver.moc"
