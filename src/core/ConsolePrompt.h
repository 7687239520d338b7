#pragma once

#include "core/UserPrompt.h"

// The prompt of a command: messages and progress on stderr, errors with the command line's "Fehler: "
// prefix; every question gets the answer that the command's options chose, printed after it.
class ConsolePrompt : public UserPrompt
{
public:
    explicit ConsolePrompt(Answer answer);

    void message(Icon icon, const QString& text) override;
    Answer ask(Icon icon, const QString& text, const QString& title, Buttons buttons) override;
    void setStatus(const QString& text) override;
    void setDetail(const QString& text) override;

private:
    Answer m_answer;
};
