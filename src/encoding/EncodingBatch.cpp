/*
 * Runs a batch of recorded tracks through preparation, MP3 encoding and ID3 tagging on a thread
 * pool, then gives each result its final name and catalogue entry in list order. start builds one
 * Job per selected row, settles at once the tracks that need no work (not in the catalogue,
 * missing WAV, target outside the folder, journalled file) and queues the rest as runJob calls.
 * Workers report only through m_posted, so jobStarted, jobProgress and jobDone run on this
 * object's thread. commitReady commits the leading run of done jobs, so a fast later track waits
 * for every earlier one, and finishIfDone emits finished once all are committed. A journal file
 * per track, written before the rename, lets a later run adopt an MP3 whose catalogue update never
 * happened.
 */
#include "encoding/EncodingBatch.h"

#include "catalogue/Catalogue.h"
#include "catalogue/TrackQuery.h"
#include "core/InterfaceLocale.h"
#include "encoder/ID3.h"
#include "encoding/EncodingList.h"
#include "encoding/EncodingState.h"
#include "encoding/EncodingTexts.h"
#include "encoding/TargetName.h"
#include "recorder/MarginFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
// Builds the progress line from the status, the percentage with one decimal as InterfaceLocale
// formats it, and the position text. Below 10 percent a space pads the number so the line keeps
// its width. A total of zero or less shows 0 percent instead of dividing.
QString percentText(const QString& status, qint64 done, qint64 total, const QString& position)
{
    const double percent = total > 0 ? 100.0 * static_cast<double>(done) / static_cast<double>(total) : 0.0;
    return status + (percent < 10 ? QStringLiteral(" ") : QString()) + InterfaceLocale::decimal(percent, 1)
        + QStringLiteral("% - ") + position;
}

// Rename that replaces an existing target in one step.
bool replaceFile(const QString& from, const QString& to, QString* error)
{
    // std::rename is used because, where the C library follows POSIX, it replaces an existing
    // target in one step, so the final name never shows a half-written file; errno's text becomes
    // the error.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        *error = EncodingTexts::cannotRename(from, to, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}
} // namespace

EncodingBatch::EncodingBatch(EncodingList* list, TrackEncoder encoder, EncodingState& state,
    const QString& connectionName, QObject* parent)
    : QObject(parent)
    , m_list(list)
    , m_state(state)
    , m_encoder(std::move(encoder))
    , m_connection(connectionName)
{
}

// Raises the run's cancel flag and blocks until every queued and running job has returned, so no
// worker outlives the members it reads; workers see the flag through their stopped check.
EncodingBatch::~EncodingBatch()
{
    if (m_cancel) {
        m_cancel->store(true);
    }
    m_pool.waitForDone();
}

int EncodingBatch::defaultJobs()
{
    // The max keeps the pool at one thread or more whatever idealThreadCount reports.
    return std::max(1, QThread::idealThreadCount());
}

void EncodingBatch::waitForWorkers()
{
    m_pool.waitForDone();
}

