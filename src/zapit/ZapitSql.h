#pragma once

#include <QString>

// Statements of the import and export that the text table does not hold; every outside value is bound.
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

inline const QString ExportChannels = QStringLiteral(
    "SELECT TNr, service_id, name, MyServices, service_type, channel_nr FROM Channels ORDER BY CNr");
inline const QString ExportCableTransponders
    = QStringLiteral("SELECT * FROM Transponder WHERE sat = ? ORDER BY TNr");
inline const QString ExportBouquets
    = QStringLiteral("SELECT ID, name, hidden, locked FROM Bouquets ORDER BY ID");
inline const QString ExportEntries = QStringLiteral(
    "SELECT Bouquet, serviceID, name, tsid, onid, sat_position FROM Channel_Bouquets ORDER BY ID");
} // namespace ZapitSql
