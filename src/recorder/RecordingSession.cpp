/*
 * Runs one recording: RecordFolderStore wraps the catalogue store so each start can point it at
 * that start's folder, and the engine, naming, capture and live splitter share it. start sets the
 * engine's run, starts the capture and the live splitter, then asks the receiver's time on the
 * programme lane; that answer counts only while its run number is current. requestStop goes
 * through the engine, and the live splitter's stopped signal clears the state and re-emits
 * stopped.
 */
#include "recorder/RecordingSession.h"

#include "platform/Clock.h"
#include "recorder/CatalogueFinishedTrackStore.h"
#include "recorder/RecorderTexts.h"
#include "recorder/SplitterHost.h"

namespace {
// The catalogue entry of finished tracks, in the recording folder chosen when recording starts.
class RecordFolderStore : public FinishedTrackStore
{
public:
    RecordFolderStore(Catalogue* catalogue, const Clock& clock)
        : m_catalogue(catalogue)
        , m_clock(clock)
    {
    }
    // Each call builds a new store, so every start writes to the folder given for that start.
    void setFolder(const QString& folder)
    {
        m_store = std::make_unique<CatalogueFinishedTrackStore>(m_catalogue, folder, m_clock);
    }
    // Before setFolder there is no store: begin and commit return false, enter returns Failed and
    // rollback does nothing.
    bool begin(QString* error) override { return m_store && m_store->begin(error); }
    Result enter(const TrackDetails& texts, const QString& baseName, qint64* id, QString* error) override
    {
        return m_store ? m_store->enter(texts, baseName, id, error) : Result::Failed;
    }
    bool commit(QString* error) override { return m_store && m_store->commit(error); }
    void rollback() override
    {
        if (m_store)
            m_store->rollback();
    }

private:
    Catalogue* m_catalogue;
    const Clock& m_clock;
    std::unique_ptr<CatalogueFinishedTrackStore> m_store;
};
} // namespace

// The members are built in declaration order, so m_store exists before m_engine takes its pointer,
// and m_capture exists before m_live takes its address.
RecordingSession::RecordingSession(SplitterHost* host, NamingHost* naming, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_store(std::make_unique<RecordFolderStore>(&m_catalogue, clock))
    , m_engine(host, m_store.get(), &clock)
    , m_naming(&m_engine, host, naming, &clock, EpgNaming::receiverLink())
    , m_live(&m_capture, &m_engine, host)
{
    // The naming's polls wait on the programme lane, never on the capture's thread.
    m_naming.setAsync(&m_programme);
    connect(&m_live, &LiveSplitter::stopped, this, &RecordingSession::liveStopped);
}

RecordingSession::~RecordingSession() = default;

bool RecordingSession::takeService(const ReceiverControl::Service& service)
{
    // Service and channel are taken on every reading; only a new id resets the track state.
    m_service = service;
    m_naming.setChannel(service.id);
    if (service.id == m_lastServiceId)
        return false;
    // Another service: the track state starts again.
    m_lastServiceId = service.id;
    m_engine.tracksComplete = false;
    m_engine.trackStart = QDateTime();
    m_engine.leaveTrack();
    m_engine.setNoEpg(false);
    return true;
}

bool RecordingSession::start(const RecordingSettings& settings, SplitterEngine::RunSettings::AtStop atStop,
    bool useEpg, QString* error)
{
    m_settings = settings;
    // The cast holds because the constructor always makes m_store a RecordFolderStore.
    static_cast<RecordFolderStore*>(m_store.get())->setFolder(settings.recordFolder);
    SplitterEngine::RunSettings run = settings.runSettings();
    run.noEpg = !useEpg;
    run.runningTrackAtStop = atStop;
    m_engine.startRun(run);
    // On failure the run counter and m_recording stay untouched, so nothing counts as running.
    if (!m_capture.StartCapture(error))
        return false;
    // A new run number makes any answer to an earlier run's time request stale.
    const int thisRun = ++m_run;
    m_recording = true;
    m_namingReady = false;
    m_live.start();
    if (useEpg) {
        // The capture runs already; the naming joins when the receiver tells its time.
        m_programme.askTime([this, thisRun](bool ok, qint64 seconds) {
            // Dropped when a newer run has started or this one has ended.
            if (thisRun != m_run || !m_recording)
                return;
            if (ok) {
                m_naming.startRecordingAt(seconds);
                m_namingReady = true;
                return;
            }
            // Without the receiver's clock the naming never starts and tracks are cut at pauses.
            m_engine.setNoEpg(true);
            emit namingLost(RecorderTexts::noTimeFromReceiver());
        });
    }
    return true;
}

void RecordingSession::requestStop()
{
    // Only a running live splitter leads to stopped(); otherwise the request does nothing.
    if (m_recording && m_live.running())
        m_engine.requestStop();
}

void RecordingSession::abort()
{
    if (!m_recording)
        return;
    // The ended track that waits for its trail is written now; nothing recorded is thrown away.
    m_engine.finishPendingTrack();
    // The capture closes only after the pending track is written, since the track needs the
    // recorded audio.
    m_capture.StopCapture();
    m_recording = false;
    m_namingReady = false;
}

void RecordingSession::liveStopped()
{
    // Reached through the live splitter's stopped signal.
    m_recording = false;
    m_namingReady = false;
    emit stopped();
}

void RecordingSession::pollEpg()
{
    // Until the time answer arrives the naming has no clock offset, so polls are skipped.
    if (m_namingReady)
        m_naming.PollEpg();
}

void RecordingSession::ensureEpg(bool force)
{
    // Only one reload is asked at a time, and none without a service id.
    if (m_reloadingEpg || m_service.id.isEmpty())
        return;
    m_reloadingEpg = true;
    m_programme.askReloadEpg(m_service.id, m_service.nextId, force, [this](bool ok) {
        m_reloadingEpg = false;
        if (!ok)
            emit receiverFailed();
    });
}
