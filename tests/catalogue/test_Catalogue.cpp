/*
 * Tests how the catalogue enters, reuses, edits, cleans up and deletes recordings, each on a new
 * database. Most tests enter recordings through Catalogue::enterRecording. Some first insert
 * collection-only titles straight into mp3titel. Results are read back through TrackQuery, through
 * the fixture's column and count helpers, or by comparing CatalogueFixture::snapshot text before
 * and after. The failure tests call setFailingStatement to make the nth statement of an operation
 * fail, then use snapshots to prove no row or id counter moved.
 */
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueText.h"
#include "catalogue/TrackQuery.h"
#include "tests/catalogue/CatalogueFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Entering and removing recordings, the artist rows, the clean-up, and that every change is whole.
class TestCatalogue : public QObject
{
    Q_OBJECT
private:
    // Replaced in init and reset in cleanup, so each test function and each data row starts from
    // an empty catalogue; tests that need the test folder read m_db->path().
    std::unique_ptr<CatalogueFixture> m_db;

    // Year, genre and date are fixed so tests vary only artist, title, album and base name; the
    // fixed date is what entersNewRecording expects back, in ISO form, as "created".
    static Catalogue::Recording recording(const QString& interpret, const QString& titel,
        const QString& album = QString(), const QString& baseName = QStringLiteral("track"))
    {
        Catalogue::Recording r;
        r.interpret = interpret;
        r.titel = titel;
        r.album = album;
        r.jahr = QStringLiteral("1990");
        r.genre = QStringLiteral("(17)");
        r.baseName = baseName;
        r.date = QDate(2026, 12, 13);
        return r;
    }

    // A failed entry does not fail the test here; it only logs the error and returns the result as
    // it stands, so each caller judges success by the id or alreadyRecorded it checks.
    static Catalogue::EnterResult enter(const Catalogue::Recording& r)
    {
        Catalogue::EnterResult result;
        QString error;
        if (!Catalogue().enterRecording(r, &result, &error))
            qWarning("%s", qPrintable(error));
        return result;
    }

    // A title known from the collection only, as the scan leaves it.
    static int collectionTitle(const QString& interpret, const QString& titel, const QVariant& album)
    {
        int artistId = 0;
        // The artist and title are escaped before storing, the same way entered text is stored
        // (apostropheStoredEscapedShownPlain shows the stored form), so later recordings match
        // them.
        Catalogue().findOrAddArtist(EscapeCatalogueText(interpret), &artistId);
        CatalogueFixture::exec(
            QStringLiteral("INSERT INTO mp3titel (ArtistID, Titel, Album) VALUES (?, ?, ?)"),
            {artistId, EscapeCatalogueText(titel), album});
        // MAX(id) is the row just inserted, because the database is new for each test and nothing
        // else writes to it meanwhile.
        return CatalogueFixture::column(QStringLiteral("SELECT MAX(id) FROM mp3titel")).toInt();
    }

private slots:
    void init()
    {
        m_db = std::make_unique<CatalogueFixture>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    }
    void cleanup() { m_db.reset(); }

    void entersNewRecording()
    {
        const auto result = enter(recording(QStringLiteral("Nova"), QStringLiteral("Blue Day"),
            QStringLiteral("Sea"), QStringLiteral("Nova - Blue Day")));
        QVERIFY(!result.alreadyRecorded);
        QVERIFY(result.id > 0);
        // The search key is derived from the name: "Nova" gives "nova".
        QCOMPARE(CatalogueFixture::column(QStringLiteral("SELECT Interpret || '/' || Search FROM Artist")),
            QStringLiteral("Nova/nova"));
        TrackRow row;
        bool found = false;
        QVERIFY(TrackQuery().byId(result.id, &row, &found));
        QVERIFY(found);
        QCOMPARE(row.interpret, QStringLiteral("Nova"));
        QCOMPARE(row.titel, QStringLiteral("Blue Day"));
        QCOMPARE(row.album, QStringLiteral("Sea"));
        QCOMPARE(row.jahr, QStringLiteral("1990"));
        QCOMPARE(row.genre, QStringLiteral("(17)"));
        QCOMPARE(row.filename, QStringLiteral("Nova - Blue Day"));
        QVERIFY(!row.dupl);
        // An ISO date, whatever the locale says.
        QCOMPARE(row.created, QStringLiteral("2026-12-13"));
    }

