#include "ConsoleReceiverUi.h"

#include "ConnectionDiagnosis.h"

#include <QTextStream>

namespace {
QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}
} // namespace

void ConsoleReceiverUi::message(Icon icon, const QString& text)
{
    switch (icon) {
    case Icon::Stop:
        err() << "Fehler: ";
        break;
    case Icon::Warning:
        err() << "Warnung: ";
        break;
    default:
        break;
    }
    err() << text << Qt::endl;
}

bool ConsoleReceiverUi::question(const QString& text)
{
    err() << text << (m_answer ? " – Ja" : " – Nein") << Qt::endl;
    return m_answer;
}

void ConsoleReceiverUi::showConnectionWindow()
{
    err() << ConnectionDiagnosis::headline() << Qt::endl;
    for (const QString& line : ConnectionDiagnosis::lines())
        err() << "  " << line << Qt::endl;
}

void ConsoleReceiverUi::setBusy(bool) { }
