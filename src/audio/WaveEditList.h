#pragma once

#include <QString>
#include <QVector>

class EncodingList;
struct EncodingRow;

// The rows of the encoding list that the wave editor steps through, in the list's sort order: the rows
// that pass a filter of the text table ("file <> 'ok' AND …"), or the rows marked sel when the user
// selected several.
class WaveEditList
{
public:
    // Keeps the rows of `list` for which `filter` holds. A filter it cannot read keeps every row.
    // With `withEncoded`, rows already encoded whose WAV file is still there are kept too.
    void build(const EncodingList& list, const QString& filter, bool withEncoded = false);
    // Rows already encoded whose WAV file is still there.
    static int encodedWithWav(const EncodingList& list);
    QString filter() const { return m_filter; }

    int count() const { return static_cast<int>(m_ids.size()); }
    bool isEmpty() const { return m_ids.isEmpty(); }
    int idAt(int position) const { return m_ids.value(position); }
    int indexOfId(int id) const { return static_cast<int>(m_ids.indexOf(id)); }
    // Catalogue ids of the rows after and before the row with `id`; 0 when there is none.
    int nextId(int id) const;
    int previousId(int id) const;
    void remove(int id) { m_ids.removeAll(id); }

    // Whether a row passes a filter of the form "column <> 'text' AND column = True …".
    static bool matches(const EncodingRow& row, const QString& filter);

private:
    QVector<int> m_ids;
    QString m_filter;
};