    void reusesCollectionTitleAndGivesItBack_data()
    {
        QTest::addColumn<QVariant>("storedAlbum");
        QTest::addColumn<QString>("recordedAlbum");
        QTest::newRow("same album") << QVariant(QStringLiteral("Sea")) << QStringLiteral("Sea");
        // A null album and an empty album are the same album (a null never matching recorded it again).
        QTest::newRow("no album") << QVariant(QMetaType(QMetaType::QString)) << QString();
    }
    // The recording differs from the collection title only in case. It reuses that row rather than
    // adding one: Dupl becomes 1 and Filename takes the base name "track".
    void reusesCollectionTitleAndGivesItBack()
    {
        QFETCH(QVariant, storedAlbum);
        QFETCH(QString, recordedAlbum);
        const int id = collectionTitle(QStringLiteral("Nova"), QStringLiteral("Blue Day"), storedAlbum);
        const auto result
            = enter(recording(QStringLiteral("NOVA"), QStringLiteral("blue day"), recordedAlbum));
        QCOMPARE(result.id, id);
        QCOMPARE(CatalogueFixture::count(QStringLiteral("mp3titel")), 1);
        QCOMPARE(CatalogueFixture::count(QStringLiteral("Artist")), 1);
        QCOMPARE(CatalogueFixture::column(QStringLiteral("SELECT Dupl || '/' || Filename FROM mp3titel")),
            QStringLiteral("1/track"));

        // Deleting a reused collection title keeps the row and gives it back: Dupl returns to 0
        // and Filename becomes empty.
        QVERIFY(Catalogue().DeleteCatalogueTrack(id, m_db->path()));
        QCOMPARE(CatalogueFixture::column(QStringLiteral("SELECT Dupl || '/' || Filename FROM mp3titel")),
            QStringLiteral("0/"));
    }

    // Same artist and title but a different album ("Sky" against "Sea") counts as another title,
    // so a second row is added.
    void otherAlbumIsAnotherTitle()
    {
        collectionTitle(QStringLiteral("Nova"), QStringLiteral("Blue Day"), QStringLiteral("Sea"));
        const auto result
            = enter(recording(QStringLiteral("Nova"), QStringLiteral("Blue Day"), QStringLiteral("Sky")));
        QVERIFY(!result.alreadyRecorded);
        QCOMPARE(CatalogueFixture::count(QStringLiteral("mp3titel")), 2);
    }

    // "Blue  Day!" still matches "Blue Day" despite the doubled space and punctuation. The result
    // has alreadyRecorded set and id 0. The unchanged snapshot also covers the sqlite_sequence
    // counters, so not even an id was used.
    void secondRecordingWritesNothing()
    {
        QVERIFY(enter(recording(QStringLiteral("Nova"), QStringLiteral("Blue Day"))).id > 0);
        const QString before = CatalogueFixture::snapshot();
        const auto second = enter(recording(
            QStringLiteral("Nova"), QStringLiteral("Blue  Day!"), QString(), QStringLiteral("other")));
        QVERIFY(second.alreadyRecorded);
        QCOMPARE(second.id, 0);
        QCOMPARE(CatalogueFixture::snapshot(), before);
    }

    void recordingWithoutTitle()
    {
        enter(recording(QStringLiteral("Nova"), QStringLiteral("Blue Day")));
        const auto result = enter(recording(QStringLiteral("Nova"), QString()));
        QVERIFY(result.id > 0);
        // A recording without a title is stored with ArtistID 0 and Titel "?", even though its
        // artist exists.
        QCOMPARE(
            CatalogueFixture::column(
                QStringLiteral("SELECT ArtistID || '/' || Titel FROM mp3titel WHERE id = ?"), {result.id}),
            QStringLiteral("0/?"));
        // Without an artist: the same row, and no artist row is made.
        const auto noArtist = enter(recording(QString(), QStringLiteral("Blue Day")));
        QCOMPARE(
            CatalogueFixture::column(
                QStringLiteral("SELECT ArtistID || '/' || Titel FROM mp3titel WHERE id = ?"), {noArtist.id}),
            QStringLiteral("0/?"));
        QCOMPARE(CatalogueFixture::count(QStringLiteral("Artist")), 1);
        // Titles without an artist are part of the catalogue query.
        QVector<TrackRow> rows;
        QVERIFY(TrackQuery().withFile(&rows));
        // Three rows: the first Blue Day, plus the two ArtistID 0 rows, which the catalogue query
        // still returns.
        QCOMPARE(rows.size(), 3);
    }

