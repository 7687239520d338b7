/*
 * Checks the encoding batch end to end against a temporary catalogue: each test records sine-wave
 * tracks and their margin files through the catalogue and the recorder's writer, then runs an
 * EncodingBatch over an EncodingList built from the recording folder. The encode helper waits for
 * the finished signal and gathers three results: the MP3 files below the target, a catalogue
 * snapshot and each row's status. That lets runs with different job counts be compared whole.
 * Other tests pass encoder lambdas that fail, write nothing or hold after the first chunk, to
 * check failure marking, stopping and replacing existing files.
 */
#include "catalogue/Catalogue.h"
#include "encoding/EncodingBatch.h"
#include "encoding/EncodingList.h"
#include "encoding/EncodingState.h"
#include "encoding/EncodingTexts.h"
#include "encoding/LameTrackEncoder.h"
#include "platform/AudioFormat.h"
#include "recorder/MarginFile.h"
#include "recorder/WriteTrackFiles.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "tests/support/Processes.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

// The batch on a real catalogue: files, tags and rows, in parallel and one after the other.
class test_EncodingBatch : public QObject
{
    Q_OBJECT

    struct Track
    {
        QString interpret, titel, album, jahr, genre;
        int seconds;
    };

    // Rebuilt by record for each recording set; its path holds both the recording folder and the
    // MP3 target folder.
    std::unique_ptr<CatalogueFixture> m_db;
    // The shared encoding state of one test function.
    std::unique_ptr<EncodingState> m_encoding;
    // Folder holding RecN.wav and the margin files, below the fixture's path.
    QString m_recordFolder;
    // Default target root; encode collects every file below it.
    QString m_target;

    // Records tracks through the catalogue and the recorder's writer; returns their IDs.
    QVector<int> record(const QVector<Track>& tracks)
    {
        // Resetting first, rather than assigning straight away, makes the old fixture go before
        // the new one is built.
        m_db.reset(); // the old fixture closes the shared connection
        m_db = std::make_unique<CatalogueFixture>();
        m_recordFolder = m_db->path() + QStringLiteral("/rec");
        m_target = m_db->path() + QStringLiteral("/mp3");
        QDir().mkpath(m_recordFolder);
        // 44100 Hz, two channels, 16 bits: the format every WAV of this test is written in.
        const AudioFormat format = AudioFormat::fromFlag(AudioFormat::flagFor(44100, 2, 16));
        QVector<int> ids;
        int n = 0;
        for (const Track& t : tracks) {
            Catalogue::Recording r;
            r.interpret = t.interpret;
            r.titel = t.titel;
            r.album = t.album;
            r.jahr = t.jahr;
            r.genre = t.genre;
            // n is raised before use, so the first track is Rec1, matching the numbering that
            // wav(n) and the expected statuses use.
            r.baseName = QStringLiteral("Rec%1").arg(++n);
            r.date = QDate(2026, 12, 1);
            Catalogue::EnterResult result;
            QString error;
            // A failed entry only warns; result.id is still used below.
            if (!Catalogue().enterRecording(r, &result, &error)) {
                qWarning("%s", qPrintable(error));
            }
            // A quarter of the stereo sample count: a 2-second track gives 2 * 44100 * 2 / 4 =
            // 44100 words.
            std::vector<qint16> words(std::size_t(t.seconds) * 44100 * 2 / 4);
            for (std::size_t i = 0; i < words.size(); ++i) {
                // The factor n + 1 differs per track (0.02 per word for Rec1, 0.03 for Rec2), so
                // no two recordings, and no two MP3s, have the same content.
                words[i] = static_cast<qint16>(8000 * std::sin(0.01 * double(i) * (n + 1)));
            }
            // 4410 words of the constant 100, passed as both margins.
            const std::vector<qint16> margin(4410, 100);
            // Writes the WAV and margin files under the catalogue ID and base name, as the
            // recorder does.
            WriteTrackFiles(m_recordFolder, result.id, r.baseName, format, words, margin, margin, &error);
            ids.append(result.id);
        }
        return ids;
    }

