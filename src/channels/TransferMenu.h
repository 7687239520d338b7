#pragma once

class QMenu;
class ReceiverWindowCommands;
class QStatusBar;
class QWidget;

// The items both editing windows add to their transfer menu beyond get, write and test: the check of the
// channel tables before an upload and the restore of a backup to the receiver.
class TransferMenu
{
public:
    static void addCheckAndRestore(QMenu* transfer, QWidget* owner, ReceiverWindowCommands& receiver);
    // Runs the check and shows its findings (or that there are none).
    // The encoding is the one the run learned from the receiver, else that of its files.
    static void check(QWidget* owner, ReceiverWindowCommands& receiver);
    // Offers the backups, the newest first, and writes the chosen one back to the receiver.
    static bool restore(QWidget* owner, ReceiverWindowCommands& receiver);
};
