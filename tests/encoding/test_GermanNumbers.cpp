/*
 * Checks that, under a system locale with a decimal point, the run's texts and the encoding window
 * still format numbers, dates and progress the German way. initTestCase confirms the system
 * separator and points PULSE_SERVER at a socket path that does not exist. The first test compares
 * the recorder's report text and QLocale() output with German forms. The second fills one track,
 * opens a frmVBLame window, clicks select-all and encode, and checks the time column and every
 * progress text that contains a percent sign.
 */
#include "encoding/EncodingList.h"
#include "encoding/EncodingState.h"
#include "encoding/EncodingTexts.h"
#include "encoding/LameTrackEncoder.h"
#include "gui/encoding/frmVBLame.h"
#include "platform/AudioFormat.h"
#include "recorder/RecorderStatus.h"
#include "tests/catalogue/RecordedTracks.h"
#include "tests/support/MessageBoxResponder.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

// Run under LANG=C.UTF-8 (see CMakeLists): the windows still write numbers, sizes and dates the German way,
// because a run's start (AppState::initialise, here through the test's data folder) makes German the default.
class test_GermanNumbers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Otherwise the test could not tell a German default from a German system.
        QVERIFY2(QLocale::system().decimalPoint() == u'.', qPrintable(QLocale::system().name()));
        qputenv("PULSE_SERVER", "unix:/nonexistent/kanalwerk-no-pulse");
    }

    void textsOfTheRun()
    {
        RecordedTracks db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        // 75312 * 1048576 bytes is 75312 MByte, written with a dot as thousands separator.
        QVERIFY2(RecorderStatus::reportText(2, 75312LL * 1048576).endsWith(QStringLiteral("75.312 MByte")),
            qPrintable(RecorderStatus::reportText(2, 75312LL * 1048576)));
        // What the windows format through QLocale() (e.g. the wave editor's creation date) follows too.
        QCOMPARE(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));
        // The short date format gives day, month and two-digit year separated by dots.
        QCOMPARE(QLocale().toString(QDate(2026, 12, 13), QLocale::ShortFormat), QStringLiteral("13.12.26"));
    }

    void encodingWindowDateAndProgress()
    {
        RecordedTracks db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        const int id
            = RecordedTracks::enter(QStringLiteral("Band"), QStringLiteral("Eins"), QStringLiteral("Eins"));
        QVERIFY(id > 0);
        // 44100 * 2 * 4 words: four seconds of stereo at 44100 Hz.
        std::vector<qint16> words(44100 * 2 * 4);
        for (std::size_t i = 0; i < words.size(); ++i) {
            words[i] = static_cast<qint16>((i * 37 % 4000) - 2000);
        }
        QString error;
        QVERIFY2(db.writeTrack(id, QStringLiteral("Eins"),
                     AudioFormat::fromFlag(AudioFormat::flagFor(44100, 2, 16)), words, &error),
            qPrintable(error));

        // Its texts are compared with an empty list at the end, so any message box shown fails the
        // test.
        MessageBoxResponder boxes;
        EncodingList list;
        EncodingState state;
        frmVBLame window(&list, LameTrackEncoder::encoder(), state);
        QVERIFY2(window.load(&error), qPrintable(error));
        window.show();
        // The time column must read as "dd.mm.yy hh:mm".
        const QString shown = list.data(list.index(0, EncodingList::TimeColumn)).toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d$"))
                     .match(shown)
                     .hasMatch(),
            qPrintable(shown));

        QSignalSpy progress(&window.batch(), &EncodingBatch::progress);
        QSignalSpy finished(&window.batch(), &EncodingBatch::finished);
        // Selects every row, then starts the encoding through the window's own button.
        window.findChild<QPushButton*>(QStringLiteral("CmdSelAll"))->click();
        window.findChild<QPushButton*>(QStringLiteral("cmdEncode"))->click();
        QVERIFY(finished.wait(60000));
        QStringList percents;
        for (const QList<QVariant>& p : std::as_const(progress)) {
            const QString text = p.at(0).toString();
            // Only progress texts with a percent sign carry a number to check.
            if (text.contains(u'%')) {
                percents << text;
            }
        }
        QVERIFY(!percents.isEmpty());
        for (const QString& text : std::as_const(percents)) {
            // Each must hold a decimal comma with one digit before "% - ".
            QVERIFY2(
                QRegularExpression(QStringLiteral("\\d+,\\d% - ")).match(text).hasMatch(), qPrintable(text));
        }
        QCOMPARE(boxes.texts(), QStringList());
    }
};

QTEST_MAIN(test_GermanNumbers)
#include "test_GermanNumbers.moc"
