/*
 * Reads and writes list keys as a number followed by a kind letter, and returns a default, invalid
 * key for any text that does not fit.
 */
#include "channels/ListKey.h"

ListKey::ListKey(int number, Kind kind)
    : m_number(number)
    , m_kind(kind)
{
}

ListKey ListKey::parse(const QString& text)
{
    if (text.size() < 2)
        return {};
    const QChar letter = text.back().toLower();
    Kind kind = Invalid;
    if (letter == QLatin1Char('t'))
        kind = Tv;
    else if (letter == QLatin1Char('r'))
        kind = Radio;
    bool ok = false;
    // All text before the letter must read as an integer: "12t" gives 12, "x2t" fails, and "-3t"
    // is refused by the check below.
    const int number = text.left(text.size() - 1).toInt(&ok);
    if (!ok || kind == Invalid || number < 0)
        return {};
    return ListKey(number, kind);
}

QString ListKey::toString() const
{
    if (!isValid())
        return {};
    return QString::number(m_number) + (m_kind == Tv ? QLatin1Char('t') : QLatin1Char('r'));
}