    void apostropheStoredEscapedShownPlain()
    {
        const auto result = enter(recording(QStringLiteral("Guns N' Roses"), QStringLiteral("Don't Stop")));
        TrackRow row;
        bool found = false;
        QVERIFY(TrackQuery().byId(result.id, &row, &found) && found);
        // Apostrophes are stored as "ßß" and UnescapeCatalogueText turns them back; the interpret
        // gets the same escaping.
        QCOMPARE(row.titel, QStringLiteral("Donßßt Stop"));
        QCOMPARE(UnescapeCatalogueText(row.titel), QStringLiteral("Don't Stop"));
        QCOMPARE(row.interpret, QStringLiteral("Guns Nßß Roses"));
    }

    // Album and year longer than their columns are cut instead of losing the track.
    void longAlbumAndYearAreCut()
    {
        Catalogue::Recording r
            = recording(QStringLiteral("Nova"), QStringLiteral("Blue Day"), QString(70, QLatin1Char('a')));
        r.jahr = QStringLiteral("1990 (Remastered 2011 Deluxe)");
        const auto result = enter(r);
        QVERIFY(result.id > 0);
        // Traced: the 70-character album is stored as 50 characters, and the year is cut to its
        // first 20 characters, "1990 (Remastered 201".
        QCOMPARE(
            CatalogueFixture::column(QStringLiteral("SELECT length(Album) || '/' || Jahr FROM mp3titel")),
            QStringLiteral("50/1990 (Remastered 201"));
    }

    // Names without a search key never match one another; each keeps its own name.
    void artistsWithoutKeyStayApart()
    {
        const auto a = enter(recording(QStringLiteral("Сплин"), QStringLiteral("Орбит без сахара")));
        const auto b = enter(recording(QStringLiteral("Кино"), QStringLiteral("Группа крови")));
        const auto c = enter(recording(QStringLiteral("Кино"), QStringLiteral("Звезда по имени Солнце")));
        QVERIFY(a.id > 0 && b.id > 0 && c.id > 0);
        // Three recordings give two artist rows: both Кино entries end in one row, while Сплин
        // stays separate.
        QCOMPARE(CatalogueFixture::column(QStringLiteral("SELECT Interpret FROM Artist ORDER BY ArtistID")),
            QStringLiteral("Сплин|Кино"));
        TrackRow row;
        bool found = false;
        QVERIFY(TrackQuery().byId(b.id, &row, &found) && found);
        QCOMPARE(row.interpret, QStringLiteral("Кино"));
        QCOMPARE(row.titel, QStringLiteral("Группа крови"));
        // The non-Latin titles have no key either: still two titles, not one.
        QCOMPARE(CatalogueFixture::count(QStringLiteral("mp3titel")), 3);
        // Every one of the three rows keeps its base name, so none was reported as already
        // recorded.
        QCOMPARE(
            CatalogueFixture::column(QStringLiteral("SELECT COUNT(*) FROM mp3titel WHERE Filename <> ''")),
            QStringLiteral("3"));
    }

