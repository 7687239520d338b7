/*
 * Tests how tracks get named from programme information. The first tests check the helpers one
 * table at a time: event text, receiver time, programme lines, channel list, genre tally, title
 * decision and artist link. The later tests drive EpgNaming while a SplitterEngine records on a
 * manual clock, with either the receiver simulator or the in-process ProgrammeReceiver answering.
 * Every setup follows one order: start the engine's run, build EpgNaming over engine, host and
 * clock, set the channel, then call startRecording before any PollEpg. NamingTestHost stands in
 * for the window, keeping what the naming shows and recording what it asks for.
 */
#include "catalogue/TrackRow.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "receiver/ReceiverControl.h"
#include "recorder/EpgNaming.h"
#include "recorder/ProgrammeInfo.h"
#include "recorder/RecorderTexts.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "tests/recorder/SplitterTestSupport.h"
#include "tests/support/Simulator.h"

#include "catalogue/Catalogue.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <cmath>
#include <functional>
#include <optional>

using namespace ProgrammeInfo;

namespace {
// The track details and boxes as the window would show them.
class NamingTestHost : public RecordingHost, public NamingHost
{
public:
    // Hands back whatever showTrackDetails stored last, so the naming reads its own shown texts
    // back as the window would give them.
    TrackDetails trackDetails() const override { return details; }
    void showTrackDetails(const TrackDetails& texts) override { details = texts; }
    void setKeepTrack(bool ticked) override { keep = ticked; }
    bool keepTrack() const override { return keep; }
    void setKeepEnabled(bool enabled) override { keepEnabled = enabled; }
    void setWarnText(const QString& text) override { warn = text; }
    // Each call appends its force flag; staleInformationResets expects exactly one call, with
    // true.
    void EnsureEpg(bool force) override { ensureCalls << force; }
    // Every title decision is appended in order, so tests can count how many events were named.
    void titleTaken(const TitleDecision& decision) override { taken << decision; }
    // Forwards engine-driven polls to the naming only once a test has set `naming`; until then a
    // poll request does nothing.
    void pollEpg() override
    {
        if (naming) {
            naming->PollEpg();
        }
    }

    // Not owned; tests that feed audio point it at their EpgNaming so polls the engine asks for
    // during feed reach it.
    EpgNaming* naming = nullptr;

    TrackDetails details;
    bool keep = false;
    bool keepEnabled = false;
    QString warn;
    QList<bool> ensureCalls;
    QList<TitleDecision> taken;
};

// A recording run that names its tracks from the receiver of the settings, on a clock that stands still.
struct NamingRun
{
    // Members are declared clock, host, store, engine, naming, so the engine's pointers target
    // members already built; the optional delays the naming until startRun has run.
    explicit NamingRun(const SplitterEngine::RunSettings& settings)
        : engine(&host, &store, &clock)
    {
        engine.startRun(settings);
        // The host serves as both its recording and its naming side; receiverLink() talks to the
        // receiver whose address startSimulator wrote into the settings.
        naming.emplace(&engine, &host, &host, &clock, EpgNaming::receiverLink());
    }

    // Tunes the naming to `channel` and starts recording.
    bool start(const QString& channel, QString* error)
    {
        naming->setChannel(channel);
        return naming->startRecording(error);
    }

    // Settings of a run that starts within a track; `folder` takes the tracks.
    static SplitterEngine::RunSettings inTrack(const QString& folder = QString())
    {
        SplitterEngine::RunSettings settings;
        settings.recordFolder = folder;
        settings.startInTrack = true;
        return settings;
    }

    // Stands at noon and moves only when a test or feed advances it.
    ManualClock clock{QDateTime(QDate(2026, 3, 10), QTime(12, 0))};
    NamingTestHost host;
    MemoryTrackStore store;
    SplitterEngine engine;
    std::optional<EpgNaming> naming;
};

const QString Crlf = QStringLiteral("\r\n");

// A receiver whose clock follows the test's clock and whose programme is a list of events: answers the
// three requests the naming makes without any network.
struct ProgrammeReceiver
{
    struct Event
    {
        qint64 start; // seconds after the test's start
        // Length in seconds, served as the third column of the programme list.
        qint64 duration;
        QString text; // the reply of "/control/epg?eventid="
    };

    explicit ProgrammeReceiver(const ManualClock& clock)
        : m_clock(clock)
        , m_begin(clock.now())
    {
    }

    // Receiver time at the test's start: the seconds after midnight of the computer's clock in the
    // receiver's zone (one hour ahead of UTC), so both clocks agree.
    qint64 origin() const
    {
        // At the test's noon the time of day is 43,200 s, so origin is 1,728,000,000 + 43,200 −
        // 3,600 = 1,728,039,600; the same formula turns 80,000 s into 22:13:20 in
        // receiverTimeToDate.
        return 86400 * qint64(20000) + m_begin.time().msecsSinceStartOfDay() / 1000 - 3600;
    }
    // Advances second for second with the manual clock, so moving the test clock also moves the
    // receiver's time.
    qint64 now() const { return origin() + m_begin.secsTo(m_clock.now()); }

    ReceiverLink link()
    {
        // Captures this, so the receiver must outlive every EpgNaming given the link; the tests
        // declare it before the naming for that reason.
        return [this](const QString& path, HttpKind, int, QString* reply) {
            // Counts every request, including those that fail.
            ++requests;
            QString out;
            if (path == QLatin1String("/control/gettime?rawtime")) {
                out = QString::number(now());
            } else if (path.startsWith(QLatin1String("/control/epg?eventid="))) {
                // Skips the 21 characters of "/control/epg?eventid="; the event id is simply the
                // index into `events`.
                const int index = path.mid(21).toInt();
                // An unknown id fails the request and leaves the reply untouched.
                if (index < 0 || index >= events.size()) {
                    return false;
                }
                out = events[index].text;
            } else if (path.startsWith(QLatin1String("/control/epg?"))) {
                for (int i = 0; i < events.size(); ++i) {
                    // One line per event, "id start duration Sendung", with start in receiver
                    // time; an event at −100 is listed at origin() − 100.
                    out += QStringLiteral("%1 %2 %3 Sendung\n")
                               .arg(i)
                               .arg(origin() + events[i].start)
                               .arg(events[i].duration);
                }
            } else {
                return false;
            }
            // The reply pointer may be null; the request still counts as answered.
            if (reply) {
                *reply = out;
            }
            return true;
        };
    }

