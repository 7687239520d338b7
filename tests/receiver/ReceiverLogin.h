#pragma once

#include "Settings.h"
#include "SettingsKeys.h"

// The "login" settings of a test receiver on a loopback address (never the default address).
inline void useReceiver(const QString& address, const QString& password = QStringLiteral("vkrz7"))
{
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, address);
    Settings::write(SettingsKeys::Login, SettingsKeys::Username, QStringLiteral("root"));
    Settings::write(SettingsKeys::Login, SettingsKeys::Password, password);
    Settings::write(SettingsKeys::Login, SettingsKeys::Pfad, QStringLiteral("/var/tuxbox/config/zapit/"));
    Settings::write(SettingsKeys::Login, SettingsKeys::CnfDir, QStringLiteral("/var/tuxbox/config/"));
}
