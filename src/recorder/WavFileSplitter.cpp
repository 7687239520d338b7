#include "recorder/WavFileSplitter.h"

#include "core/CoreTexts.h"
#include "platform/Clock.h"
#include "platform/WavLayout.h"
#include "recorder/RecorderTexts.h"
#include "recorder/SplitterHost.h"
#include "recorder/WriteWavHeader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Each track file was synced before its rename; one sync of the folder at the end makes the renames
// themselves survive a power cut.
bool syncFolder(const QString& folder, QString* reason)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        *reason = QString::fromLocal8Bit(strerror(errno));
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    ::close(fd);
    return true;
}

// Whether a RIFF chunk (four printable characters and a size that fits the file) starts right after the
// stated data, padded to an even size.
bool chunkFollows(QFile* file, const WavLayout& layout)
{
    const qint64 at = layout.dataOffset + layout.dataSize + (layout.dataSize & 1);
    if (at + 8 > file->size() || !file->seek(at)) {
        return false;
    }
    const QByteArray head = file->read(8);
    if (head.size() != 8) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (head[i] < 0x20 || head[i] > 0x7e) {
            return false;
        }
    }
    return qint64(qFromLittleEndian<quint32>(head.constData() + 4)) <= file->size() - at - 8;
}
} // namespace

bool WavFileSplitter::run(const QString& wavPath, const Options& options, SplitterHost* host,
    FinishedTrackStore* store, QString* error)
{
    const auto fail = [error](const QString& text) {
        if (error) {
            *error = text;
        }
        return false;
    };
    QFile file(wavPath);
    if (!file.exists()) {
        return fail(CoreTexts::fileMissing(wavPath));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(CoreTexts::cannotReadBecause(wavPath, file.errorString()));
    }
    WavLayout layout;
    WavLayout::Error layoutError = WavLayout::Error::NoError;
    QString detail;
    if (!WavLayout::read(&file, &layout, &layoutError, &detail)) {
        return fail(RecorderTexts::notUsableWav(
            wavPath, detail.isEmpty() ? WavLayout::describe(layoutError) : detail));
    }
    const AudioFormat& wf = layout.format;
    if (!wf.isPcm() || (wf.bitsPerSample != 8 && wf.bitsPerSample != 16) || wf.channels < 1 || wf.channels > 2
        || wf.sampleRate < 100) {
        return fail(RecorderTexts::notPcm(wavPath));
    }
    if (layout.truncated()) {
        return fail(RecorderTexts::truncated(wavPath, layout.dataSize, layout.declaredDataSize));
    }
    // A writer that died before it fixed its header leaves a data size of 0 (or an old one) in front of
    // the audio: unless a further chunk follows the stated data, the audio runs to the end of the file.
    const qint64 present = file.size() - layout.dataOffset;
    if (!layout.truncated() && present > layout.dataSize && !chunkFollows(&file, layout)) {
        if (options.notice) {
            options.notice(RecorderTexts::dataSizeDisagrees(wavPath, layout.dataSize, present));
        }
        layout.dataSize = std::min(present, MaxWavDataBytes);
    }
    const QFileInfo folder(options.folder);
    if (options.folder.isEmpty() || !folder.isDir() || !folder.isWritable()) {
        return fail(RecorderTexts::folderMissing(options.folder));
    }

    AudioFormat format;
    format.channels = wf.channels;
    format.sampleRate = wf.sampleRate;
    format.bitsPerSample = wf.bitsPerSample;
    format.blockAlign = quint16(wf.channels * wf.bitsPerSample / 8);
    format.bytesPerSecond = format.sampleRate * format.blockAlign;

    // The file's own time: it moves by each buffer's duration, starting at the wall time of the run.
    ManualClock clock(QDateTime::currentDateTime());
    SplitterEngine engine(host, store, &clock);
    SplitterEngine::RunSettings settings;
    settings.format = format;
    settings.trailSeconds = options.trailSeconds;
    settings.noiseLevel = options.noiseLevel;
    settings.levelRef = options.levelRef > 0 ? options.levelRef : (format.eightBit() ? 27 : 7000);
    settings.recordFolder = QDir::cleanPath(options.folder);
    settings.noEpg = true;
    settings.startInTrack = true;
    settings.writeAtCut = false;
    engine.startRun(settings);

    if (!file.seek(layout.dataOffset)) {
        return fail(CoreTexts::cannotReadBecause(wavPath, file.errorString()));
    }
    const qint64 bufferBytes = 2 * qint64(SplitterEngine::WordsPerBuffer);
    const qint64 bufferMs = bufferBytes * 1000 / format.bytesPerSecond;
    std::vector<qint16> buffer(SplitterEngine::WordsPerBuffer);
    qint64 left = layout.dataSize - layout.dataSize % 2;
    while (left > 0) {
        const qint64 want = std::min(left, bufferBytes);
        if (file.read(reinterpret_cast<char*>(buffer.data()), want) != want) {
            return fail(CoreTexts::cannotReadBecause(wavPath, file.errorString()));
        }
        left -= want;
        engine.bufferArrived(std::span<const qint16>(buffer.data(), size_t(want / 2)), false);
        // The analysis timer's steps, in their order, before the next buffer.
        while (engine.analysisScheduled() && engine.analyseStep()) { }
        clock.advance(bufferMs);
        if (engine.failed()) {
            return fail(RecorderTexts::splitFailed(wavPath));
        }
    }
    engine.finishInput();
    engine.requestStop();
    engine.bufferArrived({}, true);
    engine.stopFinished();
    if (engine.failed()) {
        return fail(RecorderTexts::splitFailed(wavPath));
    }
    QString reason;
    if (!syncFolder(settings.recordFolder, &reason)) {
        return fail(RecorderTexts::cannotWrite(settings.recordFolder, reason));
    }
    return true;
}
