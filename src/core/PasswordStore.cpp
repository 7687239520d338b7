/*
 * Reads, writes and erases the receiver password as one keyring entry, turning each asynchronous
 * keyring request into a blocking call. run builds a backend (the caller's factory or QtKeychain),
 * starts it and spins a local event loop until done() arrives or the timer fires. PasswordStore's
 * methods first check keyringUsable, then turn the Reply into a value or a flag plus an optional
 * problem text. A request needs a QCoreApplication, since it waits in an event loop.
 */
#include "core/PasswordStore.h"

#include "core/CoreTexts.h"
#include "core/KeyringBackend.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace {
const QString ServiceName = QStringLiteral("kanalwerk");
const QString EntryKey = QStringLiteral("login/Password");

// The system keyring through QtKeychain.
class QtKeychainBackend : public KeyringBackend
{
public:
    void start(Operation operation, const QString& key, const QString& text) override
    {
        switch (operation) {
        case Operation::Read:
            m_job = std::make_unique<QKeychain::ReadPasswordJob>(ServiceName);
            break;
        case Operation::Write: {
            auto job = std::make_unique<QKeychain::WritePasswordJob>(ServiceName);
            job->setTextData(text);
            m_job = std::move(job);
            break;
        }
        case Operation::Erase:
            m_job = std::make_unique<QKeychain::DeletePasswordJob>(ServiceName);
            break;
        }
        // The unique_ptr m_job owns the job, so QtKeychain must not delete it after finished; a
        // later start replaces and destroys the previous job.
        m_job->setAutoDelete(false);
        m_job->setKey(key);
        connect(m_job.get(), &QKeychain::Job::finished, this, &QtKeychainBackend::onFinished);
        m_job->start();
    }

private:
    void onFinished()
    {
        const QKeychain::Error error = m_job->error();
        QString text;
        // Only a read job carries text; the other operations report an empty one.
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(m_job.get()))
            text = read->textData();
        const Outcome outcome = error == QKeychain::NoError ? Outcome::Done
            : error == QKeychain::EntryNotFound             ? Outcome::NotFound
                                                            : Outcome::Failed;
        emit done(outcome, text, m_job->errorString());
    }

    std::unique_ptr<QKeychain::Job> m_job;
};

struct Reply
{
    bool answered = false;
    KeyringBackend::Outcome outcome = KeyringBackend::Outcome::Failed;
    QString text;
    QString error;
};

// Runs one request to its end or to the timeout; a keyring that has not answered by then is a failure.
Reply run(const PasswordStore::BackendFactory& factory, int timeoutMs, KeyringBackend::Operation operation,
    const QString& text = QString())
{
    std::unique_ptr<KeyringBackend> backend
        = factory ? factory() : std::unique_ptr<KeyringBackend>(std::make_unique<QtKeychainBackend>());
    Reply reply;
    QEventLoop loop;
    QObject::connect(backend.get(), &KeyringBackend::done, &loop,
        [&reply, &loop](KeyringBackend::Outcome outcome, const QString& value, const QString& error) {
            reply = {true, outcome, value, error};
            loop.quit();
        });
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(timeoutMs);
    backend->start(operation, EntryKey, text);
    // A backend may emit done() from within start(); quitting a loop that has not yet run has no
    // effect, so exec would then wait for the full timeout.
    if (!reply.answered)
        loop.exec();
    // On a timeout, the error names the wait in whole seconds: 5000 ms reads as 5 and 1500 ms as
    // 1.
    if (!reply.answered)
        reply.error = CoreTexts::keyringTimeout(timeoutMs / 1000);
    // A late answer must not reach this call's gone locals.
    backend->disconnect();
    // Ownership passes to the event loop: a backend still waiting on a keyring lives until control
    // returns there, and its late done() reaches no one.
    backend.release()->deleteLater();
    return reply;
}
} // namespace

PasswordStore::PasswordStore(BackendFactory factory, int timeoutMs)
    : m_factory(std::move(factory))
    , m_timeoutMs(timeoutMs)
{
}

bool PasswordStore::keyringUsable() const
{
    // Any non-empty KANALWERK_NO_KEYRING turns the keyring off, even with a test factory.
    if (!qEnvironmentVariableIsEmpty("KANALWERK_NO_KEYRING"))
        return false;
    if (QCoreApplication::instance() == nullptr)
        return false;
    // A caller's own factory needs no session bus.
    if (m_factory)
        return true;
    // Secret Service and KWallet are both reached over the session bus.
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

std::optional<QString> PasswordStore::read(QString* problem) const
{
    if (!keyringUsable())
        return std::nullopt;
    const Reply reply = run(m_factory, m_timeoutMs, KeyringBackend::Operation::Read);
    if (reply.answered && reply.outcome == KeyringBackend::Outcome::Done)
        return reply.text;
    // A missing entry is no failure and leaves problem untouched; a timeout or an error fills it.
    if (problem && !(reply.answered && reply.outcome == KeyringBackend::Outcome::NotFound))
        *problem = CoreTexts::keyringReadFailed(reply.error);
    return std::nullopt;
}

bool PasswordStore::write(const QString& password, QString* problem) const
{
    if (!keyringUsable())
        return false;
    const Reply reply = run(m_factory, m_timeoutMs, KeyringBackend::Operation::Write, password);
    const bool confirmed = reply.answered && reply.outcome == KeyringBackend::Outcome::Done;
    if (!confirmed && problem)
        *problem = CoreTexts::keyringWriteFailed(reply.error);
    return confirmed;
}

void PasswordStore::erase() const
{
    if (!keyringUsable())
        return;
    // The outcome is ignored, so a failed erase is not reported.
    run(m_factory, m_timeoutMs, KeyringBackend::Operation::Erase);
}