    QList<Event> events;
    int requests = 0;

private:
    const ManualClock& m_clock;
    QDateTime m_begin;
};

// Builds the "interpret" form with CR LF line ends, which ParseEventText reads as rule 1.
QString music(const QString& artist, const QString& title)
{
    return QStringLiteral("Interpret: ") + artist + QStringLiteral("\r\nTitel: ") + title
        + QStringLiteral("\r\n");
}

// Same text as the "no marker" row of parseEventText: rule 0, so this event names no music.
const QString News = QStringLiteral("Nachrichten\r\nAus Bayern\r\nMit Wetter\r\n");

// A steady tone: it has no pause, so only the programme information cuts.
std::vector<qint16> steadyTone(const AudioFormat& format)
{
    // WordsPerBuffer 16-bit words; in 8-bit formats the same storage carries twice as many
    // one-byte samples.
    std::vector<qint16> words(SplitterEngine::WordsPerBuffer);
    if (format.eightBit()) {
        // Eight-bit audio is unsigned, so samples are centred on 128 with an amplitude of 60.
        auto* bytes = reinterpret_cast<quint8*>(words.data());
        for (size_t i = 0; i < words.size() * 2; ++i) {
            // `i / format.channels` uses integer division, so every channel of a frame gets the
            // same sample; the 16-bit branch does the same with words.
            bytes[i] = quint8(128
                + std::lround(
                    60 * std::sin(double(i / format.channels) * 2 * M_PI * 440 / format.sampleRate)));
        }
    } else {
        for (size_t i = 0; i < words.size(); ++i) {
            words[i]
                = qint16(8000 * std::sin(double(i / format.channels) * 2 * M_PI * 440 / format.sampleRate));
        }
    }
    return words;
}

// Every row has artist id 1 and interpret "Nova", so all rows count as tracks of one known artist;
// the genre is passed exactly as stored, with or without parentheses.
TrackRow row(int id, const QString& titel, const QString& genre, bool selected = false)
{
    TrackRow r;
    r.id = id;
    r.artistId = 1;
    r.interpret = QStringLiteral("Nova");
    r.titel = titel;
    r.genre = genre;
    r.selected = selected;
    return r;
}
} // namespace

class TestEpgNaming : public QObject
{
    Q_OBJECT

private slots:
    void parseEventText_data();
    void parseEventText();
    void receiverTimeToDate_data();
    void receiverTimeToDate();
    void currentLine_data();
    void currentLine();
    void emptyEpgResetsEvent();
    void channelList_data();
    void channelList();
    void genreTally();
    void keepDecision_data();
    void keepDecision();
    void takeTitleSuggestions();
    void artistUrl_data();
    void artistUrl();

    void simulatorForms_data();
    void simulatorForms();
    void simulatorEmptyEpgFallsBack();
    void checkFarFromTheEndAsksNothing();
    void stallingReceiverEndsPollInTime();
    void staleInformationResets();
    void catalogueDecidesKeepAndGenre();
    void newEventCutsAndNamesNextTrack();
    void eightBitLooksBackInWords_data();
    void eightBitLooksBackInWords();
    void namingResumesAfterTheNews_data();
    void namingResumesAfterTheNews();

private:
    // Writes the scenario file once per test object and reuses it for every simulator started
    // later.
    bool startSimulator(Simulator& sim, const QStringList& extra = {});
    QString channelId(const QString& name);
    // Stays open for the test object's lifetime so the scenario file exists while any simulator
    // reads it.
    QTemporaryFile m_scenario;
};

void TestEpgNaming::parseEventText_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("album");
    QTest::addColumn<QString>("year");

    // The rule column names the form that matched: 1 interpret/Titel, 2 Artist/Song, 3
    // Komponist/Werk, 4 "artist - song", 0 none.
    QTest::newRow("interpret lines end in CR LF")
        << QStringLiteral("Interpret: Nova\r\nTitel: Blue Day\r\nAlbum: Sea\r\nJahr: 1990\r\n") << 1
        << QStringLiteral("Nova") << QStringLiteral("Blue Day") << QStringLiteral("Sea")
        << QStringLiteral("1990");
    // A first line holding the title plus mixed CR LF and LF line ends must still give all four
    // fields.
    QTest::newRow("interpret as the simulator serves it")
        << QStringLiteral("Blue Day\r\nInterpret: Nova\r\nTitel: Blue Day\nAlbum: Sea\nJahr: 1990\r\n") << 1
        << QStringLiteral("Nova") << QStringLiteral("Blue Day") << QStringLiteral("Sea")
        << QStringLiteral("1990");
    QTest::newRow("interpret lines end in LF only: nothing lost")
        << QStringLiteral("Interpret: Nova\nTitel: Blue Day\n") << 1 << QStringLiteral("Nova")
        << QStringLiteral("Blue Day") << QStringLiteral("") << QStringLiteral("");
    QTest::newRow("trailing blanks stripped")
        << QStringLiteral("Interpret: Nova  \r\nTitel:   Blue Day \r\n") << 1 << QStringLiteral("Nova")
        << QStringLiteral("Blue Day") << QStringLiteral("") << QStringLiteral("");
    // With no line end after a field, its value runs to the end of the text.
    QTest::newRow("missing delimiter takes the rest")
        << QStringLiteral("Titel: Blue Day\nInterpret: Nova") << 1 << QStringLiteral("Nova")
        << QStringLiteral("Blue Day") << QStringLiteral("") << QStringLiteral("");
    // U+008A inside a line separates fields like a line end.
    QTest::newRow("artist song with DVB line breaks")
        << (QStringLiteral("Regen\r\nArtist: Kalte Sonne") + QChar(0x8A) + QStringLiteral("Song: Regen")
               + QChar(0x8A) + QStringLiteral("\r\n\r\n"))
        << 2 << QStringLiteral("Kalte Sonne") << QStringLiteral("Regen") << QStringLiteral("")
        << QStringLiteral("");
    QTest::newRow("komponist werk") << QStringLiteral(
        "Sonate\r\nKomponist: Max Mayer\r\nWerk: Sonate in D\r\n")
                                    << 3 << QStringLiteral("Max Mayer") << QStringLiteral("Sonate in D")
                                    << QStringLiteral("") << QStringLiteral("");
    QTest::newRow("dash with three empty line ends")
        << QStringLiteral("Artist Name - Song Name\r\n\r\n\r\n") << 4 << QStringLiteral("Artist Name")
        << QStringLiteral("Song Name") << QStringLiteral("") << QStringLiteral("");
    // Rule 4 still reports, but because a fourth line has text the whole line stays in artist and
    // title stays empty.
    QTest::newRow("dash with a fourth line is no music")
        << QStringLiteral("Artist Name - Song Name\r\n\r\nMehr Text\r\n") << 4
        << QStringLiteral("Artist Name - Song Name") << QStringLiteral("") << QStringLiteral("")
        << QStringLiteral("");
    // 48 letters put the dash at index 49 and the dash rule holds; one more letter moves it to
    // index 50 and no rule matches.
    QTest::newRow("dash at position 49 applies")
        << (QString(48, QLatin1Char('a')) + QStringLiteral(" - b\r\n\r\n\r\n")) << 4
        << QString(48, QLatin1Char('a')) << QStringLiteral("b") << QStringLiteral("") << QStringLiteral("");
    QTest::newRow("dash at position 50 does not")
        << (QString(49, QLatin1Char('a')) + QStringLiteral(" - b\r\n\r\n\r\n")) << 0 << QStringLiteral("")
        << QStringLiteral("") << QStringLiteral("") << QStringLiteral("");
    QTest::newRow("no marker") << QStringLiteral("Nachrichten\r\nAus Bayern\r\nMit Wetter\r\n") << 0
                               << QStringLiteral("") << QStringLiteral("") << QStringLiteral("")
                               << QStringLiteral("");
    QTest::newRow("empty") << QString() << 0 << QStringLiteral("") << QStringLiteral("") << QStringLiteral("")
                           << QStringLiteral("");
}

