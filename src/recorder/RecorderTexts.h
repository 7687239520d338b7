#pragma once

#include <QString>

// German texts of the recorder engine that the text table does not hold.
namespace RecorderTexts {
// The system's own text for a header write without a path.
inline const QString FilenameMissing = QStringLiteral("Filename missing");
inline const QString TooLarge
    = QStringLiteral("Die Datei %1 würde größer als 4 GiB; WAV-Dateien können das nicht.");
inline const QString CannotOpen = QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2");
inline const QString CannotWrite = QStringLiteral("Schreibfehler in %1: %2");
inline const QString CannotRead = QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2");
inline const QString NotMarginFile = QStringLiteral("%1 ist keine Randdatei einer Aufnahme.");
inline const QString NoFreeName
    = QStringLiteral("Für „%1“ ist kein freier Dateiname mehr frei (%1 bis %198 sind belegt).");
inline const QString FolderMissing
    = QStringLiteral("Der Aufnahmeordner %1 fehlt oder ist nicht beschreibbar.");
} // namespace RecorderTexts
