#pragma once

#include <QString>

#include <atomic>

// What the encoding window shares with the recording window and the wave editor during a run. The recording
// window holds it beside the encoding list and passes it to the encoding window; an encode command and each
// test build their own.
struct EncodingState
{
    // True while a batch runs; cleared to stop it. Workers read it from their own threads.
    std::atomic<bool> EncodingRunning{false};
    // "[position/count]" of the batch's progress; user-interface thread only.
    QString EncodingPositionText;
    // The wave editor rereads the list's selection when it sees this set; user-interface thread only.
    bool EditorReloadRequested = false;
};
