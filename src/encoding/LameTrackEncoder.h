#pragma once

#include "encoding/EncodingBatch.h"

// The batch's encoder: one cLameEncoder per track, so tracks can be encoded on several threads at once.
namespace LameTrackEncoder {
EncodingBatch::TrackEncoder encoder();
// "LAME Encorder Version: …;  HomePage: …" for the window.
QString versionLine();
} // namespace LameTrackEncoder
