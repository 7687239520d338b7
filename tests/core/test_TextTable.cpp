/*
 * Checks TextTable: how SplitTexts cuts a semicolon-separated text into items, how many entries
 * each text group holds, and that the texts the start, database and settings code shows are not
 * blank. It also checks that an item index past the end yields an empty string.
 */
#include "core/TextTable.h"

#include <QTest>

class TestTextTable : public QObject
{
    Q_OBJECT
private slots:
    void splitTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        auto l = [](std::initializer_list<const char*> items) {
            QStringList out;
            for (const char* s : items)
                out << QString::fromUtf8(s);
            return out;
        };
        // Every result ends with one extra empty item after the last piece, so "a;b;c" gives four
        // items and "a;b;" gives three.
        QTest::newRow("three items") << QStringLiteral("a;b;c") << l({"a", "b", "c", ""});
        QTest::newRow("trailing separator") << QStringLiteral("a;b;") << l({"a", "b", ""});
        // A null text still gives two empty items, the same as ";" in the row after next.
        QTest::newRow("empty") << QString() << l({"", ""});
        QTest::newRow("single") << QStringLiteral("x") << l({"x", ""});
        QTest::newRow("only separator") << QStringLiteral(";") << l({"", ""});
        QTest::newRow("empty middle") << QStringLiteral("a;;b") << l({"a", "", "b", ""});
        // Blanks around the separators are kept; SplitTexts does not trim.
        QTest::newRow("blanks kept") << QStringLiteral(" a ; b") << l({" a ", " b", ""});
    }

    void splitTexts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QCOMPARE(TextTable::SplitTexts(text), items);
    }

    void groupSizes_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("count");
        // Expected entry counts indexed by group number. The loop reads sizes[g] for every group
        // below GroupCount, so this list must stay in step with the groups.
        const int sizes[] = {9, 10, 15, 7, 29, 8, 8, 6, 2, 1, 3, 7, 4, 1, 1, 8, 7, 5, 12, 12};
        for (int g = 0; g < TextTable::GroupCount; ++g) {
            // The group's name becomes the row tag, so a failure names the group.
            const QByteArray name = TextTable::groupName(static_cast<TextTable::Group>(g)).toLatin1();
            QTest::newRow(name.constData()) << g << sizes[g];
        }
    }

    void groupSizes()
    {
        QFETCH(int, group);
        QFETCH(int, count);
        QCOMPARE(TextTable::entryCount(static_cast<TextTable::Group>(group)), count);
    }

    void namedTextsAreGerman()
    {
        TextTable::Schrift();
        // Texts the start, database and settings code shows must be real text, not placeholders.
        const QList<QPair<TextTable::Group, int>> used = {{TextTable::dbEinstellungen, 0},
            {TextTable::dbEinstellungen, 2}, {TextTable::dbEinstellungen, 3}, {TextTable::dbEinstellungen, 4},
            {TextTable::dbEinstellungen, 5}, {TextTable::dbEinstellungen, 6}, {TextTable::dbEinstellungen, 7},
            {TextTable::dbfrmAbout, 5}, {TextTable::dbInit, 0}, {TextTable::dbInit, 1},
            {TextTable::dbInit, 2}, {TextTable::dbInit, 3}, {TextTable::dbInit, 4},
            {TextTable::dbChannels, 6}, {TextTable::dbBouquet, 0}, {TextTable::dbBouquet, 1}};
        for (const auto& [group, entry] : used)
            QVERIFY2(!TextTable::text(group, entry).trimmed().isEmpty(),
                qPrintable(TextTable::groupName(group) + QString::number(entry)));
        // Entry 2 of dbfrmAbout is a list text with at least six items, of which the first five
        // must be non-empty.
        const QStringList notice = TextTable::items(TextTable::dbfrmAbout, 2);
        QVERIFY(notice.size() >= 6);
        for (int i = 0; i < 5; ++i)
            QVERIFY(!notice.at(i).isEmpty());
        // An item index past the end yields an empty string rather than failing.
        QCOMPARE(TextTable::item(TextTable::dbfrmAbout, 2, 99), QString());
    }
};

QTEST_GUILESS_MAIN(TestTextTable)
#include "test_TextTable.moc"
