#pragma once

#include <QString>

// The tag texts exchanged between the ID3 module and its callers (encoding batch, library scan).
struct TrackTags
{
    QString Interpret; // artist
    QString Titel; // title
    QString Album;
    QString Jahr; // year
    QString Genre; // as stored in the catalogue, e.g. "(17)", or a genre name read from a tag

    void clear() { *this = TrackTags(); }
    bool isEmpty() const
    {
        return Interpret.isEmpty() && Titel.isEmpty() && Album.isEmpty() && Jahr.isEmpty() && Genre.isEmpty();
    }
};
