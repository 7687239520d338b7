#include "catalogue/CatalogueTexts.h"
#include "gui/ui/SystemVersions.h"
#include "recorder/GenreList.h"
#include "recorder/MusicChannels.h"
#include "recorder/RecorderStatus.h"
#include "recorder/RecorderTexts.h"
#include "tests/catalogue/CatalogueFixture.h"

#include <QtTest>

// The recording window's logic without the window: the genre box, the music services, the count texts.
class TestRecorderLogic : public QObject
{
    Q_OBJECT

private slots:
    void genreBoxTopSection();
    void genreHistory_data();
    void genreHistory();
    void selectGenre_data();
    void selectGenre();
    void musicChannels();
    void musicChannelsTakeQuotes();
    void tipText_data();
    void tipText();
    void minimisedCaption();
    void reportText();
    void stopSummary_data();
    void stopSummary();
    void versions();
};

void TestRecorderLogic::genreBoxTopSection()
{
    TestEnvironment env;
    const QStringList names = CatalogueTexts::genreNames();
    const QVector<GenreList::Entry> entries = GenreList::build(names, QStringLiteral("017;003;045;"));
    // Three recent genres on top, sorted by name, then the separator, then every genre by name.
    QCOMPARE(entries.at(0).text, QStringLiteral("Dance"));
    QCOMPARE(entries.at(0).number, 3);
    QCOMPARE(entries.at(1).text, QStringLiteral("Meditative"));
    QCOMPARE(entries.at(2).text, QStringLiteral("Rock"));
    QCOMPARE(entries.at(2).number, 17);
    QCOMPARE(entries.at(3).text, QString(21, QLatin1Char('-')));
    QCOMPARE(entries.at(3).number, 0);
    int genres = 0;
    for (const QString& n : names)
        genres += n.isEmpty() ? 0 : 1;
    QCOMPARE(int(entries.size()), 4 + genres);
    for (int i = 5; i < entries.size(); ++i)
        QVERIFY(entries.at(i - 1).text.compare(entries.at(i).text, Qt::CaseInsensitive) <= 0);
    // No history: no top section and no separator.
    QCOMPARE(int(GenreList::build(names, QString()).size()), genres);
    // A code inside another never counts: "117" is not genre 17.
    const QVector<GenreList::Entry> inside = GenreList::build(names, QStringLiteral("117;"));
    QVERIFY(inside.first().number != 17);
}

void TestRecorderLogic::genreHistory_data()
{
    QTest::addColumn<QString>("history");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("expected");
    QTest::newRow("new genre in front, cut to 12") << "017;003;045;" << 9 << "009;017;003;";
    QTest::newRow("already in the history") << "017;003;045;" << 3 << "017;003;045;";
    QTest::newRow("empty history") << "" << 17 << "017;";
    QTest::newRow("genre 0") << "017;" << 0 << "000;017;";
}

void TestRecorderLogic::genreHistory()
{
    QFETCH(QString, history);
    QFETCH(int, chosen);
    QTEST(GenreList::chosen(history, chosen), "expected");
}

void TestRecorderLogic::selectGenre_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("number"); // -1: nothing chosen
    QTest::newRow("parentheses") << "(17)" << 17;
    QTest::newRow("number") << "17" << 17;
    QTest::newRow("name") << "Rock" << 17;
    QTest::newRow("genre 0, not the separator") << "0" << 0;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("unknown name") << "Schlager" << -1;
    QTest::newRow("number without genre") << "250" << -1;
}

void TestRecorderLogic::selectGenre()
{
    TestEnvironment env;
    QFETCH(QString, value);
    QFETCH(int, number);
    const QVector<GenreList::Entry> entries
        = GenreList::build(CatalogueTexts::genreNames(), QStringLiteral("017;000;"));
    const int index = GenreList::find(entries, value);
    if (number < 0) {
        QCOMPARE(index, -1);
        return;
    }
    QVERIFY(index >= 0);
    QCOMPARE(entries.at(index).number, number);
    QVERIFY(entries.at(index).text != GenreList::Separator);
}

void TestRecorderLogic::musicChannels()
{
    CatalogueFixture db;
    QVERIFY2(db.ok(), qPrintable(db.error()));
    MusicChannels channels;
    bool added = false;
    QVERIFY(channels.ensure({QStringLiteral("44d00016dca"), QStringLiteral("Bayern 3"), 2, {}}, &added));
    QVERIFY(added);
    QVERIFY(channels.ensure({QStringLiteral("44d00016dca"), QStringLiteral("anders"), 2, {}}, &added));
    QVERIFY(!added); // registered once
    QVERIFY(channels.ensure({QStringLiteral("16dcb"), QStringLiteral("SWR3"), 2, {}}, &added));
    QVERIFY(channels.ensure({QStringLiteral("1"), QStringLiteral("Arte"), 1, {}}, &added));
    QStringList names;
    QVERIFY(channels.names(&names));
    QCOMPARE(
        names, (QStringList{QStringLiteral("Arte"), QStringLiteral("Bayern 3"), QStringLiteral("SWR3")}));

    QVERIFY(channels.setGenre(QStringLiteral("SWR3"), QStringLiteral("17")));
    MusicChannels::Row row;
    bool found = false;
    QVERIFY(channels.byName(QStringLiteral("SWR3"), &row, &found));
    QVERIFY(found);
    QCOMPARE(row.channelId, QStringLiteral("16dcb"));
    QCOMPARE(row.genre, QStringLiteral("17"));
    QCOMPARE(row.mode, 2);
    QVERIFY(channels.setGenre(QStringLiteral("SWR3"), QString()));
    QCOMPARE(db.column(QStringLiteral("SELECT Genre FROM \"Music Channels\" WHERE ChannelID = '16dcb'")),
        QStringLiteral("NULL"));
    QVERIFY(channels.byId(QStringLiteral("1"), &row, &found));
    QCOMPARE(row.mode, 1);
    // A short id is not found inside a longer one.
    QVERIFY(channels.byId(QStringLiteral("16dc"), &row, &found));
    QVERIFY(!found);

    // Deleting the music services keeps exactly the current one.
    QVERIFY(channels.deleteAllExcept(QStringLiteral("16dcb")));
    QCOMPARE(db.column(QStringLiteral("SELECT ChannelID FROM \"Music Channels\"")), QStringLiteral("16dcb"));
}