    // Path of the WAV of the n-th recorded track, counted from 1 as in record.
    QString wav(int n) const { return m_recordFolder + QStringLiteral("/Rec%1.wav").arg(n); }

    // Everything one batch leaves behind, compared whole between runs.
    struct Run
    {
        QMap<QString, QByteArray> files; // MP3 files by path below the target folder
        // Catalogue snapshot taken after the batch has finished.
        QString catalogue;
        // One "Filename=status" entry per list row, in list order, e.g. "Rec1=ok".
        QStringList statuses;
        // Arguments of each trackFinished signal in emission order; the tests read argument 4 as
        // the track's message.
        QVector<QList<QVariant>> finished;
    };

    // Runs one batch over the given IDs and gathers its results; the list is built from the
    // recording folder before the batch is made from it.
    Run encode(const QVector<int>& ids, EncodingBatch::Options options, EncodingBatch::TrackEncoder encoder)
    {
        Run run;
        EncodingList list;
        list.build(m_recordFolder);
        EncodingBatch batch(&list, std::move(encoder), *m_encoding);
        QSignalSpy finished(&batch, &EncodingBatch::finished);
        QSignalSpy tracks(&batch, &EncodingBatch::trackFinished);
        // With the data of parallelEqualsSequential this default pattern yields "/Rock/AC_DC/AC_DC
        // - T_N_T_.mp3" below the target.
        if (options.targetText.isEmpty()) {
            options.targetText = m_target + QStringLiteral("/%G/%I/%i - %t");
        }
        batch.start(ids, options);
        // The wait's result is not checked; after a timeout, whatever is on the disk is still
        // collected.
        finished.wait(60000);
        for (const auto& args : tracks) {
            run.finished.append(args);
        }
        QDirIterator it(m_target, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            // Keys drop the target prefix, so they start with "/" and match between runs in
            // different folders.
            run.files.insert(path.mid(m_target.size()), f.readAll());
        }
        run.catalogue = CatalogueFixture::snapshot();
        for (const EncodingRow& r : list.rows()) {
            run.statuses << r.Filename + u'=' + r.file;
        }
        return run;
    }

    // Reads five ID3 frames with Python's mutagen and joins them with "|"; a missing frame gives
    // an empty field, as in "AC/DC|T.N.T.|Vol. 2||Rock", which has no year.
    static QString mutagen(const QString& path)
    {
        return runPython({QStringLiteral("-c"),
                             QStringLiteral("import sys, mutagen.id3 as i; t=i.ID3(sys.argv[1]); "
                                            "print('|'.join(str(t.get(k, '')) for k in "
                                            "('TPE1','TIT2','TALB','TYER','TCON')))"),
                             path})
            .outText()
            .trimmed();
    }

    // Five tracks, two by Abba and two by Queen, with album, year and genre left empty on some, so
    // names collide and tags go missing.
    const QVector<Track> m_tracks = {
        {QStringLiteral("Abba"), QStringLiteral("Waterloo"), QStringLiteral("Gold"), QStringLiteral("1974"),
            QStringLiteral("(13)"), 2},
        {QStringLiteral("Abba"), QStringLiteral("SOS"), QString(), QString(), QString(), 1},
        {QStringLiteral("AC/DC"), QStringLiteral("T.N.T."), QStringLiteral("Vol. 2"), QString(),
            QStringLiteral("(17)"), 2},
        {QStringLiteral("Queen"), QStringLiteral("Bohemian Rhapsody"), QString(), QString(),
            QStringLiteral("(17)"), 1},
        {QStringLiteral("Queen"), QStringLiteral("Innuendo"), QString(), QString(), QStringLiteral("(17)"),
            1},
    };

private slots:
    // A fresh state per test function, so EncodingRunning from one test never carries into the
    // next.
    void init() { m_encoding = std::make_unique<EncodingState>(); }

