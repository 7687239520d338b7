#pragma once

#include <QString>

// The per-user settings store: $XDG_CONFIG_HOME/kanalwerk/kanalwerk.conf in INI form.
// The receiver password is kept in the system keyring where one runs.
class Settings
{
public:
    static QString read(const QString& section, const QString& key, const QString& defaultValue = QString());
    static void write(const QString& section, const QString& key, const QString& value);
    static void remove(const QString& section, const QString& key);

    static QString filePath();
};
