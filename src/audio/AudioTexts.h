#pragma once

#include <QString>

// Texts of the track audio module: the reader's own messages as they stand, and German notes.
namespace AudioTexts {
inline const QString OpenError = QStringLiteral("Error opening input file, rc = ");
inline const QString NotWave = QStringLiteral("Not a wave file: ");
inline const QString NoFormatChunk = QStringLiteral("Couldn't get format chunk");
inline const QString FormatReadError = QStringLiteral("Error reading format");
inline const QString NoDataChunk = QStringLiteral("Couldn't get data chunk");

inline const QString MarginMissing
    = QStringLiteral("Keine Randdatei gefunden: die Spur wird ohne Ränder geladen.");
inline const QString MarginDamaged = QStringLiteral(
    "Die Randdatei ist beschädigt oder gehört nicht zu dieser Spur: die Spur wird ohne Ränder geladen.");
inline const QString TooLarge = QStringLiteral("Die Spur ist zu groß, um sie im Speicher zu bearbeiten.");
inline const QString OutOfMemory = QStringLiteral("Nicht genug Speicher für die Spur.");
inline const QString BadRange = QStringLiteral("Ungültiger Bereich: %1 bis %2 (Spurlänge %3 Frames).");
inline const QString NothingLoaded = QStringLiteral("Es ist keine Spur geladen.");
inline const QString UnsupportedFormat
    = QStringLiteral("Nur PCM mit 1 oder 2 Kanälen und 8 oder 16 Bit kann wiedergegeben werden.");
inline const QString NoOutput = QStringLiteral("Es ist kein Audioausgang vorhanden.");
inline const QString OutputFailed
    = QStringLiteral("Die Wiedergabe konnte nicht gestartet werden (Fehler %1).");
inline const QString WriteFailed = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2");
} // namespace AudioTexts
