#pragma once

#include "core/UserText.h"

#include <QString>

// German texts of the encoder subsystem (ID3 tags, LAME pipeline, command line).
namespace EncoderTexts {
// clang-format off
inline constexpr UserText
    notMp3Path{u"Keine MP3-Datei (die Endung ist nicht .mp3)."},
    cannotOpen{u"%1 lässt sich nicht öffnen."},
    cannotRead{u"%1 lässt sich nicht lesen."},
    cannotWrite{u"%1 lässt sich nicht schreiben."},
    noId3v2{u"Kein ID3v2-Tag."},
    noId3v1{u"Kein ID3v1-Tag."},
    id3Version{u"ID3v2.%1 wird nicht unterstützt."},
    id3BadSize{u"Die Größe des ID3v2-Tags ist beschädigt."},
    id3PastEnd{u"Das ID3v2-Tag reicht über das Dateiende hinaus."},
    id3Compressed{u"Das ID3v2-Tag ist komprimiert."},
    id3BadExtendedHeader{u"Der erweiterte ID3v2-Kopf ist beschädigt."},
    id3FramePastTag{u"Der ID3v2-Rahmen %1 reicht über das Tag hinaus."},
    id3EmptyFrame{u"Der ID3v2-Rahmen %1 ist leer."},
    id3NoArtistTitle{u"Das ID3v2-Tag hat keinen Interpreten oder Titel."},
    fileTooShort{u"Die Datei ist kürzer als ein ID3v1-Tag."},
    wavTruncated{u"%1 ist kürzer als ihr Kopf angibt: %2 von %3 Bytes Audiodaten wurden kodiert."},
    optionNeedsValue{u"%1 braucht einen Wert."},
    badPreset{u"Ungültige Voreinstellung %1 (erlaubt: -1 bis 14)."},
    wavMissing{u"%1 gibt es nicht."},
    mp3Exists{u"%1 gibt es schon oder der Name ist leer; vorhandene Dateien werden nicht überschrieben."},
    encodeCancelled{u"Abgebrochen; es wurde keine MP3-Datei geschrieben."},
    noTags{u"%1 hat kein ID3-Tag."},
    noSpaceLeft{u"Kein Platz mehr auf dem Datenträger von %1: %2 wurde nicht geschrieben, die Datei bleibt unverändert. Bitte Platz schaffen und es noch einmal versuchen."},
    writeFailedKept{u"%1 ließ sich nicht schreiben (%2); die Datei bleibt unverändert."},
    tagDamaged{u"%1: ID3-Tag beschädigt (%2)"};
// clang-format on

inline QString progress(double percent)
{
    return QStringLiteral("Kodiere: %1 %").arg(percent, 5, 'f', 1);
}
} // namespace EncoderTexts
