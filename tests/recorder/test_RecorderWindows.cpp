/*
 * Exercises the recorder's device dialog and level meter through Qt Test. The dialog is built from
 * a list of audio inputs whose offered formats are bit masks, and it reads and writes the local
 * settings for device, format and trail length. The meter is attached to a SplitterEngine that is
 * fed generated programme audio. Each test gets a new TestEnvironment from init, and the later
 * checks that find settings empty rely on that. Dialog tests check what is listed and preselected,
 * what OK stores, and that Cancel stores nothing; the meter test draws, marks a cut by mouse, then
 * feeds more audio.
 */
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "gui/recorder/LevelMeter.h"
#include "gui/recorder/frmDevices.h"
#include "tests/recorder/Programme.h"
#include "tests/recorder/SplitterTestSupport.h"
#include "tests/support/MessageBoxResponder.h"
#include "tests/support/TestEnvironment.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

class TestRecorderWindows : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each one starts from its own environment rather than the
    // settings left by the previous test.
    void init() { m_env = std::make_unique<TestEnvironment>(); }

    // Only inputs that offer the 2048 format are listed, and the format list has one row per set
    // bit of the chosen input: 2048|1024|16 gives 3 rows and 0xFFF gives 12.
    void deviceWindowListsQualifyingInputs()
    {
        // Preselecting b-id and format 16 is what the currentItem checks below expect; the input
        // flagged true (a-id) is excluded, so the stored device decides the selection.
        Settings::write(SettingsKeys::Local, SettingsKeys::WaveDev, QStringLiteral("b-id"));
        Settings::write(SettingsKeys::Local, SettingsKeys::WaveFmt, QStringLiteral("16"));
        std::vector<AudioInputs::Input> inputs = {{"a-id", QStringLiteral("Mikrofon"), 4, true},
            {"b-id", QStringLiteral("Line-In"), 2048 | 1024 | 16, false},
            {"c-id", QStringLiteral("Monitor"), 0xFFF, false}};
        frmDevices window(nullptr, inputs);
        QCOMPARE(window.windowTitle(), QStringLiteral("Aufnahmegerät"));
        // a-id offers only 4, so it drops out; the list keeps Line-In at row 0 and Monitor at row
        // 1.
        QCOMPARE(window.lstdevices()->count(), 2); // the input without 44.1 kHz stereo 16 bit is not listed
        QCOMPARE(window.lstdevices()->currentItem()->text(), QStringLiteral("Line-In"));
        QCOMPARE(window.LstFormat()->count(), 3);
        // Format 16 is among Line-In's three bits, so the stored choice is kept instead of the
        // 2048 default.
        QCOMPARE(window.LstFormat()->currentItem()->data(Qt::UserRole).toInt(), 16);
        QCOMPARE(window.LstFormat()->item(0)->text().size(), 24);
        // Nothing is stored for the trail, so the slider shows its default.
        QCOMPARE(window.Slider1()->value(), 6);
        // Choosing another input fills the formats anew.
        window.lstdevices()->setCurrentRow(1);
        // Row 1 is Monitor (c-id); its twelve bits replace Line-In's three.
        QCOMPARE(window.LstFormat()->count(), 12);
        // Row 11, the last of twelve, is the one stored below as 2048.
        window.LstFormat()->setCurrentRow(11);
        window.Slider1()->setValue(12);
        // OK writes all three settings at once, including the trail length that was never stored
        // before.
        window.CmdOK()->click();
        QCOMPARE(Settings::read(SettingsKeys::Local, SettingsKeys::WaveDev), QStringLiteral("c-id"));
        QCOMPARE(Settings::read(SettingsKeys::Local, SettingsKeys::WaveFmt), QStringLiteral("2048"));
        QCOMPARE(Settings::read(SettingsKeys::Local, SettingsKeys::WavTrailLen), QStringLiteral("12"));
    }

    // The window shows what a recording would use: the stored format (44.1 kHz stereo 16 bit when none is
    // stored or the input lacks it), the trail in seconds beside its slider; Cancel changes nothing.
    void deviceWindowShowsTheStoredChoice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("offered");
        QTest::addColumn<int>("shown");
        // Each row gives the stored WaveFmt string, the input's format mask, and the format the
        // dialog must preselect.
        QTest::newRow("nothing stored") << QString() << 0xFFF << 2048;
        QTest::newRow("stored format") << QStringLiteral("64") << 0xFFF << 64;
        // 64 is not in 2048|1024, so the stored value is ignored and 2048 is shown.
        QTest::newRow("format the input lacks") << QStringLiteral("64") << (2048 | 1024) << 2048;
    }
    void deviceWindowShowsTheStoredChoice()
    {
        QFETCH(QString, stored);
        QFETCH(int, offered);
        QFETCH(int, shown);
        Settings::write(SettingsKeys::Local, SettingsKeys::WaveFmt, stored);
        frmDevices window(nullptr, {{"a-id", QStringLiteral("Line-In"), offered, true}});
        // Checked first so that a missing selection fails here rather than crashing on the next
        // line.
        QVERIFY(window.LstFormat()->currentItem());
        QCOMPARE(window.LstFormat()->currentItem()->data(Qt::UserRole).toInt(), shown);
        QCOMPARE(window.trailValue()->text(), QStringLiteral("6 s"));
        window.Slider1()->setValue(17);
        QCOMPARE(window.trailValue()->text(), QStringLiteral("17 s"));
        // The selection is changed before Cancel so that a stored value could only stay equal to
        // stored if Cancel wrote nothing.
        window.LstFormat()->setCurrentRow(0);
        QCOMPARE(window.CmdCancel()->text(), QStringLiteral("Abbrechen"));
        window.CmdCancel()->click();
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(Settings::read(SettingsKeys::Local, SettingsKeys::WaveFmt), stored);
        // The slider was moved to 17, yet nothing may reach the settings.
        QVERIFY(Settings::read(SettingsKeys::Local, SettingsKeys::WavTrailLen).isEmpty());
    }

    // Each number of the scale stands under its tick, at any width.
    void deviceWindowScaleUnderItsTicks()
    {
        // Width layout is only settled once the window is shown and exposed, so the tick positions
        // are read after that.
        frmDevices window(nullptr, {{"a-id", QStringLiteral("Line-In"), 0xFFF, true}});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Two widths check that the labels follow the ticks when the dialog is resized, not only
        // at one size.
        for (const int width : {420, 700}) {
            window.resize(width, window.height());
            // Lets pending resize and layout events run before positions are read.
            QTest::qWait(0);
            QCOMPARE(window.scale().size(), size_t(4));
            for (int i = 0; i < 4; ++i) {
                const QLabel* mark = window.scale()[size_t(i)];
                // The label centre is mapped into window coordinates so it can be compared with
                // tickX, allowing 2 pixels of rounding; marks i = 0..3 belong to ticks 0, 10, 20,
                // 30.
                const int centre = mark->mapTo(&window, QPoint(mark->width() / 2, 0)).x();
                QVERIFY2(std::abs(centre - window.tickX(i * 10)) <= 2,
                    qPrintable(QStringLiteral("width %1, mark %2: centre %3, tick %4")
                                   .arg(width)
                                   .arg(i * 10)
                                   .arg(centre)
                                   .arg(window.tickX(i * 10))));
            }
        }
    }

    // With no input offering 2048, the dialog reports noDevice, and run returns false after
    // exactly one message box.
    void withoutQualifyingInputRecordingIsRefused()
    {
        // Answers and records message boxes, so the refusal text can be checked without a blocking
        // dialog.
        MessageBoxResponder responder;
        frmDevices window(nullptr, {{"a-id", QStringLiteral("Mikrofon"), 4, true}});
        QVERIFY(window.noDevice());
        QVERIFY(!window.run());
        QCOMPARE(responder.texts().size(), 1);
        QVERIFY(responder.texts().first().contains(QStringLiteral("nicht möglich")));
    }

    // The meter draws the columns and turns a press, drag and release into a cut at the marked audio.
    void meterDrawsAndCutsByMouse()
    {
        QTemporaryDir dir;
        RecordingHost host;
        MemoryTrackStore store;
        ManualClock clock;
        SplitterEngine engine(&host, &store, &clock);
        SplitterEngine::RunSettings s;
        // Flag 0 gives the format that Programme::make and the meter use below.
        s.format = AudioFormat::fromFlag(0);
        s.recordFolder = dir.path();
        // The run starts already inside a track and without programme guide data, so a mouse mark
        // can end that track directly.
        s.noEpg = true;
        s.startInTrack = true;
        engine.startRun(s);
        const Programme p = Programme::make(s.format, 1, 20.0, 0, true);
        // Feeds the first 40 * 30000 words, leaving the next 30000 for after the cut is marked.
        feed(engine, clock, std::span<const qint16>(p.words).first(40 * 30000), 340);

        LevelMeter meter(&engine);
        meter.resize(meter.sizeHint());
        // The size hint must be 461 by 80; row 79 below is the bottom pixel row.
        QCOMPARE(meter.size(), QSize(461, 80));
        meter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&meter));
        QImage image = meter.grab().toImage();
        // meterColumn is the next column to fill, so the one before it is the last drawn; column n
        // covers meter x from n*20 to n*20+19, and n*20+10 is its middle.
        const int lastColumn = engine.meter().meterColumn - 1;
        const int xLast = meter.toPixelX(lastColumn * 20 + 10);
        QCOMPARE(image.pixelColor(xLast, 79), QColor(0, 0, 255));
        // 200 units past meterX lies beyond the drawn audio, where the background is black.
        QCOMPARE(image.pixelColor(meter.toPixelX(engine.meter().meterX + 200), 40), QColor(Qt::black));

        // The mark is placed 30 columns back, in audio already shown but not yet cut.
        const int column = lastColumn - 30;
        const QPoint at(meter.toPixelX(column * 20 + 10), 40);
        QTest::mousePress(&meter, Qt::LeftButton, {}, at);
        QTest::mouseMove(&meter, at);
        // This move event is sent with the left button held, so the meter treats it as a drag from
        // the press.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(meter.mapToGlobal(at)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&meter, &move);
        // markerX is turned back into a column the same way (x/20, minus one); the result may land
        // up to 5 columns off the pressed one.
        const int marked = engine.meter().markerX / 20 - 1;
        QVERIFY(marked >= column - 5 && marked <= column + 5);
        // The engine's word for the marked column is the cut the release must produce.
        const qint64 expected = engine.meter().word(marked);
        QTest::mouseRelease(&meter, Qt::LeftButton, {}, at);
        image = meter.grab().toImage();
        // After release, the marked column is drawn red near the top edge (row 2).
        QCOMPARE(image.pixelColor(meter.toPixelX(marked * 20 + 10), 2), QColor(255, 0, 0));
        // More audio lets the engine act on the mark; the pending track must end within 2 words of
        // the marked one.
        feed(engine, clock, std::span<const qint16>(p.words).subspan(40 * 30000, 30000), 340);
        QVERIFY(engine.pendingTrack().pending);
        QVERIFY(qAbs(engine.pendingTrack().endWord - expected) <= 2);
    }

private:
    // Replaced in init before each test and held until the next one.
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_MAIN(TestRecorderWindows)
#include "test_RecorderWindows.moc"
