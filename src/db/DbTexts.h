#pragma once

#include "core/UserText.h"

#include <QString>

// German messages of the database layer that the text table does not hold.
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
} // namespace DbTexts
