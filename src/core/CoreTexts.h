#pragma once

#include <QString>

// German texts of the application core that the text table does not hold.
namespace CoreTexts {
inline QString dataFolderNotCreated()
{
    return QStringLiteral("Der Datenordner %1 kann nicht angelegt werden.");
}
inline QString programName()
{
    return QStringLiteral("Kanalwerk");
}
} // namespace CoreTexts
