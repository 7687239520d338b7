#include "receiver/ReceiverState.h"

#include "receiver/ConsoleReceiverUi.h"
#include "receiver/TelnetJob.h"

ReceiverState::ReceiverState()
    : m_console(std::make_unique<ConsoleReceiverUi>())
{
}

ReceiverState::~ReceiverState()
{
    // A job that outlives its run must not reach back into it.
    delete runningTelnetJob.data();
}

ReceiverUi& ReceiverState::ui()
{
    return m_ui ? *m_ui : *m_console;
}

void ReceiverState::setUi(ReceiverUi* ui)
{
    m_ui = ui;
}
