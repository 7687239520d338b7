#pragma once

#include "core/TextTable.h"
#include "core/UserText.h"

#include <QString>

// German texts of the window owner: the undo and redo items shared by every window, and the question before
// the database is deleted.
namespace WorkbenchTexts {
// clang-format off
inline constexpr UserText
    undoFailed{u"Die Änderung konnte nicht rückgängig gemacht werden."},
    redoFailed{u"Die Änderung konnte nicht wiederholt werden."},
    // What would be lost, then the question before the program ends.
    quitQuestion{u"%1\n\nTrotzdem beenden?"};
// clang-format on

inline QString undo(const QString& what)
{
    return what.isEmpty() ? UserText{u"&Rückgängig"}() : UserText{u"&Rückgängig: %1"}().arg(what);
}

inline QString redo(const QString& what)
{
    return what.isEmpty() ? UserText{u"&Wiederholen"}() : UserText{u"&Wiederholen: %1"}().arg(what);
}

inline QString clearDatabaseTitle()
{
    return TextTable::text(TextTable::dbBouquet, 1);
}
inline QString clearDatabaseQuestion()
{
    return TextTable::text(TextTable::dbBouquet, 0);
}
} // namespace WorkbenchTexts
