/*
 * Writes the catalogue's artists to a favourites XML file and reads such a file back into the
 * artists' selected flags. parse checks the whole file first, taking names or search keys from the
 * first attribute of each Artist element. Only then does importFrom open one catalogue transaction
 * that deselects every artist and selects those of the file. Parse failures become a message
 * holding the file address and the failing line's text, read back from the file.
 */
#include "catalogue/Favorites.h"

#include "catalogue/ArtistRow.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueSql.h"
#include "catalogue/CatalogueText.h"
#include "catalogue/CatalogueTexts.h"
#include "core/AppState.h"
#include "core/CoreTexts.h"
#include "core/SafeSave.h"

#include <QFile>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vector>

namespace {
// The line of the file where the parser stopped, as the warning shows it.
QString sourceLine(const QString& path, qint64 line)
{
    QFile file(path);
    // Lines count from 1; a line below 1, a file that cannot be opened or a line past the end
    // gives an empty text.
    if (line < 1 || !file.open(QIODevice::ReadOnly))
        return QString();
    for (qint64 n = 1; !file.atEnd(); ++n) {
        const QByteArray text = file.readLine();
        if (n == line)
            return QString::fromUtf8(text).remove(QLatin1Char('\t')).trimmed();
    }
    return QString();
}

QString parseErrorMessage(const QString& path, const Favorites::ParseError& failure)
{
    // The address is a file URL, with encoded spaces turned back into spaces.
    const QString address
        = QUrl::fromLocalFile(path).toString().replace(QLatin1String("%20"), QLatin1String(" "));
    return CatalogueTexts::favoritesReadError(
        failure.reason, failure.line, failure.column, sourceLine(path, failure.line), address);
}
} // namespace

Favorites::Favorites(Catalogue& catalogue)
    : m_catalogue(catalogue)
{
}

QString Favorites::defaultPath()
{
    return AppState::AppFolder() + QStringLiteral("/favorites.xml");
}

bool Favorites::exportTo(const QString& path, int* written, QString* error)
{
    QVector<ArtistRow> artists;
    // Artists are fetched before the file is opened, so a failed query writes nothing.
    if (!m_catalogue.artists(true, &artists, error))
        return false;

    // QSaveFile writes to a temporary file and replaces the target only on commit, so an XML error
    // leaves the previous file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SafeSave::fail(file, error);
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("Favorites"));
    for (const ArtistRow& artist : artists) {
        xml.writeEmptyElement(QStringLiteral("Artist"));
        xml.writeAttribute(QStringLiteral("Name"), artist.interpret);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError())
        return SafeSave::fail(file, error);
    if (!SafeSave::commit(file, error))
        return false;
    if (written)
        *written = int(artists.size());
    return true;
}

bool Favorites::importFrom(const QString& path, int* selected, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = CoreTexts::cannotReadBecause(path, file.errorString());
        return false;
    }
    // The whole file is read and checked before anything changes.
    Content content;
    ParseError failure;
    if (!parse(&file, &content, &failure)) {
        if (error)
            *error = parseErrorMessage(path, failure);
        return false;
    }

    // With false the named connection is only looked up, not opened.
    const QSqlDatabase db = QSqlDatabase::database(m_catalogue.connectionName(), false);
    int count = 0;
    const bool ok = m_catalogue.inTransaction(
        [&](QString* reason) {
            QSqlQuery deselect(db);
            // Deselecting every artist first means that afterwards only the file's artists are
            // selected.
            if (!m_catalogue.exec(deselect, CatalogueSql::SetAllArtistsSelected, {false}, reason))
                return false;
            for (const QString& value : std::as_const(content.values)) {
                if (content.searchKeys) {
                    QSqlQuery update(db);
                    if (!m_catalogue.exec(update, CatalogueSql::SelectArtistsByKey, {value}, reason))
                        return false;
                    // In key mode a value counts once if it selected any artist, however many it
                    // matched; a key that matches none adds no artist and is not counted.
                    count += update.numRowsAffected() > 0 ? 1 : 0;
                    continue;
                }
                // Names are stored escaped; a hand-written apostrophe finds its artist all the same.
                const QString name = EscapeCatalogueText(value.trimmed());
                if (name.isEmpty())
                    continue;
                int artistId = 0;
                QSqlQuery find(db);
                if (!m_catalogue.exec(find, CatalogueSql::FindArtistByName, {name}, reason))
                    return false;
                // An unknown name adds the artist; a name listed twice is counted twice.
                if (find.next()) {
                    artistId = find.value(0).toInt();
                } else if (!m_catalogue.findOrAddArtist(name, &artistId, nullptr, reason)) {
                    return false;
                }
                // Releases the lookup's result before the update runs on the same connection.
                find.finish();
                QSqlQuery update(db);
                if (!m_catalogue.exec(update, CatalogueSql::SetArtistSelected, {true, artistId}, reason))
                    return false;
                ++count;
            }
            return true;
        },
        error);
    if (ok && selected)
        *selected = count;
    return ok;
}

bool Favorites::parse(QIODevice* device, Content* content, ParseError* error)
{
    QXmlStreamReader reader(device);
    *content = Content();
    QString mode;
    bool rootSeen = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        // The first start element must be Favorites, and each later one Artist. After raiseError
        // the reader reports atEnd, so each continue following it ends the loop.
        if (!rootSeen) {
            rootSeen = true;
            if (reader.name() != QLatin1String("Favorites"))
                reader.raiseError(CatalogueTexts::favoritesRootExpected());
            continue;
        }
        if (reader.name() != QLatin1String("Artist")) {
            reader.raiseError(CatalogueTexts::favoritesUnexpected(reader.name().toString()));
            continue;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.isEmpty()) {
            reader.raiseError(CatalogueTexts::favoritesAttributeMissing());
            continue;
        }
        // The first element's first attribute says whether the file holds names or search keys.
        if (mode.isEmpty()) {
            // Only the first Artist's attribute name is checked; later elements give their first
            // attribute's value whatever its name.
            mode = attributes.first().name().toString();
            if (mode != QLatin1String("Name") && mode != QLatin1String("Search"))
                reader.raiseError(CatalogueTexts::favoritesAttributeMissing());
        }
        content->values << attributes.first().value().toString();
    }
    // A file without any start element, an empty one for instance, fails as having no root.
    if (!reader.hasError() && !rootSeen)
        reader.raiseError(CatalogueTexts::favoritesRootExpected());
    if (reader.hasError()) {
        if (error)
            *error = {reader.errorString(), reader.lineNumber(), reader.columnNumber()};
        *content = Content();
        return false;
    }
    // A Favorites root with no Artist leaves mode empty and is read as names.
    content->searchKeys = mode == QLatin1String("Search");
    return true;
}
