#pragma once

#include <QString>

// German texts of the receiver commands that the text table does not hold.
namespace ReceiverTexts {
inline QString synopsis()
{
    return QStringLiteral("receiver get [--keep-bouquets]|put|test|info");
}
inline QString modeNotReported()
{
    return QStringLiteral("Die DBox hat ihren Modus nicht gemeldet.");
}
inline QString channelNotReported()
{
    return QStringLiteral("Die DBox hat ihren aktuellen Sender nicht gemeldet.");
}
} // namespace ReceiverTexts
