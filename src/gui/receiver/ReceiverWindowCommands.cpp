/*
 * Links the receiver command layer to Qt windows. The constructor gives the shared ReceiverState a
 * message-box prompt and two callbacks: one shows frmConnectErr modally, the other opens a
 * DLprogress window that runs a telnet job. The destructor clears all three so the state keeps
 * nothing that points at this object. Each public command sets the prompt's owner window for its
 * own duration through OwnerScope, then delegates to ReceiverCommands or StartImport.
 */
#include "gui/receiver/ReceiverWindowCommands.h"

#include "gui/receiver/frmConnectErr.h"
#include "gui/zapit/DLprogress.h"
#include "gui/zapit/StartImport.h"
#include "receiver/ReceiverCommands.h"
#include "receiver/TelnetJob.h"
#include "receiver/TestConnection.h"

#include <QWidget>

namespace {
// Messages of one command go over the window that started it.
class OwnerScope
{
public:
    // The destructor sets the owner to null instead of restoring an earlier one, so an inner scope
    // would leave an outer one with no owner.
    OwnerScope(MessageBoxPrompt& prompt, QWidget* owner)
        : m_prompt(prompt)
    {
        m_prompt.setOwner(owner);
    }
    ~OwnerScope() { m_prompt.setOwner(nullptr); }

private:
    MessageBoxPrompt& m_prompt;
};
} // namespace

ReceiverWindowCommands::ReceiverWindowCommands()
{
    m_state.setPrompt(&m_prompt);
    m_state.connectionWindow = [this](const ReceiverState& state) {
        // The connection-error window is modal over whichever owner the running command has set.
        frmConnectErr window(state, m_prompt.owner());
        window.exec();
    };
    m_state.telnetJobLauncher = [this] { launchTelnetWindow(); };
}

ReceiverWindowCommands::~ReceiverWindowCommands()
{
    // The callbacks and the prompt refer to this object, so they are cleared before it is
    // destroyed.
    m_state.telnetJobLauncher = nullptr;
    m_state.connectionWindow = nullptr;
    m_state.setPrompt(nullptr);
}

void ReceiverWindowCommands::launchTelnetWindow()
{
    auto* window = new DLprogress(m_state.JobText, nullptr, [this](DLprogress& transfer) {
        TelnetJob* job = startTelnetJob(m_state, &transfer);
        // The window ends its job display when the job finishes, and deletes itself once the job
        // object is destroyed.
        QObject::connect(job, &TelnetJob::finished, &transfer, &DLprogress::finishJob);
        QObject::connect(job, &QObject::destroyed, &transfer, &QObject::deleteLater);
    });
    // Without a started job nothing is running.
    if (!window->findChild<TelnetJob*>())
        delete window;
}

bool ReceiverWindowCommands::getFromReceiver(
    QWidget* owner, ImportSource source, const std::function<void()>& dataChanged)
{
    OwnerScope scope(m_prompt, owner);
    ImportRequest request;
    request.source = source;
    // The download step captures this, so the request must not outlive the object.
    request.download = [this](const QString& folder) { return ReceiverCommands::download(m_state, folder); };
    request.dataChanged = dataChanged;
    return StartImport(request, owner);
}

bool ReceiverWindowCommands::writeToReceiver(QWidget* owner)
{
    OwnerScope scope(m_prompt, owner);
    ReceiverWriteOptions options;
    options.confirm = true;
    return ReceiverCommands::writeToReceiver(m_state, m_prompt, false, options);
}

bool ReceiverWindowCommands::testConnection(QWidget* owner)
{
    OwnerScope scope(m_prompt, owner);
    return ReceiverCommands::testConnection(m_state);
}