void TestRecorderLogic::musicChannelsTakeQuotes()
{
    CatalogueFixture db;
    QVERIFY2(db.ok(), qPrintable(db.error()));
    MusicChannels channels;
    bool added = false;
    const QString name = QStringLiteral("Radio d'Or \"1\"; DROP TABLE x");
    QVERIFY(channels.ensure({QStringLiteral("7"), name, 2, {}}, &added));
    MusicChannels::Row row;
    bool found = false;
    QVERIFY(channels.byName(name, &row, &found));
    QVERIFY(found);
    QCOMPARE(row.channel, name);
}

void TestRecorderLogic::tipText_data()
{
    QTest::addColumn<bool>("inTrack");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("expected");
    QTest::newRow("idle") << false << "Nova"
                          << "Kanalwerk (Radioaufnahme)\nTracks: 3 ";
    QTest::newRow("in track") << true << "Nova"
                              << "Radioaufnahme\nTracks: 3\nNova\nBlue Day";
    QTest::newRow("in track, no artist") << true << ""
                                         << "Radioaufnahme\nTracks: 3";
}

void TestRecorderLogic::tipText()
{
    QFETCH(bool, inTrack);
    QFETCH(QString, artist);
    QTEST(RecorderStatus::tipText(3, inTrack, artist, QStringLiteral("Blue Day")), "expected");
    // The notification area takes 63 characters.
    const QString longTip
        = RecorderStatus::tipText(3, true, QString(80, QLatin1Char('x')), QStringLiteral("y"));
    QCOMPARE(int(longTip.size()), 63);
    QCOMPARE(int(RecorderStatus::encodingTip(QString(70, QLatin1Char('m'))).size()), 63);
}

void TestRecorderLogic::minimisedCaption()
{
    QCOMPARE(RecorderStatus::minimisedCaption(0), QStringLiteral("Radioaufnahme"));
    QCOMPARE(RecorderStatus::minimisedCaption(1), QStringLiteral("Radioaufnahme - 1 Track"));
    QCOMPARE(RecorderStatus::minimisedCaption(12), QStringLiteral("Radioaufnahme - 12 Tracks"));
}

void TestRecorderLogic::reportText()
{
    QCOMPARE(RecorderStatus::reportText(4, qint64(3) * 1048576 + 5),
        QStringLiteral("Aufgenommene Titel: 4   –   Freier Speicher: 3 MByte"));
    QCOMPARE(RecorderStatus::reportText(-1, -1), QStringLiteral("Aufgenommene Titel: 0"));
    QVERIFY(RecorderStatus::freeBytes(QDir::tempPath()) > 0);
}

void TestRecorderLogic::stopSummary_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QStringList()
                          << QStringLiteral("Aufnahme beendet. Es wurde kein Titel gespeichert.");
    QTest::newRow("two") << QStringList{QStringLiteral("A - B.wav"), QStringLiteral("C - D.wav")}
                         << QStringLiteral(
                                "Aufnahme beendet: 2 Titel in /musik gespeichert: A - B.wav, C - D.wav");
    QStringList seven;
    for (int i = 1; i <= 7; ++i)
        seven << QStringLiteral("T%1.wav").arg(i);
    QTest::newRow("seven") << seven
                           << QStringLiteral(
                                  "Aufnahme beendet: 7 Titel in /musik gespeichert: T1.wav, T2.wav, "
                                  "T3.wav, T4.wav, T5.wav und 2 weitere");
}

void TestRecorderLogic::stopSummary()
{
    TestEnvironment env;
    QFETCH(QStringList, names);
    QTEST(RecorderStatus::stopSummary(names, QStringLiteral("/musik")), "expected");
}

void TestRecorderLogic::versions()
{
    TestEnvironment env;
    const QStringList lines = SystemVersions::lines();
    QCOMPARE(int(lines.size()), 6);
    const QStringList names = {QStringLiteral("Qt "), QStringLiteral("SQLite "), QStringLiteral("libcurl "),
        QStringLiteral("LAME "), QStringLiteral("PulseAudio ")};
    for (int i = 0; i < names.size(); ++i) {
        QVERIFY2(lines.at(i).startsWith(names.at(i)), qPrintable(lines.at(i)));
        // Each carries a real version number, not just its name.
        QVERIFY2(lines.at(i).size() > names.at(i).size() && lines.at(i).at(names.at(i).size()).isDigit(),
            qPrintable(lines.at(i)));
    }
    QVERIFY(lines.last().endsWith(env.dataFolder()));
}

QTEST_GUILESS_MAIN(TestRecorderLogic)
#include "test_RecorderLogic.moc"
