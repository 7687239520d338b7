/*
 * A UserPrompt for tests: each status, detail and message call is appended to a public list,
 * progress calls keep only their latest value, and each ask() is recorded and answered with the
 * answer given to the constructor, whatever the icon, details or buttons.
 */
#pragma once

#include "core/UserPrompt.h"

#include <QStringList>

// A prompt that records what the logic reports and answers every question with a fixed answer.
class RecordingPrompt : public UserPrompt
{
public:
    explicit RecordingPrompt(Answer answer = Answer::Yes)
        : m_answer(answer)
    {
    }
    void setStatus(const QString& text) override { statuses << text; }
    void setDetail(const QString& text) override { details << text; }
    void setProgressMaximum(int maximum) override { progressMaximum = maximum; }
    void setProgressValue(int value) override { progressValue = value; }
    void message(Icon icon, const QString& text) override
    {
        messages << text;
        icons << icon;
    }
    Answer ask(Icon, const QString& text, const QString&, Buttons) override
    {
        questions << text;
        return m_answer;
    }

    QStringList statuses, details, messages, questions;
    // Runs in step with messages: entry i of both comes from the same message() call.
    QList<Icon> icons;
    int progressMaximum = 0;
    int progressValue = 0;

private:
    Answer m_answer;
};
