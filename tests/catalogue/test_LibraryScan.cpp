/*
 * Tests the library scan against a generated tree of MP3 files: initTestCase makes one short tone
 * with ffmpeg, and a Python script turns it into the tagged tree that every test reads. Each test
 * gets its own catalogue fixture, runs the scan directly or through LibraryScanJob and its
 * signals, and compares the counts in Result with rows queried back from mp3titel and Artist.
 * Cancelling is driven either by a LibraryScanReporter subclass or by a slot on the progress
 * signal. PermissionsApply makes file permissions hold for the permission test even when it runs
 * as root.
 */
#include "catalogue/Catalogue.h"
#include "catalogue/LibraryScan.h"
#include "catalogue/LibraryScanJob.h"
#include "catalogue/LibraryScanReporter.h"
#include "tests/catalogue/CatalogueFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// The collection scan over a tree of MP3 files made by ffmpeg and tagged by mutagen in every tag version.
// Root passes every file permission (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH). While this object lives, the
// calling thread drops both from its effective capabilities, so that permissions apply to it as to a user;
// they stay permitted and come back at the end.
class PermissionsApply
{
public:
    // If capget fails, m_ok stays false and the test skips. Both bypass capabilities are numbered
    // below 32, so they lie in the first of the two data words, and only m_saved[0] is checked and
    // reduced; the permitted and inheritable sets stay as they were.
    PermissionsApply()
    {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        if ((m_saved[0].effective & Bypass) == 0) {
            m_ok = true; // not root, or root without them: permissions apply already
            return;
        }
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~Bypass;
        // m_dropped is set only when capset succeeded, so the destructor restores only what was
        // actually changed.
        m_ok = m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    // Raising the bits back into the effective set is allowed because they were never removed from
    // the permitted set.
    ~PermissionsApply()
    {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    // Not copyable: a copy would write the saved sets back a second time when destroyed.
    PermissionsApply(const PermissionsApply&) = delete;
    PermissionsApply& operator=(const PermissionsApply&) = delete;
    bool ok() const { return m_ok; }

private:
    static constexpr quint32 Bypass = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    // Version 3 uses two data words, which is why the arrays hold two; pid 0 addresses the calling
    // thread.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_ok = false;
    bool m_dropped = false;
};

class TestLibraryScan : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<CatalogueFixture> m_db;
    // Lives as long as the test object, so base.mp3 and the tree built in initTestCase serve every
    // test.
    QTemporaryDir m_files;
    QString m_tree;

    // Waits up to 60 s; a timeout or a non-zero exit code logs the program's stderr and returns
    // false, which fails the QVERIFY around the call.
    static bool run(const QString& program, const QStringList& args)
    {
        QProcess process;
        process.start(program, args);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            qWarning("%s: %s", qPrintable(program), process.readAllStandardError().constData());
            return false;
        }
        return true;
    }

    // Artist, album, year and genre joined by '|', with the text NULL for a missing value; several
    // titles with the same name give several groups in id order, as in
    // "Nova|Sea|1990|(8)|Nova|Sky|NULL|NULL".
    static QString row(const QString& titel)
    {
        return CatalogueFixture::column(
            QStringLiteral(
                "SELECT a.Interpret || '|' || COALESCE(t.Album, 'NULL') || '|' || COALESCE(t.Jahr, "
                "'NULL') || '|' || COALESCE(t.Genre, 'NULL') FROM mp3titel t JOIN Artist a ON "
                "a.ArtistID = t.ArtistID WHERE t.Titel = ? ORDER BY t.id"),
            {titel});
    }

    // Cancels after a number of files.
    class CancelAfter : public LibraryScanReporter
    {
    public:
        explicit CancelAfter(int files)
            : m_files(files)
        {
        }
        // Keeps only the latest count; cancelRequested turns true once it reaches the limit, so
        // with 4 the scan stops at four files.
        void progress(int filesSeen, int) override { m_seen = filesSeen; }
        bool cancelRequested() override { return m_seen >= m_files; }

