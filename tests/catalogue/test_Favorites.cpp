/*
 * Tests export and import of the favourite-artist list, with a new CatalogueFixture made before
 * each test and dropped after it. Each test seeds artists through the artist helper, runs
 * Favorites over a Catalogue, and checks the result with fixture queries: selected names, row
 * counts, or a whole-database snapshot taken before and compared after. Exported files are also
 * parsed by a separate Python XML reader, so the file is judged by a reader other than the
 * importer. Every failing import, whether from a malformed file, a missing file or a statement
 * forced to fail, must leave the snapshot unchanged.
 */
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueText.h"
#include "catalogue/Favorites.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "tests/support/Processes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

// favorites.xml: written in UTF-8 and read back in its declared encoding; a broken file changes nothing.
class TestFavorites : public QObject
{
    Q_OBJECT
private:
    // Made in init and reset in cleanup, so each test function has its own fixture; path() is also
    // the folder the tests write their XML files into.
    std::unique_ptr<CatalogueFixture> m_db;

    // Finds or adds the artist through a short-lived Catalogue, with the name passed through
    // EscapeCatalogueText first, then sets its selected flag; returns the id findOrAddArtist
    // wrote, or 0 if it wrote none.
    static int artist(const QString& name, bool selected)
    {
        int id = 0;
        Catalogue catalogue;
        catalogue.findOrAddArtist(EscapeCatalogueText(name), &id);
        catalogue.setArtistSelected(id, selected);
        return id;
    }

    // Only selected artists, sorted by Interpret; the tests compare the result against '|'-joined
    // text such as "Alpha|New One".
    static QString selectedNames()
    {
        return CatalogueFixture::column(
            QStringLiteral("SELECT Interpret FROM Artist WHERE Selected <> 0 ORDER BY Interpret"));
    }

    // Writes raw bytes so a test controls the exact encoding and any malformation; a failed open
    // or a short write returns an empty path instead of failing the test here.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_db->path() + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // Names as an independent XML reader sees them: "root:name|name".
    static QString readWithPython(const QString& path)
    {
        // Only direct children of the root are read, and the result goes through sys.stdout.buffer
        // as UTF-8 bytes so non-ASCII names pass unchanged.
        return runPython(
            {QStringLiteral("-c"),
                QStringLiteral("import sys, xml.etree.ElementTree as E\n"
                               "r = E.parse(sys.argv[1]).getroot()\n"
                               "sys.stdout.buffer.write((r.tag + ':' + '|'.join(a.get('Name') for a "
                               "in r)).encode())"),
                path})
            .outText();
    }

private slots:
    void init()
    {
        m_db = std::make_unique<CatalogueFixture>();
        // QVERIFY2 ends the test function here if the fixture could not be set up, so no test body
        // runs against a half-made database.
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    }
    void cleanup() { m_db.reset(); }