void TestEpgNaming::parseEventText()
{
    QFETCH(QString, reply);
    // An empty or unmarked text gives rule 0 and empty fields, never null-versus-empty differences
    // the columns would catch.
    const EventText t = ParseEventText(reply);
    QTEST(t.rule, "rule");
    QTEST(t.artist, "artist");
    QTEST(t.title, "title");
    QTEST(t.album, "album");
    QTEST(t.year, "year");
}

void TestEpgNaming::receiverTimeToDate_data()
{
    QTest::addColumn<qint64>("receiverTime");
    QTest::addColumn<QTime>("timeOfDay");
    QTest::addColumn<QDateTime>("expected");
    const QDate today(2026, 3, 10);
    // 1,000,000,000 mod 86,400 is 6,400 s (01:46:40); the one-hour zone gives 02:46:40 on the same
    // day.
    QTest::newRow("1e9 at noon") << qint64(1000000000) << QTime(12, 0) << QDateTime(today, QTime(2, 46, 40));
    // s = 80,000 (22:13:20) while the computer's time of day is 05:00: yesterday evening.
    QTest::newRow("evening before") << qint64(86400 * 20000 + 80000 - 3600) << QTime(5, 0)
                                    << QDateTime(today.addDays(-1), QTime(22, 13, 20));
    QTest::newRow("same evening") << qint64(86400 * 20000 + 80000 - 3600) << QTime(20, 0)
                                  << QDateTime(today, QTime(22, 13, 20));
}

void TestEpgNaming::receiverTimeToDate()
{
    QFETCH(qint64, receiverTime);
    QFETCH(QTime, timeOfDay);
    QFETCH(QDateTime, expected);
    QCOMPARE(ReceiverTimeToDate(receiverTime, QDateTime(QDate(2026, 3, 10), timeOfDay)), expected);
}

void TestEpgNaming::currentLine_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("eventId");
    QTest::addColumn<qint64>("duration");
    // Each line reads "id start duration text"; the current line is the last one whose start is at
    // or before now, or the first line if all start later.
    const QString list = QStringLiteral("11 100 100 Eins\n22 200 100 Zwei\n33 300 90 Drei\n");
    QTest::newRow("between") << list << qint64(250) << true << QStringLiteral("22") << qint64(100);
    QTest::newRow("before all") << list << qint64(50) << true << QStringLiteral("11") << qint64(100);
    QTest::newRow("after all") << list << qint64(5000) << true << QStringLiteral("33") << qint64(90);
    QTest::newRow("on a start") << list << qint64(300) << true << QStringLiteral("33") << qint64(90);
    QTest::newRow("empty") << QString() << qint64(250) << false << QStringLiteral("") << qint64(0);
    QTest::newRow("error reply") << QStringLiteral("error") << qint64(250) << false << QStringLiteral("")
                                 << qint64(0);
}

void TestEpgNaming::currentLine()
{
    QFETCH(QString, reply);
    QFETCH(qint64, now);
    EpgLine line;
    // Starts with old values so the empty and error rows prove that a miss clears eventId and
    // duration.
    line.eventId = QStringLiteral("old");
    line.duration = 999;
    QTEST(ProgrammeInfo::currentLine(reply, now, &line), "found");
    QTEST(line.eventId, "eventId");
    QTEST(line.duration, "duration");
}

void TestEpgNaming::emptyEpgResetsEvent()
{
    // An empty reply after a running event leaves no old start or duration behind.
    EpgLine line;
    // 150 lies inside the event that starts at 100 and runs 180 s, so it is found with its
    // duration.
    QVERIFY(ProgrammeInfo::currentLine(QStringLiteral("7 100 180 Alt\n"), 150, &line));
    QCOMPARE(line.duration, qint64(180));
    // The miss has to clear start, duration and id; otherwise a service that lost its programme
    // would keep the old event's timing.
    QVERIFY(!ProgrammeInfo::currentLine(QString(), 150, &line));
    QCOMPARE(line.duration, qint64(0));
    QCOMPARE(line.start, qint64(0));
    QVERIFY(line.eventId.isEmpty());
}

void TestEpgNaming::channelList_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("next");
    // `next` is the id on the following line, wrapping from the last line back to the first.
    const QString abc = QStringLiteral("1 Alpha\n2 Beta\n3 Gamma\n");
    QTest::newRow("middle") << abc << QStringLiteral("2") << true << QStringLiteral("Beta")
                            << QStringLiteral("3");
    QTest::newRow("last wraps to first")
        << abc << QStringLiteral("3") << true << QStringLiteral("Gamma") << QStringLiteral("1");
    QTest::newRow("missing") << abc << QStringLiteral("4") << false << QStringLiteral("")
                             << QStringLiteral("");
    QTest::newRow("empty id") << abc << QStringLiteral("") << false << QStringLiteral("")
                              << QStringLiteral("");
    // Version-3 ids: a short id inside a longer one is not the service.
    QTest::newRow("whole id only") << QStringLiteral("44d00016dcb Lang\n16dcb Kurz\n16dca Andere\n")
                                   << QStringLiteral("16dcb") << true << QStringLiteral("Kurz")
                                   << QStringLiteral("16dca");
    // An id is matched only at a line's start: "2" at the end of "Sender 2 " is not service 2, and
    // next wraps to 9.
    QTest::newRow("suffix of a name") << QStringLiteral("9 Sender 2 \n2 Zwei\n") << QStringLiteral("2")
                                      << true << QStringLiteral("Zwei") << QStringLiteral("9");
    // The CR is dropped, so the name is "Beta" and next wraps to 1.
    QTest::newRow("CR LF lines") << QStringLiteral("1 Alpha\r\n2 Beta\r\n") << QStringLiteral("2") << true
                                 << QStringLiteral("Beta") << QStringLiteral("1");
}

