#pragma once

#include "core/TextTable.h"

#include <QString>

// The stored statements of the bouquet editing, the service window and the channel list by name (values
// bound, in the order given after each name).
namespace ChannelsSql {
namespace detail {
// Item of the bouquet statement list (text 2 of dbBouquets).
inline QString statement(int item)
{
    return TextTable::item(TextTable::dbBouquets, 2, item);
}
inline QString bouquetsText(int entry)
{
    return TextTable::text(TextTable::dbBouquets, entry);
}
// Piece of a statement of the service window (item of text 1 of dbChannels).
inline QString servicePiece(int item)
{
    return TextTable::item(TextTable::dbChannels, 1, item);
}
inline QString channelsText(int entry)
{
    return TextTable::text(TextTable::dbChannels, entry);
}
// "? AND t.onid = ? AND t.sat = ?)": the rest of a transponder condition opened by "(t.id = ".
inline QString transponderCondition()
{
    return QStringLiteral("?") + servicePiece(13) + QStringLiteral("?") + servicePiece(14)
        + QStringLiteral("?)");
}
} // namespace detail

// (number)
inline QString deleteBouquet()
{
    return detail::statement(1);
}
// Gives parked bouquets their new numbers.
inline QString unparkBouquets()
{
    return detail::statement(3);
}
// (name, number)
inline QString renameBouquet()
{
    return detail::statement(4) + detail::statement(5);
}
// Parks entries first..last at -(ID + offset), bouquet + delta (offset, delta, first, last).
inline QString parkEntries()
{
    return detail::statement(7) + detail::statement(8);
}
// Gives parked entries their new IDs.
inline QString unparkEntries()
{
    return detail::statement(9);
}
// Deletes the entries of a bouquet (number).
inline QString deleteBouquetEntries()
{
    return detail::bouquetsText(3);
}
// Selected services in no bouquet, as rows of a bouquet list.
inline QString unassignedServices()
{
    return detail::bouquetsText(4);
}
// (number, name)
inline QString insertBouquet()
{
    return detail::bouquetsText(6);
}
// Parks bouquets first..last at -(ID + offset) (offset, first, last); unparkBouquets takes them back.
inline QString parkBouquets()
{
    return detail::bouquetsText(7);
}
// Entries of the bouquets from a number on follow their bouquets one number up (number).
inline QString shiftEntriesUp()
{
    return detail::bouquetsText(8);
}
// The saved query of the entries in ID order, without its sort direction.
inline QString entriesByIdView()
{
    return detail::bouquetsText(9);
}
// Every entry in ID order, as rows of a bouquet list.
inline QString entryTable()
{
    return detail::bouquetsText(5);
}
// The highest entry ID, 0 when there is none.
inline QString highestEntryId()
{
    return TextTable::text(TextTable::dbBouquet, 3);
}
// The highest bouquet number, 0 when there is none.
inline QString highestBouquetNumber()
{
    return TextTable::text(TextTable::dbBouquet, 4);
}
// ID and name of the first entry of the bouquets after a number, or with `fromBouquet` of that bouquet and
// those after it (number).
inline QString followingEntry(bool fromBouquet)
{
    return TextTable::text(TextTable::dbBouquet, 5) + (fromBouquet ? QStringLiteral("=") : QString())
        + QStringLiteral(" ? ORDER BY ID LIMIT 1");
}

// Satellites with a DiSEqC setting: SatcodxCode and name.
inline QString satellites()
{
    return detail::channelsText(12);
}
// The transponders of a satellite in TNr order (satellite).
inline QString transpondersOfSatellite()
{
    return detail::channelsText(18) + QStringLiteral("?") + TextTable::text(TextTable::dbBouquet, 12);
}
// The services of a transponder whose type passes `typeCondition` (e.g. "=2"), in CNr order (transponder
// id, onid, satellite).
inline QString servicesOfTransponder(const QString& typeCondition)
{
    return detail::channelsText(9) + detail::transponderCondition() + detail::servicePiece(17) + typeCondition
        + detail::servicePiece(18);
}
// The services of a transponder that are selected or in a bouquet (transponder id, onid, satellite).
inline QString keptServicesOfTransponder()
{
    return detail::channelsText(9) + detail::transponderCondition() + detail::servicePiece(15);
}
// The TNr of a transponder (transponder id, onid, satellite).
inline QString transponderNumber()
{
    return detail::servicePiece(16) + detail::transponderCondition();
}
// (transponder id, onid, satellite)
inline QString deleteTransponderServices()
{
    return detail::channelsText(28) + QStringLiteral("?") + detail::servicePiece(29) + QStringLiteral("?")
        + detail::servicePiece(14) + QStringLiteral("?)");
}
// (transponder id, onid, satellite)
inline QString deleteTransponder()
{
    return detail::servicePiece(27) + QStringLiteral("?") + detail::servicePiece(28) + QStringLiteral("?")
        + detail::servicePiece(14) + QStringLiteral("?)");
}
// Takes a service into the selection under its own name (CNr).
inline QString acceptService()
{
    return detail::servicePiece(32) + QStringLiteral("?");
}
// Takes a service out of the selection (CNr).
inline QString unselectService()
{
    return detail::servicePiece(30) + QStringLiteral("?");
}
// Deletes the bouquet entries of a service (CNr).
inline QString deleteServiceEntries()
{
    return detail::servicePiece(31) + QStringLiteral("?");
}
// The service's name in the selection (name, CNr).
inline QString renameService()
{
    return detail::channelsText(10) + QStringLiteral("?") + detail::servicePiece(21) + QStringLiteral("?");
}
// The name of the service's bouquet entries (name, CNr).
inline QString renameServiceEntries()
{
    return detail::servicePiece(20) + QStringLiteral("?") + detail::servicePiece(21) + QStringLiteral("?");
}
// A service with its transponder and satellite (CNr).
inline QString serviceLocation()
{
    return TextTable::text(TextTable::dbBouquet, 6) + QStringLiteral("?");
}
// Bouquet, kind and ID of a service's first bouquet entry (CNr).
inline QString firstBouquetEntry()
{
    return detail::channelsText(15) + QStringLiteral("?") + detail::servicePiece(23);
}
// The channel list: one row per bouquet of a service, by name.
inline QString channelList()
{
    return TextTable::text(TextTable::dbChannellist, 1);
}
// Bouquet, kind and ID of a service's entry in one bouquet (CNr, bouquet).
inline QString entryInBouquet()
{
    return TextTable::text(TextTable::dbChannellist, 0) + QStringLiteral("? AND Bouquet=?");
}
} // namespace ChannelsSql
