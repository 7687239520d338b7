#pragma once

#include "TextTable.h"

#include <QString>

// German texts of the channel and bouquet windows that the text table does not hold, and the text-table
// messages they compose.
namespace ChannelsTexts {
// A bouquet is gone for good once deleted: the question before it.
inline QString deleteBouquetQuestion(const QString& name)
{
    return QStringLiteral("Soll das Bouquet „%1“ mit allen seinen Sendern gelöscht werden?").arg(name);
}
// "The entry could not be moved" with the reason below it.
inline QString entryNotMoved(const QString& error)
{
    return TextTable::text(TextTable::dbBouquet, 10) + QLatin1Char('\n') + error;
}
// An entry id of a window no longer names the service that window shows.
inline QString staleEntry(const QString& name)
{
    return QStringLiteral("Die Liste zeigte einen veralteten Stand: der Eintrag „%1“ steht dort nicht mehr. "
                          "Die Listen sind jetzt neu geladen; bitte noch einmal versuchen.")
        .arg(name);
}

inline QString alreadyInBouquet(const QString& name, const QString& bouquet)
{
    return QStringLiteral("Der Sender „%1“ steht schon im Bouquet „%2“.").arg(name, bouquet);
}

inline QString firstStartQuestion()
{
    return QStringLiteral("Die Adresse der DBox ist noch nicht eingestellt. Ohne sie lassen sich keine "
                          "Senderlisten holen oder schreiben.\n\nJetzt die Einstellungen öffnen?");
}

// The navigator's caption: place in the list and the transponder shown.
inline QString navigatorPosition(int n, int count, const QString& tid, const QString& position)
{
    return QStringLiteral("Transp. %1 von %2 (%3%4)")
        .arg(n)
        .arg(count)
        .arg(tid, position.isEmpty() ? QString() : QStringLiteral(", ") + position);
}

inline QString transponderInUse()
{
    return QStringLiteral("Der Transponder wird noch gebraucht: einer seiner Sender ist inzwischen wieder in "
                          "der Auswahl oder in einem Bouquet. Er bleibt erhalten.");
}

// Before a service leaves the selection and with it every bouquet.
inline QString removeFromBouquetsQuestion(const QString& name, int bouquets)
{
    return QStringLiteral("„%1“ steht in %2. Wird der Sender aus der Auswahl genommen, verschwindet er auch "
                          "aus %3. Trotzdem herausnehmen?")
        .arg(name,
            bouquets == 1 ? QStringLiteral("einem Bouquet") : QStringLiteral("%1 Bouquets").arg(bouquets),
            bouquets == 1 ? QStringLiteral("diesem Bouquet") : QStringLiteral("diesen Bouquets"));
}

inline QString removedFromSelection(const QString& name, int bouquets)
{
    const QString undo = QStringLiteral(" Bearbeiten → Rückgängig (Strg+Z) nimmt es zurück.");
    if (bouquets == 0)
        return QStringLiteral("„%1“ aus der Auswahl genommen.").arg(name) + undo;
    return QStringLiteral("„%1“ aus der Auswahl und aus %2 genommen.")
               .arg(name,
                   bouquets == 1 ? QStringLiteral("einem Bouquet")
                                 : QStringLiteral("%1 Bouquets").arg(bouquets))
        + undo;
}

inline QString acceptedIntoSelection(const QString& name)
{
    return QStringLiteral("„%1“ in die Auswahl aufgenommen.").arg(name);
}

// The mode line under the service grid; `mode` is the tool tip of the pressed mode button.
inline QString modeLine(const QString& mode, bool acting)
{
    if (!acting)
        return QStringLiteral("Modus: %1").arg(mode);
    return QStringLiteral("Modus: %1 – ein Klick auf eine Zeile führt ihn aus; Esc beendet ihn.").arg(mode);
}

// A service taken out of the selection is in no list of the bouquet window.
inline QString notInAnyList(const QString& name)
{
    return QStringLiteral("„%1“ ist aus der Auswahl genommen und steht deshalb in keiner Bouquet-Liste. Im "
                          "Fenster Transponder lässt er sich wieder aufnehmen.")
        .arg(name);
}

inline QString nameTooLong(qsizetype length, int limit)
{
    return QStringLiteral(
        "Der Name ist %1 Zeichen lang; höchstens %2 Zeichen sind möglich. Bitte kürzen Sie ihn.")
        .arg(length)
        .arg(limit);
}

inline QString zapNotSwitched(const QString& wanted, const QString& shown)
{
    return QStringLiteral(
        "Die DBox hat nicht umgeschaltet: verlangt war der Sender %1, sie zeigt %2. Vielleicht "
        "kennt sie den Sender nicht (Kanalliste neu auf die DBox schreiben?).")
        .arg(wanted, shown.isEmpty() ? QStringLiteral("keinen") : shown);
}

inline QString zapUnknownService(const QString& reason)
{
    return QStringLiteral("Dieser Sender steht nicht mehr in der Datenbank.%1")
        .arg(reason.isEmpty() ? QString() : QStringLiteral("\n") + reason);
}

inline QString checkMissingService(const QString& bouquet, const QString& entry)
{
    return QStringLiteral("Bouquet „%1“: der Eintrag „%2“ verweist auf einen Sender, den es nicht mehr gibt.")
        .arg(bouquet, entry);
}

inline QString checkDuplicate(const QString& bouquet, const QString& entry, int count)
{
    return QStringLiteral("Bouquet „%1“: der Sender „%2“ steht %3-mal darin.").arg(bouquet, entry).arg(count);
}

inline QString checkEmpty(const QString& bouquet)
{
    return QStringLiteral("Bouquet „%1“ ist leer.").arg(bouquet);
}

inline QString checkEncoding(const QString& name, const QString& lost, const QString& encoding)
{
    return QStringLiteral(
        "„%1“: die Zeichen „%2“ gibt es in %3 nicht; die DBox bekommt sie als Zeichenverweise.")
        .arg(name, lost, encoding);
}

inline QString checkLongName(const QString& name, qsizetype bytes, int limit)
{
    return QStringLiteral("„%1“ ist %2 Bytes lang; die Senderliste der DBox zeigt nur die ersten %3.")
        .arg(name)
        .arg(bytes)
        .arg(limit);
}

inline QString checkMenuItem()
{
    return QStringLiteral("Listen vor dem Schreiben prüfen …");
}

inline QString restoreMenuItem()
{
    return QStringLiteral("Sicherung auf die DBox zurückschreiben …");
}

inline QString restoreQuestion()
{
    return QStringLiteral("Welche Sicherung soll auf die DBox zurück? (die neueste steht oben)");
}

inline QString checkFindings(qsizetype count)
{
    return count == 1 ? QStringLiteral("Die Prüfung hat eine Auffälligkeit gefunden:")
                      : QStringLiteral("Die Prüfung hat %1 Auffälligkeiten gefunden:").arg(count);
}

inline QString gotFromReceiver()
{
    return QStringLiteral("Die Senderlisten wurden von der DBox geholt und eingelesen.");
}

inline QString writtenToReceiver()
{
    return QStringLiteral("Die Senderlisten wurden auf die DBox geschrieben und zurückgelesen: sie stimmen.");
}

inline QString checkNothing()
{
    return QStringLiteral("Keine Auffälligkeiten: die DBox sollte mit diesen Listen zurechtkommen.");
}
// Labels of the undoable steps ("Rückgängig: <label>").
namespace Step {
inline QString insertBouquet(const QString& name)
{
    return QStringLiteral("Bouquet „%1“ anlegen").arg(name);
}
inline QString renameBouquet(const QString& name)
{
    return QStringLiteral("Bouquet in „%1“ umbenennen").arg(name);
}
inline QString moveBouquet()
{
    return QStringLiteral("Bouquet verschieben");
}
inline QString deleteBouquet()
{
    return QStringLiteral("Bouquet löschen");
}
inline QString moveEntry(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("Sender verschieben")
                          : QStringLiteral("Sender „%1“ verschieben").arg(name);
}
inline QString addEntry(const QString& name)
{
    return QStringLiteral("Sender „%1“ ins Bouquet aufnehmen").arg(name);
}
inline QString copyEntry(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("Sender in ein weiteres Bouquet kopieren")
                          : QStringLiteral("Sender „%1“ in ein weiteres Bouquet kopieren").arg(name);
}
inline QString removeEntry()
{
    return QStringLiteral("Sender aus dem Bouquet entfernen");
}
inline QString renameService(const QString& name)
{
    return QStringLiteral("Sender in „%1“ umbenennen").arg(name);
}
inline QString acceptService()
{
    return QStringLiteral("Sender in die Auswahl übernehmen");
}
inline QString removeService()
{
    return QStringLiteral("Sender aus der Auswahl entfernen");
}
inline QString removeTransponder()
{
    return QStringLiteral("Transponder löschen");
}
} // namespace Step
} // namespace ChannelsTexts
