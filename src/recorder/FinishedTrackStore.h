#pragma once

#include "recorder/PendingTrack.h"

#include <QString>

// Where a finished track is entered into the catalogue. The splitter enters the row and writes the files
// as one unit: begin, enter, write files, commit; a failure rolls the row back.
class FinishedTrackStore
{
public:
    enum class Result
    {
        Entered, // *id is the row that names the margin file
        AlreadyRecorded, // the title is in the catalogue with a file: nothing is to be written
        Failed,
    };

    virtual ~FinishedTrackStore() = default;
    virtual bool begin(QString* error) = 0;
    virtual Result enter(const TrackDetails& texts, const QString& baseName, qint64* id, QString* error) = 0;
    virtual bool commit(QString* error) = 0;
    virtual void rollback() = 0;
};