bool EncodingBatch::start(const QVector<int>& ids, const Options& options)
{
    if (m_running) {
        return false;
    }
    m_options = options;
    m_jobs.clear();
    m_madeHere.clear();
    m_nextCommit = m_latestStarted = 0;
    m_encoded = m_failed = m_skipped = 0;
    // A fresh flag per run means a stop still held by the previous run's workers cannot cancel
    // this one.
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    // A jobs value of 0 or below means one thread per core as defaultJobs reports.
    m_pool.setMaxThreadCount(options.jobs > 0 ? options.jobs : defaultJobs());
    m_running = true;
    m_state.EncodingRunning = true;

    // The batch runs in the list's order, whatever order the rows were selected in.
    for (int i = 0; i < m_list->rowCount(); ++i) {
        // Selection is rewritten from ids: rows not named are deselected, and IDs with no row are
        // ignored.
        m_list->setSel(i, ids.contains(m_list->row(i).id));
    }
    for (int i = 0; i < m_list->rowCount(); ++i) {
        const EncodingRow& row = m_list->row(i);
        if (!row.sel) {
            continue;
        }
        auto job = std::make_unique<Job>();
        job->id = row.id;
        job->filename = row.Filename;
        job->target = TargetName::TrackTarget(row, options.targetText);
        job->tags.Interpret = row.Interpret;
        job->tags.Titel = row.Titel;
        job->tags.Album = row.Album;
        job->tags.Jahr = row.Jahr;
        m_jobs.push_back(std::move(job));
    }
    const int count = static_cast<int>(m_jobs.size());
    for (int k = 0; k < count; ++k) {
        Job& job = *m_jobs[static_cast<std::size_t>(k)];
        TrackRow track;
        bool found = false;
        QString error;
        // A lookup error is shown as the reason; when the query worked but found nothing, a
        // not-in-catalogue text stands in. Either way the track is skipped, not failed.
        if (!TrackQuery(m_connection).byId(job.id, &track, &found, &error) || !found) {
            jobDone(k, Outcome::Skipped, EncodingTexts::message(EncodingTexts::WavMissing),
                error.isEmpty() ? EncodingTexts::notInCatalogue(job.id) : error, QString());
            continue;
        }
        // The WAV path is built from the catalogue's filename in the list's record folder, not
        // from the row's Filename.
        job.wavPath = QDir(m_list->recordFolder()).filePath(track.filename + QStringLiteral(".wav"));
        job.tags.Genre = track.genre;
        if (!QFileInfo::exists(job.wavPath)) {
            jobDone(k, Outcome::Skipped, EncodingTexts::message(EncodingTexts::WavMissing), job.wavPath,
                QString());
            continue;
        }
        const QString folder = TargetName::targetFolder(options.targetText);
        // A target that resolves outside the target folder fails the track before any file is
        // touched.
        if (!TargetName::insideFolder(job.target, folder)) {
            jobDone(k, Outcome::Failed, EncodingTexts::failed(),
                EncodingTexts::targetOutsideFolder(job.target, folder), QString());
            continue;
        }
        // An earlier run was stopped after it gave the MP3 file its name but before the catalogue knew:
        // that file is this track's, so it is adopted instead of encoded again.
        const QString adopted = journalledFile(job.id);
        if (!adopted.isEmpty()) {
            job.adopted = true;
            // An adopted job counts as encoded at once, with the journalled path as its file;
            // commit then only updates the catalogue and cleans up, without renaming.
            jobDone(k, Outcome::Encoded, QString(), QString(), adopted);
            continue;
        }
        // The lambda carries copies of the job's fields, so the worker never reads m_jobs, which
        // this thread writes; k is the index the posted reports use.
        m_pool.start([this, k, wav = job.wavPath, target = job.target, tags = job.tags, id = job.id] {
            runJob(k, id, wav, target, tags);
        });
    }
    // Commits whatever was settled above in order, and finishes the run here when no job went to
    // the pool.
    commitReady();
    return true;
}

void EncodingBatch::stop()
{
    m_state.EncodingRunning = false;
    if (m_cancel) {
        m_cancel->store(true);
    }
}

