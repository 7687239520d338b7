/*
 * Runs each helper on fixed input and compares its whole result: genre lists built from a history
 * string, rows of the music service table, service lists with their receiver ids, and the status
 * texts. Database tests start from a fresh CatalogueFixture, which the helpers read and write
 * through their own queries. fillServices seeds it with two transponders, radio and TV services,
 * and three known music services. describe flattens a choice into one line per entry, so a whole
 * list is compared at once, order included.
 */
#include "catalogue/CatalogueTexts.h"
#include "gui/ui/SystemVersions.h"
#include "recorder/GenreList.h"
#include "recorder/MusicChannels.h"
#include "recorder/MusicServiceChoice.h"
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
    void serviceChoiceIds_data();
    void serviceChoiceIds();
    void serviceChoice_data();
    void serviceChoice();
    void serviceChoiceWithoutChannelList();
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
    // History codes are three digits, each ended by ';'. Here 017 is Rock and 003 is Dance, and
    // 045 shows as Meditative at index 1.
    const QVector<GenreList::Entry> entries = GenreList::build(names, QStringLiteral("017;003;045;"));
    // Three recent genres on top, sorted by name, then the separator, then every genre by name.
    QCOMPARE(entries.at(0).text, QStringLiteral("Dance"));
    QCOMPARE(entries.at(0).number, 3);
    QCOMPARE(entries.at(1).text, QStringLiteral("Meditative"));
    QCOMPARE(entries.at(2).text, QStringLiteral("Rock"));
    QCOMPARE(entries.at(2).number, 17);
    // The separator is 21 dashes with number 0, so its text is the only thing that tells it apart
    // from genre 0.
    QCOMPARE(entries.at(3).text, QString(21, QLatin1Char('-')));
    QCOMPARE(entries.at(3).number, 0);
    int genres = 0;
    for (const QString& n : names)
        genres += n.isEmpty() ? 0 : 1;
    // The three top entries and the separator come before every non-empty genre name; empty slots
    // in the name list are skipped. From index 4 on the entries are ordered by name, ignoring
    // case.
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
    // chosen puts a new code in front and keeps the first 12 characters, which is three codes, so
    // 045 drops out. A code already present leaves the history unchanged rather than moving it to
    // the front. Genre 0 is written as 000.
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
    // find accepts a number in parentheses, a bare number or a genre name.
    QTest::newRow("parentheses") << "(17)" << 17;
    QTest::newRow("number") << "17" << 17;
    QTest::newRow("name") << "Rock" << 17;
    // The history puts genre 0 in the top section. Because the separator also carries number 0,
    // selectGenre checks that the match is the genre and not the separator.
    QTest::newRow("genre 0, not the separator") << "0" << 0;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("unknown name") << "Schlager" << -1;
    // 250 is a number with no genre name, so nothing is found.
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
    // ensure registers a service by its id. A second call with the same id but another name adds
    // nothing and sets added to false.
    QVERIFY(channels.ensure({QStringLiteral("44d00016dca"), QStringLiteral("Bayern 3"), 2, {}}, &added));
    QVERIFY(added);
    QVERIFY(channels.ensure({QStringLiteral("44d00016dca"), QStringLiteral("anders"), 2, {}}, &added));
    QVERIFY(!added); // registered once
    QVERIFY(channels.ensure({QStringLiteral("16dcb"), QStringLiteral("SWR3"), 2, {}}, &added));
    QVERIFY(channels.ensure({QStringLiteral("1"), QStringLiteral("Arte"), 1, {}}, &added));
    QStringList names;
    // names come back sorted by name, not in the order they were registered.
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
    // An empty genre is stored as NULL, not as an empty string.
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

void TestRecorderLogic::serviceChoiceIds_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<uint>("tsid");
    QTest::addColumn<uint>("onid");
    QTest::addColumn<uint>("sid");
    QTest::addColumn<QString>("id");
    // The receiver's own forms: version 2 decimal, version 3 lower-case hex without leading zeros.
    QTest::newRow("3") << 3 << 0x44du << 1u << 0x6dcau << QStringLiteral("44d00016dca");
    QTest::newRow("3 without tsid") << 3 << 0u << 1u << 0x6dcbu << QStringLiteral("16dcb");
    QTest::newRow("2") << 2 << 0x44du << 1u << 0xf9bu << QStringLiteral("69531");
}

void TestRecorderLogic::serviceChoiceIds()
{
    QFETCH(int, version);
    QFETCH(uint, tsid);
    QFETCH(uint, onid);
    QFETCH(uint, sid);
    QFETCH(QString, id);
    QCOMPARE(MusicServiceChoice::channelId(version, tsid, onid, sid), id);
}

