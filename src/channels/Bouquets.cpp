/*
 * Builds the bouquet window: a fixed-size main window around a header-less tree, with a menu bar
 * filled from the dbBouquets text table through MenuBuilder. Only the database-clear, quit,
 * settings, help and about items are connected here; the others are created without a connection.
 * Clearing the database only sets AppState::DeleteDbOnExit and closes the window. Closing it
 * outside an application shutdown closes all windows through WindowFlow.
 */
#include "Bouquets.h"

#include "AppState.h"
#include "Einstellungen.h"
#include "HelpPage.h"
#include "frmAbout.h"
#include "MenuBuilder.h"
#include "TextTable.h"
#include "WindowFlow.h"

#include <QCloseEvent>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QTreeWidget>

Bouquets::Bouquets(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Bouquets"));
    setWindowTitle(QStringLiteral("Bouquets"));
    // The window is deleted once closed, so each opening needs a new Bouquets object, and pointers
    // to it go stale after close.
    setAttribute(Qt::WA_DeleteOnClose);
    buildMenus();

    auto* tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("tvwBouquets"));
    tree->setHeaderHidden(true);
    setCentralWidget(tree);
    setFixedSize(320, 480);
}

// Searches this window's children for a QAction with the given object name; Qt returns the first
// match, or nullptr when no child has that name.
QAction* Bouquets::menuAction(const QString& name) const
{
    return findChild<QAction*>(name);
}

void Bouquets::buildMenus()
{
    // Captions are items of text 0 of dbBouquets. Each number below picks one item and matches the
    // BouquetsMenu value of the same name in ChannelsTexts.
    MenuBuilder m(menuBar(), TextTable::items(TextTable::dbBouquets, 0));
    QMenu* file = m.menu(QStringLiteral("mnuDatei"), 0);
    m.action(file, QStringLiteral("mnuEditServices"), 1);
    QAction* bouquets = m.action(file, QStringLiteral("mnuEditBouquets"), 2, true);
    bouquets->setCheckable(true);
    bouquets->setChecked(true);
    m.action(file, QStringLiteral("mnuRecord"), 7);
    file->addSeparator();
    m.action(file, QStringLiteral("mnuImport"), 3);
    QMenu* exportMenu = m.submenu(file, QStringLiteral("mnuExport"), 4);
    // Only the submenu's own entry is disabled, which keeps its three export actions out of reach
    // through the menu.
    exportMenu->menuAction()->setEnabled(false);
    m.action(exportMenu, QStringLiteral("mnuExpBouqets"), 5);
    m.action(exportMenu, QStringLiteral("mnuExpServices"), 6);
    m.action(exportMenu, QStringLiteral("mnuExpMyservices"), 27);
    file->addSeparator();
    connect(m.action(file, QStringLiteral("mnuDbClr"), 8, true), &QAction::triggered, this, &Bouquets::clearDatabase);
    file->addSeparator();
    connect(m.action(file, QStringLiteral("mnuDateiEnde"), 9, true), &QAction::triggered, this, &QWidget::close);

    QMenu* edit = m.menu(QStringLiteral("mnuBearbeiten"), 10);
    m.action(edit, QStringLiteral("mnu_bouq_new"), 11);
    m.action(edit, QStringLiteral("mnu_bouq_ren"), 12);
    m.action(edit, QStringLiteral("mnu_bouq_del"), 13);
    m.action(edit, QStringLiteral("mnuSortChannels"), 14);

    QMenu* transfer = m.menu(QStringLiteral("mnuTransfer"), 15);
    m.action(transfer, QStringLiteral("mnuXferDBoxGet"), 16);
    m.action(transfer, QStringLiteral("mnuXferDBoxWrite"), 18);
    m.action(transfer, QStringLiteral("mnuTest"), 19);
    transfer->addSeparator();
    connect(m.action(transfer, QStringLiteral("mnuEinstellungen"), 20, true), &QAction::triggered, this,
        &Bouquets::openSettings);

    QMenu* options = m.menu(QStringLiteral("mnuOptionen"), 21);
    QAction* hideEmpty = m.action(options, QStringLiteral("mnuOpthideEmpty"), 22);
    hideEmpty->setCheckable(true);
    hideEmpty->setChecked(true);
    QAction* showEmpty = m.action(options, QStringLiteral("mnuOptshowEmpty"), 23);
    showEmpty->setCheckable(true);

    QMenu* help = m.menu(QStringLiteral("mnuHelp"), QStringLiteral("?"));
    connect(m.action(help, QStringLiteral("mnuHelpSystem"), 24, true), &QAction::triggered, this, [] { HelpPage::open(); });
    connect(m.action(help, QStringLiteral("mnuHelpInfo"), 25, true), &QAction::triggered, this, [this] {
        frmAbout about(this);
        about.exec();
    });
}

void Bouquets::openSettings()
{
    Einstellungen dialog(this);
    dialog.exec();
}

// Asks first, with No as the default button; a No, or a database file that does not exist, leaves
// everything as it was.
void Bouquets::clearDatabase()
{
    const auto answer = QMessageBox::question(this, TextTable::text(TextTable::dbBouquet, 1),
        TextTable::text(TextTable::dbBouquet, 0), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes || !QFile::exists(AppState::DbPath))
        return;
    AppState::DeleteDbOnExit = true;
    close();
}

void Bouquets::closeEvent(QCloseEvent* event)
{
    // Skipped while AppState::AppClosing is set, so a close that is already part of closing the
    // application does not start closing all windows again.
    if (!AppState::AppClosing)
        WindowFlow::CloseAllWindows();
    event->accept();
}
