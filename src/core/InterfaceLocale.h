#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

// Numbers, sizes and dates in the interface's language, whatever the system's locale: a German interface
// writes "75.312 MByte" even under an English or C locale, where the system would write "75,312", which a
// German reader takes for 75 MB.
namespace InterfaceLocale {
QLocale locale();
// Makes the interface's locale the default, so QLocale() and %L1 follow it too. Part of every run's start.
void install();

// 75.312 (German)
QString number(qint64 value);
// 50,0 (fixed decimals)
QString decimal(double value, int decimals);
// Whole megabytes of a byte count: 75.312
QString megabytes(qint64 bytes);
// 13.12.26 (German)
QString shortDate(const QDate& date);
// 13.12.26 14:50
QString shortDateTime(const QDateTime& time);
} // namespace InterfaceLocale
