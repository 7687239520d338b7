#include "recorder/SplitterEngine.h"

#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "platform/Clock.h"
#include "recorder/FinishedTrackStore.h"
#include "recorder/MarginFile.h"
#include "recorder/RecorderTexts.h"
#include "recorder/SplitterHost.h"
#include "recorder/TrackFileName.h"
#include "recorder/WriteTrackFiles.h"
#include "recorder/WriteWavHeader.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr int QuarterWords = SplitterEngine::WordsPerBuffer / 4;
constexpr qint64 GrowthWords = 12 * qint64(SplitterEngine::WordsPerBuffer);
} // namespace

bool SplitterEngine::WordStore::reserve(qint64 words)
{
    if (words <= capacity) {
        return true;
    }
    auto* grown = static_cast<qint16*>(std::realloc(data, size_t(words) * sizeof(qint16)));
    if (!grown) {
        return false;
    }
    data = grown;
    capacity = words;
    return true;
}

void SplitterEngine::WordStore::release()
{
    std::free(data);
    data = nullptr;
    capacity = 0;
}

qint64 SplitterEngine::roundHalfEven(double value)
{
    return qint64(std::nearbyint(value)); // the default rounding mode rounds a half to even
}

SplitterEngine::SplitterEngine(SplitterHost* host, FinishedTrackStore* store, Clock* clock)
    : m_host(host)
    , m_store(store)
    , m_clock(clock)
    , m_maxTrackWords(MaxWavDataBytes / 2)
    , m_analysisBuffer(WordsPerBuffer, 0)
{
}

void SplitterEngine::resetRunState()
{
    m_trackWords.release();
    m_trackWordCount = 0;
    m_storeOrigin = 0;
    m_analysisStart = -1;
    m_growthCounter = 0;
    m_pending = PendingTrack();
    m_aside.clear();
    m_asideRetryAt = -1;
    clearHeadMargin();
    m_meter.clear();
    m_markStarted = false;
}

void SplitterEngine::startRun(const RunSettings& settings)
{
    m_settings = settings;
    const AudioFormat& f = settings.format;
    m_trail = f.trailWords(settings.trailSeconds);
    // A run starts from the values stale programme information returns to, then takes its settings.
    resetTrackState();
    m_inTrack = settings.startInTrack;
    setNoEpg(settings.noEpg);
    trackStart = settings.startInTrack ? m_clock->now() : QDateTime();
    m_quarterIndex = 0;
    m_analysisScheduled = false;
    m_eightBit = f.eightBit();
    m_levelRef = std::max<qint32>(1, settings.levelRef);
    m_noiseLevel = settings.noiseLevel;
    m_quietestPause = 1000;
    m_cutRound = 1;
    m_overflow = false;
    m_failed = false;
    m_tracksWritten = 0;
    m_analysisInterval = int(roundHalfEven(60000000.0 / f.blockAlign / f.sampleRate / 4));
}

void SplitterEngine::reportError(const QString& text)
{
    m_failed = true;
    // A modal box keeps the timers running: never stack a second box on the first.
    if (m_errorShowing) {
        return;
    }
    m_errorShowing = true;
    m_host->showError(text);
    m_errorShowing = false;
}

void SplitterEngine::dropStore(qint64 words)
{
    words = std::clamp<qint64>(words, 0, m_trackWordCount);
    if (words == 0) {
        return;
    }
    const qint64 rest = m_trackWordCount - words;
    if (rest > 0) {
        std::memmove(m_trackWords.data, m_trackWords.data + words, size_t(rest) * sizeof(qint16));
    }
    m_trackWordCount = rest;
    m_storeOrigin += words;
    m_analysisStart = m_analysisStart >= words ? m_analysisStart - words : -1;
    if (m_pending.pending) {
        m_pending.endWord = std::max<qint64>(0, m_pending.endWord - words);
    }
    m_meter.shiftWords(words);
}

