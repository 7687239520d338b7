#include "ConsoleReceiverUi.h"

#include "ConnectionDiagnosis.h"
#include "Console.h"
#include "ZapitTexts.h"

void ConsoleReceiverUi::message(Icon icon, const QString& text)
{
    switch (icon) {
    case Icon::Stop:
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

bool ConsoleReceiverUi::question(const QString& text)
{
    Console::note(
        text + QStringLiteral(" – ") + (m_answer ? ZapitTexts::answerYes() : ZapitTexts::answerNo()));
    return m_answer;
}

void ConsoleReceiverUi::showConnectionWindow()
{
    Console::note(ConnectionDiagnosis::headline());
    for (const QString& line : ConnectionDiagnosis::lines())
        Console::note(QStringLiteral("  ") + line);
}

void ConsoleReceiverUi::setBusy(bool) { }
