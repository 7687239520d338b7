/*
 * Imports a set of real receiver files once into a template database, then gives every test a
 * fresh copy of it, a new Workbench and a Bouquets tree window placed at the screen's top left.
 * The tests drive the tree and its SubBouquet list windows with simulated clicks, drags and keys.
 * They then check the Bouquets, Channel_Bouquets and Channels tables together with what the
 * windows show. Tree nodes are found by keys such as "a3" and "a2" for the TV and radio roots,
 * "5000t" and "5000r" for the unassigned lists, and a bouquet number followed by 't' or 'r' for
 * the two branches. After every test, cleanup requires orderRuleViolation() to report nothing, so
 * each operation must leave the entry order consistent.
 */
#include "channels/BouquetOperations.h"
#include "channels/ChannelsTexts.h"
#include "channels/ListKey.h"
#include "db/Database.h"
#include "gui/Workbench.h"
#include "gui/channels/Bouquets.h"
#include "gui/channels/Channellist.h"
#include "gui/channels/SubBouquet.h"
#include "gui/channels/frmSub.h"
#include "gui/receiver/ReceiverWindowCommands.h"
#include "tests/channels/BouquetFixture.h"
#include "tests/support/MessageBoxResponder.h"
#include "tests/support/TestEnvironment.h"
#include "zapit/ZapitImport.h"

#include "tests/support/LoopbackAddress.h"
#include "tests/support/ReceiverLogin.h"
#include "tests/support/Simulator.h"
#include "tests/zapit/RecordingPrompt.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using namespace BouquetFixture;

namespace {
// Counts the times a window is hidden.
struct HideCounter : QObject
{
    // Number of Hide events seen since the filter was installed.
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            ++count;
        // Returning false lets the event reach the window, so counting never changes how the
        // window behaves.
        return false;
    }
};
} // namespace

// The bouquet tree and the bouquet list windows, driven with the mouse and the keyboard on the
// channel lists of a real receiver.
class TestBouquetWindows : public QObject
{
    Q_OBJECT
private:
    // Owns the temporary folder that holds the schema, the template and the working databases; it
    // is released only in cleanupTestCase.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Workbench> m_workbench;
    // A QPointer, so the pointer reads as null instead of dangling if the window is deleted
    // elsewhere, and cleanup's delete is then a no-op.
    QPointer<Bouquets> m_window;
    // Path of the database as it stood right after the import; init copies it into place before
    // each test.
    QString m_template;

    QTreeWidget* tree() const { return m_window->tree(); }

    // Returns the centre of the node's row in viewport coordinates, or a default QPoint when the
    // tree has no node with that key.
    QPoint nodePoint(const QString& key)
    {
        QTreeWidgetItem* n = m_window->node(key);
        if (!n)
            return {};
        // Scrolling first makes sure the row lies inside the viewport, so the rectangle and the
        // clicks aimed at it hit the node.
        tree()->scrollToItem(n);
        return tree()->visualItemRect(n).center();
    }

    // Precondition: the node must exist. Otherwise the check fails the test and returns before any
    // click is sent.
    void clickNode(const QString& key, Qt::KeyboardModifiers modifiers = {})
    {
        QVERIFY2(m_window->node(key), qPrintable(key));
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, modifiers, nodePoint(key));
    }

    // Returns the list window the click opened for that key, or null if none opened; callers
    // verify the result.
    SubBouquet* openList(const QString& key, Qt::KeyboardModifiers modifiers = {})
    {
        clickNode(key, modifiers);
        return m_window->listWindow(key);
    }

    // Centre of the given row in the list's viewport coordinates, after scrolling the row into
    // view.
    static QPoint itemPoint(SubBouquet* w, int row)
    {
        QListWidgetItem* item = w->list()->item(row);
        w->list()->scrollToItem(item);
        return w->list()->visualItemRect(item).center();
    }

    // A point of `target` in the coordinates of `holder`, the widget that holds the mouse during a drag.
    static QPoint across(QWidget* holder, QWidget* target, const QPoint& pos)
    {
        // Goes through global screen coordinates, so it works across separate top-level windows.
        // Example: if the target viewport's origin lies 230 px right of the holder's, the point
        // (10, 20) becomes (240, 20).
        return holder->mapFromGlobal(target->mapToGlobal(pos));
    }

    // Presses on a list item, moves through the given points (widget, point) and releases at the last one.
    static void dragItem(SubBouquet* from, int row,
        const QList<std::pair<QWidget*, std::function<QPoint()>>>& path,
        const std::function<void()>& beforeRelease = {})
    {
        // The pressed viewport receives the press, every move and the release, as during a real
        // drag; targets elsewhere are reached only through across().
        QWidget* holder = from->list()->viewport();
        QTest::mousePress(holder, Qt::LeftButton, {}, itemPoint(from, row));
        QPoint last;
        for (const auto& [widget, point] : path) {
            // Each point is computed lazily, just before its move. Earlier moves may have inserted
            // a placeholder or scrolled a list, and a point taken in advance would then miss the
            // intended row.
            last = across(holder, widget, point());
            QTest::mouseMove(holder, last);
        }
        // Runs while the button is still down, so a caller can inspect the drag preview or press
        // Escape before the drop.
        if (beforeRelease)
            beforeRelease();
        // Released at the last point of the path; with an empty path this would be the default
        // point (0,0), so callers always pass at least one point.
        QTest::mouseRelease(holder, Qt::LeftButton, {}, last);
    }

    // Bouquet names in ID order. The tests treat index i as bouquet number i + 1, for example
    // takeAt(bouquet - 1) and insert(place - 1).
    QStringList bouquetNames() const
    {
        QStringList names;
        for (const QVariantList& row : rows(QStringLiteral("SELECT name FROM Bouquets ORDER BY ID")))
            names << row.value(0).toString();
        return names;
    }

    // CNrs of one bouquet's entries in ID order, which is the order a list window shows. Here kind
    // 1 goes with the 't' lists and kind 2 with the 'r' lists.
    static QList<int> entryCnrs(int bouquet, int kind)
    {
        QList<int> cnrs;
        for (const QVariantList& row :
            rows(QStringLiteral(
                     "SELECT CNr FROM Channel_Bouquets WHERE Bouquet = ? AND service = ? ORDER BY ID"),
                {bouquet, kind}))
            cnrs << row.value(0).toInt();
        // Empty when the bouquet has no entries of that kind.
        return cnrs;
    }

    static QStringList itemTexts(SubBouquet* w)
    {
        QStringList texts;
        for (int i = 0; i < w->list()->count(); ++i)
            texts << w->list()->item(i)->text();
        return texts;
    }

    // Keys of the children of a root node, taken from KeyRole in display order. The root must
    // exist, because node(root) is dereferenced without a check.
    QStringList childKeys(const QString& root) const
    {
        QStringList keys;
        QTreeWidgetItem* r = m_window->node(root);
        for (int i = 0; i < r->childCount(); ++i)
            keys << r->child(i)->data(0, Bouquets::KeyRole).toString();
        return keys;
    }

    // Side by side, without overlapping, whatever the cascade did on the small test screen.
    static void arrange(SubBouquet* a, SubBouquet* b)
    {
        // Two 220 px wide windows with a 10 px gap between x = 550 and x = 560, so drag targets in
        // one never lie under the other.
        a->setGeometry(330, 10, 220, 560);
        b->setGeometry(560, 10, 220, 560);
    }

    // Opening the Edit menu enables its items for the selected node.
    void openEditMenu()
    {
        // Looked up by object name; the test assumes the window has this menu and does not check
        // for null.
        auto* menu = m_window->findChild<QMenu*>(QStringLiteral("mnuBearbeiten"));
        menu->popup(QPoint());
        // Hidden at once, so no open menu stays on screen to catch the test's later clicks and
        // keys.
        menu->hide();
    }

    void setShowEmpty()
    {
        // Switches the tree to show bouquets without services in a branch, such as the TV node of
        // "Digital Radio".
        m_window->menuAction(QStringLiteral("mnuOptshowEmpty"))->trigger();
        // Expanded again so that nodePoint finds every node in a visible row.
        tree()->expandAll();
    }

