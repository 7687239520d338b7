#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class KeyringBackend;

// Keeps the receiver password in the system keyring (Secret Service, KWallet).
// Without a reachable keyring it reports so, and the caller falls back to the settings file. A keyring that
// does not answer in time counts as failed, never as an empty password or a confirmed write.
class PasswordStore
{
public:
    static bool keyringUsable();
    // nullopt: no keyring, no entry in it, or the keyring failed (then `problem` says why).
    static std::optional<QString> read(QString* problem = nullptr);
    // True only when the keyring confirmed the write.
    static bool write(const QString& password, QString* problem = nullptr);
    static void erase();

    // Tests put in a keyring of their own (nullptr: the system's) and shorten the wait.
    using BackendFactory = std::function<std::unique_ptr<KeyringBackend>()>;
    static void setBackendFactory(BackendFactory factory);
    static void setTimeoutMs(int ms);
};
