// libFuzzer target: a track file and its margin file from arbitrary bytes through the track audio module
// (load, edits, samples, save) and the WAV preparation.
#include "audio/modPlayWave.h"
#include "encoding/PrepareWav.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

namespace {
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString folder = QStringLiteral("/dev/shm/kanalwerk-fuzz-audio-%1").arg(::getpid());
    QDir().mkpath(folder);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The first byte splits the input into the track file and the margin file.
    const qsizetype split = bytes.isEmpty() ? 0 : (static_cast<quint8>(bytes.at(0)) * bytes.size()) / 256;
    const QString track = folder + QStringLiteral("/t.wav");
    if (!writeFile(track, bytes.mid(1, split))
        || !writeFile(folder + QStringLiteral("/_7.wav"), bytes.mid(1 + split))) {
        return 0;
    }
    modPlayWave player;
    player.setRecordingFolder(folder);
    if (player.LoadTrackAudio(track, 7, false, false)) {
        const qint32 total = player.TotalFrames();
        if (player.TrackStartFrame() < 0 || player.TrackStartFrame() > player.TrackEndFrame()
            || player.TrackEndFrame() > total
            || qint64(total) * player.CurrentFormat().blockAlign > player.currentAudio().size()) {
            __builtin_trap();
        }
        for (qint32 f = -1; f <= total; f += 1 + total / 64) {
            player.ReadStereoSample(f);
        }
        player.SilenceRange(total / 3, total);
        player.DeleteRange(total / 4, total / 2);
        player.DeleteRange(total, 0);
        player.SaveTrackAudio(track);
    }
    QString prepared;
    PrepareWav::run(track, {true, true}, {}, &prepared);
    return 0;
}
