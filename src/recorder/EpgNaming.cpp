#include "recorder/EpgNaming.h"

#include "catalogue/CatalogueText.h"
#include "catalogue/TrackQuery.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "receiver/ReceiverControl.h"
#include "recorder/ProgrammeInfo.h"
#include "recorder/RecorderTexts.h"
#include "recorder/SplitterEngine.h"
#include "recorder/SplitterHost.h"

#include "platform/Clock.h"

#include <QElapsedTimer>

#include <algorithm>

EpgNaming::EpgNaming(
    SplitterEngine* engine, SplitterHost* host, NamingHost* naming, Clock* clock, ReceiverLink link)
    : m_engine(engine)
    , m_host(host)
    , m_naming(naming)
    , m_clock(clock)
    , m_link(std::move(link))
{
    const QList<QByteArray> blocks = qgetenv("KANALWERK_EPG_POLL_BLOCKS").split(',');
    if (blocks.size() == 2)
        setPollBlocks(blocks.at(0).toInt(), blocks.at(1).toInt());
}

void EpgNaming::setKeepOption(int option)
{
    m_keepOption = option;
    m_engine->setKeepAll(option == 1);
}

void EpgNaming::setPollBlocks(int poll, int check)
{
    if (poll > 0 && check > 0) {
        // A cut at an event's start is carried out with the next buffer (about 51 blocks); the first poll
        // after it must come later, or it would find the recorder still outside a track.
        m_checkBlocks = std::max(check, 64);
        m_pollBlocks = std::max(poll, m_checkBlocks);
        m_engine->setCutPollBlocks(m_pollBlocks * 7 / 5);
    }
}

ReceiverLink EpgNaming::receiverLink()
{
    return [](const QString& path, HttpKind kind, int timeoutMs, QString* reply) {
        ReceiverControl::Link link;
        link.address = Settings::read(SettingsKeys::Login, SettingsKeys::IP);
        link.timeoutMs = timeoutMs;
        return ReceiverControl::get(link, path, kind, reply);
    };
}

QDateTime EpgNaming::ReceiverTimeToDate(qint64 receiverTime) const
{
    return ProgrammeInfo::ReceiverTimeToDate(receiverTime, m_clock->now());
}

bool EpgNaming::request(const QString& path, HttpKind kind, QString* reply)
{
    if (m_async && m_fetched) {
        // The poll is decided with the replies that came; a missing one is a failed request.
        const auto it = m_replies.constFind(path);
        if (it == m_replies.constEnd()) {
            return false;
        }
        if (reply) {
            *reply = it.value();
        }
        return true;
    }
    // All requests of one poll share one time limit, so a stalling receiver never holds the analysis
    // longer than the capture ring can wait.
    const qint64 left
        = PollTimeLimitMs - (m_pollTimer.isValid() ? m_pollTimer.elapsed() - m_pollStartedMs : 0);
    if (left <= 0) {
        return false;
    }
    return m_link(path, kind, int(left), reply);
}

bool EpgNaming::startRecording(QString* error)
{
    if (!m_pollTimer.isValid()) {
        m_pollTimer.start();
    }
    m_pollStartedMs = m_pollTimer.elapsed();
    qint64 receiverNow = 0;
    if (!receiverTime(&receiverNow)) {
        startRecordingAt(0);
        m_clockOffset = 0;
        *error = RecorderTexts::noTimeFromReceiver();
        return false;
    }
    startRecordingAt(receiverNow);
    return true;
}

void EpgNaming::startRecordingAt(qint64 receiverNow)
{
    m_eventStart = 0;
    m_eventDuration = 0;
    m_shownEventStart = 0;
    m_prevPollEventStart = 0;
    m_untitledEventStart = 0;
    m_eventId.clear();
    m_lastTitle.clear();
    m_decision = ProgrammeInfo::TitleDecision();
    m_failed = false;
    m_clockOffset = m_clock->now().secsTo(ReceiverTimeToDate(receiverNow));
}

void EpgNaming::refresh()
{
    m_engine->eventEnd = QDateTime();
    m_engine->epgCountdown = 0;
    m_engine->pollCount = 6;
    m_shownEventStart = 1;
    m_lastTitle.clear();
    m_decision = ProgrammeInfo::TitleDecision();
}

void EpgNaming::resetEventMarkers()
{
    m_eventStart = 0;
    m_prevPollEventStart = 0;
    m_shownEventStart = 1;
}

bool EpgNaming::receiverTime(qint64* seconds)
{
    QString reply;
    if (!request(QStringLiteral("/control/gettime?rawtime"), HttpKind::ShortText, &reply)) {
        return false;
    }
    bool ok = false;
    *seconds = reply.trimmed().toLongLong(&ok);
    return ok;
}