void TestEpgNaming::channelList()
{
    QFETCH(QString, list);
    QFETCH(QString, id);
    QString name;
    QString next;
    QTEST(findInChannelList(list, id, &name, &next), "found");
    QTEST(name, "name");
    QTEST(next, "next");
}

void TestEpgNaming::genreTally()
{
    GenreTally tally;
    tally.add(17);
    tally.add(17);
    tally.add(3);
    // Entries read "&genre;count" with the count in three digits, in the order genres were first
    // added.
    QCOMPARE(tally.text(), QStringLiteral("&17;002&3;001"));
    QCOMPARE(tally.winner(), 17);
    // 7 is not found inside 17.
    GenreTally other;
    other.add(17);
    other.add(7);
    other.add(7);
    // Counts are kept per whole number, so adding 7 leaves the count of 17 untouched.
    QCOMPARE(other.count(17), 1);
    QCOMPARE(other.count(7), 2);
    QCOMPARE(other.winner(), 7);
    // A tie goes to the first genre seen.
    GenreTally tie;
    tie.add(5);
    tie.add(9);
    QCOMPARE(tie.winner(), 5);

    // Through the title decision: (17), (17) and 3 on other titles choose 17.
    TitleInput in;
    in.artist = QStringLiteral("Nova");
    in.title = QStringLiteral("Neues Lied");
    // The artist is known from the rows but the title is new, so no row is matched and the genre
    // is the most frequent one among the artist's rows, given back as "(17)".
    const TitleDecision d = TakeTitle(in,
        {row(1, QStringLiteral("Blue Day"), QStringLiteral("(17)")),
            row(2, QStringLiteral("Red Night"), QStringLiteral("(17)")),
            row(3, QStringLiteral("Green Hills"), QStringLiteral("3"))});
    QCOMPARE(d.genre, QStringLiteral("(17)"));
    QCOMPARE(d.matchedTrackId, 0);
    QVERIFY(d.artistKnown);
}

void TestEpgNaming::keepDecision_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("libSel");
    QTest::addColumn<bool>("artistKnown");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("titleKnown");
    QTest::addColumn<bool>("inTrack");
    QTest::addColumn<bool>("keep");

    // Option 0 never keeps; 1 keeps only inside a track; 2 follows the library selection: "0"
    // keeps a selected artist, "1" a selected artist's new title, "2" an unknown artist; any other
    // selection keeps nothing.
    QTest::newRow("none") << 0 << QStringLiteral("") << true << true << false << true << false;
    QTest::newRow("all") << 1 << QStringLiteral("") << false << false << false << true << true;
    QTest::newRow("all, not in a track")
        << 1 << QStringLiteral("") << false << false << false << false << false;
    QTest::newRow("lib 0 selected") << 2 << QStringLiteral("0") << true << true << true << true << true;
    QTest::newRow("lib 0 not selected")
        << 2 << QStringLiteral("0") << true << false << false << true << false;
    QTest::newRow("lib 1 selected new") << 2 << QStringLiteral("1") << true << true << false << true << true;
    QTest::newRow("lib 1 selected known")
        << 2 << QStringLiteral("1") << true << true << true << true << false;
    QTest::newRow("lib 2 unknown artist")
        << 2 << QStringLiteral("2") << false << false << false << true << true;
    QTest::newRow("lib 2 known title") << 2 << QStringLiteral("2") << true << false << true << true << false;
    QTest::newRow("lib other value") << 2 << QStringLiteral("7") << true << true << false << true << false;
}

void TestEpgNaming::keepDecision()
{
    QFETCH(int, option);
    QFETCH(QString, libSel);
    QFETCH(bool, artistKnown);
    QFETCH(bool, selected);
    QFETCH(bool, titleKnown);
    QFETCH(bool, inTrack);
    TitleInput in;
    in.artist = QStringLiteral("Nova");
    in.title = QStringLiteral("Blue Day");
    in.keepOption = option;
    in.libSelTrack = libSel;
    in.inTrack = inTrack;
    QVector<TrackRow> rows;
    // A known artist gets one row, holding the asked title when titleKnown and another title
    // otherwise, with the given selection flag.
    if (artistKnown) {
        rows << row(
            5, titleKnown ? QStringLiteral("Blue Day") : QStringLiteral("Other Song"), QString(), selected);
    }
    const TitleDecision d = TakeTitle(in, rows);
    QCOMPARE(d.titleKnown, titleKnown);
    QTEST(d.keep, "keep");
}

void TestEpgNaming::takeTitleSuggestions()
{
    TitleInput in;
    in.artist = QStringLiteral("nova");
    in.title = QStringLiteral("Blue \"Day\"");
    in.album = QStringLiteral("Sea Side");
    in.channelGenre = QStringLiteral("13");
    TrackRow close = row(8, QStringLiteral("Blue Days"), QStringLiteral("(8)"));
    close.album = QStringLiteral("Sea Sides");
    // The row's title and album differ only slightly, so they are offered as suggestions rather
    // than matched.
    const TitleDecision d = TakeTitle(in, {close});
    // The artist matches regardless of case and takes the catalogue's spelling.
    QCOMPARE(d.interpret, QStringLiteral("Nova")); // the stored name
    // Double quotes in a title become single quotes.
    QCOMPARE(d.titel, QStringLiteral("Blue 'Day'"));
    QCOMPARE(d.suggestTitel, QStringLiteral("Blue Days"));
    QCOMPARE(d.suggestAlbum, QStringLiteral("Sea Sides"));
    QCOMPARE(d.genre, QStringLiteral("(8)"));
    QVERIFY(d.infoEnabled);

    // With no rows the artist is unknown, nothing is suggested, and the service's genre "13" is
    // used, wrapped in parentheses.
    in.artist = QStringLiteral("Unbekannt");
    const TitleDecision unknown = TakeTitle(in, {});
    QCOMPARE(unknown.genre, QStringLiteral("(13)")); // the service's genre
    QVERIFY(!unknown.artistKnown);
    QVERIFY(unknown.suggestTitel.isEmpty());
}

