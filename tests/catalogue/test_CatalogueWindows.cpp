/*
 * Drives the catalogue's windows in-process, Tracklist, Library, DuplicateList and frmDelMissing,
 * by setting and clicking their widgets, then checks both the widgets and the rows stored in the
 * database. init builds a new CatalogueFixture before every slot and cleanup drops it, so each
 * slot starts with a fresh catalogue, while m_files and the MP3 tree made once in initTestCase are
 * shared. Modal dialogs are driven from zero-delay QTimer callbacks that run inside exec, and
 * message boxes are answered by MessageBoxResponder. record enters titles through Catalogue and
 * returns their ids, which slots use in plain SQL through CatalogueFixture.
 */
#include "catalogue/Catalogue.h"
#include "catalogue/Favorites.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "gui/catalogue/DuplicateList.h"
#include "gui/catalogue/Library.h"
#include "gui/catalogue/Tracklist.h"
#include "gui/catalogue/frmDelMissing.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "tests/support/MessageBoxResponder.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

// The track list, the library window and the missing-file question, driven as a user drives them.
class TestCatalogueWindows : public QObject
{
    Q_OBJECT
private:
    // Catalogue objects made in the slots are expected to work on the same database that
    // CatalogueFixture's queries read.
    std::unique_ptr<CatalogueFixture> m_db;
    QTemporaryDir m_files;
    QString m_tree;

    // Enters one recording with the base name artist - title and returns the new title id from
    // EnterResult.
    static int record(
        const QString& interpret, const QString& titel, const QString& album, const QString& genre)
    {
        Catalogue::Recording r;
        r.interpret = interpret;
        r.titel = titel;
        r.album = album;
        r.genre = genre;
        r.baseName = interpret + QStringLiteral(" - ") + titel;
        Catalogue::EnterResult result;
        Catalogue().enterRecording(r, &result);
        return result.id;
    }

