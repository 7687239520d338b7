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
    tempNotRenamed{u"Temp.mdb kann nicht in dbox.mdb umbenannt werden."};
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
