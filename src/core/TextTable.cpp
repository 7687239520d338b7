/*
 * Serves the numbered texts of the program. groups() builds the whole table once from
 * textTableContent() in a function-local static and returns a read-only reference to it, and
 * text() picks one entry by group and index. When Language::isEnglish() holds, text() translates
 * each ';'-separated item on its own, using the group's name as the translation context, so item
 * positions do not move. items() and item() split that result with SplitTexts().
 */
#include "core/TextTable.h"

#include "core/Language.h"

#include <QtGlobal>

const std::array<QStringList, TextTable::GroupCount>& TextTable::groups()
{
    // Built once from the compiled-in texts and only read afterwards.
    static const std::array<QStringList, GroupCount> table = textTableContent();
    return table;
}

// Only forces the first call of groups(), so the table is built at this moment rather than at the
// first lookup.
void TextTable::Schrift()
{
    groups();
}

QString TextTable::text(Group group, int entry)
{
    const QStringList& texts = groups().at(static_cast<size_t>(group));
    Q_ASSERT_X(entry >= 0 && entry < texts.size(), "TextTable::text", "entry out of range");
    // QStringList::value gives an empty string for an entry outside the list when the assertion
    // above is compiled out.
    const QString german = texts.value(entry);
    if (!Language::isEnglish())
        return german;
    // Item by item, so the English keeps every item in its place.
    const QByteArray context = groupName(group).toLatin1();
    QStringList pieces = german.split(QLatin1Char(';'));
    for (QString& piece : pieces)
        piece = Language::translate(context.constData(), piece);
    return pieces.join(QLatin1Char(';'));
}

QStringList TextTable::items(Group group, int entry)
{
    return SplitTexts(text(group, entry));
}

QString TextTable::item(Group group, int entry, int itemIndex)
{
    return items(group, entry).value(itemIndex);
}

int TextTable::entryCount(Group group)
{
    return static_cast<int>(groups().at(static_cast<size_t>(group)).size());
}

QString TextTable::groupName(Group group)
{
    // Indexed by the Group value, so this order must follow the enum order; each name is also the
    // translation context that text() uses.
    static const char* const names[GroupCount] = {"dbAufnahme", "dbBouquets", "dbBouquet", "dbChannellist",
        "dbChannels", "dbDLprogress", "dbEinstellungen", "dbfrmAbout", "dbfrmDevices", "dbfrmExtern",
        "dbfrmSub", "dbfrmVBLame", "dbfrmWaveEdit", "dbmBouquet", "dbmp3Ordner", "dbInit",
        "dbInternet_Prozeduren", "dbLibrary", "dbSoftwareUL", "dbXML_Konvertieren"};
    return QString::fromLatin1(names[group]);
}

QStringList TextTable::SplitTexts(const QString& text)
{
    QString s = text;
    if (!s.endsWith(QLatin1Char(';')))
        s += QLatin1Char(';');
    // Splitting "a;b;" at ";" yields a, b and the trailing empty piece: n + 1 elements.
    return s.split(QLatin1Char(';'));
}
