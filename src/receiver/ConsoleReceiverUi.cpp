/*
 * Console side of ReceiverUi: all output goes through Console, and question() reads no input but
 * prints and returns the answer preset by setQuestionAnswer().
 */
#include "receiver/ConsoleReceiverUi.h"

#include "core/Console.h"
#include "receiver/ConnectionDiagnosis.h"
#include "zapit/ZapitTexts.h"

void ConsoleReceiverUi::message(Icon icon, const QString& text)
{
    // Stop becomes an error, Warning a warning, any other icon a note.
    Console::report(icon == Icon::Stop ? Console::Level::Error
            : icon == Icon::Warning    ? Console::Level::Warning
                                       : Console::Level::Note,
        text);
}

bool ConsoleReceiverUi::question(const QString& text)
{
    Console::note(
        text + QStringLiteral(" – ") + (m_answer ? ZapitTexts::answerYes() : ZapitTexts::answerNo()));
    return m_answer;
}

void ConsoleReceiverUi::showConnectionWindow(const ReceiverState& state)
{
    Console::note(ConnectionDiagnosis::headline(state));
    for (const QString& line : ConnectionDiagnosis::lines(state))
        Console::note(QStringLiteral("  ") + line);
}

// The console shows no busy state.
void ConsoleReceiverUi::setBusy(bool) { }
