#include "PasswordStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {
const QString ServiceName = QStringLiteral("kanalwerk");
const QString EntryKey = QStringLiteral("login/Password");

// Runs a keychain job to its end; a keyring that does not answer within 5 s counts as absent.
bool runJob(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}
} // namespace

bool PasswordStore::keyringUsable()
{
    if (!qEnvironmentVariableIsEmpty("KANALWERK_NO_KEYRING"))
        return false;
    if (QCoreApplication::instance() == nullptr)
        return false;
    // Secret Service and KWallet are both reached over the session bus.
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

std::optional<QString> PasswordStore::read()
{
    if (!keyringUsable())
        return std::nullopt;
    QKeychain::ReadPasswordJob job(ServiceName);
    job.setKey(EntryKey);
    if (!runJob(job))
        return std::nullopt;
    return job.textData();
}

bool PasswordStore::write(const QString& password)
{
    if (!keyringUsable())
        return false;
    QKeychain::WritePasswordJob job(ServiceName);
    job.setKey(EntryKey);
    job.setTextData(password);
    return runJob(job);
}

void PasswordStore::erase()
{
    if (!keyringUsable())
        return;
    QKeychain::DeletePasswordJob job(ServiceName);
    job.setKey(EntryKey);
    runJob(job);
}
