/*
 * Builds the SQLite schema of dbox.mdb as SQL text. Small helpers turn Jet-style column rules
 * (text sizes, required values, no empty strings, 16- and 32-bit ranges, Yes/No fields) into
 * column definitions with CHECK constraints, and table() and index() wrap them into statements.
 * creationStatements lists each table followed by its indexes. tableStatements finds one table's
 * statements in that list, optionally under another name, by matching the exact text these helpers
 * produce. seedTables supplies the fixed rows a new database receives, written as flat value lists
 * cut into rows of a given width.
 */
#include "db/Schema.h"

#include "db/DbTexts.h"

namespace {
// Column pieces that express the Jet rules in SQLite: sizes, NOT NULL and the empty-string rule.
QString text(const QString& name, int size, bool nullable = false, bool emptyAllowed = false)
{
    // For example, text("sat", 30) gives "sat" VARCHAR(30) NOT NULL CHECK (length("sat") <= 30 AND
    // "sat" <> '').
    QString column = QStringLiteral("\"%1\" VARCHAR(%2)").arg(name).arg(size);
    if (!nullable)
        column += QStringLiteral(" NOT NULL");
    // SQLite does not enforce the VARCHAR size, so the CHECK carries the length limit; a NULL in a
    // nullable column passes, since CHECK fails only on false.
    column += QStringLiteral(" CHECK (length(\"%1\") <= %2").arg(name).arg(size);
    if (!emptyAllowed)
        column += QStringLiteral(" AND \"%1\" <> ''").arg(name);
    return column + QLatin1Char(')');
}

QString int16(const QString& name, bool nullable = false)
{
    // The same %1 fills both places, e.g. "ID" SMALLINT NOT NULL CHECK ("ID" BETWEEN -32768 AND
    // 32767); a nullable column just leaves out NOT NULL.
    return QStringLiteral("\"%1\" SMALLINT%2 CHECK (\"%1\" BETWEEN -32768 AND 32767)")
        .arg(name, nullable ? QString() : QStringLiteral(" NOT NULL"));
}

QString int32(const QString& name, bool nullable = false)
{
    return QStringLiteral("\"%1\" INTEGER%2 CHECK (\"%1\" BETWEEN -2147483648 AND 2147483647)")
        .arg(name, nullable ? QString() : QStringLiteral(" NOT NULL"));
}

// An entry key that is not SQLite's row id: renumbering entries then rewrites only the key index,
// not every row and its three other indexes.
QString int32Key(const QString& name)
{
    // Only the exact type name INTEGER makes a primary key an alias of SQLite's row id, which is
    // why this column is declared INT.
    return QStringLiteral("\"%1\" INT NOT NULL CHECK (\"%1\" BETWEEN -2147483648 AND 2147483647)").arg(name);
}

// Jet Yes/No fields are never null and start as No.
QString boolean(const QString& name)
{
    return QStringLiteral("\"%1\" BOOLEAN NOT NULL DEFAULT 0").arg(name);
}

QString primaryKey(const QString& column)
{
    // Each table that calls this gives its key constraint the same name, Primärschlüssel.
    return QStringLiteral("CONSTRAINT \"Primärschlüssel\" PRIMARY KEY (\"%1\")").arg(column);
}

QString autoKey(const QString& name)
{
    // AUTOINCREMENT requires exactly INTEGER PRIMARY KEY; SQLite then never reuses an id of a
    // deleted row.
    return QStringLiteral("\"%1\" INTEGER NOT NULL CONSTRAINT \"Primärschlüssel\" PRIMARY KEY AUTOINCREMENT")
        .arg(name);
}

QString table(const QString& name, const QStringList& parts)
{
    // The prefix CREATE TABLE "name" ( that this writes is what missingTables and tableStatements
    // search for, so its spacing and quoting must stay as they are.
    return QStringLiteral("CREATE TABLE \"%1\" (\n    %2\n)")
        .arg(name, parts.join(QStringLiteral(",\n    ")));
}

QString index(const QString& name, const QString& tableName, const QString& columns)
{
    // Columns arrive already quoted, through q() or as a literal list like "ArtistID", "Titel".
    return QStringLiteral("CREATE INDEX \"%1\" ON \"%2\" (%3)").arg(name, tableName, columns);
}

QString q(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}
} // namespace

