/*
 * Drives the Channels service browser and the channel list through their widgets over a database
 * that ChannelsWindowDriver loads from real receiver files. Each test checks both what the grid
 * shows and what the tables store. Most tests choose type and satellite with openTv, then press
 * navigator buttons by name. dbValue reads single values back from the shared connection to
 * confirm that each widget action reached the tables. MessageBoxResponder instances answer the
 * questions a step raises and record their texts, so the number of texts shows whether a question
 * was asked.
 */
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "db/Database.h"
#include "gui/channels/Channellist.h"
#include "gui/channels/Channels.h"
#include "tests/channels/ChannelsWindowDriver.h"
#include "tests/support/MessageBoxResponder.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

// The service browser and the channel list, driven through their widgets over the real zapit files.
class TestChannels : public ChannelsWindowDriver
{
    Q_OBJECT
private:
    QString dbValue(const QString& sql, const QVariant& value)
    {
        QSqlQuery q(Database::shared());
        q.prepare(sql);
        q.addBindValue(value);
        q.exec();
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }
    // The grid stays hidden until both of these choices are made (see
    // gridHiddenUntilTypeAndSatelliteChosen).
    void openTv()
    {
        choose(QStringLiteral("Typfeld"), QStringLiteral("TV"));
        choose(QStringLiteral("Satfeld"), QStringLiteral("Astra 28.2E"));
    }

    // Takes every service of the transponder shown (the last one) out of the selection and its bouquets,
    // then shows that transponder again.
    void deselectShownTransponder()
    {
        // Option1(2) is the remove mode, as modeShownAndEscapeLeaves_data maps button 2 to
        // EditMode::Remove, so each click below removes that row's service.
        QTest::mouseClick(child<QToolButton>(m_window, QStringLiteral("Option1(2)")), Qt::LeftButton);
        {
            // Answers Yes to the question asked for services that sit in bouquets. Its scope ends
            // before the navigation, so it answers nothing later.
            MessageBoxResponder yes(QMessageBox::Yes);
            for (int row = 0; row < grid()->model()->rowCount(); ++row)
                clickRow(row);
        }
        // Stepping first and then last reloads the last transponder, so the grid and mnuTRem show
        // the state after the removals.
        nav("Adodc2First");
        nav("Adodc2Last");
    }

private slots:
    void init()
    {
        QVERIFY(openBrowserOnRealFiles());
        m_window->show();
    }
    void cleanup()
    {
        // Tests such as channelListLettersAndRadioSwitch open the channel list through the
        // workbench; it is deleted here before the browser closes.
        delete m_workbench->window(Workbench::Window::ChannelList);
        closeBrowser();
    }

    void gridHiddenUntilTypeAndSatelliteChosen()
    {
        QVERIFY(!grid()->isVisible());
        QVERIFY(child<QLabel>(m_window, QStringLiteral("Label3"))->isVisible());
        openTv();
        QVERIFY(grid()->isVisible());
        QVERIFY(m_window->windowTitle().contains(QStringLiteral("Astra 28.2E")));
    }

    void nextStartOpensLastTypeAndSatellite()
    {
        openTv();
        const QString tid = child<QLineEdit>(m_window, QStringLiteral("txtTID"))->text();
        // hide must come before the delete, because the choice is stored on hiding.
        m_window->hide(); // hiding (or closing) remembers the choice
        delete m_window.data();
        Database::openShared(AppState::DbPath());
        m_window = new Channels(*m_workbench);
        m_window->show();
        QCOMPARE(child<QComboBox>(m_window, QStringLiteral("Typfeld"))->currentText(), QStringLiteral("TV"));
        QCOMPARE(child<QComboBox>(m_window, QStringLiteral("Satfeld"))->currentText(),
            QStringLiteral("Astra 28.2E"));
        QVERIFY(grid()->isVisible());
        // The same transponder id shows that the navigator position was restored too, not only the
        // two combo boxes.
        QCOMPARE(child<QLineEdit>(m_window, QStringLiteral("txtTID"))->text(), tid);
    }

