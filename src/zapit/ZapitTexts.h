#pragma once

#include <QString>

// German texts of the zapit commands that the text table does not hold.
namespace ZapitTexts {
inline QString noServicesIn(const QString& dir)
{
    return QStringLiteral("In %1 gibt es keine services.xml.").arg(dir);
}
inline QString fileNotRead(const QString& path)
{
    return QStringLiteral("Die Datei %1 konnte nicht gelesen werden.").arg(path);
}
inline QString answerYes()
{
    return QStringLiteral("Ja");
}
inline QString answerNo()
{
    return QStringLiteral("Nein");
}
inline QString answerCancel()
{
    return QStringLiteral("Abbrechen");
}
} // namespace ZapitTexts
