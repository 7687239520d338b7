/*
 * Adapts cLameEncoder to the batch's TrackEncoder signature. The returned function builds a fresh
 * encoder for each call, so no encoder state is shared between tracks.
 */
#include "encoding/LameTrackEncoder.h"

#include "encoder/cLameEncoder.h"
#include "encoding/EncodingTexts.h"

EncodingBatch::TrackEncoder LameTrackEncoder::encoder()
{
    return [](const QString& wav, const QString& mp3, int preset, int bitRate,
               const std::function<bool(qint64, qint64)>& progress, QString* error) {
        cLameEncoder lame;
        lame.setEncodingPreset(preset);
        lame.setBitRate(bitRate);
        EncoderError failure;
        if (!lame.setWavFile(wav, &failure) || !lame.setMp3File(mp3, &failure)) {
            *error = failure.text();
            return false;
        }
        // Maps the batch's progress callback onto LAME's cancel flag: a false return stops the
        // encode.
        lame.setProgressHandler([&progress](qint64 done, qint64 total, bool& cancel) {
            if (progress && !progress(done, total)) {
                cancel = true;
            }
        });
        if (!lame.Encode(&failure)) {
            // A cancelled encode returns false but leaves error untouched, so the caller can tell
            // a stop from a failure.
            if (!lame.wasCancelled()) {
                *error = failure.text();
            }
            return false;
        }
        return true;
    };
}

QString LameTrackEncoder::versionLine()
{
    cLameEncoder lame;
    const cLameEncoderVersion& version = lame.Version();
    return EncodingTexts::lameVersion(version.MajorVersion(), version.MinorVersion(), version.HomePage());
}
