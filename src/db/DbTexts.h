#pragma once

#include <QString>

// German messages of the database layer that the text table does not hold.
namespace DbTexts {
inline QString newerSchema(int have, int known)
{
    return QStringLiteral(
        "Die Datenbank hat die Schema-Version %1; dieses Programm kennt nur Versionen bis %2. "
        "Sie wurde nicht verändert.")
        .arg(have)
        .arg(known);
}

inline QString foreignKeyBroken(const QString& table)
{
    return QStringLiteral("Nach dem Umbau verweisen Zeilen der Tabelle %1 ins Leere.").arg(table);
}

inline QString upgradeFailed(int step, const QString& reason)
{
    return QStringLiteral("Die Datenbank ließ sich nicht auf Schema-Version %1 bringen:\n%2")
        .arg(step)
        .arg(reason);
}

// Undo and redo of changes to the channel tables.
inline QString journalStrayStep()
{
    return QStringLiteral("Änderung der Senderlisten");
}

inline QString journalNothingToUndo()
{
    return QStringLiteral("Es gibt keine Änderung, die sich rückgängig machen lässt.");
}

inline QString journalNothingToRedo()
{
    return QStringLiteral("Es gibt keine rückgängig gemachte Änderung, die sich wiederholen lässt.");
}

inline QString journalStepOpen()
{
    return QStringLiteral("Eine Änderung läuft noch; bitte warten Sie, bis sie beendet ist.");
}

inline QString journalNoDatabase()
{
    return QStringLiteral(
        "Die Datenbank ist nicht geöffnet; Änderungen lassen sich nicht rückgängig machen.");
}

inline QString journalTableMissing(const QString& table)
{
    return QStringLiteral("Die Tabelle %1 fehlt in der Datenbank.").arg(table);
}
} // namespace DbTexts
