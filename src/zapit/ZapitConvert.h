#pragma once

#include <QString>

// Value conversions between the receiver's zapit files and the database's text columns.
class ZapitConvert
{
public:
    // Unsigned hexadecimal text to decimal text without leading zeros; "" gives "0", "ffff" gives "65535".
    static QString hexToDecimal(const QString& hex);
    // Leading decimal number after optional blanks and sign; 0 when the text starts otherwise.
    static qint64 numberOf(const QString& text);
    // "0" false, other numbers true, "True"/"False" in any case.
    static bool booleanOf(const QString& text);
    // Hexadecimal of value, cut to its last `width` digits, zero-padded to `width`.
    static QString FormatHex(qint64 value, int width, bool lowerCase);
    // Decimal text of a database column written as 4-digit lower-case hex.
    static QString hex4(const QString& decimalText);
    // The part after the last blank (all of it without a blank): the key that ties names to satellites.
    static QString satelliteKey(const QString& name);
    // Satellite code of satellites.xml: tenths of a degree, west as 3600 minus, four digits.
    static QString satcodxCode(const QString& position);
};
