#pragma once

#include "zapit/ZapitReporter.h"

// The import and export reports of a command on stderr: what the windows would show, errors with the
// command line's "Fehler: " prefix; questions get the answer that the command's options gave.
class ConsoleZapitReporter : public ZapitReporter
{
public:
    explicit ConsoleZapitReporter(Answer answer);

    void setStatus(const QString& text) override;
    void setDetail(const QString& text) override;
    void message(Icon icon, const QString& text) override;
    Answer ask(Icon icon, const QString& text, const QString& title, bool okCancel) override;

private:
    Answer m_answer;
};