// Each table comes before its indexes. CreateDatabase runs the statements in this order, and
// missingTables reads the table names from it.
QStringList Schema::creationStatements()
{
    const QString bouquets = QStringLiteral("Bouquets");
    const QString channelBouquets = QStringLiteral("Channel_Bouquets");
    const QString transponder = QStringLiteral("Transponder");
    const QString channels = QStringLiteral("Channels");
    const QString artist = QStringLiteral("Artist");
    const QString mp3titel = QStringLiteral("mp3titel");

    return {
        table(bouquets,
            {int16(QStringLiteral("ID")), text(QStringLiteral("name"), NameLength),
                boolean(QStringLiteral("hidden")), boolean(QStringLiteral("locked")),
                primaryKey(QStringLiteral("ID"))}),
        index(QStringLiteral("NameIndex"), bouquets, q(QStringLiteral("name"))),

        table(channelBouquets,
            {int32Key(QStringLiteral("ID")), int32(QStringLiteral("CNr")), int32(QStringLiteral("Bouquet")),
                text(QStringLiteral("serviceID"), 5), text(QStringLiteral("name"), NameLength, false, true),
                text(QStringLiteral("tsid"), 5, true), text(QStringLiteral("onid"), 5),
                text(QStringLiteral("sat_position"), 5, true), int32(QStringLiteral("service")),
                primaryKey(QStringLiteral("ID"))}),
        index(QStringLiteral("CNrIndex"), channelBouquets, q(QStringLiteral("CNr"))),
        index(QStringLiteral("SIDIndex"), channelBouquets, q(QStringLiteral("serviceID"))),
        index(QStringLiteral("NIDIndex"), channelBouquets, q(QStringLiteral("onid"))),

        table(transponder,
            {int32(QStringLiteral("TNr")), text(QStringLiteral("sat"), 30), text(QStringLiteral("id"), 5),
                text(QStringLiteral("onid"), 5), text(QStringLiteral("frequency"), 9),
                text(QStringLiteral("inversion"), 1), text(QStringLiteral("symbol_rate"), 8),
                text(QStringLiteral("fec_inner"), 1), text(QStringLiteral("polarization"), 1, true),
                text(QStringLiteral("modulation"), 1, true), primaryKey(QStringLiteral("TNr"))}),
        index(QStringLiteral("TIDIndex"), transponder, q(QStringLiteral("id"))),
        index(QStringLiteral("onidIndex"), transponder, q(QStringLiteral("onid"))),

        table(channels,
            {int32(QStringLiteral("CNr")), int32(QStringLiteral("TNr")),
                text(QStringLiteral("service_id"), 5), text(QStringLiteral("name"), NameLength, false, true),
                text(QStringLiteral("MyServices"), NameLength, false, true),
                text(QStringLiteral("service_type"), 4), text(QStringLiteral("channel_nr"), 1, true),
                primaryKey(QStringLiteral("CNr")),
                QStringLiteral(
                    "CONSTRAINT \"TNrKey\" FOREIGN KEY (\"TNr\") REFERENCES \"Transponder\" (\"TNr\")")}),
        index(QStringLiteral("TNrIndex"), channels, q(QStringLiteral("TNr"))),
        index(QStringLiteral("service_idIndex"), channels, q(QStringLiteral("service_id"))),
        index(QStringLiteral("name_Index"), channels, q(QStringLiteral("name"))),
        index(QStringLiteral("MyServices_Index"), channels, q(QStringLiteral("MyServices"))),

        table(QStringLiteral("Crypt"),
            {text(QStringLiteral("Crypt"), 6), text(QStringLiteral("Cryptsystem"), 50),
                primaryKey(QStringLiteral("Crypt"))}),

        table(QStringLiteral("Satellites"),
            {text(QStringLiteral("SatcodxCode"), 4), text(QStringLiteral("Satellit"), 50),
                text(QStringLiteral("SatPos"), 50), text(QStringLiteral("Diseqc"), 2, true),
                text(QStringLiteral("position"), 4, true)}),

        table(QStringLiteral("Type"),
            {text(QStringLiteral("Type"), 15), text(QStringLiteral("Typ_expl"), 60),
                primaryKey(QStringLiteral("Type"))}),

        table(artist,
            {autoKey(QStringLiteral("ArtistID")), text(QStringLiteral("Interpret"), 50),
                boolean(QStringLiteral("Selected")), text(QStringLiteral("Search"), 50)}),
        index(QStringLiteral("InterpretIndex"), artist, q(QStringLiteral("Interpret"))),
        index(QStringLiteral("SearchIndex"), artist, q(QStringLiteral("Search"))),

        table(QStringLiteral("Music Channels"),
            {text(QStringLiteral("ChannelID"), 50), text(QStringLiteral("Channel"), 50),
                text(QStringLiteral("Mode"), 5), text(QStringLiteral("Genre"), 3, true),
                primaryKey(QStringLiteral("ChannelID"))}),

        table(mp3titel,
            {autoKey(QStringLiteral("id")), int32(QStringLiteral("ArtistID"), true),
                text(QStringLiteral("Titel"), 50, true), text(QStringLiteral("Album"), 50, true),
                text(QStringLiteral("Jahr"), 20, true), text(QStringLiteral("Genre"), 20, true),
                text(QStringLiteral("Filename"), 105, true, true), boolean(QStringLiteral("Dupl")),
                boolean(QStringLiteral("Bearbeitet")), QStringLiteral("\"created\" DATETIME")}),
        // Index names are global in SQLite; the catalogue's twin of the artist index gets the table as
        // prefix.
        index(QStringLiteral("mp3titel_InterpretIndex"), mp3titel, QStringLiteral("\"ArtistID\", \"Titel\"")),
        index(QStringLiteral("TitelIndex"), mp3titel, q(QStringLiteral("Titel"))),
    };
}

