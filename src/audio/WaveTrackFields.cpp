/*
 * Connects the wave editor's boxes to the catalogue. It lists artists and genres, and load reads
 * the artist's tracks to find this track's genre and to set hints for near-miss titles and albums.
 * changed compares the boxes with the stored record, and save writes them back. Genres travel as
 * numbers, with NoGenre standing for none.
 */
#include "audio/WaveTrackFields.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueGenre.h"
#include "catalogue/CatalogueText.h"
#include "catalogue/CatalogueTexts.h"
#include "catalogue/TrackQuery.h"
#include "encoding/EncodingRow.h"

#include <algorithm>

namespace {
int genreNumber(const QString& stored)
{
    const int n = CatalogueGenre::number(stored);
    // The catalogue's own "no genre" value maps to NoGenre, so boxes and stored records compare
    // with a single value.
    return n == CatalogueGenre::None ? WaveTrackFields::NoGenre : n;
}
} // namespace

bool WaveTrackFields::artists(QVector<Entry>* entries, QString* error)
{
    QVector<ArtistRow> rows;
    if (!Catalogue().artists(false, &rows, error)) {
        return false;
    }
    entries->clear();
    for (const ArtistRow& a : rows) {
        entries->append({UnescapeCatalogueText(a.interpret), a.artistId});
    }
    return true;
}

QVector<WaveTrackFields::Entry> WaveTrackFields::genres()
{
    QVector<Entry> out;
    const QStringList names = CatalogueTexts::genreNames();
    for (int i = 0; i < names.size(); ++i) {
        // Empty names are skipped, but each entry keeps its list index as its number, so numbers
        // can have gaps.
        if (!names.at(i).isEmpty()) {
            out.append({names.at(i), i});
        }
    }
    // A stable sort keeps names that compare equal in their index order.
    std::stable_sort(out.begin(), out.end(),
        [](const Entry& a, const Entry& b) { return QString::localeAwareCompare(a.text, b.text) < 0; });
    return out;
}

bool WaveTrackFields::load(const EncodingRow& row, bool* found, QString* error)
{
    *found = false;
    // Hints are reset first, so a failed load leaves none from the previous track.
    TitleHint.clear();
    AlbumHint.clear();
    artistHint = false;
    titleHint = false;
    GenreNumber = NoGenre;
    QVector<TrackRow> tracks;
    if (!TrackQuery().byArtist(row.ArtistID, &tracks, error)) {
        return false;
    }
    const auto self
        = std::find_if(tracks.cbegin(), tracks.cend(), [&](const TrackRow& t) { return t.id == row.id; });
    if (self == tracks.cend()) {
        // If the row is not among its artist's tracks, this returns false with `found` false and
        // no error text.
        return false;
    }
    *found = true;
    GenreNumber = genreNumber(self->genre);
    // artistHint is set as soon as any track of the artist has no filename or is marked as a
    // duplicate.
    for (const TrackRow& t : std::as_const(tracks)) {
        if (t.filename.isEmpty() || t.dupl) {
            artistHint = true;
            break;
        }
    }
    const QString key = SearchKey(row.Titel);
    const QString albumKey = SearchKey(row.Album);
    // The closest distance wins, and the hint is kept only if it is 3 or less. For example, a best
    // distance of 4 clears the hint.
    int bestTitle = 10;
    int bestAlbum = 10;
    bool sameTitleDone = false;
    for (const TrackRow& t : std::as_const(tracks)) {
        const QString titel = UnescapeCatalogueText(t.titel);
        const QString titleKey = SearchKey(titel);
        // Only titles whose key differs compete for the hint. A title with the same key marks this
        // title as recorded if it has no filename or is a duplicate.
        if (titleKey != key) {
            const int d = KeyDistance(key, titleKey);
            if (d < bestTitle) {
                TitleHint = t.titel;
                bestTitle = d;
            }
        } else if (t.filename.isEmpty()) {
            sameTitleDone = true;
        } else {
            sameTitleDone = sameTitleDone || t.dupl;
        }
        // Albums are compared raw for equality, but chosen by key distance.
        if (!t.albumIsNull && t.album != row.Album) {
            const int d = KeyDistance(albumKey, SearchKey(t.album));
            if (d < bestAlbum) {
                AlbumHint = t.album;
                bestAlbum = d;
            }
        }
    }
    if (bestTitle > 3) {
        TitleHint.clear();
    }
    if (bestAlbum > 3) {
        AlbumHint.clear();
    }
    titleHint = row.Dupl || sameTitleDone;
    return true;
}

bool WaveTrackFields::changed(int id, const Boxes& boxes, bool* found, QString* error)
{
    TrackRow t;
    if (!TrackQuery().byId(id, &t, found, error) || !*found) {
        return false;
    }
    if (genreNumber(t.genre) != boxes.genre) {
        return true;
    }
    // A null album and an empty box count as equal.
    if (t.albumIsNull ? !boxes.album.isEmpty() : t.album != boxes.album) {
        return true;
    }
    // An empty year box keeps the stored year, as an empty album box keeps the album.
    if (t.jahr.isEmpty() ? !boxes.jahr.isEmpty() : t.jahr != boxes.jahr) {
        return true;
    }
    if (boxes.titel != UnescapeCatalogueText(t.titel)) {
        return true;
    }
    // artistId 0 means no artist is chosen. It differs from the record only if the record has a
    // positive ArtistID.
    return boxes.artistId == 0 ? t.artistId > 0 : boxes.artistId != t.artistId;
}

bool WaveTrackFields::save(int id, const Boxes& boxes, QString* error)
{
    Catalogue::TrackFields f;
    f.artistId = boxes.artistId;
    f.titel = boxes.titel;
    f.album = boxes.album;
    f.jahr = boxes.jahr;
    // NoGenre is stored as an empty string.
    f.genre = boxes.genre == NoGenre ? QString() : CatalogueGenre::stored(boxes.genre);
    return Catalogue().saveTrackFields(id, f, error);
}
