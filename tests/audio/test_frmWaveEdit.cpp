/*
 * Runs the wave editor window offscreen, opened from an encoding window that WaveEditFixture
 * builds over three rows. Each row has a WAV track, a margin file and a catalogue record. init
 * sets up a new fixture before every test and cleanup drops it, so no test sees another's files,
 * rows or open editor. Tests mostly open the editor through the cmdWaveEdit button and drive it
 * with clicks, keys and mouse or wheel events. They then check the audio in memory, the track file
 * as sox reads it, the margin file, database columns and the button mask. A MessageBoxResponder
 * answers each box with the given button and records its text, and most tests end by requiring
 * that no box appeared.
 */
#include "db/Database.h"
#include "encoding/EncodingState.h"
#include "encoding/EncodingTexts.h"
#include "gui/audio/WaveEditTexts.h"
#include "gui/audio/WavePicture.h"
#include "recorder/MarginFile.h"
#include "tests/audio/AudioFixture.h"
#include "tests/audio/WaveEditFixture.h"
#include "tests/support/MessageBoxResponder.h"
#include "tests/support/SoundFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

// The wave editor offscreen on real track and margin files, opened from the encoding window.
class test_frmWaveEdit : public QObject
{
    Q_OBJECT

    std::unique_ptr<WaveEditFixture> m_f;

    // Returns null if the button is missing or disabled, so the caller's QVERIFY fails cleanly.
    // Otherwise it clicks the button and returns the editor that find locates for the encoding
    // window.
    frmWaveEdit* openEditor()
    {
        auto* button = m_f->window()->findChild<QPushButton*>(QStringLiteral("cmdWaveEdit"));
        if (!button || !button->isEnabled()) {
            return nullptr;
        }
        button->click();
        return frmWaveEdit::find(m_f->window());
    }
    // Finds a child widget by object name, or null if there is none.
    template <typename T> static T* child(QWidget* w, const char* name)
    {
        return w->findChild<T*>(QString::fromLatin1(name));
    }
    // Screenshots for a look by hand: only when KANALWERK_SCREENSHOT_DIR names a folder.
    static void screenshot(QWidget* window, const char* name)
    {
        // An unset or empty variable skips the grab; otherwise the window is saved as a PNG under
        // the given name.
        const QString dir = qEnvironmentVariable("KANALWERK_SCREENSHOT_DIR");
        if (!dir.isEmpty() && window) {
            window->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
        }
    }
    // Sends the event straight to the widget, so the held buttons can differ from the button that
    // changed, as a drag needs: moves carry LeftButton as held and NoButton as the cause.
    static void mouse(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
        Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, modifiers);
        QCoreApplication::sendEvent(w, &e);
    }
    // Fails the test and names the button if it is missing or disabled, so a test never clicks a
    // button the user could not press.
    static void click(QWidget* w, const char* name)
    {
        auto* b = child<QPushButton>(w, name);
        QVERIFY2(b, name);
        QVERIFY2(b->isEnabled(), name);
        b->click();
    }

