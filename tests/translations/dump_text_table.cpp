// Prints every item of the text table as JSON lines {"group", "text"}: the German sources that the
// translation check compares with translations/kanalwerk_en.ts.
#include "core/TextTable.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main()
{
    for (int g = 0; g < TextTable::GroupCount; ++g) {
        const auto group = static_cast<TextTable::Group>(g);
        for (int entry = 0; entry < TextTable::entryCount(group); ++entry) {
            for (const QString& item : TextTable::text(group, entry).split(QLatin1Char(';'))) {
                if (item.trimmed().isEmpty())
                    continue;
                const QJsonObject line{
                    {QStringLiteral("group"), TextTable::groupName(group)}, {QStringLiteral("text"), item}};
                std::fputs(QJsonDocument(line).toJson(QJsonDocument::Compact).constData(), stdout);
                std::fputc('\n', stdout);
            }
        }
    }
    return 0;
}
