/*
 * Builds the receiver items of a transfer menu and runs the check and restore commands behind
 * them. addReceiverItems creates the get, write and test actions through the MenuBuilder, then
 * adds check and restore through addCheckAndRestore, a separator and the settings action. Every
 * handler is connected with the owner as context object, so Qt drops the connection when the owner
 * is destroyed. The handlers capture the workbench or receiver by reference, so those must outlive
 * the owner's actions. Get and write run under a BusyCursor, and only a true result puts a message
 * in the owner's status bar.
 */
#include "gui/channels/TransferMenu.h"

#include "channels/ChannelCheck.h"
#include "channels/ChannelsTexts.h"
#include "gui/Workbench.h"
#include "gui/channels/MenuBuilder.h"
#include "gui/core/Einstellungen.h"
#include "gui/receiver/ReceiverWindowCommands.h"
#include "gui/ui/BusyCursor.h"
#include "gui/ui/MessageBoxPrompt.h"
#include "receiver/ReceiverBackup.h"
#include "receiver/ReceiverCommands.h"
#include "receiver/ReceiverTexts.h"

#include <QAction>
#include <QInputDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>

#include <algorithm>

void TransferMenu::addReceiverItems(MenuBuilder& m, QMenu* transfer, const Captions& captions,
    QMainWindow* owner, Workbench& workbench, ImportSource source)
{
    QObject::connect(m.action(transfer, QStringLiteral("mnuXferDBoxGet"), captions.get, true),
        &QAction::triggered, owner, [owner, &workbench, source] {
            BusyCursor busy;
            // The callback given to getFromReceiver emits the workbench's channelDataChanged; the
            // status message depends only on the returned bool.
            if (workbench.receiver().getFromReceiver(
                    owner, source, [&workbench] { emit workbench.channelDataChanged(); }))
                owner->statusBar()->showMessage(ChannelsTexts::gotFromReceiver());
        });
    QObject::connect(m.action(transfer, QStringLiteral("mnuXferDBoxWrite"), captions.write, true),
        &QAction::triggered, owner, [owner, &workbench] {
            BusyCursor busy;
            if (workbench.receiver().writeToReceiver(owner))
                owner->statusBar()->showMessage(ChannelsTexts::writtenToReceiver());
        });
    QObject::connect(m.action(transfer, QStringLiteral("mnuTest"), captions.test, true), &QAction::triggered,
        owner, [owner, &workbench] { workbench.receiver().testConnection(owner); });
    addCheckAndRestore(transfer, owner, workbench.receiver());
    transfer->addSeparator();
    QObject::connect(m.action(transfer, QStringLiteral("mnuEinstellungen"), captions.settings, true),
        &QAction::triggered, owner, [owner, &workbench] { openSettings(owner, workbench); });
}

void TransferMenu::openSettings(QWidget* owner, Workbench& workbench)
{
    Einstellungen dialog(workbench.receiver().state().passwords, owner);
    dialog.exec();
}

// Unlike addReceiverItems this needs no MenuBuilder, so windows without one can still offer check
// and restore; the receiver is captured by reference.
void TransferMenu::addCheckAndRestore(QMenu* transfer, QWidget* owner, ReceiverWindowCommands& receiver)
{
    QAction* check = transfer->addAction(ChannelsTexts::checkMenuItem());
    check->setObjectName(QStringLiteral("mnuCheck"));
    QObject::connect(
        check, &QAction::triggered, owner, [owner, &receiver] { TransferMenu::check(owner, receiver); });
    QAction* restore = transfer->addAction(ChannelsTexts::restoreMenuItem());
    restore->setObjectName(QStringLiteral("mnuRestore"));
    QObject::connect(
        restore, &QAction::triggered, owner, [owner, &receiver] { TransferMenu::restore(owner, receiver); });
}

void TransferMenu::check(QWidget* owner, ReceiverWindowCommands& receiver)
{
    // The receiver's own encoding once a write learned it, else that of its files.
    const QString learned = receiver.state().zapitFormat.encoding;
    // For example, an empty learned encoding makes the check run with ISO-8859-1.
    const QString encoding = learned.isEmpty() ? QStringLiteral("ISO-8859-1") : learned;
    QStringList findings;
    QString error;
    // A false run shows only the error as a critical box and ignores any findings.
    if (!ChannelCheck::run(encoding, &findings, &error)) {
        QMessageBox::critical(owner, owner->windowTitle(), error);
        return;
    }
    if (findings.isEmpty()) {
        QMessageBox::information(owner, owner->windowTitle(), ChannelsTexts::checkNothing());
        return;
    }
    QMessageBox box(QMessageBox::Warning, owner->windowTitle(), ChannelsTexts::checkFindings(findings.size()),
        QMessageBox::Ok, owner);
    box.setDetailedText(findings.join(QLatin1Char('\n')));
    // The visible text holds at most the first 10 findings; with 25 findings, 10 lines show and
    // all 25 are in the details. mid copes with fewer than 10.
    box.setInformativeText(findings.mid(0, 10).join(QLatin1Char('\n')));
    box.exec();
}

bool TransferMenu::restore(QWidget* owner, ReceiverWindowCommands& receiver)
{
    QStringList names = ReceiverBackup::list();
    MessageBoxPrompt boxes(owner);
    if (names.isEmpty()) {
        boxes.message(UserPrompt::Icon::Critical, ReceiverTexts::noBackup());
        return false;
    }
    // Reversing puts the last name of ReceiverBackup::list() at the top, and index 0 below
    // preselects it.
    std::reverse(names.begin(), names.end());
    bool ok = false;
    const QString chosen = QInputDialog::getItem(
        owner, owner->windowTitle(), ChannelsTexts::restoreQuestion(), names, 0, false, &ok);
    // Cancel or an empty choice returns false before the receiver is touched.
    if (!ok || chosen.isEmpty())
        return false;
    BusyCursor busy;
    // The busy cursor lasts until the restore returns; its result is this method's result.
    return ReceiverCommands::restore(receiver.state(), chosen, boxes, false);
}
