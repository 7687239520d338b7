/*
 * Chooses, in the encoding list's order, the catalogue ids the wave editor steps through, and
 * answers neighbour lookups on them. Each row is tested against a small text filter of terms
 * joined by AND. Rows already encoded whose WAV file still exists can be added as well.
 */
#include "audio/WaveEditList.h"

#include "encoding/EncodingList.h"
#include "encoding/EncodingTexts.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {
// Column names match in any case. Boolean columns come back as "true" or "false", so a bare True
// or False in the filter can compare with them. An unknown name sets known to false.
QString columnText(const EncodingRow& row, const QString& column, bool* known)
{
    *known = true;
    const QString c = column.toLower();
    if (c == QLatin1String("file"))
        return row.file;
    if (c == QLatin1String("filename"))
        return row.Filename;
    if (c == QLatin1String("titel"))
        return row.Titel;
    if (c == QLatin1String("album"))
        return row.Album;
    if (c == QLatin1String("jahr"))
        return row.Jahr;
    if (c == QLatin1String("interpret"))
        return row.Interpret;
    if (c == QLatin1String("sel"))
        return row.sel ? QStringLiteral("true") : QStringLiteral("false");
    if (c == QLatin1String("bearbeitet"))
        return row.Bearbeitet ? QStringLiteral("true") : QStringLiteral("false");
    if (c == QLatin1String("dupl"))
        return row.Dupl ? QStringLiteral("true") : QStringLiteral("false");
    *known = false;
    return {};
}
} // namespace

bool WaveEditList::matches(const EncodingRow& row, const QString& filter)
{
    static const QRegularExpression andWord(
        QStringLiteral("\\s+AND\\s+"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression term(
        QStringLiteral("^\\s*(\\w+)\\s*(<>|=)\\s*(?:'((?:[^']|'')*)'|(\\w+))\\s*$"));
    if (filter.trimmed().isEmpty()) {
        return true;
    }
    // Every term must hold. A term the pattern cannot read, or one naming an unknown column, is
    // skipped, so a wholly unreadable filter keeps every row.
    for (const QString& part : filter.split(andWord)) {
        const QRegularExpressionMatch m = term.match(part);
        if (!m.hasMatch()) {
            continue;
        }
        bool known = false;
        const QString value = columnText(row, m.captured(1), &known);
        if (!known) {
            continue;
        }
        const bool quoted = m.capturedStart(3) >= 0;
        // Quoted text compares case-sensitively after '' becomes '; a bare word compares
        // lowercased on both sides. For "file <> 'ok'", a row whose file is "ok" is equal under
        // the operator <>, so the row fails.
        const QString wanted = quoted ? m.captured(3).replace(QStringLiteral("''"), QStringLiteral("'"))
                                      : m.captured(4).toLower();
        const bool equal = quoted ? value == wanted : value.toLower() == wanted;
        if (equal != (m.captured(2) == QLatin1String("="))) {
            return false;
        }
    }
    return true;
}

namespace {
bool encodedWithWavFile(const EncodingList& list, const EncodingRow& row)
{
    return row.file == EncodingTexts::ok() && QFileInfo::exists(list.wavPath(row));
}
} // namespace

void WaveEditList::build(const EncodingList& list, const QString& filter, bool withEncoded)
{
    m_filter = filter;
    m_ids.clear();
    for (const EncodingRow& row : list.rows()) {
        // A row that passes both tests is still added only once.
        if (matches(row, filter) || (withEncoded && encodedWithWavFile(list, row))) {
            m_ids.append(row.id);
        }
    }
}

int WaveEditList::encodedWithWav(const EncodingList& list)
{
    int count = 0;
    for (const EncodingRow& row : list.rows()) {
        count += encodedWithWavFile(list, row) ? 1 : 0;
    }
    return count;
}

int WaveEditList::nextId(int id) const
{
    const int at = indexOfId(id);
    // Returns 0 both when the id is not kept (index -1) and when it is the last one.
    return at >= 0 && at + 1 < count() ? m_ids.at(at + 1) : 0;
}

int WaveEditList::previousId(int id) const
{
    const int at = indexOfId(id);
    // Returns 0 both for an id that is not kept and for the first id.
    return at > 0 ? m_ids.at(at - 1) : 0;
}
