/*
 * Compares track titles and albums through a shortened search key and a key distance, either
 * against one given title or pairwise within each artist's rows. find scans one artist's rows
 * once, keeping the first exact key match and the closest other title and album. nearPairs buckets
 * rows by artist and compares every two keyed titles in a bucket. nearGroups joins those pairs
 * into connected sets with a union–find over row indexes.
 */
#include "catalogue/DuplicateLookup.h"

#include "catalogue/CatalogueText.h"

#include <QHash>

#include <algorithm>
#include <numeric>

QString DuplicateLookup::titleKey(const QString& text)
{
    // Only the first 32 characters of the search key are compared, so titles that differ only
    // beyond them get the same key.
    return SearchKey(text).left(32);
}

DuplicateLookup::Hints DuplicateLookup::find(
    const QVector<TrackRow>& artistTitles, const QString& titel, const QString& album)
{
    Hints hints;
    const QString key = titleKey(titel);
    const QString albumKey = titleKey(album);
    // Starts above MaxDistance so that the first keyed row sets the best. The strict less-than
    // below keeps the earliest row on a tie: distances 5, 2, 2 suggest the second row.
    int bestTitle = 10;
    int bestAlbum = 10;
    for (const TrackRow& row : artistTitles) {
        const QString rowKey = titleKey(row.titel);
        // A title without a key is the same only as the same text, and close to nothing.
        const bool same = key.isEmpty() ? row.titel == EscapeCatalogueText(titel) : rowKey == key;
        if (!same) {
            if (!key.isEmpty() && !rowKey.isEmpty()) {
                const int d = KeyDistance(key, rowKey);
                if (d < bestTitle) {
                    hints.suggestTitel = row.titel;
                    bestTitle = d;
                }
            }
        } else if (hints.matchedTrackId == 0) {
            hints.matchedTrackId = row.id;
            hints.matchedGenre = row.genre;
        }
        // Albums are checked on every row, matching or not; the stored album is compared with the
        // given one as text, and an empty given key suggests no album.
        if (!row.album.isEmpty() && row.album != album && !albumKey.isEmpty()) {
            const int g = KeyDistance(albumKey, titleKey(row.album));
            if (g < bestAlbum) {
                hints.suggestAlbum = row.album;
                bestAlbum = g;
            }
        }
    }
    // Suggestions were kept above whatever their distance; a best of 4 or more is cleared here.
    if (bestTitle > MaxDistance)
        hints.suggestTitel.clear();
    if (bestAlbum > MaxDistance)
        hints.suggestAlbum.clear();
    return hints;
}

QVector<DuplicateLookup::Pair> DuplicateLookup::nearPairs(const QVector<TrackRow>& rows)
{
    QHash<int, QVector<int>> byArtist;
    // QHash has no order, so artists are walked in the order of their first row, keeping pairs in
    // catalogue order; rows with artistId 0 or below are never paired.
    QVector<int> artistOrder;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).artistId <= 0)
            continue;
        auto it = byArtist.find(rows.at(i).artistId);
        if (it == byArtist.end()) {
            artistOrder.append(rows.at(i).artistId);
            it = byArtist.insert(rows.at(i).artistId, {});
        }
        it->append(i);
    }
    QVector<Pair> pairs;
    for (int artistId : artistOrder) {
        const QVector<int>& indexes = byArtist.value(artistId);
        QVector<QString> keys;
        for (int index : indexes)
            keys.append(titleKey(rows.at(index).titel));
        // Each key is built once per row; every two keyed rows of an artist are compared, so the
        // work grows with the square of its titles.
        for (int a = 0; a < indexes.size(); ++a) {
            if (keys.at(a).isEmpty())
                continue;
            for (int b = a + 1; b < indexes.size(); ++b) {
                if (keys.at(b).isEmpty())
                    continue;
                const int d = KeyDistance(keys.at(a), keys.at(b));
                if (d <= MaxDistance)
                    pairs.append({rows.at(indexes.at(a)), rows.at(indexes.at(b)), d});
            }
        }
    }
    return pairs;
}

QVector<DuplicateLookup::Group> DuplicateLookup::nearGroups(const QVector<TrackRow>& rows)
{
    QHash<int, int> indexOfId;
    for (int i = 0; i < rows.size(); ++i)
        indexOfId.insert(rows.at(i).id, i);
    // Joined sets over the rows' indexes: each pair joins its two sets.
    QVector<int> parent(rows.size());
    std::iota(parent.begin(), parent.end(), 0);
    // Path halving: with parent 0,0,1,2, root(3) sets parent[3] to 1 and returns 0.
    auto root = [&parent](int i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    };
    for (const Pair& pair : nearPairs(rows)) {
        const int a = root(indexOfId.value(pair.first.id));
        const int b = root(indexOfId.value(pair.second.id));
        // The smaller index becomes the root, so each root is the first row of its set and groups
        // come out in the order of their first title.
        if (a != b)
            parent[std::max(a, b)] = std::min(a, b);
    }
    QHash<int, int> groupOfRoot;
    QVector<Group> groups;
    for (int i = 0; i < rows.size(); ++i) {
        const int r = root(i);
        auto it = groupOfRoot.find(r);
        if (it == groupOfRoot.end()) {
            it = groupOfRoot.insert(r, int(groups.size()));
            groups.append({rows.at(i).artistId, rows.at(i).interpret, {}});
        }
        groups[*it].rows.append(rows.at(i));
    }
    // Single-row sets, including every row without a positive artistId, are dropped.
    groups.erase(
        std::remove_if(groups.begin(), groups.end(), [](const Group& g) { return g.rows.size() < 2; }),
        groups.end());
    return groups;
}
