/*
 * Formats numbers, sizes and dates with a new de_DE QLocale on each call, so the results never
 * depend on the system's locale or the current default.
 */
#include "core/GermanLocale.h"

QLocale GermanLocale::locale()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

void GermanLocale::install()
{
    QLocale::setDefault(locale());
}

QString GermanLocale::number(qint64 value)
{
    return locale().toString(value);
}

QString GermanLocale::decimal(double value, int decimals)
{
    return locale().toString(value, 'f', decimals);
}

QString GermanLocale::megabytes(qint64 bytes)
{
    // Integer division drops the rest: 1,572,864 bytes (1.5 MiB) give "1".
    return number(bytes / 1048576);
}

QString GermanLocale::shortDate(const QDate& date)
{
    return locale().toString(date, QStringLiteral("dd.MM.yy"));
}

QString GermanLocale::shortDateTime(const QDateTime& time)
{
    return locale().toString(time, QStringLiteral("dd.MM.yy hh:mm"));
}