// Collects the statements of one table: its CREATE TABLE first, then every index built on it. An
// empty as keeps the table's own name.
QStringList Schema::tableStatements(const QString& tableName, const QString& as)
{
    const QString quoted = q(tableName);
    QStringList out;
    for (const QString& sql : creationStatements()) {
        if (sql.startsWith(QStringLiteral("CREATE TABLE ") + quoted + QStringLiteral(" ("))) {
            QString statement = sql;
            if (!as.isEmpty())
                statement.replace(13, quoted.size(), q(as));
            // Prepending puts the table ahead of its indexes, so the list can be run in order.
            out.prepend(statement);
        } else if (sql.startsWith(QStringLiteral("CREATE INDEX "))
            && sql.contains(QStringLiteral(" ON ") + quoted + QStringLiteral(" ("))) {
            out.append(sql);
        }
    }
    return out;
}

QString Schema::upgradeAddCreated()
{
    // The column matches the one in creationStatements, so an upgraded mp3titel ends up with the
    // same created column as a new one.
    return QStringLiteral("ALTER TABLE \"mp3titel\" ADD COLUMN \"created\" DATETIME");
}

std::vector<Schema::SeedTable> Schema::seedTables()
{
    // Cuts a flat value list into rows of width values. With width 2, {"a","b","c","d"} gives
    // {a,b} and {c,d}; values left after the last full row are dropped.
    auto rows = [](std::initializer_list<const char*> flat, int width) {
        std::vector<QStringList> out;
        QStringList row;
        for (const char* value : flat) {
            row << QString::fromUtf8(value);
            if (row.size() == width) {
                out.push_back(row);
                row.clear();
            }
        }
        return out;
    };

    SeedTable crypt{QStringLiteral("Crypt"), {QStringLiteral("Crypt"), QStringLiteral("Cryptsystem")},
        rows({"422_", "4:2:2", "BCRT", "Betacrypt", "CLI_", "CLI", "CONX", "Conax", "CRYW", "Cryptoworks",
                 "CTEC", "Coatec", "CWVA", "Cryptoworks & Viaccess", "DMV_", "DMV", "EMS2", "Eurocrypt M/S2",
                 "EURM", "Eurocrypt M", "EUS2", "Eurocrypt S2", "IRDT", "IRDETO", "IRMG",
                 "IRDETO & Mediaguard", "IRNV", "IRNV", "IRVG", "IRDETO & Videoguard", "LEIT", "Leitch",
                 "MDE2", "MDE-2", "MDS_", "MDS", "MGCW", "Mediaguard&Cryptoworks", "MGIV",
                 "Mediaguard&Irdeto&Videoguard", "MGRD", "Mediaguard", "MGVA", "Mediaguard & Viaccess",
                 "MGVC", "Mediaguard & Videocrypt", "MGVG", "Mediaguard & Videoguard", "NAGV", "Nagravision",
                 "NDC_", "NDC", "NDS_", "NDS", "NTL_", "NTL", "NTL2", "NTL 2000", "POVU", "PowerVU", "PVNV",
                 "PowerVU & Nagravision", "SIS_", "SiS", "STAR", "Starcrypt", "SYST", "Syster", "TVCM",
                 "TV/COM", "VC2+", "VC2+", "VCON", "Viaccess & Conax", "VCR1", "Videocrypt 1", "VGRD",
                 "Videoguard", "VICR", "Videocrypt", "VICS", "Viaccess", "VIMG", "Viaccess & Mediaguard"},
            2)};

    // Only three of the five Satellites columns are filled; Diseqc and position are nullable, so
    // the inserted rows leave them NULL.
    SeedTable satellites{QStringLiteral("Satellites"),
        {QStringLiteral("SatcodxCode"), QStringLiteral("Satellit"), QStringLiteral("SatPos")},
        rows({"0030", "Telecom 2A 3.0E", "Telecom 2A 3.0E", "0050", "Sirius 5.0E", "Sirius 5.0E", "0051",
                 "Astra 1A, Sirius 2/3 5.0E", "Astra 1A 5.0E", "0070", "Eutelsat 7.0E", "Eutelsat 7.0E",
                 "0100", "Eutelsat 10.0E", "Eutelsat 10.0E", "0130", "Hotbird 13.0E", "Eutelsat 13.0E",
                 "0160", "Eutelsat 16.0E", "Eutelsat 16.0E", "0192", "Astra 19.2E", "Astra 19.2E", "0215",
                 "Eutelsat 2 F3 21.5E", "Eutelsat 2 F3 21.5E", "0235", "Astra 23.5E", "Astra 23.5E", "0260",
                 "Arabsat 26.0E", "Arabsat 26.0E", "0282", "Astra 28.2E", "Astra 28.2E", "0305",
                 "Arabsat 30.5E", "Arabsat 30.5E", "0360", "Eutelsat W4 36.0E", "Eutelsat W4 36.0E", "0390",
                 "Hellas Sat 2 39.0E", "Hellas Sat 2 39.0E", "0400", "Express A1R 40.0E", "Express A1R 40.0E",
                 "0420", "Tuerksat 42.0E", "Tuerksat 42.0E", "0421", "Eurasia-/Tuerksat 42.0E",
                 "Eurasiasat 42.0E", "0450", "Europe*Star 1 45.0E", "Europe*Star 1 45.0E", "3150",
                 "Panamsat 1 45.0W", "Panamsat 1 45.0W", "3170", "Panamsat 6 43.0W", "Panamsat 6 43.0W",
                 "3225", "Telstar 11 37.5W", "Telstar 11 37.5W", "3255", "Intelsat 903 34.5W",
                 "Intelsat 903 34.5W", "3285", "Intelsat 801 31.5W", "Intelsat 801 31.5W", "3300",
                 "HispaSat/PAS 30.0W", "HispaSat/PAS 30.0W", "3380", "NSS 7 22.0W", "NSS 7 22.0W", "3420",
                 "Intelsat 901 18.0W", "Intelsat 901 18.0W", "3450", "Telstar12 15.0W", "Telstar12 15.0W",
                 "3475", "Atlantic Bird 1 12.5W", "Atlantic Bird 1 12.5W", "3520", "Telecom 8.0W",
                 "Telecom 8.0W", "3521", "Atlantic Bird 2 7.9W", "Atlantic Bird 2 7.9W", "3550",
                 "Atlantic Bird 3 5.0W", "Atlantic Bird 3 5.0W", "3560", "Amos 1 4.0W", "Amos 1 4.0W", "3592",
                 "Thor 0.8W", "Thor 0.8W", "3592", "Thor/Intel 707 0.8W", "Thor 0.8W", "3560", "Amos 1 4.0W",
                 "Amos 1 4.0W", "3520", "Eutelsat 8.0W", "Telecom 2D 8.0W", "3521", "Eutelsat 8.0W",
                 "Atlantic Bird 2 8.0W", "3590", "Intelsat 707, Thor 2/3 1.0W", "Intelsat 707 1.0W", "3592",
                 "Intelsat 707, Thor 2/3 1.0W", "Thor 2/3 1.0W"},
            3)};

    // Four of the explanations come from the text table through DbTexts; the two Free to Air ones
    // are literal.
    SeedTable types{QStringLiteral("Type"), {QStringLiteral("Type"), QStringLiteral("Typ_expl")},
        {
            {QStringLiteral("R-DIG-CRYPT"), DbTexts::typeRadioCrypt()},
            {QStringLiteral("R-DIG-FTA"), QStringLiteral("Radio Free to Air")},
            {QStringLiteral("R-DIG-FTA-NEW"), DbTexts::typeRadioFtaNew()},
            {QStringLiteral("TV-DIG-CRYPT"), DbTexts::typeTvCrypt()},
            {QStringLiteral("TV-DIG-FTA"), QStringLiteral("TV Free to Air")},
            {QStringLiteral("TV-DIG-FTA-NEW"), DbTexts::typeTvFtaNew()},
        }};

    // CreateDatabase inserts the seeds in this order, each table in its own transaction.
    return {crypt, satellites, types};
}
