#include "recorder/WavFileSplitter.h"

#include "core/CoreTexts.h"
#include "platform/Clock.h"
#include "platform/WavLayout.h"
#include "recorder/RecorderTexts.h"
#include "recorder/SplitterHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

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
    return true;
}