private slots:
    void initTestCase()
    {
        // No sound server: the editor has to open without a mixer.
        qputenv("PULSE_SERVER", "unix:/nonexistent/kanalwerk-no-pulse");
    }

    void init()
    {
        // A new fixture per test; setUp reports why it failed.
        m_f = std::make_unique<WaveEditFixture>();
        QString error;
        QVERIFY2(m_f->setUp(&error), qPrintable(error));
    }
    // Dropping the fixture takes down the window and any open editor before the next init.
    void cleanup() { m_f.reset(); }

    void opensOnTheCurrentRowWithoutAMixer()
    {
        // The default responder records any box, and the test requires none.
        MessageBoxResponder boxes;
        frmWaveEdit* editor = openEditor();
        QVERIFY(editor);
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(editor->currentId(), m_f->list()->row(0).id);
        QVERIFY(editor->audio().Loaded());
        QVERIFY(!editor->volumeShown());
        // The same mask openMask(true, false) gives is expected when the first of two selected
        // rows opens.
        QCOMPARE(editor->buttonMask(), WaveEditState::openMask(true, false));
        QCOMPARE(editor->audio().TrackStartFrame(), WaveEditFixture::Head);
        QCOMPARE(editor->audio().TotalFrames(),
            WaveEditFixture::Head + WaveEditFixture::Track + WaveEditFixture::Tail);
        QCOMPARE(editor->state().SelStart, WaveEditFixture::Head);
        QCOMPARE(editor->state().SelEnd, WaveEditFixture::Head + WaveEditFixture::Track);
        // The status panels show the format, the position in the list, the selection length, and
        // the selection counted from the track start. The 2 s track selected whole reads 00:00.000
        // to 00:02.000.
        QCOMPARE(child<QLabel>(editor, "Panel1")->text(), QStringLiteral("Stereo 16Bit"));
        QCOMPARE(child<QLabel>(editor, "Panel2")->text(), QStringLiteral("T: 1 / 3"));
        QCOMPARE(child<QLabel>(editor, "Panel4")->text(), QStringLiteral("L: 00:02.000"));
        QCOMPARE(child<QLabel>(editor, "Panel5")->text(), QStringLiteral("S: 00:00.000 -:- 00:02.000"));
        QCOMPARE(child<QLineEdit>(editor, "txTitel")->text(), m_f->list()->row(0).Titel);
        QCOMPARE(child<QComboBox>(editor, "txInterpret")->currentText(), QStringLiteral("Band"));
        QVERIFY(editor->windowTitle().endsWith(m_f->list()->row(0).Filename + QStringLiteral(".wav")));
        // The picture is drawn from the loaded track.
        const QImage shot = editor->picture()->grab().toImage();
        // A pixel a quarter of the way down the middle column differs from the corner, so
        // something was drawn over the background.
        QVERIFY(shot.pixelColor(shot.width() / 2, shot.height() / 4) != shot.pixelColor(1, 1));
        screenshot(editor, "waveedit-whole");
    }

    void ctrlClickMovesTheStartIntoTheHeadMarginAndSaveSplitsTheFiles()
    {
        // No answers any save question; any box would still fail the texts check below.
        MessageBoxResponder boxes(QMessageBox::No);
        frmWaveEdit* editor = openEditor();
        QVERIFY(editor);
        const WaveEditFixture::Made& made = m_f->atRow(0);
        WavePicture* picture = editor->picture();
        // Whole view: a Ctrl-left click at a twelfth of the width lies in the head margin (a sixth of it).
        const QPoint at(picture->width() / 12, picture->height() / 2);
        QTest::mousePress(picture, Qt::LeftButton, Qt::ControlModifier, at);
        QTest::mouseRelease(picture, Qt::LeftButton, Qt::ControlModifier, at);
        const qint32 start = editor->audio().TrackStartFrame();
        QVERIFY(start > 0 && start < WaveEditFixture::Head);
        QVERIFY(editor->state().Modified);
        editor->Display(0);
        screenshot(editor, "waveedit-start-moved");
        // Saving with the moved start must raise no box and clear Modified.
        click(editor, "CmdSave");
        QCOMPARE(boxes.texts(), QStringList());
        QVERIFY(!editor->state().Modified);

        const qint32 end = WaveEditFixture::Head + WaveEditFixture::Track;
        // The track file holds exactly the frames from the new start to the end, as sox reads it.
        QCOMPARE(SoundFiles::soxRaw(made.wav), made.all.mid(start * 4, (end - start) * 4));
        MarginFile margins;
        // The new head margin is everything before the moved start and the tail everything after
        // the end; trackDataLength matches the track file's data size.
        QVERIFY(MarginFile::read(MarginFile::path(m_f->rec(), made.id), &margins, nullptr));
        QCOMPARE(margins.head, made.all.left(start * 4));
        QCOMPARE(margins.tail, made.all.mid(end * 4));
        QCOMPARE(qint64(margins.trackDataLength), qint64(end - start) * 4);
        // An audio save also marks the catalogue record as edited.
        QCOMPARE(m_f->db().column(QStringLiteral("SELECT Bearbeitet FROM mp3titel WHERE id = ?"), {made.id}),
            QStringLiteral("1"));

        // Saving again without an audio change writes no track or margin file.
        QVERIFY(QFile::remove(MarginFile::path(m_f->rec(), made.id)));
        child<QLineEdit>(editor, "txJahr")->setText(QStringLiteral("1987"));
        click(editor, "CmdSave");
        QVERIFY(!QFile::exists(MarginFile::path(m_f->rec(), made.id)));
        // The field-only save still reaches the database.
        QCOMPARE(m_f->db().column(QStringLiteral("SELECT Jahr FROM mp3titel WHERE id = ?"), {made.id}),
            QStringLiteral("1987"));
    }

    void ctrlRightClickMovesTheEndIntoTheTailMargin()
    {
        MessageBoxResponder boxes(QMessageBox::No);
        frmWaveEdit* editor = openEditor();
        QVERIFY(editor);
        const WaveEditFixture::Made& made = m_f->atRow(0);
        WavePicture* picture = editor->picture();
        // Whole view: eleven twelfths of the width lie in the tail margin.
        const QPoint at(picture->width() * 11 / 12, picture->height() / 2);
        QTest::mousePress(picture, Qt::RightButton, Qt::ControlModifier, at);
        QTest::mouseRelease(picture, Qt::RightButton, Qt::ControlModifier, at);
        const qint32 end = editor->audio().TrackEndFrame();
        const qint32 total = editor->audio().TotalFrames();
        // The end must lie strictly inside the tail margin: past the old end and before the file's
        // last frame.
        QVERIFY(end > WaveEditFixture::Head + WaveEditFixture::Track && end < total);
        click(editor, "CmdSave");
        // The track file now runs from the unchanged head to the new end.
        QCOMPARE(SoundFiles::soxRaw(made.wav),
            made.all.mid(WaveEditFixture::Head * 4, (end - WaveEditFixture::Head) * 4));
        MarginFile margins;
        QVERIFY(MarginFile::read(MarginFile::path(m_f->rec(), made.id), &margins, nullptr));
        QCOMPARE(margins.tail, made.all.mid(end * 4));
        QCOMPARE(margins.head, made.all.left(WaveEditFixture::Head * 4));
        // Ctrl+Z after a save has nothing of this track's saved edits to take back.
        QVERIFY(!child<QPushButton>(editor, "CmdUndo")->isEnabled());
        QCOMPARE(boxes.texts(), QStringList());
    }

    void silenceUndoDeleteAndSave()
    {
        MessageBoxResponder boxes(QMessageBox::No);
        frmWaveEdit* editor = openEditor();
        QVERIFY(editor);
        const WaveEditFixture::Made& made = m_f->atRow(0);
        WaveEditState& s = editor->state();
        const qint32 head = WaveEditFixture::Head;
        // Silence a quarter second in the track, then take it back with Ctrl+Z.
        s.SelStart = head + 2000;
        s.SelEnd = head + 7512;
        // Each selection set by hand is followed by DrawWaves before a click; click requires the
        // button to be enabled.
        editor->DrawWaves();
        click(editor, "Cmdzero");
        QCOMPARE(editor->audio().CopyFrames(head + 2000, head + 7513), QByteArray(5513 * 4, '\0'));
        // Key clicks go to the active window, so the test waits for it before sending Ctrl+Z.
        QVERIFY(QTest::qWaitForWindowActive(editor));
        QTest::keyClick(editor->picture(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor->audio().CopyFrames(0, editor->audio().TotalFrames()), made.all);
        // Undoing the only edit leaves the track unmodified again.
        QVERIFY(!s.Modified);

        // Silence one range and cut another, then save.
        s.SelStart = head + 1000;
        s.SelEnd = head + 1999;
        editor->DrawWaves();
        click(editor, "Cmdzero");
        // Cutting 10000..30000 removes 20000 frames, leaves the selection as a single point and
        // pulls the end mark back by 20000 frames.
        s.SelStart = head + 10000;
        s.SelEnd = head + 30000;
        editor->DrawWaves();
        click(editor, "CmdDel");
        QCOMPARE(s.SelEnd, s.SelStart);
        QCOMPARE(editor->audio().TrackEndFrame(), head + WaveEditFixture::Track - 20000);
        s.SelStart = head;
        s.SelEnd = head + 5000;
        // View 3 is shown only for the screenshot, and view 2 is restored before the save.
        editor->Display(3);
        screenshot(editor, "waveedit-selection-view");
        editor->Display(2);
        click(editor, "CmdSave");
        QCOMPARE(boxes.texts(), QStringList());

        // Expected track: the original track bytes with frames 1000..1999 zeroed and frames
        // 10000..29999 removed. Offsets are track-relative, and the cut lies after the silence, so
        // it does not shift it.
        QByteArray expected = made.all.mid(head * 4, WaveEditFixture::Track * 4);
        expected.replace(1000 * 4, 1000 * 4, QByteArray(1000 * 4, '\0'));
        expected.remove(10000 * 4, 20000 * 4);
        QCOMPARE(SoundFiles::soxRaw(made.wav), expected);
        MarginFile margins;
        QVERIFY(MarginFile::read(MarginFile::path(m_f->rec(), made.id), &margins, nullptr));
        QCOMPARE(margins.head, made.all.left(head * 4));
        // Both margins are unchanged because the edits stayed inside the track.
        QCOMPARE(margins.tail, made.all.mid((head + WaveEditFixture::Track) * 4));
    }

    void stepsThroughThreeTracksFromTheCache()
    {
        MessageBoxResponder boxes(QMessageBox::No);
        frmWaveEdit* editor = openEditor();
        QVERIFY(editor);
        const int second = m_f->list()->row(1).id;
        // The next track was preloaded: stepping to it reads nothing from disk, even with its file gone.
        bool cached = false;
        // The preload may sit in any of the SlotCount cache slots.
        for (int i = 0; i < modPlayWave::SlotCount; ++i) {
            cached = cached || editor->audio().slot(i).id == second;
        }
        QVERIFY(cached);
        const QString secondWav = m_f->atRow(1).wav;
        const QString moved = secondWav + QStringLiteral(".away");
        // With the WAV renamed, only the cache can supply the bytes compared below.
        QVERIFY(QFile::rename(secondWav, moved));
        click(editor, "Cmdforward");
        QCOMPARE(editor->currentId(), second);
        QVERIFY(editor->audio().Loaded());
        QCOMPARE(editor->audio().CopyFrames(0, editor->audio().TotalFrames()), m_f->atRow(1).all);
        // The middle row gets the full Idle mask, both steps included, and the grid's current row
        // follows.
        QCOMPARE(editor->buttonMask(), WaveEditState::Idle);
        QCOMPARE(m_f->window()->grid()->currentIndex().row(), 1);
        QCOMPARE(child<QLabel>(editor, "Panel2")->text(), QStringLiteral("T: 2 / 3"));
        // The file is put back before further steps.
        QVERIFY(QFile::rename(moved, secondWav));

        click(editor, "Cmdforward");
        QCOMPARE(editor->currentId(), m_f->list()->row(2).id);
        // On the last row the mask is IdleLast and forward is disabled.
        QCOMPARE(editor->buttonMask(), WaveEditState::IdleLast);
        QVERIFY(!child<QPushButton>(editor, "Cmdforward")->isEnabled());
        click(editor, "Cmdback");
        click(editor, "Cmdback");
        QCOMPARE(editor->currentId(), m_f->list()->row(0).id);
        // Two steps back reach the first row again; the mask is IdleFirst and the grid follows.
        QCOMPARE(editor->buttonMask(), WaveEditState::IdleFirst);
        QCOMPARE(m_f->window()->grid()->currentIndex().row(), 0);
        QCOMPARE(boxes.texts(), QStringList());
    }

    void viewingBothEndsMarksTheTrackEditedWhenLeft()
    {
        MessageBoxResponder boxes(QMessageBox::No);
        frmWaveEdit* editor = openEditor();
        QVERIFY(editor);
        QVERIFY(!m_f->list()->row(0).Bearbeitet);
        // Only the two end views are shown; nothing is saved before stepping away.
        editor->Display(0);
        editor->Display(1);
        click(editor, "Cmdforward");
        // Leaving the track sets Bearbeitet both in the list row and in the database.
        QVERIFY(m_f->list()->row(0).Bearbeitet);
        QCOMPARE(m_f->db().column(QStringLiteral("SELECT Bearbeitet FROM mp3titel WHERE id = ?"),
                     {m_f->list()->row(0).id}),
            QStringLiteral("1"));
        QCOMPARE(boxes.texts(), QStringList());
    }

    void aTrackBeingEncodedCannotBeEdited()
    {
        MessageBoxResponder boxes;
        // While EncodingRunning is set, open refuses, shows the encodingRunning box and leaves no
        // editor behind.
        m_f->window()->encodingState().EncodingRunning = true;
        QVERIFY(!frmWaveEdit::open(m_f->window()));
        m_f->window()->encodingState().EncodingRunning = false;
        QCOMPARE(boxes.texts(), QStringList{WaveEditTexts::encodingRunning()});
        QVERIFY(!frmWaveEdit::find(m_f->window()));

        // A batch that starts closes the open editor first.
        QVERIFY(openEditor());
        // The signal alone closes the editor; QTRY_VERIFY keeps polling until find no longer
        // returns it.
        emit m_f->window()->batchRunningChanged(true);
        QTRY_VERIFY(!frmWaveEdit::find(m_f->window()));
    }

    void catalogueFieldsReachTheEncodingList()
    {
        MessageBoxResponder boxes(QMessageBox::No);
        frmWaveEdit* editor = openEditor();
        QVERIFY(editor);
        const int id = m_f->list()->row(0).id;
        // A title with an apostrophe and an accented letter.
        child<QLineEdit>(editor, "txTitel")->setText(QStringLiteral("Rosé's Lied"));
        child<QLineEdit>(editor, "txAlbum")->setText(QStringLiteral("Sommer"));
        auto* genre = child<QComboBox>(editor, "txGenre");
        genre->setCurrentIndex(genre->findText(QStringLiteral("Rock")));
        QVERIFY(genre->currentIndex() > 0);
        click(editor, "CmdSave");
        const int row = m_f->list()->indexOfId(id);
        QCOMPARE(m_f->list()->row(row).Titel, QStringLiteral("Rosé's Lied"));
        QCOMPARE(m_f->list()->row(row).Album, QStringLiteral("Sommer"));
        QVERIFY(m_f->list()->row(row).Bearbeitet);
        // The database column holds exactly this form, which differs from the list row; the list
        // keeps the title as typed.
        QCOMPARE(m_f->db().column(QStringLiteral("SELECT Titel FROM mp3titel WHERE id = ?"), {id}),
            QStringLiteral("Roséßßs Lied"));
        // The genre column holds the exact form compared here, not the combo box text.
        QCOMPARE(m_f->db().column(QStringLiteral("SELECT Genre FROM mp3titel WHERE id = ?"), {id}),
            QStringLiteral("(17)"));

        // A change that is not saved is offered when the track is left; No keeps the catalogue.
        child<QLineEdit>(editor, "txTitel")->setText(QStringLiteral("Anders"));
        // Changing the title and stepping away asks once; No leaves the saved title in the
        // database.
        click(editor, "Cmdforward");
        QCOMPARE(boxes.texts(), QStringList{WaveEditTexts::saveChangesQuestion()});
        QCOMPARE(m_f->db().column(QStringLiteral("SELECT Titel FROM mp3titel WHERE id = ?"), {id}),
            QStringLiteral("Roséßßs Lied"));
    }

    void reversedSelectionTurnsDeleteAndSilenceOff()
    {
        frmWaveEdit* editor = openEditor();
        QVERIFY(editor);
        // A view inside the head margin shows no frame of the track: "|<--->|" gives a reversed range.
        editor->state().ViewStart = 0;
        // The view from 0 to Head/2 lies wholly inside the head margin.
        editor->state().ViewEnd = WaveEditFixture::Head / 2;
        editor->DrawWaves();
        click(editor, "CmdSel");
        QVERIFY(editor->state().SelStart > editor->state().SelEnd);
        QVERIFY(!child<QPushButton>(editor, "CmdDel")->isEnabled());
        QVERIFY(!child<QPushButton>(editor, "Cmdzero")->isEnabled());
        // Calling CmdDel directly, bypassing the disabled button, must still change no byte.
        editor->CmdDel();
        QCOMPARE(editor->audio().CopyFrames(0, editor->audio().TotalFrames()), m_f->atRow(0).all);
        // In view 2 the visible track is no longer empty, and selecting it enables delete again.
        editor->Display(2);
        click(editor, "CmdSel");
        QVERIFY(child<QPushButton>(editor, "CmdDel")->isEnabled());
    }

    void closingTheEncodingWindowOffersAChangedTrackFirst()
    {
        // Yes answers the save question when the window closes.
        MessageBoxResponder boxes(QMessageBox::Yes);
        frmWaveEdit* editor = openEditor();
        QVERIFY(editor);
        const WaveEditFixture::Made& made = m_f->atRow(0);
        editor->state().SelStart = WaveEditFixture::Head;
        editor->state().SelEnd = WaveEditFixture::Head + 1000;
        editor->DrawWaves();
        click(editor, "CmdDel");
        // Closing the encoding window asks about the editor's unsaved cut, and the close still
        // succeeds.
        QVERIFY(m_f->window()->close());
        QCOMPARE(boxes.texts(), QStringList{WaveEditTexts::saveChangesQuestion()});
        // Yes saved the cut track.
        QCOMPARE(SoundFiles::soxRaw(made.wav).size(), qsizetype(WaveEditFixture::Track - 1000) * 4);
    }

    void severalSelectedRowsAreTheOnlyOnesSteppedThrough()
    {
        MessageBoxResponder boxes(QMessageBox::No);
        QTableView* grid = m_f->window()->grid();
        // Rows 0 and 2 are selected, and row 0 is made current without changing the selection.
        grid->clearSelection();
        grid->selectionModel()->select(
            m_f->list()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        grid->selectionModel()->select(
            m_f->list()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        grid->selectionModel()->setCurrentIndex(m_f->list()->index(0, 0), QItemSelectionModel::NoUpdate);
        frmWaveEdit* editor = openEditor();
        QVERIFY(editor);
        // FLT and the count 1 / 2 show that the editor works on the two selected rows only.
        QCOMPARE(child<QLabel>(editor, "Panel3")->text(), QStringLiteral("FLT"));
        QCOMPARE(child<QLabel>(editor, "Panel2")->text(), QStringLiteral("T: 1 / 2"));
        QCOMPARE(editor->buttonMask(), WaveEditState::openMask(true, false));
        // Forward skips row 1 and lands on row 2, the last selected row.
        click(editor, "Cmdforward");
        QCOMPARE(editor->currentId(), m_f->list()->row(2).id);
        QCOMPARE(editor->buttonMask(), WaveEditState::IdleLast);
    }

    void keysWheelAndPointerTime()
    {
        MessageBoxResponder boxes(QMessageBox::No);
        frmWaveEdit* editor = openEditor();
        QVERIFY(editor);
        // Key clicks need the window to be active.
        QVERIFY(QTest::qWaitForWindowActive(editor));
        WavePicture* picture = editor->picture();
        picture->setFocus();
        // Home shows the start view and sets 1 in EndsViewed; End adds 2, making 3.
        QTest::keyClick(picture, Qt::Key_Home);
        QCOMPARE(editor->state().EndsViewed, 1);
        QTest::keyClick(picture, Qt::Key_End);
        QCOMPARE(editor->state().EndsViewed, 3);
        QTest::keyClick(picture, Qt::Key_Home);
        // Home and End are the text box's own while it has the focus.
        editor->state().EndsViewed = 0;
        child<QLineEdit>(editor, "txTitel")->setFocus();
        QTest::keyClick(child<QLineEdit>(editor, "txTitel"), Qt::Key_End);
        QCOMPARE(editor->state().EndsViewed, 0);

        // The wheel zooms in around the pointer: the frame under it stays under it.
        editor->Display(2);
        // A point a quarter of the way across the picture.
        const QPoint at(picture->width() / 4, picture->height() / 2);
        const double width = picture->widthTwips();
        // frameAt takes twips, 15 per pixel.
        const qint32 frame = editor->state().frameAt(at.x() * 15.0, width);
        // An angleDelta of 240 in y, two standard 120-unit wheel steps.
        QWheelEvent wheel(QPointF(at), picture->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 240),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picture, &wheel);
        QVERIFY(editor->state().zoomed());
        // A tolerance of 30 twips, two pixels.
        QVERIFY(std::abs(editor->state().xOf(frame, width) - at.x() * 15.0) < 30);
        // Once zoomed, the scroll bar is shown.
        QVERIFY(!child<QScrollBar>(editor, "HScrBar")->isHidden());

        // The pointer's time in minutes and seconds, relative to the track start.
        editor->Display(2);
        // Near the right edge of the whole view, the time from the track start truncates to 0:02.
        QTest::mouseMove(picture, QPoint(picture->width() - 2, picture->height() / 2));
        QCOMPARE(
            child<QLabel>(editor, "PointerTime")->text(), WaveEditTexts::pointer(QStringLiteral("0:02")));
        // Near the left edge the frame lies in the head margin, less than a second before the
        // start, so it reads -0:00.
        QTest::mouseMove(picture, QPoint(1, picture->height() / 2));
        QCOMPARE(
            child<QLabel>(editor, "PointerTime")->text(), WaveEditTexts::pointer(QStringLiteral("-0:00")));
    }

    // Stepping to a row whose track cannot be loaded leaves nothing of the previous track behind: no path,
    // no audio, empty fields and no button that could act on a track.
    void aFailedLoadLeavesNothingLoaded_data()
    {
        QTest::addColumn<bool>("recordGone"); // else the WAV file was moved away
        QTest::newRow("catalogue record gone") << true;
        QTest::newRow("file moved") << false;
    }
    void aFailedLoadLeavesNothingLoaded()
    {
        QFETCH(bool, recordGone);
        // Ok answers the one error box.
        MessageBoxResponder boxes(QMessageBox::Ok);
        frmWaveEdit* editor = openEditor();
        QVERIFY(editor);
        const WaveEditFixture::Made first = m_f->atRow(0);
        const WaveEditFixture::Made second = m_f->atRow(1);
        const WaveEditFixture::Made third = m_f->atRow(2);
        if (recordGone) {
            // Deleting the second row's catalogue record makes the first step fail to load.
            QSqlQuery remove(Database::shared());
            QVERIFY(remove.prepare(QStringLiteral("DELETE FROM mp3titel WHERE id = ?")));
            remove.addBindValue(second.id);
            QVERIFY(remove.exec());
            click(editor, "Cmdforward");
        } else {
            // Moved before the step to its neighbour, so that no preload holds it.
            QVERIFY(QFile::rename(third.wav, third.wav + QStringLiteral(".away")));
            click(editor, "Cmdforward");
            // The first step still loads the second row; the second step fails on the moved third
            // file.
            QCOMPARE(editor->currentId(), second.id);
            click(editor, "Cmdforward");
        }
        // Exactly one box is shown, the load error.
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(editor->TrackPath().isEmpty());
        QVERIFY(!editor->audio().Loaded());
        // No cache slot keeps a track id either.
        for (int i = 0; i < modPlayWave::SlotCount; ++i)
            QCOMPARE(editor->audio().slot(i).id, 0);
        QCOMPARE(editor->buttonMask(), int(WaveEditState::Nothing));
        // Only the exit, files and info push buttons may stay enabled; every other push button and
        // every tool button must be off.
        for (QPushButton* b : editor->findChildren<QPushButton*>()) {
            if (b->objectName() != QLatin1String("CmdExit") && b->objectName() != QLatin1String("CmdFiles")
                && b->objectName() != QLatin1String("Cmdinfo"))
                QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        }
        for (QToolButton* b : editor->findChildren<QToolButton*>())
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(child<QLineEdit>(editor, "txTitel")->text().isEmpty());
        QVERIFY(child<QLineEdit>(editor, "txAlbum")->text().isEmpty());
        QVERIFY(child<QComboBox>(editor, "txInterpret")->currentText().isEmpty());
        // The previous track's file is untouched.
        QVERIFY(QFile::exists(recordGone ? first.wav : second.wav));
    }

    // Yes to "save?" with a save that then fails: the edit stays unsaved and shown, the editor stays on the
    // track, and a later save writes the edit as it is, not a mixture.
    void aFailedSaveOnLeavingKeepsTheEditUnsaved()
    {
        MessageBoxResponder boxes(QMessageBox::Yes);
        frmWaveEdit* editor = openEditor();
        QVERIFY(editor);
        const WaveEditFixture::Made made = m_f->atRow(0);
        // The file's bytes before any save, kept to show that the failed save left it untouched.
        QFile original(made.wav);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray before = original.readAll();
        original.close();
        editor->state().SelStart = WaveEditFixture::Head;
        editor->state().SelEnd = WaveEditFixture::Head + 1000;
        editor->DrawWaves();
        click(editor, "CmdDel");
        const QByteArray edited = editor->audio().CopyFrames(0, editor->audio().TotalFrames());

        // Files may not grow past 30,000 bytes: the save fails.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        limited.rlim_cur = 30000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        click(editor, "Cmdforward");
        // The old limit is restored right after the step so that later writes can succeed.
        setrlimit(RLIMIT_FSIZE, &saved);
        // Two boxes appear: the save question first, then a second box.
        QCOMPARE(boxes.texts().size(), 2);
        QCOMPARE(boxes.texts().first(), WaveEditTexts::saveChangesQuestion());
        // The editor stays on the first track with the cut intact and Modified still set.
        QCOMPARE(editor->currentId(), made.id);
        QVERIFY(editor->state().Modified);
        QCOMPARE(editor->audio().CopyFrames(0, editor->audio().TotalFrames()), edited);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), before);
        original.close();

        // With room again, leaving saves the edit as it is.
        click(editor, "Cmdforward");
        QCOMPARE(editor->currentId(), m_f->atRow(1).id);
        // The saved track is the original track without its first 1000 frames.
        QCOMPARE(SoundFiles::soxRaw(made.wav),
            made.all.mid(
                qsizetype(WaveEditFixture::Head + 1000) * 4, qsizetype(WaveEditFixture::Track - 1000) * 4));
    }

    // Tracks encoded in this run are left out, and the editor says so and how to show them.
    void encodedTracksAreShownWhenAsked()
    {
        MessageBoxResponder boxes(QMessageBox::No);
        // As the batch leaves them: status ok, margin file gone, WAV kept.
        for (int r = 0; r < 3; ++r) {
            m_f->list()->setStatus(r, EncodingTexts::ok());
            QVERIFY(QFile::remove(MarginFile::path(m_f->rec(), m_f->list()->row(r).id)));
        }
        QVERIFY(QFile::remove(m_f->atRow(2).wav)); // encoded and its WAV deleted: nothing to edit
        m_f->window()->grid()->selectionModel()->setCurrentIndex(
            m_f->list()->index(1, 0), QItemSelectionModel::NoUpdate);
        // Opened directly, not through the button.
        frmWaveEdit* editor = frmWaveEdit::open(m_f->window());
        QVERIFY(editor);
        QVERIFY(!editor->audio().Loaded());
        // The picture's empty text is the one emptyList builds from 3 and 2, and it mentions the
        // option to show encoded tracks.
        QCOMPARE(editor->picture()->emptyText(), WaveEditTexts::emptyList(3, 2));
        QVERIFY(editor->picture()->emptyText().contains(WaveEditTexts::showEncoded()));
        screenshot(editor, "waveedit-only-encoded");

        auto* showEncoded = child<QCheckBox>(editor, "ChkShowEncoded");
        QVERIFY(showEncoded && showEncoded->isVisible());
        // Checking the box loads the current row, row 1, which counts as 2 of 2.
        showEncoded->setChecked(true);
        QVERIFY(editor->audio().Loaded());
        QCOMPARE(editor->currentId(), m_f->list()->row(1).id);
        QCOMPARE(child<QLabel>(editor, "Panel2")->text(), QStringLiteral("T: 2 / 2"));
        // The loaded audio is only the track's bytes, with no margins before or after it.
        QCOMPARE(editor->audio().CopyFrames(0, editor->audio().TotalFrames()),
            m_f->atRow(1).all.mid(WaveEditFixture::Head * 4, WaveEditFixture::Track * 4));
        screenshot(editor, "waveedit-encoded-shown");
        // Unchecking leaves nothing loaded again.
        showEncoded->setChecked(false);
        QVERIFY(!editor->audio().Loaded());
        QCOMPARE(boxes.texts(), QStringList());
    }

    // Dragging with the left button selects the range between press and release, in either direction;
    // a click without a drag still sets only the start.
    void dragSelectsARange_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::newRow("to the right") << 0.25 << 0.75;
        QTest::newRow("to the left") << 0.8 << 0.3;
        QTest::newRow("over the whole track") << 0.05 << 0.95;
    }
    void dragSelectsARange()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        MessageBoxResponder boxes(QMessageBox::No);
        frmWaveEdit* editor = openEditor();
        QVERIFY(editor);
        WavePicture* picture = editor->picture();
        // The plain pointer over the picture is an I-beam.
        QCOMPARE(picture->cursor().shape(), Qt::IBeamCursor);
        const int y = picture->height() / 2;
        const QPoint a(int(picture->width() * from), y);
        const QPoint b(int(picture->width() * to), y);
        // Press, two moves with the left button held, then release: a drag from a to b in either
        // direction.
        mouse(picture, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
        mouse(picture, QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::LeftButton);
        mouse(picture, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
        mouse(picture, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
        const double w = picture->widthTwips();
        // The expected marks are the frames under the left and right points, whatever the
        // direction of the drag.
        const qint32 left = editor->state().frameAt(std::min(a.x(), b.x()) * 15.0, w);
        const qint32 right = editor->state().frameAt(std::max(a.x(), b.x()) * 15.0, w);
        QCOMPARE(editor->state().SelStart, left);
        QCOMPARE(editor->state().SelEnd, right);
        // Selecting alone does not modify the track.
        QVERIFY(!editor->state().Modified);
        QCOMPARE(child<QLabel>(editor, "Panel4")->text(),
            WaveEditTexts::panelLength(WaveEditState::FormatFrames(right - left, WaveEditFixture::Rate)));

        // A click sets the start alone; with Ctrl held the pointer shows that a mark will move.
        const QPoint c(picture->width() / 10, y);
        // A click at a tenth of the width, with no move between press and release.
        mouse(picture, QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
        mouse(picture, QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(editor->state().SelStart, editor->state().frameAt(c.x() * 15.0, w));
        QCOMPARE(editor->state().SelEnd, right);
        // A move with Ctrl held shows the split cursor; a move without Ctrl brings back the
        // I-beam.
        mouse(picture, QEvent::MouseMove, c, Qt::NoButton, Qt::NoButton, Qt::ControlModifier);
        QCOMPARE(picture->cursor().shape(), Qt::SplitHCursor);
        mouse(picture, QEvent::MouseMove, c, Qt::NoButton, Qt::NoButton);
        QCOMPARE(picture->cursor().shape(), Qt::IBeamCursor);
        QCOMPARE(boxes.texts(), QStringList());
    }

    // The window lies wholly on the screen, comes back where the user left it, and says when it saved.
    void opensOnTheScreenKeepsItsPlaceAndNotesASave()
    {
        MessageBoxResponder boxes(QMessageBox::No);
        frmWaveEdit* editor = openEditor();
        QVERIFY(editor);
        const QRect screen = editor->screen()->availableGeometry();
        // On failure the message gives the window's place and size.
        QVERIFY2(screen.contains(editor->geometry()),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(editor->x())
                           .arg(editor->y())
                           .arg(editor->width())
                           .arg(editor->height())));
        child<QLineEdit>(editor, "txJahr")->setText(QStringLiteral("1999"));
        click(editor, "CmdSave");
        // A save of fields alone reports savedFields in Notice.
        QCOMPARE(child<QLabel>(editor, "Notice")->text(), WaveEditTexts::savedFields());

        // A small move so that the saved place differs from where the window opened.
        editor->move(editor->x() + 3, editor->y() + 2);
        const QRect placed = editor->geometry();
        editor->close();
        QTRY_VERIFY(!frmWaveEdit::find(m_f->window()));
        // Closing stored the geometry under WaveEditGeometry in the local settings.
        QVERIFY(!Settings::read(SettingsKeys::Local, QStringLiteral("WaveEditGeometry")).isEmpty());
        editor = frmWaveEdit::open(m_f->window());
        QVERIFY(editor);
        // The offscreen screen is barely larger than the window: the size comes back, the place stays on it.
        QCOMPARE(editor->size(), placed.size());
        QVERIFY(screen.contains(editor->geometry()));
        QCOMPARE(boxes.texts(), QStringList());
    }

    // Delete the whole track sits with the track's data; the view buttons speak of the recording ("Spur"),
    // the steps of the list's tracks ("Titel"); with no next track there is no step forward.
    void trackButtonsSayWhatTheyDo()
    {
        MessageBoxResponder boxes(QMessageBox::No);
        // Rows 1 and 2 are marked encoded, so only row 0 remains for the editor.
        m_f->list()->setStatus(1, EncodingTexts::ok());
        m_f->list()->setStatus(2, EncodingTexts::ok());
        frmWaveEdit* editor = frmWaveEdit::open(m_f->window());
        QVERIFY(editor);
        // CmdKill sits inside the Frame2 group box.
        QVERIFY(child<QGroupBox>(editor, "Frame2")->isAncestorOf(child<QPushButton>(editor, "CmdKill")));
        QVERIFY(!child<QPushButton>(editor, "CmdDel")
                     ->parentWidget()
                     ->isAncestorOf(child<QPushButton>(editor, "CmdKill"))
            || child<QGroupBox>(editor, "Frame2")->isAncestorOf(child<QPushButton>(editor, "CmdKill")));
        QVERIFY(child<QToolButton>(editor, "Display_0")->toolTip().contains(QStringLiteral("Spur")));
        QVERIFY(child<QToolButton>(editor, "Display_1")->toolTip().contains(QStringLiteral("Spur")));
        QVERIFY(child<QPushButton>(editor, "Cmdback")->toolTip().contains(QStringLiteral("Titel")));
        QVERIFY(child<QPushButton>(editor, "Cmdforward")->toolTip().contains(QStringLiteral("Titel")));
        // One track in the list: neither step, also after a stop.
        QVERIFY(editor->audio().Loaded());
        QVERIFY(!child<QPushButton>(editor, "Cmdforward")->isEnabled());
        // After CmdStop both steps stay off; stopping does not turn them back on.
        editor->CmdStop();
        QVERIFY(!child<QPushButton>(editor, "Cmdforward")->isEnabled());
        QVERIFY(!child<QPushButton>(editor, "Cmdback")->isEnabled());
        QCOMPARE(boxes.texts(), QStringList());
    }

    // A track read in the background is shown at once and completes with its progress bar gone; one whose
    // file turns out short is not kept, and the user reads why.
    void aTrackReadInTheBackground_data()
    {
        QTest::addColumn<bool>("truncated");
        QTest::newRow("complete") << false;
        QTest::newRow("file ends early") << true;
    }
    void aTrackReadInTheBackground()
    {
        QFETCH(bool, truncated);
        MessageBoxResponder boxes(QMessageBox::No);
        frmWaveEdit* editor = openEditor();
        QVERIFY(editor);
        const int second = m_f->list()->row(1).id;
        // Dropping the preloaded copy makes the step read the file itself.
        editor->audio().DropTrack(second);
        // With setBackgroundLoading(0) that read continues in the background.
        editor->audio().setBackgroundLoading(0);
        if (truncated) {
            // Runs just before the data is read and cuts the file to 44 + 1000 bytes, so the read
            // comes up short.
            editor->audio().setBeforeDataRead([](const QString& path) { QFile::resize(path, 44 + 1000); });
        }
        click(editor, "Cmdforward");
        QCOMPARE(editor->currentId(), second);
        // Waits until the background read has ended.
        QTRY_VERIFY(!editor->audio().loading());
        QVERIFY(!child<QProgressBar>(editor, "LoadProgress")->isVisible());
        if (truncated) {
            // A short read shows one box; the track is not kept, and no command is offered, not
            // even CmdKill.
            QTRY_COMPARE(boxes.texts().size(), 1);
            QVERIFY2(boxes.texts().first().contains(QStringLiteral("ließ sich nicht ganz lesen")),
                qPrintable(boxes.texts().first()));
            QVERIFY(!editor->audio().Loaded());
            QCOMPARE(editor->buttonMask(), WaveEditState::Nothing);
            QVERIFY(!child<QPushButton>(editor, "CmdKill")->isEnabled());
            return;
        }
        // A complete read offers editing and holds every byte of the file.
        QVERIFY(child<QPushButton>(editor, "CmdDel")->isEnabled());
        QCOMPARE(editor->audio().CopyFrames(0, editor->audio().TotalFrames()), m_f->atRow(1).all);
        QCOMPARE(boxes.texts(), QStringList());
    }

    void deletingTheTrackGoesOnWithTheNext()
    {
        // Yes confirms the deletion.
        MessageBoxResponder boxes(QMessageBox::Yes);
        frmWaveEdit* editor = openEditor();
        QVERIFY(editor);
        const WaveEditFixture::Made first = m_f->atRow(0);
        const int next = m_f->list()->row(1).id;
        // CmdKill removes the WAV and the margin file, drops the row from the list and loads the
        // next row.
        click(editor, "CmdKill");
        QVERIFY(!QFile::exists(first.wav));
        QVERIFY(!QFile::exists(MarginFile::path(m_f->rec(), first.id)));
        QCOMPARE(m_f->list()->indexOfId(first.id), -1);
        QCOMPARE(m_f->list()->rowCount(), 2);
        QCOMPARE(editor->currentId(), next);
        QVERIFY(editor->audio().Loaded());
        QCOMPARE(boxes.texts(), QStringList{WaveEditTexts::deleteTrackQuestion()});
    }
};

// Provides main, which runs each private slot with init and cleanup around it.
QTEST_MAIN(test_frmWaveEdit)
#include "test_frmWaveEdit.moc"
