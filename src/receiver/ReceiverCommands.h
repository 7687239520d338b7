#pragma once

#include "ImportSource.h"

#include <QStringList>

class ZapitReporter;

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
    // ExportZapit target 0: probe, write, upload, chmod over telnet. With `waitForTelnet` it returns
    // only when the chmod conversation is over (the command line); the windows let it run on.
    static bool writeToReceiver(ZapitReporter& reporter, bool waitForTelnet = true);
    // TestConnection mode 4.
    static bool testConnection();
    // Web-server version, mode and current channel (id and name) as three German lines; false with
    // a message on stderr when the receiver does not tell.
    static bool info(QString* text);

    // `kanalwerk receiver get|put|test|info`; the exit status.
    static int runCommandLine(const QStringList& args);
};
