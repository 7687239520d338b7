#pragma once

#include "core/TextTable.h"
#include "core/UserText.h"

#include <QString>

// German messages of the database layer, and the text-table texts it uses.
namespace DbTexts {
// clang-format off
inline constexpr UserText
    newerSchema{u"Die Datenbank hat die Schema-Version %1; dieses Programm kennt nur Versionen bis %2. Sie wurde nicht verändert."},
    foreignKeyBroken{u"Nach dem Umbau verweisen Zeilen der Tabelle %1 ins Leere."},
    upgradeFailed{u"Die Datenbank ließ sich nicht auf Schema-Version %1 bringen:\n%2"},
    // Undo and redo of changes to the channel tables.
    journalStrayStep{u"Änderung der Senderlisten"},
    journalNothingToUndo{u"Es gibt keine Änderung, die sich rückgängig machen lässt."},
    journalNothingToRedo{u"Es gibt keine rückgängig gemachte Änderung, die sich wiederholen lässt."},
    journalStepOpen{u"Eine Änderung läuft noch; bitte warten Sie, bis sie beendet ist."},
    journalNoDatabase{u"Die Datenbank ist nicht geöffnet; Änderungen lassen sich nicht rückgängig machen."},
    journalTableMissing{u"Die Tabelle %1 fehlt in der Datenbank."},
    cannotDelete{u"%1 lässt sich nicht löschen."},
    tempNotRenamed{u"Temp.mdb kann nicht in dbox.mdb umbenannt werden."},
    // The file being built and the reason.
    cannotComplete{u"Die neue Datenbank %1 ließ sich nicht fertigstellen: %2"},
    // The data folder, the holder's process id, program and host, the lock file.
    folderInUse{u"Der Datenordner %1 wird gerade von einem anderen Kanalwerk benutzt (Prozess %2, Programm %3, Rechner %4). Es darf nur ein Kanalwerk zugleich mit diesen Daten arbeiten; nichts wurde verändert. Beenden Sie das andere Programm (oder warten Sie, bis es fertig ist) und versuchen Sie es dann noch einmal. Läuft sicher keines mehr, löschen Sie %5."},
    unknownProgram{u"unbekannt"},
    unknownHost{u"unbekannt"},
    lockNotPossible{u"Die Sperrdatei %1 lässt sich nicht anlegen. Prüfen Sie, ob der Datenordner beschreibbar ist."},
    // The file and the tables that are missing.
    incompleteSchema{u"Die Datenbank %1 ist unvollständig: es fehlen %2. Wahrscheinlich wurde ihr Anlegen unterbrochen. Mit ihr lässt sich nicht arbeiten; löschen Sie sie mit „kanalwerk db clear“ (oder verschieben Sie sie, wenn Sie sie aufheben wollen). Danach wird beim nächsten Start eine neue angelegt."},
    // SQLite's failures, by their cause; %1 is the database file. The original text follows in parentheses.
    sqliteFull{u"Kein Platz mehr auf dem Datenträger der Datenbank %1. Die letzte Änderung wurde nicht gespeichert; schaffen Sie dort Platz und versuchen Sie es noch einmal."},
    sqliteReadonly{u"Die Datenbank %1 lässt sich nicht beschreiben: sie ist schreibgeschützt oder wurde von einem anderen Programm ersetzt. Prüfen Sie die Rechte der Datei und ob noch ein anderes Kanalwerk läuft, und versuchen Sie es dann noch einmal."},
    sqliteNoTransaction{u"Die Änderung an der Datenbank %1 wurde nicht gespeichert, weil die Datenbank sie schon vorher verworfen hatte (meist ist der Datenträger voll oder die Datei schreibgeschützt). Beheben Sie die Ursache und versuchen Sie es noch einmal."},
    sqliteBusy{u"Die Datenbank %1 wird gerade von einem anderen Programm benutzt. Warten Sie, bis es fertig ist, und versuchen Sie es noch einmal."},
    sqliteIoError{u"Lese- oder Schreibfehler auf dem Datenträger der Datenbank %1. Prüfen Sie den Datenträger und versuchen Sie es noch einmal."},
    sqliteCorrupt{u"Die Datenbank %1 ist beschädigt oder keine Kanalwerk-Datenbank. Sichern Sie die Datei und legen Sie mit „kanalwerk db clear“ eine neue an."},
    sqliteCannotOpen{u"Die Datenbank %1 lässt sich nicht öffnen. Prüfen Sie, ob es den Ordner gibt und ob er beschreibbar ist."},
    sqliteMissingTable{u"In der Datenbank %1 fehlt die Tabelle %2; die Datenbank ist unvollständig. Löschen Sie sie mit „kanalwerk db clear“; beim nächsten Start wird eine neue angelegt."},
    // The German text and SQLite's own, kept for whoever looks into the cause.
    withOriginal{u"%1 (SQLite: %2)"};
// clang-format on

// Creating or compacting dbox.mdb failed; the reason follows on the next line.
inline QString createFailed()
{
    return TextTable::text(TextTable::dbInit, 0);
}
inline QString compactFailed()
{
    return TextTable::text(TextTable::dbChannels, 6);
}

// Explanations of the service types that a new database's Type table holds.
inline QString typeRadioCrypt()
{
    return TextTable::text(TextTable::dbInit, 1);
}
inline QString typeRadioFtaNew()
{
    return TextTable::text(TextTable::dbInit, 2);
}
inline QString typeTvCrypt()
{
    return TextTable::text(TextTable::dbInit, 3);
}
inline QString typeTvFtaNew()
{
    return TextTable::text(TextTable::dbInit, 4);
}
} // namespace DbTexts
