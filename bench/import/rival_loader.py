#!/usr/bin/env python3
"""The rival of bench_import: a minimal loader of a services.xml and a bouquets.xml into a copy of dbox.mdb
with ElementTree and sqlite3 in one transaction. Prints the seconds (wall, then CPU) of parse,
deletes, inserts and commit."""
import sqlite3
import sys
import time
import xml.etree.ElementTree as ET


def hexdec(value):
    return str(int(value, 16)) if value else None


def main(db_path, services_path, bouquets_path):
    db = sqlite3.connect(db_path, isolation_level=None)
    db.execute("PRAGMA foreign_keys = ON")
    start, cpu = time.perf_counter(), time.process_time()
    db.execute("BEGIN")
    db.execute("DELETE FROM Channel_Bouquets")
    db.execute("DELETE FROM Bouquets")
    db.execute("DELETE FROM Channels")
    db.execute("DELETE FROM Transponder")

    services = ET.parse(services_path).getroot()
    transponders, channels, lookup = [], [], {}
    tnr = cnr = 0
    for network in services:
        name = network.get("name")
        for t in network:
            tnr += 1
            onid = hexdec(t.get("onid"))
            transponders.append((tnr, name, hexdec(t.get("id")), onid, t.get("frequency"),
                                 t.get("inversion") or "0", t.get("symbol_rate"), t.get("fec_inner"),
                                 t.get("polarization"), t.get("modulation")))
            for c in t:
                cnr += 1
                sid = hexdec(c.get("service_id"))
                cname = (c.get("name") or "")[:35]
                stype = (c.get("service_type") or "")[-4:]
                channels.append((cnr, tnr, sid, cname, cname, stype, (c.get("channel_nr") or "")[-1:] or None))
                lookup.setdefault((sid, onid), (cnr, cname, int(stype or "0", 16)))
    db.executemany("INSERT INTO Transponder (TNr, sat, id, onid, frequency, inversion, symbol_rate, fec_inner, "
                   "polarization, modulation) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", transponders)
    db.executemany("INSERT INTO Channels (CNr, TNr, service_id, name, MyServices, service_type, channel_nr) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)", channels)

    bouquets = ET.parse(bouquets_path).getroot()
    rows, entries = [], []
    entry = 0
    for number, b in enumerate(bouquets.iter("Bouquet"), start=1):
        rows.append((number, (b.get("name") or "")[:50], b.get("hidden") == "1", b.get("locked") == "1"))
        for c in b:
            entry += 1
            sid, onid = hexdec(c.get("serviceID")), hexdec(c.get("onid"))
            found = lookup.get((sid, onid))
            if found:
                entries.append((entry, found[0], number, sid, found[1], hexdec(c.get("tsid")), onid,
                                c.get("sat"), found[2]))
    db.executemany("INSERT INTO Bouquets (ID, name, hidden, locked) VALUES (?, ?, ?, ?)", rows)
    db.executemany("INSERT INTO Channel_Bouquets (ID, CNr, Bouquet, serviceID, name, tsid, onid, sat_position, "
                   "service) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", entries)
    db.execute("COMMIT")
    print("%.6f %.6f %d %d" % (time.perf_counter() - start, time.process_time() - cpu, len(channels), len(entries)))


if __name__ == "__main__":
    main(*sys.argv[1:4])
