#pragma once

#include "core/UserText.h"

#include <QString>

// German texts of the platform layer.
namespace PlatformTexts {
// clang-format off
inline constexpr UserText
    wavOpenFailed{u"Die Datei lässt sich nicht öffnen."},
    wavNotWave{u"Die Datei ist keine WAV-Datei."},
    wavNoFormat{u"Die WAV-Datei hat keinen Formatblock."},
    wavBadFormat{u"Der Formatblock der WAV-Datei ist unvollständig."},
    wavNoData{u"Die WAV-Datei hat keinen Datenblock."},
    noMixer{u"No mixer found!"};
// clang-format on
} // namespace PlatformTexts