    private:
        int m_files;
        int m_seen = 0;
    };

private slots:
    // Runs once for the class: a 0.3 s, 440 Hz mono sine as 32 kbit/s MP3 with no ID3v2 tag and no
    // Xing header, so the tagging script starts from bare audio frames.
    void initTestCase()
    {
        const QString base = m_files.filePath(QStringLiteral("base.mp3"));
        QVERIFY(run(QStringLiteral("ffmpeg"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=0.3"),
                QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-c:a"),
                QStringLiteral("libmp3lame"), QStringLiteral("-b:a"), QStringLiteral("32k"),
                QStringLiteral("-id3v2_version"), QStringLiteral("0"), QStringLiteral("-write_xing"),
                QStringLiteral("0"), base}));
        m_tree = m_files.filePath(QStringLiteral("tree"));
        QVERIFY(run(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(KANALWERK_SOURCE_DIR "/tests/catalogue/make_mp3_tree.py"), base, m_tree}));
    }

    void init()
    {
        m_db = std::make_unique<CatalogueFixture>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
    }
    void cleanup() { m_db.reset(); }

    void scansEveryTagVersion()
    {
        Catalogue catalogue;
        LibraryScan::Result result;
        QString error;
        QVERIFY2(LibraryScan(catalogue).run(m_tree, true, &result, &error), qPrintable(error));
        // Of 15 files seen, 13 become titles; the three skipped files are listed separately in
        // result.skipped.
        QCOMPARE(result.filesSeen, 15);
        QCOMPARE(result.titlesAdded, 13);
        QVERIFY(!result.cancelled);
        QCOMPARE(CatalogueFixture::count(QStringLiteral("mp3titel")), 13);

        QCOMPARE(row(QStringLiteral("Schrei nach Liebe")),
            QStringLiteral("Die Ärzte|Die Bestie in Menschengestalt|1993|(17)"));
        // A title without album or year keeps NULL in those columns, not empty text.
        QCOMPARE(row(QStringLiteral("Группа крови")), QStringLiteral("Кино|NULL|NULL|(17)"));
        QCOMPARE(row(QStringLiteral("Donßßt Cry")),
            QStringLiteral("Guns Nßß Roses|Use Your Illusion I|1991|(17)"));
        QCOMPARE(row(QStringLiteral("Jóga")), QStringLiteral("Björk|Homogenic|1997|(52)"));
        // Cut to the columns instead of lost.
        QCOMPARE(row(QStringLiteral("Long Story")),
            QStringLiteral("Nova|%1|1991-01-01 (Original|(8)").arg(QString(50, QLatin1Char('A'))));
        // Version 2.2.
        QCOMPARE(row(QStringLiteral("Blue Day")), QStringLiteral("Nova|Sea|1990|(8)|Nova|Sky|NULL|NULL"));
        // Version 1 only: a field padded with blanks to its full width and a year without NUL survive.
        QCOMPARE(row(QStringLiteral("The Boxer")), QStringLiteral("Simon & Garfunkel|NULL|1969|(17)"));
        QCOMPARE(
            row(QStringLiteral("Mrs. Robinson")), QStringLiteral("Simon & Garfunkel|Bookends|1968|NULL"));
        // Version 2 without a year, version 1 with 1999.
        QCOMPARE(row(QStringLiteral("Red Night")), QStringLiteral("Nova|NULL|1999|NULL"));
        QCOMPARE(row(QStringLiteral("Shouting")), QStringLiteral("Nova|NULL|NULL|NULL"));
        // No album twice: one title.
        QCOMPARE(row(QStringLiteral("Green")), QStringLiteral("Nova|NULL|NULL|NULL"));
        // "NOVA", "Nova": one artist.
        QCOMPARE(
            CatalogueFixture::column(QStringLiteral("SELECT COUNT(*) FROM Artist WHERE Search = 'nova'")),
            QStringLiteral("1"));

        // The skipped files are expected in name order; the two fixed reasons are compared in
        // full, and the damaged file's reason only has to mention ID3.
        QStringList skipped;
        for (const LibraryScan::Skip& skip : result.skipped)
            skipped << QFileInfo(skip.path).fileName();
        QCOMPARE(skipped,
            (QStringList{QStringLiteral("damaged.mp3"), QStringLiteral("no-artist.mp3"),
                QStringLiteral("not-audio.mp3")}));
        QCOMPARE(result.skipped.at(2).reason, QStringLiteral("Keine MP3-Datei."));
        QCOMPARE(result.skipped.at(1).reason, QStringLiteral("Kein Interpret oder kein Titel im Tag."));
        QVERIFY2(result.skipped.at(0).reason.contains(QLatin1String("ID3")),
            qPrintable(result.skipped.at(0).reason));

        // DISTINCT gives a single value only if every row has the same date; two dates would be
        // joined and fail the anchored date-only pattern.
        const QString created
            = CatalogueFixture::column(QStringLiteral("SELECT DISTINCT created FROM mp3titel"));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$")).match(created).hasMatch(),
            qPrintable(created));
    }

    // With false, only the top level of the tree is read, and it holds a single file whose title
    // is Level.
    void withoutSubfolders()
    {
        Catalogue catalogue;
        LibraryScan::Result result;
        QVERIFY(LibraryScan(catalogue).run(m_tree, false, &result));
        QCOMPARE(result.filesSeen, 1);
        QCOMPARE(result.titlesAdded, 1);
        QCOMPARE(row(QStringLiteral("Level")), QStringLiteral("Top|NULL|NULL|NULL"));
    }

    // The second scan still sees all 15 files but adds nothing, and the equal snapshot shows that
    // existing rows are not rewritten either.
    void secondScanAddsNothing()
    {
        Catalogue catalogue;
        LibraryScan::Result first, second;
        QVERIFY(LibraryScan(catalogue).run(m_tree, true, &first));
        const QString before = CatalogueFixture::snapshot();
        QVERIFY(LibraryScan(catalogue).run(m_tree, true, &second));
        QCOMPARE(second.filesSeen, 15);
        QCOMPARE(second.titlesAdded, 0);
        QCOMPARE(CatalogueFixture::snapshot(), before);
    }

    // A cancel leaves what was scanned so far, whole.
    void cancelKeepsWhatWasScanned()
    {
        Catalogue catalogue;
        CancelAfter reporter(4);
        LibraryScan::Result result;
        QVERIFY(LibraryScan(catalogue, &reporter).run(m_tree, true, &result));
        QVERIFY(result.cancelled);
        QCOMPARE(result.filesSeen, 4);
        // Every title counted as added is in the table, so the cancelled scan committed what it
        // had entered.
        QCOMPARE(CatalogueFixture::count(QStringLiteral("mp3titel")), result.titlesAdded);
        // If a transaction were still open, this call would roll it back and return true.
        QVERIFY(!Database::shared().rollback()); // no transaction left open
    }

    // The job that a window runs: the same rows as a scan on the calling thread, every entry reported, and a
    // cancel from a progress listener ends it after that entry with the batch committed.
    void jobEntersLikeTheScan()
    {
        LibraryScanJob job;
        QSignalSpy finished(&job, &LibraryScanJob::scanFinished);
        QSignalSpy listed(&job, &LibraryScanJob::scanListed);
        QSignalSpy skipped(&job, &LibraryScanJob::fileSkipped);
        QString error;
        QVERIFY(job.start(m_tree, true, &error));
        QVERIFY(job.running());
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toBool(), true);
        QCOMPARE(listed.count(), 1);
        // 18 entries are listed, which is the 15 files seen plus the 3 skipped.
        QCOMPARE(listed.first().at(0).toInt(), 18);
        QCOMPARE(skipped.count(), 3);
        QCOMPARE(job.result().filesSeen, 15);
        QCOMPARE(job.result().titlesAdded, 13);
        QCOMPARE(CatalogueFixture::count(QStringLiteral("mp3titel")), 13);

        // The table is emptied so the second run enters titles again and its count can be compared
        // with titlesAdded.
        QVERIFY(CatalogueFixture::exec(QStringLiteral("DELETE FROM mp3titel")));
        // The cancel comes from a slot on the progress signal while the job runs; it still ends
        // after the fourth entry, whether that entry was seen or skipped.
        connect(&job, &LibraryScanJob::scanProgress, this, [&job](int done) {
            if (done == 4)
                job.cancel();
        });
        QVERIFY(job.start(m_tree, true, &error));
        QVERIFY(finished.wait(60000));
        QVERIFY(job.result().cancelled);
        QCOMPARE(job.result().filesSeen + int(job.result().skipped.size()), 4);
        QCOMPARE(CatalogueFixture::count(QStringLiteral("mp3titel")), job.result().titlesAdded);
        QVERIFY(!Database::shared().rollback()); // no transaction left open

        // A folder that does not exist is refused by start itself, with the same error text as the
        // direct scan.
        QVERIFY(!job.start(m_files.filePath(QStringLiteral("missing")), true, &error));
        QVERIFY(error.contains(QLatin1String("nicht lesbar")));
    }

    void unreadableFolder()
    {
        Catalogue catalogue;
        LibraryScan::Result result;
        QString error;
        QVERIFY(
            !LibraryScan(catalogue).run(m_files.filePath(QStringLiteral("missing")), true, &result, &error));
        QVERIFY(error.contains(QLatin1String("nicht lesbar")));
        // folderReady is false for a path that names a file and true for the tree's folder.
        QVERIFY(!LibraryScan::folderReady(m_files.filePath(QStringLiteral("base.mp3"))));
        QVERIFY(LibraryScan::folderReady(m_tree));
    }

    // Folders and files without permission are skipped and counted. Root reads them anyway unless this
    // thread gives up its right to pass file permissions for the test.
    void withoutPermission()
    {
        // Declared before dir, so it is destroyed after it: the temporary folder is removed while
        // the capabilities are still dropped.
        PermissionsApply permissions;
        if (!permissions.ok())
            QSKIP("this process cannot give up its right to pass file permissions");
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("closed"))));
        QVERIFY(QFile::copy(m_tree + QStringLiteral("/top.mp3"), dir.filePath(QStringLiteral("locked.mp3"))));
        QFile::setPermissions(dir.filePath(QStringLiteral("closed")), QFileDevice::Permissions());
        QFile::setPermissions(dir.filePath(QStringLiteral("locked.mp3")), QFileDevice::Permissions());
        Catalogue catalogue;
        LibraryScan::Result result;
        QVERIFY(LibraryScan(catalogue).run(dir.path(), true, &result));
        // The two skipped entries are the closed folder and the locked file.
        QCOMPARE(result.skipped.size(), 2);
        // The folder's owner permissions are restored so the temporary folder can still be
        // removed; the locked file can be deleted anyway because its folder is writable.
        QFile::setPermissions(dir.filePath(QStringLiteral("closed")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A database that refuses a row: the file is skipped with the reason, the scan goes on.
    void refusedRowIsSkipped()
    {
        // The trigger aborts the insert only for Jóga; the scan must record that file as skipped
        // and go on, so 12 titles are added and 4 files are skipped.
        QVERIFY(CatalogueFixture::exec(QStringLiteral(
            "CREATE TEMP TRIGGER refuse BEFORE INSERT ON mp3titel WHEN NEW.Titel = 'Jóga' BEGIN SELECT "
            "RAISE(ABORT, 'refused'); END")));
        Catalogue catalogue;
        LibraryScan::Result result;
        QVERIFY(LibraryScan(catalogue).run(m_tree, true, &result));
        QCOMPARE(result.titlesAdded, 12);
        QCOMPARE(CatalogueFixture::count(QStringLiteral("mp3titel")), 12);
        QCOMPARE(result.skipped.size(), 4);
    }
};

// Provides main with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestLibraryScan)
#include "test_LibraryScan.moc"
