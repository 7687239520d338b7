#pragma once

#include "gui/ui/MessageBoxPrompt.h"
#include "receiver/ReceiverState.h"
#include "zapit/ImportSource.h"

#include <functional>

class QWidget;

// The receiver commands of the service and bouquet windows: message boxes, the connection
// window, the transfer window for the import and (hidden) for the telnet jobs. The windows' owner holds
// one for the run; it owns the ReceiverState of the windows.
class ReceiverWindowCommands
{
public:
    // Installs the message boxes, the connection window and the hidden transfer window of the telnet jobs.
    // The text table must be filled.
    ReceiverWindowCommands();
    ~ReceiverWindowCommands();
    ReceiverWindowCommands(const ReceiverWindowCommands&) = delete;
    ReceiverWindowCommands& operator=(const ReceiverWindowCommands&) = delete;

    ReceiverState& state() { return m_state; }

    // StartImport from the service or the bouquet window: download, question, import in the transfer
    // window; `dataChanged` runs once the transfer window has run. True when the import completed.
    bool getFromReceiver(QWidget* owner, ImportSource source, const std::function<void()>& dataChanged);
    // ExportZapit target 0; the chmod conversation goes on after it returns. True when written.
    bool writeToReceiver(QWidget* owner);
    // TestConnection CheckAndShow: the connection window in any case.
    bool testConnection(QWidget* owner);

private:
    // The hidden transfer window of a telnet job: it lives until the job ends.
    void launchTelnetWindow();

    ReceiverState m_state;
    // Over the window that started the running command, else the active window.
    MessageBoxPrompt m_prompt;
};
