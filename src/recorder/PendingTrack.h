#pragma once

#include <QDateTime>
#include <QString>

// The texts the recording window shows for the track being recorded.
struct TrackDetails
{
    QString interpret;
    QString titel;
    QString album;
    QString jahr;
    QString genre; // "(17)" or empty
};

// The ended track that waits until a few seconds of the following audio are recorded.
struct PendingTrack
{
    TrackDetails texts;
    qint64 endWord = 0; // word position in the track store where the track ends
    bool save = false;
    bool pending = false;
    QDateTime startTime;
    QDateTime endTime;
    // The track file and its catalogue row were written at the cut (the margin file follows with the
    // trail): the row's id, the file's base name and how many words the file holds.
    bool written = false;
    qint64 catalogueId = 0;
    QString baseName;
    qint64 writtenWords = 0;
};
