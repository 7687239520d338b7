/*
 * Checks that the bundled help page names every menu caption of the service browser and its
 * bouquet, sub-bouquet and channel list windows, and that the about box offers a system
 * information text to copy. The page is read as plain text and each caption is cut down to the
 * form the page would use. Every caption the page lacks is collected and logged before a single
 * verdict. Each test runs on a browser that init opens on real files and cleanup closes.
 * Screenshots are saved only when KANALWERK_SCREENSHOT_DIR is set.
 */
#include "gui/channels/Bouquets.h"
#include "gui/channels/Channellist.h"
#include "gui/channels/Channels.h"
#include "gui/channels/SubBouquet.h"
#include "gui/channels/frmSub.h"
#include "gui/ui/frmAbout.h"
#include "tests/channels/ChannelsWindowDriver.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>

// The help page describes the channel windows as they are: every caption of their menus appears in it.
class TestChannelsHelp : public ChannelsWindowDriver
{
    Q_OBJECT
private:
    // The page as the browser shows it: text without tags, entities resolved, blanks folded.
    static QString pageText()
    {
        // An unreadable file gives an empty string, which the test rejects before any caption is
        // looked up.
        QFile file(QStringLiteral(KANALWERK_SOURCE_DIR "/share/help/kanalwerk.html"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        // QTextDocument parses the HTML so tags vanish and entities become characters; simplified
        // then folds line breaks into single spaces, so a caption split across source lines still
        // matches.
        QTextDocument document;
        document.setHtml(QString::fromUtf8(file.readAll()));
        return document.toPlainText().simplified();
    }

    // A menu caption as the page names it: no accelerator marks, no shortcut, no trailing ellipsis.
    static QString spoken(QString caption)
    {
        // Example: "&Speichern unter...\tCtrl+S" loses the ampersand, then everything from the tab
        // on, then the trailing dots, leaving "Speichern unter".
        caption.remove(QLatin1Char('&'));
        caption = caption.section(QLatin1Char('\t'), 0, 0);
        // The pattern is anchored at the end, so dots or an ellipsis inside a caption stay.
        caption.remove(QRegularExpression(QStringLiteral("\\s*(…|\\.\\.\\.)$")));
        // A caption that names its step ("Rückgängig: Bouquet löschen") is named by its verb.
        return caption.section(QLatin1Char(':'), 0, 0).simplified();
    }

    // Depth first: a submenu's own caption comes before those of its items. Separators and actions
    // without text are skipped; duplicates are kept here.
    static void collect(const QList<QAction*>& actions, QStringList* captions)
    {
        for (QAction* action : actions) {
            if (action->isSeparator() || action->text().isEmpty())
                continue;
            *captions << spoken(action->text());
            if (action->menu())
                collect(action->menu()->actions(), captions);
        }
    }

    static QStringList captionsOf(QWidget* window)
    {
        QStringList captions;
        // A window without a menu bar contributes no captions and so passes.
        if (auto* bar = window->findChild<QMenuBar*>())
            collect(bar->actions(), &captions);
        captions.removeDuplicates();
        captions.removeAll(QStringLiteral("?"));
        return captions;
    }

private slots:
    void init() { QVERIFY(openBrowserOnRealFiles()); }
    void cleanup() { closeBrowser(); }

    void everyMenuCaptionIsOnTheHelpPage()
    {
        const QString page = pageText();
        QVERIFY(!page.isEmpty());
        // The click on the first bouquet's first child comes before listWindow(key), which is then
        // expected to return that entry's list window; expandAll gives the child a visible
        // rectangle to click.
        auto* bouquets = new Bouquets(*m_workbench);
        bouquets->show();
        bouquets->tree()->expandAll();
        QTreeWidgetItem* first = bouquets->tree()->topLevelItem(0)->child(0);
        QVERIFY(first);
        const QString key = first->data(0, Bouquets::KeyRole).toString();
        QTest::mouseClick(bouquets->tree()->viewport(), Qt::LeftButton, {},
            bouquets->tree()->visualItemRect(first).center());
        SubBouquet* list = bouquets->listWindow(key);
        QVERIFY(list);
        Channellist* channelList = Channellist::load(*m_workbench, 0);
        QVERIFY(channelList);

        QStringList missing;
        QStringList popup;
        // The popup's edit menu hangs off no menu bar, so its captions are gathered separately and
        // reported under "frmSub".
        collect(bouquets->popup()->mnuBearb()->actions(), &popup);
        for (const QString& caption : popup)
            if (!page.contains(caption))
                missing << QStringLiteral("frmSub: ") + caption;
        // Each report line starts with the window's objectName, so a message tells which window's
        // caption is missing.
        for (QWidget* window : QList<QWidget*>{m_window, bouquets, list, channelList})
            for (const QString& caption : captionsOf(window))
                if (!page.contains(caption))
                    missing << window->objectName() + QStringLiteral(": ") + caption;
        if (const QString dir = qEnvironmentVariable("KANALWERK_SCREENSHOT_DIR"); !dir.isEmpty()) {
            auto* edit = bouquets->findChild<QMenu*>(QStringLiteral("mnuBearbeiten"));
            // The menu is popped up at a fixed offset inside the bouquets window, grabbed and
            // hidden again; the missing list is already complete, so the screenshot does not
            // change the verdict.
            edit->popup(bouquets->mapToGlobal(QPoint(40, 30)));
            edit->grab().save(dir + QStringLiteral("/bouquets-edit-menu.png"));
            edit->hide();
        }
        // Every missing caption is logged before the one verify, so a failing run lists all of
        // them, not just the first.
        for (const QString& line : missing)
            qWarning("not on the help page: %s", qPrintable(line));
        QVERIFY(missing.isEmpty());
        delete bouquets;
    }

    // The about box's system information: a text to copy with the system, the platform and the data folder.
    void aboutBoxShowsSystemInformation()
    {
        frmAbout about;
        about.show();
        auto* button = about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
        // The dialog is looked up as a child of the about box right after the click, so the click
        // must already have shown it.
        QVERIFY(button && button->isEnabled());
        button->click();
        auto* window = about.findChild<QDialog*>(QStringLiteral("frmSysInfo"));
        QVERIFY(window && window->isVisible());
        const QString text = window->findChild<QPlainTextEdit*>(QStringLiteral("txtSysInfo"))->toPlainText();
        // The line "Qt-Plattform: offscreen" holds only when the test runs on the offscreen
        // platform plugin.
        for (const char* line : {"Distribution: ", "Kernel: ", "Qt-Plattform: offscreen",
                 "Tondienst: ", "Datenordner: ", "dbox.mdb: "})
            QVERIFY2(text.contains(QString::fromUtf8(line)), line);
        if (const QString dir = qEnvironmentVariable("KANALWERK_SCREENSHOT_DIR"); !dir.isEmpty()) {
            about.grab().save(dir + QStringLiteral("/about.png"));
            window->grab().save(dir + QStringLiteral("/system-information.png"));
        }
        window->findChild<QPushButton*>(QStringLiteral("cmdCopy"))->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }
};

QTEST_MAIN(TestChannelsHelp)
#include "test_ChannelsHelp.moc"
