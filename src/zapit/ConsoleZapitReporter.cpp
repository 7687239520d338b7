#include "ConsoleZapitReporter.h"

#include "Console.h"
#include "ZapitTexts.h"

ConsoleZapitReporter::ConsoleZapitReporter(Answer answer)
    : m_answer(answer)
{
}

void ConsoleZapitReporter::setStatus(const QString& text)
{
    Console::note(text);
}

void ConsoleZapitReporter::setDetail(const QString& text)
{
    Console::note(QStringLiteral("  ") + text);
}

void ConsoleZapitReporter::message(Icon icon, const QString& text)
{
    switch (icon) {
    case Icon::Critical:
        Console::fail(text);
        break;
    case Icon::Warning:
        Console::warn(text);
        break;
    default:
        Console::note(text);
        break;
    }
}

ZapitReporter::Answer ConsoleZapitReporter::ask(Icon, const QString& text, const QString& title, bool)
{
    const QString answer = m_answer == Answer::Yes ? ZapitTexts::answerYes()
        : m_answer == Answer::No                   ? ZapitTexts::answerNo()
                                                   : ZapitTexts::answerCancel();
    Console::note(
        (title.isEmpty() ? text : title + QStringLiteral(": ") + text) + QStringLiteral(" → ") + answer);
    return m_answer;
}
