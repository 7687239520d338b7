#pragma once

#include "catalogue/Catalogue.h"
#include "receiver/ReceiverControl.h"
#include "recorder/AudioCapture.h"
#include "recorder/EpgNaming.h"
#include "recorder/FinishedTrackStore.h"
#include "recorder/LiveSplitter.h"
#include "recorder/RecordingSettings.h"
#include "recorder/SplitterEngine.h"

#include <QObject>

#include <memory>

class Clock;
class SplitterHost;

// One recording, free of any window: the catalogue entry of finished tracks, the splitter, the naming from
// programme information, the capture and its ring scan, the receiver control and the settings. The
// recording window and the `record` command host it: they show what it reports through SplitterHost and
// NamingHost and turn the user's wishes into its calls. No request to the receiver waits on the capture's
// thread: reads, switches, the clock and the naming's polls run on worker threads.
class RecordingSession : public QObject
{
    Q_OBJECT

public:
    // host and naming (not owned) show the recording; clock dates cuts and entries.
    RecordingSession(SplitterHost* host, NamingHost* naming, Clock& clock, QObject* parent = nullptr);
    ~RecordingSession() override;

    Catalogue& catalogue() { return m_catalogue; }
    SplitterEngine& engine() { return m_engine; }
    const SplitterEngine& engine() const { return m_engine; }
    EpgNaming& naming() { return m_naming; }
    AudioCapture& capture() { return m_capture; }
    LiveSplitter& live() { return m_live; }
    // The receiver control of the service (reading, switching); the naming has a lane of its own, so its
    // clock and programme information never wait behind a slow switch.
    ReceiverControl& receiver() { return m_receiver; }
    const RecordingSettings& settings() const { return m_settings; }

    // The service the receiver plays, as last read.
    const ReceiverControl::Service& service() const { return m_service; }
    // A new reading of the playing service; true when it is another service than before, whose track state
    // then starts again.
    bool takeService(const ReceiverControl::Service& service);
    // Forgets the last service, so the next reading counts as a change (a switch by the user).
    void forgetService() { m_lastServiceId.clear(); }

    // Starts a recording with `settings`: the splitter's start values, the capture, the ring scan. With
    // useEpg the receiver's clock is asked without waiting; naming begins when it answers, and the
    // recording goes on split by pauses when it does not (namingLost). False with *error when the capture
    // cannot start; nothing runs then.
    bool start(const RecordingSettings& settings, SplitterEngine::RunSettings::AtStop atStop, bool useEpg,
        QString* error);
    // Stop: the next buffer finishes the tracks, then the capture closes and stopped() follows.
    void requestStop();
    // The host goes away while recording: the ended track is written now and the capture closed.
    void abort();
    bool recording() const { return m_recording; }
    // Whether the naming has its clock offset and polls.
    bool namingReady() const { return m_namingReady; }

    // The splitter's per-block poll, forwarded by the host.
    void pollEpg();
    // Makes the receiver load the programme information of the playing service, without waiting.
    void ensureEpg(bool force);

signals:
    // The recording has ended: tracks written, capture closed.
    void stopped();
    // The programme information cannot be used for this recording (why); it is split by pauses.
    void namingLost(const QString& reason);
    // A request of the session got no answer from the receiver.
    void receiverFailed();

private:
    void liveStopped();

    Catalogue m_catalogue;
    std::unique_ptr<FinishedTrackStore> m_store;
    SplitterEngine m_engine;
    ReceiverControl m_receiver;
    ReceiverControl m_programme;
    EpgNaming m_naming;
    AudioCapture m_capture;
    LiveSplitter m_live;
    RecordingSettings m_settings;

    ReceiverControl::Service m_service;
    QString m_lastServiceId;
    bool m_recording = false;
    bool m_namingReady = false;
    bool m_reloadingEpg = false;
    // Counts the runs, so an answer that arrives after its run ended is ignored.
    int m_run = 0;
};
