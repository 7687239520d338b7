#pragma once

#include "receiver/ReceiverUi.h"

// Messages and the connection diagnosis as German text on stderr, for the command line.
class ConsoleReceiverUi : public ReceiverUi
{
public:
    void message(Icon icon, const QString& text) override;
    bool question(const QString& text) override;
    void showConnectionWindow(const ReceiverState& state) override;
    void setBusy(bool busy) override;

    // Answer of question(); the command line decides it from its flags.
    void setQuestionAnswer(bool yes) { m_answer = yes; }

private:
    bool m_answer = true;
};
