/*
 * Checks UserText templates: each constexpr template holds %1, %2… placeholders that a call fills
 * with its arguments. A value is inserted as it is and not scanned again, so a "%1" or "%2" inside
 * a title or file name survives. Numbers of any integer width come out as plain decimals, and
 * placeholders may appear out of order or twice. The module text functions for encoder, recorder
 * and channels are checked the same way.
 */
#include "channels/ChannelsTexts.h"
#include "core/UserText.h"
#include "encoder/EncoderTexts.h"
#include "recorder/RecorderTexts.h"

#include <QTest>

#include <limits>

namespace {
constexpr UserText twoNames{u"„%1“ von %2"};
constexpr UserText numbers{u"%1 von %2 Bytes (%3, %4)"};
constexpr UserText reversed{u"%2 vor %1"};
// %1 appears twice and %2 follows %1 directly: with "X" and 98 this gives "X bis X98".
constexpr UserText repeated{u"%1 bis %1%2"};
// A percent sign not followed by a digit stays literal.
constexpr UserText plain{u"100 % fertig"};
} // namespace

class TestUserText : public QObject
{
    Q_OBJECT
private slots:
    void substitution_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        // Outside values (EPG titles, file names) may hold "%1" or "%2": they stay as they are.
        QTest::newRow("placeholder in the first value") << twoNames(QStringLiteral("Titel %2 live"),
            QStringLiteral("X")) << QStringLiteral("„Titel %2 live“ von X");
        QTest::newRow("placeholder in the second value")
            << twoNames(QStringLiteral("A"), QStringLiteral("%1")) << QStringLiteral("„A“ von %1");
        QTest::newRow("placeholder before a number")
            << EncoderTexts::wavTruncated(QStringLiteral("/tmp/a%2.wav"), qint64(10), qint64(20))
            << QStringLiteral(
                   "/tmp/a%2.wav ist kürzer als ihr Kopf angibt: 10 von 20 Bytes Audiodaten wurden kodiert.");
        QTest::newRow("recording from a named channel")
            << RecorderTexts::recordingFrom(QStringLiteral("Radio %1%2"), QStringLiteral("12ab"))
            << QStringLiteral("Aufnahme von Radio %1%2 (12ab)");
        // Numbers of every width become plain decimal strings.
        QTest::newRow("numbers") << numbers(std::numeric_limits<qint64>::max(), -1, 7u, qsizetype(0))
                                 << QStringLiteral("9223372036854775807 von -1 Bytes (7, 0)");
        QTest::newRow("number and string") << ChannelsTexts::checkDuplicate(QStringLiteral("B%3"),
            QStringLiteral("S"), 2) << QStringLiteral("Bouquet „B%3“: der Sender „S“ steht 2-mal darin.");
        QTest::newRow("placeholders out of order")
            << reversed(QStringLiteral("a"), QStringLiteral("b")) << QStringLiteral("b vor a");
        QTest::newRow("placeholder used twice")
            << repeated(QStringLiteral("X"), 98) << QStringLiteral("X bis X98");
        // Latin-1 string views are accepted as values alongside QString.
        QTest::newRow("latin1 value")
            << twoNames(QLatin1StringView("a"), QLatin1StringView("b")) << QStringLiteral("„a“ von b");
        QTest::newRow("no arguments") << plain() << QStringLiteral("100 % fertig");
    }

    // The substitution already ran in the data function; this only compares the stored result with
    // the expected text.
    void substitution()
    {
        QFETCH(QString, result);
        QFETCH(QString, expected);
        QCOMPARE(result, expected);
    }
};

QTEST_GUILESS_MAIN(TestUserText)
#include "test_UserText.moc"
