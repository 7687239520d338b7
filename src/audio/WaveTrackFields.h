#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

struct EncodingRow;

// The catalogue side of the wave editor: the artist and genre lists, the hints of similar titles and
// albums of the same artist, whether the boxes differ from the catalogue, and saving them.
class WaveTrackFields
{
public:
    static constexpr int NoGenre = 256;

    struct Entry
    {
        QString text;
        int number = 0;
    };
    // The artists by name (shown with apostrophes), each with its ArtistID.
    static bool artists(QVector<Entry>* entries, QString* error);
    // The genre names in alphabetical order, each with its number.
    static QVector<Entry> genres();

    // What the boxes hold.
    struct Boxes
    {
        int artistId = 0; // 0: none chosen
        QString titel;
        QString album;
        QString jahr;
        int genre = NoGenre;
    };

    // Reads the track's record and the artist's other tracks. False with `found` false when the record
    // is gone; false with an error on a database failure.
    bool load(const EncodingRow& row, bool* found, QString* error);
    int GenreNumber = NoGenre;
    QString TitleHint;
    QString AlbumHint;
    bool artistHint = false; // the artist has encoded or duplicate titles
    bool titleHint = false; // this title is recorded already

    // Whether the boxes differ from the catalogue record; `found` false when it is gone.
    static bool changed(int id, const Boxes& boxes, bool* found, QString* error);
    // Stores the boxes into the catalogue (marks the track edited).
    static bool save(int id, const Boxes& boxes, QString* error);
};
