#pragma once

#include <QString>

// The one reading of a genre, wherever it came from: the recorder and the editor store "(17)", tags
// carry "(17)", "17", "(17)Rock" or a name. Numbers run from 0 to 254; 255 and anything else are none.
class CatalogueGenre
{
public:
    static constexpr int None = -1;

    // The genre number of a stored or tag text, or None.
    static int number(const QString& text);
    // The stored form "(n)", or "" for None.
    static QString stored(int number);
    // A text in the stored form: stored(number(text)).
    static QString normalised(const QString& text);
    // The name shown for a stored text: the genre list's name of its number, a name the list lacks as it
    // stands, "" when there is none.
    static QString displayName(const QString& text);
};
