#include "receiver/ReceiverState.h"

#include "core/ConsolePrompt.h"
#include "receiver/ConnectionDiagnosis.h"
#include "receiver/TelnetJob.h"

// No command option chose an answer for the console prompt of the run: questions get Yes.
ReceiverState::ReceiverState()
    : m_console(std::make_unique<ConsolePrompt>(UserPrompt::Answer::Yes))
{
}

ReceiverState::~ReceiverState()
{
    // A job that outlives its run must not reach back into it.
    delete runningTelnetJob.data();
}

UserPrompt& ReceiverState::prompt()
{
    return m_prompt ? *m_prompt : *m_console;
}

void ReceiverState::setPrompt(UserPrompt* prompt)
{
    m_prompt = prompt;
}

void ReceiverState::showConnectionWindow() const
{
    if (connectionWindow)
        connectionWindow(*this);
    else
        ConnectionDiagnosis::print(*this);
}
