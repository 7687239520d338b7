#pragma once

#include <QString>

#include <optional>

class PasswordStore;

// The per-user settings store: $XDG_CONFIG_HOME/kanalwerk/kanalwerk.conf in INI form.
// The receiver password is kept in the system keyring where one runs.
class Settings
{
public:
    // The password key goes through the system keyring here; code of a run passes the run's PasswordStore
    // to the password functions below.
    static QString read(const QString& section, const QString& key, const QString& defaultValue = QString());
    static void write(const QString& section, const QString& key, const QString& value);
    static void remove(const QString& section, const QString& key);

    // The receiver password, or nullopt when it cannot be known now (a keyring that failed, timed out or is
    // out of reach while it holds the password); `problem` then says why in German. No password set at all
    // gives nullopt without a problem.
    static std::optional<QString> readPassword(const PasswordStore& keyring, QString* problem = nullptr);
    // Stores the password: in the keyring when it confirms the write, else in the file only its owner reads.
    static bool writePassword(
        const PasswordStore& keyring, const QString& password, QString* problem = nullptr);
    // Forgets the password in the keyring and in the file.
    static void removePassword(const PasswordStore& keyring);

    static QString filePath();
};
