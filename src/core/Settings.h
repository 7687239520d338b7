#pragma once

#include <QString>

#include <optional>

// The per-user settings store: $XDG_CONFIG_HOME/kanalwerk/kanalwerk.conf in INI form.
// The receiver password is kept in the system keyring where one runs.
class Settings
{
public:
    static QString read(const QString& section, const QString& key, const QString& defaultValue = QString());
    static void write(const QString& section, const QString& key, const QString& value);
    static void remove(const QString& section, const QString& key);

    // The receiver password, or nullopt when it cannot be known now (a keyring that failed, timed out or is
    // out of reach while it holds the password); `problem` then says why in German. No password set at all
    // gives nullopt without a problem.
    static std::optional<QString> readPassword(QString* problem = nullptr);
    // Stores the password: in the keyring when it confirms the write, else in the file only its owner reads.
    static bool writePassword(const QString& password, QString* problem = nullptr);

    static QString filePath();
};