bool EpgNaming::CurrentEvent(QString* eventId, qint64* start, qint64* duration, const QDateTime& ref)
{
    qint64 now = 0;
    if (!receiverTime(&now)) {
        return false;
    }
    QString reply;
    if (!request(QStringLiteral("/control/epg?") + m_channelId, HttpKind::WholeText, &reply)) {
        return false;
    }
    ProgrammeInfo::EpgLine line;
    if (!ProgrammeInfo::currentLine(reply, now, &line)) {
        // No programme information: no event, so the previous event's times do not linger.
        eventId->clear();
        *start = 0;
        *duration = 0;
        return true;
    }
    *eventId = line.eventId;
    if (ref.isValid()) {
        m_clockOffset = ref.secsTo(ReceiverTimeToDate(line.start));
    }
    *start = line.start - m_clockOffset;
    *duration = line.duration;
    return true;
}

void EpgNaming::pollFailed()
{
    // One failed poll does not end the recording: it goes on, split by pauses and by hand.
    SplitterEngine& e = *m_engine;
    e.setNoEpg(true);
    e.eventEnd = QDateTime();
    e.nearEventEnd = false;
    m_host->setKeepEnabled(true);
    if (e.keepAll() && e.inTrack()) {
        m_host->setKeepTrack(true);
    }
    m_naming->setTrackEnabled(true);
    m_host->setEndText(QString());
    m_host->setWarnText(
        e.inTrack() ? RecorderTexts::noTitleInfoRecording() : RecorderTexts::noTitleInfoSplitting());
    if (!m_failed) {
        m_failed = true;
        m_host->showError(RecorderTexts::epgLost());
    }
}

bool EpgNaming::repliesReady()
{
    if (m_fetched && m_fetchedChannel != m_channelId) {
        // The service changed while they were asked: ask again for the new one.
        m_fetched = false;
        m_replies.clear();
    }
    if (m_fetched) {
        return true;
    }
    if (m_fetching) {
        return false;
    }
    m_fetching = true;
    const QString channel = m_channelId;
    m_fetchedChannel = channel;
    // Everything a poll may ask, in the order it asks, stopping at the first request that fails.
    m_async->askReplies(
        [channel](const ReceiverControl::Link& link) {
            ReceiverControl::Replies replies;
            QString time;
            if (!ReceiverControl::get(
                    link, QStringLiteral("/control/gettime?rawtime"), HttpKind::ShortText, &time)) {
                return replies;
            }
            replies.insert(QStringLiteral("/control/gettime?rawtime"), time);
            const QString listPath = QStringLiteral("/control/epg?") + channel;
            QString list;
            if (!ReceiverControl::get(link, listPath, HttpKind::WholeText, &list)) {
                return replies;
            }
            replies.insert(listPath, list);
            ProgrammeInfo::EpgLine line;
            if (ProgrammeInfo::currentLine(list, time.trimmed().toLongLong(), &line)
                && !line.eventId.isEmpty()) {
                const QString textPath = QStringLiteral("/control/epg?eventid=") + line.eventId;
                QString text;
                if (ReceiverControl::get(link, textPath, HttpKind::WholeText, &text)) {
                    replies.insert(textPath, text);
                }
            }
            return replies;
        },
        [this](const ReceiverControl::Replies& replies) {
            m_fetching = false;
            m_fetched = true;
            m_replies = replies;
        });
    return false;
}