void SplitterEngine::bufferArrived(std::span<const qint16> words, bool catchUp)
{
    const qint64 n = std::min<qint64>(qint64(words.size()), WordsPerBuffer);
    m_analysisScheduled = false;
    m_quarterIndex = 0;
    // The last call of a file brings an empty span whose data() is null: memcpy must not see it.
    std::copy_n(words.data(), n, m_analysisBuffer.data());
    // A short last buffer is padded with silence (unsigned 8-bit silence is 128).
    std::fill(m_analysisBuffer.begin() + n, m_analysisBuffer.end(), m_eightBit ? qint16(0x8080) : qint16(0));
    m_analysisWords = int(n);
    if (!catchUp) {
        m_analysisScheduled = true;
    }
    if (m_stopState == StopState::Requested) {
        m_stopState = StopState::Done;
    }

    // RIFF sizes are 32-bit: a track is cut before its data would pass them.
    if (m_pending.pending && m_trackWordCount + n - m_pending.endWord > m_maxTrackWords) {
        finishPendingTrack();
    }
    if (!m_cutPending && !m_pending.pending && m_trackWordCount + n > m_maxTrackWords) {
        m_cutPending = true;
        m_eventCut = true;
        m_lookBackWords = 0;
    }
    if (m_cutPending) {
        carryOutCut();
    }

    bool grown = true;
    if (m_growthCounter == 0) {
        grown = m_trackWords.reserve(m_trackWordCount + GrowthWords);
    }
    m_growthCounter = (m_growthCounter + 1) % 12;
    if (!grown || !m_trackWords.reserve(m_trackWordCount + n)) {
        // Out of memory: this buffer's audio is lost like an overflow, and the user is told.
        ringOverflow();
        reportError(RecorderTexts::outOfMemory());
        return;
    }
    std::copy_n(words.data(), n, m_trackWords.data + m_trackWordCount);
    m_analysisStart = m_trackWordCount;
    m_trackWordCount += n;
    if (m_journal.isOpen()) {
        journalBuffer(words.first(size_t(n)));
    }

    if (!m_aside.empty() && m_stopState == StopState::Running
        && m_storeOrigin + m_trackWordCount >= m_asideRetryAt) {
        retryAside(false);
    }

    if (m_stopState != StopState::Running) {
        finishStop();
    }
    settleJournal();
}

bool SplitterEngine::startJournal(QString* error)
{
    m_journal.discard();
    m_audioLost = false;
    return m_journal.open(m_settings.recordFolder, m_settings.format, error);
}

void SplitterEngine::journalBuffer(std::span<const qint16> words)
{
    QString error;
    if (!m_journal.append(words, &error) && !error.isEmpty()) {
        // The recording itself goes on; only its insurance is gone, and the user is told once.
        m_host->showError(error);
    }
}

qint64 SplitterEngine::unjournalledWordsNeeded() const
{
    // Store words before `settled` are in a track file, or are a track the user does not keep.
    qint64 settled = 0;
    if (m_pending.pending && !m_pending.save) {
        settled = std::min(m_pending.endWord, m_trackWordCount);
    } else if (m_pending.pending && m_pending.written) {
        settled = std::min(m_pending.writtenWords, m_trackWordCount);
    }
    qint64 needed = m_trackWordCount - settled;
    if (!m_aside.empty()) {
        needed = std::max(needed, m_storeOrigin + m_trackWordCount - m_aside.front().firstWord);
    }
    return needed;
}

void SplitterEngine::settleJournal()
{
    if (!m_journal.isOpen()) {
        return;
    }
    QString error;
    m_journal.keepLast(unjournalledWordsNeeded(), &error);
    if (m_pending.pending && m_pending.save && !m_pending.written) {
        m_journal.setDetails(m_pending.texts, m_pending.startTime);
    } else {
        m_journal.setDetails(m_host->trackDetails(), trackStart);
    }
}

void SplitterEngine::finishStop()
{
    retryAside(true);
    finishPendingTrack();
    writeRunningTrackAtStop();
    m_host->clearTrackDetails();
    // The audio after the last track's end is not kept.
    dropStore(m_trackWordCount);
    clearHeadMargin();
    // Everything is in files now, unless a piece could be written nowhere: then the journal still holds it.
    if (m_audioLost) {
        m_journal.keep();
    } else {
        m_journal.discard();
    }
}

void SplitterEngine::writeRunningTrackAtStop()
{
    using AtStop = RunSettings::AtStop;
    if (m_settings.runningTrackAtStop == AtStop::Drop || !m_inTrack || m_pending.pending || m_overflow) {
        return;
    }
    // Less than a second after a cut is what the last track's tail margin already holds.
    if (m_trackWordCount < std::max<qint64>(2, m_settings.format.wordsPerSecond())) {
        return;
    }
    if (m_settings.runningTrackAtStop == AtStop::KeepWhenTicked && !m_stopKeep) {
        return;
    }
    // Stop ends the running track like a cut at the newest audio.
    m_pending.pending = true;
    m_pending.save = true;
    m_pending.texts = m_stopTexts;
    m_pending.endWord = m_trackWordCount;
    finishPendingTrack();
}

void SplitterEngine::captureLost(const QString& reason)
{
    // No more buffers will come: the stop completes now instead of waiting for one.
    if (m_stopState == StopState::Running) {
        noteRunningTrackAtStop();
    }
    reportError(reason);
    finishStop();
    m_stopState = StopState::Done;
}