private slots:
    // The real receiver files are imported once; every test starts from a copy of that database.
    void initTestCase()
    {
        m_env = std::make_unique<TestEnvironment>();
        // No test may reach a real receiver.
        useReceiver(LoopbackAddress::unused());
        // Starts from the empty schema; the import below fills it.
        QVERIFY(freshDatabase(m_env->path() + QStringLiteral("/schema.mdb")));
        const QString real = QStringLiteral(KANALWERK_TESTDATA_DIR "/zapit-real/");
        for (const auto& [source, name] :
            {std::pair{QStringLiteral("tuxbox_apps-satellites.xml"), QStringLiteral("satellites.xml")},
                std::pair{QStringLiteral("commando-services.xml"), QStringLiteral("services.xml")},
                std::pair{QStringLiteral("commando-bouquets.xml"), QStringLiteral("bouquets.xml")}}) {
            // The import reads the files as <name>.tmp in the application folder.
            const QString target = AppState::AppFolder() + QLatin1Char('/') + name + QStringLiteral(".tmp");
            // QFile::copy does not overwrite an existing file, so a copy left over from an earlier
            // run is removed first.
            QFile::remove(target);
            QVERIFY(QFile::copy(real + source, target));
        }
        RecordingPrompt reporter;
        ZapitImport job(reporter);
        // Replaces the bouquets with those of the copied files; the import reports through the
        // recording prompt.
        QVERIFY(job.ImportZapitFiles(ZapitImport::Mode::ReceiverReplaceBouquets));
        // The import may leave gaps in the entry IDs; the first operation closes them.
        QString error;
        // Moving bouquet 1 to place 1 changes no order, yet as an operation it renumbers the
        // entries and closes the gaps.
        QVERIFY2(BouquetOperations().MoveBouquet(1, 1, &error), qPrintable(error));
        QCOMPARE(orderRuleViolation(), QString());
        // The test data yields 28 bouquets. The counts expected below (17 TV bouquets with
        // content, 29 for a new bouquet at the end) rest on this.
        QCOMPARE(number(QStringLiteral("SELECT count(*) FROM Bouquets")), 28);
        // The shared connection is closed, so the database file can be copied as the template.
        Database::closeShared();
        m_template = m_env->path() + QStringLiteral("/imported.mdb");
        QVERIFY(QFile::copy(AppState::DbPath(), m_template));
    }

    void cleanupTestCase() { m_env.reset(); }

    void init()
    {
        // Each test works on its own copy of the template, so changes never carry over to the next
        // test.
        QVERIFY(freshDatabase(m_template));
        m_workbench = std::make_unique<Workbench>();
        // The window is built on the workbench and is deleted before it in cleanup.
        m_window = new Bouquets(*m_workbench);
        // At (0,0), so the cascade and the positions checked for list windows are measured from
        // the screen's left edge.
        m_window->move(0, 0);
        m_window->show();
        // Every node is shown expanded, so the helpers can click any bouquet at once.
        tree()->expandAll();
    }

    void cleanup()
    {
        // Runs after every test, before the window goes away, so a test that breaks the order rule
        // fails here as well.
        QCOMPARE(orderRuleViolation(), QString());
        delete m_window;
        m_workbench.reset();
        Database::closeShared();
    }

    // With empty bouquets hidden, the TV root shows the 17 bouquets that have TV services; with
    // them shown, it shows all 28.
    void treeShowsRootsAndUnassignedNodes_data()
    {
        QTest::addColumn<bool>("showEmpty");
        QTest::addColumn<int>("tvBouquets");
        QTest::addColumn<int>(
            "radioImageOfTvBranch"); // image of "Digital Radio" under the TV root, 0 = absent
        // "Digital Radio" (26) has no TV services, so its TV node is missing while empty bouquets
        // are hidden.
        QTest::newRow("hide empty") << false << 17 << 0;
        // Shown, that node carries image 6, the same image a newly created empty bouquet gets.
        QTest::newRow("show empty") << true << 28 << 6;
    }

    void treeShowsRootsAndUnassignedNodes()
    {
        QFETCH(bool, showEmpty);
        QFETCH(int, tvBouquets);
        QFETCH(int, radioImageOfTvBranch);
        if (showEmpty)
            setShowEmpty();
        QCOMPARE(tree()->topLevelItemCount(), 2);
        QCOMPARE(m_window->node(QStringLiteral("a3"))->text(0), QStringLiteral("TV-Bouquets"));
        QCOMPARE(m_window->node(QStringLiteral("a2"))->text(0), QStringLiteral("Radio-Bouquets"));
        const QStringList tv = childKeys(QStringLiteral("a3"));
        // One more than the bouquets, because the unassigned node "5000t" comes last in each
        // branch.
        QCOMPARE(tv.size(), tvBouquets + 1);
        QCOMPARE(tv.last(), QStringLiteral("5000t"));
        QCOMPARE(childKeys(QStringLiteral("a2")).last(), QStringLiteral("5000r"));
        QCOMPARE(m_window->node(QStringLiteral("5000r"))->text(0), ChannelsTexts::unassignedList());
        QCOMPARE(m_window->node(QStringLiteral("5000r"))->data(0, Bouquets::ImageRole).toInt(), 5);
        // "Digital Radio" (26) has radio services only.
        QCOMPARE(m_window->node(QStringLiteral("26r"))->data(0, Bouquets::ImageRole).toInt(), 2);
        QTreeWidgetItem* radioInTv = m_window->node(QStringLiteral("26t"));
        // A missing node counts as image 0, which the "hide empty" row expects.
        QCOMPARE(radioInTv ? radioInTv->data(0, Bouquets::ImageRole).toInt() : 0, radioImageOfTvBranch);
        QCOMPARE(m_window->node(QStringLiteral("2t"))->text(0), QStringLiteral("Entertainment"));
        // The tag names the branch the node belongs to.
        QCOMPARE(m_window->node(QStringLiteral("2t"))->data(0, Bouquets::TagRole).toString(),
            QStringLiteral("TV"));
        const QString dir = QStringLiteral(KANALWERK_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        tree()->scrollToItem(m_window->node(QStringLiteral("a2")));
        // The file name comes from the data tag with its spaces turned into hyphens, e.g.
        // bouquet-tree-show-empty.png.
        QVERIFY(m_window->grab().save(dir
            + QStringLiteral("/bouquet-tree-%1.png")
                  .arg(QString::fromLatin1(QTest::currentDataTag())
                           .replace(QLatin1Char(0x20), QLatin1Char(0x2d)))));
    }

    void clickOpensListsAndCtrlCascades()
    {
        // A plain click opens the list of bouquet 3 right beside the tree window.
        SubBouquet* first = openList(QStringLiteral("3t"));
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), QStringLiteral("Lifestyle-Culture"));
        // The list shows one item per TV entry of bouquet 3.
        QCOMPARE(itemTexts(first).size(), entryCnrs(3, 1).size());
        // Starts one pixel after the tree window's right frame edge.
        QCOMPARE(first->frameGeometry().left(), m_window->frameGeometry().right() + 1);
        // Without Ctrl the next click replaces the window; with Ctrl they cascade.
        openList(QStringLiteral("4t"));
        // The plain click on 4t replaced the list of 3t, so only one window is open.
        QCOMPARE(m_window->listWindows().size(), 1);
        for (const char* key : {"5t", "6t", "7t"})
            QVERIFY(openList(QLatin1String(key), Qt::ControlModifier));
        const QList<SubBouquet*> open = m_window->listWindows();
        // The list of 4t and the three Ctrl-opened lists.
        QCOMPARE(open.size(), 4);
        // Each further window starts at the right edge of the one before; where it would pass the screen's
        // edge it starts at the next cascade position (a tenth of the tree window further right each time),
        // lower.
        const QRect screen = m_window->screen()->availableGeometry();
        // First wrap position: tree right + 1 + a tenth of the tree's width. Example: a tree frame
        // 300 px wide with its right edge at 299 gives 330, then 360 for the next wrap.
        int cascade = m_window->frameGeometry().right() + 1 + m_window->frameGeometry().width() / 10;
        int wrapped = 0;
        for (int i = 1; i < open.size(); ++i) {
            const QRect previous = open.at(i - 1)->frameGeometry(), current = open.at(i)->frameGeometry();
            // The case is chosen the same way the window would decide it: would a window as wide
            // as the previous one, placed at its right edge, pass the screen's right edge?
            if (previous.right() + 1 + previous.width() > screen.right()) {
                QCOMPARE(current.left(), cascade);
                // A wrapped window also drops by a twentieth of the previous window's height.
                QCOMPARE(current.top(), previous.top() + previous.height() / 20);
                cascade += m_window->frameGeometry().width() / 10;
                ++wrapped;
            } else {
                QCOMPARE(current.left(), previous.right() + 1);
                QCOMPARE(current.top(), previous.top());
            }
        }
        // The small test screen must force at least one wrap; otherwise the wrapping branch would
        // go untested.
        QVERIFY(wrapped > 0);

        const QString dir = QStringLiteral(KANALWERK_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        QVERIFY(m_window->grab().save(dir + QStringLiteral("/bouquet-tree.png")));
        // Builds a picture of the desktop: the tree and every list window drawn at their frame
        // positions on a plain background.
        QPixmap desk(screen.size());
        desk.fill(Qt::darkCyan);
        QPainter painter(&desk);
        painter.drawPixmap(m_window->frameGeometry().topLeft(), m_window->grab());
        for (SubBouquet* w : open)
            painter.drawPixmap(w->frameGeometry().topLeft(), w->grab());
        painter.end();
        QVERIFY(desk.save(dir + QStringLiteral("/bouquet-cascade.png")));

        // A click on a root closes every list.
        clickNode(QStringLiteral("a3"));
        QCOMPARE(m_window->listWindows().size(), 0);
    }

    void newBouquet_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("named");
        QTest::addColumn<int>("place"); // number the new bouquet gets; 0 when cancelled
        // The new bouquet takes the selected bouquet's place, number 3; the old 3 and all after it
        // move one down.
        QTest::newRow("at a bouquet") << "3t" << true << 3;
        // At the root it is appended as number 29, after the 28 imported bouquets.
        QTest::newRow("at the root") << "a2" << true << 29;
        // Clicking another node while the name editor is open discards the new bouquet.
        QTest::newRow("cancelled by a click") << "3t" << false << 0;
    }

    void newBouquet()
    {
        QFETCH(QString, selected);
        QFETCH(bool, named);
        QFETCH(int, place);
        const QStringList before = bouquetNames();
        tree()->setCurrentItem(m_window->node(selected));
        m_window->menuAction(QStringLiteral("mnu_bouq_new"))->trigger();
        // The new node opens in the tree's inline editor, prefilled with the default name.
        auto* editor = tree()->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QCOMPARE(editor->text(), ChannelsTexts::newBouquetName());
        // The user's option stays; the new, empty bouquet is shown all the same.
        QVERIFY(m_window->menuAction(QStringLiteral("mnuOpthideEmpty"))->isChecked());
        QVERIFY(!m_window->menuAction(QStringLiteral("mnuOptshowEmpty"))->isChecked());
        if (!named) {
            clickNode(QStringLiteral("5t"));
            // Cancelling leaves the table unchanged and adds no node 29t.
            QCOMPARE(bouquetNames(), before);
            QCOMPARE(m_window->node(QStringLiteral("29t")), nullptr);
            return;
        }
        // The apostrophe checks that the name reaches the table unchanged.
        editor->setText(QStringLiteral("Lieblings'sender"));
        QTest::keyClick(editor, Qt::Key_Return);
        QStringList expected = before;
        expected.insert(place - 1, QStringLiteral("Lieblings'sender"));
        // Polled with the event loop running, since the editor's commit may be handled after
        // keyClick returns.
        QTRY_COMPARE(bouquetNames(), expected);
        // A new bouquet under the radio root gets an 'r' key, one under a TV bouquet a 't' key.
        const QString kind = selected == QLatin1String("a2") ? QStringLiteral("r") : QStringLiteral("t");
        QTreeWidgetItem* n = m_window->node(QString::number(place) + kind);
        QVERIFY(n);
        QCOMPARE(n->text(0), QStringLiteral("Lieblings'sender"));
        // The new node becomes the current item.
        QCOMPARE(tree()->currentItem(), n);
        // Image 6, as for the empty TV node of "Digital Radio".
        QCOMPARE(n->data(0, Bouquets::ImageRole).toInt(), 6);
        // Still checked after the insert: the option the user chose is not switched.
        QVERIFY(m_window->menuAction(QStringLiteral("mnuOpthideEmpty"))->isChecked());
    }

    // The Edit menu names Enter: it opens the list of the selected bouquet.
    void editMenuOpens()
    {
        QAction* open = m_window->menuAction(QStringLiteral("mnu_bouq_open"));
        QVERIFY(open);
        // Qt menus show the text after a tab as the shortcut column.
        QVERIFY(open->text().endsWith(QStringLiteral("\tEnter")));
        tree()->setCurrentItem(m_window->node(QStringLiteral("3t")));
        openEditMenu();
        // Only enabled once the Edit menu has been shown for the selected bouquet.
        QVERIFY(open->isEnabled());
        open->trigger();
        QVERIFY(m_window->listWindow(QStringLiteral("3t")));
    }

    // The lists' pop-up menu offers undo and redo, naming the step, as the Edit menus do.
    void popupUndoes()
    {
        SubBouquet* list = openList(QStringLiteral("3t"));
        QVERIFY(list);
        const QList<int> before = entryCnrs(3, 1);
        list->list()->setCurrentRow(0);
        // Ctrl+Down moves the first entry one down and records an undo step.
        QTest::keyClick(list->list(), Qt::Key_Down, Qt::ControlModifier);
        QVERIFY(entryCnrs(3, 1) != before);
        QMenu* menu = m_window->popup()->mnuBearb();
        menu->popup(QPoint());
        QAction* undo = m_window->popup()->findChild<QAction*>(QStringLiteral("mnuUndo"));
        QVERIFY(undo && undo->isEnabled());
        // The colon separates the action's label from the name of the step.
        QVERIFY(undo->text().contains(QLatin1Char(':')));
        menu->hide();
        undo->trigger();
        // Undo restores the entry order of bouquet 3 exactly.
        QCOMPARE(entryCnrs(3, 1), before);
    }

    void renameBouquet()
    {
        SubBouquet* list = openList(QStringLiteral("4t"));
        QVERIFY(list);
        // Roots cannot be renamed, so the action stays disabled while a root is selected.
        tree()->setCurrentItem(m_window->node(QStringLiteral("a3")));
        openEditMenu();
        QVERIFY(!m_window->menuAction(QStringLiteral("mnu_bouq_ren"))->isEnabled());
        tree()->setCurrentItem(m_window->node(QStringLiteral("4t")));
        openEditMenu();
        m_window->menuAction(QStringLiteral("mnu_bouq_ren"))->trigger();
        auto* editor = tree()->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("Spielfilme"));
        QTest::keyClick(editor, Qt::Key_Return);
        // Bouquet 4 sits at index 3 of the ID-ordered names.
        QTRY_COMPARE(bouquetNames().value(3), QStringLiteral("Spielfilme"));
        QCOMPARE(m_window->node(QStringLiteral("4t"))->text(0), QStringLiteral("Spielfilme"));
        // An open list window takes the new name as its title.
        QCOMPARE(list->windowTitle(), QStringLiteral("Spielfilme"));
    }

    void deleteBouquet_data()
    {
        QTest::addColumn<int>("bouquet");
        // Row 28 removes the last bouquet; row 5 removes one in the middle, so bouquets 6 to 28
        // each move one up.
        QTest::newRow("the last") << 28;
        QTest::newRow("another") << 5;
    }

    void deleteBouquet()
    {
        QFETCH(int, bouquet);
        // Shown so that every bouquet, 28 included, has a node whether or not it has TV entries.
        setShowEmpty();
        QStringList expected = bouquetNames();
        const QString name = expected.takeAt(bouquet - 1);
        // Totals taken before deletion; afterwards exactly the deleted bouquet's own entries must
        // be gone.
        const int entries = number(QStringLiteral("SELECT count(*) FROM Channel_Bouquets"));
        const int own
            = number(QStringLiteral("SELECT count(*) FROM Channel_Bouquets WHERE Bouquet = ?"), {bouquet});
        SubBouquet* list = openList(QString::number(bouquet) + QLatin1Char('t'));
        QVERIFY(list);
        QPointer<SubBouquet> guard(list);
        tree()->setCurrentItem(m_window->node(QString::number(bouquet) + QLatin1Char('t')));
        openEditMenu();
        {
            // Declining the question keeps everything.
            MessageBoxResponder responder(QMessageBox::No);
            m_window->menuAction(QStringLiteral("mnu_bouq_del"))->trigger();
            // Exactly one question is asked, and it names the bouquet.
            QCOMPARE(responder.texts().size(), 1);
            QVERIFY(responder.texts().first().contains(name));
            QCOMPARE(number(QStringLiteral("SELECT count(*) FROM Channel_Bouquets")), entries);
        }
        MessageBoxResponder responder(QMessageBox::Yes);
        m_window->menuAction(QStringLiteral("mnu_bouq_del"))->trigger();
        // The name is gone and the remaining names keep their order.
        QCOMPARE(bouquetNames(), expected);
        QCOMPARE(number(QStringLiteral("SELECT count(*) FROM Channel_Bouquets")), entries - own);
        // Deleting a bouquet closes the open list windows.
        QVERIFY(m_window->listWindows().isEmpty());
        // Either way 27 bouquets remain, so no node with key 28t is left.
        QVERIFY(m_window->node(QStringLiteral("28t")) == nullptr);
        // No node with the deleted name remains anywhere in the tree.
        QVERIFY(tree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    }

    void bouquetDraggedDownTwoAndBack()
    {
        const QStringList before = bouquetNames();
        // describe() snapshots the tables, so the drag there and back can be checked for leaving
        // no trace.
        const QString snapshotBefore = describe();
        QWidget* viewport = tree()->viewport();
        // Lifestyle-Culture (3) goes below Movies (4) and Music (5).
        QTest::mousePress(viewport, Qt::LeftButton, {}, nodePoint(QStringLiteral("3t")));
        for (const char* key : {"4t", "5t"})
            QTest::mouseMove(viewport, nodePoint(QLatin1String(key)));
        // While the button is still down, the tree already previews the new order; the nodes keep
        // their old keys until the drop.
        QStringList visible = childKeys(QStringLiteral("a3")).mid(0, 5);
        QCOMPARE(visible,
            QStringList({QStringLiteral("2t"), QStringLiteral("4t"), QStringLiteral("5t"),
                QStringLiteral("3t"), QStringLiteral("6t")}));
        // Released on the dragged node's own key, which in the preview sits below 5t; the drop
        // goes where the preview shows it.
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, nodePoint(QStringLiteral("3t")));
        QStringList moved = before;
        // The third name moves to index 4: bouquet 3 becomes bouquet 5.
        moved.move(2, 4);
        QCOMPARE(bouquetNames(), moved);
        // After the drop the keys follow the positions, so the dragged bouquet is now "5t" and
        // stays the current item.
        QCOMPARE(tree()->currentItem(), m_window->node(QStringLiteral("5t")));
        QCOMPARE(m_window->node(QStringLiteral("5t"))->text(0), QStringLiteral("Lifestyle-Culture"));
        QCOMPARE(orderRuleViolation(), QString());

        // And back up over the two.
        QTest::mousePress(viewport, Qt::LeftButton, {}, nodePoint(QStringLiteral("5t")));
        for (const char* key : {"4t", "3t"})
            QTest::mouseMove(viewport, nodePoint(QLatin1String(key)));
        // Released at the dragged node's preview place, back above 4t, where bouquet 3 stood
        // before.
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, nodePoint(QStringLiteral("5t")));
        QCOMPARE(bouquetNames(), before);
        // The whole snapshot matches, IDs and numbers included, not just the names.
        QCOMPARE(describe(), snapshotBefore);
    }

    // A bouquet drag ends without a move when released beside the tree or after Escape.
    void bouquetDragCancelled_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("released beside the tree") << "beside";
        QTest::newRow("released over a list window") << "list";
        QTest::newRow("Escape, released on a bouquet") << "escape";
    }

    void bouquetDragCancelled()
    {
        QFETCH(QString, how);
        SubBouquet* list = nullptr;
        if (how == QLatin1String("list")) {
            list = openList(QStringLiteral("7t"));
            QVERIFY(list);
            // Placed to the right of the tree window, so the release lands on the list and not on
            // the tree.
            list->setGeometry(m_window->frameGeometry().right() + 20, 10, 220, 400);
        }
        const QString before = describe();
        const QStringList keys = childKeys(QStringLiteral("a3"));
        QWidget* viewport = tree()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, nodePoint(QStringLiteral("3t")));
        for (const char* key : {"4t", "5t"})
            QTest::mouseMove(viewport, nodePoint(QLatin1String(key)));
        // Confirms that a preview is showing before the cancel is tried.
        QVERIFY(childKeys(QStringLiteral("a3")) != keys);
        QPoint release = nodePoint(QStringLiteral("5t"));
        if (how == QLatin1String("beside"))
            release = viewport->mapFromGlobal(QPoint(20, m_window->frameGeometry().bottom() + 40));
        else if (how == QLatin1String("list"))
            release = across(viewport, list->list()->viewport(), itemPoint(list, 1));
        else
            QTest::keyClick(tree(), Qt::Key_Escape);
        QTest::mouseMove(viewport, release);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, release);
        QCOMPARE(describe(), before);
        // The preview is undone as well as the tables left unchanged.
        QCOMPARE(childKeys(QStringLiteral("a3")), keys);
        QCOMPARE(m_window->node(QStringLiteral("3t"))->text(0), QStringLiteral("Lifestyle-Culture"));
    }

    // Escape during a drag of an entry: released over another place of its own list, over another list
    // or over a bouquet of the tree, nothing moves and every list shows the tables' order.
    void entryDragEscaped_data()
    {
        QTest::addColumn<QString>("over");
        QTest::newRow("own list") << "own";
        QTest::newRow("other list") << "other";
        QTest::newRow("tree node") << "tree";
    }

    void entryDragEscaped()
    {
        QFETCH(QString, over);
        SubBouquet* from = openList(QStringLiteral("3t"));
        SubBouquet* other = openList(QStringLiteral("7t"), Qt::ControlModifier);
        QVERIFY(from && other);
        // Side by side, so the drag path over the other list cannot touch the source list.
        arrange(from, other);
        const QString before = describe();
        const QStringList fromTexts = itemTexts(from), otherTexts = itemTexts(other);
        QList<std::pair<QWidget*, std::function<QPoint()>>> path;
        if (over == QLatin1String("tree")) {
            // Over the tree, the path ends on bouquet 7's node.
            path.append({tree()->viewport(), [this] { return nodePoint(QStringLiteral("7t")); }});
        } else {
            SubBouquet* target = over == QLatin1String("own") ? from : other;
            // Two items in turn, so the preview has moved at least once before Escape.
            path.append({target->list()->viewport(), [target] { return itemPoint(target, 1); }});
            path.append({target->list()->viewport(), [target] { return itemPoint(target, 2); }});
        }
        dragItem(from, 0, path, [&] { QTest::keyClick(from->list(), Qt::Key_Escape); });
        QCOMPARE(describe(), before);
        QCOMPARE(itemTexts(from), fromTexts);
        QCOMPARE(itemTexts(other), otherTexts);
        for (SubBouquet* w : {from, other}) {
            // Cancelling removes any placeholder from each list.
            QVERIFY(w->placeholder() == nullptr);
            for (int i = 0; i < w->list()->count(); ++i)
                QCOMPARE(w->list()->item(i)->foreground(), QBrush());
        }
    }

    void bouquetDropRefused_data()
    {
        QTest::addColumn<QString>("target");
        // A bouquet of the other branch, the other root, its own root and the unassigned node:
        // none is a valid place for a TV bouquet.
        QTest::newRow("other branch") << "16r";
        QTest::newRow("root") << "a2";
        QTest::newRow("own root") << "a3";
        QTest::newRow("unassigned node") << "5000t";
    }

    void bouquetDropRefused()
    {
        QFETCH(QString, target);
        const QString before = describe();
        QWidget* viewport = tree()->viewport();
        // "Regional" (23) is dragged; with empty bouquets hidden it is the 17th child of the TV
        // root.
        QTest::mousePress(viewport, Qt::LeftButton, {}, nodePoint(QStringLiteral("23t")));
        QTest::mouseMove(viewport, nodePoint(target));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, nodePoint(target));
        QCOMPARE(describe(), before);
        QCOMPARE(m_window->node(QStringLiteral("23t"))->text(0), QStringLiteral("Regional"));
        // Still at index 16 of the TV root's children: the refusal also undid the preview.
        QCOMPARE(childKeys(QStringLiteral("a3")).indexOf(QStringLiteral("23t")), 16);
    }

    void entryDraggedWithinList_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("one down") << 0 << 1;
        QTest::newRow("one up") << 4 << 3;
        // From index 2 to the last of the 23 items.
        QTest::newRow("to the end") << 2 << 22;
        // A drag that ends where it began must leave the order as it was.
        QTest::newRow("back to its place") << 5 << 5;
    }

    void entryDraggedWithinList()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        SubBouquet* list = openList(QStringLiteral("3t"));
        QList<int> expected = entryCnrs(3, 1);
        QCOMPARE(expected.size(), 23);
        const QList<QVariantList> idsBefore
            = rows(QStringLiteral("SELECT ID, CNr FROM Channel_Bouquets WHERE Bouquet <> 3 ORDER BY ID"));
        QList<std::pair<QWidget*, std::function<QPoint()>>> path;
        const int step = to >= from ? 1 : -1;
        // Visits each row between from and to. Example: from 2 to 22 gives rows 3 to 22; from 5 to
        // 5 starts at 6, which already equals to + step, so the loop adds nothing.
        for (int row = from + step; row != to + step; row += step)
            path.append({list->list()->viewport(), [list, row] { return itemPoint(list, row); }});
        // In that case one point on the start row gives the release a place.
        if (path.isEmpty())
            path.append({list->list()->viewport(), [list, to] { return itemPoint(list, to); }});
        dragItem(list, from, path);
        // QList::move here mirrors how the dragged entry should land in the table order.
        expected.move(from, to);
        QCOMPARE(entryCnrs(3, 1), expected);
        QCOMPARE(rows(QStringLiteral("SELECT ID, CNr FROM Channel_Bouquets WHERE Bouquet <> 3 ORDER BY ID")),
            idsBefore);
        QCOMPARE(list->list()->count(), 23);
        // The item at the target row shows the name of the service now stored at that place.
        QCOMPARE(list->list()->item(to)->text(),
            rows(QStringLiteral("SELECT name FROM Channels WHERE CNr = ?"), {expected.at(to)})
                .value(0)
                .value(0)
                .toString());
        // The dropped item is no longer dimmed and no placeholder is left behind.
        QCOMPARE(list->list()->item(to)->foreground(), QBrush());
        QVERIFY(list->placeholder() == nullptr);
    }

    void entryDroppedOnThirdItemOfOtherList_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("sourceEmptied");
        // Bouquet 2 keeps entries after losing its first one.
        QTest::newRow("from a longer list") << 2 << false;
        // Bouquet 11 loses its only service and becomes empty.
        QTest::newRow("its last entry") << 11 << true; // BBC Interactive holds one service
    }

    void entryDroppedOnThirdItemOfOtherList()
    {
        QFETCH(int, source);
        QFETCH(bool, sourceEmptied);
        const QString sourceKey = QString::number(source) + QLatin1Char('t');
        // A QPointer, so the test can see that the source window was deleted once its bouquet
        // emptied.
        QPointer<SubBouquet> from = openList(sourceKey);
        SubBouquet* to = openList(QStringLiteral("7t"), Qt::ControlModifier);
        QVERIFY(from && to);
        arrange(from, to);
        QList<int> sourceCnrs = entryCnrs(source, 1);
        QList<int> targetCnrs = entryCnrs(7, 1);
        // The first entry of the source is the one dragged; it is removed from the expected source
        // order.
        const int moving = sourceCnrs.takeFirst();
        // Over the target's first item, then down to its third, and dropped there.
        dragItem(from, 0,
            {{to->list()->viewport(), [to] { return itemPoint(to, 0); }},
                {to->list()->viewport(), [to] { return itemPoint(to, 1); }},
                {to->list()->viewport(), [to] { return itemPoint(to, 2); }}},
            [&] {
                // Mid-drag: a placeholder travels through the foreign list, the entry is dimmed in its own.
                QListWidgetItem* placeholder = to->placeholder();
                QVERIFY(placeholder);
                // The placeholder has followed the cursor down to row 2.
                QCOMPARE(to->list()->row(placeholder), 2);
                QCOMPARE(placeholder->text(), from->list()->item(0)->text());
                QVERIFY(from->list()->item(0)->foreground() != QBrush());
                const QString dir = QStringLiteral(KANALWERK_BINARY_DIR "/screenshots");
                QDir().mkpath(dir);
                to->grab().save(dir + QStringLiteral("/list-placeholder.png"));
            });
        // The drop puts the entry at the target's third place.
        targetCnrs.insert(2, moving);
        QCOMPARE(entryCnrs(7, 1), targetCnrs);
        QCOMPARE(entryCnrs(source, 1), sourceCnrs);
        QCOMPARE(to->list()->count(), targetCnrs.size());
        // The dropped entry becomes the current row of the target list.
        QCOMPARE(to->list()->currentRow(), 2);
        QVERIFY(to->placeholder() == nullptr);
        if (sourceEmptied) {
            // Polled, as the emptied list's window may go away only after more events are
            // processed. Its node vanishes too, since empty bouquets are hidden.
            QTRY_VERIFY(from.isNull());
            QCOMPARE(m_window->node(sourceKey), nullptr);
        } else {
            QCOMPARE(from->list()->count(), sourceCnrs.size());
            QVERIFY(m_window->node(sourceKey));
        }
    }

    // A drag released outside every list and outside the tree changes nothing, and every list shows the
    // tables' order again instead of the preview.
    void cancelledDragSnapsBack_data()
    {
        QTest::addColumn<bool>("overForeignList");
        QTest::newRow("within its own list") << false;
        QTest::newRow("over another bouquet's list") << true;
    }

    void cancelledDragSnapsBack()
    {
        QFETCH(bool, overForeignList);
        SubBouquet* from = openList(QStringLiteral("3t"));
        SubBouquet* other = openList(QStringLiteral("7t"), Qt::ControlModifier);
        QVERIFY(from && other);
        arrange(from, other);
        const QString before = describe();
        const QStringList fromTexts = itemTexts(from), otherTexts = itemTexts(other);
        SubBouquet* over = overForeignList ? other : from;
        // Beside the tree window and left of the lists: over no window of the program.
        const QPoint nowhere = m_window->mapFromGlobal(QPoint(20, m_window->frameGeometry().bottom() + 40));
        dragItem(from, 0,
            {{over->list()->viewport(), [over] { return itemPoint(over, 1); }},
                {over->list()->viewport(), [over] { return itemPoint(over, 2); }},
                {m_window, [nowhere] { return nowhere; }}},
            [&] { QVERIFY(itemTexts(over) != (overForeignList ? otherTexts : fromTexts)); });
        QCOMPARE(describe(), before);
        QCOMPARE(itemTexts(from), fromTexts);
        QCOMPARE(itemTexts(other), otherTexts);
        for (SubBouquet* w : {from, other}) {
            QVERIFY(w->placeholder() == nullptr);
            for (int i = 0; i < w->list()->count(); ++i)
                QCOMPARE(w->list()->item(i)->foreground(), QBrush());
        }
        // A following keyboard move acts on the order the user sees.
        QList<int> cnrs = entryCnrs(3, 1);
        from->list()->setCurrentRow(0);
        QTest::keyClick(from->list(), Qt::Key_Down, Qt::ControlModifier);
        cnrs.move(0, 1);
        QCOMPARE(entryCnrs(3, 1), cnrs);
        // The item the user saw first is now second, both on screen and in the table.
        QCOMPARE(from->list()->item(1)->text(), fromTexts.at(0));
    }

    // Ctrl held at the drop copies: the service then sits in both bouquets.
    void ctrlDragCopies_data()
    {
        QTest::addColumn<bool>("ontoNode");
        QTest::newRow("onto the other list") << false;
        QTest::newRow("onto the other bouquet's node") << true;
    }

    void ctrlDragCopies()
    {
        QFETCH(bool, ontoNode);
        SubBouquet* from = openList(QStringLiteral("3t"));
        SubBouquet* to = openList(QStringLiteral("7t"), Qt::ControlModifier);
        QVERIFY(from && to);
        arrange(from, to);
        const QList<int> sourceCnrs = entryCnrs(3, 1);
        QList<int> targetCnrs = entryCnrs(7, 1);
        // The second entry of bouquet 3 is the one copied.
        const int copied = sourceCnrs.at(1);
        QWidget* holder = from->list()->viewport();
        QTest::mousePress(holder, Qt::LeftButton, {}, itemPoint(from, 1));
        QPoint last;
        if (ontoNode) {
            // Dropped on bouquet 7's node, the copy is appended to the end of that bouquet.
            last = across(holder, tree()->viewport(), nodePoint(QStringLiteral("7t")));
            targetCnrs.append(copied);
        } else {
            QTest::mouseMove(holder, across(holder, to->list()->viewport(), itemPoint(to, 0)));
            // Dropped on item 1 of the other list, after passing item 0, the copy goes in at index
            // 1.
            last = across(holder, to->list()->viewport(), itemPoint(to, 1));
            targetCnrs.insert(1, copied);
        }
        QTest::mouseMove(holder, last);
        // Ctrl is given only with the release, so the copy is decided at the drop.
        QTest::mouseRelease(holder, Qt::LeftButton, Qt::ControlModifier, last);
        // The source bouquet keeps every entry: a copy, not a move.
        QCOMPARE(entryCnrs(3, 1), sourceCnrs);
        QCOMPARE(entryCnrs(7, 1), targetCnrs);
        QCOMPARE(from->list()->count(), sourceCnrs.size());
        QCOMPARE(to->list()->count(), targetCnrs.size());
    }

    // After an operation renumbered entries, an open list acts on the service it shows, never on the
    // entry that now holds the old id.
    void deleteAfterRenumbering_data()
    {
        QTest::addColumn<QString>("renumbering");
        // Dragging bouquet 8 above 6 renumbers the entries of 6, 7 and 8.
        QTest::newRow("bouquet dragged in the tree") << "drag";
        // Removing entry ID 1 recreates the gap the import can leave, which the next operation
        // closes by shifting every ID down.
        QTest::newRow("first operation after an import with id gaps") << "gaps";
    }

    void deleteAfterRenumbering()
    {
        QFETCH(QString, renumbering);
        if (renumbering == QLatin1String("gaps")) {
            // As an import leaves them: the first entry ID missing.
            QVERIFY(exec(QStringLiteral("DELETE FROM Channel_Bouquets WHERE ID = 1")));
            // Reloads the open lists so they match the table with the gap.
            m_window->RefreshBouquetLists();
        }
        SubBouquet* list = openList(QStringLiteral("7t"));
        QVERIFY(list);
        QList<int> cnrs = entryCnrs(7, 1);
        const QList<int> thirdBefore = entryCnrs(3, 1);
        if (renumbering == QLatin1String("drag")) {
            // 8 goes above 6: the entries of 6 and 7 get higher ids, the open list follows 7 to number 8.
            QWidget* viewport = tree()->viewport();
            // Ctrl keeps the open list while the press opens the list of 8 as well.
            QTest::mousePress(viewport, Qt::LeftButton, Qt::ControlModifier, nodePoint(QStringLiteral("8t")));
            QTest::mouseMove(viewport, nodePoint(QStringLiteral("7t")));
            QTest::mouseMove(viewport, nodePoint(QStringLiteral("6t")));
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, nodePoint(QStringLiteral("6t")));
            // The list that showed bouquet 7 now belongs to bouquet 8, because bouquet 7 moved one
            // place down.
            QCOMPARE(list->listKey(), QStringLiteral("8t"));
        } else {
            // Renaming a bouquet is the first operation: it closes the gap, every id goes one down.
            tree()->setCurrentItem(m_window->node(QStringLiteral("2t")));
            // Renaming is called directly to start the inline editor on bouquet 2.
            m_window->renameBouquet();
            auto* editor = tree()->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->setText(QStringLiteral("Umbenannt"));
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(bouquetNames().value(1), QStringLiteral("Umbenannt"));
        }
        // The bouquet number is taken from the list's key, as it may differ from 7 after the
        // renumbering.
        const int bouquet = ListKey::parse(list->listKey()).number();
        // The list still shows the same services, now under the new number.
        QCOMPARE(entryCnrs(bouquet, 1), cnrs);
        list->list()->setCurrentRow(0);
        QTest::keyClick(list->list(), Qt::Key_Delete);
        // Delete must remove the entry the first item shows, not whatever entry now has that
        // item's old ID.
        cnrs.removeFirst();
        QCOMPARE(entryCnrs(bouquet, 1), cnrs);
        QCOMPARE(list->list()->count(), cnrs.size());
        // Bouquet 3's entries are checked too, so a delete that hit the wrong ID would be caught.
        QCOMPARE(entryCnrs(3, 1), thirdBefore);
    }

    void unassignedServiceIntoEmptyTvList()
    {
        // Needed so that the TV node of bouquet 26, which has radio services only, exists.
        setShowEmpty();
        SubBouquet* empty = openList(QStringLiteral("26t"));
        SubBouquet* unassigned = openList(QStringLiteral("5000t"), Qt::ControlModifier);
        QVERIFY(empty && unassigned);
        arrange(empty, unassigned);
        QCOMPARE(empty->list()->count(), 0);
        QVERIFY(unassigned->list()->count() > 0);
        // In the unassigned list the tag holds the service's CNr.
        const int cnr = unassigned->list()->item(0)->data(SubBouquet::TagRole).toInt();
        const int firstRadio
            = number(QStringLiteral("SELECT min(ID) FROM Channel_Bouquets WHERE Bouquet = 26"));
        const int unassignedBefore = unassigned->list()->count();
        dragItem(unassigned, 0,
            {{empty->list()->viewport(), [empty] { return empty->list()->viewport()->rect().center(); }}});
        QCOMPARE(entryCnrs(26, 1), QList<int>{cnr});
        QCOMPARE(number(QStringLiteral("SELECT ID FROM Channel_Bouquets WHERE Bouquet = 26 AND service = 1")),
            firstRadio);
        QCOMPARE(
            number(QStringLiteral("SELECT min(ID) FROM Channel_Bouquets WHERE Bouquet = 26 AND service = 2")),
            firstRadio + 1);
        QCOMPARE(empty->list()->count(), 1);
        // The service leaves the unassigned list, because it now belongs to a bouquet.
        QCOMPARE(unassigned->list()->count(), unassignedBefore - 1);
        // The TV node of 26 changes from image 6 to image 2 once it holds a service.
        QCOMPARE(m_window->node(QStringLiteral("26t"))->data(0, Bouquets::ImageRole).toInt(), 2);
    }

    void serviceDroppedOnTreeNode_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("targetBouquet"); // 0: the service leaves its bouquet
        // Dropped on bouquet 5's node, the service moves to the end of bouquet 5.
        QTest::newRow("bouquet node") << "5t" << 5;
        // Dropped on the unassigned node, it leaves bouquet 3 without going anywhere else.
        QTest::newRow("unassigned node") << "5000t" << 0;
        // -1 marks a refused drop: nothing changes.
        QTest::newRow("node of the other kind") << "26r" << -1;
        QTest::newRow("root") << "a3" << -1;
    }

    void serviceDroppedOnTreeNode()
    {
        QFETCH(QString, node);
        QFETCH(int, targetBouquet);
        SubBouquet* list = openList(QStringLiteral("3t"));
        QList<int> source = entryCnrs(3, 1);
        const int moving = source.at(1);
        const QString before = describe();
        // Only a real bouquet needs its old entries read; for the other rows the list stays empty.
        QList<int> target = targetBouquet > 0 ? entryCnrs(targetBouquet, 1) : QList<int>();
        dragItem(list, 1,
            {{list->list()->viewport(), [list] { return itemPoint(list, 1); }},
                {tree()->viewport(), [this, node] { return nodePoint(node); }}});
        if (targetBouquet < 0) {
            QCOMPARE(describe(), before);
            // A refused drop also clears the dimming of the dragged item.
            QCOMPARE(list->list()->item(1)->foreground(), QBrush());
            return;
        }
        source.removeAt(1);
        QCOMPARE(entryCnrs(3, 1), source);
        QCOMPARE(list->list()->count(), source.size());
        if (targetBouquet > 0) {
            target.append(moving);
            QCOMPARE(entryCnrs(targetBouquet, 1), target);
        } else {
            // Every entry of the service still in the table lies outside bouquet 3, so bouquet 3
            // no longer holds it.
            QCOMPARE(number(QStringLiteral("SELECT count(*) FROM Channel_Bouquets WHERE CNr = ?"), {moving}),
                number(QStringLiteral("SELECT count(*) FROM Channel_Bouquets WHERE CNr = ? AND Bouquet <> 3"),
                    {moving}));
        }
    }

    void droppedOnUnassignedListLeavesBouquet()
    {
        SubBouquet* list = openList(QStringLiteral("7t"));
        SubBouquet* unassigned = openList(QStringLiteral("5000t"), Qt::ControlModifier);
        arrange(list, unassigned);
        QList<int> cnrs = entryCnrs(7, 1);
        // The fourth entry is the one dropped.
        const int moving = cnrs.takeAt(3);
        dragItem(
            list, 3, {{unassigned->list()->viewport(), [unassigned] { return itemPoint(unassigned, 0); }}});
        QCOMPARE(entryCnrs(7, 1), cnrs);
        // Bouquet 7 holds no entry of that service any more.
        QCOMPARE(number(QStringLiteral("SELECT count(*) FROM Channel_Bouquets WHERE CNr = ? AND Bouquet = 7"),
                     {moving}),
            0);
        QCOMPARE(list->list()->count(), cnrs.size());
    }

    void keyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        // Row 4 goes to 5.
        QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << 4;
        // Row 4 goes to 3.
        QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << 4;
        // At the top, Ctrl+Up must leave the order unchanged.
        QTest::newRow("Ctrl+Up at the top") << int(Qt::Key_Up) << 0;
        // Delete removes the entry at row 6.
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 6;
    }

    void keyboard()
    {
        QFETCH(int, key);
        QFETCH(int, row);
        SubBouquet* list = openList(QStringLiteral("8t"));
        QList<int> cnrs = entryCnrs(8, 1);
        list->list()->setCurrentRow(row);
        // The service is noted before the move, so the check below can follow it.
        const int cnr = cnrs.at(row);
        if (key == Qt::Key_Delete) {
            QTest::keyClick(list->list(), Qt::Key_Delete);
            cnrs.removeAt(row);
        } else {
            QTest::keyClick(list->list(), Qt::Key(key), Qt::ControlModifier);
            // Target row; -1 for Ctrl+Up on row 0, where nothing moves.
            const int to = row + (key == Qt::Key_Down ? 1 : -1);
            if (to >= 0)
                cnrs.move(row, to);
        }
        QCOMPARE(entryCnrs(8, 1), cnrs);
        if (key != Qt::Key_Delete)
            QCOMPARE(list->list()->currentItem()->text(),
                rows(QStringLiteral("SELECT name FROM Channels WHERE CNr = ?"), {cnr})
                    .value(0)
                    .value(0)
                    .toString());
    }

    // The tree answers the keys its menu shows: arrows show the list of the bouquet reached, Enter opens
    // it, F2 renames, Delete deletes (after the question), Insert starts a new bouquet.
    void treeKeys()
    {
        QCOMPARE(m_window->menuAction(QStringLiteral("mnu_bouq_ren"))->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(
            m_window->menuAction(QStringLiteral("mnu_bouq_del"))->shortcut(), QKeySequence(Qt::Key_Delete));
        QCOMPARE(
            m_window->menuAction(QStringLiteral("mnu_bouq_new"))->shortcut(), QKeySequence(Qt::Key_Insert));
        clickNode(QStringLiteral("3t"));
        QVERIFY(m_window->listWindow(QStringLiteral("3t")));
        // Polled, as the newly shown list window could take the focus first; the click must leave
        // the keyboard in the tree.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tree()));
        QTest::keyClick(tree(), Qt::Key_Down);
        QCOMPARE(tree()->currentItem(), m_window->node(QStringLiteral("4t")));
        QVERIFY(m_window->listWindow(QStringLiteral("4t")));
        // Moving with the arrows replaces the list, as a plain click does.
        QVERIFY(!m_window->listWindow(QStringLiteral("3t")));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tree()));

        // Closed first, so the list found next can only have been opened by Enter.
        m_window->CloseBouquetLists();
        QTest::keyClick(tree(), Qt::Key_Return);
        QVERIFY(m_window->listWindow(QStringLiteral("4t")));

        QTest::keyClick(tree(), Qt::Key_F2);
        auto* editor = tree()->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("Filme"));
        QTest::keyClick(editor, Qt::Key_Return);
        // F2 started the inline editor on bouquet 4, still the current node.
        QTRY_COMPARE(bouquetNames().value(3), QStringLiteral("Filme"));

        // The focus returns to the tree after the editor, so Delete reaches the tree.
        tree()->setFocus();
        const QStringList names = bouquetNames();
        {
            MessageBoxResponder responder(QMessageBox::No);
            QTest::keyClick(tree(), Qt::Key_Delete);
            QCOMPARE(responder.texts().size(), 1);
            // The question names the bouquet just renamed, and No leaves every name in place.
            QVERIFY(responder.texts().first().contains(QStringLiteral("Filme")));
        }
        QCOMPARE(bouquetNames(), names);
    }

    // An edit in a list leaves the keyboard focus in that list, also while the channel list is open.
    void focusStaysInTheList()
    {
        SubBouquet* list = openList(QStringLiteral("8t"));
        QVERIFY(list);
        tree()->setCurrentItem(m_window->node(QStringLiteral("8t")));
        // Sort Channels opens the workbench's channel list window.
        m_window->menuAction(QStringLiteral("mnuSortChannels"))->trigger();
        auto* channels = m_workbench->window<Channellist>(Workbench::Window::ChannelList);
        QVERIFY(channels && channels->isVisible());
        QTest::mouseClick(list->list()->viewport(), Qt::LeftButton, {}, itemPoint(list, 2));
        // The list window is activated explicitly, as opening the channel list may have taken the
        // activation.
        list->activateWindow();
        list->list()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list->list()));
        // A window hidden and shown again is activated by the window manager: the channel list must be
        // refreshed in place.
        HideCounter hides;
        channels->installEventFilter(&hides);
        // Moves the clicked row 2 down to 3 while the channel list is open.
        QTest::keyClick(list->list(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(list->list()->currentRow(), 3);
        // Lets queued handlers run before focus and visibility are checked.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list->list()));
        QVERIFY(channels->isVisible());
        // The channel list was refreshed without being hidden and shown again.
        QCOMPARE(hides.count, 0);
        channels->removeEventFilter(&hides);
        // The channel list is deleted here; it belongs to the workbench, not to the test.
        delete channels;
    }

    void popupDeleteAndRename()
    {
        SubBouquet* list = openList(QStringLiteral("9t"));
        QList<int> cnrs = entryCnrs(9, 1);
        // A right click on row 2 opens the popup and makes that row the one to delete.
        QTest::mouseClick(list->list()->viewport(), Qt::RightButton, {}, itemPoint(list, 2));
        QVERIFY(m_window->popup()->mnuBearb()->isVisible());
        QVERIFY(m_window->popup()->mnuDel()->isEnabled());
        // The menu is hidden before Delete is triggered, so no open menu blocks the test.
        m_window->popup()->mnuBearb()->hide();
        m_window->popup()->mnuDel()->trigger();
        cnrs.removeAt(2);
        QCOMPARE(entryCnrs(9, 1), cnrs);

        // Renaming an entry renames the service in every bouquet and sets its selection name.
        list->list()->editItem(list->list()->item(0));
        auto* editor = list->list()->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("Gottes Wort"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(list->list()->item(0)->text(), QStringLiteral("Gottes Wort"));
        // The new name also becomes the service's selection name in Channels.
        QCOMPARE(rows(QStringLiteral("SELECT MyServices FROM Channels WHERE CNr = ?"), {cnrs.first()})
                     .value(0)
                     .value(0)
                     .toString(),
            QStringLiteral("Gottes Wort"));
        // No entry of that service in any bouquet keeps another name.
        QCOMPARE(number(QStringLiteral(
                            "SELECT count(*) FROM Channel_Bouquets WHERE CNr = ? AND name <> 'Gottes Wort'"),
                     {cnrs.first()}),
            0);
    }

    void channelListFollowsPressedEntry()
    {
        SubBouquet* list = openList(QStringLiteral("26r"));
        // Pressing row 4 of the radio list makes that service current.
        QTest::mouseClick(list->list()->viewport(), Qt::LeftButton, {}, itemPoint(list, 4));
        const int cnr = entryCnrs(26, 2).at(4);
        tree()->setCurrentItem(m_window->node(QStringLiteral("26r")));
        m_window->menuAction(QStringLiteral("mnuSortChannels"))->trigger();
        auto* channels = m_workbench->window<Channellist>(Workbench::Window::ChannelList);
        QVERIFY(channels && channels->isVisible());
        // The new channel list opens on the service of the pressed entry.
        QCOMPARE(channels->currentCnr(), cnr);
        // Placed at the right edge of the newest list window, as far as the screen allows.
        const QRect screen = channels->screen()->availableGeometry();
        // Example: list right edge 779, a screen 800 px wide at x = 0, channel list 300 px wide:
        // min(780, 500) = 500.
        QCOMPARE(channels->frameGeometry().left(),
            qMin(list->frameGeometry().right() + 1,
                screen.x() + screen.width() - channels->frameGeometry().width()));
        delete channels;
    }

    // The popup's zap switches a receiver in TV mode to radio first (web server version 3).
    // A service taken out of the selection is in no list: choosing it opens none (the unassigned list would
    // not show it) and says why.
    void channelListDeselectedServiceOpensNoList()
    {
        // A TV service that is in no bouquet.
        const int cnr = number(QStringLiteral("SELECT CNr FROM Channels WHERE service_type = '01' AND CNr "
                                              "NOT IN (SELECT CNr FROM Channel_Bouquets) "
                                              "ORDER BY CNr LIMIT 1"));
        QVERIFY(cnr > 0);
        // An empty MyServices takes the service out of the selection.
        QVERIFY(exec(QStringLiteral("UPDATE Channels SET MyServices = '' WHERE CNr = ?"), {cnr}));
        tree()->setCurrentItem(m_window->node(QStringLiteral("3t")));
        m_window->menuAction(QStringLiteral("mnuSortChannels"))->trigger();
        auto* channels = m_workbench->window<Channellist>(Workbench::Window::ChannelList);
        QVERIFY(channels && channels->isVisible());
        // Reloaded so the grid sees the changed selection; findCnr then makes that service
        // current.
        channels->requery();
        QVERIFY(channels->findCnr(cnr));
        auto* grid = channels->findChild<QTableView*>(QStringLiteral("dgrAlph"));
        QVERIFY(grid);
        {
            MessageBoxResponder responder;
            QTest::keyClick(grid, Qt::Key_Return);
            // Exactly one message explains why no list opens.
            QCOMPARE(responder.texts().size(), 1);
        }
        QVERIFY(m_window->listWindows().isEmpty());
        // A selected service in no bouquet still opens the unassigned list at it.
        QVERIFY(exec(QStringLiteral("UPDATE Channels SET MyServices = name WHERE CNr = ?"), {cnr}));
        channels->requery();
        QVERIFY(channels->findCnr(cnr));
        QTest::keyClick(grid, Qt::Key_Return);
        SubBouquet* unassigned = m_window->listWindow(QStringLiteral("5000t"));
        QVERIFY(unassigned);
        QVERIFY(unassigned->list()->currentItem());
        // The unassigned list opens with that service current.
        QCOMPARE(unassigned->list()->currentItem()->data(SubBouquet::TagRole).toInt(), cnr);
        delete channels;
    }

    void zapFromPopup()
    {
        Simulator sim;
        // Receiver with web server version 3, starting in TV mode, which switches mode without
        // delay.
        QVERIFY(sim.startAsReceiver(QStringList{QStringLiteral("--httpd-version"), QStringLiteral("3"),
                                        QStringLiteral("--setmode-delay"), QStringLiteral("0"),
                                        QStringLiteral("--mode"), QStringLiteral("tv")}
            + Simulator::realReceiverFiles()));
        // Catches any message box; the zap must show none.
        MessageBoxResponder responder;
        SubBouquet* list = openList(QStringLiteral("26r"));
        // The popup opens over the first entry of the radio list of bouquet 26.
        QTest::mouseClick(list->list()->viewport(), Qt::RightButton, {}, itemPoint(list, 0));
        m_window->popup()->mnuBearb()->hide();
        m_window->popup()->mnuZap()->trigger();
        // The zapped entry is the first of bouquet 26 in ID order.
        const QVariantList entry = rows(
            QStringLiteral(
                "SELECT tsid, onid, serviceID FROM Channel_Bouquets WHERE Bouquet = 26 ORDER BY ID LIMIT 1"))
                                       .value(0);
        // Channel id as the zap request expects it: tsid in upper-case hex without padding, then
        // onid and service ID as four lower-case hex digits. Example: tsid 1101, onid 1, service
        // 28006 give "44D00016d66".
        const QString id = QString::number(entry.value(0).toInt(), 16).toUpper()
            + QStringLiteral("%1").arg(entry.value(1).toInt(), 4, 16, QLatin1Char('0'))
            + QStringLiteral("%1").arg(entry.value(2).toInt(), 4, 16, QLatin1Char('0'));
        QStringList targets;
        for (const QJsonObject& r : sim.log(QStringLiteral("http"), QStringLiteral("request")))
            targets << r.value(QStringLiteral("target")).toString();
        // Order of calls: version query, mode query, switch to radio, zap to the id, then a plain
        // zapto with no argument.
        QCOMPARE(targets,
            QStringList({QStringLiteral("/control/info?httpdversion"), QStringLiteral("/control/getmode"),
                QStringLiteral("/control/setmode?radio"), QStringLiteral("/control/zapto?") + id,
                QStringLiteral("/control/zapto")}));
        QCOMPARE(responder.texts(), QStringList());
        // The workbench records the receiver's new mode after the switch to radio.
        QCOMPARE(m_workbench->receiver().state().ReceiverMode, 2);
    }

    void showInBouquetOpensListAtEntry()
    {
        // Collapsed first, so the test sees the call expand the needed root.
        tree()->collapseAll();
        const QList<QVariantList> entry = rows(QStringLiteral(
            "SELECT ID FROM Channel_Bouquets WHERE Bouquet = 26 ORDER BY ID LIMIT 1 OFFSET 30"));
        const int id = entry.value(0).value(0).toInt();
        emit m_workbench->showInBouquet(QStringLiteral("26r"), id); // as the service windows call it
        QVERIFY(m_window->node(QStringLiteral("a2"))->isExpanded());
        // Only the root that holds the target bouquet is expanded.
        QVERIFY(!m_window->node(QStringLiteral("a3"))->isExpanded());
        SubBouquet* list = m_window->listWindow(QStringLiteral("26r"));
        QVERIFY(list);
        // The list opens with the entry of that ID current; in bouquet lists the tag holds the
        // entry ID.
        QCOMPARE(list->list()->currentItem()->data(SubBouquet::TagRole).toInt(), id);
        QCOMPARE(tree()->currentItem(), m_window->node(QStringLiteral("26r")));
    }
};

// Creates the application and runs each private slot as a test; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestBouquetWindows)
#include "test_BouquetWindows.moc"