    void parallelEqualsSequential()
    {
        QVector<int> ids = record(m_tracks);
        // Two tracks share their name: the second gets the number 1 in both runs.
        QVERIFY(CatalogueFixture::exec(
            QStringLiteral("UPDATE mp3titel SET Titel = 'Innuendo' WHERE id = ?"), {ids.at(3)}));
        // jobs = 1 gives the sequential reference run; deleteWav removes the recordings once they
        // are encoded.
        EncodingBatch::Options options;
        options.jobs = 1;
        options.deleteWav = true;
        const Run one = encode(ids, options, LameTrackEncoder::encoder());
        // The shared state must report no running batch once finished has been emitted.
        QVERIFY(!m_encoding->EncodingRunning);

        // A second record builds a new fixture, because the first run deleted its WAVs, so both
        // runs start from equal catalogues and folders.
        ids = record(m_tracks);
        QVERIFY(CatalogueFixture::exec(
            QStringLiteral("UPDATE mp3titel SET Titel = 'Innuendo' WHERE id = ?"), {ids.at(3)}));
        // Only the job count differs from the first run.
        options.jobs = 3;
        const Run parallel = encode(ids, options, LameTrackEncoder::encoder());

        QCOMPARE(one.files.size(), 5);
        QCOMPARE(parallel.files.keys(), one.files.keys());
        QCOMPARE(parallel.files, one.files);
        QCOMPARE(parallel.catalogue, one.catalogue);
        QCOMPARE(parallel.statuses, one.statuses);
        // After the update, two Queen tracks are named Innuendo; the second gets the number 1 in
        // its file name.
        QVERIFY(one.files.contains(QStringLiteral("/Rock/Queen/Queen - Innuendo1.mp3")));
        // "/" and "." in interpret and title become "_" in the path, while the tags checked next
        // keep the original text.
        QVERIFY(one.files.contains(QStringLiteral("/Rock/AC_DC/AC_DC - T_N_T_.mp3")));
        QCOMPARE(mutagen(m_target + QStringLiteral("/Rock/AC_DC/AC_DC - T_N_T_.mp3")),
            QStringLiteral("AC/DC|T.N.T.|Vol. 2||Rock"));
        // Encoded: no file name in the catalogue, WAV and margin files gone.
        QCOMPARE(
            CatalogueFixture::column(QStringLiteral("SELECT COUNT(*) FROM mp3titel WHERE Filename <> ''")),
            QStringLiteral("0"));
        // Each WAV and margin file of the encoded tracks was removed, leaving the recording folder
        // empty.
        QCOMPARE(QDir(m_recordFolder).entryList(QDir::Files), QStringList());
    }

    // A broken WAV, an encoder failure and a failed tag write: those rows are marked, their files and
    // catalogue rows stay, the batch goes on.
    void failuresLeaveTheRecording()
    {
        const QVector<int> ids = record(m_tracks);
        // Overwrites Rec2's WAV with bytes that are no valid header, so that row gets BadHeader.
        QFile broken(wav(2));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("RIFF garbage, not a wave header at all......");
        broken.close();
        // Fails Rec3 with an error text, fakes success for Rec4 without writing an MP3, and
        // encodes all others for real.
        const auto encoder = [](const QString& wavPath, const QString& mp3, int preset, int bitRate,
                                 const std::function<bool(qint64, qint64)>& progress, QString* error) {
            if (wavPath.endsWith(QLatin1String("Rec3.wav"))) {
                *error = QStringLiteral("encoder failed");
                return false;
            }
            if (wavPath.endsWith(QLatin1String("Rec4.wav"))) {
                return true; // reports success, writes nothing: the tag write fails
            }
            return LameTrackEncoder::encoder()(wavPath, mp3, preset, bitRate, progress, error);
        };
        EncodingBatch::Options options;
        // Two jobs, so the failures run in parallel with the good tracks.
        options.jobs = 2;
        options.deleteWav = true;
        const Run run = encode(ids, options, encoder);
        QCOMPARE(run.statuses,
            QStringList({QStringLiteral("Rec1=ok"),
                QStringLiteral("Rec2=") + EncodingTexts::message(EncodingTexts::BadHeader),
                QStringLiteral("Rec3=") + EncodingTexts::failed(),
                QStringLiteral("Rec4=") + EncodingTexts::failed(), QStringLiteral("Rec5=ok")}));
        // Only Rec1 and Rec5 produce MP3 files.
        QCOMPARE(run.files.size(), 2);
        for (int n : {2, 3, 4}) {
            QVERIFY(QFile::exists(wav(n)));
            // ids is counted from 0, so track n has the ID at n - 1.
            QVERIFY(QFile::exists(MarginFile::path(m_recordFolder, ids.at(n - 1))));
            QCOMPARE(CatalogueFixture::column(
                         QStringLiteral("SELECT Filename FROM mp3titel WHERE id = ?"), {ids.at(n - 1)}),
                QStringLiteral("Rec%1").arg(n));
        }
        // Rec1 was encoded, so deleteWav removed its WAV.
        QVERIFY(!QFile::exists(wav(1)));
        QVERIFY(!m_encoding->EncodingRunning);
        QCOMPARE(run.finished.size(), 5);
        // The third trackFinished signal carries Rec3's encoder error as its fifth argument.
        QCOMPARE(run.finished.at(2).at(4).toString(), QStringLiteral("encoder failed"));
    }

