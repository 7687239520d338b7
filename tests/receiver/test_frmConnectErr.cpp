/*
 * Tests the connection window frmConnectErr through its widgets, the prompt class MessageBoxPrompt
 * that turns UserPrompt calls into message boxes, and the ReceiverWindowCommands entry points that
 * open the connection window against the simulator. init renews the receiver state before each
 * test, so fields one test sets do not carry over. Widget texts are compared with TextTable
 * entries, not with literals. ConnectionWindowCloser polls for a modal connection window, records
 * its headline and diagnosis and cancels it, which lets calls that show the window modally return
 * to the test.
 */
#include "core/TextTable.h"
#include "db/Database.h"
#include "gui/receiver/ReceiverWindowCommands.h"
#include "gui/receiver/frmConnectErr.h"
#include "gui/ui/MessageBoxPrompt.h"
#include "receiver/ConnectionDiagnosis.h"
#include "receiver/ReceiverState.h"
#include "receiver/ReceiverTexts.h"
#include "receiver/cPing.h"
#include "tests/receiver/ReceiverTestCase.h"
#include "tests/support/LoopbackAddress.h"
#include "tests/support/MessageBoxResponder.h"
#include "tests/support/ReceiverLogin.h"
#include "tests/support/Simulator.h"
#include "tests/support/TestEnvironment.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The connection window through its widgets, the widget messages, and the windows' receiver
// commands against the simulator.
class TestFrmConnectErr : public ReceiverTestCase
{
    Q_OBJECT

    TestEnvironment m_env;

    // Every text of the window is read from table 5 of dbInternet_Prozeduren, so the tests compare
    // against the same entries and do not depend on their wording.
    static QString item(int index) { return TextTable::item(TextTable::dbInternet_Prozeduren, 5, index); }
    template <typename T> static T* child(QWidget& window, const char* name)
    {
        // findChild returns null for a name it does not find, and most callers dereference the
        // result at once.
        return window.findChild<T*>(QLatin1String(name));
    }

    // Closes every connection window that shows, after noting its headline and diagnosis.
    struct ConnectionWindowCloser : QObject
    {
        // Label1 texts of the windows closed so far, one per window, in the order they appeared.
        QStringList headlines;
        // MssgBox texts read after the help button was clicked, one per entry in headlines.
        QStringList diagnoses;
        QTimer timer;
        ConnectionWindowCloser()
        {
            connect(&timer, &QTimer::timeout, this, [this] {
                // Each tick looks only at the active modal widget: other modal boxes, or a
                // connection window not yet shown, are left for a later tick.
                auto* window = qobject_cast<frmConnectErr*>(QApplication::activeModalWidget());
                if (!window || !window->isVisible())
                    return;
                headlines << window->findChild<QLabel*>(QStringLiteral("Label1"))->text();
                // Clicking help unfolds the window and fills the diagnosis, so MssgBox is only
                // read after this click.
                window->findChild<QToolButton*>(QStringLiteral("CmdHelp"))->click();
                diagnoses << window->findChild<QPlainTextEdit*>(QStringLiteral("MssgBox"))->toPlainText();
                // Cancel hides the window, which ends its modal loop so the caller that opened it
                // can go on.
                window->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
            });
            // The timer fires every 20 ms, so a window shown inside a blocking call is found
            // within a few event-loop turns.
            timer.start(20);
        }
    };

private:
private slots:
    // A fresh receiver per test resets TelnetResult, LinkState and the address that earlier tests
    // set.
    void init() { renewReceiver(); }

