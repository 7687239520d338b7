#pragma once

#include <QDateTime>
#include <QString>

// One recorded track of the encoding list: the catalogue's fields and the state of the WAV file.
struct EncodingRow
{
    int id = 0;
    int ArtistID = 0;
    QString Interpret; // "ßß" shown as an apostrophe
    QString Titel;
    QString Album;
    QString Jahr;
    QString Filename; // base name of the WAV file
    QString file; // status word
    bool sel = false;
    QDateTime time; // creation time of the WAV file; invalid when it is missing
    bool Dupl = false;
    bool Bearbeitet = false;
    QString Genre; // "(255)" when none is stored
    QString created;
};
