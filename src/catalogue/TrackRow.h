#pragma once

#include <QString>

// One catalogue title with its artist, as the catalogue query returns it. Texts are as stored
// (escaped); a null column reads as "".
struct TrackRow
{
    int id = 0;
    int artistId = 0;
    QString titel;
    QString album;
    QString jahr;
    QString genre;
    QString filename;
    bool dupl = false;
    bool bearbeitet = false;
    QString created; // ISO date, "" when unknown
    QString interpret; // "" for a title without an artist
    QString search;
    bool selected = false;
    bool albumIsNull = true;
};
