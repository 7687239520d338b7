#pragma once

#include <QString>
#include <QVector>

// The entries of the recording window's genre box: the genres of the recent history on top, a separator,
// then every genre sorted by name; each entry carries its genre number (the separator 0).
namespace GenreList {

struct Entry
{
    QString text;
    int number = 0;
};

inline const QString Separator = QString(21, QLatin1Char('-'));

// names: the genre names, index = genre number. history: "GenreHistory" ("017;003;045;").
QVector<Entry> build(const QStringList& names, const QString& history);

// The history after the user chose genre `number`: unchanged when it is already in it, otherwise the
// number in front, cut to 12 characters.
QString chosen(const QString& history, int number);

// The index of the entry a stored value selects ("(17)", "17" or a genre name), -1 for none.
int find(const QVector<Entry>& entries, const QString& value);

} // namespace GenreList