void TestEpgNaming::artistUrl_data()
{
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("url");
    // The artist is percent-encoded as UTF-8 and appended to the prefix; slash, blank and
    // ampersand are all encoded, the euro sign as three bytes.
    QTest::newRow("slash") << QStringLiteral("AC/DC") << QStringLiteral("p=AC%2FDC");
    QTest::newRow("utf-8") << QStringLiteral("Rosé") << QStringLiteral("p=Ros%C3%A9");
    QTest::newRow("blank and ampersand") << QStringLiteral("A & B") << QStringLiteral("p=A%20%26%20B");
    QTest::newRow("euro") << QStringLiteral("€uro") << QStringLiteral("p=%E2%82%ACuro");
}

void TestEpgNaming::artistUrl()
{
    QFETCH(QString, artist);
    QTEST(artistInfoUrl(QStringLiteral("p="), artist), "url");
}

// ---- against the receiver simulator ----

bool TestEpgNaming::startSimulator(Simulator& sim, const QStringList& extra)
{
    // Only the first call creates and writes the file; later simulators of the same test object
    // reuse it.
    if (!m_scenario.isOpen()) {
        m_scenario.setFileTemplate(QDir::tempPath() + QStringLiteral("/epg-XXXXXX.json"));
        if (!m_scenario.open()) {
            return false;
        }
        // One running event per channel, each in another naming form; "Bayern 3" also has a next event, at
        // fixed times so that receivers started at other times agree on it.
        m_scenario.write(R"({
  "mode": "radio", "channel": "Bayern 3",
  "channels": {
    "Bayern 3": [
      {"start": "2026-03-10T10:59:30Z", "duration": 150, "form": "interpret", "artist": "Nova", "piece": "Blue Day", "album": "Sea", "year": "1990", "id": 101},
      {"duration": 170, "form": "artist", "artist": "Kalte Sonne", "piece": "Regen", "id": 102}
    ],
    "hr3": [{"start": -20, "duration": 170, "form": "artist", "artist": "Kalte Sonne", "piece": "Regen über Köln"}],
    "NDR 2": [{"start": -20, "duration": 160, "form": "dash", "artist": "Laura Fox", "piece": "Ocean Lights"}],
    "Klassik Radio": [{"start": -20, "duration": 190, "form": "komponist", "artist": "Max Mayer", "piece": "Sonate in D"}],
    "Deutschlandfunk": [{"start": -20, "duration": 1800, "title": "Informationen am Morgen", "info1": "Nachrichten", "info2": "Berichte"}]
  }
})");
        m_scenario.flush();
    }
    // Clock speed 0 stops the simulator's clock at the given time; extra arguments come after
    // these defaults, which is how a second `--time` is passed.
    QStringList args = {QStringLiteral("--scenario"), m_scenario.fileName(), QStringLiteral("--time"),
        QStringLiteral("2026-03-10T11:00:00Z"), QStringLiteral("--clock-speed"), QStringLiteral("0")};
    args << extra;
    if (!sim.start(args)) {
        return false;
    }
    // Each start points the settings' receiver address at the new simulator, so a test that starts
    // two simulators must write back the address it wants.
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, sim.address());
    return true;
}

QString TestEpgNaming::channelId(const QString& name)
{
    QString reply;
    // Asks the receiver at the current settings address; a failed request gives an empty id, which
    // the callers reject.
    if (!EpgNaming::receiverLink()(
            QStringLiteral("/control/channellist"), HttpKind::WholeText, 2000, &reply)) {
        return QString();
    }
    for (const QString& line : reply.split(QLatin1Char('\n'))) {
        // Lines read "id name"; a name is compared after trimming, so trailing blanks and a CR do
        // not matter.
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        if (blank > 0 && line.mid(blank + 1).trimmed() == name) {
            return line.left(blank);
        }
    }
    return QString();
}

void TestEpgNaming::simulatorForms_data()
{
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("album");
    QTest::newRow("interpret") << QStringLiteral("Bayern 3") << QStringLiteral("Nova")
                               << QStringLiteral("Blue Day") << QStringLiteral("Sea");
    QTest::newRow("artist") << QStringLiteral("hr3") << QStringLiteral("Kalte Sonne")
                            << QStringLiteral("Regen über Köln") << QStringLiteral("");
    QTest::newRow("dash") << QStringLiteral("NDR 2") << QStringLiteral("Laura Fox")
                          << QStringLiteral("Ocean Lights") << QStringLiteral("");
    QTest::newRow("komponist") << QStringLiteral("Klassik Radio") << QStringLiteral("Max Mayer")
                               << QStringLiteral("Sonate in D") << QStringLiteral("");
}

void TestEpgNaming::simulatorForms()
{
    QFETCH(QString, channel);
    CatalogueFixture fixture;
    QVERIFY2(fixture.ok(), qPrintable(fixture.error()));
    Simulator sim;
    QVERIFY(startSimulator(sim));
    const QString id = channelId(channel);
    QVERIFY(!id.isEmpty());

    // Starts inside a track with tracks written into the fixture's folder.
    NamingRun run(NamingRun::inTrack(fixture.path()));
    QString error;
    QVERIFY2(run.start(id, &error), qPrintable(error));

    // The event already running at the start is timed but not named.
    run.naming->PollEpg();
    QVERIFY(run.engine.eventEnd.isValid());
    QVERIFY(run.host.details.titel.isEmpty());
    // The countdown is rearmed after a successful poll.
    QCOMPARE(run.engine.epgCountdown, 1000);
    // The event is anchored where the recorder saw the track begin.
    QVERIFY(run.naming->eventDuration() >= 150);
    // The event's end is measured from the track's start rather than from the receiver's event
    // start.
    QCOMPARE(run.engine.eventEnd, run.engine.trackStart.addSecs(run.naming->eventDuration()));

    // Taken again by hand, the running event names the track.
    run.naming->refresh();
    run.naming->PollEpg();
    QTEST(run.host.details.interpret, "artist");
    QTEST(run.host.details.titel, "title");
    QTEST(run.host.details.album, "album");
    QVERIFY(!run.engine.noEpg());
    // Naming the event hands exactly one title decision to the host.
    QCOMPARE(run.host.taken.size(), 1);
    QVERIFY(run.host.errors.isEmpty());
}

