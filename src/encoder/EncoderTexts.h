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
} // namespace EncoderTexts
