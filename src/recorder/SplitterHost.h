#pragma once

#include "recorder/PendingTrack.h"

#include <QString>

// What the splitter needs from the recording window or from the command line. The window parts have
// empty defaults, so the command line overrides only what it uses.
class SplitterHost
{
public:
    virtual ~SplitterHost() = default;

    // The track detail boxes and the keep box.
    virtual TrackDetails trackDetails() const { return {}; }
    virtual void clearTrackDetails() { }
    virtual void showTrackDetails(const TrackDetails& /*texts*/) { }
    virtual bool keepTrack() const { return true; }
    virtual void setKeepTrack(bool /*ticked*/) { }
    virtual void setKeepEnabled(bool /*enabled*/) { }
    virtual void setInfoEnabled(bool /*enabled*/) { }
    virtual void setRefreshEnabled(bool /*enabled*/) { }

    virtual void setWarnText(const QString& /*text*/) { }
    virtual void setEndText(const QString& /*text*/) { }
    virtual void setLevelBar(int /*value*/) { }

    // Whether the meter is on screen (not minimised, not hidden), and a request to repaint it.
    virtual bool meterVisible() const { return false; }
    virtual void meterChanged() { }

    // The programme-information poll, once per block while running and programme information is used.
    virtual void pollEpg() { }
    // A cut by hand (the track button, a mark on the meter): the naming forgets which event it showed, so
    // the next poll names the piece after the cut.
    virtual void resetEventMarkers() { }

    // A track was written: its number in the run (from 1), where it lies in the run, its names.
    struct WrittenTrack
    {
        int number = 0;
        qint64 firstWord = 0;
        qint64 endWord = 0;
        double startSeconds = 0;
        double endSeconds = 0;
        QString baseName;
        qint64 catalogueId = 0;
    };
    virtual void trackWritten(const WrittenTrack& /*track*/) { }
    // An error for the user; the splitter shows at most one at a time.
    virtual void showError(const QString& /*text*/) { }
    // Recording must stop (an error in the buffer handling).
    virtual void releaseRecordToggle() { }
};
