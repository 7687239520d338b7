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
inline const QString InputMissing = QStringLiteral("Die Datei %1 gibt es nicht.");
inline const QString NotUsableWav = QStringLiteral("%1 ist keine lesbare WAV-Datei: %2");
inline const QString NotPcm = QStringLiteral(
    "%1 enthält kein PCM mit 8 oder 16 Bit in Mono oder Stereo und kann nicht geteilt werden.");
inline const QString Truncated = QStringLiteral(
    "%1 ist abgeschnitten: %2 von %3 Byte Audiodaten sind vorhanden. Die Datei wird nicht geteilt.");
inline const QString SplitFailed = QStringLiteral("Das Teilen von %1 wurde abgebrochen.");
inline const QString NoRecordFolder
    = QStringLiteral("Kein Aufnahmeordner: mit --into ORDNER angeben oder in den Einstellungen wählen.");
inline const QString SplitUsage = QStringLiteral("split EINGABE.wav [--into ORDNER] [--noise-level N]");
inline const QString SplitDescription = QStringLiteral(
    "eine aufgenommene WAV-Datei an Pausen in Titel teilen (Titel- und Randdateien, Katalogeinträge)");
inline const QString DevicesUsage = QStringLiteral("devices");
inline const QString DevicesDescription
    = QStringLiteral("die Aufnahmegeräte mit Nummer, Beschreibung und Formaten zeigen (* = gewählt)");
inline const QString BadNoiseLevel = QStringLiteral("--noise-level braucht eine Zahl größer als 0.");
inline const QString DeviceMissing = QStringLiteral(
    "Das gewählte Aufnahmegerät (%1) ist nicht mehr vorhanden. Bitte unter Aufnahmegerät neu wählen.");
inline const QString FormatUnsupported
    = QStringLiteral("Das Aufnahmegerät %1 kann im gewählten Aufnahmeformat nicht aufnehmen.");
inline const QString DeviceFailed
    = QStringLiteral("Das Aufnahmegerät %1 lässt sich nicht öffnen (Fehler %2).");
inline const QString EpgLost = QStringLiteral(
    "Die DBox antwortet nicht auf die Abfrage der Programminformation. Die Aufnahme läuft weiter; die Titel "
    "werden jetzt an Pausen oder mit „Titel trennen“ geteilt.");
// The system's own text when there is no mixer.
inline const QString NoMixer = QStringLiteral("No mixer found!");
// Shown instead of the text table's wording: recording is refused, the program goes on.
inline const QString NoQualifyingDevice
    = QStringLiteral("Es wurde kein Aufnahmegerät gefunden, das mit 44,1 kHz in "
                     "Stereo und 16 Bit aufnehmen kann. Aufnehmen ist nicht möglich.");
inline const QString OutOfMemory = QStringLiteral(
    "Nicht genug Arbeitsspeicher für die Aufnahme: ein Teil der Aufnahme ist verloren gegangen.");
inline const QString RecordUsage = QStringLiteral("record [--seconds N] [--service KANAL-ID] [--no-epg]");
inline const QString RecordDescription
    = QStringLiteral("ohne Fenster aufnehmen: vom gespeicherten Aufnahmegerät, Titel nach "
                     "Programminformation oder Pausen, bis N "
                     "Sekunden vergangen sind oder Strg+C");
inline const QString RecordingFrom = QStringLiteral("Aufnahme von %1 (%2)");
// The recording window.
// The folder picker's own prompt.
inline const QString FolderPrompt = QStringLiteral("Aufnahmeordner für .WAV-Files:");
inline const QString NoTray = QStringLiteral(
    "Diese Arbeitsoberfläche hat keinen Infobereich: „In den Infobereich“ ist nicht möglich, das Fenster "
    "lässt sich nur minimieren.");
inline const QString RecordingNotStarted = QStringLiteral("Die Aufnahme wurde nicht gestartet.");
} // namespace RecorderTexts
