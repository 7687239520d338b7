/*
 * Checks TargetName, which turns a target text into an MP3 path for a catalogue row. Rows from row
 * carry fixed catalogue values plus the recording's own file name. The pattern table covers
 * placeholder expansion, replacing characters a path or file system cannot take, and fallbacks for
 * empty values. Further cases check that a pattern never climbs out of its folder and that long
 * names are cut to 255 bytes on character bounds. Others check where the folder dialog opens and
 * how MakeTargetName picks a free or replaceable name.
 */
#include "encoding/EncodingTexts.h"
#include "encoding/TargetName.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Lets QTest columns and QFETCH hold EncodingRow values.
Q_DECLARE_METATYPE(EncodingRow)

// The naming pattern, with hostile catalogue texts, and the free name.
class test_TargetName : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;

    // Every row has the recording name Rec - One, which a target without file placeholders is
    // expected to use. The default genre (17) appears as Rock in the expected paths.
    static EncodingRow row(const QString& interpret, const QString& titel, const QString& album = QString(),
        const QString& jahr = QString(), const QString& genre = QStringLiteral("(17)"))
    {
        EncodingRow r;
        r.id = 1;
        r.Interpret = interpret;
        r.Titel = titel;
        r.Album = album;
        r.Jahr = jahr;
        r.Genre = genre;
        r.Filename = QStringLiteral("Rec - One");
        return r;
    }

