#pragma once

#include <QString>

#include <cstdint>

// How artist and title names are stored in the catalogue and made comparable.

// The comparable form of a name: lower case, no articles, umlauts folded, punctuation as single blanks,
// at most 22 characters. Characters outside Latin-1 count as punctuation, so a name may give "".
QString SearchKey(const QString& text);

// The number of differences between two keys, tolerant of a missing, an extra or a changed character.
// Keys of five characters or fewer are never close.
std::uint16_t KeyDistance(const QString& a, const QString& b);

// The stored form of an artist or title: apostrophes and double quotes as "ßß", at most 50 characters.
QString EscapeCatalogueText(const QString& text);

// The first `count` characters of a text, counted as the database counts them (code points), never
// splitting a character that needs two UTF-16 units.
QString CutText(const QString& text, int count);

// The displayed form of a stored text: "ßß" back to an apostrophe.
QString UnescapeCatalogueText(const QString& stored);

// The key stored in Artist.Search. A name whose search key is empty gets a key that no search key can
// equal ('#' is never part of one), made from the stored name, so that such artists stay apart.
QString StoredArtistKey(const QString& escapedName);
