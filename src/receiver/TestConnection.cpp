#include "TestConnection.h"

#include "ReceiverState.h"
#include "ReceiverUi.h"
#include "TelnetJob.h"

#include <QEventLoop>
#include <QPointer>

#include <memory>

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
        // A previous conversation is still going: it ends with the new job, and a caller still waiting for
        // it hears so at once instead of waiting forever. The job and the hidden window that holds it go
        // together.
        TelnetJob* previous = g_running.data();
        previous->abort();
        QObject* holder = previous->parent() ? previous->parent() : previous;
        previous->disconnect();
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
    // The result of this caller's own job: a later job may change TelnetResult meanwhile.
    QPointer<TelnetJob> job = g_running;
    struct Outcome
    {
        TelnetJob::Result result = TelnetJob::Result::Unknown;
        bool superseded = false;
    };
    auto outcome = std::make_shared<Outcome>();
    const auto take = [outcome, job] {
        if (job) {
            outcome->result = job->result();
            outcome->superseded = job->wasAborted();
        }
    };
    take();
    QEventLoop loop;
    QObject::connect(job.data(), &TelnetJob::resultKnown, &loop, [&loop, take] {
        take();
        loop.quit();
    });
    QObject::connect(job.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    if (outcome->result == TelnetJob::Result::Unknown)
        loop.exec();

    ReceiverUi::current().setBusy(false);
    if (outcome->result != TelnetJob::Result::Connected) {
        // A job that a newer one replaced has nothing to report about the connection.
        if (outcome->result == TelnetJob::Result::Failed && !outcome->superseded)
            ReceiverUi::current().showConnectionWindow();
        return false;
    }
    if (mode == 4)
        ReceiverUi::current().showConnectionWindow();
    return true;
}

bool waitForTelnetJob(QString* error)
{
    QPointer<TelnetJob> job = g_running;
    auto message = std::make_shared<QString>();
    if (job && !job->isFinished()) {
        QEventLoop loop;
        QObject::connect(job.data(), &TelnetJob::finished, &loop, [&loop, message, job] {
            if (job)
                *message = job->error();
            loop.quit();
        });
        QObject::connect(job.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
        // Bounded: every conversation ends by its own deadline.
        loop.exec();
    } else if (job) {
        *message = job->error();
    }
    if (error)
        *error = *message;
    return message->isEmpty();
}

bool telnetJobRunning()
{
    return !g_running.isNull();
}
