#pragma once

#include <QStringList>

class ZapitReporter;

// The receiver commands of the service and bouquet windows and of the command line, without
// widgets: get the channel lists (download and import), write them back, test the connection.
class ReceiverCommands
{
public:
    // StartImport for source 1 (services) or 2 (bouquets): downloads into the data folder, then
    // the question and the import. True when the import completed.
    static bool getFromReceiver(int source, ZapitReporter& reporter);
    // ExportZapit target 0: probe, write, upload, chmod over telnet.
    static bool writeToReceiver(ZapitReporter& reporter);
    // TestConnection mode 4.
    static bool testConnection();

    // `kanalwerk receiver get|put|test|info`; the exit status.
    static int runCommandLine(const QStringList& args);
};
