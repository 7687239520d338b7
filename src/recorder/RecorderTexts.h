#pragma once

#include "core/TextTable.h"
#include "core/UserText.h"

#include <QString>
#include <QStringList>

// German texts of the recorder and its windows: its own, then the text table's by name.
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
    noInputDevice{u"Es ist kein Aufnahmegerät vorhanden. Bitte prüfen, ob der Tondienst (PulseAudio oder PipeWire) läuft und eine Tonquelle angeschlossen ist, und dann unter „Einstellungen“ → „Aufnahmegerät“ eines wählen."},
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
    folderPrompt{u"Aufnahmeordner für die WAV-Dateien wählen"},
    trackFrame{u"Aktueller Titel"},
    noTray{u"Diese Arbeitsoberfläche hat keinen Infobereich: „In den Infobereich“ ist nicht möglich, das Fenster lässt sich nur minimieren."},
    // The capture's error first.
    recordingNotStarted{u"%1\nDie Aufnahme wurde nicht gestartet."},
    // The tray tip and the minimised caption.
    tipInTrack{u"%1\nTracks: %2"},
    tipIdle{u"Kanalwerk (%1)\nTracks: %2 "},
    tipEncoding{u"Kanalwerk\n%1%2)"},
    captionOneTrack{u"%1 - 1 Track"},
    captionTracks{u"%1 - %2 Tracks"},
    freeMegabytes{u"%1 MByte"},
    // The file, the data size its header states, the bytes that follow the header.
    dataSizeDisagrees{u"Der Kopf von %1 nennt %2 Byte Audiodaten, dahinter stehen aber %3 Byte (so hinterlässt es eine abgebrochene Aufnahme). Geteilt wird alles, was in der Datei steht."},
    // The device window: the trail slider's value.
    trailSeconds{u"%1 s"},
    // Before the program ends during a recording: the seconds since the last cut.
    quitLosesRecording{u"Es läuft eine Aufnahme. Beim Beenden endet sie, und die letzten %1 s (der Titel, der gerade läuft) werden nicht gespeichert."},
    // The journal of the running track (crash safety) and its rescue.
    journalFailed{u"Die Sicherungsdatei der laufenden Aufnahme (%1) lässt sich nicht schreiben: %2\nDie Aufnahme läuft weiter, ist aber bei einem Absturz nicht mehr geschützt."},
    rescuedName{u"%1 (gerettet)"},
    // The track's label, its length in seconds, its file, the folder.
    rescued{u"Eine abgebrochene Aufnahme wurde gerettet: „%1“ (%2 s) liegt jetzt als %3 in %4."},
    rescueFailed{u"Die abgebrochene Aufnahme %1 ließ sich nicht retten: %2\nDie Sicherungsdatei bleibt liegen; der nächste Start versucht es wieder."},
    journalLive{u"%1 gehört zu einer noch laufenden Aufnahme und bleibt unberührt."},
    notJournal{u"%1 ist keine lesbare Sicherungsdatei einer Aufnahme und bleibt unberührt."},
    nothingToRescue{u"In %1 liegt keine abgebrochene Aufnahme."},
    recoverUsage{u"recover [ORDNER]"},
    recoverDescription{u"Aufnahmen retten, die ein abgestürztes oder beendetes Kanalwerk mitten im Titel hinterlassen hat (Titel „… (gerettet)“ mit Katalogeintrag)"},
    // A track whose catalogue row or files could not be written: its audio under a name of its own.
    asideName{u"%1 (nicht eingetragen)"},
    trackSetAside{u"Der Titel „%1“ ließ sich nicht speichern: %2\nSeine Aufnahme liegt ohne Katalogeintrag in %3. Teilen Sie diese Datei mit „kanalwerk split“ oder tragen Sie den Titel von Hand nach."},
    trackLost{u"Der Titel „%1“ ließ sich nicht speichern: %2\nAuch als eigene Datei ließ er sich weder im Aufnahmeordner %3 noch in %4 ablegen; seine Aufnahme ist verloren. Prüfen Sie freien Platz und Schreibrechte des Aufnahmeordners."},
    // The name of a track in those messages when it has none.
    unnamedTrack{u"ohne Namen"},
    // After a cut made by hand (the mark on the meter, the track button).
    manualCut{u"Von Hand getrennt, ein neuer Titel beginnt."},
    // The status after Stop: what was kept and where.
    stopNoTrack{u"Aufnahme beendet. Es wurde kein Titel gespeichert."},
    stopTracks{u"Aufnahme beendet: %1 Titel in %2 gespeichert: %3"},
    moreTracks{u"%1 und %2 weitere"},
    // The service list: a radio service of the channel list the recorder has not heard yet.
    serviceNotSeen{u"%1 (noch ohne Titelinformation)"},
    serviceListTip{u"Oben die Musiksender, deren Titelinformation Kanalwerk schon kennt; darunter die übrigen Radiosender der Kanalliste. Die Wahl schaltet die DBox auf den Sender um."},
    noRadioServices{u"Keine Radiosender in der Kanalliste – im Fenster „Transponder“ mit „Übertragung → Von der DBox holen“ laden"},
    switchingService{u"Die DBox wird auf „%1“ umgeschaltet …"},
    serviceNotSwitched{u"Die DBox ließ sich nicht auf „%1“ umschalten; der bisherige Sender bleibt."};
// clang-format on

