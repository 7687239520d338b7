#pragma once

#include "platform/AudioFormat.h"
#include "recorder/CaptureJournal.h"
#include "recorder/LevelMeterModel.h"
#include "recorder/PendingTrack.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

class Clock;
class FinishedTrackStore;
class SplitterHost;

// Turns a stream of capture buffers into tracks: appends them to the current track's audio, measures the
// level, finds pauses and cuts there, and writes finished tracks with their margin files and catalogue
// rows. Takes its buffers and its time from outside, so the same code runs from the capture ring (driven
// by timers) and from a WAV file (driven by direct calls in the timers' order).
class SplitterEngine
{
public:
    static constexpr int WordsPerBuffer = 30000;

    struct RunSettings
    {
        AudioFormat format;
        int trailSeconds = 6;
        double noiseLevel = 800;
        qint32 levelRef = 7000;
        QString recordFolder;
        bool noEpg = false;
        // The run begins inside a track (a file split from its start); a capture begins outside one.
        bool startInTrack = false;
        // What a stop does with the audio since the last cut: the window keeps it when the keep box is
        // ticked, the command line always; a file's end is handled by finishInput().
        enum class AtStop
        {
            Drop,
            KeepWhenTicked,
            KeepAlways
        };
        AtStop runningTrackAtStop = AtStop::Drop;
        // A capture writes a track at its cut, so that a crash during the trail keeps it; a later cut in
        // the trail rewrites it. A file can be split again: its tracks are written once, when their end is
        // final.
        bool writeAtCut = true;
    };

    // `clock` (not owned, never null) gives the time of cuts and programme changes.
    SplitterEngine(SplitterHost* host, FinishedTrackStore* store, Clock* clock);

    // Start of a recording run: the splitter's start values, the meter cleared, no pending track.
    void startRun(const RunSettings& settings);

    // One full capture buffer (at most WordsPerBuffer words). With catchUp more buffers wait and this one
    // is not analysed.
    void bufferArrived(std::span<const qint16> words, bool catchUp);
    // One analysis step; true when the analysis timer is to run again after analysisInterval() ms.
    bool analyseStep();
    // Whether the analysis timer runs (bufferArrived starts it with 1 ms).
    bool analysisScheduled() const { return m_analysisScheduled; }
    int analysisInterval() const { return m_analysisInterval; }

    // A live capture journals the audio no track file holds yet in the recording folder, so that a crash
    // keeps it (JournalRecovery); a clean stop deletes the journal. False with the reason when it cannot be
    // made (the recording goes on without).
    bool startJournal(QString* error);
    const CaptureJournal& journal() const { return m_journal; }

    // All capture buffers were full at one scan: their audio is lost.
    void ringOverflow();

    // Where a stop stands: requested, it waits for the next buffer to finish the pending track; done, the
    // driver stops the capture and calls stopFinished().
    enum class StopState
    {
        Running,
        Requested,
        Done
    };

    // Stop: the next buffer finishes the pending track; stopState() is then Done until the driver stops.
    void requestStop();
    // The sound input ended by itself: the pending track is written, the error shown and the run stops as
    // after a stop request.
    void captureLost(const QString& reason);
    StopState stopState() const { return m_stopState; }
    void stopFinished();

    // Cut sources besides the pause detector: the programme information (a cut lookBackWords before the
    // newest audio), the track button (cut at the next pause), the mark on the meter (mouse, twips).
    void setEventCut(qint64 lookBackWords);
    void requestManualCut();
    void meterMouseDown(int x);
    void meterMouseMove(int x, int y);
    void meterMouseUp(int x, int y);

