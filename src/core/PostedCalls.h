#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

// Runs calls posted from any thread on the thread this object lives on, in the order they were posted.
// The calls pass under a standard mutex, a hand-over ThreadSanitizer sees (Qt, not built for it, hides the
// locking of its own event queue); only a bare wake-up goes through Qt's event queue. Calls still queued
// when the object is destroyed are dropped.
class PostedCalls : public QObject
{
    Q_OBJECT
public:
    explicit PostedCalls(QObject* parent = nullptr);
    ~PostedCalls() override;

    void post(std::function<void()> call);

private slots:
    void runPosted();

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_calls;
};