namespace {
// Two transponders with radio and TV services, as an import of the receiver's services.xml leaves them
// (ids decimal), and three known music services: one by a version 3 id, one by a version 2 id, one TV.
bool fillServices(CatalogueFixture& db)
{
    // Transponder ids are stored as decimal text, so 0x401 is stored as 1025.
    const QString transponder = QStringLiteral(
        "INSERT INTO Transponder (TNr, sat, id, onid, frequency, inversion, symbol_rate, fec_inner, "
        "polarization) VALUES (?, 'Astra 19.2E', ?, '1', '12552000', '2', '22000000', '5', '1')");
    const QString service = QStringLiteral("INSERT INTO Channels (CNr, TNr, service_id, name, MyServices, "
                                           "service_type) VALUES (?, ?, ?, ?, ?, ?)");
    const QString known
        = QStringLiteral("INSERT INTO \"Music Channels\" (ChannelID, Channel, Mode) VALUES (?, ?, ?)");
    if (!db.exec(transponder, {1, QString::number(0x401)})
        || !db.exec(transponder, {2, QString::number(0x445)}))
        return false;
    struct Service
    {
        int cnr;
        int tnr;
        int sid;
        const char16_t* name;
        const char16_t* own;
        const char16_t* type;
    };
    // Service types come in several spellings: 02, 0002, 01 and 1. The expected lists keep the 02
    // and 0002 services as radio and leave out the 01 and 1 ones as TV. The fourth field is the
    // receiver's name and the fifth the user's own.
    const Service services[]{
        {1, 1, 0x2f62, u"Radio Regenbogen", u"Radio Regenbogen", u"02"},
        {2, 1, 0x2f63, u"Antenne Bayern", u"Antenne Bayern", u"0002"},
        // Added by the user (no receiver name), renamed by the user, and one with an umlaut.
        {3, 1, 0x2f64, u"", u"eigenes Radio", u"02"},
        {4, 1, 0x2f65, u"alt", u"neu", u"02"},
        {5, 1, 0x2f66, u"Ö1", u"Ö1", u"02"},
        {6, 2, 0x6e2b, u"Bayern 3", u"Bayern 3", u"02"},
        {7, 2, 0x6e31, u"SWR3", u"SWR3", u"02"},
        {8, 2, 0x6dca, u"Das Erste", u"Das Erste", u"01"},
        {9, 2, 0x6dcb, u"Kinderkanal", u"Kinderkanal", u"1"},
    };
    for (const Service& s : services) {
        if (!db.exec(service,
                {s.cnr, s.tnr, QString::number(s.sid), QString::fromUtf16(s.name), QString::fromUtf16(s.own),
                    QString::fromUtf16(s.type)}))
            return false;
    }
    // The known services are Bayern 3 under its version 3 id, SWR3 under the version 2 id 65536 +
    // 0x6e31 = 93745, and Zeta TV with mode 1, which has no row in Channels.
    return db.exec(known, {QStringLiteral("44500016e2b"), QStringLiteral("Bayern 3"), QStringLiteral("2")})
        && db.exec(known, {QString::number((1 << 16) | 0x6e31), QStringLiteral("SWR3"), QStringLiteral("2")})
        && db.exec(known, {QStringLiteral("44d00016dcc"), QStringLiteral("Zeta TV"), QStringLiteral("1")});
}

QString describe(const MusicServiceChoice& choice)
{
    QStringList out;
    // "* " marks a known music service and "- " one taken from the channel database; each line
    // holds name, id and mode.
    for (const MusicServiceChoice::Entry& e : choice.entries())
        out << (e.seen ? QStringLiteral("* ") : QStringLiteral("- ")) + e.name + u' ' + e.channelId + u' '
                + QString::number(e.mode);
    return out.join(QLatin1Char('\n'));
}
} // namespace

void TestRecorderLogic::serviceChoice_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("expected");
    // Known music services first, then the radio services of the channel database by name (case and
    // umlauts as in German); a known service comes once, whichever form its stored id has; TV services
    // of the database stay out.
    const QStringList seen{QStringLiteral("* Bayern 3 44500016e2b 2"), QStringLiteral("* SWR3 93745 2"),
        QStringLiteral("* Zeta TV 44d00016dcc 1")};
    // Database entries show the user's own name: service 4 appears as "neu", and service 3 as
    // "eigenes Radio" even though its receiver name is empty. Ö1 sorts with O, between neu and
    // Radio. Bayern 3 and SWR3 are missing from this part because they are already known.
    QTest::newRow("version 3") << 3
                               << seen
            + QStringList{QStringLiteral("- Antenne Bayern 40100012f63 2"),
                QStringLiteral("- eigenes Radio 40100012f64 2"), QStringLiteral("- neu 40100012f65 2"),
                QStringLiteral("- Ö1 40100012f66 2"), QStringLiteral("- Radio Regenbogen 40100012f62 2")};
    // Version 2 ids are decimal: Radio Regenbogen is 65536 + 0x2f62 = 77666.
    QTest::newRow("version 2") << 2
                               << seen
            + QStringList{QStringLiteral("- Antenne Bayern 77667 2"),
                QStringLiteral("- eigenes Radio 77668 2"), QStringLiteral("- neu 77669 2"),
                QStringLiteral("- Ö1 77670 2"), QStringLiteral("- Radio Regenbogen 77666 2")};
}

