#pragma once

#include "receiver/HttpRequest.h"
#include "recorder/ProgrammeInfo.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QString>

#include <functional>

class Clock;
class ReceiverControl;
class SplitterEngine;
class SplitterHost;

// What the naming needs from the recording window beyond the splitter's host; the command line leaves
// the window parts empty.
class NamingHost
{
public:
    virtual ~NamingHost() = default;
    virtual void setTrackEnabled(bool /*enabled*/) { }
    virtual void setEventProgressMax(int /*seconds*/) { }
    // A new title was taken: box colours, the files button, the genre box.
    virtual void titleTaken(const ProgrammeInfo::TitleDecision& /*decision*/) { }
    // The receiver is to load the service's programme information again (tune away and back).
    virtual void EnsureEpg(bool /*force*/) { }
};

// One request to the receiver's control interface: path below "http://IP", request kind, total time
// limit; the reply of ShortText and WholeText requests into *reply.
using ReceiverLink = std::function<bool(const QString& path, HttpKind kind, int timeoutMs, QString* reply)>;

// Names the tracks from the programme information the receiver serves: polls the running event while the
// splitter runs, fills the track details, decides the keep box and tells the splitter where events end.
class EpgNaming
{
public:
    // Every poll (all its requests together) ends within this time.
    static constexpr int PollTimeLimitMs = 2000;
    // Within this many seconds of the event's end a check asks the receiver whether the next event began;
    // before, it only compares clocks.
    static constexpr int NearEndSeconds = 8;

    EpgNaming(
        SplitterEngine* engine, SplitterHost* host, NamingHost* naming, Clock* clock, ReceiverLink link);

    // Requests through ReceiverControl to the receiver address of the settings.
    static ReceiverLink receiverLink();
    // Polls without waiting: each poll's requests run on `control` (not owned) and the poll is decided with
    // their replies at the first block after they came. Without it each poll asks the link and waits, within
    // PollTimeLimitMs.
    void setAsync(ReceiverControl* control) { m_async = control; }

    void setChannel(const QString& channelId) { m_channelId = channelId; }
    QString channel() const { return m_channelId; }
    void setChannelGenre(const QString& genre) { m_channelGenre = genre; }
    void setKeepOption(int option);
    int keepOption() const { return m_keepOption; }
    // Blocks between two polls and between two event-end checks (1,000 and 200). Tests shorten them
    // (also through KANALWERK_EPG_POLL_BLOCKS="poll,check") so that a few seconds of audio make a track.
    void setPollBlocks(int poll, int check);
    int pollBlocks() const { return m_pollBlocks; }
    // The catalogue connection TrackQuery reads (empty: the shared one).
    void setCatalogueConnection(const QString& name) { m_connection = name; }

    // Recording starts: the poll state's start values and the offset between receiver and computer
    // clock. False with *error when the receiver's time cannot be read.
    bool startRecording(QString* error);
    // The same with the receiver's time already read (seconds since 1970).
    void startRecordingAt(qint64 receiverNow);
    // Take the programme information again at the next block.
    void refresh();
    // A cut by hand: the event shown before is forgotten, so the next poll names the new piece.
    void resetEventMarkers();

    // Called once per analysis block by the splitter (through its host).
    void PollEpg();

    bool CurrentEvent(QString* eventId, qint64* start, qint64* duration, const QDateTime& ref);
    QDateTime ReceiverTimeToDate(qint64 receiverTime) const;

    // For the window and tests.
    qint64 eventStart() const { return m_eventStart; }
    qint64 eventDuration() const { return m_eventDuration; }
    qint64 shownEventStart() const { return m_shownEventStart; }
    qint64 clockOffset() const { return m_clockOffset; }
    QString lastTitle() const { return m_lastTitle; }
    int matchedTrackId() const { return m_decision.matchedTrackId; }
    const ProgrammeInfo::TitleDecision& decision() const { return m_decision; }
    int staleResets() const { return m_staleResets; }
    bool failed() const { return m_failed; }

private:
    bool request(const QString& path, HttpKind kind, QString* reply);
    // Asynchronous polls: whether the replies of this poll are here; asks for them when they are not.
    bool repliesReady();
    // The receiver's clock in seconds since 1970 ("/control/gettime?rawtime").
    bool receiverTime(qint64* seconds);
    void pollFailed();
    void takeTitle(const ProgrammeInfo::EventText& text);
    void staleReset();
    // No programme information for music came from the receiver (no running event, no title): split by
    // pauses, and keep asking so that naming resumes with the next titled event.
    void enterNoEpg();
    void pollWithoutEpg(const QDateTime& now);

    SplitterEngine* m_engine;
    SplitterHost* m_host;
    NamingHost* m_naming;
    Clock* m_clock;
    ReceiverLink m_link;
    ReceiverControl* m_async = nullptr;
    bool m_fetching = false;
    bool m_fetched = false;
    QHash<QString, QString> m_replies;
    QString m_fetchedChannel;

    QString m_channelId;
    QString m_channelGenre;
    QString m_connection;
    int m_keepOption = 0;
    int m_pollBlocks = 1000;
    int m_checkBlocks = 200;

    QElapsedTimer m_pollTimer;
    qint64 m_pollStartedMs = 0;
    qint64 m_eventStart = 0;
    qint64 m_eventDuration = 0;
    qint64 m_shownEventStart = 0;
    qint64 m_prevPollEventStart = 0;
    qint64 m_untitledEventStart = 0; // the running event without a title, not asked for its text again
    qint64 m_clockOffset = 0;
    QString m_eventId;
    QString m_lastTitle;
    ProgrammeInfo::TitleDecision m_decision;
    int m_staleResets = 0;
    bool m_failed = false;
};
