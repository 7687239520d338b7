#pragma once

#include <QDateTime>
#include <QElapsedTimer>

#include <functional>
#include <vector>

// Wall time and monotonic time behind one interface, so that recording and programme times can be tested
// without waiting. The run's owner holds the clock (the Workbench for the windows, a command run its own
// SystemClock) and passes it to what needs the time; tests pass a ManualClock.
class Clock
{
public:
    virtual ~Clock() = default;

    // Local wall time.
    virtual QDateTime now() const = 0;
    // Milliseconds from an arbitrary start; never goes back.
    virtual qint64 monotonicMs() const = 0;
};

// The real clock: QDateTime::currentDateTime and a monotonic QElapsedTimer.
class SystemClock : public Clock
{
public:
    SystemClock() { m_elapsed.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 monotonicMs() const override { return m_elapsed.elapsed(); }

private:
    QElapsedTimer m_elapsed;
};

// A clock that moves only when a test moves it. Callbacks registered with callAt() run when advance()
// passes their time, in time order: a timer a test can drive.
class ManualClock : public Clock
{
public:
    explicit ManualClock(const QDateTime& start = QDateTime(QDate(2026, 1, 1), QTime(12, 0)))
        : m_now(start)
    {
    }

    QDateTime now() const override { return m_now.addMSecs(m_monotonic - m_base); }
    qint64 monotonicMs() const override { return m_monotonic; }

    // Sets the wall time without moving monotonic time.
    void setNow(const QDateTime& now)
    {
        m_now = now;
        m_base = m_monotonic;
    }

    void callAt(qint64 monotonicMs, std::function<void()> callback)
    {
        m_pending.push_back({monotonicMs, m_sequence++, std::move(callback)});
    }

    // Moves both times forward by ms, running due callbacks at their own time.
    void advance(qint64 ms)
    {
        const qint64 target = m_monotonic + ms;
        for (;;) {
            auto next = m_pending.end();
            for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
                if (it->at <= target
                    && (next == m_pending.end() || it->at < next->at
                        || (it->at == next->at && it->sequence < next->sequence))) {
                    next = it;
                }
            }
            if (next == m_pending.end()) {
                break;
            }
            Pending due = std::move(*next);
            m_pending.erase(next);
            m_monotonic = std::max(m_monotonic, due.at);
            due.callback();
        }
        m_monotonic = target;
    }

private:
    struct Pending
    {
        qint64 at;
        quint64 sequence;
        std::function<void()> callback;
    };

    QDateTime m_now;
    qint64 m_base = 0;
    qint64 m_monotonic = 0;
    quint64 m_sequence = 0;
    std::vector<Pending> m_pending;
};