    // Returns the first item whose text matches exactly, or nullptr, so callers check the result
    // before using it.
    static QListWidgetItem* item(QListWidget* list, const QString& text)
    {
        const auto found = list->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }

private slots:
    void initTestCase()
    {
        const QString base = m_files.filePath(QStringLiteral("base.mp3"));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                QStringLiteral("-i"), QStringLiteral("sine=duration=0.3"), QStringLiteral("-c:a"),
                QStringLiteral("libmp3lame"), QStringLiteral("-id3v2_version"), QStringLiteral("0"), base});
        // Base file and tree are made as in the commands test, here with QProcess directly; each
        // wait gives up after 60000 ms.
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
        m_tree = m_files.filePath(QStringLiteral("tree"));
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(KANALWERK_SOURCE_DIR "/tests/catalogue/make_mp3_tree.py"), base, m_tree});
        QVERIFY(python.waitForFinished(60000) && python.exitCode() == 0);
    }

    void init()
    {
        m_db = std::make_unique<CatalogueFixture>();
        // A fixture that cannot open fails the slot with its error text.
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    }
    void cleanup() { m_db.reset(); }

    void tracklistShowsTitlesOfOneArtist()
    {
        // The line edits named txTitel and txAlbum on the parent receive what the Cmd buttons
        // send, as the check after CmdTitel shows.
        QWidget opener;
        auto* txTitel = new QLineEdit(&opener);
        txTitel->setObjectName(QStringLiteral("txTitel"));
        auto* txAlbum = new QLineEdit(&opener);
        txAlbum->setObjectName(QStringLiteral("txAlbum"));
        const int first = record(QStringLiteral("Guns N' Roses"), QStringLiteral("Don't Cry"),
            QStringLiteral("Use Your Illusion I"), QStringLiteral("(17)"));
        const int second = record(QStringLiteral("Guns N' Roses"), QStringLiteral("Civil War"),
            QStringLiteral("Use Your Illusion II"), QStringLiteral("Metal"));
        record(QStringLiteral("Other"), QStringLiteral("Song"), QString(), QString());
        // The artist id is read back because record returns only the title id.
        const int artistId
            = CatalogueFixture::column(QStringLiteral("SELECT ArtistID FROM mp3titel WHERE id = ?"), {first})
                  .toInt();

        Tracklist tracklist(&opener);
        // The tag is the artist id and the second title id joined by a semicolon, ending in A; the
        // list opens on that artist with second selected.
        tracklist.setTag(QStringLiteral("%1;%2A").arg(artistId).arg(second));
        // The title is passed in stored form with ßß and is expected back as Don't Cry in the
        // panel.
        tracklist.FillDuplicatePanel(QStringLiteral("Donßßt Cry"), QString());
        // exec blocks in a modal loop, so the checks run from a zero-delay timer once that loop is
        // running, and CmdExit ends it.
        QTimer::singleShot(0, &tracklist, [&] {
            QCOMPARE(tracklist.windowTitle(), QStringLiteral("Guns N' Roses"));
            QCOMPARE(tracklist.lblFiles()->text(), QStringLiteral("2 Titel"));
            QAbstractItemModel* model = tracklist.TrackDataGrid()->model();
            QCOMPARE(model->rowCount(), 2);
            QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("Don't Cry"));
            // The stored (17) is shown as Rock, while Metal, stored as text, stays as written.
            QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("Rock"));
            QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("Metal"));
            QCOMPARE(tracklist.selectedId(), second);
            QVERIFY(tracklist.PicDup()->isVisible());
            QCOMPARE(tracklist.txtTitel()->text(), QStringLiteral("Don't Cry"));
            // CmdAlbum stays disabled because no album was passed to FillDuplicatePanel.
            QVERIFY(!tracklist.CmdAlbum()->isEnabled());
            tracklist.CmdTitel()->click();
            QCOMPARE(txTitel->text(), QStringLiteral("Don't Cry"));
            // A second click on the title column sorts downwards.
            tracklist.TrackDataGrid()->horizontalHeader()->sectionClicked(1);
            tracklist.TrackDataGrid()->horizontalHeader()->sectionClicked(1);
            // Sorted downwards, Don't Cry is above Civil War and the selection still follows title
            // second.
            QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("Don't Cry"));
            QCOMPARE(tracklist.selectedId(), second);
            QVERIFY(!tracklist.Check1()->isChecked());
            // Check1 starts unchecked; clicking it selects the artist, which the query after exec
            // confirms.
            tracklist.Check1()->click();
            tracklist.CmdExit()->click();
        });
        tracklist.exec();
        // Selected reads 1 after the dialog closed, so the click on Check1 was stored.
        QCOMPARE(CatalogueFixture::column(
                     QStringLiteral("SELECT Selected FROM Artist WHERE ArtistID = ?"), {artistId}),
            QStringLiteral("1"));
    }

    void tracklistFromLibraryHidesDuplicatePanel()
    {
        const int id = record(QStringLiteral("Nova"), QStringLiteral("Blue Day"), QString(), QString());
        Tracklist tracklist;
        // The tag is the artist id followed by L; with no title id given, nothing is selected and
        // selectedId is 0.
        tracklist.setTag(QStringLiteral("%1L").arg(
            CatalogueFixture::column(QStringLiteral("SELECT ArtistID FROM mp3titel WHERE id = ?"), {id})));
        tracklist.FillDuplicatePanel(QStringLiteral("Blue Dai"), QString());
        tracklist.show();
        // Even with a near title given, a list opened with the L tag keeps the duplicate panel
        // hidden.
        QVERIFY(!tracklist.PicDup()->isVisible());
        QCOMPARE(tracklist.lblFiles()->text(), QStringLiteral("1 Titel"));
        QCOMPARE(tracklist.selectedId(), 0);
    }

    void libraryScansAndSelects()
    {
        // The settings are written before Library is built, so the window opens with the tree
        // folder and subfolder scanning on.
        Settings::write(SettingsKeys::Local, SettingsKeys::Mp3LibSubdir, QStringLiteral("1"));
        Settings::write(SettingsKeys::Local, SettingsKeys::Mp3Library, m_tree);
        Library library;
        library.show();
        QCOMPARE(library.Dir1()->text(), m_tree);
        QVERIFY(library.Check1()->isChecked());
        QVERIFY(library.optSelTrack(1)->isChecked());
        // Restore is disabled before anything has been stored.
        QVERIFY(!library.CmdRestore()->isEnabled());
        // The spy exists before the click, so a scan that ends quickly is still caught.
        QSignalSpy finished(&library, &Library::scanFinished);
        library.CmdStart()->click();
        QVERIFY(finished.wait(60000));
        // The same counts the command line reports, in the window's own wording on two lines.
        QCOMPARE(library.LblResult()->text(),
            QStringLiteral("Gelesene Dateien: 15   Neue Titel: 13\nÜbersprungene Dateien: 3"));
        // Which files were skipped, and why.
        QTreeWidget* skipped = library.LstSkipped();
        QVERIFY(skipped->isVisible());
        QStringList lines;
        for (int i = 0; i < skipped->topLevelItemCount(); ++i)
            lines << QFileInfo(skipped->topLevelItem(i)->text(0)).fileName() + QLatin1Char('|')
                    + skipped->topLevelItem(i)->text(1).left(12);
        // Only file names and the first 12 characters of each reason are compared.
        QCOMPARE(lines,
            (QStringList{QStringLiteral("damaged.mp3|Der ID3v2-Ra"),
                QStringLiteral("no-artist.mp3|Kein Interpr"), QStringLiteral("not-audio.mp3|Keine MP3-Da")}));
        // Seven artists, the same list the command-line scan gives.
        QCOMPARE(library.List1()->count(), 7);
        QListWidgetItem* nova = item(library.List1(), QStringLiteral("Nova"));
        QVERIFY(nova);
        // Checking an item stores Selected at once; no other button is pressed before the query.
        nova->setCheckState(Qt::Checked);
        QCOMPARE(CatalogueFixture::column(QStringLiteral("SELECT Interpret FROM Artist WHERE Selected <> 0")),
            QStringLiteral("Nova"));

        // Store, deselect all (storing first: Yes), restore.
        MessageBoxResponder answers(QMessageBox::Yes);
        library.CmdStore()->click();
        QVERIFY(QFile::exists(Favorites::defaultPath()));
        QVERIFY(library.CmdRestore()->isEnabled());
        library.CmdDesel()->click();
        QCOMPARE(CatalogueFixture::column(QStringLiteral("SELECT COUNT(*) FROM Artist WHERE Selected <> 0")),
            QStringLiteral("0"));
        QCOMPARE(item(library.List1(), QStringLiteral("Nova"))->checkState(), Qt::Unchecked);
        // Restore reports with an OK box, so the answer is switched to Ok.
        answers.setAnswer(QMessageBox::Ok);
        library.CmdRestore()->click();
        QCOMPARE(item(library.List1(), QStringLiteral("Nova"))->checkState(), Qt::Checked);

        library.optSelTrack(2)->click();
        // The option choice is written to settings at once as 2.
        QCOMPARE(Settings::read(SettingsKeys::Local, SettingsKeys::Mp3LibSelTrack), QStringLiteral("2"));
        bool available = false;
        // CmdEnd reports through selectionAvailable whether any artist is selected; Nova is, so
        // true is expected.
        connect(&library, &Library::selectionAvailable, this, [&](bool any) { available = any; });
        library.CmdEnd()->click();
        QVERIFY(available);
        QVERIFY(!library.isVisible());
    }

    // While a scan runs, the window does not close and the start button cancels; what the label counts is
    // what the catalogue holds.
    void scanBlocksCloseAndCancels()
    {
        Library library;
        library.show();
        library.Dir1()->setText(m_tree);
        // Folder and subfolder option are set on the widgets directly, with no settings written.
        library.Check1()->setChecked(true);
        QSignalSpy finished(&library, &Library::scanFinished);
        library.CmdStart()->click();
        // The scan is still running after the click returns, so it runs in steps through the event
        // loop.
        QVERIFY(library.scanning());
        // close is refused while scanning, so the window stays visible.
        library.close();
        QVERIFY(library.isVisible());
        // A second click on CmdStart cancels the scan.
        library.CmdStart()->click();
        // The scan may already have signalled during the cancel; otherwise wait for the signal.
        QVERIFY(finished.count() == 1 || finished.wait(60000));
        QVERIFY(!library.scanning());
        const int rows = CatalogueFixture::count(QStringLiteral("mp3titel"));
        // Fewer than 13 rows show the cancel stopped the scan before every title was entered.
        QVERIFY2(rows < 13, qPrintable(QString::number(rows)));
        // rollback returns false when no transaction is open.
        QVERIFY(!Database::shared().rollback()); // no transaction left open
        library.close();
        QVERIFY(!library.isVisible());
    }

    // A recording finishes its tracks while the library scans: the scan leaves no transaction open between
    // events, so every recording is entered and the scan still enters every file.
    void recordingWhileScanning()
    {
        Library library;
        library.show();
        library.Dir1()->setText(m_tree);
        library.Check1()->setChecked(true);
        int tries = 0;
        QStringList failures;
        // Enters one recording titled Piece n with a fresh n while the scan runs, and collects any
        // error text.
        auto recordOne = [&] {
            if (!library.scanning())
                return;
            Catalogue::Recording r;
            r.interpret = QStringLiteral("Recorder");
            r.titel = QStringLiteral("Piece %1").arg(++tries);
            r.baseName = r.titel;
            Catalogue::EnterResult result;
            QString error;
            if (!Catalogue().enterRecording(r, &result, &error))
                failures << error;
        };
        // The recording window's timers run between events; so does this one.
        QTimer recorder;
        // An interval of 0 fires on each pass of the event loop, between the scan's steps.
        recorder.setInterval(0);
        connect(&recorder, &QTimer::timeout, this, recordOne);
        recorder.start();
        library.CmdStart()->click();
        // A direct call right after the start, while scanning() is still true, makes at least one
        // recording.
        recordOne();
        // QTRY_VERIFY keeps the event loop turning, which drives both the scan and the timer.
        QTRY_VERIFY_WITH_TIMEOUT(!library.scanning(), 60000);
        recorder.stop();
        QVERIFY(tries > 0);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        // Every attempt was stored: the Recorder titles number exactly tries.
        QCOMPARE(CatalogueFixture::column(QStringLiteral(
                     "SELECT COUNT(*) FROM mp3titel t JOIN Artist a ON a.ArtistID = t.ArtistID WHERE "
                     "a.Interpret = 'Recorder'")),
            QString::number(tries));
        // The scan's counts are unchanged by the recordings made between its steps.
        QCOMPARE(library.LblResult()->text().section(QLatin1Char('\n'), 0, 0),
            QStringLiteral("Gelesene Dateien: 15   Neue Titel: 13"));
    }

    // Similar titles of one artist with their files: open one, delete one (asked first; file and row go
    // together, and a row that cannot be deleted keeps its file).
    void duplicatesOpenAndDelete()
    {
        // Holds the WAV files; DuplicateList is given its path.
        QTemporaryDir folder;
        const int first = record(QStringLiteral("Nova"), QStringLiteral("Blue Day"), QString(), QString());
        const int second = record(QStringLiteral("Nova"), QStringLiteral("Blue Days"), QString(), QString());
        record(QStringLiteral("Nova"), QStringLiteral("Something Else"), QString(), QString());
        int artistId = 0;
        // Fetches the id of Nova, already created by record, for the raw insert below.
        Catalogue().findOrAddArtist(QStringLiteral("Nova"), &artistId);
        // A collection title without a file, close to the others.
        CatalogueFixture::exec(
            QStringLiteral("INSERT INTO mp3titel (ArtistID, Titel) VALUES (?, 'Blue Dayz')"), {artistId});
        // The names are each record's base name plus .wav; the list shows this path for Blue Day.
        const QString firstWav = folder.filePath(QStringLiteral("Nova - Blue Day.wav"));
        const QString secondWav = folder.filePath(QStringLiteral("Nova - Blue Days.wav"));
        for (const QString& path : {firstWav, secondWav}) {
            QFile file(path);
            // Four bytes suffice; only that the files exist matters.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("RIFF") == 4);
        }

        DuplicateList list(folder.path());
        list.show();
        QTreeWidget* tree = list.TreeDupl();
        QVERIFY(!list.LblEmpty()->isVisible());
        // One group for Nova; Something Else is too far from the others to join.
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* group = tree->topLevelItem(0);
        QCOMPARE(group->text(0), QStringLiteral("Nova"));
        // The children are Blue Day, Blue Days and Blue Dayz in that order, so child 1 is title
        // second.
        QCOMPARE(group->childCount(), 3);
        QCOMPARE(group->child(0)->text(0), QStringLiteral("Blue Day"));
        QCOMPARE(group->child(0)->text(2), firstWav);
        QCOMPARE(group->child(2)->text(0), QStringLiteral("Blue Dayz"));

        // A title without a file cannot be opened.
        tree->setCurrentItem(group->child(2));
        QVERIFY(!list.CmdOpen()->isEnabled());
        QVERIFY(list.CmdDelete()->isEnabled());
        tree->setCurrentItem(group->child(1));
        QStringList opened;
        // openRequested carries the path instead of opening the file, so the test can catch it.
        connect(&list, &DuplicateList::openRequested, this, [&](const QString& path) { opened << path; });
        list.CmdOpen()->click();
        QCOMPARE(opened, QStringList{secondWav});

        // No: nothing changes.
        MessageBoxResponder answers(QMessageBox::No);
        list.CmdDelete()->click();
        // QTRY waits because the question may come after the click returns.
        QTRY_COMPARE(answers.texts().size(), 1);
        // The question names the file to be deleted.
        QVERIFY(answers.texts().first().contains(secondWav));
        QVERIFY(QFile::exists(secondWav));
        QCOMPARE(CatalogueFixture::count(QStringLiteral("mp3titel")), 4);

        // The database refuses: the row stays and so does its file.
        QVERIFY(CatalogueFixture::exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE DELETE ON mp3titel "
                                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        answers.setAnswer(QMessageBox::Yes);
        // The item is taken afresh from the tree rather than reusing the group pointer from
        // before.
        tree->setCurrentItem(tree->topLevelItem(0)->child(1));
        list.CmdDelete()->click();
        // Three texts now: the earlier question, this question and the error box carrying refused.
        QTRY_COMPARE(answers.texts().size(), 3);
        QVERIFY2(
            answers.texts().last().contains(QLatin1String("refused")), qPrintable(answers.texts().last()));
        QVERIFY(QFile::exists(secondWav));
        QCOMPARE(
            CatalogueFixture::column(QStringLiteral("SELECT COUNT(*) FROM mp3titel WHERE id = ?"), {second}),
            QStringLiteral("1"));
        // Both WAV files are still in the folder.
        QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size() == 2);

        // Yes: file and row are gone, the rest stays.
        QVERIFY(CatalogueFixture::exec(QStringLiteral("DROP TRIGGER refuse")));
        tree->setCurrentItem(tree->topLevelItem(0)->child(1));
        list.CmdDelete()->click();
        // A fourth text: the question answered Yes.
        QTRY_COMPARE(answers.texts().size(), 4);
        QVERIFY(!QFile::exists(secondWav));
        QVERIFY(QFile::exists(firstWav));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QFileInfo(firstWav).fileName()});
        QCOMPARE(
            CatalogueFixture::column(QStringLiteral("SELECT COUNT(*) FROM mp3titel WHERE id = ?"), {second}),
            QStringLiteral("0"));
        QCOMPARE(
            CatalogueFixture::column(QStringLiteral("SELECT COUNT(*) FROM mp3titel WHERE id = ?"), {first}),
            QStringLiteral("1"));
        // The group lost only the deleted child.
        QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
    }

    void cleanUpButton()
    {
        // Nova has a recorded title; Collection Only has a raw row, a title with no file.
        record(QStringLiteral("Nova"), QStringLiteral("Recorded"), QString(), QString());
        int artistId = 0;
        Catalogue().findOrAddArtist(QStringLiteral("Collection Only"), &artistId);
        CatalogueFixture::exec(
            QStringLiteral("INSERT INTO mp3titel (ArtistID, Titel) VALUES (?, 'Old')"), {artistId});
        Library library;
        library.show();
        QCOMPARE(library.List1()->count(), 2);
        // With No the clean-up changes nothing.
        MessageBoxResponder answers(QMessageBox::No);
        library.CmdDel()->click();
        QCOMPARE(library.List1()->count(), 2);
        answers.setAnswer(QMessageBox::Yes);
        // With Yes the artist without recorded titles leaves the list and its title leaves the
        // table, leaving only Recorded.
        library.CmdDel()->click();
        QCOMPARE(library.List1()->count(), 1);
        QCOMPARE(CatalogueFixture::column(QStringLiteral("SELECT Titel FROM mp3titel")),
            QStringLiteral("Recorded"));
    }

    void addArtistByName()
    {
        Library library;
        library.show();
        // Add is disabled while the name field is empty.
        QVERIFY(!library.CmdAdd()->isEnabled());
        library.LblNew()->setText(QStringLiteral("Guns N' Roses"));
        library.CmdAdd()->click();
        // The new artist becomes current and the field is cleared.
        QCOMPARE(library.List1()->currentItem()->text(), QStringLiteral("Guns N' Roses"));
        QCOMPARE(library.LblNew()->text(), QString());
        // The name is stored with the apostrophe as ßß, next to its search key guns n roses.
        QCOMPARE(CatalogueFixture::column(QStringLiteral("SELECT Interpret || '/' || Search FROM Artist")),
            QStringLiteral("Guns Nßß Roses/guns n roses"));
    }

    void missingFileQuestion_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tag");
        // Each button leaves its own tag, 1 to 3, which the caller reads after exec.
        QTest::newRow("delete this one") << "DelOneButton"
                                         << "1";
        QTest::newRow("delete all") << "DelAllButton"
                                    << "2";
        QTest::newRow("cancel") << "CancelButton"
                                << "3";
    }
    void missingFileQuestion()
    {
        QFETCH(QString, button);
        QFETCH(QString, tag);
        frmDelMissing dialog;
        dialog.txtFile()->setText(QStringLiteral("/rec/missing.wav"));
        // Clicked from a zero-delay timer once exec's loop runs; the button is found by its object
        // name.
        QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton*>(button)->click(); });
        dialog.exec();
        QCOMPARE(dialog.tag(), tag);
        // Every button closes the dialog.
        QVERIFY(!dialog.isVisible());
    }
};

// The widgets need a full QApplication, which QTEST_MAIN creates.
QTEST_MAIN(TestCatalogueWindows)
#include "test_CatalogueWindows.moc"