void SplitterEngine::carryOutCut()
{
    // A ring overflow during the track means the track is not kept.
    const bool keep = m_host->keepTrack() && !m_overflow;
    m_cutPending = false;
    m_overflow = false;
    // Words per second of audio (rate × channels counts samples, which is twice too many for 8-bit words).
    const qint64 wordsPerSecond = std::max<qint64>(1, m_settings.format.wordsPerSecond());
    qint64 position;
    if (m_eventCut) {
        // Programme information: lookBack before the newest audio.
        m_lookBackWords = std::clamp<qint64>(m_lookBackWords, 0, m_trackWordCount);
        position = m_trackWordCount - m_lookBackWords;
    } else {
        // Pause detector and meter mark: an index in the analysed buffer, which is already in the store.
        const qint64 base = m_analysisStart >= 0 ? m_analysisStart : m_trackWordCount;
        m_lookBackWords = std::clamp<qint64>(m_lookBackWords, 0, base + m_cutIndex);
        position = base + m_cutIndex - m_lookBackWords;
    }
    if (m_lookBackWords > 0) {
        trackStart = m_clock->now().addSecs(-roundHalfEven(double(m_lookBackWords) / double(wordsPerSecond)));
    }
    if (position % 2 != 0) {
        position += 1;
    }
    position = std::min(position, m_trackWordCount);
    if (position <= 0) {
        position = 2;
    }
    if (m_pending.pending && position > m_maxTrackWords) {
        // The pending track would grow past what a WAV file can hold: write it as it is first.
        const qint64 before = m_storeOrigin;
        finishPendingTrack();
        position -= m_storeOrigin - before;
    }
    const bool newTrack = !m_pending.pending;
    if (newTrack) {
        m_pending.pending = true;
        m_pending.save = keep && (tracksComplete || m_noEpg || m_cutEndsNoEpgTrack);
        m_pending.texts = m_host->trackDetails();
    }
    m_cutEndsNoEpgTrack = false;
    m_pending.endWord = position;
    writePendingAtCut();
    m_host->clearTrackDetails();
    m_lookBackWords = 0;
    m_eventCut = false;
    m_inTrack = true;
    m_growthCounter = 0;
    if (m_noEpg && m_keepAll) {
        // "Keep all" holds for tracks without programme information too (also after an overflow).
        m_host->setKeepTrack(true);
    }
}

bool SplitterEngine::analyseStep()
{
    m_analysisScheduled = false;
    const int limit = int(m_settings.format.sampleRate / 100);
    if (m_quarterIndex > 2) {
        m_quarterIndex = 0;
        return false;
    }
    if (!eventEnd.isValid() && m_cutRound == 1) {
        m_quietRef = m_eightBit ? 3 : 1000;
    }
    m_meter.markerShown = m_cutRound > 1;

    const int from = m_quarterIndex * QuarterWords;
    const int to = (m_quarterIndex + 1) * QuarterWords - 1;
    qint32 stepPeak = 0;
    qint32 blockPeak = 0;
    int count = 0;
    const qint16* buffer = m_analysisBuffer.data();
    for (int i = from; i <= to; i += 7) {
        qint32 v;
        if (m_eightBit) {
            v = qint32(quint16(buffer[i]) & 0xFF) - 128;
        } else {
            v = buffer[i];
        }
        if (v < 0) {
            v = -v - 1;
        }
        stepPeak = std::max(stepPeak, v);
        blockPeak = std::max(blockPeak, v);
        count += 7;
        if (count > limit) {
            treatBlock(blockPeak, i);
            count = 0;
            blockPeak = 0;
        }
    }
    const qint64 columnWord = (m_analysisStart >= 0 ? m_analysisStart : m_trackWordCount) + from;
    drawMeterColumn(stepPeak, m_cutMarkFlag, columnWord);
    m_cutMarkFlag = false;

    if (m_levelRef < stepPeak) {
        m_levelRef = qint32(roundHalfEven(m_levelRef * 0.9803921568627451 + stepPeak / 51.0));
    } else {
        m_levelRef = qint32(roundHalfEven(m_levelRef * 0.998003992015968 + stepPeak / 501.0));
    }
    // A stored level of 0 would divide by zero in the meter.
    m_levelRef = std::max<qint32>(1, m_levelRef);

    ++m_quarterIndex;
    m_analysisScheduled = true;
    return true;
}

void SplitterEngine::treatBlock(qint32 p, int wordIndex)
{
    if (m_stopState == StopState::Running && (!m_noEpg || (m_pollWithoutEpg && !m_cutPending))) {
        m_host->pollEpg();
    }
    if (m_noEpg && m_inTrack) {
        // Date arithmetic in local time is costly: the label changes once a second, so look once a second.
        const qint64 second = m_clock->monotonicMs() / 1000;
        if (second != m_endTextSeconds) {
            m_endTextSeconds = second;
            const qint64 seconds = trackStart.isValid() ? trackStart.secsTo(m_clock->now()) : 0;
            m_host->setEndText(RecorderTexts::trackDuration(seconds));
        }
        if (m_pending.pending && m_trackWordCount - m_pending.endWord > m_trail) {
            finishPendingTrack();
        }
    }

    const quint32 oldHistory = m_history;
    const int phases = eventEnd.isValid() ? 5 : 11;
    m_historyPhase = (m_historyPhase + 1) % phases;
    if (m_historyPhase == 0) {
        m_history >>= 1;
        if (p > m_levelRef / 5) {
            m_history |= 0x20;
            m_quietSeen = false;
        }
        if (p > m_noiseLevel) {
            m_history |= 0x04;
        }
    }
    if (m_history == 0 && oldHistory > 0) {
        m_quietSeen = true;
    }

    int divisor = 1;
    if (!(!eventEnd.isValid() && m_cutRound == 1)) {
        static constexpr int divisors[5] = {1, 1, 2, 4, 6};
        divisor = divisors[std::clamp(m_cutRound, 1, 4)];
    }
    // Without programme information there is no event end to wait for: the pause search is always armed.
    const bool nearEnd = nearEventEnd || m_noEpg;
    if ((m_quietSeen && nearEnd) || m_manualCutRequest) {
        if (m_manualCutRequest || p < roundHalfEven(2 * m_noiseLevel) / divisor) {
            m_searching = true;
        }
    }
    if (!m_searching) {
        return;
    }
    if (p <= 1.5 * m_quietRef && m_quietCount < 50) {
        m_countdown = 4;
        m_quietRef = p;
        ++m_quietCount;
        return;
    }
    if (m_countdown > 0) {
        --m_countdown;
        if (m_countdown == 3) {
            m_firstLoud = p;
        }
    }
    if (m_countdown == 0) {
        decideCut(p, wordIndex);
    }
}

