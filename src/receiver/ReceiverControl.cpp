/*
 * Wraps the receiver's HTTP control interface: each blocking static step is one GET on a
 * "/control/" path through get(), and currentService, switchTo and reloadEpg chain those steps.
 * The ask… calls go through run(), which counts open requests in m_pending for busyChanged and
 * posts the work to m_worker on m_thread with a Link taken at call time. Results come back through
 * m_replies on the owner's thread. The shared m_cancel flag, set only by the destructor, makes
 * queued work and late results be dropped.
 */
#include "receiver/ReceiverControl.h"

#include "core/Settings.h"
#include "core/SettingsKeys.h"

#include <QStringList>

bool ReceiverControl::get(const Link& link, const QString& path, HttpKind kind, QString* reply)
{
    QByteArray data;
    // An empty address fails at once without sending anything; `reply` may be null for steps that
    // only need to know the request succeeded.
    if (link.address.isEmpty()
        || !HttpFetch(
            QStringLiteral("http://") + link.address + path, kind, link.timeoutMs, &data, link.cancel))
        return false;
    if (reply) {
        // One character per byte, as the receiver sends Latin-1.
        *reply = QString::fromLatin1(data);
    }
    return true;
}

bool ReceiverControl::mode(const Link& link, int* mode)
{
    QString reply;
    if (!get(link, QStringLiteral("/control/getmode"), HttpKind::Mode, &reply))
        return false;
    *mode = modeFromReply(reply.toLatin1());
    return true;
}

bool ReceiverControl::setMode(const Link& link, int mode)
{
    // Only 2 selects radio; any other value, 0 included, sends "tv".
    return get(link,
        QStringLiteral("/control/setmode?") + (mode == 2 ? QStringLiteral("radio") : QStringLiteral("tv")),
        HttpKind::ShortText);
}

bool ReceiverControl::zapTo(const Link& link, const QString& id)
{
    // The reply is not examined (the receiver answers "ok" in every case); a request that fails is an error.
    return get(link, QStringLiteral("/control/zapto?") + id, HttpKind::ShortText);
}

bool ReceiverControl::playing(const Link& link, QString* id)
{
    QString reply;
    // The same path as zapTo, but without an id, asks instead of switches.
    if (!get(link, QStringLiteral("/control/zapto"), HttpKind::ShortText, &reply))
        return false;
    // The reply ends with a line feed (version 3 with CR LF): the id alone.
    *id = reply.trimmed();
    return true;
}

bool ReceiverControl::channelList(const Link& link, QString* list)
{
    return get(link, QStringLiteral("/control/channellist"), HttpKind::WholeText, list);
}

bool ReceiverControl::epg(const Link& link, const QString& id, QString* reply)
{
    return get(link, QStringLiteral("/control/epg?") + id, HttpKind::WholeText, reply);
}

bool ReceiverControl::time(const Link& link, qint64* seconds)
{
    QString reply;
    if (!get(link, QStringLiteral("/control/gettime?rawtime"), HttpKind::ShortText, &reply))
        return false;
    bool ok = false;
    *seconds = reply.trimmed().toLongLong(&ok);
    return ok;
}

bool ReceiverControl::findInList(const QString& list, const QString& id, QString* name, QString* nextId)
{
    const QString wanted = id.trimmed();
    if (wanted.isEmpty())
        return false;
    QStringList ids;
    QStringList names;
    // Splitting at LF leaves a trailing empty piece; it has no blank and is skipped like any line
    // without an id before a space.
    for (const QString& raw : list.split(QLatin1Char('\n'))) {
        QString line = raw;
        while (!line.isEmpty() && line.back() == QLatin1Char('\r'))
            line.chop(1);
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        if (blank <= 0)
            continue;
        ids << line.left(blank);
        // The name as the receiver gives it, at most 60 characters.
        names << line.mid(blank + 1, 60);
    }
    for (qsizetype i = 0; i < ids.size(); ++i) {
        // Example: list "a1 Eins\nb2 Zwei\n" and id "B2" give name "Zwei" and nextId "a1",
        // wrapping after the last entry; a one-entry list gives its own id as nextId.
        if (ids.at(i).compare(wanted, Qt::CaseInsensitive) == 0) {
            *name = names.at(i);
            *nextId = ids.at((i + 1) % ids.size());
            return true;
        }
    }
    return false;
}

ReceiverControl::Outcome ReceiverControl::currentService(const Link& link, bool withMode, Service* service)
{
    QString list;
    // playing fills service->id first, because findInList looks that id up.
    if (!playing(link, &service->id) || !channelList(link, &list))
        return Outcome::NoAnswer;
    if (!findInList(list, service->id, &service->name, &service->nextId))
        return Outcome::NotInList;
    // The mode is only asked once the service was found; NotInList returns without it.
    if (withMode && !mode(link, &service->mode))
        return Outcome::NoAnswer;
    return Outcome::Done;
}