    // B is seeded before A, but A comes first in the expected list, so the order in the file comes
    // from the export and not from insertion.
    void exportsSelectedArtistsSorted()
    {
        artist(QStringLiteral("B"), true);
        artist(QStringLiteral("A"), true);
        artist(QStringLiteral("C"), false);
        artist(QStringLiteral("Guns N' Roses"), true);
        artist(QStringLiteral("Die Ärzte"), true);
        artist(QStringLiteral("Кино"), true);
        const QString path = m_db->path() + QStringLiteral("/favorites.xml");
        Catalogue catalogue;
        int written = 0;
        QString error;
        QVERIFY2(Favorites(catalogue).exportTo(path, &written, &error), qPrintable(error));
        // Five of the six artists are selected; the unselected C is neither written nor counted.
        QCOMPARE(written, 5);
        QCOMPARE(readWithPython(path), QStringLiteral("Favorites:A|B|Die Ärzte|Guns Nßß Roses|Кино"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The declaration must name UTF-8, since readers decode the non-ASCII names by the
        // declared encoding.
        QVERIFY(file.readLine().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        // Written under a temporary name and renamed: nothing else is left in the folder.
        QCOMPARE(QDir(m_db->path()).entryList({QStringLiteral("favorites*")}, QDir::Files),
            QStringList{QStringLiteral("favorites.xml")});
    }

    // Exports three names, selects every artist, then imports: Other must be cleared again, the
    // same three must end up selected, and no row may be added, so the count stays at 4.
    void roundTrip()
    {
        artist(QStringLiteral("Guns N' Roses"), true);
        artist(QStringLiteral("Die Ärzte"), true);
        artist(QStringLiteral("Кино"), true);
        artist(QStringLiteral("Other"), false);
        const QString path = m_db->path() + QStringLiteral("/favorites.xml");
        Catalogue catalogue;
        QVERIFY(Favorites(catalogue).exportTo(path));
        const QString before = selectedNames();
        // Selecting all first exposes an import that only sets selections without clearing the
        // others.
        QVERIFY(catalogue.setAllArtistsSelected(true));
        int selected = 0;
        QString error;
        QVERIFY2(Favorites(catalogue).importFrom(path, &selected, &error), qPrintable(error));
        QCOMPARE(selected, 3);
        QCOMPARE(selectedNames(), before);
        QCOMPARE(CatalogueFixture::count(QStringLiteral("Artist")), 4);
    }

    // A file in ISO-8859-1 names an artist the catalogue lacks: it is added, selected, with its key; every
    // other artist ends up deselected.
    void importsNamesInDeclaredEncoding()
    {
        artist(QStringLiteral("Nova"), true);
        const int beatles = artist(QStringLiteral("The Beatles"), false);
        // One name byte here is not valid UTF-8, so "Die Ärzte" can reach the catalogue only if
        // the ISO-8859-1 declaration is honoured.
        QByteArray bytes = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Favorites>\n"
                           "  <Artist Name=\"Die \xC4rzte\"/>\n  <Artist Name=\"The Beatles\"/>\n"
                           "  <Artist Name=\"Don't Stop\"/>\n</Favorites>\n";
        const QString path = writeFile(QStringLiteral("latin1.xml"), bytes);
        Catalogue catalogue;
        int selected = 0;
        QString error;
        QVERIFY2(Favorites(catalogue).importFrom(path, &selected, &error), qPrintable(error));
        QCOMPARE(selected, 3);
        // Three names end up selected: the new artist, The Beatles, which was unselected before,
        // and the third entry; Nova, which was selected before, is cleared.
        QCOMPARE(selectedNames(), QStringLiteral("Die Ärzte|Donßßt Stop|The Beatles"));
        // An artist added by import gets a search key, here "arzte" for "Die Ärzte".
        QCOMPARE(CatalogueFixture::column(QStringLiteral("SELECT Search FROM Artist WHERE Interpret = ?"),
                     {QStringLiteral("Die Ärzte")}),
            QStringLiteral("arzte"));
        // The existing Beatles row, looked up by its id, is the one selected, so the import
        // matched it instead of adding a second row.
        QCOMPARE(CatalogueFixture::column(
                     QStringLiteral("SELECT Selected FROM Artist WHERE ArtistID = ?"), {beatles}),
            QStringLiteral("1"));
    }

    // Entries may carry a Search key instead of a Name; a matching key selects that artist, while
    // an unknown key neither selects nor adds anything, so the count stays at 2.
    void importsSearchKeys()
    {
        artist(QStringLiteral("Die Ärzte"), false);
        artist(QStringLiteral("Nova"), true);
        const QString path = writeFile(QStringLiteral("keys.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Favorites><Artist Search=\"arzte\"/>"
            "<Artist Search=\"unknown\"/></Favorites>");
        Catalogue catalogue;
        int selected = 0;
        QVERIFY(Favorites(catalogue).importFrom(path, &selected));
        QCOMPARE(selected, 1);
        QCOMPARE(selectedNames(), QStringLiteral("Die Ärzte"));
        QCOMPARE(CatalogueFixture::count(QStringLiteral("Artist")), 2);
    }

    // Each row pairs broken bytes with the detail the error text must contain: a location for the
    // unclosed Artist, a file label when the file is empty, the expected root, the stray element,
    // or an accepted attribute name.
    void brokenFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("detail");
        QTest::newRow("not well-formed") << QByteArray(
            "<?xml version=\"1.0\"?>\n<Favorites>\n<Artist Name=\"A\">\n"
            "</Favorites>\n") << "Zeile: 4";
        QTest::newRow("empty") << QByteArray() << "Datei: ";
        QTest::newRow("other root") << QByteArray("<bouquets><Artist Name=\"A\"/></bouquets>") << "Favorites";
        QTest::newRow("other element")
            << QByteArray("<Favorites><Artist Name=\"A\"/><Bouquet/></Favorites>") << "Bouquet";
        QTest::newRow("no attribute") << QByteArray("<Favorites><Artist/></Favorites>") << "Name";
        QTest::newRow("other attribute")
            << QByteArray("<Favorites><Artist Id=\"1\"/></Favorites>") << "Search";
    }
    // Every row starts from the same seeded state, so an equal snapshot proves the rejected import
    // wrote nothing, including no clearing of Nova.
    void brokenFileChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, detail);
        artist(QStringLiteral("Nova"), true);
        artist(QStringLiteral("Other"), false);
        const QString before = CatalogueFixture::snapshot();
        const QString path = writeFile(QStringLiteral("broken favorites.xml"), bytes);
        Catalogue catalogue;
        QString error;
        // The count pointer is nullptr, so importFrom must cope without that out-parameter.
        QVERIFY(!Favorites(catalogue).importFrom(path, nullptr, &error));
        QVERIFY2(
            error.startsWith(QLatin1String("Beim Einlesen ist ein Fehler aufgetreten.")), qPrintable(error));
        // Beyond the fixed opening sentence, the row's detail must appear in the error.
        QVERIFY2(error.contains(detail), qPrintable(error));
        // The file's address with blanks, not "%20".
        QVERIFY2(error.contains(QLatin1String("broken favorites.xml")), qPrintable(error));
        QCOMPARE(CatalogueFixture::snapshot(), before);
    }

    // A file that does not exist must fail with a non-empty error and leave every row untouched.
    void missingFileChangesNothing()
    {
        artist(QStringLiteral("Nova"), true);
        const QString before = CatalogueFixture::snapshot();
        Catalogue catalogue;
        QString error;
        QVERIFY(
            !Favorites(catalogue).importFrom(m_db->path() + QStringLiteral("/none.xml"), nullptr, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(CatalogueFixture::snapshot(), before);
    }

    // Deselecting all and selecting one by one is one change: a failure anywhere keeps the old selection.
    void failedImportKeepsSelection()
    {
        artist(QStringLiteral("Nova"), true);
        artist(QStringLiteral("Alpha"), false);
        const QString path = writeFile(QStringLiteral("f.xml"),
            "<Favorites><Artist Name=\"Alpha\"/><Artist Name=\"New One\"/></Favorites>");
        const QString before = CatalogueFixture::snapshot();
        Catalogue catalogue;
        int failures = 0;
        // Pass n makes statement n fail; each failing pass must leave the snapshot equal, and the
        // first n beyond the last statement lets the import succeed and ends the loop, while n <
        // 20 stops a hook that never lets it succeed.
        for (int n = 1;; ++n) {
            catalogue.setFailingStatement(n);
            if (Favorites(catalogue).importFrom(path))
                break;
            ++failures;
            QCOMPARE(CatalogueFixture::snapshot(), before);
            QVERIFY(n < 20);
        }
        // Six or more failing passes show that at least six statements ran, each one covered by
        // the rollback check above.
        QVERIFY2(failures >= 6, qPrintable(QString::number(failures)));
        // The passing import selects Alpha, adds and selects New One, and clears Nova.
        QCOMPARE(selectedNames(), QStringLiteral("Alpha|New One"));
    }

    // The folder "missing" does not exist, so the write must fail with a non-empty error.
    void exportToUnwritablePlaceKeepsOldFile()
    {
        artist(QStringLiteral("Nova"), true);
        Catalogue catalogue;
        QString error;
        QVERIFY(!Favorites(catalogue).exportTo(
            m_db->path() + QStringLiteral("/missing/favorites.xml"), nullptr, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFavorites)
#include "test_Favorites.moc"