void TestRecorderLogic::serviceChoice()
{
    QFETCH(int, version);
    QFETCH(QStringList, expected);
    CatalogueFixture db;
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QVERIFY(fillServices(db));
    MusicServiceChoice choice;
    QString error;
    QVERIFY2(choice.load(version, &error), qPrintable(error));
    QCOMPARE(describe(choice), expected.join(QLatin1Char('\n')));
    // All seven radio rows are counted, including the two that are also listed as known.
    QCOMPARE(choice.databaseRadioServices(), 7);
    // find ignores case but needs the whole id, so a prefix of a known id gives -1.
    QCOMPARE(choice.find(QStringLiteral("44500016E2B")), 0);
    // section(' ', -2, -2) takes the id out of the last expected line, and find must place that id
    // at the end.
    QCOMPARE(choice.find(expected.last().section(QLatin1Char(' '), -2, -2)), int(expected.size()) - 1);
    QCOMPARE(choice.find(QStringLiteral("44500016e2")), -1);
}

void TestRecorderLogic::serviceChoiceWithoutChannelList()
{
    // Before the channel list was fetched only the known services are offered, and the count says why.
    CatalogueFixture db;
    QVERIFY2(db.ok(), qPrintable(db.error()));
    QVERIFY(
        db.exec(QStringLiteral("INSERT INTO \"Music Channels\" (ChannelID, Channel, Mode) VALUES (?, ?, ?)"),
            {QStringLiteral("16dcb"), QStringLiteral("SWR3"), QStringLiteral("2")}));
    MusicServiceChoice choice;
    // load also works without an error pointer. With no Channels rows the database count is 0.
    QVERIFY(choice.load(3));
    QCOMPARE(describe(choice), QStringLiteral("* SWR3 16dcb 2"));
    QCOMPARE(choice.databaseRadioServices(), 0);
}

void TestRecorderLogic::musicChannelsTakeQuotes()
{
    CatalogueFixture db;
    QVERIFY2(db.ok(), qPrintable(db.error()));
    MusicChannels channels;
    bool added = false;
    // Quotes and a semicolon in the name must be stored and read back unchanged.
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
    // When idle the tip shows the caption and the count, with a trailing space. In a track, artist
    // and title follow the count; with no artist, neither is shown.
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
    // An 80-character artist pushes the tip past the notification area's limit, so the text is cut
    // to exactly 63 characters. encodingTip cuts the same way.
    QCOMPARE(int(longTip.size()), 63);
    QCOMPARE(int(RecorderStatus::encodingTip(QString(70, QLatin1Char('m'))).size()), 63);
}

void TestRecorderLogic::minimisedCaption()
{
    // Zero tracks shows no count; one track takes the singular.
    QCOMPARE(RecorderStatus::minimisedCaption(0), QStringLiteral("Radioaufnahme"));
    QCOMPARE(RecorderStatus::minimisedCaption(1), QStringLiteral("Radioaufnahme - 1 Track"));
    QCOMPARE(RecorderStatus::minimisedCaption(12), QStringLiteral("Radioaufnahme - 12 Tracks"));
}

void TestRecorderLogic::reportText()
{
    // Free space is shown in whole MByte, rounded down: 3 * 1048576 + 5 bytes gives 3. A negative
    // count shows 0, and a negative free size drops the space part.
    QCOMPARE(RecorderStatus::reportText(4, qint64(3) * 1048576 + 5),
        QStringLiteral("Aufgenommene Titel: 4   –   Freier Speicher: 3 MByte"));
    QCOMPARE(RecorderStatus::reportText(-1, -1), QStringLiteral("Aufgenommene Titel: 0"));
    QVERIFY(RecorderStatus::freeBytes(QDir::tempPath()) > 0);
}

void TestRecorderLogic::stopSummary_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");
    // With no names the summary is a sentence of its own. Seven names list the first five and
    // count the other two as "und 2 weitere".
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
    // Six lines: five libraries, each followed by its version number, then a last line that ends
    // with the data folder.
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
