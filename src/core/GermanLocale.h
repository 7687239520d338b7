#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

// Numbers, sizes and dates as a German reader writes them, whatever the system's locale: the interface is
// German, and "75,312 MByte" under an English locale reads as 75 MB to it.
namespace GermanLocale {
QLocale locale();
// Makes the German locale the default, so QLocale() and %L1 follow it too. Part of every run's start.
void install();

// 75.312
QString number(qint64 value);
// 50,0 (fixed decimals)
QString decimal(double value, int decimals);
// Whole megabytes of a byte count: 75.312
QString megabytes(qint64 bytes);
// 13.12.26
QString shortDate(const QDate& date);
// 13.12.26 14:50
QString shortDateTime(const QDateTime& time);
} // namespace GermanLocale
