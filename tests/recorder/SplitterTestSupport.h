/*
 * Support for the splitter tests. RecordingHost collects the tracks and errors the splitter
 * reports, and MemoryTrackStore acts as the catalogue in memory. feed passes words to a
 * SplitterEngine in buffer-sized pieces on a ManualClock, splitFile runs WavFileSplitter into a
 * new folder, and stop runs the engine's stop sequence.
 */
#pragma once

#include "platform/Clock.h"
#include "recorder/FinishedTrackStore.h"
#include "recorder/SplitterEngine.h"
#include "recorder/SplitterHost.h"
#include "recorder/WavFileSplitter.h"

#include <QDir>
#include <QStringList>

#include <span>
#include <vector>

// Records what the splitter reports.
class RecordingHost : public SplitterHost
{
public:
    void trackWritten(const WrittenTrack& track) override { tracks.push_back(track); }
    void showError(const QString& text) override
    {
        errors << text;
        if (onError) {
            onError();
        }
    }
    std::vector<WrittenTrack> tracks;
    QStringList errors;
    // Called after each error is recorded, when set, so a test can react at the moment the error
    // is reported.
    std::function<void()> onError;
};

// A catalogue stand-in that hands out ids and can be told to fail.
class MemoryTrackStore : public FinishedTrackStore
{
public:
    bool begin(QString*) override
    {
        m_open = true;
        return true;
    }
    Result enter(const TrackDetails&, const QString& baseName, qint64* id, QString* error) override
    {
        // With failEnter set, every entry fails with an error text and no id is given out.
        if (failEnter) {
            *error = QStringLiteral("Katalog nicht erreichbar");
            return Result::Failed;
        }
        *id = ++m_lastId;
        m_uncommitted = baseName;
        return Result::Entered;
    }
    bool commit(QString*) override
    {
        // Only a name entered since the last commit or rollback becomes a row, so a commit with no
        // entry adds nothing.
        if (!m_uncommitted.isEmpty()) {
            rows << m_uncommitted;
        }
        m_uncommitted.clear();
        m_open = false;
        return true;
    }
    void rollback() override
    {
        // rollbacks counts the calls, so a test can check that a failed track was undone.
        ++rollbacks;
        m_uncommitted.clear();
        m_open = false;
    }
    bool failEnter = false;
    int rollbacks = 0;
    QStringList rows;

private:
    bool m_open = false;
    qint64 m_lastId = 0;
    QString m_uncommitted;
};

// Feeds words to the engine in capture buffers, each analysed in the timers' order.
inline void feed(SplitterEngine& engine, ManualClock& clock, std::span<const qint16> words, qint64 bufferMs)
{
    for (size_t at = 0; at < words.size(); at += SplitterEngine::WordsPerBuffer) {
        const size_t n = std::min<size_t>(SplitterEngine::WordsPerBuffer, words.size() - at);
        // Every piece holds at most WordsPerBuffer words; the last one may be shorter. The
        // end-of-stream flag stays false here, and stop sets it.
        engine.bufferArrived(words.subspan(at, n), false);
        // Runs the analysis steps that were scheduled until none remains or a step returns false,
        // before the clock moves on by one buffer.
        while (engine.analysisScheduled() && engine.analyseStep()) { }
        clock.advance(bufferMs);
    }
}

// Splits a WAV file with the file splitter into the new folder `folder`.
inline bool splitFile(
    const QString& wav, const QString& folder, RecordingHost* host, MemoryTrackStore* store, QString* error)
{
    // mkdir fails if the folder already exists, so each run needs a new folder.
    if (!QDir().mkdir(folder)) {
        *error = QStringLiteral("cannot make ") + folder;
        return false;
    }
    WavFileSplitter::Options options;
    options.folder = folder;
    return WavFileSplitter::run(wav, options, host, store, error);
}

inline void stop(SplitterEngine& engine)
{
    // The order is fixed: the stop request, then an empty final buffer with the end flag, then
    // stopFinished.
    engine.requestStop();
    engine.bufferArrived({}, true);
    engine.stopFinished();
}