    void stopRemovesUnfinishedFiles()
    {
        const QVector<int> ids = record(m_tracks);
        EncodingList list;
        list.build(m_recordFolder);
        // The real encoder, held after its first chunk: an unfinished MP3 file is on the disk at the stop.
        auto started = std::make_shared<std::atomic<int>>(0);
        const auto held = [started](const QString& wavPath, const QString& mp3, int preset, int bitRate,
                              const std::function<bool(qint64, qint64)>& progress, QString* error) {
            return LameTrackEncoder::encoder()(
                wavPath, mp3, preset, bitRate,
                [&progress, started](qint64 done, qint64 total) {
                    // Counts the first progress call, after the first chunk has been written to
                    // the MP3.
                    ++*started;
                    // Holds the encoder here until the batch's callback returns false, as after
                    // stop; then returning false ends the encoding unfinished.
                    while (progress(done, total)) {
                        QThread::msleep(5);
                    }
                    return false;
                },
                error);
        };
        EncodingBatch batch(&list, held, *m_encoding);
        QSignalSpy finished(&batch, &EncodingBatch::finished);
        EncodingBatch::Options options;
        options.targetText = m_target;
        options.jobs = 2;
        // normalise makes a prepared copy whose name contains "_temp0001", which unfinished() also
        // looks for.
        options.normalise = true;
        QVERIFY(batch.start(ids, options));
        // Waits until at least one encoder is held inside its progress callback.
        QTRY_VERIFY_WITH_TIMEOUT(started->load() >= 1, 60000);
        const auto unfinished = [this] {
            QStringList found;
            QDirIterator it(m_db->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                // Any path below the fixture folder containing ".mp3" or "_temp0001" counts, in
                // the recording folder as well as the target.
                if (path.contains(QLatin1String(".mp3")) || path.contains(QLatin1String("_temp0001"))) {
                    found << path;
                }
            }
            return found;
        };
        // Without a file on the disk at the stop, the empty check after it would prove nothing.
        QVERIFY2(!unfinished().isEmpty(), "no unfinished file to remove");
        batch.stop();
        QVERIFY(finished.wait(30000));
        QVERIFY(!m_encoding->EncodingRunning);
        // Each row ends either as ready (not reached) or stopped, never as ok or failed.
        for (const EncodingRow& r : list.rows()) {
            QVERIFY2(r.file == EncodingTexts::message(EncodingTexts::Ready)
                    || r.file == EncodingTexts::message(EncodingTexts::Stopped),
                qPrintable(r.file));
        }
        QVERIFY2(unfinished().isEmpty(), qPrintable(unfinished().join(u' ')));
        // deleteWav is off and no track finished, so all five rows keep their file names.
        QCOMPARE(
            CatalogueFixture::column(QStringLiteral("SELECT COUNT(*) FROM mp3titel WHERE Filename <> ''")),
            QStringLiteral("5"));
    }

