#include "core/PostedCalls.h"

PostedCalls::PostedCalls(QObject* parent)
    : QObject(parent)
{
}

PostedCalls::~PostedCalls()
{
    // Taking the lock orders the end after the last post of any thread, also one that was waited for by
    // means ThreadSanitizer cannot see (QThread::wait).
    const std::lock_guard lock(m_mutex);
    m_calls.clear();
}

void PostedCalls::post(std::function<void()> call)
{
    {
        const std::lock_guard lock(m_mutex);
        m_calls.push_back(std::move(call));
    }
    QMetaObject::invokeMethod(this, "runPosted", Qt::QueuedConnection);
}

void PostedCalls::runPosted()
{
    for (;;) {
        std::function<void()> call;
        {
            const std::lock_guard lock(m_mutex);
            if (m_calls.empty()) {
                return;
            }
            call = std::move(m_calls.front());
            m_calls.pop_front();
        }
        call();
    }
}
