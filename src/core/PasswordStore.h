#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class KeyringBackend;

// Keeps the receiver password in the system keyring (Secret Service, KWallet).
// Without a reachable keyring it reports so, and the caller falls back to the settings file. A keyring that
// does not answer in time counts as failed, never as an empty password or a confirmed write.
// The run's ReceiverState holds one (the windows' through the Workbench, every command run its own).
class PasswordStore
{
public:
    using BackendFactory = std::function<std::unique_ptr<KeyringBackend>()>;

    // The system keyring, waiting at most five seconds for an answer.
    PasswordStore() = default;
    // A keyring of the caller's own (tests) and a wait of their choosing.
    PasswordStore(BackendFactory factory, int timeoutMs);

    bool keyringUsable() const;
    // nullopt: no keyring, no entry in it, or the keyring failed (then `problem` says why).
    std::optional<QString> read(QString* problem = nullptr) const;
    // True only when the keyring confirmed the write.
    bool write(const QString& password, QString* problem = nullptr) const;
    void erase() const;

private:
    BackendFactory m_factory; // empty: the system keyring
    int m_timeoutMs = 5000;
};