QString SplitterEngine::warnTextAfterCut() const
{
    return m_noEpg ? RecorderTexts::pauseFound() : RecorderTexts::titleChanged();
}

void SplitterEngine::decideCut(qint32 p, int wordIndex)
{
    const int backOff = 4 * int(m_settings.format.sampleRate / 100);
    int index = wordIndex;
    if (m_firstLoud > 0 && p > 40 && p > m_firstLoud) {
        index = std::max(0, index - backOff);
    }
    m_cutIndex = index;
    m_eventCut = false;
    m_firstLoud = 0;
    m_quietCount = 0;
    m_searching = false;
    const bool byHand = m_manualCutRequest;
    if (m_manualCutRequest) {
        m_manualCutRequest = false;
        m_host->setKeepEnabled(true);
    }
    m_host->setWarnText(byHand ? RecorderTexts::manualCutMade(m_noEpg) : warnTextAfterCut());
    if (!m_noEpg) {
        m_host->setKeepEnabled(false);
    }
    if (m_cutRound == 4) {
        m_quietSeen = false;
        nearEventEnd = false;
    } else {
        ++m_cutRound;
    }
    trackStart = m_clock->now();
    eventEnd = QDateTime();
    epgCountdown = m_cutPollBlocks;
    pollCount = 0;
    m_cutPending = true;
    m_cutMarkFlag = true;
    m_lookBackWords = 0;
    m_host->setEndText(QString());
    m_host->setRefreshEnabled(false);
    if (m_quietestPause > m_quietRef) {
        m_quietestPause = m_quietRef;
    }
}

void SplitterEngine::drawMeterColumn(qint32 peak, bool cutMark, qint64 word)
{
    const int h = m_meter.height();
    const qint64 b16 = m_eightBit ? qint64(peak) * 256 : peak;
    const double c = double(roundHalfEven(m_levelRef * 1.8));
    const double b = peak;
    double d = (1.0 - std::min(c, b) / c) * h + 2;
    m_host->setLevelBar(int(std::min<qint64>(b16, 22000)));
    if (b16 < 40) {
        d = 1;
    }
    if (cutMark) {
        m_meter.markerX = m_meter.meterX;
        d = 0;
    }
    m_meter.setColumn(m_meter.meterColumn, float(d), word);
    ++m_meter.meterColumn;
    m_meter.meterX += LevelMeterModel::ColumnWidth;
    if (m_meter.meterX >= m_meter.width()) {
        scrollMeter();
    }
    if (m_host->meterVisible()) {
        m_host->meterChanged();
    }
}

void SplitterEngine::scrollMeter()
{
    LevelMeterModel& m = m_meter;
    const int marker = m.markerX;
    m.markerX = 0;
    m.meterX = LevelMeterModel::ColumnWidth;
    m.cursorX = 0;
    if (m_inTrack) {
        const int from = int(roundHalfEven(m.meterColumn * 0.9));
        int kept = 0;
        for (int i = from; i < m.meterColumn; ++i, ++kept) {
            m.setColumn(kept, m.value(i), m.word(i));
            if ((i + 1) * LevelMeterModel::ColumnWidth == marker) {
                m.markerX = m.meterX;
            }
            m.meterX += LevelMeterModel::ColumnWidth;
        }
        for (int i = kept; i < m.columnCount(); ++i) {
            m.setColumn(i, 0, 0);
        }
        m.meterColumn = kept;
        // The kept columns may still show a finished track: no mark may reach into it.
        m.lastCutX = m.lastDroppedX();
        return;
    }
    m.lastCutX = 0;
    // Outside a track the audio is dropped; a pending track's audio is written first, never dropped.
    if (m_pending.pending) {
        finishPendingTrack();
    }
    if (m_pending.pending) {
        // Its write failed: the audio stays until the retry.
        dropStore(0);
    } else {
        dropStore(m_trackWordCount);
        m_growthCounter = 0;
        clearHeadMargin();
    }
    for (int i = 0; i < m.columnCount(); ++i) {
        m.setColumn(i, 0, 0);
    }
    m.meterColumn = 0;
}

