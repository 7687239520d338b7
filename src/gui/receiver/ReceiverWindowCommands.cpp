#include "gui/receiver/ReceiverWindowCommands.h"

#include "gui/zapit/DLprogress.h"
#include "gui/zapit/MessageBoxReporter.h"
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
    OwnerScope(WidgetReceiverUi& ui, QWidget* owner)
        : m_ui(ui)
    {
        m_ui.setOwner(owner);
    }
    ~OwnerScope() { m_ui.setOwner(nullptr); }

private:
    WidgetReceiverUi& m_ui;
};
} // namespace

ReceiverWindowCommands::ReceiverWindowCommands()
{
    m_state.setUi(&m_ui);
    m_state.telnetJobLauncher = [this] { launchTelnetWindow(); };
}

ReceiverWindowCommands::~ReceiverWindowCommands()
{
    m_state.telnetJobLauncher = nullptr;
    m_state.setUi(nullptr);
}

void ReceiverWindowCommands::launchTelnetWindow()
{
    auto* window = new DLprogress(m_state.JobText, nullptr, [this](DLprogress& transfer) {
        TelnetJob* job = startTelnetJob(m_state, &transfer);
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
    OwnerScope scope(m_ui, owner);
    ImportRequest request;
    request.source = source;
    request.download = [this](const QString& folder) { return ReceiverCommands::download(m_state, folder); };
    request.dataChanged = dataChanged;
    return StartImport(request, owner);
}

bool ReceiverWindowCommands::writeToReceiver(QWidget* owner)
{
    OwnerScope scope(m_ui, owner);
    MessageBoxReporter boxes(owner);
    return ReceiverCommands::writeToReceiver(m_state, boxes, false);
}

bool ReceiverWindowCommands::testConnection(QWidget* owner)
{
    OwnerScope scope(m_ui, owner);
    return ReceiverCommands::testConnection(m_state);
}
