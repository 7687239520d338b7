#include "TestConnection.h"

#include "ReceiverState.h"
#include "ReceiverUi.h"
#include "TelnetJob.h"

#include <QEventLoop>
#include <QPointer>

namespace {
// At most one telnet job at a time; a mode 1 job may outlive its TestConnection call.
QPointer<TelnetJob> g_running;
}

bool TestConnection(const QString& address, int mode)
{
    if (g_running) {
        // A previous mode 1 conversation is still going: it ends with the new job.
        g_running->disconnect();
        g_running->deleteLater();
    }
    ReceiverState::JobText = QStringLiteral("CHMOD") + address + QString::number(mode);
    ReceiverState::TelnetResult.clear();
    ReceiverUi::current().setBusy(true);

    auto* job = new TelnetJob;
    g_running = job;
    QEventLoop loop;
    QObject::connect(job, &TelnetJob::resultKnown, &loop, &QEventLoop::quit);
    QObject::connect(job, &TelnetJob::finished, job, &QObject::deleteLater);
    job->start();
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