void SplitterEngine::ringOverflow()
{
    // A gap in the stream: no earlier audio may become the head margin of a later track.
    clearHeadMargin();
    if (m_inTrack) {
        m_overflow = true;
        m_host->setKeepTrack(false);
        m_host->setWarnText(RecorderTexts::bufferOverflow());
    }
}

void SplitterEngine::requestStop()
{
    if (m_stopState == StopState::Running) {
        m_stopState = StopState::Requested;
        noteRunningTrackAtStop();
    }
}

void SplitterEngine::noteRunningTrackAtStop()
{
    // The window clears its boxes as soon as the user stops; the running track is written with the next
    // buffer under what they showed at the stop.
    m_stopKeep = m_host->keepTrack();
    m_stopTexts = m_host->trackDetails();
}

void SplitterEngine::stopFinished()
{
    m_stopState = StopState::Running;
    m_inTrack = false;
}

void SplitterEngine::setEventCut(qint64 lookBackWords)
{
    m_cutIndex = 0;
    m_lookBackWords = lookBackWords;
    m_eventCut = true;
    m_cutPending = true;
}

void SplitterEngine::leaveNoEpgAt(qint64 lookBackWords)
{
    setEventCut(lookBackWords);
    m_cutEndsNoEpgTrack = m_noEpg;
    setNoEpg(false);
}

void SplitterEngine::requestManualCut()
{
    m_manualCutRequest = true;
    tracksComplete = false;
    m_host->resetEventMarkers();
    m_cutRound = 1;
    m_meter.markerShown = pollCount == 0 && !m_noEpg;
}

void SplitterEngine::meterMouseDown(int x)
{
    LevelMeterModel& m = m_meter;
    if (x >= m.meterX - 40 || (m.lastCutX > 0 && x <= m.lastCutX)) {
        return;
    }
    m_markStarted = true;
    nearEventEnd = false;
    pollCount = 6;
    x = std::max(x, LevelMeterModel::ColumnWidth);
    m.markerShown = m.markerX > 0;
    m.markerX = x;
    m.cursorX = x;
    m_host->meterChanged();
}

void SplitterEngine::meterMouseMove(int x, int y)
{
    LevelMeterModel& m = m_meter;
    if (!m_markStarted || (m.lastCutX > 0 && x <= m.lastCutX)) {
        return;
    }
    m.cursorX = 0;
    if (x < LevelMeterModel::ColumnWidth || x >= m.meterX - 40 || y < 0 || y > m.height()) {
        m.markerX = 0;
        m_host->meterChanged();
        return;
    }
    const int last = m.meterColumn - 1;
    int c = int(roundHalfEven(x / 20.0 - 3));
    c = std::max(0, std::min(c, last - 6));
    // The quietest column is looked for right of the last finished track only.
    c = std::max(c, m.lastCutX / LevelMeterModel::ColumnWidth);
    int taken = c;
    for (int i = 1; i <= 4 && c + i <= last; ++i) {
        const float v = m.value(c + i);
        if (v == 1 || v > m.value(taken)) {
            taken = c + i;
        }
    }
    m.markerX = LevelMeterModel::ColumnWidth * (taken + 1);
    m.cursorX = m.markerX;
    m_host->meterChanged();
}

void SplitterEngine::meterMouseUp(int /*x*/, int y)
{
    LevelMeterModel& m = m_meter;
    // A press the meter refused starts no mark, so its release neither cuts nor cancels anything.
    if (!m_markStarted) {
        return;
    }
    m_markStarted = false;
    m.cursorX = 0;
    if (m.markerX >= m.meterX - 40 || m.markerX < LevelMeterModel::ColumnWidth || y < 0 || y > m.height()) {
        m.markerX = 0;
        m_host->meterChanged();
        if (eventEnd.isValid()) {
            return;
        }
        trackStart = m_pending.startTime;
        eventEnd = m_pending.endTime;
        m_host->showTrackDetails(m_pending.texts);
        m_host->setKeepTrack(m_pending.save);
        m_host->setKeepEnabled(m_noEpg);
        m_host->setInfoEnabled(!m_pending.texts.interpret.isEmpty());
        pollCount = 7;
        nearEventEnd = true;
        if (!pollCycleDone) {
            m_inTrack = false;
        }
        return;
    }
    const int column = m.markerX / LevelMeterModel::ColumnWidth - 1;
    if ((m.lastCutX > 0 && m.markerX <= m.lastCutX) || m.word(column) == LevelMeterModel::Dropped) {
        // The audio there belongs to a track that is already written: no cut can go there.
        m.markerX = 0;
        m_host->meterChanged();
        return;
    }
    pollCount = 0;
    m.setValue(column, 0);
    // The cut lands at the audio the marked column measured.
    const qint64 target = m.word(column);
    const qint64 base = m_analysisStart >= 0 ? m_analysisStart : m_trackWordCount;
    m_cutIndex = WordsPerBuffer - 1;
    m_lookBackWords = std::max<qint64>(0, base + m_cutIndex - target);
    m_eventCut = false;
    m_cutPending = true;
    m_host->setEndText(QString());
    m_host->setRefreshEnabled(false);
    m_host->setKeepEnabled(m_noEpg);
    eventEnd = QDateTime();
    m_cutRound = 1;
    epgCountdown = m_cutPollBlocks;
    m_host->resetEventMarkers();
    m_host->setWarnText(RecorderTexts::manualCutMade(m_noEpg));
    if (!m_noEpg) {
        m_host->setKeepEnabled(false);
    }
    m_host->meterChanged();
}

