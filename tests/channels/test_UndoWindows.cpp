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
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

// Undo and redo through the windows: a change made in one window is taken back from another, and every
// open window shows the tables as they are afterwards.
class TestUndoWindows : public ChannelsWindowDriver
{
    Q_OBJECT
private:
    QPointer<Bouquets> m_bouquets;

    static QString dbValue(const QString& sql, const QVariant& value)
    {
        QSqlQuery q(Database::shared());
        q.prepare(sql);
        q.addBindValue(value);
        q.exec();
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }

    static QStringList itemTexts(SubBouquet* w)
    {
        QStringList texts;
        for (int i = 0; i < w->list()->count(); ++i)
            texts << w->list()->item(i)->text();
        return texts;
    }

    static void activate(QWidget* w)
    {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    // The edit menu's undo item as the user sees it when the menu opens.
    QString undoItemText(QWidget* window)
    {
        auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuBearbeiten"));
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
        QTest::keyClick(grid(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(grid(), Qt::Key_Right);
        QTest::keyClick(grid(), Qt::Key_F2);
        auto* editor = grid()->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, name);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits on Return through a queued call
    }

private slots:
    void init()
    {
        QVERIFY(openBrowserOnRealFiles());
        m_window->move(0, 0);
        m_window->show();
        m_bouquets = new Bouquets(*m_workbench);
        m_bouquets->move(0, 400);
        m_bouquets->show();
    }

    void cleanup()
    {
        delete m_bouquets.data();
        closeBrowser();
    }

    void undoInBouquetWindowTakesBackRenameInServiceWindow()
    {
        choose(QStringLiteral("Typfeld"), QStringLiteral("TV"));
        choose(QStringLiteral("Satfeld"), QStringLiteral("Astra 28.2E"));
        nav("Adodc2Next");
        nav("Adodc2Next");
        const QString tid = child<QLineEdit>(m_window, QStringLiteral("txtTID"))->text();
        const int cnr = gridText(0, Channels::ColCNr).toInt();
        const QString before = gridText(0, Channels::ColMyServices);
        QVERIFY(!before.isEmpty());

        // The bouquet list that holds the service is open beside the service window.
        QSqlQuery entry(Database::shared());
        entry.prepare(
            QStringLiteral("SELECT Bouquet, service FROM Channel_Bouquets WHERE CNr = ? ORDER BY ID"));
        entry.addBindValue(cnr);
        QVERIFY(entry.exec() && entry.next());
        const QString key = ListKey(entry.value(0).toInt(), ListKey::Kind(entry.value(1).toInt())).toString();
        m_bouquets->tree()->expandAll();
        QTreeWidgetItem* node = m_bouquets->node(key);
        QVERIFY2(node, qPrintable(key));
        m_bouquets->tree()->scrollToItem(node);
        QTest::mouseClick(m_bouquets->tree()->viewport(), Qt::LeftButton, {},
            m_bouquets->tree()->visualItemRect(node).center());
        SubBouquet* list = m_bouquets->listWindow(key);
        QVERIFY(list);
        QVERIFY(itemTexts(list).contains(before));

        renameFirstRow(QStringLiteral("Vice's Welt"));
        QCOMPARE(dbValue(QStringLiteral("SELECT MyServices FROM Channels WHERE CNr = ?"), cnr),
            QStringLiteral("Vice's Welt"));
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
        QCOMPARE(m_bouquets->listWindow(key), list);
        QVERIFY(itemTexts(list).contains(before));
        QVERIFY(!itemTexts(list).contains(QStringLiteral("Vice's Welt")));
        QCOMPARE(undoItemText(m_window), QStringLiteral("&Rückgängig"));

        // Ctrl+Shift+Z in the list window brings the rename back everywhere.
        activate(list);
        QTest::keyClick(list->list(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(dbValue(QStringLiteral("SELECT MyServices FROM Channels WHERE CNr = ?"), cnr),
            QStringLiteral("Vice's Welt"));
        QCOMPARE(gridText(0, Channels::ColMyServices), QStringLiteral("Vice's Welt"));
        QVERIFY(itemTexts(list).contains(QStringLiteral("Vice's Welt")));
        QCOMPARE(undoItemText(m_window), QStringLiteral("&Rückgängig: Sender in „Vice's Welt“ umbenennen"));
    }
};

QTEST_MAIN(TestUndoWindows)
#include "test_UndoWindows.moc"