    // Each row maps a TelnetResult to the TextTable index of the expected headline and to the
    // image number: OK gives 3 and 1, Err gives 0 and 2, and an empty result (test not finished)
    // gives 4 and 2.
    void loads_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("headline");
        QTest::addColumn<int>("image");
        QTest::newRow("OK") << QStringLiteral("OK") << 3 << 1;
        QTest::newRow("Err") << QStringLiteral("Err") << 0 << 2;
        QTest::newRow("not finished") << QString() << 4 << 2;
    }
    void loads()
    {
        QFETCH(QString, result);
        QFETCH(int, headline);
        QFETCH(int, image);
        receiver().TelnetResult = result;
        frmConnectErr window(receiver());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Sizes and positions in frmConnectErr are stored 15 times larger than the pixel values
        // read back, so FoldedHeight / 15 is the shown height.
        QCOMPARE(window.height(), frmConnectErr::FoldedHeight / 15);
        QCOMPARE(window.windowTitle(), item(5));
        QCOMPARE(child<QLabel>(window, "Label1")->text(), item(headline));
        // The icons are rendered at 32x32 and compared as images.
        QCOMPARE(child<QLabel>(window, "Picture1")->pixmap().toImage(),
            frmConnectErr::image(image).pixmap(32, 32).toImage());
        // Without distinct images 1 and 2, the rows above could not tell the OK picture from the
        // error picture.
        QVERIFY(frmConnectErr::image(1).pixmap(32, 32).toImage()
            != frmConnectErr::image(2).pixmap(32, 32).toImage());
        QCOMPARE(child<QLabel>(window, "Label3")->text(), item(1));
        auto* cancel = child<QPushButton>(window, "CancelButton");
        QCOMPARE(cancel->text(), item(2));
        QCOMPARE(cancel->y(), frmConnectErr::CancelTopFolded / 15);
        auto* help = child<QToolButton>(window, "CmdHelp");
        QVERIFY(help->isVisible());
        QCOMPARE(help->toolTip(), item(6));
        QVERIFY(child<QWidget>(window, "Label2"));
        // The diagnosis and the ping button lie below the fold.
        QVERIFY(child<QWidget>(window, "MssgBox")->y() >= window.height());
        QCOMPARE(child<QPushButton>(window, "CmdPingDBox")->text(), QStringLiteral("Ping DBox"));
        QVERIFY(window.ping());
        // The ping object exists as soon as the window is built, and its timeout is 1000 ms.
        QCOMPARE(window.ping()->pingTimeout(), 1000L);
        // Cancel only hides the window; the stack object is destroyed at the end of the test.
        cancel->click();
        QVERIFY(!window.isVisible());
    }

    void unfoldsDiagnosis_data()
    {
        // Link state 10 is expected to report the FTP port and link state 6 the Telnet port in the
        // third diagnosis line.
        QTest::addColumn<int>("linkState");
        QTest::addColumn<QString>("port");
        QTest::newRow("ftp") << 10 << QStringLiteral("Port: 21 (FTP)");
        QTest::newRow("telnet") << 6 << QStringLiteral("Port: 23 (Telnet)");
    }
    void unfoldsDiagnosis()
    {
        QFETCH(int, linkState);
        QFETCH(QString, port);
        // A receiver with the loopback address and a password, so the diagnosis has both an
        // address line and a password line.
        useReceiver(QStringLiteral("127.0.0.1"), QStringLiteral("s3cret"));
        // An error result makes the window open with the error headline, as in the Err row of
        // loads.
        receiver().TelnetResult = QStringLiteral("Err");
        receiver().LinkState = linkState;
        frmConnectErr window(receiver());
        window.show();
        auto* help = child<QToolButton>(window, "CmdHelp");
        // A real mouse click, to check that the button reacts to input as well as to click().
        QTest::mouseClick(help, Qt::LeftButton);
        // Unfolding sets the height to UnfoldedHeight and moves Cancel to CancelTopUnfolded, both
        // divided by 15 like the folded values.
        QCOMPARE(window.height(), frmConnectErr::UnfoldedHeight / 15);
        // The help button hides once it has unfolded the window, so it cannot be clicked a second
        // time.
        QVERIFY(!help->isVisible());
        QCOMPARE(child<QPushButton>(window, "CancelButton")->y(), frmConnectErr::CancelTopUnfolded / 15);
        const QStringList lines
            = child<QPlainTextEdit>(window, "MssgBox")->toPlainText().split(QLatin1Char('\n'));
        // The shown text must match ConnectionDiagnosis::lines line by line; the checks below then
        // fix the contents of single lines.
        QCOMPARE(lines, ConnectionDiagnosis::lines(receiver()));
        QCOMPARE(lines.value(2), port);
        // The password is never shown in clear; only a row of asterisks in quotes is written.
        QCOMPARE(lines.value(4), QStringLiteral("Password: '******'"));
        // The status line uses ReceiverTexts::linkStateText for the same link state.
        QCOMPARE(lines.value(5), QStringLiteral("Status: ") + ReceiverTexts::linkStateText(linkState));
        QVERIFY(child<QWidget>(window, "CmdPingDBox")->isVisible());
    }

    void pingsFromTheWindow()
    {
        useReceiver(QStringLiteral("127.0.0.1"));
        frmConnectErr window(receiver());
        window.show();
        child<QToolButton>(window, "CmdHelp")->click();
        QTest::mouseClick(child<QPushButton>(window, "CmdPingDBox"), Qt::LeftButton);
        const QStringList lines
            = child<QPlainTextEdit>(window, "MssgBox")->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.value(0), QStringLiteral("IP Address: 127.0.0.1"));
        // Only the start of the time line is checked, because the measured time varies between
        // runs.
        QVERIFY(lines.value(1).startsWith(QLatin1String("Roundtrip time (Milliseconds): ")));
        QCOMPARE(lines.value(2), QStringLiteral("Ping Status: success"));
        // No override cursor may be left after the ping has ended.
        QVERIFY(!QApplication::overrideCursor());
    }

    // Each UserPrompt icon must reach the message box as the QMessageBox icon of the same kind.
    void messageIcons_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("boxIcon");
        QTest::newRow("critical") << int(UserPrompt::Icon::Critical) << int(QMessageBox::Critical);
        QTest::newRow("warning") << int(UserPrompt::Icon::Warning) << int(QMessageBox::Warning);
        QTest::newRow("information") << int(UserPrompt::Icon::Information) << int(QMessageBox::Information);
        QTest::newRow("question") << int(UserPrompt::Icon::Question) << int(QMessageBox::Question);
    }
    void messageIcons()
    {
        QFETCH(int, icon);
        QFETCH(int, boxIcon);
        MessageBoxPrompt prompt;
        MessageBoxResponder responder;
        // With the prompt busy, a wait cursor is set before the box, so the test can see that it
        // comes back after the box.
        prompt.setBusy(true);
        prompt.message(UserPrompt::Icon(icon), QStringLiteral("Text"));
        // The responder answers every box that shows and records its text and icon.
        QCOMPARE(responder.texts(), QStringList{QStringLiteral("Text")});
        QCOMPARE(int(responder.icons().value(0)), boxIcon);
        // The job's wait cursor comes back after the box.
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Leaving the busy state removes the wait cursor and leaves no override cursor.
        prompt.setBusy(false);
        QVERIFY(!QApplication::overrideCursor());
    }

    // The button sets of a question and what each button answers; Enter keeps what is there.
    void askButtons_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("click");
        QTest::addColumn<int>("answer");
        using A = UserPrompt::Answer;
        using B = UserPrompt::Buttons;
        QTest::newRow("yes/no/cancel: yes") << int(B::YesNoCancel) << int(QMessageBox::Yes) << int(A::Yes);
        QTest::newRow("yes/no/cancel: cancel")
            << int(B::YesNoCancel) << int(QMessageBox::Cancel) << int(A::Cancel);
        // Ok is not a button of a yes/no/cancel box, so the responder takes the default button,
        // and the answer is No.
        QTest::newRow("yes/no/cancel: Enter") << int(B::YesNoCancel) << int(QMessageBox::Ok) << int(A::No);
        // In an OK/Cancel box, OK answers Yes.
        QTest::newRow("ok/cancel: ok") << int(B::OkCancel) << int(QMessageBox::Ok) << int(A::Yes);
        // Yes is absent from an OK/Cancel box, so the default button is taken, and it answers
        // Cancel.
        QTest::newRow("ok/cancel: Enter") << int(B::OkCancel) << int(QMessageBox::Yes) << int(A::Cancel);
        QTest::newRow("yes/no: yes") << int(B::YesNo) << int(QMessageBox::Yes) << int(A::Yes);
        // Cancel is absent from a yes/no box, so the default button is taken, and it answers No.
        QTest::newRow("yes/no: Enter") << int(B::YesNo) << int(QMessageBox::Cancel) << int(A::No);
    }
    void askButtons()
    {
        QFETCH(int, buttons);
        QFETCH(int, click);
        QFETCH(int, answer);
        MessageBoxPrompt prompt;
        // A button the box lacks stands for Enter: the responder takes the default button.
        MessageBoxResponder responder(static_cast<QMessageBox::StandardButton>(click));
        // ask returns when the responder answers; the answer is compared as an int with the row's
        // expected UserPrompt::Answer.
        QCOMPARE(int(prompt.ask(UserPrompt::Icon::Question, QStringLiteral("Frage?"), QString(),
                     UserPrompt::Buttons(buttons))),
            answer);
        QCOMPARE(responder.texts(), QStringList{QStringLiteral("Frage?")});
    }

    void connectionWindowOfTheWindows()
    {
        // The closer is created before the call, so its timer already runs while
        // showConnectionWindow blocks in the modal window.
        ReceiverWindowCommands commands;
        ConnectionWindowCloser closer;
        commands.state().TelnetResult = QStringLiteral("OK");
        commands.state().showConnectionWindow();
        // One window was shown, with the OK headline (item 3), as in the OK row of loads.
        QCOMPARE(closer.headlines, QStringList{item(3)});
    }

    void testConnectionFromAWindow_data()
    {
        QTest::addColumn<bool>("simulator");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("headline");
        QTest::addColumn<int>("linkState");
        // When the simulator answers, testConnection returns true and the window shows headline 3
        // with link state 7; when no one listens, it returns false with headline 0 and link state
        // 9.
        QTest::newRow("receiver answers") << true << true << 3 << 7;
        QTest::newRow("nobody listens") << false << false << 0 << 9;
    }
    void testConnectionFromAWindow()
    {
        QFETCH(bool, simulator);
        QFETCH(bool, answered);
        QFETCH(int, headline);
        QFETCH(int, linkState);
        // An unused loopback address: in the nobody-listens row no process is bound there, and in
        // the other row the simulator starts on it.
        const QString address = LoopbackAddress::unused();
        Simulator sim;
        if (simulator)
            QVERIFY(sim.startAt(address));
        useReceiver(address);
        // Held in a unique_ptr so it can be destroyed before the checks below, which look at what
        // remains after it is gone.
        auto commands = std::make_unique<ReceiverWindowCommands>();
        ConnectionWindowCloser closer;
        QWidget owner;
        // The call blocks until the closer cancels the connection window, and it returns whether
        // the receiver answered.
        QCOMPARE(commands->testConnection(&owner), answered);
        commands.reset();
        QCOMPARE(closer.headlines, QStringList{item(headline)});
        // The diagnosis ends with the status line for the expected link state.
        QVERIFY(closer.diagnoses.value(0).endsWith(
            QStringLiteral("Status: ") + ReceiverTexts::linkStateText(linkState)));
        QVERIFY(!QApplication::overrideCursor());
        // The hidden transfer window has gone with its job.
        auto transferWindows = [] {
            int n = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                n += w->objectName() == QLatin1String("DLprogress") ? 1 : 0;
            return n;
        };
        // QTRY_COMPARE keeps running the event loop until no DLprogress top-level widget is left,
        // or it times out.
        QTRY_COMPARE(transferWindows(), 0);
        if (simulator)
            QCOMPARE(sim.log(QStringLiteral("telnet"), QStringLiteral("connect")).size(), 1);
    }

    void getAndWriteFromAWindow()
    {
        Simulator sim;
        // The simulator runs as a full receiver, so the import and the write both have a peer.
        QVERIFY(sim.startAsReceiver());
        ReceiverWindowCommands commands;
        // Any box that shows during the import is answered with No.
        MessageBoxResponder responder(QMessageBox::No);
        QWidget owner;
        // The import of receiver services is expected to leave 42 rows in Channels.
        QVERIFY(commands.getFromReceiver(&owner, ImportSource::ReceiverServices, {}));
        QSqlQuery count(Database::shared());
        QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM Channels")) && count.next());
        QCOMPARE(count.value(0).toInt(), 42);

        // The write is confirmed with its "Schreiben" button (the standard OK button renamed).
        responder.setAnswer(QMessageBox::Ok);
        // The responder now answers Ok, which confirms the write.
        QVERIFY(commands.writeToReceiver(&owner));
        // The chmod conversation goes on in the hidden transfer window and ends with its message.
        const QString done = TextTable::text(TextTable::dbDLprogress, 7);
        // The write goes on in the background, so the test waits up to 10 s for the closing
        // message from TextTable dbDLprogress entry 7.
        QTRY_VERIFY_WITH_TIMEOUT(responder.texts().contains(done), 10000);
        // Two FTP uploads and two telnet commands are logged for the write.
        QCOMPARE(sim.log(QStringLiteral("ftp"), QStringLiteral("upload")).size(), 2);
        QCOMPARE(sim.log(QStringLiteral("telnet"), QStringLiteral("command")).size(), 2);
        // Closes the shared database connection that the import opened.
        Database::closeShared();
    }
};

QTEST_MAIN(TestFrmConnectErr)
#include "test_frmConnectErr.moc"