bool SplitterEngine::writePendingTrack(qint64 end, QString* error, bool* written)
{
    const std::span<const qint16> store(m_trackWords.data, size_t(m_trackWordCount));
    const qint64 tailWords = std::min(m_trackWordCount - end, m_trail);
    *written
        = writeTrack(m_pending.texts, store.first(size_t(end)), store.subspan(size_t(end), size_t(tailWords)),
            std::span<const qint16>(m_headMargin), m_storeOrigin, error);
    return *written;
}

bool SplitterEngine::writeTrack(const TrackDetails& texts, std::span<const qint16> track,
    std::span<const qint16> tail, std::span<const qint16> head, qint64 firstWord, QString* error)
{
    QString baseName;
    if (!TrackFileName(m_settings.recordFolder, texts.interpret, texts.titel, m_clock->now(), &baseName,
            nullptr, error)) {
        return false;
    }
    if (!m_store || !m_store->begin(error)) {
        return false;
    }
    qint64 id = 0;
    switch (m_store->enter(texts, baseName, &id, error)) {
    case FinishedTrackStore::Result::AlreadyRecorded:
        return m_store->commit(error);
    case FinishedTrackStore::Result::Failed:
        m_store->rollback();
        return false;
    case FinishedTrackStore::Result::Entered:
        break;
    }
    if (!WriteTrackFiles(
            m_settings.recordFolder, id, baseName, m_settings.format, track, tail, head, error)) {
        m_store->rollback();
        return false;
    }
    if (!m_store->commit(error)) {
        QFile::remove(trackPath(baseName));
        QFile::remove(MarginFile::path(m_settings.recordFolder, id));
        m_store->rollback();
        return false;
    }
    reportWritten(baseName, id, firstWord, qint64(track.size()));
    return true;
}

QString SplitterEngine::trackPath(const QString& baseName) const
{
    return m_settings.recordFolder + QLatin1Char('/') + baseName + QStringLiteral(".wav");
}

void SplitterEngine::reportWritten(const QString& baseName, qint64 id, qint64 firstWord, qint64 words)
{
    ++m_tracksWritten;
    const double wordsPerSecond = double(m_settings.format.wordsPerSecond());
    SplitterHost::WrittenTrack written;
    written.number = m_tracksWritten;
    written.firstWord = firstWord;
    written.endWord = firstWord + words;
    written.startSeconds = double(written.firstWord) / wordsPerSecond;
    written.endSeconds = double(written.endWord) / wordsPerSecond;
    written.baseName = baseName;
    written.catalogueId = id;
    m_host->trackWritten(written);
}

namespace {
QByteArrayView wordBytes(std::span<const qint16> words)
{
    return QByteArrayView(reinterpret_cast<const char*>(words.data()), qsizetype(words.size() * 2));
}
} // namespace

bool SplitterEngine::writeTrackFile(const TrackDetails& texts, std::span<const qint16> track, qint64* id,
    QString* baseName, bool* alreadyRecorded, QString* error)
{
    *alreadyRecorded = false;
    if (!TrackFileName(m_settings.recordFolder, texts.interpret, texts.titel, m_clock->now(), baseName,
            nullptr, error)) {
        return false;
    }
    if (!m_store || !m_store->begin(error)) {
        return false;
    }
    switch (m_store->enter(texts, *baseName, id, error)) {
    case FinishedTrackStore::Result::AlreadyRecorded:
        *alreadyRecorded = true;
        return m_store->commit(error);
    case FinishedTrackStore::Result::Failed:
        m_store->rollback();
        return false;
    case FinishedTrackStore::Result::Entered:
        break;
    }
    // The file first, then the row: a row never names a file that is not there.
    const QString path = trackPath(*baseName);
    if (!writeWavFile(path, m_settings.format, wordBytes(track), error)) {
        m_store->rollback();
        return false;
    }
    if (!m_store->commit(error)) {
        QFile::remove(path);
        m_store->rollback();
        return false;
    }
    return true;
}