namespace detail {
// The recording window's group: text 0 holds its captions, text 1 the record toggle's texts, text 3 its
// messages and status lines.
inline QString recorderItem(int entry, int item)
{
    return TextTable::item(TextTable::dbAufnahme, entry, item);
}
inline QString message(int item)
{
    return recorderItem(3, item);
}
// Text 0 of the device window's group: its captions and its one message.
inline QString devicesItem(int item)
{
    return TextTable::item(TextTable::dbfrmDevices, 0, item);
}
} // namespace detail

// Captions of the recording window (items of text 0).
enum Caption
{
    LevelLabel = 0,
    TrackProgressLabel = 1,
    GenreLabel = 2,
    ArtistLabel = 3,
    TitleLabel = 4,
    AlbumLabel = 5,
    YearLabel = 6,
    StartRecording = 7,
    KeepTrack = 8,
    // The frame of the three keep options.
    AutoKeep = 9,
    KeepNone = 10,
    KeepAll = 11,
    KeepByLibrary = 12,
    SettingsMenu = 13,
    RecordFolderMenu = 14,
    LibraryMenu = 15,
    FileMenu = 16,
    EncodeMenu = 17,
    SplitTrack = 18,
    ExtrasMenu = 19,
    DeviceMenu = 20,
    ClearChannelsMenu = 21,
    Refresh = 22,
    // The legend of the box colours.
    NewLegend = 23,
    InCatalogueLegend = 24,
    ToBackgroundMenu = 25,
    ChannelsMenu = 26,
    BouquetsMenu = 27,
    ExitMenu = 28,
    WaveEditorMenu = 30,
    QuitProgram = 31,
    EndButton = 32,
    ArtistInfoTip = 33,
};
inline QString caption(Caption item)
{
    return detail::recorderItem(0, item);
}

// The window's caption; it also heads the tray tip.
inline QString recorderCaption()
{
    return detail::message(15);
}
inline QString channelLabel()
{
    return detail::message(13);
}
inline QString helpMenu()
{
    return detail::message(16);
}
inline QString aboutMenu()
{
    return detail::message(17);
}
// Tray menu entries.
inline QString stopRecordingMenu()
{
    return detail::message(22);
}
inline QString restoreWindowMenu()
{
    return detail::message(23);
}
// The record toggle's caption while it is pressed.
inline QString stopToggle()
{
    return detail::recorderItem(1, 1);
}
inline QString recordFolderNotChosen()
{
    return detail::recorderItem(1, 0);
}
inline QString channelNotFound()
{
    return detail::message(20);
}
inline QString clearChannelsQuestion()
{
    return detail::message(21);
}
inline QString noTracksToEdit()
{
    return detail::message(25);
}
inline QString loadingProgrammeInfo()
{
    return detail::message(19);
}
inline QString noTimeFromReceiver()
{
    return detail::message(18);
}

// The warning line while recording.
inline QString waitingForTitleInfo()
{
    return detail::message(12);
}
inline QString noTitleInfoRecording()
{
    return detail::message(4) + detail::message(5) + QLatin1Char('\n') + detail::message(6);
}
inline QString noTitleInfoSplitting()
{
    return detail::message(4) + detail::message(5) + QLatin1Char('\n') + detail::message(3);
}
inline QString recordingCurrentTrack()
{
    return detail::message(5) + QLatin1Char('\n') + detail::message(6);
}
inline QString waitingForNextTrack()
{
    return detail::message(5) + QLatin1Char('\n') + detail::message(7);
}
// After a cut at a pause (no programme information) and after a change of title.
inline QString pauseFound()
{
    return detail::message(10) + QLatin1Char('\n') + detail::message(6);
}
inline QString manualCutMade(bool noEpg)
{
    return manualCut() + QLatin1Char('\n') + detail::message(noEpg ? 6 : 12);
}
inline QString titleChanged()
{
    return detail::message(11) + QLatin1Char('\n') + detail::message(12);
}
inline QString bufferOverflow()
{
    return detail::message(27);
}
// The end line: the event's end as "hh:mm:ss".
inline QString eventEnds(const QString& time)
{
    return detail::message(8) + time;
}
// The end line without programme information: the time since the track began as "mm:ss".
inline QString trackDuration(qint64 seconds)
{
    return detail::message(14)
        + QString::asprintf("%02lld:%02lld", static_cast<long long>(seconds / 60 % 100),
            static_cast<long long>(seconds % 60));
}

// The status line without and with the free space of the recording folder's drive.
inline QString tracksRecorded(int tracks)
{
    return detail::message(0) + QString::number(tracks);
}
inline QString tracksRecordedAndSpace(int tracks, const QString& megabytes)
{
    return tracksRecorded(tracks) + detail::message(1) + freeMegabytes(megabytes);
}
// The tray tip while the encoding window works: its position text follows.
inline QString trayTipEncoding(const QString& position)
{
    return tipEncoding(detail::message(26), position);
}

// The device window.
inline QString devicesTitle()
{
    return detail::devicesItem(0);
}
inline QString inputDeviceLabel()
{
    return detail::devicesItem(1);
}
inline QString captureFormatLabel()
{
    return detail::devicesItem(2);
}
inline QString trailSecondsLabel()
{
    return detail::devicesItem(4);
}
// The wording that ends the program; the devices command prints it when there is no device.
inline QString noQualifyingDeviceEnds()
{
    return detail::devicesItem(3);
}
// Names of the capture formats; item n names format bit 1 << n.
inline QStringList captureFormatNames()
{
    return TextTable::items(TextTable::dbfrmDevices, 1);
}
} // namespace RecorderTexts