    // A preparation that fails (the prepared copy cannot be written) fails the track with the reason:
    // the recording is not encoded unprepared and reported "ok".
    void preparationFailureFailsTheTrack()
    {
        const QVector<int> ids = record(m_tracks.mid(0, 2));
        // A directory at the path of Rec1's prepared copy, so writing that copy fails.
        QVERIFY(
            QDir().mkpath(m_recordFolder + QStringLiteral("/Rec1_temp0001.wav"))); // not writable as a file
        EncodingBatch::Options options;
        options.targetText = m_target;
        options.normalise = true;
        options.deleteWav = true;
        const Run run = encode(ids, options, LameTrackEncoder::encoder());
        QCOMPARE(run.statuses,
            QStringList({QStringLiteral("Rec1=") + EncodingTexts::failed(), QStringLiteral("Rec2=ok")}));
        // With the plain folder as target, the file is named after the base name: only Rec2.mp3.
        QCOMPARE(run.files.keys(), QStringList({QStringLiteral("/Rec2.mp3")}));
        // Rec1 failed, so its WAV stays despite deleteWav.
        QVERIFY(QFile::exists(wav(1)));
        // The failure message names the path that could not be written.
        const QString message = run.finished.at(0).at(4).toString();
        QVERIFY2(message.contains(QStringLiteral("Rec1_temp0001.wav")), qPrintable(message));
    }

    // --replace within one batch: the older file is replaced once, the second track of the same name is
    // numbered instead of replacing the first.
    void replaceOnlyOlderFiles()
    {
        const QVector<int> ids = record(m_tracks.mid(0, 2)); // both by Abba
        QDir().mkpath(m_target);
        // A three-byte file at the name the first Abba track will get.
        QFile old(m_target + QStringLiteral("/Abba.mp3"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        EncodingBatch::Options options;
        // "%i" alone names each file after the interpret, so both tracks aim at Abba.mp3.
        options.targetText = m_target + QStringLiteral("/%i");
        options.replaceExisting = true;
        options.deleteWav = true;
        const Run run = encode(ids, options, LameTrackEncoder::encoder());
        QCOMPARE(run.statuses, QStringList({QStringLiteral("Rec1=ok"), QStringLiteral("Rec2=ok")}));
        // The first track replaces Abba.mp3; the second is numbered Abba1.mp3 instead of replacing
        // the first.
        QCOMPARE(run.files.keys(), QStringList({QStringLiteral("/Abba.mp3"), QStringLiteral("/Abba1.mp3")}));
        // More than 1000 bytes means an encoding replaced the three-byte "old" content.
        QVERIFY(run.files.value(QStringLiteral("/Abba.mp3")).size() > 1000);
        // The two tracks' different sine factors make their MP3s differ, so Abba1.mp3 is no copy
        // of Abba.mp3.
        QVERIFY(
            run.files.value(QStringLiteral("/Abba.mp3")) != run.files.value(QStringLiteral("/Abba1.mp3")));
    }

    void replaceExisting()
    {
        const QVector<int> ids = record(m_tracks.mid(0, 1));
        // The name the plain-folder target gives Rec1.
        const QString existing = m_target + QStringLiteral("/Rec1.mp3");
        QDir().mkpath(m_target);
        QFile old(existing);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        EncodingBatch::Options options;
        options.targetText = m_target;
        options.replaceExisting = true;
        const Run run = encode(ids, options, LameTrackEncoder::encoder());
        QCOMPARE(run.files.keys(), QStringList({QStringLiteral("/Rec1.mp3")}));
        // The three-byte "old" file was replaced by a real encoding.
        QVERIFY(run.files.first().size() > 1000);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(test_EncodingBatch)
#include "test_EncodingBatch.moc"
