/*
 * Writes the five login settings for a test receiver: the given address and password, the user
 * root, and fixed zapit and config folder paths.
 */
#include "tests/support/ReceiverLogin.h"

#include "core/Settings.h"
#include "core/SettingsKeys.h"

void useReceiver(const QString& address, const QString& password)
{
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, address);
    Settings::write(SettingsKeys::Login, SettingsKeys::Username, QStringLiteral("root"));
    Settings::write(SettingsKeys::Login, SettingsKeys::Password, password);
    Settings::write(SettingsKeys::Login, SettingsKeys::Pfad, QStringLiteral("/var/tuxbox/config/zapit/"));
    Settings::write(SettingsKeys::Login, SettingsKeys::CnfDir, QStringLiteral("/var/tuxbox/config/"));
}
