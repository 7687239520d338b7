#pragma once

#include <QString>

// German texts of the receiver commands that the text table does not hold.
namespace ReceiverTexts {
inline QString synopsis()
{
    return QStringLiteral("receiver get [--keep-bouquets]|put [--dry-run]|restore [SICHERUNG]|test|info");
}
inline QString modeNotReported()
{
    return QStringLiteral("Die DBox hat ihren Modus nicht gemeldet.");
}
inline QString channelNotReported()
{
    return QStringLiteral("Die DBox hat ihren aktuellen Sender nicht gemeldet.");
}

inline QString loginRejected()
{
    return QStringLiteral("Die DBox hat die Telnet-Anmeldung abgelehnt. Bitte prüfen Sie Benutzername und "
                          "Passwort in den Einstellungen.");
}

inline QString connectionClosed()
{
    return QStringLiteral("Die DBox hat die Telnet-Verbindung beendet, bevor die Dateien schreibbar gemacht "
                          "waren.");
}

inline QString conversationTimeout(int seconds)
{
    return QStringLiteral(
        "Die DBox hat über Telnet nicht wie erwartet geantwortet (keine Eingabeaufforderung "
        "nach %1 Sekunden). Die Dateien wurden nicht schreibbar gemacht.")
        .arg(seconds);
}

inline QString chmodFailed(const QString& output)
{
    return QStringLiteral("Die DBox konnte die Dateien nicht schreibbar machen:\n%1").arg(output);
}

inline QString superseded()
{
    return QStringLiteral("Die Telnet-Verbindung wurde von einer neueren Prüfung abgelöst.");
}

inline QString backupFailed(const QString& what)
{
    return QStringLiteral("Die Sicherung der Dateien der DBox ist fehlgeschlagen (%1); es wurde nichts "
                          "geschrieben.")
        .arg(what);
}

inline QString backupKept(const QString& folder)
{
    return QStringLiteral("Die bisherigen Dateien der DBox sind gesichert in %1.").arg(folder);
}

inline QString readBackMismatch(const QString& name)
{
    return QStringLiteral("%1 auf der DBox stimmt nicht mit dem Gesendeten überein. Die Übertragung ist "
                          "fehlgeschlagen; die Sicherung lässt sich mit „receiver restore“ zurückschreiben.")
        .arg(name);
}

inline QString readBackFailed()
{
    return QStringLiteral("Die geschriebenen Dateien ließen sich zur Kontrolle nicht von der DBox lesen.");
}

inline QString noBackup()
{
    return QStringLiteral("Es gibt keine Sicherung, die sich zurückschreiben ließe.");
}

inline QString unknownBackup(const QString& name)
{
    return QStringLiteral("Eine Sicherung „%1“ gibt es nicht.").arg(name);
}

inline QString dryRunDone()
{
    return QStringLiteral("Probelauf: nichts wurde auf die DBox geschrieben.");
}

inline QString emptyDatabase()
{
    return QStringLiteral("Die Datenbank enthält keine Sender; es wird nichts auf die DBox geschrieben.");
}

inline QString restored(const QString& name)
{
    return QStringLiteral("Die Sicherung %1 ist wieder auf der DBox.").arg(name);
}
} // namespace ReceiverTexts
