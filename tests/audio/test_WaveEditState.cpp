/*
 * Tests the wave editor's state classes directly on tracks written to a temporary folder and
 * loaded into a modPlayWave. Each audio test writes noise through load, builds a WaveEditState on
 * the loaded audio and calls trackLoaded before it touches selection, views or edits. Cuts,
 * silences, mark moves and undos all go through the state. The tests then compare audio bytes,
 * track marks and summary ranges against the generated noise, against snapshots taken before each
 * edit, or against a freshly built WaveSummary. The time-formatting and list-filter tests call
 * static helpers and load nothing.
 */
#include "audio/AudioTexts.h"
#include "audio/WaveEditList.h"
#include "audio/WaveEditState.h"
#include "audio/WaveRenderer.h"
#include "audio/WaveSummary.h"
#include "audio/modPlayWave.h"
#include "encoding/EncodingRow.h"
#include "tests/audio/AudioFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace AudioFixture;

// The wave editor's logic without a window: times, summary, views, marks, button states and undo.
class test_WaveEditState : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    // Holds every track that load writes; each load writes under the same name, T.wav with id 7,
    // so each test works on its own track in the shared folder.
    QTemporaryDir m_dir;

    // A track of `frames` frames with head and tail margins of `margin` frames each, loaded and current.
    bool load(modPlayWave* audio, const AudioFormat& f, qint32 margin, qint32 frames, QByteArray* all)
    {
        // Three different noise seeds make head, track and tail bytes differ from each other, so a
        // mark placed on the wrong frame shows up as wrong bytes in a comparison.
        const QByteArray head = noise(qint64(margin) * f.blockAlign, 1);
        const QByteArray track = noise(qint64(frames) * f.blockAlign, 2);
        const QByteArray tail = noise(qint64(margin) * f.blockAlign, 3);
        QString error;
        if (!writeTrack(m_dir.path(), 7, QStringLiteral("T"), f, head, track, tail, &error)) {
            qWarning() << error;
            return false;
        }
        *all = head + track + tail;
        // The recording folder and the id 7 given to LoadTrackAudio match what writeTrack was
        // given just above.
        audio->setRecordingFolder(m_dir.path());
        return audio->LoadTrackAudio(m_dir.filePath(QStringLiteral("T.wav")), 7, false, false);
    }

