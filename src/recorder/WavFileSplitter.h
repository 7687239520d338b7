#pragma once

#include "recorder/SplitterEngine.h"

#include <QString>

#include <functional>

class FinishedTrackStore;
class SplitterHost;

// Runs the splitter on a recorded WAV file as if it were captured: 60,000-byte buffers, each analysed in
// the order the timers would analyse it, with a clock that advances by the buffer's duration.
class WavFileSplitter
{
public:
    struct Options
    {
        QString folder;
        double noiseLevel = 800;
        qint32 levelRef = -1; // -1: the stored "Lev1"/"Lev2" for the file's width
        int trailSeconds = 6;
        // Told what the file's header gets wrong when the run goes on regardless (optional).
        std::function<void(const QString&)> notice;
    };

    // False with a German error for a missing, non-PCM or truncated file, an unusable folder, or a track
    // that could not be written.
    static bool run(const QString& wavPath, const Options& options, SplitterHost* host,
        FinishedTrackStore* store, QString* error);
};