// Polling without waiting, a check far from the event's end is decided at once and asks the receiver
// nothing; near the end it asks and is decided when the replies came.
void TestEpgNaming::checkFarFromTheEndAsksNothing()
{
    CatalogueFixture fixture;
    QVERIFY2(fixture.ok(), qPrintable(fixture.error()));
    Simulator sim;
    QVERIFY(startSimulator(sim));
    NamingRun run(NamingRun::inTrack(fixture.path()));
    QString error;
    QVERIFY2(run.start(channelId(QStringLiteral("Bayern 3")), &error), qPrintable(error));
    ReceiverControl control;
    // Requests now go through ReceiverControl without waiting, so a poll may come back before its
    // replies arrive.
    run.naming->setAsync(&control);
    // Counts only the simulator log records for its http service, so the difference shows how many
    // requests reached the receiver.
    const auto requests = [&sim] {
        qsizetype n = 0;
        for (const QJsonObject& record : sim.log())
            n += record.value(QStringLiteral("service")).toString() == QLatin1String("http");
        return n;
    };
    const qsizetype before = requests();

    const auto checkAt = [&](int secondsToEnd) {
        // A fresh end time, a poll count of 7 and a spent countdown set up the end-of-event check;
        // only the distance to the end changes between the two calls.
        run.engine.eventEnd = run.clock.now().addSecs(secondsToEnd);
        run.engine.pollCount = 7;
        run.engine.epgCountdown = 0;
        run.naming->PollEpg();
    };
    checkAt(EpgNaming::NearEndSeconds + 30);
    // Far from the end the check settles at once and rearms the countdown without any request.
    QCOMPARE(run.engine.epgCountdown, 200);
    QVERIFY(!run.engine.nearEventEnd);

    checkAt(EpgNaming::NearEndSeconds - 3);
    QCOMPARE(run.engine.epgCountdown, 0); // waits for its replies
    // Polls again and again for up to 5 s until the replies have been taken in and the countdown
    // is rearmed.
    QTRY_VERIFY_WITH_TIMEOUT((run.naming->PollEpg(), run.engine.epgCountdown > 0), 5000);
    QVERIFY(run.engine.nearEventEnd);
    // Only the near check's requests reached the receiver: its time, the list and the event's text.
    QCOMPARE(requests() - before, 3);
    QVERIFY(run.host.errors.isEmpty());
}

void TestEpgNaming::simulatorEmptyEpgFallsBack()
{
    CatalogueFixture fixture;
    QVERIFY(fixture.ok());
    Simulator sim;
    QVERIFY(startSimulator(sim));
    // Default settings: the run starts outside a track and has no record folder.
    NamingRun run({});
    QString error;
    QVERIFY(run.start(channelId(QStringLiteral("Bayern 3")), &error));
    run.naming->PollEpg();
    // 150 s is the length of the scenario's first event on that channel.
    QCOMPARE(run.naming->eventDuration(), qint64(150));

    // A service without programme information: no duration lingers, the recorder splits by pauses.
    const QString silentChannel = channelId(QStringLiteral("SWR3"));
    QVERIFY(!silentChannel.isEmpty());
    run.naming->setChannel(silentChannel);
    run.naming->refresh();
    run.naming->PollEpg();
    QCOMPARE(run.naming->eventDuration(), qint64(0));
    QCOMPARE(run.naming->eventStart(), qint64(0));
    QVERIFY(run.engine.noEpg());
    QVERIFY(run.host.keepEnabled);
    // Either fallback warning passes; both mean the recorder goes on without titles.
    QVERIFY2(run.host.warn == RecorderTexts::noTitleInfoSplitting()
            || run.host.warn == RecorderTexts::noTitleInfoRecording(),
        qPrintable(run.host.warn));
    QVERIFY(run.host.errors.isEmpty());

    // A programme that names no music (no marker) also falls back.
    run.engine.setNoEpg(false);
    run.naming->setChannel(channelId(QStringLiteral("Deutschlandfunk")));
    run.naming->refresh();
    run.naming->PollEpg();
    // The event's 1800 s are still timed, but it names no music, so noEpg holds and no event end
    // is set.
    QCOMPARE(run.naming->eventDuration(), qint64(1800));
    QVERIFY(run.engine.noEpg());
    QVERIFY(!run.engine.eventEnd.isValid());
}

void TestEpgNaming::stallingReceiverEndsPollInTime()
{
    CatalogueFixture fixture;
    QVERIFY(fixture.ok());
    Simulator good;
    QVERIFY(startSimulator(good));
    const QString id = channelId(QStringLiteral("Bayern 3"));
    Simulator stalling;
    // With this fault the simulator accepts HTTP connections and never answers.
    QVERIFY(startSimulator(stalling, {QStringLiteral("--fault"), QStringLiteral("silent:http")}));
    // Starting the stalling simulator overwrote the address, so the working one is written back
    // for the first poll.
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, good.address());

    NamingRun run(NamingRun::inTrack());
    QString error;
    QVERIFY(run.start(id, &error));
    run.naming->PollEpg();
    QVERIFY(run.engine.eventEnd.isValid());

    // The receiver accepts and then says nothing: the poll ends within its limit, recording goes on.
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, stalling.address());
    run.naming->refresh();
    QElapsedTimer timer;
    timer.start();
    run.naming->PollEpg();
    const qint64 ms = timer.elapsed();
    // One second of slack is allowed beyond the poll's limit.
    QVERIFY2(ms < EpgNaming::PollTimeLimitMs + 1000, qPrintable(QString::number(ms)));
    QVERIFY(run.engine.noEpg());
    QVERIFY(run.engine.stopState() == SplitterEngine::StopState::Running);
    // The failure is reported exactly once.
    QCOMPARE(run.host.errors.size(), 1);
    QVERIFY(run.naming->failed());
    QCOMPARE(run.host.warn, RecorderTexts::noTitleInfoRecording());
    // The splitter asks no more while it splits by pauses; another poll would not show a second box.
    run.naming->PollEpg();
    QCOMPARE(run.host.errors.size(), 1);
}

void TestEpgNaming::staleInformationResets()
{
    CatalogueFixture fixture;
    QVERIFY(fixture.ok());
    Simulator sim;
    QVERIFY(startSimulator(sim));
    NamingRun run(NamingRun::inTrack());
    QString error;
    QVERIFY(run.start(channelId(QStringLiteral("Bayern 3")), &error));
    run.naming->PollEpg();
    const qint64 first = run.naming->eventStart();
    QVERIFY(first > 0);

    // After a cut the receiver still reports the same event a whole cycle later (its clock jumped back).
    run.engine.pollCount = 6;
    run.engine.epgCountdown = 0;
    run.engine.eventEnd = QDateTime();
    run.naming->PollEpg();
    QCOMPARE(run.naming->staleResets(), 1);
    QCOMPARE(run.host.ensureCalls, QList<bool>{true});
    QVERIFY(!run.engine.inTrack());
    // The reset ends the track and clears its start and last title but keeps the poll count.
    QCOMPARE(run.engine.pollCount, 6);
    QVERIFY(!run.engine.trackStart.isValid());
    QVERIFY(run.naming->lastTitle().isEmpty());
    QCOMPARE(run.host.warn, RecorderTexts::waitingForTitleInfo());
}

