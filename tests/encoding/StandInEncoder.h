/*
 * Supplies an EncodingBatch::TrackEncoder that reads a WAV's whole data chunk into memory through
 * WavLayout, encodes it with libmp3lame at 128 kbit/s CBR without LAME's header frame, and writes
 * the MP3 with QSaveFile, so the file only appears at commit. After each chunk of 8192 frames it
 * reports frames done and the total to the progress callback; a false return closes LAME and
 * returns false before any file is written. The int argument is ignored.
 */
#pragma once

#include "EncodingBatch.h"
#include "WavLayout.h"

#include <QFile>
#include <QSaveFile>

#include <lame/lame.h>

#include <vector>

// Until the project's LAME pipeline is in: libmp3lame called directly, 128 kbit/s CBR.
namespace StandInEncoder {
inline EncodingBatch::TrackEncoder encoder()
{
    return [](const QString& wav, const QString& mp3, int,
               const std::function<bool(qint64, qint64)>& progress, QString* error) {
        QFile in(wav);
        WavLayout layout;
        if (!in.open(QIODevice::ReadOnly) || !WavLayout::read(&in, &layout) || !in.seek(layout.dataOffset)) {
            *error = QStringLiteral("cannot read ") + wav;
            return false;
        }
        const QByteArray pcm = in.read(layout.dataSize);
        lame_t lame = lame_init();
        lame_set_in_samplerate(lame, int(layout.format.sampleRate));
        lame_set_num_channels(lame, layout.format.channels);
        lame_set_brate(lame, 128);
        lame_set_bWriteVbrTag(lame, 0);
        lame_init_params(lame);
        const int frames = int(pcm.size() / layout.format.blockAlign);
        // A buffer for the whole stream: for 66150 frames this is 82687 + 7200 + 16384 = 106271
        // bytes.
        std::vector<unsigned char> out(std::size_t(frames) * 5 / 4 + 7200 + 16384);
        const auto* samples = reinterpret_cast<const short*>(pcm.constData());
        int bytes = 0;
        const int chunk = 8192;
        for (int at = 0; at < frames; at += chunk) {
            const int n = std::min(chunk, frames - at);
            const int done = lame_encode_buffer_interleaved(
                lame, const_cast<short*>(samples + at * 2), n, out.data() + bytes, int(out.size()) - bytes);
            // A negative return from LAME counts as zero bytes, so the write offset never moves
            // backwards.
            bytes += std::max(0, done);
            if (progress && !progress(at + n, frames)) {
                lame_close(lame);
                return false;
            }
        }
        // The flush writes the last partial frame and the padding behind what is already in the
        // buffer.
        bytes += lame_encode_flush(lame, out.data() + bytes, int(out.size()) - bytes);
        lame_close(lame);
        QSaveFile file(mp3);
        // QSaveFile writes to a temporary file and renames it only on commit, so a failed write
        // leaves no partial MP3 under the target name.
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(out.data()), bytes) != bytes || !file.commit()) {
            *error = QStringLiteral("cannot write ") + mp3;
            return false;
        }
        return true;
    };
}
} // namespace StandInEncoder
