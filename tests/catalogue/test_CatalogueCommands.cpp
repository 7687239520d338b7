/*
 * Runs the built kanalwerk program as a child process and checks its exit codes, its standard
 * output and what it leaves on disk for the library scan, catalogue and favorites commands. Most
 * runs go through run, which points the program at the data folder in m_dir, so commands in
 * different slots see the same catalogue unless a slot makes its own QTemporaryDir. initTestCase
 * must run first: it makes a short MP3 with ffmpeg and builds a tree of files from it, and later
 * slots copy or scan these. The full-disk slots mount a small FullDisk and skip when mounting is
 * not possible.
 */
#include "tests/support/FullDisk.h"
#include "tests/support/Processes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// `kanalwerk library scan`, `kanalwerk catalogue …` and `kanalwerk favorites …` as a user runs them.
class TestCatalogueCommands : public QObject
{
    Q_OBJECT
private:
    // Holds base.mp3, the tree, scratch files and the data folder used by run; it lives for the
    // whole test case, so what one slot's commands store is still there for later slots.
    QTemporaryDir m_dir;
    // Root of the generated MP3 tree; set in initTestCase and only read afterwards.
    QString m_tree;

    // Runs the program on the shared data folder and returns its exit code; output and error text
    // are copied only into the pointers given, so callers pass nullptr for streams they ignore.
    int run(const QStringList& args, QString* out = nullptr, QString* err = nullptr)
    {
        const ProcessResult result
            = KanalwerkProgram::run(args, {60000, KanalwerkProgram::environment(m_dir.path())});
        if (out)
            *out = result.outText();
        if (err)
            *err = result.errText();
        return result.exitCode;
    }

    // True only when ProcessResult::ok accepts the run; the tool's output is dropped, so a failing
    // tool shows up only as a failed QVERIFY.
    static bool tool(const QString& program, const QStringList& args)
    {
        return runProcess(program, args).ok();
    }

    // A copy of the base MP3 in `folder`, tagged by mutagen.
    bool taggedMp3(const QString& file, const QString& artist, const QString& title, const QString& genre)
    {
        // QFile::copy does not overwrite an existing file, so the old copy is removed first to let
        // repeated calls succeed.
        QFile::remove(file);
        // The fixed album Album and year 2020 given to the script are what tagTextsKeepToTheirLine
        // expects to see in the listed fields.
        return QFile::copy(m_dir.filePath(QStringLiteral("base.mp3")), file)
            && tool(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(KANALWERK_SOURCE_DIR "/tests/encoder/id3_tool.py"), QStringLiteral("write"),
                    file, QStringLiteral("3"), QStringLiteral("0"), artist, title, QStringLiteral("Album"),
                    QStringLiteral("2020"), genre});
    }

    // The number of rows of a table of a data folder's dbox.mdb, read by Python's sqlite3.
    static int rows(const QString& dataFolder, const QString& table)
    {
        // The table name becomes part of the SQL text, and the database is read from
        // dataFolder/data/dbox.mdb.
        const ProcessResult r = runPython({QStringLiteral("-c"),
            QStringLiteral("import sqlite3, sys\n"
                           "print(sqlite3.connect(sys.argv[1]).execute('SELECT COUNT(*) FROM ' + sys.argv[2])"
                           ".fetchone()[0])"),
            dataFolder + QStringLiteral("/data/dbox.mdb"), table});
        bool ok = false;
        // Output that is not an integer, for example empty output when Python failed, gives -1,
        // which no real row count can equal.
        const int n = r.outText().trimmed().toInt(&ok);
        return ok ? n : -1;
    }

