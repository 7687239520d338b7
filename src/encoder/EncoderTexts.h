#pragma once

#include <QString>

// German texts of the encoder subsystem (ID3 tags, LAME pipeline, command line).
namespace EncoderTexts {
inline QString notMp3Path()
{
    return QStringLiteral("Keine MP3-Datei (die Endung ist nicht .mp3).");
}
inline QString cannotOpen(const QString& path)
{
    return QStringLiteral("%1 lässt sich nicht öffnen.").arg(path);
}
inline QString cannotRead(const QString& path)
{
    return QStringLiteral("%1 lässt sich nicht lesen.").arg(path);
}
inline QString cannotWrite(const QString& path)
{
    return QStringLiteral("%1 lässt sich nicht schreiben.").arg(path);
}
inline QString noId3v2()
{
    return QStringLiteral("Kein ID3v2-Tag.");
}
inline QString noId3v1()
{
    return QStringLiteral("Kein ID3v1-Tag.");
}
inline QString id3Version(int major)
{
    return QStringLiteral("ID3v2.%1 wird nicht unterstützt.").arg(major);
}
inline QString id3BadSize()
{
    return QStringLiteral("Die Größe des ID3v2-Tags ist beschädigt.");
}
inline QString id3PastEnd()
{
    return QStringLiteral("Das ID3v2-Tag reicht über das Dateiende hinaus.");
}
inline QString id3Compressed()
{
    return QStringLiteral("Das ID3v2-Tag ist komprimiert.");
}
inline QString id3BadExtendedHeader()
{
    return QStringLiteral("Der erweiterte ID3v2-Kopf ist beschädigt.");
}
inline QString id3FramePastTag(const QString& id)
{
    return QStringLiteral("Der ID3v2-Rahmen %1 reicht über das Tag hinaus.").arg(id);
}
inline QString id3EmptyFrame(const QString& id)
{
    return QStringLiteral("Der ID3v2-Rahmen %1 ist leer.").arg(id);
}
inline QString id3NoArtistTitle()
{
    return QStringLiteral("Das ID3v2-Tag hat keinen Interpreten oder Titel.");
}
inline QString fileTooShort()
{
    return QStringLiteral("Die Datei ist kürzer als ein ID3v1-Tag.");
}
inline QString wavTruncated(const QString& path, qint64 present, qint64 declared)
{
    return QStringLiteral("%1 ist kürzer als ihr Kopf angibt: %2 von %3 Bytes Audiodaten wurden kodiert.")
        .arg(path)
        .arg(present)
        .arg(declared);
}
inline QString optionNeedsValue(const QString& option)
{
    return QStringLiteral("%1 braucht einen Wert.").arg(option);
}
inline QString badPreset(const QString& value)
{
    return QStringLiteral("Ungültige Voreinstellung %1 (erlaubt: -1 bis 14).").arg(value);
}
inline QString wavMissing(const QString& path)
{
    return QStringLiteral("%1 gibt es nicht.").arg(path);
}
inline QString mp3Exists(const QString& path)
{
    return QStringLiteral(
        "%1 gibt es schon oder der Name ist leer; vorhandene Dateien werden nicht überschrieben.")
        .arg(path);
}
inline QString progress(double percent)
{
    return QStringLiteral("Kodiere: %1 %").arg(percent, 5, 'f', 1);
}
inline QString encodeCancelled()
{
    return QStringLiteral("Abgebrochen; es wurde keine MP3-Datei geschrieben.");
}
inline QString noTags(const QString& path)
{
    return QStringLiteral("%1 hat kein ID3-Tag.").arg(path);
}
} // namespace EncoderTexts
