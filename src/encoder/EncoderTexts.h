/*
 * German messages for the encoder's tag reading and writing, LAME encoding and command line, each
 * kept as a constant UserText. Callers invoke a text like a function, handing it the values for
 * its %1, %2 and %3 placeholders, as EncoderCommands does with optionNeedsValue(args->at(i)) and
 * cannotRename(from, to, reason). Some texts serve as whole messages, while short fragments such
 * as lameOutOfMemory or lameCode fill the %2 of lameFailed. The ranges a text promises, such as -1
 * to 14 in badPreset, must agree with the checks in the code that issues it.
 */
#pragma once

#include "core/InterfaceLocale.h"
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
    tagDamaged{u"%1: ID3-Tag beschädigt (%2)"},
    // Errors of the encode, each with its number after it.
    wavNotSupported{u"%1 ist keine 16-Bit-PCM-WAV-Datei mit einem oder zwei Kanälen; bitte in dieses Format umwandeln (z. B. mit sox) und erneut kodieren."},
    wavCannotOpen{u"%1 lässt sich nicht öffnen; bitte prüfen, ob die Datei da ist und gelesen werden darf."},
    wavNotWave{u"%1 ist keine WAV-Datei (kein RIFF-WAVE-Kopf); nur WAV-Dateien lassen sich kodieren."},
    wavNoFormat{u"%1 hat keinen Formatblock (fmt); die Datei ist beschädigt und lässt sich nicht kodieren."},
    wavBadFormat{u"Der Formatblock von %1 ist beschädigt; die Datei lässt sich nicht kodieren."},
    wavNoData{u"%1 hat keinen Datenblock (data); die Datei ist beschädigt und lässt sich nicht kodieren."},
    wavNoAudio{u"%1 enthält keine Audiodaten; es gibt nichts zu kodieren."},
    wavReadFailed{u"Lesefehler in %1 nach %2 von %3 Bytes Audiodaten; es wurde keine MP3-Datei geschrieben. Bitte den Datenträger prüfen und erneut kodieren."},
    wavShortRead{u"%1 endet nach %2 von %3 Bytes Audiodaten, die Datei wurde beim Lesen gekürzt; es wurde keine MP3-Datei geschrieben."},
    outOfMemory{u"Zu wenig Arbeitsspeicher, um %1 zu kodieren; bitte andere Programme schließen und erneut versuchen."},
    lameFailed{u"Der LAME-Kodierer konnte %1 nicht kodieren: %2. Bitte eine andere Voreinstellung wählen und erneut kodieren."},
    lameInvalidFormat{u"ungültiges Format"},
    lameInvalidParameters{u"ungültige Einstellungen (Voreinstellung, Bitrate oder Abtastrate)"},
    lameOutOfMemory{u"zu wenig Speicher"},
    lameNotReady{u"der Kodierer ist nicht eingerichtet"},
    lameBufferTooSmall{u"der Ausgabepuffer ist zu klein"},
    lameCode{u"Fehler %1"},
    mp3CannotCreate{u"%1 lässt sich nicht anlegen (%2); bitte prüfen, ob der Ordner %3 da ist und beschrieben werden darf."},
    mp3WriteFailed{u"%1 lässt sich nicht schreiben (%2); es wurde keine MP3-Datei angelegt. Bitte den Ordner %3 prüfen und erneut kodieren."},
    mp3Internal{u"Interner Fehler beim Schreiben von %1; es wurde keine MP3-Datei angelegt."},
    diskFull{u"Kein Platz mehr auf dem Datenträger von %1; die MP3-Datei wurde nicht geschrieben. Bitte Platz schaffen und erneut kodieren."},
    cannotRename{u"%1 lässt sich nicht in %2 umbenennen: %3"};
// clang-format on

inline QString progress(double percent)
{
    // The number comes with one decimal in the interface locale and is right-aligned to a width of
    // 5, so 0.0 shows as "  0.0" and 100.0 fills all five places. runEncode writes each update
    // after a carriage return on the same line, so this fixed width lets every new value fully
    // cover the previous one, with no leftover characters.
    return UserText{u"Kodiere: %1 %"}().arg(InterfaceLocale::decimal(percent, 1), 5);
}
} // namespace EncoderTexts
