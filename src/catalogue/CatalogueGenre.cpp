#include "catalogue/CatalogueGenre.h"

#include "catalogue/CatalogueTexts.h"

namespace {
constexpr int HighestGenre = 254;

int parseNumber(const QString& digits)
{
    if (digits.isEmpty() || digits.size() > 3)
        return CatalogueGenre::None;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return CatalogueGenre::None;
    }
    const int value = digits.toInt();
    return value <= HighestGenre ? value : CatalogueGenre::None;
}

// The text table never changes during a run; splitting its entry for every tag read cost a tenth of a
// collection scan.
const QStringList& genreNames()
{
    static const QStringList names = CatalogueTexts::genreNames();
    return names;
}
} // namespace

int CatalogueGenre::number(const QString& text)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return None;
    if (value.startsWith(QLatin1Char('('))) {
        const qsizetype close = value.indexOf(QLatin1Char(')'));
        if (close > 1) {
            const int inParentheses = parseNumber(value.mid(1, close - 1));
            if (inParentheses != None)
                return inParentheses;
        }
        // "(RX)", "(CR)" and the like: a refinement after them may still name a genre.
        if (close > 0 && close + 1 < value.size())
            return number(value.mid(close + 1));
        return None;
    }
    if (value.at(0).isDigit())
        return parseNumber(value);
    const QStringList& names = genreNames();
    for (int i = 0; i < names.size() && i <= HighestGenre; ++i) {
        if (!names.at(i).isEmpty() && names.at(i).compare(value, Qt::CaseInsensitive) == 0)
            return i;
    }
    return None;
}

QString CatalogueGenre::stored(int genre)
{
    if (genre < 0 || genre > HighestGenre)
        return QString();
    return QLatin1Char('(') + QString::number(genre) + QLatin1Char(')');
}

QString CatalogueGenre::normalised(const QString& text)
{
    return stored(number(text));
}

QString CatalogueGenre::displayName(const QString& text)
{
    const int genre = number(text);
    if (genre == None) {
        // A name the list lacks is stored as its text and shown as it is.
        const QString value = text.trimmed();
        return value.startsWith(QLatin1Char('(')) || (!value.isEmpty() && value.at(0).isDigit()) ? QString()
                                                                                                 : value;
    }
    const QString name = genreNames().value(genre);
    return name.isEmpty() ? QString::number(genre) : name;
}
