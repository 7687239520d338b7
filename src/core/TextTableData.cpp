/*
 * Supplies the content of every TextTable group as one array, filled group by group and indexed by
 * the Group enum. Each group is a list of entries addressed by position. An entry is either a
 * single text or several items joined into one string by ';', which callers read back through
 * TextTable::SplitTexts. Besides captions, tool tips and messages, some entries and items hold
 * database statements or pieces of them, which callers complete with bound values or appended
 * text. The returned array becomes the content of the function-local static in TextTable::groups()
 * on its first call, and it is only read afterwards.
 */
#include "core/TextTable.h"

// Plain German texts of every group, entry by entry.
// Entries left empty with a comment hold SQL or file names that their subsystem fills in.
std::array<QStringList, TextTable::GroupCount> textTableContent()
{
    // Each slot takes an initializer list whose position is the entry number, so inserting or
    // removing an entry shifts every later number that callers pass to TextTable::text. Inside an
    // entry, adjacent string literals join into one text, and SplitTexts counts items by ';', so
    // adding or dropping a ';' moves every later item. The last item of a multi-item entry has no
    // ';', but SplitTexts appends one: the genre entry, with items 0 to 147, splits into 149
    // elements, the last of them empty.
    std::array<QStringList, TextTable::GroupCount> g;

    // One line per text and per item keeps the item numbers visible; keep this layout.
    // clang-format off

    // Recording window, track list, MP3 library, WAV loading, wave editor, encoding window, web page window
    g[TextTable::dbAufnahme] = {
        /* 0 */ QStringLiteral( // captions of the recording window; item 29 stays empty: query of the selected artists
            /*  0 */ "Pegel;"
            /*  1 */ "Titelfortschritt;"
            /*  2 */ "Genre:;"
            /*  3 */ "Interpret:;"
            /*  4 */ "Titel:;"
            /*  5 */ "Album:;"
            /*  6 */ "Jahr:;"
            /*  7 */ "Aufnahme starten;"
            /*  8 */ "Titel behalten;"
            /*  9 */ "Titel automatisch behalten;"
            /* 10 */ "Keine;"
            /* 11 */ "Alle;"
            /* 12 */ "Nach MP3-Bibliothek;"
            /* 13 */ "&Einstellungen;"
            /* 14 */ "&Aufnahmeordner …;"
            /* 15 */ "MP3-&Bibliothek …;"
            /* 16 */ "&Datei;"
            /* 17 */ "&MP3 erstellen …;"
            /* 18 */ "Titel trennen;"
            /* 19 */ "E&xtras;"
            /* 20 */ "Aufnahme&gerät …;"
            /* 21 */ "&Musiksender-Liste leeren;"
            /* 22 */ "Aktualisieren;"
            /* 23 */ "neu;"
            /* 24 */ "schon im Katalog;"
            /* 25 */ "In den &Infobereich;"
            /* 26 */ "&Sender und Transponder;"
            /* 27 */ "&Bouquets;"
            /* 28 */ "&Beenden;"
            /* 29 */ ";"
            /* 30 */ "&Wave-Editor …;"
            /* 31 */ "Kanalwerk beenden;"
            /* 32 */ "Ende;"
            /* 33 */ "Informationen zum Interpreten im Internet"),
        /* 1 */ QStringLiteral( // record toggle
            /*  0 */ "Es ist noch kein Aufnahmeordner festgelegt. Bitte wählen Sie unter „Einstellungen“ → „Aufnahmeordner“ einen Ordner für die WAV-Dateien.;"
            /*  1 */ "Stopp"),
        /* 2 */ QStringLiteral(""), // statement of the track catalogue (TrackQuery)
        /* 3 */ QStringLiteral( // messages, status lines and further menu captions of the recording window
            /*  0 */ "Aufgenommene Titel: ;"
            /*  1 */ "   –   Freier Speicher: ;"
            /*  2 */ "Reserve;"
            /*  3 */ "Titel werden an Pausen oder mit „Titel trennen“ geteilt.;"
            /*  4 */ "Keine Titelinformation vom Sender – ;"
            /*  5 */ "Aufnahme läuft.;"
            /*  6 */ "Der aktuelle Titel wird aufgenommen.;"
            /*  7 */ "Warte auf den Anfang des nächsten Titels.;"
            /*  8 */ "Titelende: ;"
            /*  9 */ "Reserve;"
            /* 10 */ "Pause erkannt, ein neuer Titel beginnt.;"
            /* 11 */ "Titelwechsel erkannt.;"
            /* 12 */ "Warte auf die Titelinformation des Senders …;"
            /* 13 */ "Musiksender:;"
            /* 14 */ "Titeldauer: ;"
            /* 15 */ "Radioaufnahme;"
            /* 16 */ "&Hilfe;"
            /* 17 */ "&Info über Kanalwerk …;"
            /* 18 */ "Die DBox liefert keine Zeit- oder Programminformation. Die Aufnahme wurde angehalten.;"
            /* 19 */ "Programminformation wird geladen …;"
            /* 20 */ "Der laufende Sender wurde in der Senderliste der DBox nicht gefunden.;"
            /* 21 */ "Sollen alle gespeicherten Musiksender außer dem aktuellen aus der Liste gelöscht werden?;"
            /* 22 */ "Aufnahme &beenden;"
            /* 23 */ "Fenster &wiederherstellen;"
            /* 24 */ "Reserve;"
            /* 25 */ "Es gibt keine aufgenommenen Titel, die bearbeitet werden können.;"
            /* 26 */ "MP3-Erstellung läuft (;"
            /* 27 */ "Pufferüberlauf: Ein Teil der Aufnahme ist verloren gegangen. Dieser Titel wird nicht gespeichert."),
        /* 4 */ QStringLiteral( // genre names; the item index is the genre number
            /*  0 */ "Blues;"
            /*  1 */ "Classic Rock;"
            /*  2 */ "Country;"
            /*  3 */ "Dance;"
            /*  4 */ "Disco;"
            /*  5 */ "Funk;"
            /*  6 */ "Grunge;"
            /*  7 */ "Hip-Hop;"
            /*  8 */ "Jazz;"
            /*  9 */ "Metal;"
            /* 10 */ "New Age;"
            /* 11 */ "Oldies;"
            /* 12 */ "Sonstiges;"
            /* 13 */ "Pop;"
            /* 14 */ "R&B;"
            /* 15 */ "Rap;"
            /* 16 */ "Reggae;"
            /* 17 */ "Rock;"
            /* 18 */ "Techno;"
            /* 19 */ "Industrial;"
            /* 20 */ "Alternative;"
            /* 21 */ "Ska;"
            /* 22 */ "Death Metal;"
            /* 23 */ "Pranks;"
            /* 24 */ "Soundtrack;"
            /* 25 */ "Euro-Techno;"
            /* 26 */ "Ambient;"
            /* 27 */ "Trip-Hop;"
            /* 28 */ "Vocal;"
            /* 29 */ "Jazz+Funk;"
            /* 30 */ "Fusion;"
            /* 31 */ "Trance;"
            /* 32 */ "Classical;"
            /* 33 */ "Instrumental;"
            /* 34 */ "Acid;"
            /* 35 */ "House;"
            /* 36 */ "Game;"
            /* 37 */ "Sound Clip;"
            /* 38 */ "Gospel;"
            /* 39 */ "Noise;"
            /* 40 */ "Alternative Rock;"
            /* 41 */ "Bass;"
            /* 42 */ "Soul;"
            /* 43 */ "Punk;"
            /* 44 */ "Space;"
            /* 45 */ "Meditative;"
            /* 46 */ "Instrumental Pop;"
            /* 47 */ "Instrumental Rock;"
            /* 48 */ "Ethnic;"
            /* 49 */ "Gothic;"
            /* 50 */ "Darkwave;"
            /* 51 */ "Techno-Industrial;"
            /* 52 */ "Electronic;"
            /* 53 */ "Pop-Folk;"
            /* 54 */ "Eurodance;"
            /* 55 */ "Dream;"
            /* 56 */ "Southern Rock;"
            /* 57 */ "Comedy;"
            /* 58 */ "Cult;"
            /* 59 */ "Gangsta;"
            /* 60 */ "Top 40;"
            /* 61 */ "Christian Rap;"
            /* 62 */ "Pop/Funk;"
            /* 63 */ "Jungle;"
            /* 64 */ "Native American;"
            /* 65 */ "Cabaret;"
            /* 66 */ "New Wave;"
            /* 67 */ "Psychedelic;"
            /* 68 */ "Rave;"
            /* 69 */ "Showtunes;"
            /* 70 */ "Trailer;"
            /* 71 */ "Lo-Fi;"
            /* 72 */ "Tribal;"
            /* 73 */ "Acid Punk;"
            /* 74 */ "Acid Jazz;"
            /* 75 */ "Polka;"
            /* 76 */ "Retro;"
            /* 77 */ "Musical;"
            /* 78 */ "Rock & Roll;"
            /* 79 */ "Hard Rock;"
            /* 80 */ "Folk;"
            /* 81 */ "Folk-Rock;"
            /* 82 */ "National Folk;"
            /* 83 */ "Swing;"
            /* 84 */ "Fast Fusion;"
            /* 85 */ "Bebop;"
            /* 86 */ "Latin;"
            /* 87 */ "Revival;"
            /* 88 */ "Celtic;"
            /* 89 */ "Bluegrass;"
            /* 90 */ "Avantgarde;"
            /* 91 */ "Gothic Rock;"
            /* 92 */ "Progressive Rock;"
            /* 93 */ "Psychedelic Rock;"
            /* 94 */ "Symphonic Rock;"
            /* 95 */ "Slow Rock;"
            /* 96 */ "Big Band;"
            /* 97 */ "Chorus;"
            /* 98 */ "Easy Listening;"
            /* 99 */ "Acoustic;"
            /* 100 */ "Humour;"
            /* 101 */ "Speech;"
            /* 102 */ "Chanson;"
            /* 103 */ "Opera;"
            /* 104 */ "Chamber Music;"
            /* 105 */ "Sonata;"
            /* 106 */ "Symphony;"
            /* 107 */ "Booty Bass;"
            /* 108 */ "Primus;"
            /* 109 */ "Porn Groove;"
            /* 110 */ "Satire;"
            /* 111 */ "Slow Jam;"
            /* 112 */ "Club;"
            /* 113 */ "Tango;"
            /* 114 */ "Samba;"
            /* 115 */ "Folklore;"
            /* 116 */ "Ballad;"
            /* 117 */ "Power Ballad;"
            /* 118 */ "Rhythmic Soul;"
            /* 119 */ "Freestyle;"
            /* 120 */ "Duet;"
            /* 121 */ "Punk Rock;"
            /* 122 */ "Drum Solo;"
            /* 123 */ "A cappella;"
            /* 124 */ "Euro-House;"
            /* 125 */ "Dance Hall;"
            /* 126 */ "Goa;"
            /* 127 */ "Drum & Bass;"
            /* 128 */ "Club-House;"
            /* 129 */ "Hardcore;"
            /* 130 */ "Terror;"
            /* 131 */ "Indie;"
            /* 132 */ "BritPop;"
            /* 133 */ "Afro-Punk;"
            /* 134 */ "Polsk Punk;"
            /* 135 */ "Beat;"
            /* 136 */ "Christian Gangsta Rap;"
            /* 137 */ "Heavy Metal;"
            /* 138 */ "Black Metal;"
            /* 139 */ "Crossover;"
            /* 140 */ "Contemporary Christian;"
            /* 141 */ "Christian Rock;"
            /* 142 */ "Merengue;"
            /* 143 */ "Salsa;"
            /* 144 */ "Thrash Metal;"
            /* 145 */ "Anime;"
            /* 146 */ "JPop;"
            /* 147 */ "Synthpop"),
        /* 5 */ QStringLiteral( // track list window
            /*  0 */ "Jahr;"
            /*  1 */ "Lieblingsinterpret;"
            /*  2 */ "Ähnliche Einträge im Katalog:;"
            /*  3 */ "Titel:;"
            /*  4 */ "Album:"),
        /* 6 */ QStringLiteral("Alle Titel dieses Interpreten anzeigen"), // tool tip of the track list buttons
        /* 7 */ QStringLiteral("Die WAV-Datei konnte nicht geladen werden."),
        /* 8 */ QStringLiteral("Informationen zum Interpreten"), // caption of the web page window
    };

    // Bouquet window (bouquet tree)
    g[TextTable::dbBouquets] = {
        /* 0 */ QStringLiteral( // menu captions
            /*  0 */ "&Datei;"
            /*  1 */ "&Sender bearbeiten;"
            /*  2 */ "B&ouquets bearbeiten;"
            /*  3 */ "&Importieren …;"
            /*  4 */ "&Exportieren;"
            /*  5 */ "&Bouquets (bouquets.xml) …;"
            /*  6 */ "&Sender (services.xml) …;"
            /*  7 */ "&Radio aufnehmen …;"
            /*  8 */ "Datenbank &löschen …;"
            /*  9 */ "&Beenden;"
            /* 10 */ "&Bearbeiten;"
            /* 11 */ "&Neues Bouquet;"
            /* 12 */ "Bouquet &umbenennen;"
            /* 13 */ "Bouquet &löschen;"
            /* 14 */ "&Senderliste (alphabetisch);"
            /* 15 */ "&Übertragung;"
            /* 16 */ "Von der DBox &holen;"
            /* 17 */ "Reserve;"
            /* 18 */ "Auf die DBox &schreiben;"
            /* 19 */ "Verbindung &testen;"
            /* 20 */ "&Einstellungen …;"
            /* 21 */ "&Optionen;"
            /* 22 */ "Leere Bouquets &ausblenden;"
            /* 23 */ "Leere Bouquets a&nzeigen;"
            /* 24 */ "&Hilfe;"
            /* 25 */ "&Info über Kanalwerk …;"
            /* 26 */ "Reserve;"
            /* 27 */ "&Eigene Sender (myservices.xml) …"),
        /* 1 */ QStringLiteral("Klicken Sie auf ein Bouquet, um seine Sender zu sehen. Mit gedrückter Strg-Taste bleiben mehrere Listen offen."),
        /* 2 */ QStringLiteral( // bouquet statement list: messages, captions and statements (? = bound value)
            /*  0 */ "Das Bouquet konnte nicht gelöscht werden.;"
            /*  1 */ "DELETE FROM Bouquets WHERE ID = ?;" // deletes bouquet (number)
            /*  2 */ "Neues Bouquet;"
            /*  3 */ "UPDATE Bouquets SET ID = -ID WHERE ID < 0;" // gives parked bouquets their new numbers
            /*  4 */ "UPDATE Bouquets SET name = ?;" // with item 5: rename (name, number)
            /*  5 */ " WHERE ID = ?;"
            /*  6 */ "SELECT ID, name FROM Bouquets ORDER BY ID;" // all bouquets in number order
            /*  7 */ "UPDATE Channel_Bouquets SET ID = -(ID + ?), Bouquet = Bouquet + ?;" // with item 8: parks entries first..last at -(ID + offset), bouquet + delta (offset, delta, first, last)
            /*  8 */ " WHERE ID BETWEEN ? AND ?;"
            /*  9 */ "UPDATE Channel_Bouquets SET ID = -ID WHERE ID < 0;" // gives parked entries their new IDs
            /* 10 */ "Das Bouquet konnte nicht angelegt werden.;"
            /* 11 */ "Export MyServices"),
        /* 3 */ QStringLiteral("DELETE FROM Channel_Bouquets WHERE Bouquet = ?"), // deletes the entries of a bouquet (number)
        /* 4 */ QStringLiteral("SELECT c.CNr AS ID, c.CNr, c.MyServices AS name, t.onid, c.service_id AS serviceID, t.id AS TID, "
                               "(SELECT nullif(CAST(CAST(coalesce(s.position, s.SatcodxCode) AS INTEGER) AS TEXT), '0') FROM Satellites s WHERE s.Satellit = t.sat ORDER BY s.rowid LIMIT 1) AS sat_position, "
                               "CAST(c.service_type AS INTEGER) AS serv, 5000 AS Bouquet "
                               "FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr "
                               "WHERE c.MyServices <> '' AND NOT EXISTS (SELECT 1 FROM Channel_Bouquets cb WHERE cb.CNr = c.CNr) ORDER BY c.CNr"), // unassigned table: selected services in no bouquet
        /* 5 */ QStringLiteral("SELECT ID, CNr, Bouquet, serviceID, name, onid, service AS serv, tsid AS TID, sat_position FROM Channel_Bouquets ORDER BY ID"), // entry table: all entries in ID order
        /* 6 */ QStringLiteral("INSERT INTO Bouquets (ID, name) VALUES (?, ?)"), // bouquet insert (number, name)
        /* 7 */ QStringLiteral("UPDATE Bouquets SET ID = -(ID + ?) WHERE ID BETWEEN ? AND ?"), // parks bouquets first..last at -(ID + offset) (offset, first, last); item 3 of text 2 takes them back
        /* 8 */ QStringLiteral("UPDATE Channel_Bouquets SET Bouquet = Bouquet + 1 WHERE Bouquet >= ?"), // entries of the bouquets from a number on follow their bouquets one number up
        /* 9 */ QStringLiteral("CREATE VIEW ID_Bouquets AS SELECT * FROM Channel_Bouquets ORDER BY ID "), // saved query ID_Bouquets, without sort direction
    };

    // Service window, bouquet window and bouquet lists
    g[TextTable::dbBouquet] = {
        /* 0 */ QStringLiteral("Die Datenbank wird beim Beenden gelöscht, mit allen Sendern, Bouquets und dem Titelkatalog. Kanalwerk wird dazu jetzt beendet. Beim nächsten Start wird eine neue, leere Datenbank angelegt.\n\nMöchten Sie fortfahren?"),
        /* 1 */ QStringLiteral("Datenbank löschen"),
        /* 2 */ QStringLiteral("SELECT b.ID AS Bouquet, b.name, cb.service AS serv FROM Bouquets b INNER JOIN Channel_Bouquets cb ON cb.Bouquet = b.ID GROUP BY b.ID, cb.service ORDER BY b.ID, cb.service"), // bouquets with entries, one row per bouquet and kind
        /* 3 */ QStringLiteral("SELECT coalesce(max(ID), 0) AS ID FROM Channel_Bouquets"), // highest entry ID, 0 when there is none
        /* 4 */ QStringLiteral("SELECT coalesce(max(ID), 0) AS ID FROM Bouquets"), // highest bouquet number, 0 when there is none
        /* 5 */ QStringLiteral("SELECT ID, name FROM Channel_Bouquets WHERE Bouquet >"), // head of the entry query that finds the following entry; "=" or nothing, then " ? ORDER BY ID" follow
        /* 6 */ QStringLiteral("SELECT c.service_id, t.id AS ID, t.onid, t.sat, c.service_type FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr WHERE c.CNr = "), // service with its transponder and satellite, by CNr
        /* 7 */ QStringLiteral("Das Bouquet konnte nicht angelegt werden."),
        /* 8 */ QStringLiteral("Das Bouquet konnte nicht umbenannt werden."),
        /* 9 */ QStringLiteral("Die DBox konnte nicht auf diesen Sender umgeschaltet werden. Bitte prüfen Sie, ob sie eingeschaltet und erreichbar ist."),
        /* 10 */ QStringLiteral("Der Sender konnte nicht verschoben werden."),
        /* 11 */ QStringLiteral("Sender ohne Bouquet"),
        /* 12 */ QStringLiteral(" ORDER BY TNr"), // tail of the transponder list query
        /* 13 */ QStringLiteral("Dieses Bouquet enthält keine Sender."),
        /* 14 */ QStringLiteral("SELECT ID, CNr, Bouquet, serviceID, name, tsid, onid, sat_position, service FROM Channel_Bouquets ORDER BY ID"), // all bouquet entries in ID order
    };

    // Alphabetical channel list
    g[TextTable::dbChannellist] = {
        /* 0 */ QStringLiteral("SELECT Bouquet, service AS Service, ID FROM Channel_Bouquets WHERE CNr = "), // head of the query for a service's bouquet entry
        /* 1 */ QStringLiteral("SELECT * FROM (SELECT CASE WHEN c.MyServices <> '' THEN c.MyServices ELSE c.name END AS name, b.name AS Bname, c.CNr AS CNr, cb.Bouquet AS ID, c.service_type AS service_type FROM Channels c LEFT JOIN Channel_Bouquets cb ON cb.CNr = c.CNr LEFT JOIN Bouquets b ON b.ID = cb.Bouquet) ORDER BY name COLLATE NOCASE, ID"), // query of the channel list: one row per bouquet of a service
        /* 2 */ QStringLiteral("Senderliste (alphabetisch)"),
        /* 3 */ QStringLiteral("TV"),
        /* 4 */ QStringLiteral("Radio"),
        /* 5 */ QStringLiteral("Sender"),
        /* 6 */ QStringLiteral("Bouquet"),
    };

    // Service window (transponders and services), channel list, database connection
    g[TextTable::dbChannels] = {
        /* 0 */ QStringLiteral("Sender und Transponder"),
        /* 1 */ QStringLiteral( // statement list of the service window: items 0, 25, 26 export captions, 35, 36 grid column titles, the others pieces of statements (empty items unused)
            /*  0 */ "Export MyServices;"
            /*  1 */ ";"
            /*  2 */ ";"
            /*  3 */ ";"
            /*  4 */ ";"
            /*  5 */ ";"
            /*  6 */ ";"
            /*  7 */ ";"
            /*  8 */ ";"
            /*  9 */ ";"
            /* 10 */ ";"
            /* 11 */ ";"
            /* 12 */ ";"
            /* 13 */ " AND t.onid = ;"
            /* 14 */ " AND t.sat = ;"
            /* 15 */ " AND (c.MyServices <> '' OR c.CNr IN (SELECT CNr FROM Channel_Bouquets));"
            /* 16 */ "SELECT t.TNr FROM Transponder t WHERE (t.id = ;"
            /* 17 */ " AND CAST(c.service_type AS INTEGER) ;"
            /* 18 */ " ORDER BY c.CNr;"
            /* 19 */ ";"
            /* 20 */ "UPDATE Channel_Bouquets SET name = ;"
            /* 21 */ " WHERE CNr = ;"
            /* 22 */ ";"
            /* 23 */ " ORDER BY ID;"
            /* 24 */ ";"
            /* 25 */ "Export Bouquets;"
            /* 26 */ "Export Services;"
            /* 27 */ "DELETE FROM Transponder WHERE TNr IN (SELECT t.TNr FROM Transponder t WHERE t.id = ;"
            /* 28 */ " AND t.onid = ;"
            /* 29 */ " AND t.onid = ;"
            /* 30 */ "UPDATE Channels SET MyServices = '' WHERE CNr = ;"
            /* 31 */ "DELETE FROM Channel_Bouquets WHERE CNr = ;"
            /* 32 */ "UPDATE Channels SET MyServices = name WHERE CNr = ;"
            /* 33 */ ";"
            /* 34 */ ";"
            /* 35 */ "Sender;"
            /* 36 */ "Eigener Name"),
        /* 2 */ QStringLiteral("Bitte wählen Sie zuerst einen Sender aus."),
        /* 3 */ QStringLiteral("Die Senderliste dieses Transponders konnte nicht vollständig angezeigt werden."),
        /* 4 */ QStringLiteral("Der neue Name konnte nicht gespeichert werden."),
        /* 5 */ QStringLiteral("Die Datenbank konnte nicht geöffnet werden."),
        /* 6 */ QStringLiteral("Die Datenbank konnte beim Beenden nicht komprimiert werden."),
        /* 7 */ QStringLiteral("Der Sender konnte nicht in die Auswahl übernommen werden."),
        /* 8 */ QStringLiteral("Der Sender konnte nicht aus der Auswahl entfernt werden."),
        /* 9 */ QStringLiteral("SELECT c.service_id, c.name AS Channel, c.MyServices, t.onid, c.service_type, c.CNr FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr WHERE (t.id = "), // head of the service query
        /* 10 */ QStringLiteral("UPDATE Channels SET MyServices = "), // head of the rename statement (the row's CNr names the service)
        /* 11 */ QStringLiteral("QSQLITE"), // database driver of the connection
        /* 12 */ QStringLiteral("SELECT SatcodxCode, Satellit FROM Satellites WHERE Diseqc <> '' ORDER BY Satellit"), // satellite list
        /* 13 */ QStringLiteral("Für diesen Satelliten sind keine Transponder vorhanden."),
        /* 14 */ QStringLiteral("Dieser Transponder enthält keine Sender des gewählten Typs."),
        /* 15 */ QStringLiteral("SELECT Bouquet, service AS Service, ID FROM Channel_Bouquets WHERE CNr = "), // head of the query of a service's bouquet entry
        /* 16 */ QStringLiteral(""), // head of the CNr lookup of a service
        /* 17 */ QStringLiteral("Der Sender steht in keinem Bouquet."),
        /* 18 */ QStringLiteral("SELECT id AS Transp, onid AS NetID FROM Transponder WHERE sat = "), // head of the transponder list
        /* 19 */ QStringLiteral( // entries of the type filter
            /*  0 */ "Radio;"
            /*  1 */ "TV;"
            /*  2 */ "Radio und TV"),
        /* 20 */ QStringLiteral("Die Senderliste wurde aktualisiert."),
        /* 21 */ QStringLiteral("Sollen die Änderungen jetzt auf die DBox geschrieben werden?"),
        /* 22 */ QStringLiteral("Die Verbindung zur DBox wird geprüft …"),
        /* 23 */ QStringLiteral( // captions, tool tips and menu captions
            /*  0 */ "Eigene Namen ändern Sie in der rechten Spalte. Ein leerer Name nimmt den Sender aus der Auswahl.;"
            /*  1 */ "Auswählen;"
            /*  2 */ "Angeklickte Sender in die Auswahl übernehmen;"
            /*  3 */ "Angeklickte Sender aus der Auswahl entfernen;"
            /*  4 */ "Auf der DBox zum angeklickten Sender umschalten;"
            /*  5 */ "Reserve;"
            /*  6 */ "Reserve;"
            /*  7 */ "Reserve;"
            /*  8 */ "Reserve;"
            /*  9 */ "Reserve;"
            /* 10 */ "Satellit:;"
            /* 11 */ "Sendertyp:;"
            /* 12 */ "&Datei;"
            /* 13 */ "&Sender bearbeiten;"
            /* 14 */ "B&ouquets bearbeiten;"
            /* 15 */ "&Importieren …;"
            /* 16 */ "&Exportieren;"
            /* 17 */ "&Bouquets (bouquets.xml) …;"
            /* 18 */ "&Sender (services.xml) …;"
            /* 19 */ "&Radio aufnehmen …;"
            /* 20 */ "Datenbank &löschen …;"
            /* 21 */ "&Beenden;"
            /* 22 */ "&Bearbeiten;"
            /* 23 */ "In die Auswahl ü&bernehmen;"
            /* 24 */ "Aus der Auswahl &entfernen;"
            /* 25 */ "&Transponder löschen;"
            /* 26 */ "Auf der DBox &umschalten;"
            /* 27 */ "Sender&liste (alphabetisch);"
            /* 28 */ "Reserve;"
            /* 29 */ "&Übertragung;"
            /* 30 */ "Von der DBox &holen;"
            /* 31 */ "Reserve;"
            /* 32 */ "Auf die DBox &schreiben;"
            /* 33 */ "Verbindung &testen;"
            /* 34 */ "&Einstellungen …;"
            /* 35 */ "&Hilfe;"
            /* 36 */ "Reserve;"
            /* 37 */ "&Info über Kanalwerk …;"
            /* 38 */ "&Eigene Sender (myservices.xml) …"),
        /* 24 */ QStringLiteral("Die Transponderliste konnte nicht geladen werden."),
        /* 25 */ QStringLiteral("Die Satellitenliste konnte nicht geladen werden."),
        /* 26 */ QStringLiteral("Der Transponder enthält noch Sender Ihrer Auswahl und kann nicht gelöscht werden."),
        /* 27 */ QStringLiteral("Der Transponder konnte nicht gelöscht werden."),
        /* 28 */ QStringLiteral("DELETE FROM Channels WHERE TNr IN (SELECT t.TNr FROM Transponder t WHERE t.id = "), // head of the first transponder removal statement
    };

    // Transfer window, zapit import, favourites file of the MP3 library
    g[TextTable::dbDLprogress] = {
        /* 0 */ QStringLiteral( // transfer texts; items 12 to 19: statements of the import
            /*  0 */ "Kanaldaten der DBox werden eingelesen …;"
            /*  1 */ "Beim Einlesen ist ein Fehler aufgetreten. ;"
            /*  2 */ "Zeile: ;"
            /*  3 */ "Spalte: ;"
            /*  4 */ "Text: ;"
            /*  5 */ "Datei: ;"
            /*  6 */ "Dieser Satellit ist in der Datenbank nicht bekannt. Der Import wird beendet:;"
            /*  7 */ "Reserve;"
            /*  8 */ "Die Datei wird importiert …;"
            /*  9 */ "Reserve;"
            /* 10 */ "Abbrechen;"
            /* 11 */ "Die Datenbank enthält keine Sender, daher können keine Bouquets eingelesen werden. Der Import wird beendet.;"
            /* 12 */ "DELETE FROM Channels;"
            /* 13 */ "DELETE FROM Transponder;"
            /* 14 */ "UPDATE Channel_Bouquets SET CNr = 0;" // kept entries point at no service until they are matched again
            /* 15 */ "SELECT CNr, TNr, service_id, name, MyServices, service_type, channel_nr FROM Channels ORDER BY CNr;"
            /* 16 */ "SELECT TNr, sat, id, onid FROM Transponder ORDER BY TNr;"
            /* 17 */ "DELETE FROM Channel_Bouquets;"
            /* 18 */ "DELETE FROM Bouquets;"
            /* 19 */ "UPDATE Channel_Bouquets SET CNr = coalesce((SELECT c.CNr FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr WHERE c.service_id = Channel_Bouquets.serviceID AND t.onid = Channel_Bouquets.onid ORDER BY c.CNr LIMIT 1), 0)"),
        /* 1 */ QStringLiteral("SELECT c.CNr, c.service_id, c.MyServices, c.service_type, t.onid FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr ORDER BY c.CNr"), // service lookup for the bouquet import
        /* 2 */ QStringLiteral("INSERT INTO Channel_Bouquets (ID, CNr, Bouquet, serviceID, name, tsid, onid, sat_position, service) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"), // adds a bouquet entry of the import
        /* 3 */ QStringLiteral("UPDATE Channel_Bouquets SET CNr = coalesce((SELECT c.CNr FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr WHERE c.service_id = Channel_Bouquets.serviceID AND t.onid = Channel_Bouquets.onid ORDER BY c.CNr LIMIT 1), 0), name = coalesce((SELECT c.MyServices FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr WHERE c.service_id = Channel_Bouquets.serviceID AND t.onid = Channel_Bouquets.onid ORDER BY c.CNr LIMIT 1), name)"), // matches kept entries with the services again
        /* 4 */ QStringLiteral("DELETE FROM Channel_Bouquets WHERE CNr NOT IN (SELECT CNr FROM Channels)"), // entries whose service is gone
        /* 5 */ QStringLiteral("Die Sender werden eingelesen …"),
        /* 6 */ QStringLiteral("Die Bouquets werden eingelesen …"),
        /* 7 */ QStringLiteral("Die Dateien wurden auf die DBox übertragen. Damit die DBox die neuen Listen verwendet, starten Sie sie bitte neu."),
    };

    // Settings window
    g[TextTable::dbEinstellungen] = {
        /* 0 */ QStringLiteral("Bitte eine Zahl von 0 bis 255 eingeben."),
        /* 1 */ QStringLiteral("Verbindung zur DBox"),
        /* 2 */ QStringLiteral("Einstellungen"),
        /* 3 */ QStringLiteral("IP-Adresse der DBox:"),
        /* 4 */ QStringLiteral("Pfad der zapit-Dateien auf der DBox:"),
        /* 5 */ QStringLiteral("Benutzername:"),
        /* 6 */ QStringLiteral("Passwort:"),
        /* 7 */ QStringLiteral("Pfad von satellites.xml und cables.xml auf der DBox:"),
    };

    // Start window, about window, help commands
    g[TextTable::dbfrmAbout] = {
        /* 0 */ QStringLiteral("Über Kanalwerk"),
        /* 1 */ QStringLiteral("Kanalwerk bearbeitet die Kanal- und Bouquetlisten einer DBox-2 mit Neutrino und nimmt Radiosendungen als Titel auf."),
        /* 2 */ QStringLiteral("Bitte vor der ersten Benutzung lesen;Mit „Annehmen“ bestätigen Sie, dass Sie den Hinweis gelesen haben.;Kanalwerk bearbeitet die Kanal- und Bouquetlisten Ihrer DBox-2 und schreibt sie auf den Receiver zurück. Legen Sie vor dem ersten Zurückschreiben eine Sicherung der Dateien services.xml und bouquets.xml an.\n\nAufnahmen aus dem Radioprogramm sind nur für den privaten Gebrauch bestimmt. Beachten Sie das Urheberrecht.\n\nDie Software wird ohne jede Gewähr bereitgestellt.;Ablehnen;Annehmen"), // notice of the start window (heading, line below, text, decline, accept)
        /* 3 */ QStringLiteral("Systeminformation"),
        /* 4 */ QStringLiteral("kanalwerk.html"), // file name of the help page under share/kanalwerk/help
        /* 5 */ QStringLiteral("Die vorhandene Datenbank dbox.mdb wurde auf den aktuellen Stand gebracht. Ihre Kanal- und Bouquetdaten bleiben erhalten."),
    };

    // Device window of the audio capture
    g[TextTable::dbfrmDevices] = {
        /* 0 */ QStringLiteral(
            /*  0 */ "Aufnahmegerät;"
            /*  1 */ "Eingabegerät:;"
            /*  2 */ "Aufnahmeformat:;"
            /*  3 */ "Es wurde kein Aufnahmegerät gefunden, das mit 44,1 kHz in Stereo und 16 Bit aufnehmen kann. Kanalwerk wird beendet.;"
            /*  4 */ "Vor- und Nachlauf je Titel (Sekunden):;"
            /*  5 */ "Die Aufnahmegeräte konnten nicht abgefragt werden:"),
        /* 1 */ QStringLiteral( // names of the capture formats
            /*  0 */ "11,025 kHz Mono 8 Bit;"
            /*  1 */ "11,025 kHz Stereo 8 Bit;"
            /*  2 */ "11,025 kHz Mono 16 Bit;"
            /*  3 */ "11,025 kHz Stereo 16 Bit;"
            /*  4 */ "22,05 kHz Mono 8 Bit;"
            /*  5 */ "22,05 kHz Stereo 8 Bit;"
            /*  6 */ "22,05 kHz Mono 16 Bit;"
            /*  7 */ "22,05 kHz Stereo 16 Bit;"
            /*  8 */ "44,1 kHz Mono 8 Bit;"
            /*  9 */ "44,1 kHz Stereo 8 Bit;"
            /* 10 */ "44,1 kHz Mono 16 Bit;"
            /* 11 */ "44,1 kHz Stereo 16 Bit"),
    };

    // File window for import and export
    g[TextTable::dbfrmExtern] = {
        /* 0 */ QStringLiteral(
            /*  0 */ "Die Datei ist weder eine Bouquet- noch eine Sender- oder MyServices-Datei im zapit-Format.;"
            /*  1 */ "Eine Datei mit diesem Namen gibt es bereits. Soll sie überschrieben werden?;"
            /*  2 */ "Laufwerk und Ordner:;"
            /*  3 */ "Dateiname:;"
            /*  4 */ "Importieren;"
            /*  5 */ "Die Datei ist unvollständig: Der Eintrag „;"
            /*  6 */ "“ fehlt. Sie wird nicht importiert.;"
            /*  7 */ "Exportieren;"
            /*  8 */ "Abbrechen"),
    };

    // Pop-up menu of the bouquet lists
    g[TextTable::dbfrmSub] = {
        /* 0 */ QStringLiteral("&Bearbeiten"),
        /* 1 */ QStringLiteral("Auf der DBox &umschalten"),
        /* 2 */ QStringLiteral("Aus dem Bouquet &entfernen"),
    };

    // Encoding window
    g[TextTable::dbfrmVBLame] = {
        /* 0 */ QStringLiteral("Die LAME-Bibliothek lame_enc.dll wurde weder im Systemordner noch im Programmordner gefunden. Ohne sie können keine MP3-Dateien erstellt werden."),
        /* 1 */ QStringLiteral( // captions
            /*  0 */ "MP3-Erstellung;"
            /*  1 */ "Voreinstellung:;"
            /*  2 */ "Ordner:;"
            /*  3 */ "Dateiname:;"
            /*  4 */ "Zielordner und Namensmuster:;"
            /*  5 */ "WAV-Datei danach löschen;"
            /*  6 */ "Optionen;"
            /*  7 */ "Alle auswählen;"
            /*  8 */ "Reserve;"
            /*  9 */ "Schließen;"
            /* 10 */ "Genre;"
            /* 11 */ "Interpret;"
            /* 12 */ "Jahr;"
            /* 13 */ "Album;"
            /* 14 */ "Titel;"
            /* 15 */ "Reserve;"
            /* 16 */ "Reserve;"
            /* 17 */ "Lautstärke normalisieren;"
            /* 18 */ "Kurze Aussetzer entfernen;"
            /* 19 */ "Vorhandene MP3-Datei ersetzen;"
            /* 20 */ "Aufgenommen;"
            /* 21 */ "WAV-Datei"),
        /* 2 */ QStringLiteral( // status words, progress texts and button captions
            /*  0 */ "kein freier Dateiname;"
            /*  1 */ "wird erstellt …;"
            /*  2 */ "WAV-Datei fehlt;"
            /*  3 */ "Unbekannt;"
            /*  4 */ "bereit;"
            /*  5 */ "MP3 erstellen;"
            /*  6 */ "Reserve;"
            /*  7 */ "gelöscht;"
            /*  8 */ "abgebrochen;"
            /*  9 */ "MP3-Erstellung ;"
            /* 10 */ "Normalisieren ;"
            /* 11 */ "Aussetzer zu lang;"
            /* 12 */ "Aussetzer entfernt: ;"
            /* 13 */ "8-Bit-WAV, nicht erstellt;"
            /* 14 */ "ungültiger WAV-Kopf;"
            /* 15 */ "Fertig;"
            /* 16 */ "Abbrechen;"
            /* 17 */ "Aussetzer entfernen ;"
            /* 18 */ "Diesen Titel löschen;"
            /* 19 */ "Alle fehlenden löschen;"
            /* 20 */ "Wave-Editor"),
        /* 3 */ QStringLiteral("Die WAV-Datei dieses Titels wurde nicht gefunden. Soll der Titel aus dem Katalog gelöscht werden?"),
        /* 4 */ QStringLiteral(""), // opens one mp3titel row; the id is appended
        /* 5 */ QStringLiteral("Die MP3-Datei konnte nicht erstellt werden."),
        /* 6 */ QStringLiteral( // columns that placeholders may name
            /*  0 */ "Genre;"
            /*  1 */ "Interpret;"
            /*  2 */ "Jahr;"
            /*  3 */ "Album;"
            /*  4 */ "Titel;"
            /*  5 */ "Filename"),
    };

    // Wave editor; artist page of the recording window
    g[TextTable::dbfrmWaveEdit] = {
        /* 0 */ QStringLiteral( // captions and tool tips
            /*  0 */ "Wave-Editor;"
            /*  1 */ "Interpret:;"
            /*  2 */ "Titel:;"
            /*  3 */ "Album:;"
            /*  4 */ "Jahr:;"
            /*  5 */ "Genre:;"
            /*  6 */ "Titeldaten;"
            /*  7 */ "Anfang des Titels zeigen;"
            /*  8 */ "Ende des Titels zeigen;"
            /*  9 */ "Ganze Aufnahme zeigen;"
            /* 10 */ "Auswahl zeigen;"
            /* 11 */ "Schließen;"
            /* 12 */ "Auswahl abspielen;"
            /* 13 */ "Auswahl ausschneiden;"
            /* 14 */ "Auswahl mit Stille füllen;"
            /* 15 */ "Änderungen speichern;"
            /* 16 */ "Vorheriger Titel;"
            /* 17 */ "Nächster Titel;"
            /* 18 */ "Stopp;"
            /* 19 */ "Pause;"
            /* 20 */ "Titel löschen (WAV-Datei und Katalogeintrag);"
            /* 21 */ "Sichtbaren Teil des Titels auswählen;"
            /* 22 */ "normal;"
            /* 23 */ "bereits im Katalog;"
            /* 24 */ "Reserve;"
            /* 25 */ "Wiedergabelautstärke;"
            /* 26 */ "Informationen zum Interpreten im Internet;"
            /* 27 */ "Ähnliche Titel automatisch zeigen"),
        /* 1 */ QStringLiteral( // editor messages; item 1 stays empty: artist query
            /*  0 */ "Der Titel wurde geändert. Sollen die Änderungen gespeichert werden?;"
            /*  1 */ ";"
            /*  2 */ "Soll dieser Titel gelöscht werden? Die WAV-Datei und der Katalogeintrag werden entfernt.;"
            /*  3 */ "Diesen Interpreten gibt es nicht im Katalog. Bitte wählen Sie einen Interpreten aus der Liste.;"
            /*  4 */ "Vorlauf vor dem Titel – Strg + linke Maustaste setzt hier den Titelanfang;"
            /*  5 */ "Nachlauf nach dem Titel – Strg + rechte Maustaste setzt hier das Titelende;"
            /*  6 */ "Linke Maustaste: Anfang der Auswahl, rechte Maustaste: Ende der Auswahl;"
            /*  7 */ "Der Katalogeintrag zu diesem Titel wurde nicht gefunden."),
        /* 2 */ QStringLiteral( // filter of the tracks to step through (matches the status words of the encoding window), bound columns
            /*  0 */ "file <> 'ok' AND file <> 'WAV-Datei fehlt' AND file <> 'gelöscht';"
            /*  1 */ "Titel;"
            /*  2 */ "Album;"
            /*  3 */ "Jahr"),
        /* 3 */ QStringLiteral("https://de.wikipedia.org/w/index.php?search="), // address prefix of the artist page
    };

    // Bouquet data operations
    g[TextTable::dbmBouquet] = {
        /* 0 */ QStringLiteral("Die Datenbank enthält noch keine Bouquets. Holen Sie die Kanallisten über „Übertragung“ → „Von der DBox holen“ oder lesen Sie sie über „Datei“ → „Importieren“ ein."),
    };

    // MP3 folder window
    g[TextTable::dbmp3Ordner] = {
        /* 0 */ QStringLiteral(
            /*  0 */ "MP3-Ordner wählen;"
            /*  1 */ "Laufwerk:;"
            /*  2 */ "Ordner:;"
            /*  3 */ "OK;"
            /*  4 */ "Abbrechen"),
    };

    // Database creation
    g[TextTable::dbInit] = {
        /* 0 */ QStringLiteral("Die Datenbank konnte nicht angelegt werden:"),
        /* 1 */ QStringLiteral("Radio verschlüsselt"),
        /* 2 */ QStringLiteral("Radio frei empfangbar (neu)"),
        /* 3 */ QStringLiteral("TV verschlüsselt"),
        /* 4 */ QStringLiteral("TV frei empfangbar (neu)"),
        /* 5 */ QStringLiteral("Die Datenbank wird angelegt …"),
        /* 6 */ QStringLiteral("Die Datenbank wurde neu angelegt."),
        /* 7 */ QStringLiteral("Die Datenbank konnte nicht auf den aktuellen Stand gebracht werden:"),
    };

    // File transfer, HTTP control, connection window, recording window
    g[TextTable::dbInternet_Prozeduren] = {
        /* 0 */ QStringLiteral("Es ist keine IP-Adresse der DBox eingetragen. Bitte tragen Sie sie unter „Einstellungen“ ein."),
        /* 1 */ QStringLiteral("Die Verbindung zur DBox wird geprüft …"),
        /* 2 */ QStringLiteral( // connection states 0 to 10
            /*  0 */ "Verbindung geschlossen;"
            /*  1 */ "Verbindung geöffnet;"
            /*  2 */ "Wartet auf eine Verbindung;"
            /*  3 */ "Unbekannter Zustand;"
            /*  4 */ "Rechnername wird aufgelöst;"
            /*  5 */ "Rechnername aufgelöst;"
            /*  6 */ "Verbindungsaufbau – die DBox hat nicht rechtzeitig geantwortet;"
            /*  7 */ "Verbunden;"
            /*  8 */ "Verbindung wird geschlossen;"
            /*  9 */ "Verbindungsfehler;"
            /* 10 */ "FTP-Verbindung fehlgeschlagen"),
        /* 3 */ QStringLiteral("Die Datei services.xml konnte auf der DBox nicht gelesen werden. Bitte prüfen Sie den Pfad der zapit-Dateien in den Einstellungen."),
        /* 4 */ QStringLiteral("Die DBox antwortet nicht. Bitte prüfen Sie, ob sie eingeschaltet ist und die IP-Adresse in den Einstellungen stimmt."),
        /* 5 */ QStringLiteral( // connection window
            /*  0 */ "Die DBox antwortet nicht.;"
            /*  1 */ "Diagnose:;"
            /*  2 */ "Schließen;"
            /*  3 */ "Die Verbindung zur DBox funktioniert.;"
            /*  4 */ "Der Verbindungstest ist noch nicht abgeschlossen.;"
            /*  5 */ "Verbindung zur DBox;"
            /*  6 */ "Einzelheiten anzeigen"),
        /* 6 */ QStringLiteral("Ping an die DBox wird gesendet …"),
    };

    // MP3 library window
    g[TextTable::dbLibrary] = {
        /* 0 */ QStringLiteral( // captions
            /*  0 */ "MP3-Bibliothek;"
            /*  1 */ "Sammlung einlesen;"
            /*  2 */ "Interpreten;"
            /*  3 */ "Lieblingsinterpreten (angehakt):;"
            /*  4 */ "Neuer Interpret:;"
            /*  5 */ "Unterordner einbeziehen;"
            /*  6 */ "Einlesen starten;"
            /*  7 */ "Alle auswählen;"
            /*  8 */ "Keinen auswählen;"
            /*  9 */ "Katalog aufräumen;"
            /* 10 */ "Alle Titel ausgewählter Interpreten;"
            /* 11 */ "Neue Titel ausgewählter Interpreten;"
            /* 12 */ "Aktualisieren;"
            /* 13 */ "Auswahl laden;"
            /* 14 */ "Interpreten hinzufügen;"
            /* 15 */ "Auswahl sichern;"
            /* 16 */ "Alle neuen Titel;"
            /* 17 */ "Automatisch behalten (Option „Nach MP3-Bibliothek“)"),
        /* 1 */ QStringLiteral( // messages; item 2 stays empty: statement that sets Selected of every artist (True or False is appended)
            /*  0 */ "Sollen alle eingelesenen und bereits umgewandelten Titel sowie die Interpreten ohne Titel aus dem Katalog gelöscht werden? Aufgenommene Titel, deren WAV-Datei noch vorhanden ist, bleiben erhalten.;"
            /*  1 */ "Soll die aktuelle Auswahl der Lieblingsinterpreten vorher in der Datei favorites.xml gesichert werden?;"
            /*  2 */ ";"
            /*  3 */ "Gelesene Dateien: ;"
            /*  4 */ "   Neue Titel: ;"
            /*  5 */ "In diesem Ordner wurden keine MP3-Dateien mit Interpret und Titel gefunden.;"
            /*  6 */ "Das Laufwerk ist nicht bereit.;"
            /*  7 */ "Die gesicherte Auswahl ersetzt die aktuelle Auswahl der Lieblingsinterpreten. Fortfahren?;"
            /*  8 */ "Die Auswahl der Lieblingsinterpreten wurde im Ordner\n;"
            /*  9 */ "\nin der Datei favorites.xml gesichert."),
        /* 2 */ QStringLiteral(""), // first statement of the clean-up button
        /* 3 */ QStringLiteral(""), // second statement of the clean-up button
        /* 4 */ QStringLiteral(""), // third statement of the clean-up button
    };

    // Software update window
    g[TextTable::dbSoftwareUL] = {
        /* 0 */ QStringLiteral("Software-Aktualisierung"),
        /* 1 */ QStringLiteral("Installierte Version:"),
        /* 2 */ QStringLiteral("Verfügbare Version:"),
        /* 3 */ QStringLiteral("Nach Aktualisierungen suchen"),
        /* 4 */ QStringLiteral("Aktualisierung herunterladen"),
        /* 5 */ QStringLiteral("Sie verwenden bereits die neueste Version von Kanalwerk."),
        /* 6 */ QStringLiteral("Eine neue Version von Kanalwerk ist verfügbar. Möchten Sie sie jetzt herunterladen?"),
        /* 7 */ QStringLiteral("Die Aktualisierung wird heruntergeladen …"),
        /* 8 */ QStringLiteral("Die Aktualisierung konnte nicht heruntergeladen werden."),
        /* 9 */ QStringLiteral("Die Aktualisierung wurde heruntergeladen. Bitte beenden Sie Kanalwerk und starten Sie die Installation."),
        /* 10 */ QStringLiteral("Der Server für Aktualisierungen ist nicht erreichbar. Bitte prüfen Sie die Internetverbindung."),
        /* 11 */ QStringLiteral("Schließen"),
    };

    // zapit import and export, service window
    g[TextTable::dbXML_Konvertieren] = {
        /* 0 */ QStringLiteral( // export texts; item 4: statement run on Yes, item 5: transponder query of a satellite (key bound)
            /*  0 */ "Sollen vor dem Export alle Sender, die in keinem Bouquet stehen, aus Ihrer Senderauswahl genommen werden?\n\nJa: Nur Sender aus Bouquets bleiben in der Auswahl.\nNein: Die Auswahl bleibt, wie sie ist.\nAbbrechen: Es wird nichts exportiert.;"
            /*  1 */ "Sender exportieren;"
            /*  2 */ "Die Datenbank enthält keine Sender. Bitte holen Sie zuerst die Kanallisten von der DBox oder importieren Sie eine Datei.;"
            /*  3 */ "Reserve;"
            /*  4 */ "UPDATE Channels SET MyServices = '' WHERE CNr NOT IN (SELECT CNr FROM Channel_Bouquets);"
            /*  5 */ "SELECT * FROM Transponder WHERE sat = ? ORDER BY TNr"),
        /* 1 */ QStringLiteral("Die Dateien werden zur DBox übertragen …"),
        /* 2 */ QStringLiteral( // import question; item 2: probe for existing channel data
            /*  0 */ "\n\nJa: Sender und Bouquets von der DBox übernehmen.\nNein: Nur die Sender neu einlesen, Ihre Bouquets bleiben erhalten.\nAbbrechen: Nichts einlesen.;"
            /*  1 */ "Die Datenbank enthält bereits Sender und Bouquets.\n\nSollen die vorhandenen Bouquets ersetzt werden?;"
            /*  2 */ "SELECT 1 FROM Channels LIMIT 1;"
            /*  3 */ "Kanaldaten einlesen;"
            /*  4 */ "Der Import wurde abgebrochen, die Datenbank bleibt unverändert."),
        /* 3 */ QStringLiteral("Die Datei wurde gespeichert."),
        /* 4 */ QStringLiteral("Die Senderliste wird geschrieben …"),
        /* 5 */ QStringLiteral("Die Bouquets werden geschrieben …"),
        /* 6 */ QStringLiteral("Wählen Sie oben einen Sendertyp und einen Satelliten. Ist die Liste leer, holen Sie die Kanallisten über „Übertragung“ → „Von der DBox holen“."),
        /* 7 */ QStringLiteral("Für diesen Satelliten sind keine Transponder vorhanden. Der Export wird beendet."),
        /* 8 */ QStringLiteral("Der Export wurde abgebrochen."),
        /* 9 */ QStringLiteral("Die Datei ist keine gültige zapit-Datei."),
        /* 10 */ QStringLiteral("Der Export ist abgeschlossen."),
        /* 11 */ QStringLiteral("SELECT t.sat AS Satellit, s.Diseqc AS Diseqc, s.position AS Position, s.rowid AS SatRow FROM (SELECT sat, min(TNr) AS FirstTNr FROM Transponder GROUP BY sat) t LEFT JOIN Satellites s ON s.rowid = (SELECT s2.rowid FROM Satellites s2 WHERE rtrim(s2.Satellit) = rtrim(t.sat) ORDER BY s2.rowid LIMIT 1) ORDER BY t.FirstTNr"), // satellite list of the services export: each network name of the transponders, with the satellite row of that whole name, in the order of the first transponder
    };
    // clang-format on

    return g;
}
