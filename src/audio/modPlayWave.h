#pragma once

#include "audio/WaveSummary.h"
#include "platform/AudioFormat.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <utility>

class QTimer;
class TrackReader;
class WaveOutput;

// The audio of recorded tracks in memory for the wave editor: head margin, track and tail margin back to
// back, a cache of three tracks with preloading, range edits, saving and playback of a range.
class modPlayWave : public QObject
{
    Q_OBJECT
public:
    static constexpr int SlotCount = 3;

    struct Slot
    {
        qint32 id = 0; // catalogue ID; 0 = empty
        AudioFormat format;
        QByteArray block;
        qint32 totalFrames = 0;
        qint32 trackStartFrame = 0;
        qint32 trackEndFrame = 0;
        // Minimum and maximum per block of the audio, kept with it so a step back to a cached track
        // draws at once.
        WaveSummary summary;
        // While the data is still read in the background: the reader, and how far the summary got.
        std::shared_ptr<TrackReader> reader;
        qint64 summarisedTo = 0;
        bool previewShown = false;
    };

    explicit modPlayWave(QObject* parent = nullptr);
    ~modPlayWave() override;

    // Folder of the track and margin files; the margin file of track ID n is "_n.wav" in it.
    void setRecordingFolder(const QString& folder) { m_recordingFolder = folder; }
    QString recordingFolder() const { return m_recordingFolder; }
    QString marginFilePath(qint32 id) const;

    // Loads or finds a track; unless preloadOnly, makes it current. `error` gets the reason of a failure.
    bool LoadTrackAudio(
        const QString& path, qint32 id, bool preloadOnly, bool backward, QString* error = nullptr);
    // Tests: runs between reading a track's layout and reading its data (to truncate the file under the
    // reader, say).
    void setBeforeDataRead(std::function<void(const QString& path)> hook)
    {
        m_beforeDataRead = std::move(hook);
    }
    // Tracks of at least `bytes` bytes of audio are read in the background: the load returns after the
    // margins with a picture made of a few thousand samples of the track, then loadProgress() follows and
    // loadFinished() ends it. A negative value (the default) reads every track before the load returns.
    void setBackgroundLoading(qint64 bytes) { m_backgroundBytes = bytes; }
    // The current track is still being read: no edit, playback or save until it is complete.
    bool loading() const { return m_loaded && current().reader != nullptr; }
    bool slotLoading(int index) const
    {
        return m_slots.at(static_cast<std::size_t>(index)).reader != nullptr;
    }
    // Per cent of the current track's data read.
    int loadPercent() const;
    // Brings the summaries of the tracks being read up to date; emits the signals (a timer calls it).
    void pollLoads();
    // Waits until the current track is read completely; false (with the reason) when the read failed.
    bool finishLoading(QString* error = nullptr);
    // Waits until the current track's first picture is ready.
    void waitForPreview();
    // The summary of the current audio.
    const WaveSummary& summary() const { return current().summary; }
    WaveSummary& summary() { return current().summary; }
    // Why the last load read no margins (no margin file, or one that is damaged or belongs elsewhere).
    QString marginNote() const { return m_marginNote; }

    // Writes margin file and track file of the current track; the old files stay until both are complete.
    bool SaveTrackAudio(const QString& path, QString* error = nullptr);
    // Forgets a track's cached audio, so unsaved edits are not shown again when the editor comes back to it.
    void DropTrack(qint32 id);

    bool DeleteRange(qint32 from, qint32 to, QString* error = nullptr);
    bool SilenceRange(qint32 from, qint32 to, QString* error = nullptr);
    // Undo of the editor: puts frames back at `at`, inserted (moving the rest right) or written over.
    bool RestoreFrames(qint32 at, const QByteArray& bytes, bool insert, QString* error = nullptr);
    // Undo of the editor: the length and marks as they were before an edit.
    void RestoreMarks(qint32 totalFrames, qint32 trackStart, qint32 trackEnd);
    // A copy of the frames [from, to) of the current audio.
    QByteArray CopyFrames(qint32 from, qint32 to) const;

    double ReadMonoSample(qint32 frame) const;
    std::pair<double, double> ReadStereoSample(qint32 frame) const;

    // Plays [PlayStart, PlayEnd) of the current track on the system's default output.
    bool StartPlayback(QString* error = nullptr);
    void PausePlayback();
    void StopPlayback();
    void ClosePlayback();
    qint32 PlaybackPosition() const;
    void ReleaseAudio();

    // Current state, as the editor reads it.
    const AudioFormat& CurrentFormat() const { return m_currentFormat; }
    int CurrentSlot() const { return m_currentSlot; }
    qint32 TotalFrames() const { return m_totalFrames; }
    qint32 TrackStartFrame() const { return m_trackStartFrame; }
    qint32 TrackEndFrame() const { return m_trackEndFrame; }
    qint32 PlayStart() const { return m_playStart; }
    qint32 PlayEnd() const { return m_playEnd; }
    void setPlayStart(qint32 frame) { m_playStart = frame; }
    void setPlayEnd(qint32 frame) { m_playEnd = frame; }
    void setTrackStartFrame(qint32 frame) { m_trackStartFrame = frame; }
    void setTrackEndFrame(qint32 frame) { m_trackEndFrame = frame; }
    bool Loaded() const { return m_loaded; }
    bool Playing() const { return m_playing; }
    const Slot& slot(int index) const { return m_slots.at(static_cast<std::size_t>(index)); }
    // The current audio block: head margin, track, tail margin (only the first TotalFrames frames count).
    const QByteArray& currentAudio() const;

signals:
    // Playing became false: the output finished the range or was stopped.
    void playbackFinished();
    // More of a track that is read in the background arrived (its summary is up to date for it).
    void loadProgress(qint32 id, int percent);
    // A background read ended; `error` is empty when the track is complete, else the slot was emptied.
    void loadFinished(qint32 id, const QString& error);

private:
    void OnWaveOutDone();
    void makeCurrent(int slotIndex);
    // Stops a background read of the slot and empties it.
    void emptySlot(Slot& slot);
    // Summarises what arrived; true when the read ended (the slot is then complete or emptied).
    bool applyProgress(Slot& slot, bool finishing, QString* error);
    bool refuseWhileLoading(QString* error) const;
    bool readMargins(
        qint32 id, const AudioFormat& trackFormat, qint64 trackBytes, QByteArray* head, QByteArray* tail);
    bool validRange(qint32 from, qint32 to, QString* error) const;
    Slot& current() { return m_slots.at(static_cast<std::size_t>(m_currentSlot)); }
    const Slot& current() const { return m_slots.at(static_cast<std::size_t>(m_currentSlot)); }

    std::array<Slot, SlotCount> m_slots;
    QString m_recordingFolder;
    QString m_marginNote;
    AudioFormat m_currentFormat;
    int m_currentSlot = 0;
    int m_lastSlot = 0;
    qint32 m_totalFrames = 0;
    qint32 m_trackStartFrame = 0;
    qint32 m_trackEndFrame = 0;
    qint32 m_playStart = 0;
    qint32 m_playEnd = 0;
    qint64 m_playStartBytes = 0;
    bool m_loaded = false;
    bool m_playing = false;
    WaveOutput* m_output = nullptr;
    QTimer* m_loadTimer = nullptr;
    qint64 m_backgroundBytes = -1;
    std::function<void(const QString&)> m_beforeDataRead;
};
