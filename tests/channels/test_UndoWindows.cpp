/*
 * Puts the service window and a Bouquets window side by side over the real data files, then checks
 * that undo and redo cross between them. init opens the browser and builds the bouquet window on
 * the same workbench, and cleanup tears both down, so each test starts fresh. A test edits in one
 * window and presses Ctrl+Z or Ctrl+Shift+Z in another. It then checks the Channels and
 * Channel_Bouquets tables through direct SQL, and the grid, tree and list widgets through their
 * contents. The helpers read one database value or a list's texts, and they replay the keystrokes
 * and menu opening a user makes.
 */
#include "channels/ListKey.h"
#include "core/AppState.h"
#include "db/Database.h"
#include "gui/channels/Bouquets.h"
#include "gui/channels/Channels.h"
#include "gui/channels/SubBouquet.h"
#include "tests/channels/ChannelsWindowDriver.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

// Undo and redo through the windows: a change made in one window is taken back from another, and every
// open window shows the tables as they are afterwards.
class TestUndoWindows : public ChannelsWindowDriver
{
    Q_OBJECT
private:
    // A QPointer turns null when the window is destroyed, so cleanup's delete does nothing if the
    // window has already gone.
    QPointer<Bouquets> m_bouquets;

    static QString dbValue(const QString& sql, const QVariant& value)
    {
        QSqlQuery q(Database::shared());
        q.prepare(sql);
        q.addBindValue(value);
        q.exec();
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }

    // Texts of the list in row order, so whole lists can be compared before and after an undo.
    static QStringList itemTexts(SubBouquet* w)
    {
        QStringList texts;
        for (int i = 0; i < w->list()->count(); ++i)
            texts << w->list()->item(i)->text();
        return texts;
    }

