#include "Settings.h"

#include "PasswordStore.h"
#include "SettingsKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {
bool isPassword(const QString& section, const QString& key)
{
    return section == SettingsKeys::Login && key == SettingsKeys::Password;
}

QString qualified(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

void restrictToOwner(const QString& path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
} // namespace

QString Settings::filePath()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/kanalwerk/kanalwerk.conf");
}

QString Settings::read(const QString& section, const QString& key, const QString& defaultValue)
{
    if (isPassword(section, key)) {
        if (const auto stored = PasswordStore::read())
            return *stored;
    }
    QSettings store(filePath(), QSettings::IniFormat);
    return store.value(qualified(section, key), defaultValue).toString();
}

void Settings::write(const QString& section, const QString& key, const QString& value)
{
    QSettings store(filePath(), QSettings::IniFormat);
    if (isPassword(section, key)) {
        if (PasswordStore::write(value)) {
            store.remove(qualified(section, key));
            store.sync();
            return;
        }
        // No keyring: the password stays in the file, which only its owner may read.
        store.setValue(qualified(section, key), value);
        store.sync();
        restrictToOwner(filePath());
        return;
    }
    store.setValue(qualified(section, key), value);
    store.sync();
    if (store.contains(qualified(SettingsKeys::Login, SettingsKeys::Password)))
        restrictToOwner(filePath());
}

void Settings::remove(const QString& section, const QString& key)
{
    if (isPassword(section, key))
        PasswordStore::erase();
    QSettings store(filePath(), QSettings::IniFormat);
    store.remove(qualified(section, key));
    store.sync();
}
