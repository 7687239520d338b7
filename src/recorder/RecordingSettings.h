#pragma once

#include "platform/AudioFormat.h"
#include "recorder/SplitterEngine.h"

#include <QString>

// What a recording or a split takes from the settings, read in one place.
struct RecordingSettings
{
    QString recordFolder; // cleaned, empty when none is chosen
    AudioFormat format;
    int trailSeconds = 6;
    double noiseLevel = 800;
    qint32 levelRef = 7000; // of the stored format's width
    int keepOption = 0; // "mp3OptFilter": 0 none, 1 all, 2 by the library's choice

    static RecordingSettings stored();
    // The splitter's start values of a recording run.
    SplitterEngine::RunSettings runSettings() const;
};