void SplitterEngine::writePendingAtCut()
{
    const qint64 end = std::min(m_pending.endWord, m_trackWordCount);
    if (!m_settings.writeAtCut || !m_pending.save || end <= 0) {
        return;
    }
    const std::span<const qint16> track(m_trackWords.data, size_t(end));
    QString error;
    if (m_pending.written) {
        // A later cut moved the end: the file follows (a failure is tried again with the trail).
        if (writeWavFile(trackPath(m_pending.baseName), m_settings.format, wordBytes(track), &error)) {
            m_pending.writtenWords = end;
        }
        return;
    }
    qint64 id = 0;
    QString baseName;
    bool alreadyRecorded = false;
    // A failure here is tried again, and reported, when the trail is complete.
    if (!writeTrackFile(m_pending.texts, track, &id, &baseName, &alreadyRecorded, &error)) {
        return;
    }
    if (alreadyRecorded) {
        m_pending.save = false;
        return;
    }
    m_pending.written = true;
    m_pending.catalogueId = id;
    m_pending.baseName = baseName;
    m_pending.writtenWords = end;
}

bool SplitterEngine::completePendingTrack(qint64 end, QString* error)
{
    const std::span<const qint16> store(m_trackWords.data, size_t(m_trackWordCount));
    if (m_pending.writtenWords != end) {
        if (!writeWavFile(trackPath(m_pending.baseName), m_settings.format,
                wordBytes(store.first(size_t(end))), error)) {
            // The file keeps what it held; the audio after it is set aside, never lost.
            setAside(std::min(m_pending.writtenWords, end), end, *error);
            end = std::min(m_pending.writtenWords, end);
        }
    }
    MarginFile margin;
    margin.format = m_settings.format;
    margin.tail = wordBytes(store.subspan(size_t(end), size_t(std::min(m_trackWordCount - end, m_trail))))
                      .toByteArray();
    margin.head = wordBytes(std::span<const qint16>(m_headMargin)).toByteArray();
    margin.trackDataLength = quint32(end * 2);
    const bool marginWritten
        = margin.write(MarginFile::path(m_settings.recordFolder, m_pending.catalogueId), error);
    reportWritten(m_pending.baseName, m_pending.catalogueId, m_storeOrigin, end);
    return marginWritten;
}

namespace {
QString trackLabel(const TrackDetails& texts)
{
    if (texts.interpret.isEmpty() && texts.titel.isEmpty()) {
        return RecorderTexts::unnamedTrack();
    }
    if (texts.interpret.isEmpty() || texts.titel.isEmpty()) {
        return texts.interpret + texts.titel;
    }
    return texts.interpret + QStringLiteral(" - ") + texts.titel;
}
} // namespace

void SplitterEngine::setAside(qint64 from, qint64 end, const QString& error)
{
    AsideTrack piece;
    piece.texts = m_pending.texts;
    piece.track.assign(m_trackWords.data + from, m_trackWords.data + end);
    piece.tail.assign(
        m_trackWords.data + end, m_trackWords.data + end + std::min(m_trackWordCount - end, m_trail));
    if (from == 0) {
        piece.head = m_headMargin;
    }
    piece.firstWord = m_storeOrigin + from;
    if (m_stopState != StopState::Running) {
        // No later attempt: straight into a file of its own.
        m_aside.push_back(std::move(piece));
        m_asideMessages << error;
        retryAside(true);
        return;
    }
    m_aside.push_back(std::move(piece));
    m_asideMessages << error;
    m_asideRetryAt = m_storeOrigin + m_trackWordCount + std::max<qint64>(m_trail, WordsPerBuffer);
}

bool SplitterEngine::writeAsideFile(
    const AsideTrack& piece, const QString& folder, QString* path, QString* error) const
{
    const QString artist = TrackNames::cleanFileName(piece.texts.interpret);
    const QString title = TrackNames::cleanFileName(piece.texts.titel);
    const QString base = !artist.isEmpty() && !title.isEmpty() ? artist + QStringLiteral(" - ") + title
                                                               : TrackNames::dateBase(m_clock->now());
    const QString named = RecorderTexts::asideName(TrackNames::limitBase(base));
    for (int number = 0; number <= TrackNames::MaxNumber; ++number) {
        const QString candidate = folder + QLatin1Char('/') + named
            + (number > 0 ? QLatin1Char(' ') + QString::number(number) : QString()) + QStringLiteral(".wav");
        if (QFile::exists(candidate)) {
            continue;
        }
        *path = candidate;
        return writeWavFile(candidate, m_settings.format,
            QByteArrayView(
                reinterpret_cast<const char*>(piece.track.data()), qsizetype(piece.track.size() * 2)),
            error);
    }
    *error = RecorderTexts::noFreeName(named, TrackNames::MaxNumber);
    return false;
}

