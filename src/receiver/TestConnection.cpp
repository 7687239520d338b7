#include "receiver/TestConnection.h"

#include "core/UserPrompt.h"
#include "receiver/ReceiverState.h"
#include "receiver/TelnetJob.h"

#include <QEventLoop>
#include <QPointer>

#include <memory>

TelnetJob* startTelnetJob(ReceiverState& receiver, QObject* parent)
{
    auto* job = new TelnetJob(receiver, parent);
    receiver.runningTelnetJob = job;
    QObject::connect(job, &TelnetJob::finished, job, &QObject::deleteLater);
    job->start();
    return job;
}

bool TestConnection(ReceiverState& receiver, const QString& address, TelnetMode mode)
{
    if (receiver.runningTelnetJob) {
        // A previous conversation is still going: it ends with the new job, and a caller still waiting for
        // it hears so at once instead of waiting forever. The job and the hidden window that holds it go
        // together.
        TelnetJob* previous = receiver.runningTelnetJob.data();
        previous->abort();
        QObject* holder = previous->parent() ? previous->parent() : previous;
        previous->disconnect();
        holder->deleteLater();
    }
    receiver.JobText = TransferJob::telnet(address, mode);
    receiver.TelnetResult.clear();
    receiver.prompt().setBusy(true);

    receiver.runningTelnetJob = nullptr;
    if (receiver.telnetJobLauncher)
        receiver.telnetJobLauncher();
    if (!receiver.runningTelnetJob)
        startTelnetJob(receiver, nullptr);
    // The result of this caller's own job: a later job may change TelnetResult meanwhile.
    QPointer<TelnetJob> job = receiver.runningTelnetJob;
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

    receiver.prompt().setBusy(false);
    if (outcome->result != TelnetJob::Result::Connected) {
        // A job that a newer one replaced has nothing to report about the connection.
        if (outcome->result == TelnetJob::Result::Failed && !outcome->superseded)
            receiver.showConnectionWindow();
        return false;
    }
    if (mode == TelnetMode::CheckAndShow)
        receiver.showConnectionWindow();
    return true;
}

bool waitForTelnetJob(ReceiverState& receiver, QString* error)
{
    QPointer<TelnetJob> job = receiver.runningTelnetJob;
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

bool telnetJobRunning(const ReceiverState& receiver)
{
    return !receiver.runningTelnetJob.isNull();
}
