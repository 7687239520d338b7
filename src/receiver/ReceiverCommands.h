#pragma once

#include "zapit/ImportSource.h"

#include <QStringList>

class ReceiverState;
class UserPrompt;

// How a write to the receiver goes.
struct ReceiverWriteOptions
{
    bool dryRun = false; // show what would change, write nothing
    bool confirm = false; // ask before the upload (the windows); the command line only reports
    bool force = false; // without `confirm`: write even when nothing changed
};

// The receiver commands of the service and bouquet windows and of the command line, without
// widgets: get the channel lists (download and import), write them back, test the connection. Each call
// works on the ReceiverState of its run; the command line builds its own.
class ReceiverCommands
{
public:
    // StartImport for a receiver source: downloads into the data folder, then the question and the
    // import. True when the import completed.
    static bool getFromReceiver(ReceiverState& receiver, ImportSource source, UserPrompt& prompt);
    // The download of getFromReceiver: services.xml and bouquets.xml (required), satellites.xml and
    // cables.xml (optional) as ".tmp" files into `folder`. False when the import must not go on.
    static bool download(ReceiverState& receiver, const QString& folder);
    // ExportZapit target 0: probe, write both files, back up the receiver's files and show what changes,
    // upload, read back and compare, chmod over telnet. With `waitForTelnet` it returns only when the
    // chmod conversation is over (the command line); the windows let it run on. A finished dry run is true.
    static bool writeToReceiver(ReceiverState& receiver, UserPrompt& prompt, bool waitForTelnet = true,
        const ReceiverWriteOptions& options = {});
    // Reads the two files back from the receiver and compares them byte for byte with what was sent.
    static bool verifyUpload(ReceiverState& receiver, const QString& servicesPath,
        const QString& bouquetsPath, bool myServicesForm, UserPrompt& prompt);
    // Writes a backup (by name; the newest when empty) back to the receiver, reads it back, chmods.
    static bool restore(
        ReceiverState& receiver, const QString& name, UserPrompt& prompt, bool waitForTelnet = true);
    // TestConnection CheckAndShow.
    static bool testConnection(ReceiverState& receiver);
    // Web-server version, mode and current channel (id and name) as three German lines; false with
    // a message on stderr when the receiver does not tell.
    static bool info(ReceiverState& receiver, QString* text);

    // `kanalwerk receiver get|put [--dry-run] [--force]|restore [BACKUP]|test|info`; the exit status.
    static int runCommandLine(const QStringList& args);
    // The same on a given receiver state (tests install their own user side in it).
    static int runCommandLine(ReceiverState& receiver, const QStringList& args);
};
