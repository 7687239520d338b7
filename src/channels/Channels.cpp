/*
 * Builds the service browser window, whose centre holds only a centred, wrapping hint label, with
 * a menu bar filled from text 23 of dbChannels through MenuBuilder. Its constructor opens the
 * shared database at AppState::DbPath and, on failure, shows the error but keeps the window.
 * Clearing the database and closing work as in the bouquet window: a flag for deletion on exit,
 * then a close that ends in WindowFlow::CloseAllWindows. The destructor tells WindowFlow through
 * channelsReleased that the window is gone.
 */
#include "Channels.h"

#include "AppState.h"
#include "Database.h"
#include "Einstellungen.h"
#include "MenuBuilder.h"
#include "TextTable.h"
#include "WindowFlow.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>

Channels::Channels(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Channels"));
    setWindowTitle(QStringLiteral("Transponder"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildMenus();

    auto* hint = new QLabel(TextTable::text(TextTable::dbXML_Konvertieren, 6), this);
    hint->setObjectName(QStringLiteral("Label3"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    setCentralWidget(hint);
    // 3200 / 15 is integer division, giving a height of 213.
    resize(640, 3200 / 15);

    QString error;
    // A failed open does not stop construction; the message is a text-table line, a newline and
    // the error reported by openShared.
    if (!Database::openShared(AppState::DbPath, &error))
        QMessageBox::critical(this, windowTitle(), TextTable::text(TextTable::dbChannels, 5) + QLatin1Char('\n') + error);
}

// Runs when the window is deleted, which WA_DeleteOnClose makes happen after a close.
Channels::~Channels()
{
    WindowFlow::channelsReleased();
}

QAction* Channels::menuAction(const QString& name) const
{
    return findChild<QAction*>(name);
}

void Channels::buildMenus()
{
    // Each number below picks an item of that list and matches the ChannelsCaption value of the
    // same name; the help menu's caption is the literal "?" instead.
    MenuBuilder m(menuBar(), TextTable::items(TextTable::dbChannels, 23));
    QMenu* file = m.menu(QStringLiteral("mnuDatei"), 12);
    QAction* services = m.action(file, QStringLiteral("mnuEditServices"), 13, true);
    services->setCheckable(true);
    services->setChecked(true);
    m.action(file, QStringLiteral("mnuEditBouquets"), 14);
    m.action(file, QStringLiteral("mnuRecord"), 19);
    file->addSeparator();
    m.action(file, QStringLiteral("mnuImport"), 15);
    QMenu* exportMenu = m.submenu(file, QStringLiteral("mnuExport"), 16);
    exportMenu->menuAction()->setEnabled(false);
    m.action(exportMenu, QStringLiteral("mnuExpBouqets"), 17);
    m.action(exportMenu, QStringLiteral("mnuExpServices"), 18);
    m.action(exportMenu, QStringLiteral("mnuExpMyservices"), 38);
    file->addSeparator();
    connect(m.action(file, QStringLiteral("mnuDbClr"), 20, true), &QAction::triggered, this, &Channels::clearDatabase);
    file->addSeparator();
    QAction* end = m.action(file, QStringLiteral("mnuDateiEnde"), 21, true);
    connect(end, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = m.menu(QStringLiteral("mnuBearbeiten"), 22);
    m.action(edit, QStringLiteral("mnuSelAccept"), 23);
    m.action(edit, QStringLiteral("mnuSelRemove"), 24);
    m.action(edit, QStringLiteral("mnuTRem"), 25);
    m.action(edit, QStringLiteral("mnuZap"), 26);
    m.action(edit, QStringLiteral("mnuSortChannels"), 27);

    QMenu* transfer = m.menu(QStringLiteral("mnuTransfer"), 29);
    m.action(transfer, QStringLiteral("mnuXferDBoxGet"), 30);
    m.action(transfer, QStringLiteral("mnuXferDBoxWrite"), 32);
    m.action(transfer, QStringLiteral("mnuTest"), 33);
    transfer->addSeparator();
    connect(m.action(transfer, QStringLiteral("mnuEinstellungen"), 34, true), &QAction::triggered, this,
        &Channels::openSettings);

    QMenu* help = m.menu(QStringLiteral("mnuHelp"), QStringLiteral("?"));
    // Unlike in the bouquet window, both help items are created here without a connection.
    m.action(help, QStringLiteral("mnuHelpSystem"), 35);
    m.action(help, QStringLiteral("mnuHelpInfo"), 37);
}

void Channels::openSettings()
{
    Einstellungen dialog(this);
    dialog.exec();
}

void Channels::clearDatabase()
{
    const auto answer = QMessageBox::question(this, TextTable::text(TextTable::dbBouquet, 1),
        TextTable::text(TextTable::dbBouquet, 0), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // A No, which is the default, or a missing database file leaves the flag unset and the window
    // open.
    if (answer != QMessageBox::Yes || !QFile::exists(AppState::DbPath))
        return;
    AppState::DeleteDbOnExit = true;
    close();
}

void Channels::closeEvent(QCloseEvent* event)
{
    if (!AppState::AppClosing)
        WindowFlow::CloseAllWindows();
    event->accept();
}
