#pragma once

#include "zapit/ImportSource.h"

#include <QString>

class MenuBuilder;
class QMainWindow;
class QMenu;
class ReceiverWindowCommands;
class QWidget;
class Workbench;

// The receiver items of both editing windows' transfer menu.
class TransferMenu
{
public:
    // The window's captions of get, write, test and the settings.
    struct Captions
    {
        QString get;
        QString write;
        QString test;
        QString settings;
    };
    // Get (as `source`), write and test, the check and the restore, then the settings. A completed get or
    // write is announced in the owner's status bar.
    static void addReceiverItems(MenuBuilder& m, QMenu* transfer, const Captions& captions,
        QMainWindow* owner, Workbench& workbench, ImportSource source);
    // The check of the channel tables before an upload and the restore of a backup to the receiver.
    static void addCheckAndRestore(QMenu* transfer, QWidget* owner, ReceiverWindowCommands& receiver);
    // Runs the check and shows its findings (or that there are none).
    // The encoding is the one the run learned from the receiver, else that of its files.
    static void check(QWidget* owner, ReceiverWindowCommands& receiver);
    // The settings window, modal over the owner.
    static void openSettings(QWidget* owner, Workbench& workbench);
    // Offers the backups, the newest first, and writes the chosen one back to the receiver.
    static bool restore(QWidget* owner, ReceiverWindowCommands& receiver);
};
