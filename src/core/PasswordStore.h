#pragma once

#include <QString>

#include <optional>

// Keeps the receiver password in the system keyring (Secret Service, KWallet).
// Without a reachable keyring it reports so, and the caller falls back to the settings file.
class PasswordStore
{
public:
    static bool keyringUsable();
    // nullopt: no keyring, or no entry in it.
    static std::optional<QString> read();
    static bool write(const QString& password);
    static void erase();
};
