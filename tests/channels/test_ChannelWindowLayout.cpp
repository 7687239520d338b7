#include "gui/channels/Bouquets.h"
#include "gui/channels/Channellist.h"
#include "gui/channels/Channels.h"
#include "gui/channels/StatusLine.h"
#include "tests/channels/ChannelsWindowDriver.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTest>

// How the channel windows sit on the screen and in each other's way: places kept across switches, widths
// that long texts do not change, status messages shown whole, the hidden window left hidden.
class TestChannelWindowLayout : public ChannelsWindowDriver
{
    Q_OBJECT
private:
    QPointer<Bouquets> m_bouquets;

    void openTv()
    {
        choose(QStringLiteral("Typfeld"), QStringLiteral("TV"));
        choose(QStringLiteral("Satfeld"), QStringLiteral("Astra 28.2E"));
    }

private slots:
    void init()
    {
        QVERIFY(openBrowserOnRealFiles());
        m_bouquets = new Bouquets(*m_workbench);
        m_window->move(40, 30);
        m_window->show();
    }
    void cleanup()
    {
        delete m_workbench->window(Workbench::Window::ChannelList);
        delete m_bouquets.data();
        closeBrowser();
    }

    // The bouquet window takes the service window's place the first time; each comes back where it was.
    void switchingKeepsPlaces()
    {
        openTv();
        m_window->menuAction(QStringLiteral("mnuEditBouquets"))->trigger();
        QVERIFY(!m_window->isVisible());
        QVERIFY(m_bouquets->isVisible());
        QCOMPARE(m_bouquets->pos(), QPoint(40, 30));
        m_bouquets->move(70, 90);
        m_bouquets->menuAction(QStringLiteral("mnuEditServices"))->trigger();
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_bouquets->isVisible());
        QCOMPARE(m_window->pos(), QPoint(40, 30));
        m_window->menuAction(QStringLiteral("mnuEditBouquets"))->trigger();
        QCOMPARE(m_bouquets->pos(), QPoint(70, 90));
    }

    // A click in the channel list after the switch to the bouquets shows the service there; the hidden
    // service window stays hidden.
    void channelListInBouquetModeLeavesServiceWindowHidden()
    {
        openTv();
        nav("Adodc2Next");
        nav("Adodc2Next");
        clickRow(0);
        m_window->findChild<QMenu*>(QStringLiteral("mnuBearbeiten"))->aboutToShow();
        m_window->menuAction(QStringLiteral("mnuSortChannels"))->trigger();
        auto* list = m_workbench->window<Channellist>(Workbench::Window::ChannelList);
        QVERIFY(list && list->isVisible());
        m_window->menuAction(QStringLiteral("mnuEditBouquets"))->trigger();
        QVERIFY(!m_window->isVisible());
        auto* alphabetical = list->findChild<QTableView*>(QStringLiteral("dgrAlph"));
        QTest::mouseClick(alphabetical->viewport(), Qt::LeftButton, {},
            alphabetical->visualRect(alphabetical->model()->index(2, 0)).center());
        QVERIFY(!m_window->isVisible());
        QVERIFY(m_bouquets->isVisible());
        QVERIFY(m_bouquets->lastListWindow());
    }

    // The longest mode text and a status message longer than the window leave its width alone; the
    // message is shown on as many lines as it needs.
    void longTextsKeepTheWidth()
    {
        openTv();
        const int width = m_window->width();
        for (const char* mode : {"Option1(3)", "Option1(1)", "Option1(2)"}) {
            QTest::mouseClick(child<QToolButton>(m_window, QString::fromLatin1(mode)), Qt::LeftButton);
            QCoreApplication::processEvents();
            QCOMPARE(m_window->width(), width);
        }
        const QString message
            = QStringLiteral("Ein sehr langer Hinweis, ").repeated(8) + QStringLiteral("Ende.");
        m_window->statusBar()->showMessage(message);
        QCoreApplication::processEvents();
        QCOMPARE(m_window->width(), width);
        QCOMPARE(m_window->statusBar()->currentMessage(), message);
        auto* line = qobject_cast<StatusLine*>(m_window->statusBar());
        QVERIFY(line);
        QLabel* label = line->label();
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), message);
        QVERIFY(label->fontMetrics().horizontalAdvance(message) > label->width());
        // Every line of it inside the status bar, none clipped at its edge.
        QVERIFY(line->rect().contains(label->geometry()));
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        if (const QString dir = qEnvironmentVariable("KANALWERK_SCREENSHOT_DIR"); !dir.isEmpty())
            m_window->grab().save(dir + QStringLiteral("/transponder-long-status.png"));
    }
};

QTEST_MAIN(TestChannelWindowLayout)
#include "test_ChannelWindowLayout.moc"
