#pragma once

#include <QString>

// German texts of the platform layer.
namespace PlatformTexts {
inline QString wavOpenFailed()
{
    return QStringLiteral("Die Datei lässt sich nicht öffnen.");
}
inline QString wavNotWave()
{
    return QStringLiteral("Die Datei ist keine WAV-Datei.");
}
inline QString wavNoFormat()
{
    return QStringLiteral("Die WAV-Datei hat keinen Formatblock.");
}
inline QString wavBadFormat()
{
    return QStringLiteral("Der Formatblock der WAV-Datei ist unvollständig.");
}
inline QString wavNoData()
{
    return QStringLiteral("Die WAV-Datei hat keinen Datenblock.");
}
} // namespace PlatformTexts