void SplitterEngine::retryAside(bool finally)
{
    QStringList messages;
    for (size_t i = 0; i < m_aside.size();) {
        const AsideTrack& piece = m_aside[i];
        QString error = i < size_t(m_asideMessages.size()) ? m_asideMessages[qsizetype(i)] : QString();
        if (writeTrack(piece.texts, piece.track, piece.tail, piece.head, piece.firstWord, &error)) {
            m_aside.erase(m_aside.begin() + qsizetype(i));
            m_asideMessages.removeAt(qsizetype(i));
            continue;
        }
        // The second attempt failed too: the audio goes into a file of its own, never lost unsaid.
        QString path;
        QString fileError;
        bool kept = writeAsideFile(piece, m_settings.recordFolder, &path, &fileError);
        const QString home = QDir::homePath();
        if (!kept && finally) {
            kept = writeAsideFile(piece, home, &path, &fileError);
        }
        if (kept) {
            messages << RecorderTexts::trackSetAside(trackLabel(piece.texts), error, path);
        } else if (finally) {
            m_audioLost = true;
            messages << RecorderTexts::trackLost(
                trackLabel(piece.texts), error + QLatin1Char(' ') + fileError, m_settings.recordFolder, home);
        } else {
            ++i;
            continue;
        }
        m_aside.erase(m_aside.begin() + qsizetype(i));
        m_asideMessages.removeAt(qsizetype(i));
    }
    m_asideRetryAt
        = m_aside.empty() ? -1 : m_storeOrigin + m_trackWordCount + std::max<qint64>(m_trail, WordsPerBuffer);
    if (!messages.isEmpty()) {
        reportError(messages.join(QLatin1Char('\n')));
    }
}

void SplitterEngine::finishPendingTrack()
{
    m_growthCounter = 0;
    LevelMeterModel& m = m_meter;
    if (m.markerShown && m.markerX > 0) {
        m.setValue(m.markerX / LevelMeterModel::ColumnWidth - 1, 1);
        m.markerShown = false;
    }
    m.lastCutX = m.markerX;
    m.markerX = 0;
    if (!m_pending.pending) {
        return;
    }
    const qint64 end = std::min(m_pending.endWord, m_trackWordCount);
    QString failure;
    // A track of no audio is never written.
    if (m_pending.save && end > 0 && m_pending.written) {
        // Written at the cut: only the margin file is missing (a failure there loses no audio).
        if (completePendingTrack(end, &failure)) {
            failure.clear();
        }
    } else if (m_pending.save && end > 0) {
        bool written = false;
        if (!writePendingTrack(end, &failure, &written)) {
            // Row and files are one unit and nothing was kept: the audio is set aside for another attempt,
            // and the next cut starts a track of its own instead of growing this one.
            setAside(0, end, failure);
        } else {
            failure.clear();
        }
    }
    const qint64 headWords = std::min(end, m_trail);
    if (headWords > 0) {
        m_headMargin.assign(m_trackWords.data + (end - headWords), m_trackWords.data + end);
    } else {
        clearHeadMargin();
    }
    m_pending = PendingTrack();
    m_pending.startTime = trackStart;
    m_pending.endTime = eventEnd;
    dropStore(end);
    // Whatever cut ended the track (a pause, the programme information, a mark), its column is the limit.
    m.lastCutX = std::max(m.lastCutX, m.lastDroppedX());
    // Told last, when the state is whole again: the message box lets the timers run meanwhile.
    if (!failure.isEmpty() && m_stopState == StopState::Running) {
        reportError(failure);
    }
}

void SplitterEngine::finishInput()
{
    finishPendingTrack();
    if (m_inTrack && !m_pending.pending && m_trackWordCount > m_trail) {
        setEventCut(0);
    }
}

void SplitterEngine::setTrackTimes(const QDateTime& start, const QDateTime& end)
{
    if (start.isValid()) {
        m_pending.startTime = start;
    }
    if (end.isValid()) {
        m_pending.endTime = end;
    }
}

void SplitterEngine::resetTrackState()
{
    resetRunState();
    m_inTrack = false;
    m_stopState = StopState::Running;
    m_cutPending = false;
    m_eventCut = false;
    m_lookBackWords = 0;
    m_manualCutRequest = false;
    m_quietSeen = false;
    m_noEpg = false;
    m_pollWithoutEpg = false;
    m_cutEndsNoEpgTrack = false;
    trackStart = QDateTime();
    eventEnd = QDateTime();
    nearEventEnd = false;
    tracksComplete = false;
    pollCycleDone = false;
    epgCountdown = 0;
    pollCount = 6;
}

void SplitterEngine::staleReset()
{
    resetTrackState();
}

void SplitterEngine::storeLevels() const
{
    Settings::write(SettingsKeys::Local, SettingsKeys::NoiseLevel, storedNoiseLevel());
    Settings::write(
        SettingsKeys::Local, m_eightBit ? SettingsKeys::Lev1 : SettingsKeys::Lev2, storedLevelRef());
}

void SplitterEngine::adaptNoiseLevel()
{
    if (m_noiseLevel > 3 * m_quietestPause + 300) {
        m_noiseLevel *= 0.9;
    } else {
        m_noiseLevel *= 1.111111;
    }
    m_quietestPause = 1000;
}

QString SplitterEngine::storedNoiseLevel() const
{
    // QString::number never uses the locale: "." stays the decimal separator.
    return QString::number(m_noiseLevel, 'g', 9);
}

QString SplitterEngine::storedLevelRef() const
{
    return QString::number(m_levelRef);
}

double SplitterEngine::parseStoredNumber(const QString& text, double fallback)
{
    QString t = text.trimmed();
    // Values written with a decimal comma by older versions keep their fraction.
    if (!t.contains(QLatin1Char('.'))) {
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}
