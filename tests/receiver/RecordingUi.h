#pragma once

#include "receiver/ReceiverState.h"
#include "receiver/ReceiverUi.h"

#include <QStringList>

// Records what the receiver logic shows, in place of windows; installed in one ReceiverState for one test.
class RecordingUi : public ReceiverUi
{
public:
    explicit RecordingUi(ReceiverState& receiver)
        : m_receiver(receiver)
    {
        m_receiver.setUi(this);
    }
    ~RecordingUi() override { m_receiver.setUi(nullptr); }

    void message(Icon icon, const QString& text) override
    {
        messages << text;
        icons << icon;
    }
    bool question(const QString& text) override
    {
        questions << text;
        return answer;
    }
    void showConnectionWindow(const ReceiverState& state) override
    {
        ++connectionWindows;
        connectionLinkStates << state.LinkState;
        connectionResults << state.TelnetResult;
    }
    void setBusy(bool) override { }

    QStringList messages;
    QList<Icon> icons;
    QStringList questions;
    bool answer = true;
    int connectionWindows = 0;
    QList<int> connectionLinkStates;
    QStringList connectionResults;

private:
    ReceiverState& m_receiver;
};
