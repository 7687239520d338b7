#pragma once

#include "core/TextTable.h"
#include "core/UserText.h"

#include <QString>

// German texts of the receiver commands: the ones the text table does not hold, then those it holds, by
// name.
namespace ReceiverTexts {
// clang-format off
inline constexpr UserText
    modeNotReported{u"Die DBox hat ihren Modus nicht gemeldet."},
    channelNotReported{u"Die DBox hat ihren aktuellen Sender nicht gemeldet."},
    loginRejected{u"Die DBox hat die Telnet-Anmeldung abgelehnt. Bitte prüfen Sie Benutzername und Passwort in den Einstellungen."},
    connectionClosed{u"Die DBox hat die Telnet-Verbindung beendet, bevor die Dateien schreibbar gemacht waren."},
    conversationTimeout{u"Die DBox hat über Telnet nicht wie erwartet geantwortet (keine Eingabeaufforderung nach %1 Sekunden). Die Dateien wurden nicht schreibbar gemacht."},
    chmodFailed{u"Die DBox konnte die Dateien nicht schreibbar machen:\n%1"},
    superseded{u"Die Telnet-Verbindung wurde von einer neueren Prüfung abgelöst."},
    backupFailed{u"Die Sicherung der Dateien der DBox ist fehlgeschlagen (%1); es wurde nichts geschrieben."},
    backupKept{u"Die bisherigen Dateien der DBox sind gesichert in %1."},
    readBackMismatch{u"%1 auf der DBox stimmt nicht mit dem Gesendeten überein. Die Übertragung ist fehlgeschlagen; die Sicherung lässt sich mit „receiver restore“ zurückschreiben."},
    readBackFailed{u"Die geschriebenen Dateien ließen sich zur Kontrolle nicht von der DBox lesen."},
    noBackup{u"Es gibt keine Sicherung, die sich zurückschreiben ließe."},
    unknownBackup{u"Eine Sicherung „%1“ gibt es nicht."},
    dryRunDone{u"Probelauf: nichts wurde auf die DBox geschrieben."},
    unchangedNotWritten{u"Es wurde nichts geschrieben; mit --force werden die Dateien trotzdem neu auf die DBox geschrieben."},
    emptyDatabase{u"Die Datenbank enthält keine Sender; es wird nichts auf die DBox geschrieben."},
    restored{u"Die Sicherung %1 ist wieder auf der DBox."},
    transferFailed{u"Die Übertragung von %1 ist fehlgeschlagen: %2"},
    // `kanalwerk receiver info`: web server version, mode, current service id and name.
    info{u"Webserver-Version: %1\nModus: %2\nSender: %3 %4\n"},
    modeRadio{u"Radio"},
    modeTv{u"TV"},
    // The connection diagnosis and the ping report: the system's own lines.
    diagnosisVersion{u"Kanalwerk Version: %1"},
    diagnosisHost{u"Host IP: %1"},
    diagnosisPortFtp{u"Port: 21 (FTP)"},
    diagnosisPortTelnet{u"Port: 23 (Telnet)"},
    diagnosisUser{u"User name: '%1'"},
    diagnosisPassword{u"Password: '%1'"},
    diagnosisStatus{u"Status: %1"},
    pingButton{u"Ping DBox"},
    pingReport{u"IP Address: %1\nRoundtrip time (Milliseconds): %2\nPing Status: %3"};
// clang-format on

namespace detail {
inline QString receiverText(int entry)
{
    return TextTable::text(TextTable::dbInternet_Prozeduren, entry);
}
// The connection window: text 5 of dbInternet_Prozeduren.
inline QString connectionWindowText(int item)
{
    return TextTable::item(TextTable::dbInternet_Prozeduren, 5, item);
}
} // namespace detail

inline QString noAddress()
{
    return detail::receiverText(0);
}
// The probe before an upload found no services.xml.
inline QString servicesNotReadable()
{
    return detail::receiverText(3);
}
// The control client's web server does not answer.
inline QString receiverNotAnswering()
{
    return detail::receiverText(4);
}
// The socket state of the telnet job (0 to 9), or 10 when the FTP connection failed.
inline QString linkStateText(int state)
{
    return TextTable::item(TextTable::dbInternet_Prozeduren, 2, state);
}
// The chmod conversation after a successful upload is over.
inline QString filesTransferred()
{
    return TextTable::text(TextTable::dbDLprogress, 7);
}

// The connection window: headlines after TelnetResult "Err", "OK" and none yet, title, captions.
inline QString connectionFailed()
{
    return detail::connectionWindowText(0);
}
inline QString connectionWorks()
{
    return detail::connectionWindowText(3);
}
inline QString connectionPending()
{
    return detail::connectionWindowText(4);
}
inline QString connectionWindowTitle()
{
    return detail::connectionWindowText(5);
}
inline QString diagnosisLabel()
{
    return detail::connectionWindowText(1);
}
inline QString closeButton()
{
    return detail::connectionWindowText(2);
}
// Tooltip of the button that unfolds the diagnosis.
inline QString showDetails()
{
    return detail::connectionWindowText(6);
}
inline QString pingSent()
{
    return detail::receiverText(6);
}
} // namespace ReceiverTexts