    // Writes (or drops) the pending track; called when its trail is complete and at stop.
    void finishPendingTrack();
    void adaptNoiseLevel();
    // The programme information is unusable (or usable again): split by pauses and by hand. With
    // keepPolling the programme information is still asked (it came from the information itself, e.g. a
    // news item), so naming can resume when a titled event runs again.
    void setNoEpg(bool on, bool keepPolling = false)
    {
        m_noEpg = on;
        m_pollWithoutEpg = on && keepPolling;
    }
    bool pollsWithoutEpg() const { return m_noEpg && m_pollWithoutEpg; }
    // A titled event runs again: the track cut lookBackWords before the newest audio (the event's start)
    // ends the track without programme information, which is judged by that rule; naming resumes.
    void leaveNoEpgAt(qint64 lookBackWords);
    // "Keep all": tracks cut while there is no programme information are kept too.
    void setKeepAll(bool on) { m_keepAll = on; }
    bool keepAll() const { return m_keepAll; }
    // Words since the last cut (the current track's audio).
    qint64 currentTrackWords() const
    {
        return m_trackWordCount - (m_pending.pending ? std::min(m_pending.endWord, m_trackWordCount) : 0);
    }
    bool cutPending() const { return m_cutPending; }
    // Another service plays: the audio from here on is outside a track until the next cut.
    void leaveTrack() { m_inTrack = false; }
    void resetCutRound() { m_cutRound = 1; }
    // Blocks from a cut by pause or by hand to the next programme-information poll (1,400); the naming's
    // shortened intervals of tests scale it.
    void setCutPollBlocks(int blocks) { m_cutPollBlocks = blocks; }
    // Start and end of the track that is being recorded, as the programme information names them.
    void setTrackTimes(const QDateTime& start, const QDateTime& end);
    // Stale programme information: the run's start values again, except capture, levels and the analysis
    // history; the audio recorded so far is dropped.
    void resetTrackState();
    // The end of the input (a file): the audio after the last cut becomes a track when it is longer than
    // the trail.
    void finishInput();

    // resetTrackState(), under the name the splitter's tests use.
    void staleReset();
    // Writes "NoiseLevel" and "Lev1" (8-bit) or "Lev2" (16-bit); called when recording stops.
    void storeLevels() const;

    // Values stored at stop: "NoiseLevel" and "Lev1"/"Lev2", always with "." as decimal separator.
    QString storedNoiseLevel() const;
    QString storedLevelRef() const;
    static double parseStoredNumber(const QString& text, double fallback);

    // For tests and the window.
    const LevelMeterModel& meter() const { return m_meter; }
    LevelMeterModel& meter() { return m_meter; }
    const PendingTrack& pendingTrack() const { return m_pending; }
    const AudioFormat& format() const { return m_settings.format; }
    qint64 trackWordCount() const { return m_trackWordCount; }
    qint64 runWordsDropped() const { return m_storeOrigin; }
    qint64 headMarginWords() const { return qint64(m_headMargin.size()); }
    bool inTrack() const { return m_inTrack; }
    bool noEpg() const { return m_noEpg; }
    bool overflowSeen() const { return m_overflow; }
    double noiseLevel() const { return m_noiseLevel; }
    qint32 levelRef() const { return m_levelRef; }
    int cutRound() const { return m_cutRound; }
    int tracksWritten() const { return m_tracksWritten; }
    // Pieces whose write failed and that wait for another attempt.
    int tracksSetAside() const { return int(m_aside.size()); }
    bool failed() const { return m_failed; }
    // A track may hold at most this many words (a 32-bit RIFF size); tests lower it.
    void setMaxTrackWords(qint64 words) { m_maxTrackWords = words; }
    qint64 trailWords() const { return m_trail; }

    // Programme-information state that Part of the window maintains.
    QDateTime eventEnd;
    QDateTime trackStart;
    bool nearEventEnd = false;
    bool tracksComplete = false;
    bool pollCycleDone = false;
    int epgCountdown = 0;
    int pollCount = 6;