void EpgNaming::PollEpg()
{
    SplitterEngine& e = *m_engine;
    if (e.epgCountdown > 0) {
        --e.epgCountdown;
        return;
    }
    const QDateTime now = m_clock->now();
    // A check far from the event's end only compares clocks: it asks the receiver nothing, so it fetches
    // nothing either (every two seconds of a recording). A fetch already under way is still taken.
    const bool check = !e.noEpg() && e.eventEnd.isValid() && e.pollCount > 6;
    const bool asks = e.noEpg() ? e.pollsWithoutEpg() : !check || now.secsTo(e.eventEnd) < NearEndSeconds;
    if (m_async && (asks || m_fetching) && !repliesReady()) {
        // The poll waits for its replies; the capture and the analysis go on meanwhile.
        return;
    }
    struct Consumed
    {
        EpgNaming* naming;
        ~Consumed()
        {
            naming->m_fetched = false;
            naming->m_replies.clear();
        }
    } consumed{this};
    if (!m_pollTimer.isValid()) {
        m_pollTimer.start();
    }
    m_pollStartedMs = m_pollTimer.elapsed();

    if (e.noEpg()) {
        if (e.pollsWithoutEpg()) {
            pollWithoutEpg(now);
        }
        return;
    }
    if (e.eventEnd.isValid() && e.pollCount > 6) {
        e.nearEventEnd = now.secsTo(e.eventEnd) < NearEndSeconds;
        if (e.nearEventEnd) {
            if (!CurrentEvent(&m_eventId, &m_eventStart, &m_eventDuration, QDateTime())) {
                pollFailed();
                return;
            }
            if (m_eventDuration > 0 && m_shownEventStart != m_eventStart) {
                // Another event is running: cut where it began.
                e.trackStart = ReceiverTimeToDate(m_eventStart);
                // Words, not samples: an 8-bit word holds two samples.
                const qint64 lookBack
                    = std::max<qint64>(0, e.format().wordsPerSecond() * e.trackStart.secsTo(now));
                if (lookBack < e.trackWordCount()) {
                    e.setEventCut(lookBack);
                    m_host->setEndText(QString());
                    m_host->setRefreshEnabled(false);
                    m_host->setKeepEnabled(false);
                    e.eventEnd = QDateTime();
                    m_prevPollEventStart = 0;
                    m_eventStart = 0;
                    m_shownEventStart = 1;
                    e.pollCount = 0;
                }
            }
        }
        e.epgCountdown = m_checkBlocks;
        if (!e.tracksComplete) {
            m_host->setEndText(QString());
            if (e.pollCycleDone) {
                e.tracksComplete = true;
            }
        }
    } else {
        e.nearEventEnd = false;
        ++e.pollCount;
        if (!CurrentEvent(&m_eventId, &m_eventStart, &m_eventDuration, e.trackStart)) {
            pollFailed();
            return;
        }
        if (e.pollCount == 1) {
            m_shownEventStart = 1;
            m_host->setKeepTrack(false);
        } else if (e.pollCount == 2) {
            m_host->setKeepEnabled(true);
            e.adaptNoiseLevel();
        } else if (e.pollCount == 6) {
            e.pollCycleDone = true;
        }
        e.epgCountdown = m_pollBlocks;

        if (m_eventDuration < 1) {
            // The service publishes nothing usable: split by pauses and by hand.
            if (!e.overflowSeen()) {
                m_host->setWarnText(e.inTrack() ? RecorderTexts::noTitleInfoRecording()
                                                : RecorderTexts::noTitleInfoSplitting());
            }
            m_host->setKeepEnabled(true);
            m_naming->setTrackEnabled(true);
            enterNoEpg();
            return;
        }
        QString text;
        if (!request(QStringLiteral("/control/epg?eventid=") + m_eventId, HttpKind::WholeText, &text)) {
            pollFailed();
            return;
        }
        const ProgrammeInfo::EventText parsed = ProgrammeInfo::ParseEventText(text);
        m_naming->setTrackEnabled(true);
        m_host->setRefreshEnabled(true);
        if (parsed.rule != 0) {
            if (!e.inTrack()) {
                m_host->setWarnText(RecorderTexts::waitingForNextTrack());
                m_host->setKeepEnabled(false);
                m_host->setKeepTrack(false);
            } else if (!e.overflowSeen()) {
                m_host->setWarnText(RecorderTexts::recordingCurrentTrack());
            }
        }
        if (parsed.title.isEmpty()) {
            m_host->setWarnText(RecorderTexts::noTitleInfoSplitting());
            e.eventEnd = QDateTime();
            m_host->setEndText(QString());
            enterNoEpg();
            m_untitledEventStart = m_eventStart;
        } else if (parsed.title != m_lastTitle) {
            m_lastTitle = parsed.title;
            if (!e.trackStart.isValid()) {
                e.trackStart = ReceiverTimeToDate(m_eventStart);
            }
            e.eventEnd = e.trackStart.addSecs(m_eventDuration);
            e.setTrackTimes(e.trackStart, e.eventEnd);
            if (m_shownEventStart != 0) {
                m_shownEventStart = m_eventStart;
                takeTitle(parsed);
            }
        }
        m_naming->setEventProgressMax(int(std::min<qint64>(m_eventDuration, 86400)));
        if (e.pollCount == 7) {
            // The same event as at the previous seventh poll, although a cut lies between them.
            const bool stale = m_prevPollEventStart == m_eventStart && m_eventStart > 0 && e.inTrack();
            m_prevPollEventStart = m_eventStart;
            if (stale) {
                staleReset();
            }
        }
    }

    if (e.pollCount > 1 && e.inTrack() && e.eventEnd.isValid()) {
        m_host->setEndText(RecorderTexts::eventEnds(e.eventEnd.toString(QStringLiteral("hh:mm:ss"))));
    }
    const PendingTrack& pending = e.pendingTrack();
    if (pending.pending && e.trackWordCount() - pending.endWord > e.trailWords()) {
        e.finishPendingTrack();
    }
}

