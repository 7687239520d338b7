#pragma once

#include "ImportSource.h"

#include <QStringList>

class ZapitReporter;

// How a write to the receiver goes.
struct ReceiverWriteOptions
{
    bool dryRun = false; // show what would change, write nothing
    bool confirm = false; // ask before the upload (the windows); the command line only reports
};

// The receiver commands of the service and bouquet windows and of the command line, without
// widgets: get the channel lists (download and import), write them back, test the connection.
class ReceiverCommands
{
public:
    // StartImport for a receiver source: downloads into the data folder, then the question and the
    // import. True when the import completed.
    static bool getFromReceiver(ImportSource source, ZapitReporter& reporter);
    // The download of getFromReceiver: services.xml and bouquets.xml (required), satellites.xml and
    // cables.xml (optional) as ".tmp" files into `folder`. False when the import must not go on.
    static bool download(const QString& folder);
    // ExportZapit target 0: probe, write both files, back up the receiver's files and show what changes,
    // upload, read back and compare, chmod over telnet. With `waitForTelnet` it returns only when the
    // chmod conversation is over (the command line); the windows let it run on. A finished dry run is true.
    static bool writeToReceiver(
        ZapitReporter& reporter, bool waitForTelnet = true, const ReceiverWriteOptions& options = {});
    // Reads the two files back from the receiver and compares them byte for byte with what was sent.
    static bool verifyUpload(const QString& servicesPath, const QString& bouquetsPath, bool myServicesForm,
        ZapitReporter& reporter);
    // Writes a backup (by name; the newest when empty) back to the receiver, reads it back, chmods.
    static bool restore(const QString& name, ZapitReporter& reporter, bool waitForTelnet = true);
    // TestConnection mode 4.
    static bool testConnection();
    // Web-server version, mode and current channel (id and name) as three German lines; false with
    // a message on stderr when the receiver does not tell.
    static bool info(QString* text);

    // `kanalwerk receiver get|put [--dry-run]|restore [BACKUP]|test|info`; the exit status.
    static int runCommandLine(const QStringList& args);
};
