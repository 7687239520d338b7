/*
 * Converts numbers between the text forms used in zapit files and in the database: hex attributes
 * to decimal, decimal columns back to fixed-width hex, loose number and boolean parsing, and
 * satellite names or positions to keys and codes. The functions keep no state; numberOf is the
 * shared parser that booleanOf, hex4 and satcodxCode build on.
 */
#include "zapit/ZapitConvert.h"

QString ZapitConvert::hexToDecimal(const QString& hex)
{
    quint64 value = 0;
    for (const QChar c : hex) {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= '0' && u <= '9')
            digit = u - '0';
        else if (u >= 'a' && u <= 'f')
            digit = u - 'a' + 10;
        else if (u >= 'A' && u <= 'F')
            digit = u - 'A' + 10;
        // Parsing ends at the first character that is not a hex digit, so "1fz9" gives "31" and
        // "x1" gives "0".
        if (digit < 0)
            break;
        value = value * 16 + static_cast<quint64>(digit);
    }
    return QString::number(value);
}

qint64 ZapitConvert::numberOf(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    while (i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        value = value * 10 + (text.at(i).unicode() - '0');
        // The check runs before the next multiplication, so value*10+9 always fits in qint64; a
        // longer run of digits is cut off there instead of growing further.
        if (value > 0x7fffffffffffLL)
            break;
        ++i;
    }
    return negative ? -value : value;
}

bool ZapitConvert::booleanOf(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // Anything else falls back to its leading number: "  2x" is true, while "abc" and "" are false
    // because numberOf gives 0.
    return numberOf(t) != 0;
}

QString ZapitConvert::FormatHex(qint64 value, int width, bool lowerCase)
{
    // A negative value is read as its 64-bit two's complement, so -1 with width 4 gives "ffff"
    // after the cut below.
    QString hex = QString::number(static_cast<quint64>(value), 16);
    // Only the last digits are kept: 0x12345 with width 4 gives "2345".
    if (hex.size() > width)
        hex = hex.right(width);
    hex = hex.rightJustified(width, QLatin1Char('0'));
    return lowerCase ? hex.toLower() : hex.toUpper();
}

QString ZapitConvert::hex4(const QString& decimalText)
{
    return FormatHex(numberOf(decimalText), 4, true);
}

QString ZapitConvert::satelliteKey(const QString& name)
{
    const qsizetype blank = name.lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? name : name.mid(blank + 1);
}

QString ZapitConvert::satcodxCode(const QString& position)
{
    qint64 value = numberOf(position);
    // West positions are negative in the database: -192 becomes 3408, while 130 becomes "0130"
    // after the padding.
    if (value < 0)
        value += 3600;
    return QString::number(value).rightJustified(4, QLatin1Char('0'));
}
