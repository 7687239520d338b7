/*
 * Keeps the settings in one INI file under the XDG config folder and routes the receiver password
 * between the system keyring and that file. A Login/PasswordInKeyring marker of 1 means the
 * keyring holds the current password. writePassword sets the marker only after a confirmed keyring
 * write; otherwise it keeps the password in the file and restricts the file to its owner. read,
 * write and remove send the password key through these paths with a default PasswordStore and
 * handle every other key directly in the file.
 */
#include "core/Settings.h"

#include "core/CoreTexts.h"
#include "core/PasswordStore.h"
#include "core/SettingsKeys.h"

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
    // Owner read and write only (0600).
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

std::optional<QString> Settings::readPassword(const PasswordStore& keyring, QString* problem)
{
    QSettings store(filePath(), QSettings::IniFormat);
    const QString fileKey = qualified(SettingsKeys::Login, SettingsKeys::Password);
    const bool inKeyring
        = store.value(qualified(SettingsKeys::Login, SettingsKeys::PasswordInKeyring)).toString()
        == QLatin1String("1");
    // A copy in the file is the current password unless the keyring confirmed a later write.
    if (!inKeyring && store.contains(fileKey))
        return store.value(fileKey).toString();
    // Without a keyring, a missing password is an error only when the marker says the keyring
    // holds it; otherwise there simply is none.
    if (!keyring.keyringUsable()) {
        if (inKeyring && problem)
            *problem = CoreTexts::keyringUnreachable();
        return std::nullopt;
    }
    QString failure;
    if (auto stored = keyring.read(&failure))
        return stored;
    // Even with the marker set, a file copy left behind is used when the keyring has no entry or
    // fails.
    if (store.contains(fileKey))
        return store.value(fileKey).toString();
    if (problem)
        *problem = failure;
    return std::nullopt;
}

bool Settings::writePassword(const PasswordStore& keyring, const QString& password, QString* problem)
{
    QSettings store(filePath(), QSettings::IniFormat);
    const QString fileKey = qualified(SettingsKeys::Login, SettingsKeys::Password);
    const QString markerKey = qualified(SettingsKeys::Login, SettingsKeys::PasswordInKeyring);
    // An unusable keyring sets no problem. A keyring that failed does set one, even when the file
    // fallback below succeeds.
    if (keyring.write(password, problem)) {
        // Only now, with the keyring's confirmation, may the file copy go.
        store.remove(fileKey);
        store.setValue(markerKey, QStringLiteral("1"));
        store.sync();
        return true;
    }
    // No keyring, or one that failed: the password stays in the file, which only its owner may read.
    store.setValue(fileKey, password);
    store.remove(markerKey);
    store.sync();
    restrictToOwner(filePath());
    // True when the file copy was written, so a caller can succeed and still show the keyring's
    // problem.
    return store.status() == QSettings::NoError;
}

QString Settings::read(const QString& section, const QString& key, const QString& defaultValue)
{
    if (isPassword(section, key))
        return readPassword(PasswordStore()).value_or(defaultValue);
    QSettings store(filePath(), QSettings::IniFormat);
    return store.value(qualified(section, key), defaultValue).toString();
}

void Settings::write(const QString& section, const QString& key, const QString& value)
{
    if (isPassword(section, key)) {
        writePassword(PasswordStore(), value);
        return;
    }
    QSettings store(filePath(), QSettings::IniFormat);
    store.setValue(qualified(section, key), value);
    store.sync();
    // Whenever the file holds a password, each write leaves the file owner-only again.
    if (store.contains(qualified(SettingsKeys::Login, SettingsKeys::Password)))
        restrictToOwner(filePath());
}

void Settings::remove(const QString& section, const QString& key)
{
    if (isPassword(section, key)) {
        removePassword(PasswordStore());
        return;
    }
    QSettings store(filePath(), QSettings::IniFormat);
    store.remove(qualified(section, key));
    store.sync();
}

void Settings::removePassword(const PasswordStore& keyring)
{
    // Clears the keyring entry first, then the file copy and the marker; a failed erase is not
    // reported.
    keyring.erase();
    QSettings store(filePath(), QSettings::IniFormat);
    store.remove(qualified(SettingsKeys::Login, SettingsKeys::PasswordInKeyring));
    store.remove(qualified(SettingsKeys::Login, SettingsKeys::Password));
    store.sync();
}
