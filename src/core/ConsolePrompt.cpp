/*
 * Answers a UserPrompt on the command line: each question is answered at once with the Answer
 * fixed at construction, whatever buttons it offers, and that answer is printed after the question
 * on stderr. Messages become report lines whose level follows the icon; status lines are notes,
 * and details are notes indented by two spaces.
 */
#include "core/ConsolePrompt.h"

#include "core/Console.h"
#include "core/CoreTexts.h"

ConsolePrompt::ConsolePrompt(Answer answer)
    : m_answer(answer)
{
}

void ConsolePrompt::message(Icon icon, const QString& text)
{
    Console::report(icon == Icon::Critical ? Console::Level::Error
            : icon == Icon::Warning        ? Console::Level::Warning
                                           : Console::Level::Note,
        text);
}

UserPrompt::Answer ConsolePrompt::ask(Icon, const QString& text, const QString& title, Buttons)
{
    // Any fixed answer other than Yes or No prints the cancel word.
    const QString answer = m_answer == Answer::Yes ? CoreTexts::answerYes()
        : m_answer == Answer::No                   ? CoreTexts::answerNo()
                                                   : CoreTexts::answerCancel();
    Console::note(
        (title.isEmpty() ? text : title + QStringLiteral(": ") + text) + QStringLiteral(" → ") + answer);
    return m_answer;
}

void ConsolePrompt::setStatus(const QString& text)
{
    Console::note(text);
}

void ConsolePrompt::setDetail(const QString& text)
{
    Console::note(QStringLiteral("  ") + text);
}
