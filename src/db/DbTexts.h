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
} // namespace DbTexts