    static qint64 roundHalfEven(double value);

private:
    void treatBlock(qint32 peak, int wordIndex);
    void decideCut(qint32 peak, int wordIndex);
    void carryOutCut();
    void drawMeterColumn(qint32 peak, bool cutMark, qint64 word);
    void scrollMeter();
    void dropStore(qint64 words);
    bool writePendingTrack(qint64 end, QString* error, bool* written);
    // Catalogue row and files of one track; false with *error when neither is kept.
    bool writeTrack(const TrackDetails& texts, std::span<const qint16> track, std::span<const qint16> tail,
        std::span<const qint16> head, qint64 firstWord, QString* error);
    // A track whose write failed: its audio, kept apart from the store so that later cuts make tracks of
    // their own. Written again once, then under a name of its own without catalogue row.
    struct AsideTrack
    {
        TrackDetails texts;
        std::vector<qint16> track;
        std::vector<qint16> tail;
        std::vector<qint16> head;
        qint64 firstWord = 0;
    };
    void setAside(qint64 from, qint64 end, const QString& error);
    // The catalogue row and the track file without margin file; *alreadyRecorded when nothing is to be
    // written.
    bool writeTrackFile(const TrackDetails& texts, std::span<const qint16> track, qint64* id,
        QString* baseName, bool* alreadyRecorded, QString* error);
    // At the cut: the pending track's file is written at once, so a crash during the trail keeps it.
    void writePendingAtCut();
    // The trail is complete: the file is brought to the track's end and the margin file written.
    bool completePendingTrack(qint64 end, QString* error);
    void reportWritten(const QString& baseName, qint64 id, qint64 firstWord, qint64 words);
    QString trackPath(const QString& baseName) const;
    // Writes the pieces set aside; finally (at stop) every piece ends up in a file or is reported lost.
    void retryAside(bool finally);
    // The plain WAV file of a piece set aside, in folder; its path in *path.
    bool writeAsideFile(const AsideTrack& piece, const QString& folder, QString* path, QString* error) const;
    void writeRunningTrackAtStop();
    void noteRunningTrackAtStop();
    // The newest words that only the journal would keep: the running track, and a pending track or piece
    // set aside that is not in a file yet.
    qint64 unjournalledWordsNeeded() const;
    void journalBuffer(std::span<const qint16> words);
    void settleJournal();
    void reportError(const QString& text);
    void finishStop();
    QString warnTextAfterCut() const;
    void clearHeadMargin() { m_headMargin.clear(); }
    void resetRunState();

    SplitterHost* m_host;
    FinishedTrackStore* m_store;
    Clock* m_clock;
    RunSettings m_settings;
    qint64 m_trail = 0;
    qint64 m_maxTrackWords;

    // audio
    std::vector<qint16> m_analysisBuffer;
    int m_analysisWords = 0;
    qint64 m_analysisStart = -1; // store position of the analysis buffer's first word, -1 = gone
    // The track store grows with realloc, which moves large blocks by remapping pages instead of copying
    // them: no second copy of a long track exists at any time.
    struct WordStore
    {
        qint16* data = nullptr;
        qint64 capacity = 0;
        ~WordStore() { std::free(data); }
        bool reserve(qint64 words);
        void release();
    };
    WordStore m_trackWords;
    qint64 m_trackWordCount = 0;
    qint64 m_storeOrigin = 0; // run position of the store's first word
    std::vector<qint16> m_headMargin;
    int m_growthCounter = 0;
    PendingTrack m_pending;
    std::vector<AsideTrack> m_aside;
    qint64 m_asideRetryAt = -1; // run word position at which the pieces set aside are written again
    QStringList m_asideMessages;
    bool m_stopKeep = false; // the keep box when the stop was asked
    TrackDetails m_stopTexts;

    // splitter state
    bool m_inTrack = false;
    StopState m_stopState = StopState::Running;
    bool m_cutPending = false;
    bool m_eventCut = false;
    qint32 m_cutIndex = 0;
    qint64 m_lookBackWords = 0;
    int m_quarterIndex = 0;
    int m_analysisInterval = 85;
    bool m_analysisScheduled = false;
    bool m_eightBit = false;
    qint32 m_levelRef = 7000;
    double m_noiseLevel = 800;
    double m_quietestPause = 1000;
    bool m_quietSeen = false;
    bool m_manualCutRequest = false;
    bool m_markStarted = false; // the meter accepted the press of the mark being made
    int m_cutRound = 1;
    int m_cutPollBlocks = 1400;
    bool m_noEpg = false;
    bool m_pollWithoutEpg = false;
    bool m_cutEndsNoEpgTrack = false;
    bool m_keepAll = false;
    bool m_overflow = false;

    // analysis history: kept from one run to the next
    quint32 m_history = 0;
    int m_historyPhase = 0;
    bool m_cutMarkFlag = false;
    bool m_searching = false;
    qint32 m_quietRef = 0;
    int m_countdown = 0;
    int m_quietCount = 0;
    qint32 m_firstLoud = 0;

    LevelMeterModel m_meter;
    int m_tracksWritten = 0;
    bool m_errorShowing = false;
    qint64 m_endTextSeconds = -1;
    bool m_failed = false;
    CaptureJournal m_journal;
    bool m_audioLost = false; // a piece could be written nowhere: the journal stays for the next start
};