    // Each input form on the left is expected to be stored as the value on the right; "(255)" and
    // an unknown name both store NULL.
    void genreStoredInOneForm_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("stored");
        QTest::newRow("stored form") << "(17)"
                                     << "(17)";
        QTest::newRow("number") << "17"
                                << "(17)";
        QTest::newRow("name") << "Rock"
                              << "(17)";
        QTest::newRow("none") << "(255)"
                              << "NULL";
        QTest::newRow("unknown") << "Deutschrock"
                                 << "NULL";
    }
    void genreStoredInOneForm()
    {
        QFETCH(QString, genre);
        QFETCH(QString, stored);
        Catalogue::Recording r = recording(QStringLiteral("Nova"), QStringLiteral("Blue Day"));
        r.genre = genre;
        QVERIFY(enter(r).id > 0);
        // NULL here is the text the column helper returns for a null value, as in the snapshot.
        QCOMPARE(CatalogueFixture::column(QStringLiteral("SELECT Genre FROM mp3titel")), stored);
    }

    // A deleted id never names another track: its margin file name cannot come back.
    void idsAreNeverReused()
    {
        const int first = enter(recording(QStringLiteral("A"), QStringLiteral("One"))).id;
        const int second = enter(recording(QStringLiteral("B"), QStringLiteral("Two"))).id;
        // The deleted id is the highest one, the only case where plain max-plus-one numbering
        // would hand it out again.
        QVERIFY(Catalogue().DeleteCatalogueTrack(second, m_db->path()));
        Database::closeShared();
        // Closing, running FinishDatabase and reopening means the check covers ids across that
        // round trip, not only within one open connection.
        QVERIFY(Database::FinishDatabase(AppState::AppFolder(), AppState::DbPath(), false));
        QVERIFY(Database::openShared(AppState::DbPath()));
        const int third = enter(recording(QStringLiteral("C"), QStringLiteral("Three"))).id;
        QVERIFY(first < second);
        QVERIFY2(third > second, qPrintable(QStringLiteral("%1 %2").arg(second).arg(third)));
    }

    void deleteRemovesMarginFileOnly()
    {
        const QString folder = m_db->path() + QStringLiteral("/rec");
        QVERIFY(QDir().mkpath(folder));
        const int id = enter(recording(QStringLiteral("Nova"), QStringLiteral("Blue Day"))).id;
        // The margin file is named "_" plus the id; the track file is named after the base name
        // "track".
        const QString margin = folder + QStringLiteral("/_%1.wav").arg(id);
        const QString track = folder + QStringLiteral("/track.wav");
        for (const QString& path : {margin, track}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(Catalogue().DeleteCatalogueTrack(id, folder));
        QCOMPARE(CatalogueFixture::count(QStringLiteral("mp3titel")), 0);
        // Deleting removes the margin file but leaves the track file.
        QVERIFY(!QFile::exists(margin));
        QVERIFY(QFile::exists(track));
        // An id that is gone: nothing to do, no error.
        QString error;
        // Deleting an id that no longer exists still returns true.
        QVERIFY(Catalogue().DeleteCatalogueTrack(id, folder, &error));
    }

    // Every statement of an entry fails once in turn; each time nothing at all changes.
    void failedEntryChangesNothing_data()
    {
        QTest::addColumn<bool>("collection");
        QTest::newRow("new artist and title") << false;
        QTest::newRow("collection title reused") << true;
    }
    void failedEntryChangesNothing()
    {
        QFETCH(bool, collection);
        enter(recording(QStringLiteral("Other"), QStringLiteral("Song")));
        if (collection)
            collectionTitle(
                QStringLiteral("Nova"), QStringLiteral("Blue Day"), QVariant(QMetaType(QMetaType::QString)));
        const QString before = CatalogueFixture::snapshot();
        Catalogue catalogue;
        int failures = 0;
        // Fails statement 1, then 2, and so on until an entry succeeds. Each failure must report
        // an error and leave the snapshot unchanged. The n < 10 guard ends the loop if entries
        // never succeed.
        for (int n = 1;; ++n) {
            catalogue.setFailingStatement(n);
            Catalogue::EnterResult result;
            QString error;
            if (catalogue.enterRecording(
                    recording(QStringLiteral("Nova"), QStringLiteral("Blue Day")), &result, &error))
                break;
            QVERIFY(!error.isEmpty());
            ++failures;
            QCOMPARE(CatalogueFixture::snapshot(), before);
            QVERIFY(n < 10);
        }
        // The new-artist case fails four times, one more than the collection case, where "Nova"
        // and the title row already exist.
        QCOMPARE(failures, collection ? 3 : 4);
        QVERIFY(CatalogueFixture::snapshot() != before);
    }

    // A statement refused by the database itself rolls the whole entry back.
    void refusedInsertRollsBackArtist()
    {
        // The temporary trigger aborts every insert into mp3titel with the message "refused",
        // after the entry has already added its artist.
        QVERIFY(CatalogueFixture::exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON mp3titel "
                                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        Catalogue::EnterResult result;
        QString error;
        QVERIFY(!Catalogue().enterRecording(
            recording(QStringLiteral("Nova"), QStringLiteral("Blue Day")), &result, &error));
        QVERIFY2(error.contains(QLatin1String("refused")), qPrintable(error));
        // No artist row survives: the artist insert made earlier in the same entry was rolled back
        // with the refused title insert.
        QCOMPARE(CatalogueFixture::count(QStringLiteral("Artist")), 0);
    }

    void cleanUpKeepsRecordingsWithFiles()
    {
        // The fixture, in order: a recording with a file; a collection-only title of the same
        // artist; a collection title reused by a recording (Dupl 1); a collection-only title of
        // its own artist; and a recording that is then marked encoded.
        const int recorded = enter(recording(QStringLiteral("Nova"), QStringLiteral("Blue Day"))).id;
        collectionTitle(QStringLiteral("Nova"), QStringLiteral("Red Night"), QStringLiteral("Sea"));
        const int dupl = collectionTitle(
            QStringLiteral("Lonely"), QStringLiteral("Song"), QVariant(QMetaType(QMetaType::QString)));
        QCOMPARE(enter(recording(QStringLiteral("Lonely"), QStringLiteral("Song"))).id, dupl);
        collectionTitle(QStringLiteral("Gone"), QStringLiteral("Away"), QStringLiteral("X"));
        const int encoded = enter(recording(QStringLiteral("Encoded"), QStringLiteral("Done"))).id;
        QVERIFY(Catalogue().markEncoded(encoded, QDate(2026, 12, 14)));

        QString before = CatalogueFixture::snapshot();
        Catalogue catalogue;
        // Each of the first three cleanUp statements is failed in turn, and each time the clean-up
        // must return false and change nothing.
        for (int n = 1; n <= 3; ++n) {
            catalogue.setFailingStatement(n);
            QVERIFY(!catalogue.cleanUp());
            QCOMPARE(CatalogueFixture::snapshot(), before);
        }
        // Zero switches statement failures off.
        catalogue.setFailingStatement(0);
        QVERIFY(catalogue.cleanUp());
        // Only the recording and the reused title stay, both now with Dupl 0. The encoded row goes
        // with the collection-only titles; editorAndEncoderChanges shows that marking a row
        // encoded empties its Filename.
        QCOMPARE(
            CatalogueFixture::column(QStringLiteral("SELECT id || '/' || Dupl FROM mp3titel ORDER BY id")),
            QStringLiteral("%1/0|%2/0").arg(recorded).arg(dupl));
        // Artists left with no titles ("Gone", "Encoded") are removed; the result is sorted by
        // name.
        QCOMPARE(CatalogueFixture::column(QStringLiteral("SELECT Interpret FROM Artist ORDER BY Interpret")),
            QStringLiteral("Lonely|Nova"));
        // The former collection title is now an ordinary recording: deleting it deletes the row.
        QVERIFY(catalogue.DeleteCatalogueTrack(dupl, m_db->path()));
        QCOMPARE(CatalogueFixture::count(QStringLiteral("mp3titel")), 1);
    }

    void editorAndEncoderChanges()
    {
        const int id
            = enter(recording(QStringLiteral("Nova"), QStringLiteral("Blue Day"), QStringLiteral("Sea"))).id;
        QVERIFY(Catalogue().setEdited(id, true));
        QCOMPARE(
            CatalogueFixture::column(QStringLiteral("SELECT Bearbeitet FROM mp3titel")), QStringLiteral("1"));
        Catalogue::TrackFields fields;
        fields.artistId = 0;
        fields.titel = QStringLiteral("It's Blue");
        fields.genre = QStringLiteral("Jazz");
        // ArtistID 0, an escaped apostrophe and the genre name "Jazz" are stored as shown below,
        // in the one stored genre form.
        QVERIFY(Catalogue().saveTrackFields(id, fields));
        // Empty album and year boxes keep the stored values.
        QCOMPARE(CatalogueFixture::column(QStringLiteral("SELECT ArtistID || '/' || Titel || '/' || Album || "
                                                         "'/' || Jahr || '/' || Genre FROM mp3titel")),
            QStringLiteral("0/Itßßs Blue/Sea/1990/(8)"));
        QVERIFY(Catalogue().markEncoded(id, QDate(2027, 1, 2)));
        // markEncoded empties Filename, resets Bearbeitet to 0 and sets created to the given date
        // in ISO form.
        QCOMPARE(CatalogueFixture::column(
                     QStringLiteral("SELECT Filename || '/' || Bearbeitet || '/' || created FROM mp3titel")),
            QStringLiteral("/0/2027-01-02"));
    }

    void selection()
    {
        int a = 0, b = 0;
        Catalogue catalogue;
        QVERIFY(catalogue.findOrAddArtist(QStringLiteral("Beta"), &b));
        QVERIFY(catalogue.findOrAddArtist(QStringLiteral("Alpha"), &a));
        bool added = true;
        int again = 0;
        // "ALPHA!" finds "Alpha" despite case and punctuation, and added reports that no row was
        // made.
        QVERIFY(catalogue.findOrAddArtist(QStringLiteral("ALPHA!"), &again, &added));
        QCOMPARE(again, a);
        QVERIFY(!added);
        bool any = true;
        // Artists start unselected.
        QVERIFY(catalogue.anyArtistSelected(&any));
        QVERIFY(!any);
        QVERIFY(catalogue.setArtistSelected(b, true));
        QVector<ArtistRow> rows;
        QVERIFY(catalogue.artists(true, &rows));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().interpret, QStringLiteral("Beta"));
        QVERIFY(catalogue.setAllArtistsSelected(true));
        QVERIFY(catalogue.artists(true, &rows));
        QCOMPARE(rows.size(), 2);
        // Alpha comes first although Beta was added first, so the list is not in id order.
        QCOMPARE(rows.first().interpret, QStringLiteral("Alpha"));
    }
};

// The test runs without a GUI application; the moc include is needed because the Q_OBJECT class is
// defined in this .cpp file.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_Catalogue.moc"