    // Shortcuts go to the active window, so each key press is preceded by this call. A failing
    // QVERIFY here returns only from this helper.
    static void activate(QWidget* w)
    {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    // The edit menu's undo item as the user sees it when the menu opens.
    QString undoItemText(QWidget* window)
    {
        auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuBearbeiten"));
        // The menu is opened first so that whatever runs when it shows can set the action's text
        // before it is read. It is hidden again so that no popup stays open for the next step.
        menu->popup(QPoint());
        const QString text = window->findChild<QAction*>(QStringLiteral("mnuUndo"))->text();
        menu->hide();
        return text;
    }

    // Renames the first service of the grid through its editor, as the user does.
    void renameFirstRow(const QString& name)
    {
        activate(m_window);
        grid()->setFocus();
        // Ctrl+Home reaches the first cell, and Right then moves one column over, so F2 opens the
        // editor on the second column.
        QTest::keyClick(grid(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(grid(), Qt::Key_Right);
        QTest::keyClick(grid(), Qt::Key_F2);
        // Item delegates place their editors on the viewport, so the editor is looked up there.
        auto* editor = grid()->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        // Selecting all makes the typed name replace the old one instead of being inserted into
        // it.
        editor->selectAll();
        QTest::keyClicks(editor, name);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits on Return through a queued call
    }

private slots:
    void init()
    {
        // init runs before every test, so each test gets freshly opened files and new windows.
        QVERIFY(openBrowserOnRealFiles());
        m_window->move(0, 0);
        m_window->show();
        m_bouquets = new Bouquets(*m_workbench);
        // Placing the bouquet window below the service window keeps the two apart on screen, so a
        // click at a tree item's centre lands on the tree.
        m_bouquets->move(0, 400);
        m_bouquets->show();
    }

    void cleanup()
    {
        // The bouquet window is deleted before closeBrowser runs, since it was built on the
        // workbench.
        delete m_bouquets.data();
        closeBrowser();
    }

    void undoInBouquetWindowTakesBackRenameInServiceWindow()
    {
        choose(QStringLiteral("Typfeld"), QStringLiteral("TV"));
        choose(QStringLiteral("Satfeld"), QStringLiteral("Astra 28.2E"));
        // Two steps forward from the first transponder that matches the chosen type and satellite.
        nav("Adodc2Next");
        nav("Adodc2Next");
        // Kept to prove later that undo does not move the service window to another transponder.
        const QString tid = child<QLineEdit>(m_window, QStringLiteral("txtTID"))->text();
        const int cnr = gridText(0, Channels::ColCNr).toInt();
        const QString before = gridText(0, Channels::ColMyServices);
        QVERIFY(!before.isEmpty());

        // The bouquet list that holds the service is open beside the service window.
        QSqlQuery entry(Database::shared());
        // The first bouquet entry by ID that refers to this service. Its Bouquet and service
        // columns build the ListKey used to find both the tree node and the list window.
        entry.prepare(
            QStringLiteral("SELECT Bouquet, service FROM Channel_Bouquets WHERE CNr = ? ORDER BY ID"));
        entry.addBindValue(cnr);
        QVERIFY(entry.exec() && entry.next());
        const QString key = ListKey(entry.value(0).toInt(), ListKey::Kind(entry.value(1).toInt())).toString();
        m_bouquets->tree()->expandAll();
        QTreeWidgetItem* node = m_bouquets->node(key);
        QVERIFY2(node, qPrintable(key));
        m_bouquets->tree()->scrollToItem(node);
        // The node is expanded and scrolled into view first so it has a visible rectangle. After
        // the click, listWindow(key) must return the open list.
        QTest::mouseClick(m_bouquets->tree()->viewport(), Qt::LeftButton, {},
            m_bouquets->tree()->visualItemRect(node).center());
        SubBouquet* list = m_bouquets->listWindow(key);
        QVERIFY(list);
        QVERIFY(itemTexts(list).contains(before));

        renameFirstRow(QStringLiteral("Vice's Welt"));
        QCOMPARE(dbValue(QStringLiteral("SELECT MyServices FROM Channels WHERE CNr = ?"), cnr),
            QStringLiteral("Vice's Welt"));
        // The undo text is read in the bouquet window, although the rename was made in the service
        // window.
        QCOMPARE(undoItemText(m_bouquets), QStringLiteral("&Rückgängig: Sender in „Vice's Welt“ umbenennen"));

        // Ctrl+Z in the bouquet window.
        activate(m_bouquets);
        QTest::keyClick(m_bouquets->tree(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(dbValue(QStringLiteral("SELECT MyServices FROM Channels WHERE CNr = ?"), cnr), before);
        QCOMPARE(
            dbValue(QStringLiteral("SELECT count(*) FROM Channel_Bouquets WHERE CNr = ? AND name <> ?"), cnr)
                .toInt(),
            0);
        // The service window stays on its transponder and shows the old name; the list shows it too.
        QCOMPARE(child<QLineEdit>(m_window, QStringLiteral("txtTID"))->text(), tid);
        QCOMPARE(gridText(0, Channels::ColMyServices), before);
        // The same pointer shows that the undo refreshed the open list window rather than
        // replacing it.
        QCOMPARE(m_bouquets->listWindow(key), list);
        QVERIFY(itemTexts(list).contains(before));
        QVERIFY(!itemTexts(list).contains(QStringLiteral("Vice's Welt")));
        // With the only step taken back, the item shows its bare label with no description.
        QCOMPARE(undoItemText(m_window), QStringLiteral("&Rückgängig"));

        // Ctrl+Shift+Z in the list window brings the rename back everywhere.
        activate(list);
        // Ctrl+Shift+Z is the redo key here.
        QTest::keyClick(list->list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dbValue(QStringLiteral("SELECT MyServices FROM Channels WHERE CNr = ?"), cnr),
            QStringLiteral("Vice's Welt"));
        QCOMPARE(gridText(0, Channels::ColMyServices), QStringLiteral("Vice's Welt"));
        QVERIFY(itemTexts(list).contains(QStringLiteral("Vice's Welt")));
        QCOMPARE(undoItemText(m_window), QStringLiteral("&Rückgängig: Sender in „Vice's Welt“ umbenennen"));
    }

    // Undo and redo leave the user where they were: the grid's current service, selection and scroll, the
    // tree's bouquet, the list's entry (following it back to its place) and scroll; no stale message.
    void undoKeepsThePlace()
    {
        choose(QStringLiteral("Typfeld"), QStringLiteral("TV"));
        choose(QStringLiteral("Satfeld"), QStringLiteral("Astra 28.2E"));
        auto* bar = grid()->verticalScrollBar();
        // Steps through transponders until the grid can scroll. The loop is bounded by
        // transponderCount, so data without such a transponder ends it and fails the next check.
        for (int i = 0; i < m_window->transponderCount() && bar->maximum() == 0; ++i)
            nav("Adodc2Next");
        QVERIFY2(bar->maximum() > 0, "no transponder with more services than the grid shows");
        const int last = grid()->model()->rowCount() - 1;
        // The last row is used so that the grid sits scrolled down, giving undo a non-zero scroll
        // position to keep.
        grid()->scrollToBottom();
        clickRow(last);
        const int cnr = gridText(last, Channels::ColCNr).toInt();
        QTest::keyClick(grid(), Qt::Key_F2);
        auto* editor = grid()->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Probe"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        // This action leaves a status message. The test requires undo to clear it.
        m_window->findChild<QAction*>(QStringLiteral("mnuSelAccept"))->trigger();
        QVERIFY(!m_window->statusBar()->currentMessage().isEmpty());
        // Read after the edit and the action: this is the position undo must keep.
        const int scroll = bar->value();
        QVERIFY(scroll > 0);

        activate(m_window);
        QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
        // The name is still "Probe", so the step taken back is the one made by mnuSelAccept, not
        // the rename.
        QCOMPARE(gridText(last, Channels::ColMyServices), QStringLiteral("Probe"));
        QCOMPARE(grid()->currentIndex().row(), last);
        QCOMPARE(gridText(grid()->currentIndex().row(), Channels::ColCNr).toInt(), cnr);
        QVERIFY(grid()->selectionModel()->isSelected(grid()->model()->index(last, Channels::ColName)));
        QCOMPARE(bar->value(), scroll);
        QCOMPARE(m_window->statusBar()->currentMessage(), QString());

        // The bouquet with the most TV entries, its list scrolled to the end, the last entry moved up.
        QSqlQuery most(Database::shared());
        // The bouquet with the most entries with service = 1 gives the longest list and so the
        // best chance of a list that scrolls. The check after End confirms that it does.
        QVERIFY(most.exec(QStringLiteral("SELECT Bouquet FROM Channel_Bouquets WHERE service = 1 "
                                         "GROUP BY Bouquet ORDER BY count(*) DESC LIMIT 1"))
            && most.next());
        const QString key = ListKey(most.value(0).toInt(), ListKey::Tv).toString();
        m_bouquets->tree()->expandAll();
        QTreeWidgetItem* node = m_bouquets->node(key);
        QVERIFY(node);
        m_bouquets->tree()->scrollToItem(node);
        QTest::mouseClick(m_bouquets->tree()->viewport(), Qt::LeftButton, {},
            m_bouquets->tree()->visualItemRect(node).center());
        SubBouquet* list = m_bouquets->listWindow(key);
        QVERIFY(list);
        const QStringList before = itemTexts(list);
        activate(list);
        list->list()->setFocus();
        QTest::keyClick(list->list(), Qt::Key_End);
        QVERIFY(list->list()->verticalScrollBar()->value() > 0);
        // The entry is followed by its CnrRole value, not by its row, because moving it changes
        // rows.
        const int entryCnr = list->list()->currentItem()->data(SubBouquet::CnrRole).toInt();
        // Ctrl+Up moves the current entry up one place. The next check confirms that the order
        // changed.
        QTest::keyClick(list->list(), Qt::Key_Up, Qt::ControlModifier);
        QVERIFY(itemTexts(list) != before);
        const int listScroll = list->list()->verticalScrollBar()->value();
        const int treeScroll = m_bouquets->tree()->verticalScrollBar()->value();

        QTest::keyClick(list->list(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(itemTexts(list), before);
        QCOMPARE(m_bouquets->tree()->currentItem(), m_bouquets->node(key));
        QCOMPARE(m_bouquets->tree()->verticalScrollBar()->value(), treeScroll);
        QVERIFY(list->list()->currentItem());
        QCOMPARE(list->list()->currentItem()->data(SubBouquet::CnrRole).toInt(), entryCnr);
        // After the undo the entry is back on the last row, and it is still current.
        QCOMPARE(list->list()->currentRow(), list->list()->count() - 1);
        // The list may end up scrolled further down than before the undo, but not further up.
        QVERIFY(list->list()->verticalScrollBar()->value() >= listScroll);
        QCOMPARE(m_bouquets->statusBar()->currentMessage(), QString());

        QTest::keyClick(list->list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(itemTexts(list) != before);
        QCOMPARE(m_bouquets->tree()->currentItem(), m_bouquets->node(key));
        QCOMPARE(list->list()->currentItem()->data(SubBouquet::CnrRole).toInt(), entryCnr);
        // After the redo the same entry sits one above the end again, at count() - 2.
        QCOMPARE(list->list()->currentRow(), list->list()->count() - 2);
    }
};

QTEST_MAIN(TestUndoWindows)
#include "test_UndoWindows.moc"
