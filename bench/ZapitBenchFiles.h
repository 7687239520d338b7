/*
 * Writes synthetic zapit XML files for the benchmarks with QSaveFile, so a file appears at `path`
 * only once `commit` succeeds. `writeServices` lays out services in groups of 10 under numbered
 * transponders. `writeBouquets` fills bouquets of 100 entries whose service and transponder ids
 * point back into that layout, so both files must be made with the same service count. Every id
 * goes through `hex4`.
 */
#pragma once

// Generated zapit files for the benchmarks: one satellite with transponders of 10 services, and bouquets
// of 100 entries that point at those services.
#include <QSaveFile>
#include <QString>
#include <QTextStream>

#include <functional>

namespace ZapitBenchFiles {

// Four lowercase hex digits, zero-padded: 300 gives "012c". Only the low 16 bits are kept, so
// 70000 wraps to "1170".
inline QString hex4(int value)
{
    return QStringLiteral("%1").arg(value & 0xffff, 4, 16, QLatin1Char('0'));
}

// `name` gives the service name written for each service id (1-based).
inline bool writeServices(const QString& path, int services, const std::function<QString(int)>& name)
{
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed run
    // leaves no half-written file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zapit>\n\t<sat name=\"Astra 19.2E\" diseqc=\"0\">\n";
    const int perTransponder = 10;
    // Only whole transponders are written, so the service count is rounded down to a multiple of
    // 10: 25 services give 2 transponders and 20 services.
    for (int t = 0; t < services / perTransponder; ++t) {
        // Transponder ids are 1-based, frequencies rise by one per transponder, and polarization
        // alternates 0, 1, 0, ….
        out << "\t\t<transponder id=\"" << hex4(t + 1) << "\" onid=\"0001\" frequency=\"" << 10700000 + t
            << "\" inversion=\"2\" symbol_rate=\"27500000\" fec_inner=\"3\" polarization=\"" << (t % 2)
            << "\">\n";
        for (int s = 0; s < perTransponder; ++s) {
            // Service ids run 1..n in transponder order, so id 23 sits on transponder 3 (t = 2);
            // `writeBouquets` relies on this to derive tsid.
            const int id = t * perTransponder + s + 1;
            // Every third service in a transponder (s = 0, 3, 6, 9) gets service_type 02, the
            // others 01.
            out << "\t\t\t<channel service_id=\"" << hex4(id) << "\" name=\"" << name(id)
                << "\" service_type=\"" << (s % 3 == 0 ? "02" : "01") << "\"/>\n";
        }
        out << "\t\t</transponder>\n";
    }
    out << "\t</sat>\n</zapit>\n";
    // QTextStream buffers, so it must be flushed into the QSaveFile before `commit`, or the tail
    // of the document would be lost.
    out.flush();
    return file.commit();
}

inline bool writeBouquets(const QString& path, int entries, int services)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zapit>\n";
    const int perBouquet = 100;
    // Only whole bouquets of 100 are written: 250 entries give 2 bouquets. The bouquet_id is
    // 0-based while the name counts from 1.
    for (int b = 0; b < entries / perBouquet; ++b) {
        out << "<Bouquet type=\"0\" bouquet_id=\"" << hex4(b) << "\" name=\"Bouquet " << b + 1
            << "\" hidden=\"0\" locked=\"0\">\n";
        for (int e = 0; e < perBouquet; ++e) {
            // Entries cycle through all services, so `services` must be above zero. With 20,000
            // entries and 20,000 services each service is used once.
            const int id = (b * perBouquet + e) % services + 1;
            // tsid repeats the transponder arithmetic of `writeServices`: id 23 gives (22 / 10) +
            // 1 = 3, which matches transponder "0003".
            out << "\t<channel serviceID=\"" << hex4(id) << "\" name=\"x\" tsid=\"" << hex4((id - 1) / 10 + 1)
                << "\" onid=\"0001\" sat=\"192\"/>\n";
        }
        out << "</Bouquet>\n";
    }
    out << "</zapit>\n";
    out.flush();
    return file.commit();
}

} // namespace ZapitBenchFiles
