/*
 * Checks the catalogue's text rules in-process: search keys and their distances, the stored form
 * of texts and its length cut, stored artist keys, the reading of genre texts and the near-title
 * matching in DuplicateLookup. Most slots are table-driven: a _data slot adds named rows and the
 * slot of the same name checks each row. initTestCase calls TextTable::Schrift once before any row
 * runs.
 */
#include "catalogue/CatalogueGenre.h"
#include "catalogue/CatalogueText.h"
#include "catalogue/DuplicateLookup.h"
#include "core/TextTable.h"

#include <QTest>

// Search keys, key distances, the stored text form and the genre reading.
class TestCatalogueText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TextTable::Schrift(); }

    // Each row is labelled with its own input name.
    void searchKey_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        auto row = [](const char* name, const char* key) {
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(key);
        };
        // Case is folded and a leading The or Die is dropped; Ä and the spelling Ae both become a,
        // so Die Ärzte and Die Aerzte share the key arzte.
        row("The Beatles", "beatles");
        row("THE BEATLES", "beatles");
        row("Die Ärzte", "arzte");
        row("Die Aerzte", "arzte");
        // Punctuation turns into single spaces, and &, and and und vanish, so all three Simon
        // spellings give simon garfunkel.
        row("AC/DC", "ac dc");
        row("Simon & Garfunkel", "simon garfunkel");
        row("Simon and Garfunkel", "simon garfunkel");
        row("Simon und Garfunkel", "simon garfunkel");
        // An apostrophe vanishes whether typed or in its stored form ßß: Don't and Donßßt both
        // give dont, and Gunsßßn joins into gunsn.
        row("Guns N' Roses", "guns n roses");
        row("Gunsßßn Roses", "gunsn roses");
        // Keys are cut to 22 characters: of the 30 letters only a to v remain.
        row("abcdefghijklmnopqrstuvwxyzabcd", "abcdefghijklmnopqrstuv");
        row("Don't Stop", "dont stop");
        row("Donßßt Stop", "dont stop");
        row("Herbert Grönemeyer", "herbert gronemeyer");
        row("Herbert Groenemeyer", "herbert gronemeyer");
        // ö, ó and the oe spelling fold to o, while é and ñ stay as they are.
        row("Motörhead", "motorhead");
        row("Sigur Rós", "sigur ros");
        row("Beyoncé", "beyoncé");
        row("Mañana", "mañana");
        row("Earth, Wind & Fire", "earth wind fire");
        // Only a leading article goes: The The keeps one the.
        row("The The", "the");
        row("Die Toten Hosen", "toten hosen");
        row("  R.E.M.  ", "r e m");
        // A Cyrillic name, pure punctuation and the empty string all give an empty key.
        row("Сплин", "");
        row("!!!", "");
        row("", "");
    }
    void searchKey()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QCOMPARE(SearchKey(name), key);
    }

    void keyDistance_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("distance");
        QTest::newRow("equal, 5 characters") << "abcde"
                                             << "abcde" << 0;
        QTest::newRow("equal, long") << "herbert gronemeyer"
                                     << "herbert gronemeyer" << 0;
        // A letter missing at the end costs 2, unlike one missing inside, which costs 1.
        QTest::newRow("one missing at the end") << "beatles"
                                                << "beatle" << 2;
        QTest::newRow("one changed") << "abcdef"
                                     << "abxdef" << 1;
        QTest::newRow("one missing inside") << "abcdef"
                                            << "abdef" << 1;
        QTest::newRow("one extra inside") << "abdef"
                                          << "abcdef" << 1;
        QTest::newRow("double letter dropped") << "metallica"
                                               << "metalica" << 1;
        // Swapping two neighbours costs 2, as two changed letters.
        QTest::newRow("two swapped") << "abcdef"
                                     << "bacdef" << 2;
        // Equal keys of four characters still score 2, while equal keys of five or more score 0.
        QTest::newRow("equal, 4 characters") << "abba"
                                             << "abba" << 2;
        // Against an empty key the distance is 4.
        QTest::newRow("one empty") << ""
                                   << "beatles" << 4;
    }
    void keyDistance()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, distance);
        QCOMPARE(int(KeyDistance(a, b)), distance);
    }

    void escaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // Apostrophe and double quote are both stored as ßß, so unescaping cannot tell them apart
        // and returns an apostrophe for each.
        QTest::newRow("apostrophe") << "Don't Stop"
                                    << "Donßßt Stop"
                                    << "Don't Stop";
        QTest::newRow("double quote comes back as apostrophe") << "Say \"Hi\""
                                                               << "Say ßßHißß"
                                                               << "Say 'Hi'";
        QTest::newRow("umlauts untouched") << "Bläck Fööss"
                                           << "Bläck Fööss"
                                           << "Bläck Fööss";
        // Stored text is cut to 50 characters, and the cut text survives the round trip unchanged.
        QTest::newRow("cut to 50") << QString(60, QLatin1Char('x')) << QString(50, QLatin1Char('x'))
                                   << QString(50, QLatin1Char('x'));
    }
    void escaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(EscapeCatalogueText(text), stored);
        QCOMPARE(UnescapeCatalogueText(EscapeCatalogueText(text)), shown);
    }

    // Characters that need two UTF-16 units count once, as in the database, and are never split.
    void cutCountsCharacters()
    {
        // U+1D11E lies above U+FFFF, so each copy takes two UTF-16 units.
        const QString clef = QString::fromUcs4(U"\U0001D11E");
        QString text;
        for (int i = 0; i < 60; ++i)
            text += clef;
        const QString cut = CutText(text, 50);
        // 50 characters kept in 100 UTF-16 units: the cut counts code points, not units.
        QCOMPARE(cut.size(), 100);
        QCOMPARE(cut.toUcs4().size(), 50);
        // With a limit of 1 the pair after a is dropped whole instead of being split.
        QCOMPARE(CutText(QStringLiteral("a") + clef, 1), QStringLiteral("a"));
        // Escaping applies the same count of 50 characters.
        QCOMPARE(EscapeCatalogueText(text).toUcs4().size(), 50);
    }

    void storedArtistKey()
    {
        QCOMPARE(StoredArtistKey(QStringLiteral("The Beatles")), QStringLiteral("beatles"));
        // Names without a key keep apart and never equal a search key.
        QVERIFY(StoredArtistKey(QStringLiteral("Сплин")) != StoredArtistKey(QStringLiteral("Кино")));
        // Names without a search key get a stored key that starts with #.
        QVERIFY(StoredArtistKey(QStringLiteral("!!!")).startsWith(QLatin1Char('#')));
        // SearchKey of such a stored key is empty, so it can never turn into a key that searches
        // match.
        QCOMPARE(SearchKey(StoredArtistKey(QStringLiteral("!!!"))), QString());
    }

    void genre_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        // number accepts (n), a bare n, (n) followed by a name, and a known genre name in any
        // case; everything else gives -1.
        QTest::newRow("stored form") << "(17)" << 17;
        QTest::newRow("plain number") << "17" << 17;
        QTest::newRow("number with refinement") << "(17)Rock" << 17;
        QTest::newRow("name") << "Rock" << 17;
        QTest::newRow("name, other case") << "hip-hop" << 7;
        QTest::newRow("zero") << "(0)" << 0;
        QTest::newRow("blanks") << " (12) " << 12;
        // 255 and values above it are not genres.
        QTest::newRow("255 is none") << "(255)" << -1;
        QTest::newRow("out of range") << "300" << -1;
        QTest::newRow("unknown name") << "Deutschrock" << -1;
        // (RX) alone gives -1, but with a name after it the name decides the number.
        QTest::newRow("remix marker") << "(RX)" << -1;
        QTest::newRow("remix marker with name") << "(RX)Techno" << 18;
        // An unclosed bracket, empty text and digits followed by letters all give -1.
        QTest::newRow("unclosed") << "(17" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("number with letters") << "17a" << -1;
    }
    void genre()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QCOMPARE(CatalogueGenre::number(text), number);
        // normalised gives the stored (n) form for every accepted text and an empty string where
        // number gives -1.
        QCOMPARE(
            CatalogueGenre::normalised(text), number < 0 ? QString() : QStringLiteral("(%1)").arg(number));
    }

    void duplicateHints()
    {
        // Builds a track of artist 1; the genre defaults to empty.
        auto row = [](int id, const char* titel, const char* album, const char* genre = "") {
            TrackRow r;
            r.id = id;
            r.artistId = 1;
            r.titel = QString::fromUtf8(titel);
            r.album = QString::fromUtf8(album);
            r.genre = QString::fromUtf8(genre);
            return r;
        };
        // Help! and Help differ only in punctuation and so share a key; Greatest Hitz is one
        // letter from the Greatest Hits asked for.
        const QVector<TrackRow> titles{row(1, "Yellow Submarine", "Revolver"),
            row(2, "Help!", "Help", "(17)"), row(3, "Help", "Greatest Hitz"),
            row(4, "Something Else Entirely", "")};
        // The same title: matched, its genre taken; the closest other album suggested.
        DuplicateLookup::Hints hints
            = DuplicateLookup::find(titles, QStringLiteral("HELP"), QStringLiteral("Greatest Hits"));
        // Of the two tracks keyed help the result is id 2, the first in the list, and its genre
        // comes with it.
        QCOMPARE(hints.matchedTrackId, 2);
        QCOMPARE(hints.matchedGenre, QStringLiteral("(17)"));
        // No title suggestion is made when a title matched.
        QCOMPARE(hints.suggestTitel, QString());
        QCOMPARE(hints.suggestAlbum, QStringLiteral("Greatest Hitz"));
        // A misspelt title: suggested, not matched.
        hints = DuplicateLookup::find(titles, QStringLiteral("Yelow Submarine"), QString());
        QCOMPARE(hints.matchedTrackId, 0);
        QCOMPARE(hints.suggestTitel, QStringLiteral("Yellow Submarine"));
        // An empty album asks for no album suggestion.
        QCOMPARE(hints.suggestAlbum, QString());
        // Nothing close.
        hints = DuplicateLookup::find(
            titles, QStringLiteral("Penny Lane"), QStringLiteral("Magical Mystery Tour"));
        QCOMPARE(hints.matchedTrackId, 0);
        QCOMPARE(hints.suggestTitel, QString());
        QCOMPARE(hints.suggestAlbum, QString());
        // A title without a key matches only itself.
        const QVector<TrackRow> cyrillic{row(7, "Кукушка", ""), row(8, "Звезда", "")};
        // Both Cyrillic titles have empty keys, so only the exact text Звезда finds id 8 and
        // Группа крови finds nothing.
        QCOMPARE(DuplicateLookup::find(cyrillic, QStringLiteral("Звезда"), QString()).matchedTrackId, 8);
        QCOMPARE(
            DuplicateLookup::find(cyrillic, QStringLiteral("Группа крови"), QString()).matchedTrackId, 0);

        // Across both lists only Help! and Help form a near pair; the two Cyrillic titles with
        // empty keys are not paired with each other.
        const QVector<DuplicateLookup::Pair> pairs = DuplicateLookup::nearPairs(titles + cyrillic);
        QCOMPARE(pairs.size(), 1);
        QCOMPARE(pairs.first().first.id, 2);
        QCOMPARE(pairs.first().second.id, 3);
    }

    // Near titles of one artist form one group; a title of another artist or without an artist never joins.
    void duplicateGroups()
    {
        // artistId 0 is the track without an artist from the comment above.
        auto row = [](int id, int artistId, const char* titel) {
            TrackRow r;
            r.id = id;
            r.artistId = artistId;
            r.interpret = QStringLiteral("Artist %1").arg(artistId);
            r.titel = QString::fromUtf8(titel);
            return r;
        };
        // Help occurs under artists 1, 2 and 0 but pairs only within artist 1; Angel, Angels and
        // Angelz of artist 3 make one group of three.
        const QVector<TrackRow> rows{row(1, 1, "Yellow Submarine"), row(2, 1, "Help!"), row(3, 3, "Angel"),
            row(4, 1, "Help"), row(5, 2, "Help"), row(6, 0, "Help"), row(7, 3, "Angels"), row(8, 3, "Angelz"),
            row(9, 3, "Something Else Entirely")};
        QStringList groups;
        for (const DuplicateLookup::Group& group : DuplicateLookup::nearGroups(rows)) {
            QStringList ids;
            for (const TrackRow& r : group.rows)
                ids << QString::number(r.id);
            // Each group is flattened to interpret:ids for a single comparison.
            groups << group.interpret + QLatin1Char(':') + ids.join(QLatin1Char(','));
        }
        // The expected list also fixes the order of the groups and of the ids within each group.
        QCOMPARE(groups, (QStringList{QStringLiteral("Artist 1:2,4"), QStringLiteral("Artist 3:3,7,8")}));
    }

    void genreDisplayName()
    {
        // A stored number shows its genre name, plain text shows itself and an unknown number
        // shows its digits without brackets.
        QCOMPARE(CatalogueGenre::displayName(QStringLiteral("(17)")), QStringLiteral("Rock"));
        QCOMPARE(CatalogueGenre::displayName(QStringLiteral("Techno")), QStringLiteral("Techno"));
        QCOMPARE(CatalogueGenre::displayName(QStringLiteral("(200)")), QStringLiteral("200"));
        QCOMPARE(CatalogueGenre::displayName(QString()), QString());
    }
};

// No widgets are involved, so a core application is enough.
QTEST_GUILESS_MAIN(TestCatalogueText)
#include "test_CatalogueText.moc"
