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

    // A tag text for one field of a line of output: line breaks, tabs and backslashes written as "\n",
    // "\r", "\t" and "\\", so that the text keeps to its line and column.
    static QString escapedForLine(const QString& text)
    {
        QString out;
        out.reserve(text.size());
        for (QChar c : text) {
            switch (c.unicode()) {
            case '\n':
                out += QStringLiteral("\\n");
                break;
            case '\r':
                out += QStringLiteral("\\r");
                break;
            case '\t':
                out += QStringLiteral("\\t");
                break;
            case '\\':
                out += QStringLiteral("\\\\");
                break;
            default:
                out += c;
            }
        }
        return out;
    }
};
