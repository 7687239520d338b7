#pragma once

#include "core/TextTable.h"

#include <QString>

// The SQL texts of the database layer that the text table stores, by name.
namespace DbSql {
// The Qt SQL driver of every connection to dbox.mdb.
inline QString driverName()
{
    return TextTable::text(TextTable::dbChannels, 11);
}
} // namespace DbSql