void TestEpgNaming::catalogueDecidesKeepAndGenre()
{
    CatalogueFixture fixture;
    QVERIFY(fixture.ok());
    Catalogue catalogue;
    Catalogue::EnterResult result;
    // Enters the very artist and title that the scenario's first event announces, with genre
    // "(17)".
    QVERIFY(
        catalogue.enterRecording({QStringLiteral("Nova"), QStringLiteral("Blue Day"), QString(), QString(),
                                     QStringLiteral("(17)"), QStringLiteral("Nova - Blue Day"), QDate()},
            &result));
    const int known = result.id;
    Simulator sim;
    QVERIFY(startSimulator(sim));
    NamingRun run(NamingRun::inTrack());
    run.naming->setChannel(channelId(QStringLiteral("Bayern 3")));
    // Keep option 2 with library selection "2" keeps only tracks of unknown artists; both are set
    // before startRecording.
    run.naming->setKeepOption(2);
    Settings::write(SettingsKeys::Local, SettingsKeys::Mp3LibSelTrack, QStringLiteral("2"));
    QString error;
    QVERIFY(run.naming->startRecording(&error));
    run.naming->refresh();
    run.naming->PollEpg();
    // The title is in the catalogue: its row is matched, its genre chosen, the track not kept.
    QCOMPARE(run.naming->matchedTrackId(), known);
    QCOMPARE(run.host.details.genre, QStringLiteral("(17)"));
    QVERIFY(run.host.taken.value(0).titleKnown);
    QVERIFY(!run.host.keep);
}

void TestEpgNaming::newEventCutsAndNamesNextTrack()
{
    CatalogueFixture fixture;
    QVERIFY(fixture.ok());
    // Two receivers whose clocks stand still: the second one is 2:25 later, when the next event runs.
    Simulator early;
    QVERIFY(startSimulator(early));
    const QString id = channelId(QStringLiteral("Bayern 3"));
    Simulator late;
    // The first event starts 30 s before the default time and lasts 150 s; this simulator stands
    // 145 s after the default, 25 s into the next event.
    QVERIFY(startSimulator(late, {QStringLiteral("--time"), QStringLiteral("2026-03-10T11:02:25Z")}));
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, early.address());

    NamingRun run(NamingRun::inTrack(fixture.path()));
    run.naming->setChannel(id);
    // Lets polls the engine asks for while audio is fed reach this naming.
    run.host.naming = &*run.naming;
    QString error;
    QVERIFY(run.naming->startRecording(&error));

    // A steady tone: no pause to cut at, so only the programme information cuts.
    std::vector<qint16> tone(SplitterEngine::WordsPerBuffer);
    for (size_t i = 0; i < tone.size(); ++i) {
        // `i / 2` gives both stereo channels the same 440 Hz sample at 44.1 kHz.
        tone[i] = qint16(8000 * std::sin(double(i / 2) * 2 * M_PI * 440 / 44100));
    }
    const qint64 bufferMs = 340;
    // Feeds buffers until the manual clock reaches `until` or `done` holds; done is checked before
    // each buffer.
    auto feedUntil = [&](const QDateTime& until, const std::function<bool()>& done) {
        while (run.clock.now() < until && !done()) {
            feed(run.engine, run.clock, tone, bufferMs);
        }
    };
    feedUntil(run.clock.now().addSecs(60), [] { return false; });
    QVERIFY(run.engine.eventEnd.isValid());
    const QDateTime firstEnd = run.engine.eventEnd;
    QVERIFY(run.host.details.titel.isEmpty()); // the running event is not named

    // The receiver's clock moves on to the next event; near the first one's end the track is cut.
    Settings::write(SettingsKeys::Login, SettingsKeys::IP, late.address());
    // Runs until the cut, which sets the poll count back to 0, or at most 30 s past the first
    // event's end.
    feedUntil(firstEnd.addSecs(30), [&] { return run.engine.pollCount == 0; });
    QCOMPARE(run.engine.pollCount, 0);
    QVERIFY(!run.engine.eventEnd.isValid());
    QCOMPARE(run.naming->shownEventStart(), qint64(1));
    QVERIFY2(run.clock.now() <= firstEnd, "the cut comes within the last seconds of the event");

    // The next poll names the new event.
    feedUntil(run.clock.now().addSecs(200), [&] { return !run.host.details.titel.isEmpty(); });
    QCOMPARE(run.host.details.interpret, QStringLiteral("Kalte Sonne"));
    QCOMPARE(run.host.details.titel, QStringLiteral("Regen"));
    QVERIFY(run.engine.eventEnd.isValid());

    // A whole poll cycle on the new event is not stale information: nothing is reset.
    feedUntil(run.clock.now().addSecs(120), [&] { return run.engine.pollCount > 7; });
    QVERIFY(run.engine.pollCount >= 7);
    QCOMPARE(run.naming->staleResets(), 0);
    QCOMPARE(run.host.details.titel, QStringLiteral("Regen"));
    QVERIFY(run.engine.inTrack());
    QVERIFY(run.host.errors.isEmpty());
}

void TestEpgNaming::eightBitLooksBackInWords_data()
{
    // fromFlag picks the three formats the row names describe; only the sample width and rate
    // change between rows.
    QTest::addColumn<int>("flag");
    QTest::newRow("44.1 kHz stereo 16 bit") << 0;
    QTest::newRow("44.1 kHz stereo 8 bit") << 512;
    QTest::newRow("11.025 kHz mono 8 bit") << 1;
}

