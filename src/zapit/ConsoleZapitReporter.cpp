/*
 * Sends import and export reports to the console: status and detail lines become notes, messages
 * get a level matching their icon, and each question is answered with the answer fixed at
 * construction and echoed with the question.
 */
#include "zapit/ConsoleZapitReporter.h"

#include "core/Console.h"
#include "zapit/ZapitTexts.h"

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
    // The two-space indent sets detail lines below their status line.
    Console::note(QStringLiteral("  ") + text);
}

void ConsoleZapitReporter::message(Icon icon, const QString& text)
{
    // Critical becomes an error and Warning a warning; any other icon gives a plain note.
    Console::report(icon == Icon::Critical ? Console::Level::Error
            : icon == Icon::Warning        ? Console::Level::Warning
                                           : Console::Level::Note,
        text);
}

ZapitReporter::Answer ConsoleZapitReporter::ask(Icon, const QString& text, const QString& title, bool)
{
    const QString answer = m_answer == Answer::Yes ? ZapitTexts::answerYes()
        : m_answer == Answer::No                   ? ZapitTexts::answerNo()
                                                   : ZapitTexts::answerCancel();
    // With title "Import" the line reads "Import: text → answer"; without a title, just the text.
    // okCancel does not change the answer.
    Console::note(
        (title.isEmpty() ? text : title + QStringLiteral(": ") + text) + QStringLiteral(" → ") + answer);
    return m_answer;
}