// Worker thread: everything here uses copies and reports back through queued calls.
void EncodingBatch::runJob(
    int index, int id, const QString& wavPath, const QString& target, const TrackTags& tags)
{
    // The worker keeps its own options and its own reference to the cancel flag, so a later start
    // replacing m_cancel does not change what this worker checks.
    const Options options = m_options;
    const std::shared_ptr<std::atomic<bool>> cancel = m_cancel;
    const auto post = [this](std::function<void()> call) { m_posted->post(std::move(call)); };
    // A job stops when its run's flag is raised or when the shared state no longer says encoding
    // runs; stop does both.
    const auto stopped = [&] { return cancel->load() || !m_state.EncodingRunning.load(); };
    const auto done
        = [&](Outcome outcome, int item, const QString& message, const QString& file = QString()) {
              // An item of -1 gives the plain failure text; any other value picks a message by
              // number.
              const QString status = item >= 0 ? EncodingTexts::message(item) : EncodingTexts::failed();
              post([this, index, outcome, status, message, file] {
                  jobDone(index, outcome, status, message, file);
              });
          };

    if (stopped()) {
        done(Outcome::Stopped, EncodingTexts::Ready, QString());
        return;
    }
    // With normalising or dropout removal the track's bar has two halves; the dropout text wins
    // when both are asked.
    const bool preparing = options.normalise || options.removeDropouts;
    const QString prepareText = EncodingTexts::message(
        options.removeDropouts ? EncodingTexts::ProgressDropouts : EncodingTexts::ProgressNormalising);
    post([this, index, preparing, prepareText] {
        jobStarted(index, preparing ? prepareText : EncodingTexts::message(EncodingTexts::ProgressEncoding));
    });

    QString prepared;
    QString error;
    const PrepareWav::Result result = PrepareWav::run(
        wavPath, {options.normalise, options.removeDropouts},
        [&](qint64 wordsDone, qint64 total, const QString& status) {
            post([this, index, wordsDone, total, status] {
                // The total is doubled so preparation fills the first half of the track's share:
                // 500 of 1000 words reports 500 of 2000, a quarter.
                jobProgress(index, wordsDone, 2 * total, status);
            });
            return !stopped();
        },
        &prepared, nullptr, &error);
    // Only Unchanged and Prepared go on; a bad header, 8-bit audio or an over-long dropout skips
    // the track, and a cancel counts as stopped.
    switch (result) {
    case PrepareWav::Result::Failed:
        done(Outcome::Failed, -1, error);
        return;
    case PrepareWav::Result::BadHeader:
        done(Outcome::Skipped, EncodingTexts::BadHeader, error);
        return;
    case PrepareWav::Result::EightBit:
        done(Outcome::Skipped, EncodingTexts::EightBit, QString());
        return;
    case PrepareWav::Result::Cancelled:
        done(Outcome::Stopped, EncodingTexts::Stopped, QString());
        return;
    case PrepareWav::Result::DropoutTooLong:
        done(Outcome::Skipped, EncodingTexts::DropoutTooLong, QString());
        return;
    case PrepareWav::Result::Unchanged:
    case PrepareWav::Result::Prepared:
        break;
    }
    // prepared names a prepared copy; when empty, the original WAV is encoded as it is.
    const QString source = prepared.isEmpty() ? wavPath : prepared;

    // Encoded and tagged under a name of its own in the target folder; the final name is chosen in order.
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder)) {
        QFile::remove(prepared);
        done(Outcome::Failed, -1, EncodingTexts::cannotCreateFolder(folder));
        return;
    }
    // The temporary name depends only on folder and track ID, so a rerun of the same track writes
    // the same file, which removeLeftovers clears first.
    const QString encoded = temporaryFile(folder, id);
    // What a run killed meanwhile left behind belongs to no one now.
    removeLeftovers(folder, id);
    post([this, index] { jobStarted(index, EncodingTexts::message(EncodingTexts::ProgressEncoding)); });
    // With a preparation the encoding fills the second half: 300 of 1000 samples reports 1300 of
    // 2000; without one, 300 of 1000.
    const qint64 offset = preparing ? 1 : 0;
    const bool ok = m_encoder(
        source, encoded, options.preset, options.bitRate,
        [&](qint64 samplesDone, qint64 total) {
            // With a preparation, the first half of the track's bar was the preparation.
            post([this, index, samplesDone, total, offset] {
                jobProgress(index, offset * total + samplesDone, (offset + 1) * total, QString());
            });
            return !stopped();
        },
        &error);
    if (!prepared.isEmpty()) {
        QFile::remove(prepared);
    }
    // Checked even when encoding succeeded, so a stop that arrived late still discards the file
    // instead of committing it.
    if (stopped()) {
        QFile::remove(encoded);
        done(Outcome::Stopped, EncodingTexts::Ready, QString());
        return;
    }
    if (!ok) {
        QFile::remove(encoded);
        done(Outcome::Failed, -1, error);
        return;
    }
    if (!WriteId3Tags(encoded, tags, &error)) {
        QFile::remove(encoded);
        done(Outcome::Failed, -1, error);
        return;
    }
    // The tagged file keeps its temporary name; commit chooses the final one.
    done(Outcome::Encoded, -1, QString(), encoded);
}

void EncodingBatch::jobStarted(int index, const QString& status)
{
    Job& job = *m_jobs[static_cast<std::size_t>(index)];
    // The position shown is the highest 1-based index started so far, so with several workers it
    // never steps back: jobs 3 then 2 starting both show [3/n].
    m_latestStarted = std::max(m_latestStarted, index + 1);
    m_state.EncodingPositionText = QStringLiteral("[%1/%2]").arg(m_latestStarted).arg(m_jobs.size());
    setRowStatus(job.id, EncodingTexts::message(EncodingTexts::Encoding));
    m_statusText = status;
    showProgress();
}