void EpgNaming::enterNoEpg()
{
    SplitterEngine& e = *m_engine;
    e.setNoEpg(true, true);
    e.epgCountdown = m_pollBlocks;
    m_untitledEventStart = 0;
    if (e.keepAll() && e.inTrack()) {
        m_host->setKeepTrack(true);
    }
}

void EpgNaming::pollWithoutEpg(const QDateTime& now)
{
    SplitterEngine& e = *m_engine;
    e.epgCountdown = m_pollBlocks;
    QString eventId;
    qint64 start = 0;
    qint64 duration = 0;
    if (!CurrentEvent(&eventId, &start, &duration, QDateTime())) {
        pollFailed();
        return;
    }
    if (duration < 1 || start == m_untitledEventStart) {
        return;
    }
    QString text;
    if (!request(QStringLiteral("/control/epg?eventid=") + eventId, HttpKind::WholeText, &text)) {
        pollFailed();
        return;
    }
    if (ProgrammeInfo::ParseEventText(text).title.isEmpty()) {
        m_untitledEventStart = start;
        return;
    }
    // A titled event runs again. Its start is known: cut there, so the piece is recorded whole and named
    // by the next poll like any piece after an event change.
    m_untitledEventStart = 0;
    const QDateTime began = ReceiverTimeToDate(start);
    const qint64 wordsPerSecond = e.format().wordsPerSecond();
    const qint64 lookBack = std::max<qint64>(0, wordsPerSecond * began.secsTo(now));
    // A cut by pause close to the event's start already began the piece: no second cut a moment later.
    constexpr qint64 SlackSeconds = 2;
    const qint64 current = e.currentTrackWords();
    m_prevPollEventStart = 0;
    m_eventStart = 0;
    m_lastTitle.clear();
    e.eventEnd = QDateTime();
    e.nearEventEnd = false;
    m_host->setEndText(QString());
    if (lookBack + SlackSeconds * wordsPerSecond < current) {
        e.leaveNoEpgAt(lookBack);
        e.trackStart = began;
        m_host->setKeepEnabled(false);
        m_host->setRefreshEnabled(false);
        m_shownEventStart = 1;
        e.pollCount = 0;
        e.epgCountdown = m_checkBlocks;
        return;
    }
    e.setNoEpg(false);
    e.epgCountdown = 0;
    if (e.inTrack()) {
        // The current track began with this event: the next poll names it.
        m_shownEventStart = 1;
        e.pollCount = 0;
    } else {
        // Its start was not recorded: like the event running at a recording's start, it is not named.
        m_shownEventStart = 0;
        e.pollCount = 6;
    }
}

void EpgNaming::staleReset()
{
    // The receiver reported the same event across a whole cycle after a cut: its information is stale
    // (a clock jump or a lost update). Start over and make it load the information again.
    ++m_staleResets;
    m_engine->resetTrackState();
    m_clockOffset = 0;
    m_shownEventStart = 0;
    m_lastTitle.clear();
    m_decision = ProgrammeInfo::TitleDecision();
    m_host->setWarnText(RecorderTexts::waitingForTitleInfo());
    m_naming->EnsureEpg(true);
}

void EpgNaming::takeTitle(const ProgrammeInfo::EventText& text)
{
    ProgrammeInfo::TitleInput input;
    input.artist = text.artist;
    input.title = text.title;
    input.album = text.album;
    input.year = text.year;
    input.channelGenre = m_channelGenre;
    input.inTrack = m_engine->inTrack();
    input.keepOption = m_keepOption;
    input.libSelTrack = Settings::read(SettingsKeys::Local, SettingsKeys::Mp3LibSelTrack);

    QVector<TrackRow> rows;
    const QString key = SearchKey(input.artist.replace(QLatin1Char('"'), QLatin1Char('\'')));
    TrackQuery query(m_connection);
    QString error;
    if (!query.bySearchKey(key, &rows, &error)) {
        // The catalogue cannot be read: name the track from the programme information alone.
        rows.clear();
    }
    input.artist = text.artist;
    m_decision = ProgrammeInfo::TakeTitle(input, rows);

    TrackDetails details;
    details.interpret = m_decision.interpret;
    details.titel = m_decision.titel;
    details.album = m_decision.album;
    details.jahr = m_decision.jahr;
    details.genre = m_decision.genre;
    m_host->showTrackDetails(details);
    m_host->setKeepTrack(m_decision.keep);
    m_host->setInfoEnabled(m_decision.infoEnabled);
    m_naming->titleTaken(m_decision);
}
