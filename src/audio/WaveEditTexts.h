#pragma once

#include <QString>

// Texts of the wave editor that the text table does not hold.
namespace WaveEditTexts {
inline const QString EncodingRunning
    = QStringLiteral("Während MP3-Dateien erstellt werden, können keine Titel bearbeitet werden.");
inline const QString NoEncodingWindow = QStringLiteral("Das Fenster MP3-Erstellung ist nicht geladen.");
inline const QString Pointer = QStringLiteral("Zeiger: ");
inline const QString UndoTip = QStringLiteral("Letzte Änderung an diesem Titel rückgängig machen (Strg+Z)");
inline const QString Undo = QStringLiteral("Rückgängig");
inline const QString Save = QStringLiteral("Speichern");
inline const QString DeleteFailed = QStringLiteral("Die Datei %1 konnte nicht gelöscht werden.");
} // namespace WaveEditTexts
