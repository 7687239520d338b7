/*
 * Command-line front ends for the collection scan, the catalogue listings and the favourites file.
 * The valid functions check only the shape of the arguments and return the usage synopsis on
 * failure. Each run function assumes its arguments have passed that check, opens the catalogue on
 * the default connection and writes tab-separated lines to out. Errors go through Console::fail on
 * err. Every free text passes through field(), so that tabs and line breaks inside tags cannot
 * split a line; stored names are first unescaped by shown().
 */
#include "catalogue/CatalogueCommands.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueGenre.h"
#include "catalogue/CatalogueText.h"
#include "catalogue/CatalogueTexts.h"
#include "catalogue/DuplicateLookup.h"
#include "catalogue/Favorites.h"
#include "catalogue/LibraryScan.h"
#include "catalogue/LibraryScanReporter.h"
#include "catalogue/TrackQuery.h"
#include "core/CommandTexts.h"
#include "core/Console.h"
#include "encoder/TrackTags.h"

namespace {
// Always false, so that a validator can end with `return usage(...)`; the synopsis is written only
// when the caller asked for an error text.
bool usage(const QString& synopsis, QString* error)
{
    if (error)
        *error = synopsis;
    return false;
}

// Progress on stderr now and then, so that a long scan shows it is alive.
class ConsoleScanReporter : public LibraryScanReporter
{
public:
    explicit ConsoleScanReporter(QTextStream& err)
        : m_err(err)
    {
    }
    // Prints only when the count is a multiple of 500, and only once per count, even if the scan
    // reports the same count again. For example, 499 stays silent, the first 500 is printed and a
    // second report of 500 is not.
    void progress(int filesSeen, int titlesAdded) override
    {
        if (filesSeen > 0 && filesSeen % 500 == 0 && filesSeen != m_lastShown) {
            m_lastShown = filesSeen;
            m_err << CatalogueTexts::scanCounts(filesSeen, titlesAdded) << Qt::endl;
        }
    }

private:
    QTextStream& m_err;
    int m_lastShown = 0;
};

// A text as one tab-separated field of a line: tag texts may hold line breaks and tabs.
QString field(const QString& text)
{
    return TrackTags::escapedForLine(text);
}

// Stored artist and title texts carry the escaped quote form; it is turned back into an apostrophe
// before the field is made line-safe.
QString shown(const QString& stored)
{
    return field(UnescapeCatalogueText(stored));
}
} // namespace

bool CatalogueCommands::validLibrary(const QStringList& args, QString* error)
{
    // Accepts exactly "scan DIR" or "scan DIR --subdirs"; any other third word is refused below.
    if (args.value(0) != QLatin1String("scan") || args.size() < 2 || args.size() > 3)
        return usage(CommandTexts::librarySynopsis(), error);
    if (args.size() == 3 && args.at(2) != QLatin1String("--subdirs"))
        return usage(CommandTexts::librarySynopsis(), error);
    return true;
}

bool CatalogueCommands::validCatalogue(const QStringList& args, QString* error)
{
    const QString verb = args.value(0);
    if (verb == QLatin1String("artists")
        && (args.size() == 1 || (args.size() == 2 && args.at(1) == QLatin1String("--selected"))))
        return true;
    // A blank artist name is refused here, so that runCatalogue never looks up an empty key.
    if (verb == QLatin1String("titles") && args.size() == 2 && !args.at(1).trimmed().isEmpty())
        return true;
    if (verb == QLatin1String("duplicates") && args.size() == 1)
        return true;
    return usage(CommandTexts::catalogueSynopsis(), error);
}

bool CatalogueCommands::validFavorites(const QStringList& args, QString* error)
{
    if ((args.value(0) == QLatin1String("export") || args.value(0) == QLatin1String("import"))
        && args.size() == 2)
        return true;
    return usage(CommandTexts::favoritesSynopsis(), error);
}

