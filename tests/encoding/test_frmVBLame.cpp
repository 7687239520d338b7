/*
 * Drives the MP3 encoding window frmVBLame offscreen against a fixture catalogue of three tracks:
 * two with WAV files, one without. A test rebuilds the fixture with setUpTracks, then gives the
 * window an EncodingList, an EncodingState and an encoder function and calls load. Controls are
 * reached by object name through child. Batches run off the test's thread, so the tests wait
 * through batchRunningChanged, which fires once at the start and once at the end, or through QTRY
 * polling. The cases cover pattern buttons, selection rules, saved settings, real LAME output,
 * stopping on close, hiding with the recording window and the missing-WAV question.
 */
#include "catalogue/Catalogue.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "encoding/EncodingList.h"
#include "encoding/EncodingState.h"
#include "encoding/EncodingTexts.h"
#include "encoding/LameTrackEncoder.h"
#include "gui/encoding/frmVBLame.h"
#include "platform/AudioFormat.h"
#include "recorder/WriteTrackFiles.h"
#include "tests/catalogue/RecordedTracks.h"
#include "tests/support/MessageBoxResponder.h"
#include "tests/support/Processes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <atomic>
#include <memory>

// The encoding window offscreen: list, pattern buttons, select all, a batch, closing during a batch.
class test_frmVBLame : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordedTracks> m_db;
    QString m_rec;
    // The fixture's MP3 target folder: the target field starts with it, and encoded files land
    // below it.
    QString m_target;

    void setUpTracks()
    {
        // The old fixture is destroyed before the new one is built, so the two never exist at
        // once.
        m_db.reset();
        m_db = std::make_unique<RecordedTracks>();
        m_rec = m_db->rec();
        m_target = m_db->target();
        // 22050 words of 16-bit stereo at 22050 Hz make half a second per track.
        const AudioFormat format = AudioFormat::fromFlag(AudioFormat::flagFor(22050, 2, 16));
        const QStringList titles = {QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei")};
        for (int k = 0; k < titles.size(); ++k) {
            const QString baseName = QStringLiteral("Band - ") + titles.at(k);
            const int id = RecordedTracks::enter(QStringLiteral("Band"), titles.at(k), baseName);
            QVERIFY(id > 0);
            // Drei has a catalogue row but no WAV, so the window lists it as missing.
            if (k == 2) {
                continue; // its WAV file is missing
            }
            std::vector<qint16> words(22050, 0);
            for (std::size_t i = 0; i < words.size(); ++i) {
                // Builds a sawtooth in -1000..999 that steps by 37 modulo 2000; word 1, for
                // example, is 37 - 1000 = -963.
                words[i] = static_cast<qint16>((i * 37 % 2000) - 1000);
            }
            QString error;
            QVERIFY2(m_db->writeTrack(id, baseName, format, words, &error), qPrintable(error));
        }
    }

    // Screenshots for a look by hand: only when KANALWERK_SCREENSHOT_DIR names a folder.
    static void screenshot(QWidget& window, const char* name)
    {
        const QString dir = qEnvironmentVariable("KANALWERK_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            window.grab().save(dir + u'/' + QLatin1String(name) + QStringLiteral(".png"));
        }
    }

    template <typename T> static T* child(QWidget& w, const char* name)
    {
        // Looks a control up by object name and returns null when none matches.
        return w.findChild<T*>(QString::fromLatin1(name));
    }

private slots:
    // Drops the last fixture after all tests.
    void cleanupTestCase() { m_db.reset(); }

    void encodesTheSelection()
    {
        setUpTracks();
        EncodingList list;
        MessageBoxResponder boxes;
        EncodingState state;
        frmVBLame window(&list, LameTrackEncoder::encoder(), state);
        QString error;
        // load fills the list from the catalogue with all three rows, the missing one included.
        QVERIFY2(window.load(&error), qPrintable(error));
        window.show();
        QCOMPARE(list.rowCount(), 3);
        QCOMPARE(window.objectName(), QStringLiteral("frmVBLame"));

        auto* text = child<QLineEdit>(window, "txtOutputMp3File");
        QCOMPARE(text->text(), m_target);
        // The three pattern buttons add the interpret folder, then interpret and title to the
        // target, giving /%I/%i - %t. cmdO_0 is disabled afterwards.
        child<QPushButton>(window, "cmdO_1")->click();
        child<QPushButton>(window, "CmdF_0")->click();
        child<QPushButton>(window, "CmdF_2")->click();
        QCOMPARE(text->text(), m_target + QStringLiteral("/%I/%i - %t"));
        QVERIFY(!child<QPushButton>(window, "cmdO_0")->isEnabled());

        child<QPushButton>(window, "CmdSelAll")->click();
        // Select all takes only the two rows that have WAV files.
        QCOMPARE(window.grid()->selectionModel()->selectedRows().size(), 2);
        auto* encode = child<QPushButton>(window, "cmdEncode");
        QVERIFY(encode->isEnabled());
        QSignalSpy running(&window, &frmVBLame::batchRunningChanged);
        encode->click();
        QCOMPARE(encode->text(), EncodingTexts::message(EncodingTexts::StopCaption));
        // The real encoder has 30 s for both tracks. The second batchRunningChanged emission
        // carries false.
        QTRY_COMPARE_WITH_TIMEOUT(running.size(), 2, 30000);
        // MessageBoxResponder records every box shown, and a clean batch must show none.
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(running.at(1).at(0).toBool(), false);
        QCOMPARE(encode->text(), EncodingTexts::message(EncodingTexts::EncodeCaption));
        // With interpret Band, %I/%i - %t expands to Band/Band - Eins.mp3 below the target.
        QVERIFY(QFile::exists(m_target + QStringLiteral("/Band/Band - Eins.mp3")));
        QVERIFY(QFile::exists(m_target + QStringLiteral("/Band/Band - Zwei.mp3")));
        // The whole pattern, not only the folder, is stored as the MP3 save folder.
        QCOMPARE(Settings::read(SettingsKeys::Local, SettingsKeys::Mp3SaveDir), text->text());
        int ok = 0;
        for (const EncodingRow& r : list.rows()) {
            // Each row whose status is the ok text adds one; the bool converts to 0 or 1.
            ok += r.file == EncodingTexts::ok();
        }
        QCOMPARE(ok, 2);
        // Encoded rows cannot be selected again (the missing-file question is answered No).
        window.grid()->selectAll();
        for (const QModelIndex& index : window.grid()->selectionModel()->selectedRows()) {
            QVERIFY(list.row(index.row()).file != EncodingTexts::ok());
        }
        QVERIFY(window.close());
    }

    void closingDuringABatchStopsItFirst()
    {
        setUpTracks();
        EncodingList list;
        // The real encoder, held after its first chunk: the unfinished MP3 file is there when the window
        // is closed.
        auto started = std::make_shared<std::atomic<int>>(0);
        // Wraps the real encoder: the first progress report bumps started, then the wrapper waits
        // in 5 ms steps while the window's progress says go on. Once the window asks to stop it
        // returns false, so the encoder aborts with its MP3 partly written. The counter is atomic
        // and shared because the encoder runs off the test's thread.
        const auto slow = [started](const QString& wav, const QString& mp3, int preset, int bitRate,
                              const std::function<bool(qint64, qint64)>& progress, QString* error) {
            return LameTrackEncoder::encoder()(
                wav, mp3, preset, bitRate,
                [&progress, started](qint64 done, qint64 total) {
                    ++*started;
                    while (progress(done, total)) {
                        QThread::msleep(5);
                    }
                    return false;
                },
                error);
        };
        EncodingState state;
        frmVBLame window(&list, slow, state);
        QVERIFY(window.load());
        window.show();
        child<QPushButton>(window, "CmdSelAll")->click();
        child<QPushButton>(window, "cmdEncode")->click();
        // EncodingRunning is set as soon as the batch starts.
        QVERIFY(state.EncodingRunning);
        QTRY_VERIFY_WITH_TIMEOUT(started->load() >= 1, 60000);
        const auto mp3Files = [this] {
            QStringList found;
            // Hidden files count too, as does any name that contains .mp3, so unfinished and
            // temporary outputs are found.
            QDirIterator it(m_db->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (path.contains(QLatin1String(".mp3"))) {
                    found << path;
                }
            }
            return found;
        };
        QVERIFY2(!mp3Files().isEmpty(), "no unfinished MP3 file at the close");
        // The first close is refused while the batch stops. The window then hides once the batch
        // has ended, with the partial MP3 removed and no row marked ok.
        QVERIFY(!window.close());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
        QVERIFY(!state.EncodingRunning);
        QVERIFY(!window.batch().isRunning());
        QVERIFY2(mp3Files().isEmpty(), qPrintable(mp3Files().join(u' ')));
        for (const EncodingRow& r : list.rows()) {
            QVERIFY(r.file != EncodingTexts::ok());
        }
    }

    // The LAME version line is shown; the wave-editor button follows the encode button, so an empty
    // target disables it.
    void versionLineAndWaveEditButton()
    {
        setUpTracks();
        EncodingList list;
        EncodingState state;
        frmVBLame window(&list, LameTrackEncoder::encoder(), state);
        QVERIFY(window.load());
        window.show();
        // The version label must start with the prefix the window writes.
        QVERIFY(child<QLabel>(window, "lblVersionDetails")
                    ->text()
                    .startsWith(QStringLiteral("LAME Encorder Version: ")));
        auto* waveEdit = child<QPushButton>(window, "cmdWaveEdit");
        QVERIFY(waveEdit->isEnabled());
        // Clearing the target disables the encode button, and the wave-editor button follows it.
        child<QLineEdit>(window, "txtOutputMp3File")->clear();
        QVERIFY(!child<QPushButton>(window, "cmdEncode")->isEnabled());
        QVERIFY(!waveEdit->isEnabled());
        QVERIFY(window.close());
    }

    // With the recording window hidden, starting a batch or minimising hides the encoding window too.
    void hidesWithTheRecordingWindow()
    {
        setUpTracks();
        EncodingList list;
        EncodingState state;
        QWidget recording;
        frmVBLame window(&list, LameTrackEncoder::encoder(), state);
        // The recording widget is never shown, so it counts as hidden.
        window.setRecordingWindow(&recording);
        QVERIFY(window.load());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Minimising while the recording window is hidden hides the encoding window entirely.
        window.showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);

        window.showNormal();
        QVERIFY(window.isVisible());
        child<QPushButton>(window, "CmdSelAll")->click();
        QSignalSpy running(&window, &frmVBLame::batchRunningChanged);
        child<QPushButton>(window, "cmdEncode")->click();
        // Starting a batch hides the window at once, and the batch then runs to its end unseen.
        QVERIFY(!window.isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(running.size(), 2, 30000);

        // A shown recording window keeps it.
        recording.show();
        window.show();
        window.showMinimized();
        // Leaves time for the window to react to the minimise; it must stay visible.
        QTest::qWait(100);
        QVERIFY(window.isVisible());
    }

    // German preset names; the bit rate box counts only for ABR and CBR and reaches the encoder; the check
    // column says what it means, and "Geprüfte auswählen" selects only the ticked rows.
    void presetsBitRateAndCheckColumn()
    {
        setUpTracks();
        EncodingList list;
        EncodingState state;
        frmVBLame window(&list, LameTrackEncoder::encoder(), state);
        QVERIFY(window.load());
        window.show();
        auto* presets = child<QComboBox>(window, "cboOption");
        auto* bitRate = child<QComboBox>(window, "cboBitRate");
        for (int i = 0; i < presets->count(); ++i) {
            // No preset item may contain the English words Quality, Must or Defaults.
            QVERIFY2(
                !presets->itemText(i).contains(QRegularExpression(QStringLiteral("Quality|Must|Defaults"))),
                qPrintable(presets->itemText(i)));
        }
        QVERIFY(!bitRate->isEnabled());
        // The preset with item data 12 enables the bit-rate box, where 160 is then chosen by item
        // data.
        presets->setCurrentIndex(presets->findData(12));
        QVERIFY(bitRate->isEnabled());
        bitRate->setCurrentIndex(bitRate->findData(160));

        const QAbstractItemModel* model = window.grid()->model();
        QCOMPARE(model->headerData(EncodingList::BearbeitetColumn, Qt::Horizontal).toString(),
            EncodingTexts::checkColumn());
        QVERIFY(!model->headerData(EncodingList::BearbeitetColumn, Qt::Horizontal, Qt::ToolTipRole)
                     .toString()
                     .isEmpty());
        int ticked = -1;
        for (int i = 0; i < list.rowCount(); ++i) {
            // Ticks only the first row that is ready to encode, and setBearbeitet must accept it.
            if (list.readyToEncode(i) && ticked < 0) {
                ticked = i;
                QVERIFY(list.setBearbeitet(i, true));
            }
        }
        // Selecting the checked rows must pick exactly the ticked row.
        child<QPushButton>(window, "CmdSelChecked")->click();
        screenshot(window, "encoding-cbr-checked");
        const QModelIndexList selected = window.grid()->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), ticked);
        const QString name = list.row(ticked).Filename;

        QSignalSpy running(&window, &frmVBLame::batchRunningChanged);
        child<QPushButton>(window, "cmdEncode")->click();
        QTRY_COMPARE_WITH_TIMEOUT(running.size(), 2, 30000);
        QCOMPARE(Settings::read(SettingsKeys::Local, SettingsKeys::EncodeBitRate), QStringLiteral("160"));
        // The target is a plain folder, so the MP3 is named after the row's Filename.
        const QString mp3 = m_target + u'/' + name + QStringLiteral(".mp3");
        QVERIFY2(QFile::exists(mp3), qPrintable(mp3));
        const ProcessResult probe = runProcess(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                QStringLiteral("stream=bit_rate"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), mp3});
        // ffprobe reports bits per second; integer division by 1000 turns 160000 into 160.
        QCOMPARE(probe.outText().trimmed().toInt() / 1000, 160);
        QVERIFY(window.close());
    }

    // The folder dialog opens in the target folder (its nearest existing part), and the chosen folder is
    // kept for the next opening of the window even without an encode.
    void folderDialogStartsInTheTarget()
    {
        setUpTracks();
        // An existing folder below the target. neu below it is never made, so the dialog has to
        // open in gewählt.
        const QString chosen = m_target + QStringLiteral("/gewählt");
        QVERIFY(QDir().mkpath(chosen));
        QString startedIn;
        {
            EncodingList list;
            EncodingState state;
            frmVBLame window(&list, LameTrackEncoder::encoder(), state);
            QVERIFY(window.load());
            window.show();
            child<QLineEdit>(window, "txtOutputMp3File")->setText(chosen + QStringLiteral("/neu/%G"));
            // Polls until the dialog is up (however slow the machine), then answers it.
            QTimer answer;
            answer.setInterval(20);
            // Fires every 20 ms while the dialog's own event loop runs inside the click.
            connect(&answer, &QTimer::timeout, this, [&startedIn, chosen] {
                QWidget* modal = QApplication::activeModalWidget();
                if (!modal) {
                    return;
                }
                // Only the first file dialog seen is answered: its start folder is recorded, the
                // chosen folder is set and accept is queued.
                if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && startedIn.isEmpty()) {
                    startedIn = dialog->directory().absolutePath();
                    dialog->setDirectory(chosen);
                    // Later, so this handler can answer a complaint the dialog shows from its accept.
                    QMetaObject::invokeMethod(
                        dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); }, Qt::QueuedConnection);
                    return;
                }
                // Anything else (the dialog's complaint, the dialog still open) ends the dialogs.
                modal->close();
            });
            answer.start();
            child<QPushButton>(window, "cmdPickMp3File")->click();
            // The click returns only after the dialogs end, and the field then holds the chosen
            // folder without the pattern.
            QCOMPARE(startedIn, chosen);
            QCOMPARE(child<QLineEdit>(window, "txtOutputMp3File")->text(), chosen);
        }
        EncodingList list;
        EncodingState state;
        frmVBLame again(&list, LameTrackEncoder::encoder(), state);
        QVERIFY(again.load());
        // A new window gets the chosen folder back without any encode.
        QCOMPARE(child<QLineEdit>(again, "txtOutputMp3File")->text(), chosen);
    }

    void missingWavDialogDeletesTheTrack()
    {
        setUpTracks();
        EncodingList list;
        EncodingState state;
        frmVBLame window(&list, LameTrackEncoder::encoder(), state);
        QVERIFY(window.load());
        window.show();
        int missing = -1;
        for (int i = 0; i < list.rowCount(); ++i) {
            if (list.row(i).file == EncodingTexts::message(EncodingTexts::WavMissing)) {
                missing = i;
            }
        }
        QVERIFY(missing >= 0);
        const int id = list.row(missing).id;
        // Selects another row first, row 0 when the missing row is the last of three, so that
        // selecting the missing row is a change.
        window.grid()->selectRow((missing + 1) % list.rowCount());
        // The question box is modal and opens inside selectRow, so a timer answers it by clicking
        // the delete button.
        QTimer::singleShot(100, this, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) {
                for (QAbstractButton* b : box->buttons()) {
                    if (b->text() == EncodingTexts::message(EncodingTexts::DeleteThis)) {
                        b->click();
                    }
                }
            }
        });
        window.grid()->selectRow(missing);
        // The row shows the deleted text, and the catalogue has no mp3titel row left with that id.
        QCOMPARE(list.row(missing).file, EncodingTexts::message(EncodingTexts::Deleted));
        QCOMPARE(CatalogueFixture::column(QStringLiteral("SELECT COUNT(*) FROM mp3titel WHERE id = ?"), {id}),
            QStringLiteral("0"));
    }
};

// QTEST_MAIN builds the QApplication that the widgets need.
QTEST_MAIN(test_frmVBLame)
#include "test_frmVBLame.moc"
