/*
 * Formats numbers, sizes and dates in the locale that Language::locale() gives. It asks on every
 * call, so results follow whatever Language::apply decided, and they are German until apply has
 * run.
 */
#include "core/InterfaceLocale.h"

#include "core/Language.h"

QLocale InterfaceLocale::locale()
{
    return Language::locale();
}

void InterfaceLocale::install()
{
    QLocale::setDefault(locale());
}

QString InterfaceLocale::number(qint64 value)
{
    return locale().toString(value);
}

QString InterfaceLocale::decimal(double value, int decimals)
{
    return locale().toString(value, 'f', decimals);
}

QString InterfaceLocale::megabytes(qint64 bytes)
{
    // Integer division by 1048576 drops the rest: 78,970,765,312 bytes give 75312, shown as
    // "75.312" in German.
    return number(bytes / 1048576);
}

QString InterfaceLocale::shortDate(const QDate& date)
{
    // The German short forms as German readers know them; English takes its locale's.
    return Language::isEnglish() ? locale().toString(date, QLocale::ShortFormat)
                                 : locale().toString(date, QStringLiteral("dd.MM.yy"));
}

QString InterfaceLocale::shortDateTime(const QDateTime& time)
{
    return Language::isEnglish() ? locale().toString(time, QLocale::ShortFormat)
                                 : locale().toString(time, QStringLiteral("dd.MM.yy hh:mm"));
}