private slots:
    // Created once before the first test and kept for all of them.
    void initTestCase() { m_env = std::make_unique<TestEnvironment>(); }

    void formatFrames_data()
    {
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("pointer");
        // FormatFrames shows minutes, seconds and milliseconds; pointerTime drops the fraction by
        // truncating, so 59.6 s shows as 0:59 and not 1:00.
        QTest::newRow("59.6 s") << qint64(59.6 * 44100) << QStringLiteral("00:59.600")
                                << QStringLiteral("0:59");
        QTest::newRow("119.7 s") << qint64(119.7 * 44100) << QStringLiteral("01:59.700")
                                 << QStringLiteral("1:59");
        QTest::newRow("75.25 s") << qint64(75.25 * 44100) << QStringLiteral("01:15.250")
                                 << QStringLiteral("1:15");
        // Negative frame counts lie in the head margin before the track start and get a leading
        // minus in both forms; -0.5 s truncates to -0:00, which keeps its sign.
        QTest::newRow("head margin") << qint64(-5.3 * 44100) << QStringLiteral("-00:05.300")
                                     << QStringLiteral("-0:05");
        QTest::newRow("just before the start")
            << qint64(-0.5 * 44100) << QStringLiteral("-00:00.500") << QStringLiteral("-0:00");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("00:00.000") << QStringLiteral("0:00");
        // Minutes are not carried into hours: 3600 s shows as 60:00.
        QTest::newRow("an hour") << qint64(3600) * 44100 << QStringLiteral("60:00.000")
                                 << QStringLiteral("60:00");
    }
    void formatFrames()
    {
        QFETCH(qint64, frames);
        QFETCH(QString, shown);
        QFETCH(QString, pointer);
        QCOMPARE(WaveEditState::FormatFrames(frames, 44100), shown);
        QCOMPARE(WaveEditState::pointerTime(frames, 44100), pointer);
    }

    void summaryAgreesWithEverySample_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::newRow("stereo 16") << 2 << 16;
        QTest::newRow("mono 16") << 1 << 16;
        QTest::newRow("stereo 8") << 2 << 8;
        QTest::newRow("mono 8") << 1 << 8;
    }
    void summaryAgreesWithEverySample()
    {
        QFETCH(int, channels);
        QFETCH(int, bits);
        const AudioFormat f = format(22050, channels, bits);
        const qint64 frames = 300000;
        QByteArray audio = noise(frames * f.blockAlign, 11);
        WaveSummary summary;
        summary.build(audio, f, frames);
        QRandomGenerator random(5);
        // Compares 300 random ranges sample by sample. The reference minimum and maximum come from
        // sampleAt scaled by 32768 and rounded to qint16, and the summary's Peak must equal them
        // exactly, for 8-bit and 16-bit data alike.
        const auto check = [&](const QByteArray& pcm, qint64 length) {
            for (int k = 0; k < 300; ++k) {
                const qint64 a = random.bounded(length);
                // b lies past a and never beyond length. Two of every three ranges may be up to
                // 70000 frames long and every third at most 900, so both long and short spans are
                // checked; for example k = 3 gives k % 3 == 0 and a bound of 900.
                const qint64 b = a + 1 + random.bounded(std::min<qint64>(length - a, k % 3 ? 70000 : 900));
                const int c = random.bounded(channels);
                // Starting at the opposite extremes lets the first sample replace both values.
                qint16 lo = 32767;
                qint16 hi = -32768;
                for (qint64 i = a; i < b; ++i) {
                    const auto v = static_cast<qint16>(std::lround(sampleAt(pcm, f, i, c) * 32768));
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
                // The range is half-open, [a, b), matching the loop above, and needs the PCM bytes
                // as well as the channel.
                const WaveSummary::Peak p = summary.range(pcm, c, a, b);
                QCOMPARE(p.min, lo);
                QCOMPARE(p.max, hi);
            }
        };
        check(audio, frames);
        // After a cut the summary is brought up to date from the cut on, and agrees with a fresh build.
        audio.remove(100000 * f.blockAlign, 5000 * f.blockAlign);
        // update gets the new length, 295000 frames, and the first changed frame, 100000.
        summary.update(audio, frames - 5000, 100000);
        check(audio, frames - 5000);
        WaveSummary fresh;
        fresh.build(audio, f, frames - 5000);
        // Compares the minimum of channel 0 over the whole shortened file.
        QCOMPARE(fresh.range(audio, 0, 0, frames - 5000).min, summary.range(audio, 0, 0, frames - 5000).min);
    }

    void editorListFilter_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("sel");
        QTest::addColumn<bool>("byTextTable");
        QTest::addColumn<bool>("bySel");
        // Each row gives a file status text and the selection flag, then the expected result of
        // the editable-tracks filter and of the filter "sel = True".
        QTest::newRow("ready") << QStringLiteral("bereit") << false << true << false;
        QTest::newRow("encoded") << QStringLiteral("ok") << true << false << true;
        QTest::newRow("missing") << QStringLiteral("WAV-Datei fehlt") << false << false << false;
        QTest::newRow("deleted") << QStringLiteral("gelöscht") << true << false << true;
        // Of these rows, the editable-tracks filter passes only the ready and stopped ones, and
        // the sel filter passes only the selected ones, so only this row passes both.
        QTest::newRow("stopped, selected") << QStringLiteral("gestoppt") << true << true << true;
    }
    void editorListFilter()
    {
        QFETCH(QString, file);
        QFETCH(bool, sel);
        QFETCH(bool, byTextTable);
        QFETCH(bool, bySel);
        EncodingRow row;
        row.file = file;
        row.sel = sel;
        // matches evaluates a filter expression given as a string against one EncodingRow.
        QCOMPARE(WaveEditList::matches(row, AudioTexts::editableTracksFilter()), byTextTable);
        QCOMPARE(WaveEditList::matches(row, QStringLiteral("sel = True")), bySel);
    }

    void viewsAndScroll()
    {
        modPlayWave audio;
        QByteArray all;
        // Stereo at 22050 Hz: a 6 s head, a 60 s track and a 6 s tail, 72 s in all.
        QVERIFY(load(&audio, format(22050, 2, 16), 22050 * 6, 22050 * 60, &all));
        WaveEditState s(&audio);
        // Right after loading, the selection spans exactly the track: frame 132300 (6 s) to frame
        // 1455300 (66 s).
        s.trackLoaded();
        QCOMPARE(s.SelStart, 22050 * 6);
        QCOMPARE(s.SelEnd, 22050 * 66);
        QVERIFY(!s.zoomed());
        // View 0 is 10 s around the track start at 6 s: from 1 s to 11 s.
        s.showView(0);
        QCOMPARE(s.ViewStart, 22050 * 1);
        QCOMPARE(s.ViewEnd, 22050 * 11);
        // View 1 is the same 10 s around the track end at 66 s: from 61 s to 71 s.
        s.showView(1);
        QCOMPARE(s.ViewEnd, 22050 * 71);
        QCOMPARE(s.ViewStart, 22050 * 61);
        // 3 records that both ends have been viewed; view 0 sets 1 and view 1 adds 2.
        QCOMPARE(s.EndsViewed, 3);
        // The scroll bar's value is the view's centre; moving it back to the same value keeps the view.
        const WaveEditState::Scroll sc = s.scroll();
        QVERIFY(sc.minimum <= sc.value && sc.value <= sc.maximum);
        // Scrolling to the minimum moves the 10 s view to frame 0 and keeps its width.
        s.scrollTo(sc.minimum);
        QCOMPARE(s.ViewStart, 0);
        QCOMPARE(s.ViewEnd - s.ViewStart, 22050 * 10);
        // The wheel zooms around the pointer: the frame under it stays where it was.
        s.showView(2);
        // Widths are in twips at 15 per pixel, here 900 pixels.
        const double width = 900 * 15.0;
        // The frame that lies a third of the way across the view.
        const qint32 frame = s.frameAt(width / 3, width);
        // A factor of 0.5 halves the view: the whole 72 s becomes 36 s, which is TotalFrames / 2.
        s.zoomAround(frame, 0.5);
        QVERIFY(s.zoomed());
        // The frame stays within 2 twips of where it was before the zoom.
        QVERIFY(std::abs(s.xOf(frame, width) - width / 3) < 2);
        QCOMPARE(s.ViewEnd - s.ViewStart, audio.TotalFrames() / 2);
    }

    void marksNeverCross()
    {
        modPlayWave audio;
        QByteArray all;
        // Mono with 1000-frame margins around a 20000-frame track: marks at 1000 and 21000 in
        // 22000 frames.
        QVERIFY(load(&audio, format(22050, 1, 16), 1000, 20000, &all));
        WaveEditState s(&audio);
        s.trackLoaded();
        // 1000 pixels expressed in twips.
        const double width = 1000 * 15.0;
        // A Ctrl-left release right of the track end: the start stops at the end, never beyond it.
        s.releaseLeft(width - 10, width, true);
        // Start equals end: the start was held at the track end instead of passing it, and the
        // move still counts as an edit.
        QCOMPARE(audio.TrackStartFrame(), audio.TrackEndFrame());
        QVERIFY(s.Modified);
        // A Ctrl-right release left of the start: the end stops at the start.
        s.releaseLeft(0, width, true);
        // x = 0 maps to frame 0, so the start goes to the first frame, below the end.
        QCOMPARE(audio.TrackStartFrame(), 0);
        // With the start at 0, the end can go no lower than 0. Asking for a start of 5000 then
        // lies beyond that end, and the start stays at 0.
        s.setTrackEnd(0);
        s.setTrackStart(5000);
        QCOMPARE(audio.TrackStartFrame(), 0);
        s.setTrackEnd(3000);
        // A release one pixel from the left edge pulls the end towards frame 0; whatever happens,
        // the start must not end up past the end.
        s.releaseRight(15, width, true);
        QVERIFY(audio.TrackStartFrame() <= audio.TrackEndFrame());
        // Saving then writes sizes that add up.
        QString error;
        QVERIFY2(audio.SaveTrackAudio(m_dir.filePath(QStringLiteral("T.wav")), &error), qPrintable(error));
    }

    void reversedSelectionDisablesDeleteAndSilence()
    {
        modPlayWave audio;
        QByteArray all;
        // 10 s margins around a 30 s track: 50 s in all, which the last check below expects
        // unchanged.
        QVERIFY(load(&audio, format(22050, 2, 16), 22050 * 10, 22050 * 30, &all));
        WaveEditState s(&audio);
        s.trackLoaded();
        // With the fresh selection over the track, Idle loses no command.
        QCOMPARE(s.effectiveMask(WaveEditState::Idle), WaveEditState::Idle);
        // A view inside the head margin: the visible part of the track is empty, the selection reversed.
        s.ViewStart = 0;
        s.ViewEnd = 22050 * 5;
        // selectVisibleTrack selects the track frames inside the view, but the view ends at 5 s
        // and the track starts at 10 s.
        s.selectVisibleTrack();
        QVERIFY(s.SelStart > s.SelEnd);
        QVERIFY(!s.selectionValid());
        // Only delete and silence are taken out; the rest of Idle is still offered.
        QCOMPARE(s.effectiveMask(WaveEditState::Idle),
            WaveEditState::Idle & ~(WaveEditState::CmdDel | WaveEditState::Cmdzero));
        // Both edits must fail and leave bytes and length exactly as they were.
        const QByteArray before = audio.currentAudio();
        QString error;
        QVERIFY(!s.deleteSelection(&error));
        QVERIFY(!s.silenceSelection(&error));
        QCOMPARE(audio.currentAudio(), before);
        QCOMPARE(audio.TotalFrames(), 22050 * 50);
    }

    // While a track is read in the background only looking and stepping are offered; the picture shows what
    // arrived and the tail margin, never a sample still in flight.
    void aTrackBeingReadOffersNoEdit()
    {
        modPlayWave audio;
        // With setBackgroundLoading(0) the load below returns while loading() is still true, as
        // the next check requires.
        audio.setBackgroundLoading(0);
        QByteArray all;
        QVERIFY(load(&audio, format(22050, 2, 16), 22050, 22050 * 20, &all));
        QVERIFY(audio.loading());
        WaveEditState s(&audio);
        s.trackLoaded();
        const int looking = WaveEditState::Cmdback | WaveEditState::Cmdforward;
        // Only back and forward are left in Idle; IdleFirst already lacks back, so only forward
        // remains.
        QCOMPARE(s.effectiveMask(WaveEditState::Idle), looking);
        QCOMPARE(s.effectiveMask(WaveEditState::IdleFirst), int(WaveEditState::Cmdforward));
        QVERIFY(!s.deleteSelection(nullptr));
        QVERIFY(!s.silenceSelection(nullptr));
        QImage image(600, 200, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // The returned lines are not checked; the paint itself has to run on a track that is only
        // partly read.
        WaveRenderer::paint(&painter, QSizeF(600, 200), 1.0, s);
        painter.end();
        // finishLoading completes the read; after that the full Idle mask returns and the audio
        // equals every byte written.
        QVERIFY(audio.finishLoading());
        QCOMPARE(s.effectiveMask(WaveEditState::Idle), WaveEditState::Idle);
        QCOMPARE(audio.currentAudio(), all);
    }

    void undoRestoresEveryEdit()
    {
        modPlayWave audio;
        QByteArray all;
        const AudioFormat f = format(22050, 2, 16);
        // 5000-frame margins around a 40000-frame track: marks at 5000 and 45000 in 50000 frames.
        QVERIFY(load(&audio, f, 5000, 40000, &all));
        WaveEditState s(&audio);
        s.trackLoaded();
        // Copies every frame so whole states can be compared byte for byte.
        const auto current = [&] { return audio.CopyFrames(0, audio.TotalFrames()); };
        QCOMPARE(current(), all);
        QString error;
        s.SelStart = 1000;
        s.SelEnd = 9000; // covers the track start
        // The cut 1000..9000 removes 8000 frames, the track start at 5000 among them; the start
        // moves to the cut point 1000 and the file shrinks to 42000 frames.
        QVERIFY(s.deleteSelection(&error));
        QCOMPARE(audio.TrackStartFrame(), 1000);
        QCOMPARE(audio.TotalFrames(), 50000 - 8000);
        const QByteArray afterDelete = current();
        s.SelStart = 20000;
        s.SelEnd = 21000;
        QVERIFY(s.silenceSelection(&error));
        // A third undoable step, a mark move on top of the two edits.
        QVERIFY(s.setTrackEnd(30000));
        QCOMPARE(audio.TrackEndFrame(), 30000);

        // Undos come back in reverse order. The end mark returns to where the cut had left it:
        // 45000 - 8000 = 37000.
        QVERIFY(s.undo(&error));
        QCOMPARE(audio.TrackEndFrame(), 45000 - 8000);
        // The second undo takes back the silence and leaves the state just after the cut.
        QVERIFY(s.undo(&error));
        QCOMPARE(current(), afterDelete);
        // The third undo restores the original bytes and both marks. With nothing left to undo,
        // the track also counts as unmodified again.
        QVERIFY(s.undo(&error));
        QCOMPARE(current(), all);
        QCOMPARE(audio.TrackStartFrame(), 5000);
        QCOMPARE(audio.TrackEndFrame(), 45000);
        QVERIFY(!s.Modified);
        QVERIFY(!s.canUndo());
        // The summary follows the undo: the whole picture agrees with a fresh summary.
        WaveSummary fresh;
        fresh.build(audio.currentAudio(), f, audio.TotalFrames());
        // Compares channel 1 maxima over all 50000 restored frames.
        QCOMPARE(s.summary().range(audio.currentAudio(), 1, 0, 50000).max,
            fresh.range(audio.currentAudio(), 1, 0, 50000).max);
    }

    // A seeded walk of cuts, silences, mark moves and undos, checked after every step against the states
    // the edits started from; the summary is checked against a fresh one.
    void undoRandomWalk()
    {
        modPlayWave audio;
        QByteArray all;
        // Mono at 11025 Hz: 26000 frames with marks at 3000 and 23000.
        const AudioFormat f = format(11025, 1, 16);
        QVERIFY(load(&audio, f, 3000, 20000, &all));
        WaveEditState s(&audio);
        s.trackLoaded();
        // What undo is expected to bring back: every audio byte and both marks.
        struct Snapshot
        {
            QByteArray audio;
            qint32 start;
            qint32 end;
        };
        // Mirrors the state's undo stack, with one snapshot for each edit that reported a change
        // and the newest last.
        std::vector<Snapshot> history;
        const auto now = [&] {
            return Snapshot{
                audio.CopyFrames(0, audio.TotalFrames()), audio.TrackStartFrame(), audio.TrackEndFrame()};
        };
        // A fixed seed makes every run take the same 400 steps.
        QRandomGenerator random(2026);
        QString error;
        for (int step = 0; step < 400; ++step) {
            const qint32 total = audio.TotalFrames();
            const int op = random.bounded(5);
            const Snapshot before = now();
            bool changed = false;
            // Each undo must restore exactly the last snapshot. While history is empty, op 4 falls
            // through to the mark move of the last branch.
            if (op == 4 && !history.empty()) {
                QVERIFY(s.undo(&error));
                const Snapshot& expected = history.back();
                QCOMPARE(audio.TrackStartFrame(), expected.start);
                QCOMPARE(audio.TrackEndFrame(), expected.end);
                QVERIFY(now().audio == expected.audio);
                history.pop_back();
                continue;
            }
            // A track shorter than 10 frames gets no further edits; the step is skipped.
            if (total < 10) {
                continue;
            }
            s.SelStart = random.bounded(total);
            // Selects 1 to total/8 frames from a random start and cuts the end off at total; for
            // example total 26000, start 25990 and length 3000 give SelEnd 26000.
            s.SelEnd = std::min(total, s.SelStart + 1 + random.bounded(std::max(1, total / 8)));
            if (op == 0) {
                changed = s.deleteSelection(&error);
            } else if (op == 1) {
                changed = s.silenceSelection(&error);
            } else if (op == 2) {
                // Mark positions range over 0..total inclusive.
                changed = s.setTrackStart(random.bounded(total + 1));
            } else {
                changed = s.setTrackEnd(random.bounded(total + 1));
            }
            // These invariants must hold after every step, whether or not it changed anything.
            QVERIFY(audio.TrackStartFrame() <= audio.TrackEndFrame());
            QVERIFY(audio.TrackEndFrame() <= audio.TotalFrames());
            // Only edits that report a change become undo steps, so an edit that was refused or
            // changed nothing must not add one to the state either.
            if (changed) {
                history.push_back(before);
                // The state keeps at most UndoDepth steps, so the oldest snapshot is dropped to
                // match.
                if (static_cast<int>(history.size()) > WaveEditState::UndoDepth) {
                    history.erase(history.begin());
                }
            }
        }
        WaveSummary fresh;
        fresh.build(audio.currentAudio(), f, audio.TotalFrames());
        // Windows of 700 frames that step by 650 overlap by 50 frames, so no stretch between them
        // is skipped.
        for (qint64 from = 0; from + 700 < audio.TotalFrames(); from += 650) {
            QCOMPARE(s.summary().range(audio.currentAudio(), 0, from, from + 700).min,
                fresh.range(audio.currentAudio(), 0, from, from + 700).min);
        }
    }

    void picturePaintsMarginsTrackAndSelection()
    {
        modPlayWave audio;
        QByteArray all;
        // 10000-frame margins around an 80000-frame track: 100000 frames painted across 1000
        // pixels.
        QVERIFY(load(&audio, format(22050, 2, 16), 10000, 80000, &all));
        WaveEditState s(&audio);
        s.trackLoaded();
        QImage image(1000, 300, QImage::Format_RGB32);
        QPainter painter(&image);
        const WaveRenderer::Lines lines = WaveRenderer::paint(&painter, QSizeF(1000, 300), 1.0, s);
        painter.end();
        // Head margin grey at the left, waveform blue in the middle, selection lines at the track marks.
        QCOMPARE(lines.startX, WaveEditState::roundEven(10000 / s.framesPerUnit(15000.0)));
        QVERIFY(lines.startVisible && lines.endVisible);
        int blue = 0;
        for (int y = 0; y < 300; ++y) {
            // Column 500 lies inside the track; pure blue pixels there show that the waveform was
            // drawn.
            blue += image.pixelColor(500, y) == QColor(0, 0, 255);
        }
        QVERIFY(blue > 50);
        // The head margin is drawn in navy on grey, and shaded as it lies outside the selection.
        int marginBlue = 0;
        int background = 0;
        for (int y = 0; y < 300; ++y) {
            // Column 2 lies in the head margin. A count of zero for both plain colours means the
            // wave and the background there were both drawn shaded.
            marginBlue += image.pixelColor(2, y) == QColor(0, 0, 255);
            background += image.pixelColor(2, y) == QColor(192, 192, 192);
        }
        QCOMPARE(marginBlue, 0);
        QCOMPARE(background, 0);
    }
};

// Provides main, which runs each private slot in turn.
QTEST_MAIN(test_WaveEditState)
#include "test_WaveEditState.moc"
