#pragma once

#include <QString>

// German texts of the window owner: the undo and redo items shared by every window.
namespace WorkbenchTexts {
inline QString undo(const QString& what)
{
    return what.isEmpty() ? QStringLiteral("&Rückgängig") : QStringLiteral("&Rückgängig: %1").arg(what);
}

inline QString redo(const QString& what)
{
    return what.isEmpty() ? QStringLiteral("&Wiederholen") : QStringLiteral("&Wiederholen: %1").arg(what);
}

inline QString undoFailed()
{
    return QStringLiteral("Die Änderung konnte nicht rückgängig gemacht werden.");
}

inline QString redoFailed()
{
    return QStringLiteral("Die Änderung konnte nicht wiederholt werden.");
}
} // namespace WorkbenchTexts
