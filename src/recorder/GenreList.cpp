/*
 * Builds the genre box's entries and keeps the genre history as a string of three-digit codes,
 * each followed by ';'. build sorts the named genres and copies those whose code is in the history
 * in front of a separator. chosen puts a new code in front of the history, and find maps a stored
 * value back to an entry index.
 */
#include "recorder/GenreList.h"

#include "core/SettingsKeys.h"

#include <QStringList>

#include <algorithm>

namespace {
QString code(int number)
{
    // Zero-padded to three digits in base 10, with the separator appended: 7 gives "007;".
    return QStringLiteral("%1;").arg(number, 3, 10, QLatin1Char('0'));
}
} // namespace

QVector<GenreList::Entry> GenreList::build(const QStringList& names, const QString& history)
{
    QVector<Entry> sorted;
    for (int i = 0; i < names.size(); ++i) {
        if (!names.at(i).isEmpty())
            sorted.append({names.at(i), i});
    }
    // A stable sort keeps genre-number order among names that are equal ignoring case.
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const Entry& a, const Entry& b) { return a.text.compare(b.text, Qt::CaseInsensitive) < 0; });
    QVector<Entry> top;
    // Top entries come in name order, not in the order of the history.
    for (const Entry& e : std::as_const(sorted)) {
        // Whole three-digit codes only: "017;" never matches inside "117;".
        const QStringList parts = history.split(QLatin1Char(';'));
        if (parts.contains(code(e.number).chopped(1)))
            top.append(e);
    }
    QVector<Entry> result = top;
    if (!top.isEmpty())
        result.append({Separator, 0});
    result += sorted;
    return result;
}

QString GenreList::chosen(const QString& history, int number)
{
    const QString c = code(number);
    if (history.split(QLatin1Char(';')).contains(c.chopped(1)))
        return history;
    // With history "003;045;", choosing 17 gives "017;003;045;"; codes at the end fall off past
    // the maximum length.
    return QString(c + history).left(SettingsKeys::GenreHistoryMaxLength);
}

int GenreList::find(const QVector<Entry>& entries, const QString& value)
{
    QString v = value;
    if (v.startsWith(QLatin1Char('(')))
        v.remove(0, 1);
    if (v.isEmpty())
        return -1;
    if (v.at(0).isDigit()) {
        int end = 0;
        while (end < v.size() && v.at(end).isDigit())
            ++end;
        // "(17)" loses its '(' to give "17)", and the leading digits give 17. The top copy comes
        // before the full list, so it is the one found.
        const int number = v.left(end).toInt();
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.at(i).number == number && entries.at(i).text != Separator)
                return i;
        }
        return -1;
    }
    // Name matching is exact and case-sensitive.
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).text == v)
            return i;
    }
    return -1;
}