void EncodingBatch::jobProgress(int index, qint64 done, qint64 total, const QString& status)
{
    Job& job = *m_jobs[static_cast<std::size_t>(index)];
    // done and total already cover the track's whole bar, as runJob scaled them.
    job.samplesDone = done;
    job.samplesTotal = total;
    if (!status.isEmpty()) {
        m_statusText = status;
    }
    showProgress();
}

// Each finished job counts 1000, a running one its done/total share in thousandths, an unstarted
// one 0: with 4 jobs, one done and one half encoded, value is 1500 of 4000, 37.5 percent. Once the
// shared state says encoding stopped, the bar is full with the stopped text.
void EncodingBatch::showProgress()
{
    // The bar is the mean of the tracks' own fractions.
    const qint64 scale = 1000;
    qint64 value = 0;
    for (const auto& job : m_jobs) {
        if (job->done) {
            value += scale;
        } else if (job->samplesTotal > 0) {
            value += scale * job->samplesDone / job->samplesTotal;
        }
    }
    // The max gives the bar a positive maximum even with no jobs.
    const qint64 maximum = scale * std::max<qint64>(1, static_cast<qint64>(m_jobs.size()));
    if (!m_state.EncodingRunning) {
        emit progress(EncodingTexts::message(EncodingTexts::Stopped), maximum, maximum);
        return;
    }
    emit progress(percentText(m_statusText, value, maximum, m_state.EncodingPositionText), value, maximum);
}

// Records the outcome on this thread; a job done out of order waits in m_jobs until every earlier
// one is done too.
void EncodingBatch::jobDone(
    int index, Outcome outcome, const QString& status, const QString& message, const QString& file)
{
    Job& job = *m_jobs[static_cast<std::size_t>(index)];
    job.done = true;
    job.outcome = outcome;
    job.status = status;
    job.message = message;
    job.encodedFile = file;
    commitReady();
}

void EncodingBatch::commitReady()
{
    // Stops at the first job not yet done: with jobs 0 and 2 done and 1 still running, only 0 is
    // committed, and 2 follows once 1 reports.
    while (m_nextCommit < static_cast<int>(m_jobs.size())
        && m_jobs[static_cast<std::size_t>(m_nextCommit)]->done) {
        Job& job = *m_jobs[static_cast<std::size_t>(m_nextCommit)];
        // Incremented before commit so the position passed on is 1-based.
        ++m_nextCommit;
        commit(job, m_nextCommit);
    }
    showProgress();
    finishIfDone();
}

// On this object's thread, in list order: the free name, the rename, the catalogue, the WAV file.
void EncodingBatch::commit(Job& job, int position)
{
    const int count = static_cast<int>(m_jobs.size());
    // An adopted file already has its final name, so only the catalogue is updated; if that fails
    // again, the journal stays for the next run.
    if (job.outcome == Outcome::Encoded && job.adopted) {
        QString error;
        if (!Catalogue(m_connection).markEncoded(job.id, QDate::currentDate(), &error)) {
            job.outcome = Outcome::Failed;
            job.status = EncodingTexts::failed();
            job.message = error;
        } else {
            finishTrack(job);
            job.message = job.encodedFile;
        }
    } else if (job.outcome == Outcome::Encoded) {
        QString chosen;
        bool firstExisted = false;
        QString error;
        // Only files that were there before the batch are replaced; names this batch made get numbers.
        const bool replace = m_options.replaceExisting && !m_madeHere.contains(job.target);
        if (!TargetName::MakeTargetName(job.target, replace, &chosen, &firstExisted, &error)) {
            QFile::remove(job.encodedFile);
            job.outcome = Outcome::Skipped;
            job.status = EncodingTexts::message(EncodingTexts::NoFreeName);
            job.message = error;
        } else {
            // When replacing and the target existed, the target itself is overwritten; otherwise
            // the free name MakeTargetName chose is used.
            const QString finalName = replace && firstExisted ? job.target : chosen;
            Catalogue catalogue(m_connection);
            const auto fail = [&job](const QString& message) {
                job.outcome = Outcome::Failed;
                job.status = EncodingTexts::failed();
                job.message = message;
            };
            // The journal is written before the rename, so a process killed between rename and
            // catalogue update leaves a record naming the MP3.
            if (!writeJournal(job.id, finalName, &error)) {
                QFile::remove(job.encodedFile);
                fail(error);
            } else if (!replaceFile(job.encodedFile, finalName, &error)) {
                QFile::remove(job.encodedFile);
                // The rename failed, so the journal would name a file that is not this track's; it
                // is removed with the encoded file.
                QFile::remove(journalPath(job.id));
                fail(error);
            } else {
                // Recorded before the catalogue update, so even when that update fails, later
                // tracks of this batch do not replace this file.
                m_madeHere.insert(finalName);
                if (m_afterRename) {
                    m_afterRename(job.id);
                }
                if (!catalogue.markEncoded(job.id, QDate::currentDate(), &error)) {
                    // The MP3 is complete, but the recording stays listed and its files stay; the journal
                    // lets the next run adopt the file.
                    fail(error);
                } else {
                    job.encodedFile = finalName;
                    finishTrack(job);
                    job.message = finalName;
                }
            }
        }
    }
    // Skipped and stopped tracks share one counter, as finished reports only three numbers.
    switch (job.outcome) {
    case Outcome::Encoded:
        ++m_encoded;
        break;
    case Outcome::Failed:
        ++m_failed;
        break;
    case Outcome::Skipped:
    case Outcome::Stopped:
        ++m_skipped;
        break;
    }
    setRowStatus(job.id, job.status);
    emit trackFinished(job.id, position, count, job.outcome, job.message);
}

