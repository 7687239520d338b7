#include "TestConnection.h"

#include "ReceiverState.h"
#include "ReceiverUi.h"
#include "TelnetJob.h"

#include <QEventLoop>
#include <QPointer>

namespace {
// At most one telnet job at a time; a mode 1 job may outlive its TestConnection call.
QPointer<TelnetJob> g_running;
TelnetJobLauncher g_launcher;
} // namespace

void setTelnetJobLauncher(TelnetJobLauncher launcher)
{
    g_launcher = std::move(launcher);
}

TelnetJob* startTelnetJob(QObject* parent)
{
    auto* job = new TelnetJob(parent);
    g_running = job;
    QObject::connect(job, &TelnetJob::finished, job, &QObject::deleteLater);
    job->start();
    return job;
}

bool TestConnection(const QString& address, int mode)
{
    if (g_running) {
        // A previous mode 1 conversation is still going: it ends with the new job.
        // The job and the hidden window that holds it go together.
        QObject* holder = g_running->parent() ? g_running->parent() : g_running.data();
        g_running->disconnect();
        holder->deleteLater();
    }
    ReceiverState::JobText = QStringLiteral("CHMOD") + address + QString::number(mode);
    ReceiverState::TelnetResult.clear();
    ReceiverUi::current().setBusy(true);

    g_running = nullptr;
    if (g_launcher)
        g_launcher();
    if (!g_running)
        startTelnetJob(nullptr);
    QEventLoop loop;
    QObject::connect(g_running.data(), &TelnetJob::resultKnown, &loop, &QEventLoop::quit);
    if (ReceiverState::TelnetResult.isEmpty())
        loop.exec();

    ReceiverUi::current().setBusy(false);
    if (ReceiverState::TelnetResult.compare(QLatin1String("Err"), Qt::CaseInsensitive) == 0) {
        ReceiverUi::current().showConnectionWindow();
        return false;
    }
    if (mode == 4)
        ReceiverUi::current().showConnectionWindow();
    return true;
}

bool telnetJobRunning()
{
    return !g_running.isNull();
}