private slots:
    void initTestCase()
    {
        // base.mp3 is a 0.3 second 440 Hz sine; -id3v2_version 0 keeps ffmpeg from writing an
        // ID3v2 tag, so each copy gets only the tags a test adds.
        const QString base = m_dir.filePath(QStringLiteral("base.mp3"));
        QVERIFY(tool(QStringLiteral("ffmpeg"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=0.3"),
                QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-id3v2_version"),
                QStringLiteral("0"), base}));
        m_tree = m_dir.filePath(QStringLiteral("tree"));
        // The tree is what the scans below read: its first scan is expected to report 15 files
        // read, 13 new titles and 3 skipped.
        QVERIFY(tool(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(KANALWERK_SOURCE_DIR "/tests/catalogue/make_mp3_tree.py"), base, m_tree}));
    }

    // One sequence, as the commands build on one another.
    void scanListSelectExportImport()
    {
        QString out, err;
        // A scan with skipped files still exits 0; skipped files are reported on standard output
        // rather than as a failure.
        QCOMPARE(run({QStringLiteral("library"), QStringLiteral("scan"), m_tree, QStringLiteral("--subdirs")},
                     &out, &err),
            0);
        QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The report opens with three count lines: files read, new titles, files skipped.
        QCOMPARE(lines.value(0), QStringLiteral("Gelesene Dateien: 15"));
        QCOMPARE(lines.value(1), QStringLiteral("Neue Titel: 13"));
        QCOMPARE(lines.value(2), QStringLiteral("Übersprungen: 3"));
        // Each skipped file follows as its path, a tab and the reason; only the path is fixed for
        // damaged.mp3, and index 5 being not-audio.mp3 leaves index 4 for the third skipped file.
        QVERIFY2(lines.value(3).startsWith(m_tree + QStringLiteral("/c/damaged.mp3\t")), qPrintable(out));
        QCOMPARE(lines.value(5), m_tree + QStringLiteral("/c/not-audio.mp3\tKeine MP3-Datei."));

        QCOMPARE(run({QStringLiteral("catalogue"), QStringLiteral("artists")}, &out), 0);
        lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList names;
        // Each artists line is tab-separated with the name in the second field; the other fields
        // are not checked here.
        for (const QString& line : lines)
            names << line.section(QLatin1Char('\t'), 1, 1);
        QCOMPARE(names,
            (QStringList{QStringLiteral("Björk"), QStringLiteral("Die Ärzte"),
                QStringLiteral("Guns N' Roses"), QStringLiteral("Nova"), QStringLiteral("Simon & Garfunkel"),
                QStringLiteral("Top"), QStringLiteral("Кино")}));

        // The search text is lower case and has no apostrophe yet finds Guns N' Roses, because the
        // name is reduced to the same search key, guns n roses.
        QCOMPARE(run({QStringLiteral("catalogue"), QStringLiteral("titles"), QStringLiteral("guns n roses")},
                     &out),
            0);
        // After the first field come title, album, year, genre name and an empty last field; the
        // apostrophe is shown as typed, not in its stored form.
        QCOMPARE(out.section(QLatin1Char('\t'), 1),
            QStringLiteral("Don't Cry\tUse Your Illusion I\t1991\tRock\t\n"));
        // An artist that matches nothing makes titles exit 1.
        QCOMPARE(run({QStringLiteral("catalogue"), QStringLiteral("titles"), QStringLiteral("Nobody")},
                     nullptr, &err),
            1);

        QCOMPARE(run({QStringLiteral("catalogue"), QStringLiteral("duplicates")}, &out), 0);
        // "Blue Day" on two albums.
        QVERIFY2(out.contains(QLatin1String("Nova\t")) && out.contains(QLatin1String("Blue Day\tSea\t")),
            qPrintable(out));

        // Nothing selected yet: an import of a file with names selects them.
        const QString favorites = m_dir.filePath(QStringLiteral("fav.xml"));
        QFile file(favorites);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is written as raw UTF-8 bytes, so the Cyrillic name reaches the importer
        // unchanged.
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Favorites>\n  <Artist Name=\"Nova\"/>\n"
                   "  <Artist Name=\"Кино\"/>\n</Favorites>\n");
        file.close();
        QCOMPARE(run({QStringLiteral("favorites"), QStringLiteral("import"), favorites}, &out), 0);
        QCOMPARE(
            run({QStringLiteral("catalogue"), QStringLiteral("artists"), QStringLiteral("--selected")}, &out),
            0);
        // Exactly two lines: only Nova and Кино are selected, each with 1 in its third field.
        QCOMPARE(out.count(QLatin1Char('\n')), 2);
        QVERIFY(out.contains(QLatin1String("\tNova\t1\n")) && out.contains(QStringLiteral("\tКино\t1\n")));

        const QString exported = m_dir.filePath(QStringLiteral("out.xml"));
        QCOMPARE(run({QStringLiteral("favorites"), QStringLiteral("export"), exported}, &out), 0);
        QFile written(exported);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(written.readAll());
        // The exported file keeps Nova ahead of Кино.
        QVERIFY2(
            text.indexOf(QLatin1String("<Artist Name=\"Nova\"/>")) < text.indexOf(QStringLiteral("Кино")),
            qPrintable(text));

        // A broken file: refused with the reason, nothing changed.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<Favorites><Artist Name=\"Top\"></Favorites>");
        file.close();
        QCOMPARE(run({QStringLiteral("favorites"), QStringLiteral("import"), favorites}, nullptr, &err), 1);
        QVERIFY2(err.contains(QLatin1String("Zeile: 1")), qPrintable(err));
        QCOMPARE(
            run({QStringLiteral("catalogue"), QStringLiteral("artists"), QStringLiteral("--selected")}, &out),
            0);
        // Still the same two lines: the failed import did not select Top or drop the earlier
        // selection.
        QCOMPARE(out.count(QLatin1Char('\n')), 2);
    }

    // Line breaks and tabs inside tag texts stay inside their field; a genre name the list lacks is kept.
    void tagTextsKeepToTheirLine()
    {
        // A data folder of its own keeps this slot's single title out of the shared catalogue.
        QTemporaryDir data;
        const QString folder = m_dir.filePath(QStringLiteral("odd"));
        QVERIFY(QDir().mkpath(folder));
        // The title holds a real newline and a real tab, and Synthwave is a genre name the genre
        // list lacks.
        QVERIFY(taggedMp3(folder + QStringLiteral("/odd.mp3"), QStringLiteral("Zeilen"),
            QStringLiteral("Eins\nZwei\tDrei"), QStringLiteral("Synthwave")));
        const ProcessResult scan
            = KanalwerkProgram::run({QStringLiteral("library"), QStringLiteral("scan"), folder},
                {60000, KanalwerkProgram::environment(data.path())});
        QVERIFY2(scan.ok(), qPrintable(scan.errText()));
        const ProcessResult titles = KanalwerkProgram::run(
            {QStringLiteral("catalogue"), QStringLiteral("titles"), QStringLiteral("Zeilen")},
            {60000, KanalwerkProgram::environment(data.path())});
        QVERIFY2(titles.ok(), qPrintable(titles.errText()));
        const QString out = titles.outText();
        // A single line: the newline inside the title did not split the row.
        QCOMPARE(out.count(QLatin1Char('\n')), 1);
        // Newline and tab come out as the two-character sequences backslash-n and backslash-t, and
        // the unknown genre is shown as its text.
        QCOMPARE(out.section(QLatin1Char('\t'), 1),
            QStringLiteral("Eins\\nZwei\\tDrei\tAlbum\t2020\tSynthwave\t\n"));
    }

    // A favorites export on a full disk fails with the cause and leaves the old file as it was.
    void favoritesExportOnAFullDisk_data()
    {
        // artists is how many names the imported file holds; leave is the number of bytes fill
        // keeps free on the disk.
        QTest::addColumn<int>("artists");
        QTest::addColumn<qint64>("leave");
        // Two artists fit the write buffer: only the final flush can fail.
        QTest::newRow("small file, no room") << 2 << qint64(0);
        // With 400 names the file spans several blocks, so writing can fail before the final
        // flush; 4096 bytes free let part of it be written first.
        QTest::newRow("no room") << 400 << qint64(0);
        QTest::newRow("room for a part") << 400 << qint64(4096);
    }

    void favoritesExportOnAFullDisk()
    {
        QFETCH(int, artists);
        QFETCH(qint64, leave);
        FullDisk disk;
        QString why;
        // Mounting can fail on systems that do not allow it; the row then skips with the reason
        // instead of failing.
        if (!disk.mount(512 * 1024, &why))
            QSKIP(qPrintable(why));
        // A fresh data folder holds the selected artists for this row only.
        QTemporaryDir data;
        // Enough selected artists for a file of several blocks.
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Favorites>\n";
        // Search keys ignore digits and look at the start of a name: the names begin with distinct letters.
        for (int i = 0; i < artists; ++i)
            xml += "  <Artist Name=\"" + QByteArray(1, char('A' + i % 26)) + QByteArray(1, char('a' + i / 26))
                + " Interpret mit einem recht langen Namen\"/>\n";
        // The loop names artist i with 'A' + i % 26 and then 'a' + i / 26: i = 0 gives Aa, i = 27
        // gives Bb, i = 399 gives Jp, so no two names share their first two letters.
        xml += "</Favorites>\n";
        const QString source = data.filePath(QStringLiteral("source.xml"));
        QFile in(source);
        // The whole list must be written so the import reads every name.
        QVERIFY(in.open(QIODevice::WriteOnly) && in.write(xml) == xml.size());
        in.close();
        const ProcessOptions options(60000, KanalwerkProgram::environment(data.path()));
        // The import selects the artists, which gives the export its content.
        QVERIFY(
            KanalwerkProgram::run({QStringLiteral("favorites"), QStringLiteral("import"), source}, options)
                .ok());

        // Only the target is on the small disk; the data folder stays on the normal one, so only
        // the export's writing meets the full disk.
        const QString target = disk.filePath(QStringLiteral("favorites.xml"));
        const QByteArray old = "<?xml version=\"1.0\"?><Favorites><Artist Name=\"Alt\"/></Favorites>\n";
        QFile original(target);
        // A file with known content, to show that a failed export leaves it byte for byte as it
        // was.
        QVERIFY(original.open(QIODevice::WriteOnly) && original.write(old) == old.size());
        original.close();
        // fill brings the free space down to leave bytes; its .filler file is expected in the
        // final listing.
        QVERIFY(disk.fill(leave));

        const ProcessResult result
            = KanalwerkProgram::run({QStringLiteral("favorites"), QStringLiteral("export"), target}, options);
        // Exit 1 with the no-space message, which names the disk.
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.errText().contains(QStringLiteral("Kein Platz mehr auf dem Datenträger von ")),
            qPrintable(result.errText()));
        // The success wording gesichert must not appear on standard output.
        QVERIFY2(!result.outText().contains(QStringLiteral("gesichert")), qPrintable(result.outText()));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), old);
        original.close();
        // QDir::Hidden includes hidden files, so this also shows that no temporary or partial file
        // is left beside the old one.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({QStringLiteral(".filler"), QStringLiteral("favorites.xml")}));
    }

    // A scan into a database on a full disk reports only the rows that were committed. Several amounts of
    // room left hit the different failures: the first insert, a statement in the middle, the commit.
    void libraryScanOnAFullDatabaseDisk()
    {
        const QString many = m_dir.filePath(QStringLiteral("many"));
        QVERIFY(QDir().mkpath(many));
        // 300 copies of base.mp3, tagged with 26 artists Band A to Band Z and distinct titles of
        // over 40 characters, so the scan writes many rows.
        const ProcessResult made = runPython({QStringLiteral("-c"),
            QStringLiteral("import shutil, sys\n"
                           "from mutagen.id3 import ID3, TPE1, TIT2\n"
                           "for i in range(300):\n"
                           "    p = '%s/t%03d.mp3' % (sys.argv[2], i)\n"
                           "    shutil.copy(sys.argv[1], p)\n"
                           "    t = ID3()\n"
                           "    t.add(TPE1(encoding=0, text=['Band ' + chr(65 + i % 26)]))\n"
                           "    t.add(TIT2(encoding=0, text=['Titel ' + chr(65 + i % 26) + chr(65 + i // 26) "
                           "+ 'x' * 40]))\n"
                           "    t.save(p, v2_version=3)\n"),
            m_dir.filePath(QStringLiteral("base.mp3")), many});
        QVERIFY2(made.ok(), qPrintable(made.errText()));

        bool commitFailed = false;
        // Each amount of room, in KiB, gets its own fresh 4 MiB disk, so one run's leftovers never
        // reach the next.
        for (const int leaveKb : {16, 32, 48, 64, 96}) {
            FullDisk disk;
            QString why;
            if (!disk.mount(4 * 1024 * 1024, &why))
                QSKIP(qPrintable(why));
            // Here the data folder itself is on the small disk, so the database is what runs out
            // of room.
            const ProcessOptions options(60000, KanalwerkProgram::environment(disk.path()));
            // A first command runs on the data folder before the disk is filled, so what it writes
            // there is in place before the room is measured.
            QVERIFY(KanalwerkProgram::run({QStringLiteral("catalogue"), QStringLiteral("artists")}, options)
                        .ok());
            QVERIFY(disk.fill(qint64(leaveKb) * 1024));

            const ProcessResult result
                = KanalwerkProgram::run({QStringLiteral("library"), QStringLiteral("scan"), many}, options);
            // Collects over all runs whether any failure named commit; the last check needs at
            // least one.
            commitFailed = commitFailed
                || (result.exitCode != 0 && result.errText().contains(QLatin1String("commit")));
            // The filler is removed before counting so that reading the database does not meet a
            // full disk.
            disk.empty();
            const int stored = rows(disk.path(), QStringLiteral("mp3titel"));
            const QStringList lines = result.outText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // The reported new titles must equal the rows found in mp3titel; on a mismatch the
            // message gives the room left, the reported line and the stored count.
            QVERIFY2(lines.value(1) == QStringLiteral("Neue Titel: %1").arg(stored),
                qPrintable(QStringLiteral("%1 KB left: %2, %3 rows stored")
                               .arg(leaveKb)
                               .arg(lines.value(1))
                               .arg(stored)));
            // Files read must equal the stored rows as well.
            QCOMPARE(lines.value(0), QStringLiteral("Gelesene Dateien: %1").arg(stored));
        }
        // At least one run got as far as the commit: the case where the rows seemed entered.
        QVERIFY(commitFailed);
    }

    void failuresAndUsage()
    {
        QString err;
        // A folder that does not exist exits 1 with the reason nicht lesbar.
        QCOMPARE(
            run({QStringLiteral("library"), QStringLiteral("scan"), m_dir.filePath(QStringLiteral("none"))},
                nullptr, &err),
            1);
        QVERIFY(err.contains(QLatin1String("nicht lesbar")));
        // Exit 2 marks usage errors: no folder, the unknown option --deep, an unknown catalogue
        // word and an import without a file.
        QCOMPARE(run({QStringLiteral("library"), QStringLiteral("scan")}, nullptr, &err), 2);
        QCOMPARE(
            run({QStringLiteral("library"), QStringLiteral("scan"), m_tree, QStringLiteral("--deep")}), 2);
        QCOMPARE(run({QStringLiteral("catalogue"), QStringLiteral("everything")}), 2);
        QCOMPARE(run({QStringLiteral("favorites"), QStringLiteral("import")}), 2);
        // A named file that does not exist is a failure of the run, exit 1, not a usage error.
        QCOMPARE(run({QStringLiteral("favorites"), QStringLiteral("import"),
                     m_dir.filePath(QStringLiteral("none.xml"))}),
            1);
    }
};

// No widgets are used, so a core application is enough.
QTEST_GUILESS_MAIN(TestCatalogueCommands)
#include "test_CatalogueCommands.moc"