private slots:
    void initTestCase() { m_env = std::make_unique<TestEnvironment>(); }

    void pattern_data()
    {
        QTest::addColumn<EncodingRow>("r");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        const EncodingRow plain = row(QStringLiteral("Abba"), QStringLiteral("Waterloo"),
            QStringLiteral("Gold"), QStringLiteral("1974"));
        // A bare folder, with or without a trailing slash, gets the recording's name plus .mp3 and
        // no doubled slash.
        QTest::newRow("folder only") << plain << QStringLiteral("/m") << QStringLiteral("/m/Rec - One.mp3");
        QTest::newRow("folder with slash")
            << plain << QStringLiteral("/m/") << QStringLiteral("/m/Rec - One.mp3");
        QTest::newRow("file pattern")
            << plain << QStringLiteral("/m/%I/%i - %t") << QStringLiteral("/m/Abba/Abba - Waterloo.mp3");
        QTest::newRow("folders only get the recording's name")
            << plain << QStringLiteral("/m/%G/%J") << QStringLiteral("/m/Rock/1974/Rec - One.mp3");
        // Every dot in a value becomes an underscore, so Vol. 2 turns into Vol_ 2.
        QTest::newRow("album with a dot")
            << row(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Vol. 2"))
            << QStringLiteral("/m/%A/%t") << QStringLiteral("/m/Vol_ 2/Y.mp3");
        // Genres (255) and (254) and an empty genre all give the folder Unbekannt, the same text a
        // value of blanks gets.
        QTest::newRow("no genre") << row(
            QStringLiteral("X"), QStringLiteral("Y"), {}, {}, QStringLiteral("(255)"))
                                  << QStringLiteral("/m/%G/%t") << QStringLiteral("/m/Unbekannt/Y.mp3");
        QTest::newRow("genre number without a name")
            << row(QStringLiteral("X"), QStringLiteral("Y"), {}, {}, QStringLiteral("(254)"))
            << QStringLiteral("/m/%G/%t") << QStringLiteral("/m/Unbekannt/Y.mp3");
        QTest::newRow("empty genre") << row(QStringLiteral("X"), QStringLiteral("Y"), {}, {}, QString())
                                     << QStringLiteral("/m/%G/%t") << QStringLiteral("/m/Unbekannt/Y.mp3");
        QTest::newRow("empty album") << plain << QStringLiteral("/m/%I/%J/%a")
                                     << QStringLiteral("/m/Abba/1974/Gold.mp3");
        // A slash inside a value is replaced rather than read as a folder step, so AC/DC stays the
        // single folder AC_DC.
        QTest::newRow("slash in a value stays one name")
            << row(QStringLiteral("AC/DC"), QStringLiteral("T.N.T.")) << QStringLiteral("/m/%I/%t")
            << QStringLiteral("/m/AC_DC/T_N_T_.mp3");
        // Each of the six dots and slashes in ../../etc becomes an underscore, so no parent step
        // survives.
        QTest::newRow("parent folders in a value")
            << row(QStringLiteral("../../etc"), QStringLiteral("passwd")) << QStringLiteral("/m/%I/%t")
            << QStringLiteral("/m/______etc/passwd.mp3");
        QTest::newRow("dot-only value")
            << row(QStringLiteral(".."), QStringLiteral(".")) << QStringLiteral("/m/%I/%i - %t")
            << QStringLiteral("/m/__/__ - _.mp3");
        // Values are inserted after expansion, so a literal %t%G from the catalogue is kept as it
        // is.
        QTest::newRow("placeholder inside a value is not expanded") << row(QStringLiteral("%t%G"),
            QStringLiteral("Title")) << QStringLiteral("/m/%i - %t") << QStringLiteral("/m/%t%G - Title.mp3");
        // Carriage return, line feed and tab vanish, double quotes become single quotes, and the
        // question mark becomes an underscore.
        QTest::newRow("control characters and quotes")
            << row(QStringLiteral("A\r\nB\t"), QStringLiteral("say \"hi\"?")) << QStringLiteral("/m/%i - %t")
            << QStringLiteral("/m/AB - say 'hi'_.mp3");
        QTest::newRow("value of blanks only")
            << row(QStringLiteral("   "), QStringLiteral("T")) << QStringLiteral("/m/%I/%t")
            << QStringLiteral("/m/Unbekannt/T.mp3");
        // Colon, asterisk, both angle brackets and the bar each become one underscore.
        QTest::newRow("file-system characters")
            << row(QStringLiteral("a:b*c<d>e|f"), QStringLiteral("x")) << QStringLiteral("/m/%i")
            << QStringLiteral("/m/a_b_c_d_e_f.mp3");
    }
    void pattern()
    {
        QFETCH(EncodingRow, r);
        QFETCH(QString, target);
        QFETCH(QString, expected);
        QCOMPARE(TargetName::TrackTarget(r, target), expected);
    }

    // Long values: every path component stays within a Linux file name, never splitting a character.
    // A pattern never leads out of the folder it is given for.
    void patternStaysInside_data()
    {
        // The inside column says whether patternStaysInside accepts the pattern for the folder
        // /m/into.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("inside");
        QTest::newRow("placeholders") << QStringLiteral("%G/%I/%i - %t") << true;
        QTest::newRow("a folder of its own") << QStringLiteral("neu/%t") << true;
        QTest::newRow("one up") << QStringLiteral("../%t") << false;
        QTest::newRow("three up") << QStringLiteral("%G/../../../z") << false;
        // A leading ./ is refused, and so is .. with blanks around it.
        QTest::newRow("dot") << QStringLiteral("./%t") << false;
        QTest::newRow("up with blanks") << QStringLiteral(" .. /%t") << false;
    }
    void patternStaysInside()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, inside);
        QCOMPARE(TargetName::patternStaysInside(QStringLiteral("/m/into"), pattern), inside);
        // insideFolder compares whole path components: /m/intox is not under /m/into despite the
        // shared prefix, and a .. step out counts as outside.
        QVERIFY(TargetName::insideFolder(QStringLiteral("/m/into/a/b.mp3"), QStringLiteral("/m/into")));
        QVERIFY(!TargetName::insideFolder(QStringLiteral("/m/into/../b.mp3"), QStringLiteral("/m/into")));
        QVERIFY(!TargetName::insideFolder(QStringLiteral("/m/intox/b.mp3"), QStringLiteral("/m/into")));
    }

    void componentsFitTheFileSystem()
    {
        // 300 copies of ä take 600 UTF-8 bytes, and the trailing emoji is a surrogate pair in
        // UTF-16 and 4 bytes in UTF-8, so every component has to be cut.
        const QString longName = QString(300, QChar(0x00e4)) + QStringLiteral("\U0001F600");
        const EncodingRow r = row(longName, longName + longName, longName);
        const QString path = TargetName::TrackTarget(r, QStringLiteral("/m/%I/%A/%i - %t"));
        QVERIFY(path.startsWith(QStringLiteral("/m/")));
        // After /m/ exactly three parts must remain: the interpret folder, the album folder and
        // the file.
        const QStringList parts = path.mid(3).split(u'/');
        QCOMPARE(parts.size(), 3);
        for (const QString& part : parts) {
            QVERIFY(part.toUtf8().size() <= 255);
            QVERIFY(!part.isEmpty());
            // A final high surrogate would mean the emoji was cut in half.
            QVERIFY(!part.at(part.size() - 1).isHighSurrogate());
        }
        // Room for the number, ".mp3" and a temporary suffix.
        QVERIFY(parts.last().toUtf8().size() <= TargetName::MaxBaseBytes + 4);
    }

    // The folder dialog opens in the target's folder, or its nearest existing parent; a relative or empty
    // target opens the fallback.
    void dialogStartFolder_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        QTest::newRow("folder") << QStringLiteral("mp3") << QStringLiteral("mp3");
        QTest::newRow("pattern") << QStringLiteral("mp3/%G/%i - %t") << QStringLiteral("mp3");
        QTest::newRow("not made yet") << QStringLiteral("mp3/neu/tiefer") << QStringLiteral("mp3");
        QTest::newRow("trailing slash") << QStringLiteral("mp3/") << QStringLiteral("mp3");
        QTest::newRow("empty") << QString() << QStringLiteral("fallback");
        QTest::newRow("relative") << QStringLiteral("relativ/mp3") << QStringLiteral("fallback");
    }
    void dialogStartFolder()
    {
        QFETCH(QString, target);
        QFETCH(QString, expected);
        // Each row gets a fresh folder that holds only mp3, so neu, tiefer and the pattern parts
        // do not exist.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("mp3")));
        const QString base = dir.path() + u'/';
        // Empty and relativ targets are passed unchanged. All others, and the expected answers,
        // are made absolute under the temporary folder.
        const QString text
            = target.isEmpty() || target.startsWith(QLatin1String("relativ")) ? target : base + target;
        const QString want
            = expected == QLatin1String("fallback") ? QStringLiteral("/fallback") : base + expected;
        // mp3/neu/tiefer walks up past both absent folders to mp3, and the placeholder parts of a
        // pattern are climbed past the same way.
        QCOMPARE(TargetName::dialogStartFolder(text, QStringLiteral("/fallback")), want);
    }

    void freeName()
    {
        QTemporaryDir dir;
        // Neither a nor b exists yet, so MakeTargetName must create them and report the name as
        // free.
        const QString target = dir.filePath(QStringLiteral("a/b/Song.mp3"));
        QString chosen;
        bool existed = true;
        QVERIFY(TargetName::MakeTargetName(target, false, &chosen, &existed));
        QCOMPARE(chosen, target);
        QVERIFY(!existed);
        QVERIFY(QDir(dir.filePath(QStringLiteral("a/b"))).exists());

        const auto touch = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly);
        };
        QVERIFY(touch(target));
        QVERIFY(TargetName::MakeTargetName(target, false, &chosen, &existed));
        // The first alternative puts the number 1 between the base name and the extension.
        QCOMPARE(chosen, dir.filePath(QStringLiteral("a/b/Song1.mp3")));
        QVERIFY(existed);
        // Once Song1 to Song30 all exist no name is found, so no number above 30 is tried.
        for (int n = 1; n <= 30; ++n) {
            QVERIFY(touch(dir.filePath(QStringLiteral("a/b/Song%1.mp3").arg(n))));
        }
        QString error;
        QVERIFY(!TargetName::MakeTargetName(target, false, &chosen, &existed, &error));
        QCOMPARE(error, EncodingTexts::message(EncodingTexts::NoFreeName));
        // Replacing: the first choice stays and is replaced after the encode.
        QVERIFY(TargetName::MakeTargetName(target, true, &chosen, &existed));
        QCOMPARE(chosen, target);
        QVERIFY(existed);
    }
};

// No widgets are needed, so a core application runs the test.
QTEST_GUILESS_MAIN(test_TargetName)
#include "test_TargetName.moc"
