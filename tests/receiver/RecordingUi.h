#pragma once

#include "receiver/ReceiverState.h"
#include "tests/zapit/RecordingPrompt.h"

#include <QStringList>

// Records what the receiver logic shows, in place of windows: the prompt's messages and the connection
// windows. Installed in one ReceiverState for one test.
class RecordingUi : public RecordingPrompt
{
public:
    explicit RecordingUi(ReceiverState& receiver)
        : m_receiver(receiver)
    {
        m_receiver.setPrompt(this);
        m_receiver.connectionWindow = [this](const ReceiverState& state) {
            ++connectionWindows;
            connectionLinkStates << state.LinkState;
            connectionResults << state.TelnetResult;
        };
    }
    ~RecordingUi() override
    {
        m_receiver.connectionWindow = nullptr;
        m_receiver.setPrompt(nullptr);
    }

    int connectionWindows = 0;
    QList<int> connectionLinkStates;
    QStringList connectionResults;

private:
    ReceiverState& m_receiver;
};
