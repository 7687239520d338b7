#pragma once

#include "core/UserText.h"

#include <QString>

// German texts of the recorder engine that the text table does not hold.
namespace RecorderTexts {
// clang-format off
// The system's own text for a header write without a path.
inline constexpr UserText
    filenameMissing{u"Filename missing"},
    tooLarge{u"Die Datei %1 würde größer als 4 GiB; WAV-Dateien können das nicht."},
    cannotWrite{u"Schreibfehler in %1: %2"},
    notMarginFile{u"%1 ist keine Randdatei einer Aufnahme."},
    // The base name and the highest number: "A - B bis A - B98".
    noFreeName{u"Für „%1“ ist kein freier Dateiname mehr frei (%1 bis %1%2 sind belegt)."},
    folderMissing{u"Der Aufnahmeordner %1 fehlt oder ist nicht beschreibbar."},
    notUsableWav{u"%1 ist keine lesbare WAV-Datei: %2"},
    notPcm{u"%1 enthält kein PCM mit 8 oder 16 Bit in Mono oder Stereo und kann nicht geteilt werden."},
    truncated{u"%1 ist abgeschnitten: %2 von %3 Byte Audiodaten sind vorhanden. Die Datei wird nicht geteilt."},
    splitFailed{u"Das Teilen von %1 wurde abgebrochen."},
    noRecordFolder{u"Kein Aufnahmeordner: mit --into ORDNER angeben oder in den Einstellungen wählen."},
    splitUsage{u"split EINGABE.wav [--into ORDNER] [--noise-level N]"},
    splitDescription{u"eine aufgenommene WAV-Datei an Pausen in Titel teilen (Titel- und Randdateien, Katalogeinträge)"},
    devicesUsage{u"devices"},
    devicesDescription{u"die Aufnahmegeräte mit Nummer, Beschreibung und Formaten zeigen (* = gewählt)"},
    badNoiseLevel{u"--noise-level braucht eine Zahl größer als 0."},
    deviceMissing{u"Das gewählte Aufnahmegerät (%1) ist nicht mehr vorhanden. Bitte unter Aufnahmegerät neu wählen."},
    formatUnsupported{u"Das Aufnahmegerät %1 kann im gewählten Aufnahmeformat nicht aufnehmen."},
    deviceFailed{u"Das Aufnahmegerät %1 lässt sich nicht öffnen (Fehler %2)."},
    deviceLost{u"Das Aufnahmegerät %1 liefert keinen Ton mehr (Fehler %2). Die Aufnahme ist beendet; die fertigen Titel sind gespeichert."},
    epgLost{u"Die DBox antwortet nicht auf die Abfrage der Programminformation. Die Aufnahme läuft weiter; die Titel werden jetzt an Pausen oder mit „Titel trennen“ geteilt."},
    // The system's own text when there is no mixer.
    // Shown instead of the text table's wording: recording is refused, the program goes on.
    noQualifyingDevice{u"Es wurde kein Aufnahmegerät gefunden, das mit 44,1 kHz in Stereo und 16 Bit aufnehmen kann. Aufnehmen ist nicht möglich."},
    outOfMemory{u"Nicht genug Arbeitsspeicher für die Aufnahme: ein Teil der Aufnahme ist verloren gegangen."},
    recordUsage{u"record [--seconds N] [--service KANAL-ID] [--no-epg]"},
    recordDescription{u"ohne Fenster aufnehmen: vom gespeicherten Aufnahmegerät, Titel nach Programminformation oder Pausen, bis N Sekunden vergangen sind oder Strg+C"},
    recordingFrom{u"Aufnahme von %1 (%2)"},
    // The recording window.
    // The folder picker's own prompt.
    folderPrompt{u"Aufnahmeordner für .WAV-Files:"},
    noTray{u"Diese Arbeitsoberfläche hat keinen Infobereich: „In den Infobereich“ ist nicht möglich, das Fenster lässt sich nur minimieren."},
    recordingNotStarted{u"Die Aufnahme wurde nicht gestartet."},
    // The tray tip and the minimised caption.
    tipInTrack{u"%1\nTracks: %2"},
    tipIdle{u"Kanalwerk (%1)\nTracks: %2 "},
    tipEncoding{u"Kanalwerk\n%1%2)"},
    captionOneTrack{u"%1 - 1 Track"},
    captionTracks{u"%1 - %2 Tracks"},
    freeMegabytes{u"%1 MByte"};
// clang-format on
} // namespace RecorderTexts
