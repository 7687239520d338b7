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
} // namespace ChannelsTexts
