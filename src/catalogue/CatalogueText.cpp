/*
 * Builds the stored and comparable forms of artist and title names. EscapeCatalogueText and
 * UnescapeCatalogueText convert between typed and stored text. SearchKey folds a name step by step
 * into a short key, and KeyDistance counts how far two such keys differ. CutText counts code
 * points, so every limit here agrees with the database's idea of length.
 */
#include "catalogue/CatalogueText.h"

namespace {
const QString EscapedQuote = QStringLiteral("ßß");

// Step 6 of the key: the fate of one Latin-1 code; 0 means a blank.
QChar foldCharacter(QChar c)
{
    const ushort code = c.unicode();
    if (code > 255)
        return QLatin1Char(' ');
    if ((code >= 192 && code <= 198) || (code >= 224 && code <= 230))
        return QLatin1Char('a');
    if ((code >= 210 && code <= 214) || (code >= 242 && code <= 246))
        return QLatin1Char('o');
    if ((code >= 217 && code <= 220) || (code >= 249 && code <= 252))
        return QLatin1Char('u');
    if (code < 48 || (code >= 58 && code <= 96) || (code >= 123 && code <= 222))
        return QLatin1Char(' ');
    return c;
}
} // namespace

QString SearchKey(const QString& text)
{
    QString key = text;
    // Escaped quotes go first; otherwise their "ß" characters would pass the folding below and
    // become part of the key.
    key.remove(EscapedQuote);
    key.remove(QLatin1Char('\''));
    key.remove(QLatin1Char('"'));
    key = key.toLower();
    // Only articles between blanks are caught here; a leading article is removed after umlaut
    // folding.
    for (const char* word : {" the ", " and ", " und "})
        key.replace(QLatin1String(word), QStringLiteral(" "), Qt::CaseInsensitive);
    key.replace(QLatin1String("ae"), QStringLiteral("a"));
    key.replace(QLatin1String("oe"), QStringLiteral("o"));
    key.replace(QLatin1String("ue"), QStringLiteral("u"));
    // Example: "Die Ärzte" becomes "die ärzte", loses "die " and folds "ä" to "a", giving "arzte".
    if (key.startsWith(QLatin1String("the ")))
        key.remove(0, 4);
    if (key.startsWith(QLatin1String("die ")))
        key.remove(0, 4);
    for (QChar& c : key)
        c = foldCharacter(c);
    while (key.contains(QLatin1String("  ")))
        key.replace(QLatin1String("  "), QStringLiteral(" "));
    // The key is cut to 22 only after the blanks are collapsed and trimmed, so punctuation does
    // not use up its length.
    return key.trimmed().left(22);
}

std::uint16_t KeyDistance(const QString& a, const QString& b)
{
    // 1-based positions as in the rule; a position past the end never equals a character.
    const qsizetype la = a.size();
    const qsizetype lb = b.size();
    auto at = [](const QString& s, qsizetype pos) -> int {
        return pos >= 1 && pos <= s.size() ? s.at(pos - 1).unicode() : -1;
    };
    // Example: "abcdef" against "abxdef" gives 1 for the changed character; "abcdef" against
    // "abdef" also gives 1, because b's "d" matches a one place ahead.
    qsizetype i = 1;
    qsizetype j = 1;
    int n = 0;
    while (i <= la && j <= lb) {
        const int bj = at(b, j);
        if (bj != at(a, i)) {
            ++n;
            if (bj == at(a, i + 1)) {
                i += 1;
            } else if (bj == at(a, i + 2)) {
                i += 2;
                // Skipping two characters of a counts 2, while skipping one or two characters of b
                // counts 1.
                ++n;
            } else if (at(b, j + 1) == at(a, i)) {
                j += 1;
            } else if (at(b, j + 2) == at(a, i)) {
                j += 2;
            }
        }
        ++i;
        ++j;
    }
    // Tails of unequal length left after the loop add 2.
    if (la - i != lb - j)
        n += 2;
    // A loop that ended at or before position 5 in either key adds 2; for example, "abcd" against
    // itself ends at 5 and gives 2.
    if (i <= 5 || j <= 5)
        n += 2;
    return static_cast<std::uint16_t>(qMin(n, 0xFFFF));
}

QString EscapeCatalogueText(const QString& text)
{
    QString stored = text;
    // A double quote and an apostrophe are stored alike, so unescaping returns both as an
    // apostrophe. The text is cut after escaping, so each "ßß" counts as two of the 50 characters.
    stored.replace(QLatin1Char('\''), EscapedQuote);
    stored.replace(QLatin1Char('"'), EscapedQuote);
    return CutText(stored, 50);
}

QString UnescapeCatalogueText(const QString& stored)
{
    QString text = stored;
    return text.replace(EscapedQuote, QStringLiteral("'"));
}

QString StoredArtistKey(const QString& escapedName)
{
    const QString key = SearchKey(escapedName);
    if (!key.isEmpty())
        return key;
    return CutText(QLatin1Char('#') + escapedName, 50);
}

QString CutText(const QString& text, int count)
{
    qsizetype units = 0;
    for (int taken = 0; taken < count && units < text.size(); ++taken)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return text.left(units);
}
