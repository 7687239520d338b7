#pragma once

#include <QString>

// The "login" settings of a test receiver on a loopback address (never the default address).
void useReceiver(const QString& address, const QString& password = QStringLiteral("vkrz7"));
