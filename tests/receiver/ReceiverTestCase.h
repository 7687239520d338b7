#pragma once

#include "receiver/ReceiverState.h"

#include <QObject>

#include <memory>

// The base of the tests that talk to a receiver: one ReceiverState per test function, made anew in init().
class ReceiverTestCase : public QObject
{
protected:
    ReceiverState& receiver() { return *m_receiver; }

    // A new run: nothing of the previous calls' state is left. `telnetTimeoutMs` shortens the limit of a
    // telnet conversation, so that the faults that leave one hanging end soon.
    void renewReceiver(int telnetTimeoutMs = 0)
    {
        m_receiver = std::make_unique<ReceiverState>();
        if (telnetTimeoutMs > 0)
            m_receiver->telnetConversationTimeoutMs = telnetTimeoutMs;
    }

private:
    std::unique_ptr<ReceiverState> m_receiver = std::make_unique<ReceiverState>();
};