// A new event that began 10 s ago is cut 10 s of audio back, whatever the sample width.
void TestEpgNaming::eightBitLooksBackInWords()
{
    QFETCH(int, flag);
    const AudioFormat format = AudioFormat::fromFlag(flag);
    ManualClock clock(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    ProgrammeReceiver receiver(clock);
    NamingTestHost host;
    MemoryTrackStore store;
    SplitterEngine engine(&host, &store, &clock);
    SplitterEngine::RunSettings settings;
    settings.format = format;
    settings.startInTrack = true;
    // The level reference follows the sample width.
    settings.levelRef = format.eightBit() ? 27 : 7000;
    engine.startRun(settings);
    // Uses the in-process receiver, so no simulator or network is needed and the event list can be
    // set mid-test.
    EpgNaming naming(&engine, &host, &host, &clock, receiver.link());
    // Channel "1" is enough here; the fake receiver ignores the channel.
    naming.setChannel(QStringLiteral("1"));
    QString error;
    QVERIFY2(naming.startRecording(&error), qPrintable(error));

    const std::vector<qint16> tone = steadyTone(format);
    // Milliseconds of audio in one buffer, from the format's words per second; each feed advances
    // the clock by that much.
    const qint64 bufferMs = 1000 * SplitterEngine::WordsPerBuffer / format.wordsPerSecond();
    // Records at least 30 s so that a cut 10 s back lies inside the track.
    while (engine.trackWordCount() < 30 * format.wordsPerSecond()) {
        feed(engine, clock, tone, bufferMs);
    }
    const qint64 since = 10;
    // Seconds since the test's start in the receiver's list terms, the same basis as Event::start.
    const qint64 at = receiver.now() - receiver.origin();
    // The first event started 100 s ago and ends 5 s from now; the second began 10 s ago and,
    // being the later start, is the current line.
    receiver.events = {{at - 100, 100 + 5, music(QStringLiteral("Nova"), QStringLiteral("Blue Day"))},
        {at - since, 200, music(QStringLiteral("Kalte Sonne"), QStringLiteral("Regen"))}};
    // The current event ends within 8 s: the check finds the next one running.
    engine.eventEnd = clock.now().addSecs(5);
    engine.pollCount = 7;
    engine.epgCountdown = 0;
    naming.PollEpg();
    QCOMPARE(engine.pollCount, 0);
    const qint64 before = engine.trackWordCount();
    feed(engine, clock, tone, bufferMs);
    QVERIFY(engine.pendingTrack().pending);
    // The cut should lie 10 s of words before the word count at the check, within 2 words.
    const qint64 expected = before - since * format.wordsPerSecond();
    QVERIFY2(qAbs(engine.pendingTrack().endWord - expected) <= 2,
        qPrintable(QStringLiteral("cut at %1, the event began at %2")
                       .arg(engine.pendingTrack().endWord)
                       .arg(expected)));
    QVERIFY(host.errors.isEmpty());
}

void TestEpgNaming::namingResumesAfterTheNews_data()
{
    QTest::addColumn<int>("keepOption");
    QTest::addColumn<QStringList>("kept");
    // Keep all: the news (a track without programme information) is kept too; keep none: only the pieces
    // the user ticks, and nobody ticks here.
    QTest::newRow("keep all") << 1
                              << QStringList{QStringLiteral("Track"), QStringLiteral("Nova - Blue Day"),
                                     QStringLiteral("Kalte Sonne - Regen")};
    QTest::newRow("keep none") << 0 << QStringList{};
}

// Music, a news item without a title, music again: the pieces after the news are cut at their starts,
// named and kept whole, as before the news.
void TestEpgNaming::namingResumesAfterTheNews()
{
    QFETCH(int, keepOption);
    QFETCH(QStringList, kept);
    CatalogueFixture fixture;
    QVERIFY(fixture.ok());
    QTemporaryDir folder;
    const AudioFormat format = AudioFormat::fromFlag(0);
    ManualClock clock(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    ProgrammeReceiver receiver(clock);
    // Music until 30 s, news from 30 to 70 s, then music from 70, 110 and 150 s, in seconds after
    // the test's start.
    receiver.events = {{-100, 130, music(QStringLiteral("Laura Fox"), QStringLiteral("Ocean Lights"))},
        {30, 40, News}, {70, 40, music(QStringLiteral("Nova"), QStringLiteral("Blue Day"))},
        {110, 40, music(QStringLiteral("Kalte Sonne"), QStringLiteral("Regen"))},
        {150, 200, music(QStringLiteral("Max Mayer"), QStringLiteral("Sonate"))}};
    NamingTestHost host;
    MemoryTrackStore store;
    SplitterEngine engine(&host, &store, &clock);
    SplitterEngine::RunSettings settings;
    settings.format = format;
    settings.startInTrack = false; // a capture begins outside a track
    settings.recordFolder = folder.path();
    engine.startRun(settings);
    EpgNaming naming(&engine, &host, &host, &clock, receiver.link());
    naming.setChannel(QStringLiteral("1"));
    naming.setPollBlocks(100, 64);
    naming.setKeepOption(keepOption);
    // Polls the engine asks for while audio is fed reach this naming.
    host.naming = &naming;
    QString error;
    QVERIFY2(naming.startRecording(&error), qPrintable(error));

    const std::vector<qint16> tone = steadyTone(format);
    const qint64 bufferMs = 1000 * SplitterEngine::WordsPerBuffer / format.wordsPerSecond();
    bool noEpgSeen = false;
    // Records 165 s, past the start of the last event at 150 s, so the piece from 110 to 150 s is
    // finished.
    while (clock.now() < QDateTime(QDate(2026, 3, 10), QTime(12, 2, 45))) {
        feed(engine, clock, tone, bufferMs);
        // Keeps whether noEpg was ever on, because it must be off again by the end.
        noEpgSeen = noEpgSeen || engine.noEpg();
    }
    QVERIFY2(noEpgSeen, "the news item is a stretch without programme information");
    QVERIFY(!engine.noEpg());
    QCOMPARE(host.errors, QStringList());
    QStringList names;
    for (const auto& t : host.tracks) {
        // Names starting with "Track" are cut to those five letters so that whatever follows them
        // does not matter.
        names << t.baseName.left(t.baseName.startsWith(QLatin1String("Track")) ? 5 : t.baseName.size());
    }
    QCOMPARE(names, kept);
    // Each piece after the news begins and ends at its event (within a second of audio).
    const double starts[] = {30, 70, 110};
    for (size_t i = 0; i < host.tracks.size(); ++i) {
        const auto& t = host.tracks[i];
        QVERIFY2(qAbs(t.startSeconds - starts[i]) <= 1.0 && qAbs(t.endSeconds - (starts[i] + 40)) <= 1.0,
            qPrintable(
                QStringLiteral("%1 from %2 to %3").arg(t.baseName).arg(t.startSeconds).arg(t.endSeconds)));
    }
}

// Runs the tests under a core application, without a window system.
QTEST_GUILESS_MAIN(TestEpgNaming)
#include "test_EpgNaming.moc"
