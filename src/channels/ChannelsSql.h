#pragma once

#include "core/TextTable.h"

#include <QString>

// The stored statements of the bouquet editing by name: texts of dbBouquets (text 2 is the statement list).
namespace ChannelsSql {
namespace detail {
inline QString statement(int item)
{
    return TextTable::item(TextTable::dbBouquets, 2, item);
}
inline QString bouquetsText(int entry)
{
    return TextTable::text(TextTable::dbBouquets, entry);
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
} // namespace ChannelsSql