// After the catalogue took the track: the recording's files go as asked, then the journal entry.
void EncodingBatch::finishTrack(Job& job)
{
    if (m_options.deleteWav) {
        QFile::remove(job.wavPath);
    }
    // The margin file and the journal entry go on every success; the WAV only when deleteWav was
    // asked.
    QFile::remove(MarginFile::path(m_list->recordFolder(), job.id));
    QFile::remove(journalPath(job.id));
    job.status = EncodingTexts::ok();
}

QString EncodingBatch::temporaryFile(const QString& folder, int id)
{
    // A hidden file in the target folder, one name per track ID.
    return folder + QStringLiteral("/.kanalwerk-") + QString::number(id) + QStringLiteral(".mp3");
}

void EncodingBatch::removeLeftovers(const QString& folder, int id)
{
    // Removes the temporary MP3 and any unfinished writer file next to it; QDir::Hidden is needed
    // because every matching name starts with a dot.
    const QString name = QFileInfo(temporaryFile(folder, id)).fileName();
    QFile::remove(temporaryFile(folder, id));
    // The MP3 writer's own unfinished file: "." before the name, six letters after it.
    const QStringList unfinished = QDir(folder).entryList(
        {QStringLiteral(".") + name + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& file : unfinished) {
        QFile::remove(QDir(folder).filePath(file));
    }
}

QString EncodingBatch::journalPath(int id) const
{
    // The journal lives in the record folder, one file per track ID.
    return QDir(m_list->recordFolder())
        .filePath(QStringLiteral(".kanalwerk-") + QString::number(id) + QStringLiteral(".encoded"));
}

bool EncodingBatch::writeJournal(int id, const QString& mp3, QString* error) const
{
    const QString path = journalPath(id);
    QSaveFile file(path);
    const QByteArray bytes = mp3.toUtf8();
    // QSaveFile writes elsewhere and replaces the journal only on commit, so a crash leaves no
    // half-written journal under this name.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = EncodingTexts::cannotWriteJournal(path, file.errorString());
        return false;
    }
    return true;
}

QString EncodingBatch::journalledFile(int id) const
{
    QFile file(journalPath(id));
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    // The whole content is the MP3 path in UTF-8, as writeJournal writes it.
    const QString mp3 = QString::fromUtf8(file.readAll());
    file.close();
    if (mp3.isEmpty() || !QFileInfo(mp3).isFile()) {
        // Stopped before the rename: there is nothing to adopt.
        file.remove();
        return QString();
    }
    return mp3;
}

void EncodingBatch::finishIfDone()
{
    // Waits until every job is committed; m_running makes finished fire once per run even when
    // commitReady runs again.
    if (!m_running || m_nextCommit < static_cast<int>(m_jobs.size())) {
        return;
    }
    m_running = false;
    m_state.EncodingRunning = false;
    emit progress(EncodingTexts::message(EncodingTexts::ProgressDone), 0, 1);
    emit finished(m_encoded, m_failed, m_skipped);
}

void EncodingBatch::setRowStatus(int id, const QString& status)
{
    // An ID with no row gives a negative index and leaves the list unchanged.
    const int row = m_list->indexOfId(id);
    if (row >= 0) {
        m_list->setStatus(row, status);
    }
}
