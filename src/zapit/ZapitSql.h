#pragma once

#include "core/TextTable.h"

#include <QString>

// Statements of the import and export: first those the text table does not hold, then the stored ones by
// name. Every outside value is bound.
namespace ZapitSql {
inline const QString DeleteSatellites = QStringLiteral("DELETE FROM Satellites WHERE SatcodxCode <> '0'");
inline const QString DeleteCables = QStringLiteral("DELETE FROM Satellites WHERE SatcodxCode = '0'");
inline const QString InsertSatellite = QStringLiteral(
    "INSERT INTO Satellites (SatcodxCode, Satellit, SatPos, Diseqc, position) VALUES (?, ?, ?, ?, ?)");
inline const QString AllSatellites
    = QStringLiteral("SELECT rowid, SatcodxCode, Satellit, Diseqc, position FROM Satellites ORDER BY rowid");
inline const QString FindCable = QStringLiteral(
    "SELECT rowid, SatcodxCode, Diseqc, position FROM Satellites WHERE Satellit = ? ORDER BY rowid LIMIT 1");
inline const QString UpdateSatellite
    = QStringLiteral("UPDATE Satellites SET Diseqc = ?, position = ? WHERE rowid = ?");
inline const QString InsertTransponder
    = QStringLiteral("INSERT INTO Transponder (TNr, sat, id, onid, frequency, inversion, symbol_rate, "
                     "fec_inner, polarization, modulation) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
inline const QString InsertChannel
    = QStringLiteral("INSERT INTO Channels (CNr, TNr, service_id, name, MyServices, service_type, "
                     "channel_nr) VALUES (?, ?, ?, ?, ?, ?, ?)");
inline const QString UpdateMyServices = QStringLiteral("UPDATE Channels SET MyServices = ? WHERE CNr = ?");
inline const QString InsertBouquet
    = QStringLiteral("INSERT INTO Bouquets (ID, name, hidden, locked) VALUES (?, ?, ?, ?)");

// The named indexes of a table (bound) with their statements; the key's own index has no statement.
inline const QString TableIndexes = QStringLiteral(
    "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL");
inline const QString DropIndex = QStringLiteral("DROP INDEX main.\"%1\"");
// The import's rows and the indexes built from them stay in memory until the commit: a cache smaller than
// them writes pages out early and reads them back. (%1: the cache in KiB, negative as SQLite counts it)
inline const QString CacheSize = QStringLiteral("PRAGMA cache_size");
inline const QString SetCacheSize = QStringLiteral("PRAGMA cache_size = %1");
inline constexpr int ImportCacheKiB = 65536;

inline const QString ExportChannels = QStringLiteral(
    "SELECT TNr, service_id, name, MyServices, service_type, channel_nr FROM Channels ORDER BY CNr");
inline const QString ExportCableTransponders
    = QStringLiteral("SELECT * FROM Transponder WHERE sat = ? ORDER BY TNr");
inline const QString ExportBouquets
    = QStringLiteral("SELECT ID, name, hidden, locked FROM Bouquets ORDER BY ID");
inline const QString ExportEntries = QStringLiteral(
    "SELECT Bouquet, serviceID, name, tsid, onid, sat_position FROM Channel_Bouquets ORDER BY ID");

namespace detail {
// The import's statement list: items 12 to 19 of text 0 of dbDLprogress.
inline QString importStatement(int item)
{
    return TextTable::item(TextTable::dbDLprogress, 0, item);
}
inline QString importText(int entry)
{
    return TextTable::text(TextTable::dbDLprogress, entry);
}
} // namespace detail

inline QString deleteChannels()
{
    return detail::importStatement(12);
}
inline QString deleteTransponders()
{
    return detail::importStatement(13);
}
// Kept entries point at no service until relinkEntries matches them again.
inline QString unlinkEntries()
{
    return detail::importStatement(14);
}
// The services in CNr order: CNr, TNr, service_id, name, MyServices, service_type, channel_nr.
inline QString allChannels()
{
    return detail::importStatement(15);
}
// The transponders in TNr order: TNr, sat, id, onid.
inline QString allTransponders()
{
    return detail::importStatement(16);
}
inline QString deleteEntries()
{
    return detail::importStatement(17);
}
inline QString deleteBouquets()
{
    return detail::importStatement(18);
}
// Entries take the CNr of their service by service ID and onid again (0 when it is gone).
inline QString relinkEntries()
{
    return detail::importStatement(19);
}
// The services for the entries of a bouquet import: CNr, service_id, MyServices, service_type, onid.
inline QString bouquetServices()
{
    return detail::importText(1);
}
// (ID, CNr, Bouquet, serviceID, name, tsid, onid, sat_position, service)
inline QString insertEntry()
{
    return detail::importText(2);
}
// As relinkEntries, and entries take the selection name of their service.
inline QString relinkEntriesAndNames()
{
    return detail::importText(3);
}
// Entries whose service is gone.
inline QString deleteOrphanEntries()
{
    return detail::importText(4);
}

// One row when the database holds services.
inline QString anyChannel()
{
    return TextTable::item(TextTable::dbXML_Konvertieren, 2, 2);
}
// Services in no bouquet leave the selection (the export's question answered Yes).
inline QString clearSelectionOutsideBouquets()
{
    return TextTable::item(TextTable::dbXML_Konvertieren, 0, 4);
}
// The transponders of one satellite, by its whole name (bound).
inline QString satelliteTransponders()
{
    return TextTable::item(TextTable::dbXML_Konvertieren, 0, 5);
}
// The networks of the services export: each network name of the transponders, with the satellite row of
// that whole name, in the order of their first transponder.
inline QString exportNetworks()
{
    return TextTable::text(TextTable::dbXML_Konvertieren, 11);
}
} // namespace ZapitSql
