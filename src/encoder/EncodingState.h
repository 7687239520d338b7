#pragma once

#include <QString>

#include <atomic>

// Process-wide state of the encoding window that the recording window and the wave editor read.
namespace EncodingState {
// True while a batch runs; cleared to stop it. Workers read it from their own threads.
inline std::atomic<bool> EncodingRunning{false};
// "[position/count]" of the batch's progress; user-interface thread only.
inline QString EncodingPositionText;
// The wave editor rereads the list's selection when it sees this set; user-interface thread only.
inline bool EditorReloadRequested = false;
} // namespace EncodingState
