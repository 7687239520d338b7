#pragma once

#include <QString>

// One row of Artist; the name as stored (escaped).
struct ArtistRow
{
    int artistId = 0;
    QString interpret;
    bool selected = false;
    QString search;
};