ReceiverControl::Outcome ReceiverControl::switchTo(
    const Link& link, const QString& id, int wanted, Service* service)
{
    // With wanted 0 the mode is neither read nor set, so `now` stays 0 and service->mode ends up
    // 0.
    int now = 0;
    if (wanted != 0) {
        if (!mode(link, &now))
            return Outcome::NoAnswer;
        if (now != wanted && !setMode(link, wanted))
            return Outcome::NoAnswer;
    }
    QString list;
    if (!channelList(link, &list))
        return Outcome::NoAnswer;
    QString name;
    QString next;
    // The result is ignored: for an id missing from the list `next` stays empty, and reloadEpg
    // then only fetches the programme information without tuning.
    findInList(list, id, &name, &next);
    bool tuned = false;
    if (!zapTo(link, id) || !reloadEpg(link, id, next, false, &tuned))
        return Outcome::NoAnswer;
    const Outcome read = currentService(link, false, service);
    // Set even when `read` is not Done, since currentService ran without asking the mode.
    service->mode = wanted != 0 ? wanted : now;
    return read;
}

bool ReceiverControl::reloadEpg(
    const Link& link, const QString& id, const QString& nextId, bool force, bool* tuned)
{
    *tuned = false;
    QString reply;
    if (!epg(link, id, &reply))
        return false;
    // No tuning when information is there and force is off, or when there is no other service to
    // tune to.
    if ((!force && !reply.isEmpty()) || nextId.isEmpty())
        return true;
    // Tuning away and back makes the receiver collect the programme information.
    *tuned = true;
    // The way back is only sent if tuning away succeeded.
    return zapTo(link, nextId) && zapTo(link, id);
}

ReceiverControl::ReceiverControl(QObject* parent)
    : QObject(parent)
    , m_worker(new PostedCalls)
    , m_replies(new PostedCalls(this))
{
    m_thread.setObjectName(QStringLiteral("ReceiverControl"));
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

ReceiverControl::~ReceiverControl()
{
    // The running request ends at once; the ones queued behind it are skipped.
    m_cancel = true;
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

ReceiverControl::Link ReceiverControl::link() const
{
    Link l;
    // Read per request, so a changed address applies to the next one; the Link is copied into the
    // queued work.
    l.address = Settings::read(SettingsKeys::Login, SettingsKeys::IP);
    l.timeoutMs = m_timeoutMs;
    l.cancel = &m_cancel;
    return l;
}

template <class Result>
void ReceiverControl::run(std::function<Result(const Link&)> work, std::function<void(const Result&)> deliver)
{
    // Only the step from 0 to 1 reports busy; finished() reports idle on the way back to 0.
    if (++m_pending == 1)
        emit busyChanged(true);
    const Link l = link();
    m_worker->post([this, l, work = std::move(work), deliver = std::move(deliver)]() mutable {
        if (m_cancel)
            return; // queued behind a request that was cancelled with this object
        Result result = work(l);
        if (m_cancel)
            return;
        // Back on the owner's thread; dropped with this object if it is gone by then.
        m_replies->post([this, result = std::move(result), deliver = std::move(deliver)] {
            // Counted off before `deliver`, so pending() inside the callback no longer includes
            // this request.
            finished();
            deliver(result);
        });
    });
}

void ReceiverControl::finished()
{
    if (--m_pending == 0)
        emit busyChanged(false);
}

namespace {
// Outcome and service travel together as one result type across the threads.
struct ServiceAnswer
{
    ReceiverControl::Outcome outcome = ReceiverControl::Outcome::NoAnswer;
    ReceiverControl::Service service;
};
struct TimeAnswer
{
    bool ok = false;
    qint64 seconds = 0;
};
} // namespace

void ReceiverControl::askCurrentService(bool withMode, std::function<void(Outcome, const Service&)> done)
{
    run<ServiceAnswer>(
        [withMode](const Link& l) {
            ServiceAnswer a;
            a.outcome = currentService(l, withMode, &a.service);
            return a;
        },
        [done = std::move(done)](const ServiceAnswer& a) { done(a.outcome, a.service); });
}

void ReceiverControl::askSwitch(
    const QString& id, int mode, std::function<void(Outcome, const Service&)> done)
{
    run<ServiceAnswer>(
        [id, mode](const Link& l) {
            ServiceAnswer a;
            a.outcome = switchTo(l, id, mode, &a.service);
            return a;
        },
        [done = std::move(done)](const ServiceAnswer& a) { done(a.outcome, a.service); });
}

void ReceiverControl::askReloadEpg(
    const QString& id, const QString& nextId, bool force, std::function<void(bool ok)> done)
{
    run<bool>(
        [id, nextId, force](const Link& l) {
            bool tuned = false;
            // Whether it tuned is dropped; `done` learns only success.
            return reloadEpg(l, id, nextId, force, &tuned);
        },
        [done = std::move(done)](const bool& ok) { done(ok); });
}

void ReceiverControl::askTime(std::function<void(bool ok, qint64 seconds)> done)
{
    run<TimeAnswer>(
        [](const Link& l) {
            TimeAnswer a;
            a.ok = time(l, &a.seconds);
            return a;
        },
        [done = std::move(done)](const TimeAnswer& a) { done(a.ok, a.seconds); });
}

void ReceiverControl::askReplies(
    std::function<Replies(const Link&)> work, std::function<void(const Replies&)> done)
{
    run<Replies>(std::move(work), std::move(done));
}
