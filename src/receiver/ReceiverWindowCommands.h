#pragma once

#include "ImportSource.h"

#include <functional>

class QWidget;

// The receiver commands of the service and bouquet windows: message boxes, the connection
// window, the transfer window for the import and (hidden) for the telnet jobs.
class ReceiverWindowCommands
{
public:
    // Installs the widget ReceiverUi and the transfer window's "CHMOD" job. The program calls it once the
    // text table is filled.
    static void install();
    static void uninstall();

    // StartImport from the service or the bouquet window: download, question, import in the transfer
    // window; `dataChanged` runs once the transfer window has run. True when the import completed.
    static bool getFromReceiver(
        QWidget* owner, ImportSource source, const std::function<void()>& dataChanged);
    // ExportZapit target 0; the chmod conversation goes on after it returns. True when written.
    static bool writeToReceiver(QWidget* owner);
    // TestConnection mode 4: the connection window in any case.
    static bool testConnection(QWidget* owner);
};
