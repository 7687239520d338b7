#pragma once

#include "core/PostedCalls.h"
#include "encoder/TrackTags.h"
#include "encoding/PrepareWav.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class EncodingList;
struct EncodingState;

// The encoding batch: the selected tracks are prepared, encoded and tagged on a pool of worker threads,
// while the list, the catalogue and the files' final names are handled on this object's thread, track by
// track in list order, so files, tags and catalogue rows are those of a run one track after the other.
class EncodingBatch : public QObject
{
    Q_OBJECT
public:
    // Encodes wav into mp3 with a LAME preset and bit rate (kbit/s); progress gets samples done and total and
    // returns false to stop (the unfinished MP3 file is then removed). Must be callable from several threads
    // at once.
    using TrackEncoder = std::function<bool(const QString& wav, const QString& mp3, int preset, int bitRate,
        const std::function<bool(qint64, qint64)>& progress, QString* error)>;

    struct Options
    {
        QString targetText; // target folder and naming pattern
        int preset = 6;
        int bitRate = 128; // kbit/s: the rate of the ABR and CBR presets; see EncoderPresets::bitRateFor
        bool deleteWav = false; // Check1
        bool normalise = false; // Check2
        bool removeDropouts = false; // Check3
        bool replaceExisting = false; // Check4
        int jobs = 0; // worker threads; 0 = as many as cores
    };

    enum class Outcome
    {
        Encoded,
        Skipped, // not encodable (missing, 8-bit, bad header, long dropout, no free name)
        Stopped,
        Failed
    };

    // `state` (not owned) is the run's shared encoding state; the batch keeps it current.
    EncodingBatch(EncodingList* list, TrackEncoder encoder, EncodingState& state,
        const QString& connectionName = QString(), QObject* parent = nullptr);
    ~EncodingBatch() override;

    // Starts the rows with these catalogue IDs, in the list's order. False when a batch runs already.
    bool start(const QVector<int>& ids, const Options& options);
    // Stops every worker; their unfinished files are removed. `finished` follows.
    void stop();
    bool isRunning() const { return m_running; }
    // Blocks until the workers are done (used when the window closes during a batch).
    void waitForWorkers();

    static int defaultJobs();

    // Called right after a track's MP3 got its final name, before the catalogue is told (lets a test stop
    // the process exactly there).
    void setAfterRenameHook(std::function<void(int id)> hook) { m_afterRename = std::move(hook); }

signals:
    void progress(const QString& text, qint64 value, qint64 maximum);
    // A track ended: its outcome, and the MP3 path or the reason.
    void trackFinished(
        int id, int position, int count, EncodingBatch::Outcome outcome, const QString& message);
    void finished(int encoded, int failed, int skipped);

private:
    struct Job
    {
        int id = 0;
        QString filename;
        QString wavPath;
        QString target;
        TrackTags tags;
        // Filled by the worker.
        bool done = false;
        Outcome outcome = Outcome::Failed;
        QString status;
        QString message;
        QString encodedFile;
        bool adopted = false; // the MP3 file of an earlier, interrupted run
        qint64 samplesDone = 0;
        qint64 samplesTotal = 0;
    };

    void runJob(int index, int id, const QString& wavPath, const QString& target, const TrackTags& tags);
    void jobStarted(int index, const QString& status);
    void jobProgress(int index, qint64 done, qint64 total, const QString& status);
    void jobDone(
        int index, Outcome outcome, const QString& status, const QString& message, const QString& file);
    void commitReady();
    void commit(Job& job, int position);
    void finishIfDone();
    void finishTrack(Job& job);
    static QString temporaryFile(const QString& folder, int id);
    static void removeLeftovers(const QString& folder, int id);
    QString journalPath(int id) const;
    bool writeJournal(int id, const QString& mp3, QString* error) const;
    QString journalledFile(int id) const;
    void setRowStatus(int id, const QString& status);
    void showProgress();

    EncodingList* m_list;
    EncodingState& m_state;
    TrackEncoder m_encoder;
    QString m_connection;
    Options m_options;
    QThreadPool m_pool;
    std::vector<std::unique_ptr<Job>> m_jobs;
    int m_nextCommit = 0;
    int m_latestStarted = 0;
    int m_encoded = 0;
    int m_failed = 0;
    int m_skipped = 0;
    QString m_statusText;
    bool m_running = false;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    QSet<QString> m_madeHere; // final names this batch wrote
    std::function<void(int)> m_afterRename;
    PostedCalls* m_posted = new PostedCalls(this); // the workers' calls for this object's thread, in order
};