int CatalogueCommands::runLibrary(const QStringList& args, QTextStream& out, QTextStream& err)
{
    Catalogue catalogue;
    ConsoleScanReporter reporter(err);
    LibraryScan scan(catalogue, &reporter);
    LibraryScan::Result result;
    QString error;
    // Three arguments can only mean "--subdirs", because validLibrary has already checked the
    // third word.
    const bool ok = scan.run(args.at(1), args.size() == 3, &result, &error);
    // The counts below are printed even when the scan failed, so the files read before the error
    // still show; the exit code reports the failure.
    if (!ok)
        Console::fail(err, error);
    // The window's label texts, one per line.
    auto label = [](QString text) {
        while (text.startsWith(QLatin1Char(' ')))
            text.remove(0, 1);
        return text;
    };
    out << label(CatalogueTexts::filesRead()) << result.filesSeen << Qt::endl
        << label(CatalogueTexts::newTracks()) << result.titlesAdded << Qt::endl
        << CatalogueTexts::skippedLabel() << result.skipped.size() << Qt::endl;
    for (const LibraryScan::Skip& skip : result.skipped)
        out << field(skip.path) << '\t' << field(skip.reason) << Qt::endl;
    return ok ? Console::Success : Console::Failure;
}

int CatalogueCommands::runCatalogue(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString verb = args.at(0);
    QString error;
    if (verb == QLatin1String("artists")) {
        QVector<ArtistRow> artists;
        // A second argument can only be "--selected" after validCatalogue.
        if (!Catalogue().artists(args.size() == 2, &artists, &error)) {
            return Console::fail(err, error);
        }
        for (const ArtistRow& artist : artists)
            out << artist.artistId << '\t' << shown(artist.interpret) << '\t' << (artist.selected ? 1 : 0)
                << Qt::endl;
        return Console::Success;
    }
    if (verb == QLatin1String("titles")) {
        QVector<TrackRow> rows;
        // The lookup key is built the way Artist.Search is stored: the name is escaped, then
        // keyed. "Die Ärzte" therefore searches for "arzte", and a name with an empty search key
        // gets the same '#' key it was stored under.
        const QString key = StoredArtistKey(EscapeCatalogueText(args.at(1).trimmed()));
        if (!TrackQuery().bySearchKey(key, &rows, &error)) {
            return Console::fail(err, error);
        }
        // An unknown artist and an artist without titles give the same failure.
        if (rows.isEmpty()) {
            return Console::fail(err, CatalogueTexts::artistWithoutTitles(args.at(1)));
        }
        for (const TrackRow& row : rows)
            out << row.id << '\t' << shown(row.titel) << '\t' << field(row.album) << '\t' << field(row.jahr)
                << '\t' << field(CatalogueGenre::displayName(row.genre)) << '\t' << field(row.filename)
                << Qt::endl;
        return Console::Success;
    }
    // Only "duplicates" is left after validation; all titles are loaded so that near pairs can be
    // found across the catalogue.
    QVector<TrackRow> rows;
    if (!TrackQuery().all(&rows, &error)) {
        return Console::fail(err, error);
    }
    for (const DuplicateLookup::Pair& pair : DuplicateLookup::nearPairs(rows))
        out << shown(pair.first.interpret) << '\t' << pair.first.id << '\t' << shown(pair.first.titel) << '\t'
            << field(pair.first.album) << '\t' << pair.second.id << '\t' << shown(pair.second.titel) << '\t'
            << field(pair.second.album) << '\t' << pair.distance << Qt::endl;
    return Console::Success;
}

int CatalogueCommands::runFavorites(const QStringList& args, QTextStream& out, QTextStream& err)
{
    Catalogue catalogue;
    Favorites favorites(catalogue);
    QString error;
    int count = 0;
    if (args.at(0) == QLatin1String("export")) {
        if (!favorites.exportTo(args.at(1), &count, &error)) {
            return Console::fail(err, error);
        }
        out << CatalogueTexts::favoritesSaved(count) << Qt::endl;
        return Console::Success;
    }
    // Anything other than "export" is "import", as validFavorites allows.
    if (!favorites.importFrom(args.at(1), &count, &error)) {
        return Console::fail(err, error);
    }
    out << CatalogueTexts::favoritesSelected(count) << Qt::endl;
    return Console::Success;
}
