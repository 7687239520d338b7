#pragma once

#include "core/PostedCalls.h"
#include "receiver/HttpRequest.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

// The receiver's control interface as the recorder and the zap use it: its mode, the service it plays, its
// channel list, switching and programme information. The steps themselves block (for a caller that may
// wait: a worker thread, a command before it records, a window's zap); the ask… calls run them one after
// another on a worker thread of their own and answer on the owner's thread, so neither a window nor the
// capture waits for a slow receiver.
class ReceiverControl : public QObject
{
    Q_OBJECT

public:
    // Where the requests go and how long each may take.
    struct Link
    {
        QString address;
        int timeoutMs = 5000;
        const std::atomic<bool>* cancel = nullptr;
    };

    // The service the receiver plays.
    struct Service
    {
        QString id;
        QString name;
        QString nextId; // the service after it in the receiver's list, for tuning away and back
        int mode = 0; // 1 TV, 2 radio, 0 not asked
    };
    enum class Outcome
    {
        Done,
        NoAnswer, // a request failed
        NotInList // the receiver plays a service its channel list does not hold
    };

    // The blocking steps, safe on any thread.
    static bool get(const Link& link, const QString& path, HttpKind kind, QString* reply = nullptr);
    static bool mode(const Link& link, int* mode);
    static bool setMode(const Link& link, int mode);
    static bool zapTo(const Link& link, const QString& id);
    // "/control/zapto": the id of the service that plays, without its line end.
    static bool playing(const Link& link, QString* id);
    static bool channelList(const Link& link, QString* list);
    static bool epg(const Link& link, const QString& id, QString* reply);
    static bool time(const Link& link, qint64* seconds);
    // The service `id` in a reply of "/control/channellist": its name and the id after it (after the last,
    // the first). The id must stand whole at the start of a line.
    static bool findInList(const QString& list, const QString& id, QString* name, QString* nextId);
    // The playing service with its name and successor; with withMode also the receiver's mode.
    static Outcome currentService(const Link& link, bool withMode, Service* service);
    // Switches to `id` in `mode` (0 leaves the mode), tunes away and back when the service has no programme
    // information yet, then reads the playing service.
    static Outcome switchTo(const Link& link, const QString& id, int mode, Service* service);
    // Makes the receiver load the programme information of `id` by tuning to `nextId` and back: always with
    // force, else only when it has none. *tuned says whether it tuned.
    static bool reloadEpg(
        const Link& link, const QString& id, const QString& nextId, bool force, bool* tuned);

    // Every asynchronous request ends within this time; a receiver slower than that counts as not answering.
    static constexpr int DefaultTimeoutMs = 15000;

    explicit ReceiverControl(QObject* parent = nullptr);
    ~ReceiverControl() override;

    // The link of the next requests: the "IP" setting, the time limit, this control's cancel flag.
    Link link() const;
    void setTimeout(int ms) { m_timeoutMs = ms; }
    // Requests asked and not yet answered.
    int pending() const { return m_pending; }

    void askCurrentService(bool withMode, std::function<void(Outcome, const Service&)> done);
    void askSwitch(const QString& id, int mode, std::function<void(Outcome, const Service&)> done);
    void askReloadEpg(
        const QString& id, const QString& nextId, bool force, std::function<void(bool ok)> done);
    void askTime(std::function<void(bool ok, qint64 seconds)> done);
    // Any series of the steps above: `work` runs on the worker thread and gives replies by path (the ones
    // that came), `done` gets them on the owner's thread.
    using Replies = QHash<QString, QString>;
    void askReplies(std::function<Replies(const Link&)> work, std::function<void(const Replies&)> done);

signals:
    // Whether requests are under way, for a waiting hint.
    void busyChanged(bool busy);

private:
    // Runs `work` on the worker thread, then `deliver` with its result on this object's thread.
    template <class Result>
    void run(std::function<Result(const Link&)> work, std::function<void(const Result&)> deliver);
    void finished();

    QThread m_thread;
    PostedCalls* m_worker = nullptr; // lives on m_thread
    PostedCalls* m_replies = nullptr; // lives on this object's thread
    std::atomic<bool> m_cancel{false};
    int m_timeoutMs = DefaultTimeoutMs;
    int m_pending = 0;
};
