#pragma once

#include "ReceiverState.h"
#include "ReceiverUi.h"

#include <QStringList>

// Records what the receiver logic shows, in place of windows; installed for one test.
class RecordingUi : public ReceiverUi
{
public:
    RecordingUi() { ReceiverUi::install(this); }
    ~RecordingUi() override { ReceiverUi::install(nullptr); }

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
    void showConnectionWindow() override
    {
        ++connectionWindows;
        connectionLinkStates << ReceiverState::LinkState;
        connectionResults << ReceiverState::TelnetResult;
    }
    void setBusy(bool) override { }

    QStringList messages;
    QList<Icon> icons;
    QStringList questions;
    bool answer = true;
    int connectionWindows = 0;
    QList<int> connectionLinkStates;
    QStringList connectionResults;
};
