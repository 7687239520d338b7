#pragma once

#include "catalogue/TrackRow.h"

#include <QString>
#include <QVector>

// Finds titles of one artist that are the same as, or close to, a given title and album; its results fill
// the duplicates panel of the track list.
class DuplicateLookup
{
public:
    // Keys further apart than this are not suggested.
    static constexpr int MaxDistance = 3;

    struct Hints
    {
        int matchedTrackId = 0; // the first title with the same key, 0 when none
        QString matchedGenre; // its genre as stored
        QString suggestTitel; // the closest other title, as stored; "" when none is close
        QString suggestAlbum; // the closest other album; "" when none is close
    };
    // artistTitles: the titles of one artist in catalogue order.
    static Hints find(const QVector<TrackRow>& artistTitles, const QString& titel, const QString& album);

    struct Pair
    {
        TrackRow first;
        TrackRow second;
        int distance = 0;
    };
    // Every pair of titles of one artist whose keys are at most MaxDistance apart; rows in catalogue order.
    static QVector<Pair> nearPairs(const QVector<TrackRow>& rows);

    struct Group
    {
        int artistId = 0;
        QString interpret; // as stored
        QVector<TrackRow> rows; // in catalogue order
    };
    // The titles of one artist joined by near pairs (a title close to one of the group belongs to it), each
    // group at least two titles; groups in the order of their first title.
    static QVector<Group> nearGroups(const QVector<TrackRow>& rows);

    // The part of a key that is compared.
    static QString titleKey(const QString& text);
};