    // Each row gives the type, the navigator buttons pressed in order, the expected transponder
    // id, the grid's row count (-1 skips that check) and the first service name (empty skips it).
    void navigatorFillsGrid_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("tid");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::newRow("TV first") << QStringLiteral("TV") << QStringList{} << QStringLiteral("07d2") << 1
                                  << QStringLiteral("Sky Anytime 4");
        QTest::newRow("TV next next")
            << QStringLiteral("TV") << QStringList{QStringLiteral("Adodc2Next"), QStringLiteral("Adodc2Next")}
            << QStringLiteral("07d7") << 14 << QStringLiteral("VICELAND");
        QTest::newRow("TV last") << QStringLiteral("TV") << QStringList{QStringLiteral("Adodc2Last")}
                                 << QStringLiteral("0844") << 17 << QStringLiteral("Food Network");
        // Both optional checks are skipped for this transponder; only the id and the caption are
        // compared.
        QTest::newRow("TV last previous")
            << QStringLiteral("TV")
            << QStringList{QStringLiteral("Adodc2Last"), QStringLiteral("Adodc2Previous")}
            << QStringLiteral("0840") << -1 << QStringLiteral("");
        QTest::newRow("radio second")
            << QStringLiteral("Radio") << QStringList{QStringLiteral("Adodc2Next")} << QStringLiteral("07d4")
            << 1 << QStringLiteral("EPG Background Audio.");
        // After Next and then First, the combined type lands on the same first transponder and
        // service as TV alone.
        QTest::newRow("radio and TV back to first")
            << QStringLiteral("Radio und TV")
            << QStringList{QStringLiteral("Adodc2Next"), QStringLiteral("Adodc2First")}
            << QStringLiteral("07d2") << 1 << QStringLiteral("Sky Anytime 4");
    }
    void navigatorFillsGrid()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, steps);
        QFETCH(QString, tid);
        QFETCH(int, rows);
        QFETCH(QString, first);
        choose(QStringLiteral("Typfeld"), type);
        choose(QStringLiteral("Satfeld"), QStringLiteral("Astra 28.2E"));
        for (const QString& s : steps)
            nav(qPrintable(s));
        QCOMPARE(child<QLineEdit>(m_window, QStringLiteral("txtTID"))->text(), tid);
        // As the receiver's files write them.
        QCOMPARE(child<QLineEdit>(m_window, QStringLiteral("txtNID"))->text(), QStringLiteral("0002"));
        const QString caption = child<QLabel>(m_window, QStringLiteral("lblTransponder"))->text();
        // The caption reads like "Transp. <position + 1> … von <count> (<tid>", so position 0
        // shows as "Transp. 1 ".
        QVERIFY2(caption.contains(QStringLiteral(" von %1 (%2").arg(m_window->transponderCount()).arg(tid)),
            qPrintable(caption));
        QVERIFY2(caption.startsWith(QStringLiteral("Transp. %1 ").arg(m_window->transponderPosition() + 1)),
            qPrintable(caption));
        if (rows >= 0)
            QCOMPARE(grid()->model()->rowCount(), rows);
        if (!first.isEmpty())
            QCOMPARE(gridText(0, Channels::ColName), first);
        // Only the name and MyServices columns stay visible; every other column is hidden.
        for (int c = 0; c < Channels::ColumnCount; ++c)
            QCOMPARE(grid()->isColumnHidden(c), c != Channels::ColName && c != Channels::ColMyServices);
    }

    void transponderWithoutServicesOfTypeShowsOneEmptyRow()
    {
        openTv();
        // The TV filter leaves nothing, yet the grid keeps one blank row rather than none.
        nav("Adodc2Next"); // 2004 holds only a radio service
        QCOMPARE(grid()->model()->rowCount(), 1);
        QCOMPARE(gridText(0, Channels::ColName), QString());
        // Nothing there to pick: the row is not highlighted.
        QVERIFY(!grid()->selectionModel()->hasSelection());
        // aboutToShow is emitted by hand because the Edit menu's enabled states are only
        // recomputed when the menu is about to show.
        m_window->findChild<QMenu*>(QStringLiteral("mnuBearbeiten"))->aboutToShow();
        QVERIFY(!m_window->menuAction(QStringLiteral("mnuZap"))->isEnabled());
        QVERIFY(!m_window->menuAction(QStringLiteral("mnuSortChannels"))->isEnabled());
        nav("Adodc2Previous");
        m_window->findChild<QMenu*>(QStringLiteral("mnuBearbeiten"))->aboutToShow();
        // On a transponder with TV services, zapping becomes available again.
        QVERIFY(m_window->menuAction(QStringLiteral("mnuZap"))->isEnabled());
    }

    void acceptTwiceAndRemoveThroughModes()
    {
        openTv();
        nav("Adodc2Next");
        nav("Adodc2Next");
        // The CNr is read before the edit so that the stored row can be checked after the name is
        // cleared.
        const int cnr = gridText(1, Channels::ColCNr).toInt();
        // Kept for the whole test, so each bouquet question in the later removals is answered Yes.
        MessageBoxResponder yes(QMessageBox::Yes); // the question when it is in bouquets
        QTest::mouseClick(child<QToolButton>(m_window, QStringLiteral("Option1(2)")), Qt::LeftButton);
        clickRow(1);
        QCOMPARE(gridText(1, Channels::ColMyServices), QString());
        QCOMPARE(dbValue(QStringLiteral("SELECT MyServices FROM Channels WHERE CNr = ?"), cnr), QString());
        // While remove mode is active, the remove menu entry is disabled.
        QVERIFY(!m_window->menuAction(QStringLiteral("mnuSelRemove"))->isEnabled());
        QTest::mouseClick(child<QToolButton>(m_window, QStringLiteral("Option1(1)")), Qt::LeftButton);
        clickRow(1);
        // The test name says accept twice: a second accept on the same row leaves the name that
        // the first one set.
        clickRow(1);
        QCOMPARE(gridText(1, Channels::ColMyServices), QStringLiteral("GINXeSportsTV"));
        QCOMPARE(dbValue(QStringLiteral("SELECT MyServices FROM Channels WHERE CNr = ?"), cnr),
            QStringLiteral("GINXeSportsTV"));
        // Keyboard: Delete removes the current row, Enter accepts it again in accept mode.
        QTest::keyClick(grid(), Qt::Key_Delete);
        QCOMPARE(dbValue(QStringLiteral("SELECT MyServices FROM Channels WHERE CNr = ?"), cnr), QString());
        QTest::keyClick(grid(), Qt::Key_Return);
        QCOMPARE(gridText(1, Channels::ColMyServices), QStringLiteral("GINXeSportsTV"));
    }

    // Delete takes a service out of every bouquet: only after a question that names how many.
    void deleteAsksNamingBouquets()
    {
        openTv();
        nav("Adodc2Next");
        nav("Adodc2Next");
        const int cnr = gridText(0, Channels::ColCNr).toInt();
        // Counts the distinct bouquets holding this service; the delete question must name this
        // number.
        const int bouquets = dbValue(
            QStringLiteral("SELECT count(DISTINCT Bouquet) FROM Channel_Bouquets WHERE CNr = ?"), cnr)
                                 .toInt();
        QVERIFY(bouquets > 0);
        const QString entries = QStringLiteral("SELECT count(*) FROM Channel_Bouquets WHERE CNr = ?");
        const QString before = dbValue(entries, cnr);
        // Delete acts on the current row, so row 0 is made current first.
        grid()->setCurrentIndex(grid()->model()->index(0, Channels::ColName));
        {
            MessageBoxResponder responder(QMessageBox::No);
            QTest::keyClick(grid(), Qt::Key_Delete);
            QCOMPARE(responder.texts().size(), 1);
            // One bouquet gives "in einem Bouquet", any other count gives for example "in 3
            // Bouquets".
            const QString named = bouquets == 1 ? QStringLiteral("in einem Bouquet")
                                                : QStringLiteral("in %1 Bouquets").arg(bouquets);
            QVERIFY2(responder.texts().first().contains(named), qPrintable(responder.texts().first()));
        }
        // Answering No leaves every bouquet entry and the name untouched.
        QCOMPARE(dbValue(entries, cnr), before);
        QCOMPARE(gridText(0, Channels::ColMyServices), QStringLiteral("VICELAND"));
        MessageBoxResponder responder(QMessageBox::Yes);
        QTest::keyClick(grid(), Qt::Key_Delete);
        QCOMPARE(responder.texts().size(), 1);
        // Yes removes every bouquet entry of the service and clears its name in the selection.
        QCOMPARE(dbValue(entries, cnr), QStringLiteral("0"));
        QCOMPARE(gridText(0, Channels::ColMyServices), QString());
        QVERIFY(m_window->statusBar()->currentMessage().contains(QStringLiteral("VICELAND")));
        // The status message names the service and the undo shortcut.
        QVERIFY(m_window->statusBar()->currentMessage().contains(QStringLiteral("Strg+Z")));
        // A service in no bouquet leaves the selection without a question.
        QTest::keyClick(grid(), Qt::Key_Return); // mode 0: nothing
        // mnuSelAccept takes the service back into the selection; it is now in no bouquet, so the
        // next Delete clears it without a second question and the responder still holds one text.
        m_window->menuAction(QStringLiteral("mnuSelAccept"))->trigger();
        QTest::keyClick(grid(), Qt::Key_Delete);
        QCOMPARE(responder.texts().size(), 1);
        QCOMPARE(dbValue(QStringLiteral("SELECT MyServices FROM Channels WHERE CNr = ?"), cnr), QString());
    }

    // The pressed mode shows in the button, the pointer and the line beside the buttons; Escape leaves it
    // before a click can remove anything.
    void modeShownAndEscapeLeaves_data()
    {
        // The cursor shape is stored as an int; button is the n in Option1(n).
        QTest::addColumn<Channels::EditMode>("mode");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("cursor");
        QTest::newRow("accept") << Channels::EditMode::Accept << 1 << int(Qt::PointingHandCursor);
        QTest::newRow("remove") << Channels::EditMode::Remove << 2 << int(Qt::ForbiddenCursor);
        QTest::newRow("zap") << Channels::EditMode::Zap << 3 << int(Qt::CrossCursor);
    }

    void modeShownAndEscapeLeaves()
    {
        QFETCH(Channels::EditMode, mode);
        QFETCH(int, button);
        QFETCH(int, cursor);
        openTv();
        nav("Adodc2Last");
        const int cnr = gridText(1, Channels::ColCNr).toInt();
        const QString selected
            = dbValue(QStringLiteral("SELECT MyServices FROM Channels WHERE CNr = ?"), cnr);
        auto* modeButton = child<QToolButton>(m_window, QStringLiteral("Option1(%1)").arg(button));
        auto* line = child<QLabel>(m_window, QStringLiteral("lblMode"));
        const QString idle = line->text();
        QTest::mouseClick(modeButton, Qt::LeftButton);
        QCOMPARE(m_window->editMode(), mode);
        QVERIFY(modeButton->isChecked());
        QCOMPARE(int(grid()->viewport()->cursor().shape()), cursor);
        // The line beside the buttons repeats the pressed button's tooltip.
        QVERIFY2(line->text().contains(modeButton->toolTip()), qPrintable(line->text()));
        QVERIFY(line->text() != idle);
        // Escape in the grid returns to Select: button 0 checked, arrow cursor, idle line.
        QTest::keyClick(grid(), Qt::Key_Escape);
        QCOMPARE(m_window->editMode(), Channels::EditMode::Select);
        QVERIFY(child<QToolButton>(m_window, QStringLiteral("Option1(0)"))->isChecked());
        QCOMPARE(grid()->viewport()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(line->text(), idle);
        // Escape also works with the focus on the mode buttons.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTest::mouseClick(modeButton, Qt::LeftButton);
        modeButton->setFocus();
        QTest::keyClick(modeButton, Qt::Key_Escape);
        QCOMPARE(m_window->editMode(), Channels::EditMode::Select);
        // Yes would confirm a removal if the mode were still active. The unchanged value and the
        // empty text list prove the click ran in select mode.
        MessageBoxResponder responder(QMessageBox::Yes);
        clickRow(1);
        QCOMPARE(dbValue(QStringLiteral("SELECT MyServices FROM Channels WHERE CNr = ?"), cnr), selected);
        QVERIFY(responder.texts().isEmpty());
    }

    // Remove-transponder checks again when it runs: a service taken back into the selection meanwhile
    // (by another window) keeps the transponder.
    void removeTransponderChecksWhenItRuns()
    {
        openTv();
        nav("Adodc2Last");
        deselectShownTransponder();
        QVERIFY(m_window->menuAction(QStringLiteral("mnuTRem"))->isEnabled());
        const int cnr = gridText(0, Channels::ColCNr).toInt();
        QSqlQuery q(Database::shared());
        // The table is changed directly, behind the window's back, so the enabled state of mnuTRem
        // is now stale.
        QVERIFY(q.exec(QStringLiteral("UPDATE Channels SET MyServices = name WHERE CNr = %1").arg(cnr)));
        const int before = m_window->transponderCount();
        // With no preset answer, the responder only records the message that refuses the removal.
        MessageBoxResponder responder;
        m_window->menuAction(QStringLiteral("mnuTRem"))->trigger();
        QCOMPARE(responder.texts().size(), 1);
        QCOMPARE(m_window->transponderCount(), before);
        QCOMPARE(
            dbValue(QStringLiteral("SELECT count(*) FROM Channels WHERE CNr = ?"), cnr), QStringLiteral("1"));
        // The refusal also brings the menu entry's state up to date.
        QVERIFY(!m_window->menuAction(QStringLiteral("mnuTRem"))->isEnabled());
    }

    // The transfer menu checks the tables before an upload and offers the backups for a restore.
    void transferMenuCheckAndRestore()
    {
        {
            MessageBoxResponder responder;
            // The real data gives exactly one message here, before any change.
            m_window->menuAction(QStringLiteral("mnuCheck"))->trigger();
            QCOMPARE(responder.texts().size(), 1);
        }
        QSqlQuery q(Database::shared());
        // Adds an empty bouquet with the next free ID, which the check reports as a finding.
        QVERIFY(q.exec(
            QStringLiteral("INSERT INTO Bouquets (ID, name) SELECT max(ID) + 1, 'Leer' FROM Bouquets")));
        {
            MessageBoxResponder responder;
            m_window->menuAction(QStringLiteral("mnuCheck"))->trigger();
            QCOMPARE(responder.texts().size(), 1);
            QVERIFY2(responder.texts().first().contains(QStringLiteral("Auffälligkeit")),
                qPrintable(responder.texts().first()));
        }
        // Without a backup nothing is sent; the message says there is none.
        MessageBoxResponder responder;
        // No backup exists in this environment, so one message says so and nothing is sent.
        m_window->menuAction(QStringLiteral("mnuRestore"))->trigger();
        QCOMPARE(responder.texts().size(), 1);
        QVERIFY2(responder.texts().first().contains(QStringLiteral("Sicherung")),
            qPrintable(responder.texts().first()));
    }

    // An edit in another window (a bouquet list renames a service) reaches the grid, also while this window
    // is hidden behind the bouquet window, and the row stays chosen.
    void otherWindowsEditsReachTheGrid()
    {
        openTv();
        nav("Adodc2Next");
        nav("Adodc2Next");
        // Row 2 is made current so the test can check it stays current after the reload.
        grid()->setCurrentIndex(grid()->model()->index(2, Channels::ColName));
        const int cnr = gridText(2, Channels::ColCNr).toInt();
        QSqlQuery q(Database::shared());
        QVERIFY(q.exec(
            QStringLiteral("UPDATE Channels SET MyServices = 'Anderswo umbenannt' WHERE CNr = %1").arg(cnr)));
        m_window->hide();
        // The signal alone drives the reload; the window is hidden, and the grid must still show
        // the new name.
        emit m_workbench->channelsEdited();
        QCOMPARE(gridText(2, Channels::ColMyServices), QStringLiteral("Anderswo umbenannt"));
        QCOMPARE(grid()->currentIndex().row(), 2);
    }

    // While the receiver address was never set, the first start offers the settings window.
    void firstStartOffersSettings()
    {
        {
            MessageBoxResponder responder(QMessageBox::No);
            // No receiver IP has been written yet, so one question offers the settings; answering
            // No declines it.
            m_window->offerFirstSettings();
            QCOMPARE(responder.texts().size(), 1);
        }
        Settings::write(SettingsKeys::Login, SettingsKeys::IP, QStringLiteral("127.0.0.1"));
        MessageBoxResponder responder(QMessageBox::No);
        m_window->offerFirstSettings();
        // Once an IP is stored, no question is asked.
        QVERIFY(responder.texts().isEmpty());
    }

    void renameReachesEveryBouquetEntry()
    {
        openTv();
        nav("Adodc2Next");
        nav("Adodc2Next");
        const int cnr = gridText(0, Channels::ColCNr).toInt();
        QVERIFY(
            dbValue(QStringLiteral("SELECT count(*) FROM Channel_Bouquets WHERE CNr = ?"), cnr).toInt() > 0);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        grid()->setFocus();
        // Ctrl+Home moves to the first cell, whose row 0 is the service read above.
        QTest::keyClick(grid(), Qt::Key_Home, Qt::ControlModifier);
        QVERIFY(
            grid()->model()->flags(grid()->model()->index(0, Channels::ColMyServices)) & Qt::ItemIsEditable);
        // F2 opens the delegate's line editor inside the viewport.
        QTest::keyClick(grid(), Qt::Key_F2);
        auto* editor = grid()->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        // The apostrophe makes sure the name reaches the tables intact wherever it is written.
        QTest::keyClicks(editor, QStringLiteral("Vice's Welt"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits on Return through a queued call
        QCOMPARE(gridText(0, Channels::ColMyServices), QStringLiteral("Vice's Welt"));
        QCOMPARE(dbValue(QStringLiteral("SELECT MyServices FROM Channels WHERE CNr = ?"), cnr),
            QStringLiteral("Vice's Welt"));
        // The SQL literal doubles the apostrophe. Counting entries whose name differs must give 0,
        // so every bouquet entry carries the new name.
        QCOMPARE(
            dbValue(QStringLiteral(
                        "SELECT count(*) FROM Channel_Bouquets WHERE CNr = ? AND name <> 'Vice''s Welt'"),
                cnr),
            QStringLiteral("0"));
        QCOMPARE(gridText(0, Channels::ColName), QStringLiteral("VICELAND")); // the receiver's name stays
    }

    void removeTransponderEnabledOnlyWithoutSelectedServices()
    {
        openTv();
        nav("Adodc2Last");
        // The last transponder still holds selected services, so it cannot be removed yet.
        QVERIFY(!m_window->menuAction(QStringLiteral("mnuTRem"))->isEnabled());
        const QString lastTid = child<QLineEdit>(m_window, QStringLiteral("txtTID"))->text();
        deselectShownTransponder();
        QVERIFY(m_window->menuAction(QStringLiteral("mnuTRem"))->isEnabled());
        const int before = m_window->transponderCount();
        MessageBoxResponder responder;
        m_window->menuAction(QStringLiteral("mnuTRem"))->trigger();
        // Once no service is selected, the removal asks nothing.
        QVERIFY2(responder.texts().isEmpty(), qPrintable(responder.texts().join(QLatin1Char('|'))));
        QCOMPARE(m_window->transponderCount(), before - 1);
        // The position moves to the new last index: with 10 transponders before, the count becomes
        // 9 and the position 8.
        QCOMPARE(m_window->transponderPosition(), before - 2);
        // The transponder shown is now the one that came before, the same one as in the "TV last
        // previous" row.
        QCOMPARE(child<QLineEdit>(m_window, QStringLiteral("txtTID"))->text(), QStringLiteral("0840"));
        QCOMPARE(dbValue(QStringLiteral("SELECT count(*) FROM Transponder WHERE id = ?"), lastTid),
            QStringLiteral("0"));
    }

    void channelListLettersAndRadioSwitch()
    {
        openTv();
        nav("Adodc2Next");
        nav("Adodc2Next");
        // In select mode the click only makes VICELAND the current service, so the list opens on
        // it.
        clickRow(0);
        m_window->findChild<QMenu*>(QStringLiteral("mnuBearbeiten"))->aboutToShow();
        m_window->menuAction(QStringLiteral("mnuSortChannels"))->trigger();
        auto* list = m_workbench->window<Channellist>(Workbench::Window::ChannelList);
        QVERIFY(list && list->isVisible());
        auto* alph = child<QTableView>(list, QStringLiteral("dgrAlph"));
        QCOMPARE(alph->currentIndex().data().toString(), QStringLiteral("VICELAND"));
        QVERIFY(child<QRadioButton>(list, QStringLiteral("ModServ(1)"))->isChecked());
        // Letter(n) counts from A as 0: 25 jumps to Z, and below 2 jumps to C.
        QTest::mouseClick(child<QPushButton>(list, QStringLiteral("Letter(25)")), Qt::LeftButton);
        QVERIFY2(alph->currentIndex().data().toString().startsWith(QLatin1Char('Z')),
            qPrintable(alph->currentIndex().data().toString()));
        QTest::mouseClick(child<QPushButton>(list, QStringLiteral("Letter(2)")), Qt::LeftButton);
        QVERIFY(alph->currentIndex().data().toString().toLower() >= QStringLiteral("c"));
        // The row above the jump target sorts before "c", so the jump lands on the first entry at
        // or after C.
        QVERIFY(alph->model()->index(alph->currentIndex().row() - 1, 0).data().toString().toLower()
            < QStringLiteral("c"));
        QTest::mouseClick(child<QRadioButton>(list, QStringLiteral("ModServ(2)")), Qt::LeftButton);
        QSqlQuery q(Database::shared());
        q.exec(QStringLiteral("SELECT count(*) FROM Channels c LEFT JOIN Channel_Bouquets cb ON cb.CNr = "
                              "c.CNr WHERE c.service_type = '02'"));
        q.next();
        QCOMPARE(alph->model()->rowCount(), q.value(0).toInt());
        // Choosing a radio service shows it in the browser.
        const QString name = alph->model()->index(0, 0).data().toString();
        QTest::mouseClick(
            alph->viewport(), Qt::LeftButton, {}, alph->visualRect(alph->model()->index(0, 0)).center());
        // Choosing a radio service switches the browser's type box to its first entry and makes
        // that service current.
        QCOMPARE(child<QComboBox>(m_window, QStringLiteral("Typfeld"))->currentIndex(), 0);
        QCOMPARE(gridText(grid()->currentIndex().row(), Channels::ColMyServices), name);
    }

    void channelListKeptOnScreen()
    {
        Channellist* list = Channellist::load(*m_workbench, 100000);
        list->show();
        const QRect screen = list->screen()->availableGeometry();
        // After show, the frame's right edge equals that of the screen's available area.
        QCOMPARE(list->frameGeometry().right(), screen.right());
    }
};

QTEST_MAIN(TestChannels)
#include "test_Channels.moc"
