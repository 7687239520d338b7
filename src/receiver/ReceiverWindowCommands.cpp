#include "ReceiverWindowCommands.h"

#include "DLprogress.h"
#include "MessageBoxReporter.h"
#include "ReceiverCommands.h"
#include "ReceiverState.h"
#include "StartImport.h"
#include "TelnetJob.h"
#include "TestConnection.h"
#include "WidgetReceiverUi.h"

#include <QWidget>

namespace {
WidgetReceiverUi& widgetUi()
{
    static WidgetReceiverUi ui;
    return ui;
}

// Messages of one command go over the window that started it.
class OwnerScope
{
public:
    explicit OwnerScope(QWidget* owner) { widgetUi().setOwner(owner); }
    ~OwnerScope() { widgetUi().setOwner(nullptr); }
};

// The hidden transfer window of a telnet job: it lives until the job ends.
void launchTelnetWindow()
{
    auto* window = new DLprogress(ReceiverState::JobText);
    // The job was started by the window's "CHMOD" starter; without one nothing is running.
    if (!window->findChild<TelnetJob*>())
        delete window;
}
} // namespace

void ReceiverWindowCommands::install()
{
    ReceiverUi::install(&widgetUi());
    DLprogress::registerJob(QStringLiteral("CHMOD"), [](DLprogress& window) {
        TelnetJob* job = startTelnetJob(&window);
        QObject::connect(job, &TelnetJob::finished, &window, &DLprogress::finishJob);
        QObject::connect(job, &QObject::destroyed, &window, &QObject::deleteLater);
    });
    setTelnetJobLauncher(launchTelnetWindow);
}

void ReceiverWindowCommands::uninstall()
{
    setTelnetJobLauncher(nullptr);
    ReceiverUi::install(nullptr);
}

bool ReceiverWindowCommands::getFromReceiver(
    QWidget* owner, ImportSource source, const std::function<void()>& dataChanged)
{
    OwnerScope scope(owner);
    ImportRequest request;
    request.source = source;
    request.download = [](const QString& folder) { return ReceiverCommands::download(folder); };
    request.dataChanged = dataChanged;
    return StartImport(request, owner);
}

bool ReceiverWindowCommands::writeToReceiver(QWidget* owner)
{
    OwnerScope scope(owner);
    MessageBoxReporter boxes(owner);
    return ReceiverCommands::writeToReceiver(boxes, false);
}

bool ReceiverWindowCommands::testConnection(QWidget* owner)
{
    OwnerScope scope(owner);
    return ReceiverCommands::testConnection();
}
