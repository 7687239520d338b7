/*
 * Tests the ID3 tag writer, the version 2 and version 1 readers, the genre lookup and the
 * program's "tags write" and "tags show" commands. The helpers in the anonymous namespace build
 * tags byte by byte (frame headers for versions 2.2, 2.3 and 2.4, synchsafe sizes,
 * unsynchronisation), so the readers meet exact, known input. Other tests let an external Python
 * tool write reference tags, and compare against mutagenDump, which reads a file back as JSON.
 * Every test works on files in the one temporary folder of the test object; the full-disk test
 * uses a separately mounted small disk and skips when it cannot mount one.
 */
#include "encoder/EncoderTexts.h"
#include "encoder/ID3.h"
#include "encoder/Id3v2Parser.h"
#include "tests/encoder/EncoderTestSupport.h"
#include "tests/support/ByteOrder.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Processes.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace EncoderTestSupport;

namespace {
// Bytes that stand for encoded audio: a frame-sync start and varied content.
QByteArray fakeAudio(int size)
{
    QByteArray audio(size, '\0');
    // The fixed seed makes each call of a given size return the same bytes, so a failing run can
    // be repeated exactly.
    QRandomGenerator random(4711);
    for (char& c : audio)
        c = char(random.bounded(256));
    // The size must be at least 2 for these two writes; every caller here passes 100 or more.
    audio[0] = char(0xFF);
    audio[1] = char(0xFB);
    return audio;
}

using ByteOrder::be32;

// Encodes a value as an ID3 synchsafe integer: four big-endian bytes of seven bits each, the top
// bit always clear. Example: 100000 gives 00 06 0D 20, as 6·16384 + 13·128 + 32 = 100000. Bits
// above the 28th are dropped.
QByteArray synchsafe(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[3 - i] = char((v >> (7 * i)) & 0x7F);
    return b;
}

// Builds a version 2.2 frame: a three-character ID, a three-byte big-endian size and no flags. A
// 300-byte payload gets size bytes 00 01 2C.
QByteArray frame22(const char* id, const QByteArray& payload)
{
    const int n = int(payload.size());
    return QByteArray(id, 3) + char(n >> 16) + char(n >> 8) + char(n) + payload;
}

// Builds a version 2.3 frame: a four-character ID, a plain big-endian 32-bit size and two flag
// bytes, so the header is 10 bytes before the payload.
QByteArray frame23(const char* id, const QByteArray& payload, quint16 flags = 0)
{
    return QByteArray(id, 4) + be32(quint32(payload.size())) + char(flags >> 8) + char(flags & 0xFF)
        + payload;
}

// Same layout as a 2.3 frame, but the size is synchsafe, as version 2.4 requires.
QByteArray frame24(const char* id, const QByteArray& payload, quint16 flags = 0)
{
    return QByteArray(id, 4) + synchsafe(quint32(payload.size())) + char(flags >> 8) + char(flags & 0xFF)
        + payload;
}

// Prefixes the text with the encoding byte 0, making a Latin-1 text frame payload; the text itself
// gets no terminator.
QByteArray latin1(const char* text)
{
    return '\0' + QByteArray(text);
}

// Builds a whole tag: "ID3", the major version, revision 0, the flags byte and the body size as a
// synchsafe integer, then the body. The header is always 10 bytes.
QByteArray tag(int major, const QByteArray& body, int flags = 0)
{
    return QByteArray("ID3") + char(major) + '\0' + char(flags) + synchsafe(quint32(body.size())) + body;
}

// Applies ID3 unsynchronisation: a zero byte is inserted after each 0xFF that is followed by a
// byte of 0xE0 or more, by a zero byte, or by the end. Example: FF FF 69 becomes FF 00 FF 69,
// since only the first 0xFF has a following byte of 0xE0 or more.
QByteArray unsynchronise(const QByteArray& data)
{
    QByteArray out;
    for (qsizetype i = 0; i < data.size(); ++i) {
        out += data[i];
        if (uchar(data[i]) == 0xFF
            && (i + 1 == data.size() || uchar(data[i + 1]) >= 0xE0 || data[i + 1] == '\0'))
            out += '\0';
    }
    return out;
}

// The frame IDs of a version 2.3 tag in file order, found by walking the frames.
QStringList frameOrder(const QByteArray& file)
{
    QStringList ids;
    // The end of the tag is the 10-byte header plus the synchsafe body size from bytes 6 to 9.
    const int end
        = 10 + ((uchar(file[6]) << 21) | (uchar(file[7]) << 14) | (uchar(file[8]) << 7) | uchar(file[9]));
    int pos = 10;
    // The walk stops where a zero byte starts the padding, or where no full 10-byte header fits
    // before the end.
    while (pos + 10 <= end && file[pos] != '\0') {
        ids << QString::fromLatin1(file.mid(pos, 4));
        // The frame size is read as a plain big-endian number, which holds only for version 2.3,
        // so the walk gives wrong offsets on a 2.4 tag.
        pos += 10 + int(qFromBigEndian<quint32>(file.constData() + pos + 4));
    }
    return ids;
}

// The frames of a file's version 2 tag as our walker sees them.
QVector<Id3v2Parser::Frame> framesOf(const QByteArray& file)
{
    qint64 size = 0;
    QVector<Id3v2Parser::Frame> frames;
    // Without a size the result stays empty; the data is cut to the tag's size so the walker never
    // reads into the audio.
    if (Id3v2Parser::tagSize(file, &size))
        Id3v2Parser::frames(file.left(size), &frames);
    return frames;
}

// The frames of a mutagen dump by ID, each as its JSON object.
QMap<QString, QJsonObject> mutagenFrames(const QJsonObject& dump)
{
    QMap<QString, QJsonObject> byId;
    for (const QJsonValue& f :
        dump.value(QStringLiteral("v2")).toObject().value(QStringLiteral("frames")).toArray())
        byId.insert(f.toObject().value(QStringLiteral("id")).toString(), f.toObject());
    return byId;
}

// Runs the program's command line with a data folder below `folder`.
CommandRun kanalwerk(const QString& folder, const QStringList& args)
{
    // Each run gets its own environment built from the folder, so the commands keep their data
    // apart from the user's.
    return KanalwerkProgram::command(args, {120000, KanalwerkProgram::environment(folder)});
}
} // namespace

// Each slot writes its file under a fixed name in m_dir and overwrites it, so data rows of one
// test don't depend on each other.
class TestID3 : public QObject
{
    Q_OBJECT
private:
    // Created when the test object is built; the folder and everything in it go away with the
    // object.
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Each row gives the fields to write, the frame IDs the written tag must hold in file order,
    // and the genre byte the version 1 record must get.
    void writeTags_data()
    {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("interpret");
        QTest::addColumn<QString>("album");
        QTest::addColumn<QString>("jahr");
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<int>("v1genre");

        // TMED ends every row's list: the writer adds it whatever the fields are.
        const QString tmed = QStringLiteral("TMED");
        QTest::newRow("title artist genre")
            << QStringLiteral("Titel") << QStringLiteral("Artist") << QString() << QString()
            << QStringLiteral("(17)")
            << QStringList{QStringLiteral("TIT2"), QStringLiteral("TPE1"), QStringLiteral("TCON"), tmed}
            << 17;
        QTest::newRow("every field") << QStringLiteral("Dancing Queen") << QStringLiteral("ABBA")
                                     << QStringLiteral("Arrival") << QStringLiteral("1976")
                                     << QStringLiteral("(13)")
                                     << QStringList{QStringLiteral("TIT2"), QStringLiteral("TALB"),
                                            QStringLiteral("TPE1"), QStringLiteral("TYER"),
                                            QStringLiteral("TCON"), tmed}
                                     << 13;
        // No genre means no TCON frame and the version 1 genre byte 255.
        QTest::newRow("empty genre") << QStringLiteral("T") << QStringLiteral("A") << QString()
                                     << QStringLiteral("2001") << QString()
                                     << QStringList{QStringLiteral("TIT2"), QStringLiteral("TPE1"),
                                            QStringLiteral("TYER"), tmed}
                                     << 255;
        // The title is cut to 30 characters in the version 1 record; ö and é are below 256, so
        // every frame stays Latin-1.
        QTest::newRow("long title") << QStringLiteral("A title that is much longer than thirty characters")
                                    << QStringLiteral("Björk") << QStringLiteral("Début") << QString()
                                    << QStringLiteral("(0)")
                                    << QStringList{QStringLiteral("TIT2"), QStringLiteral("TALB"),
                                           QStringLiteral("TPE1"), QStringLiteral("TCON"), tmed}
                                    << 0;
        // Cyrillic and CJK text needs encoding 1 in its frames and turns into '?' in the version 1
        // record.
        QTest::newRow("not Latin-1") << QStringLiteral("Лебединое озеро") << QStringLiteral("Пётр Чайковский")
                                     << QStringLiteral("日本") << QStringLiteral("1877")
                                     << QStringLiteral("(32)")
                                     << QStringList{QStringLiteral("TIT2"), QStringLiteral("TALB"),
                                            QStringLiteral("TPE1"), QStringLiteral("TYER"),
                                            QStringLiteral("TCON"), tmed}
                                     << 32;
        // The frames need more than the usual 208 bytes: the tag grows instead of being cut.
        QTest::newRow("frames over 208 bytes")
            << QString(150, QLatin1Char('t')) << QString(150, QLatin1Char('a'))
            << QString(150, QLatin1Char('b')) << QStringLiteral("1999") << QStringLiteral("Rock")
            << QStringList{QStringLiteral("TIT2"), QStringLiteral("TALB"), QStringLiteral("TPE1"),
                   QStringLiteral("TYER"), QStringLiteral("TCON"), tmed}
            << 17;
    }

    void writeTags()
    {
        QFETCH(QString, titel);
        QFETCH(QString, interpret);
        QFETCH(QString, album);
        QFETCH(QString, jahr);
        QFETCH(QString, genre);
        QFETCH(QStringList, frames);
        QFETCH(int, v1genre);

        const QString file = path(QStringLiteral("write.mp3"));
        // 5000 bytes of audio, so the layout checks below can find the audio at its exact place.
        const QByteArray audio = fakeAudio(5000);
        QVERIFY(writeFile(file, audio));
        TrackTags tags;
        tags.Titel = titel;
        tags.Interpret = interpret;
        tags.Album = album;
        tags.Jahr = jahr;
        tags.Genre = genre;
        QString error;
        // With the error argument a failure shows the writer's reason in the test log.
        QVERIFY2(WriteId3Tags(file, tags, &error), qPrintable(error));

        // The tag is inserted and the record appended; the audio is untouched.
        const QByteArray written = readFile(file);
        qint64 tagSize = 0;
        QVERIFY(Id3v2Parser::tagSize(written, &tagSize));
        // The tag is never smaller than its 10-byte header plus the 208 bytes the data rows name
        // as usual.
        QVERIFY(tagSize >= 218);
        // The file is tag, audio and the 128-byte version 1 record; with a 218-byte tag that makes
        // 218 + 5000 + 128 = 5346 bytes.
        QCOMPARE(written.size(), tagSize + audio.size() + 128);
        QCOMPARE(written.mid(tagSize, audio.size()), audio);
        // "ID3", major 3, revision 0 and a zero flags byte: a 2.3 tag with no unsynchronisation
        // and no extended header.
        QCOMPARE(written.mid(0, 6), QByteArray("ID3\x03\x00\x00", 6));
        // frameOrder walks 2.3 frames only, which the header check above assures.
        QCOMPARE(frameOrder(written), frames);

        const QJsonObject dump = mutagenDump(file);
        const QJsonObject v2 = dump.value(QStringLiteral("v2")).toObject();
        // mutagen's view must agree with the header: version 2.3.0.
        QCOMPARE(v2.value(QStringLiteral("version")).toArray(), QJsonArray({2, 3, 0}));
        QMap<QString, QJsonObject> byId;
        for (const QJsonValue& f : v2.value(QStringLiteral("frames")).toArray())
            byId.insert(f.toObject().value(QStringLiteral("id")).toString(), f.toObject());
        QStringList sorted = frames;
        sorted.sort();
        // QMap keys come out sorted, so the expected list is sorted to match, and a missing or
        // extra frame makes the lists differ.
        QCOMPARE(QStringList(byId.keys()), sorted);
        const QMap<QString, QString> expected
            = {{QStringLiteral("TIT2"), titel}, {QStringLiteral("TPE1"), interpret},
                {QStringLiteral("TALB"), album}, {QStringLiteral("TYER"), jahr},
                {QStringLiteral("TCON"), genre}, {QStringLiteral("TMED"), QStringLiteral("(DIG/A)")}};
        for (const QString& id : frames) {
            const QJsonObject f = byId.value(id);
            QCOMPARE(f.value(QStringLiteral("text")).toArray(), QJsonArray({expected.value(id)}));
            // A text that fits in Latin-1 must be written with encoding 0, anything else with
            // encoding 1; for "Björk" all characters are below 256, so 0 is expected.
            const bool latin1 = std::all_of(expected.value(id).cbegin(), expected.value(id).cend(),
                [](QChar c) { return c.unicode() < 256; });
            QCOMPARE(f.value(QStringLiteral("encoding")).toInt(), latin1 ? 0 : 1);
        }

        const QJsonObject v1 = dump.value(QStringLiteral("v1")).toObject();
        // Builds the expected fixed-width version 1 field: cut to the width, characters above 255
        // made '?', spaces added. "ABBA" at width 30 gives "ABBA" and 26 spaces; "Лебединое озеро"
        // gives nine '?', a space, five '?' and 15 spaces.
        auto field = [](const QString& text, int width) -> QString {
            QString f = text.left(width);
            for (QChar& c : f) {
                if (c.unicode() > 255)
                    c = QLatin1Char('?');
            }
            return f + QString(width - f.size(), QLatin1Char(' '));
        };
        QCOMPARE(v1.value(QStringLiteral("title")).toString(), field(titel, 30));
        QCOMPARE(v1.value(QStringLiteral("artist")).toString(), field(interpret, 30));
        QCOMPARE(v1.value(QStringLiteral("album")).toString(), field(album, 30));
        QCOMPARE(v1.value(QStringLiteral("year")).toString(), field(jahr, 4));
        // The comment field is 30 zero bytes, which the dump shows as 60 hex digits.
        QCOMPARE(v1.value(QStringLiteral("comment_hex")).toString(), QString(60, QLatin1Char('0')));
        QCOMPARE(v1.value(QStringLiteral("genre")).toInt(), v1genre);

        // Our own readers give back what was written.
        TrackTags back;
        // The writer's own readers must return the fields unchanged, including the non-Latin-1
        // ones.
        QVERIFY(ReadId3v2(file, &back));
        QCOMPARE(back.Titel, titel);
        QCOMPARE(back.Interpret, interpret);
        QCOMPARE(back.Album, album);
        QCOMPARE(back.Jahr, jahr);
        QCOMPARE(back.Genre, genre);
        Id3v1Record record;
        QVERIFY(ReadId3v1(file, &record));
        // The raw title keeps its padding, so it equals the padded 30-character field.
        QCOMPARE(record.title, field(titel, 30));
        QCOMPARE(record.genre, v1genre);
    }

    // An older tag at either end is rewritten, not stacked: a second write gives the same bytes. Fields that
    // became empty lose their frames; the picture, which this writer does not own, stays.
    void replacesExistingTags()
    {
        // The audio is written first so the tool has a bare file to tag.
        const QString file = path(QStringLiteral("replace.mp3"));
        const QByteArray audio = fakeAudio(3000);
        QVERIFY(writeFile(file, audio));
        int exitCode = -1;
        // The arguments are version 4, encoding 3, artist, title, album, year and genre; "picture"
        // and "v1" add a picture frame and a version 1 record.
        run(QStringLiteral("/usr/bin/python3"),
            {id3Tool(), QStringLiteral("write"), file, QStringLiteral("4"), QStringLiteral("3"),
                QStringLiteral("Alt"), QStringLiteral("Alter Titel"), QStringLiteral("Altes Album"),
                QStringLiteral("1980"), QStringLiteral("(1)"), QStringLiteral("picture"),
                QStringLiteral("v1")},
            &exitCode);
        QCOMPARE(exitCode, 0);
        // The picture makes the old tag more than 2000 bytes, so a new tag placed beside it
        // instead of over it would show in the size checks.
        QVERIFY(readFile(file).size() > audio.size() + 2000);

        TrackTags tags;
        tags.Titel = QStringLiteral("Neu");
        tags.Interpret = QStringLiteral("Neuer Interpret");
        // Only title and artist are set; album, year and genre are empty.
        QVERIFY(WriteId3Tags(file, tags));
        QByteArray written = readFile(file);
        qint64 tagSize = 0;
        QVERIFY(Id3v2Parser::tagSize(written, &tagSize));
        // One version 2 tag and one record remain: with a stacked tag or a second record the sum
        // would not match.
        QCOMPARE(written.size(), tagSize + audio.size() + 128);
        QCOMPARE(written.mid(tagSize, audio.size()), audio);
        QVERIFY(WriteId3Tags(file, tags));
        // The second write must produce the very same bytes, so the writer gives no growing
        // padding and no changing content on a rewrite.
        QCOMPARE(readFile(file), written);

        const QJsonObject dump = mutagenDump(file);
        QStringList ids;
        for (const QJsonValue& f :
            dump.value(QStringLiteral("v2")).toObject().value(QStringLiteral("frames")).toArray())
            ids << f.toObject().value(QStringLiteral("id")).toString();
        ids.sort();
        // TALB, the year and TCON are gone since their fields are empty; APIC stays and TMED is
        // added.
        QCOMPARE(ids,
            QStringList({QStringLiteral("APIC"), QStringLiteral("TIT2"), QStringLiteral("TMED"),
                QStringLiteral("TPE1")}));
        // "Neu" padded with spaces to 30 characters shows the old version 1 record was replaced.
        QCOMPARE(dump.value(QStringLiteral("v1")).toObject().value(QStringLiteral("title")).toString(),
            QStringLiteral("Neu") + QString(27, QLatin1Char(' ')));
    }

    // A tag whose end cannot be known is not guessed at: the file stays as it was.
    void refusesDamagedExistingTag()
    {
        const QString file = path(QStringLiteral("damaged.mp3"));
        // Only the 10-byte header of a tag is kept, followed by 100 bytes of audio.
        const QByteArray data = tag(3, frame23("TIT2", latin1("x"))).left(10) + fakeAudio(100);
        QByteArray broken = data;
        // The header now claims a 100000-byte body in a 110-byte file.
        broken.replace(6, 4, synchsafe(100000));
        QVERIFY(writeFile(file, broken));
        TrackTags tags;
        tags.Titel = QStringLiteral("T");
        QString error;
        // The write must fail with a reason and must not touch the file.
        QVERIFY(!WriteId3Tags(file, tags, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(file), broken);
        // A missing file also fails, and the writer must not create it.
        QVERIFY(!WriteId3Tags(path(QStringLiteral("missing.mp3")), tags, &error));
        QVERIFY(!QFile::exists(path(QStringLiteral("missing.mp3"))));
    }

    // Frames another tagger wrote and this writer does not own survive "tags write" byte for byte, in
    // their order, and mutagen reads them back unchanged; the tag keeps its version.
    void tagsWriteKeepsOtherFrames_data()
    {
        // Version is the tag's major version for the tool; encoding is the ID3 text encoding byte
        // it uses.
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("encoding");
        QTest::newRow("2.3 Latin-1") << 3 << 0;
        QTest::newRow("2.3 UTF-16") << 3 << 1;
        QTest::newRow("2.4 UTF-8") << 4 << 3;
        QTest::newRow("2.4 UTF-16") << 4 << 1;
    }

    void tagsWriteKeepsOtherFrames()
    {
        QFETCH(int, version);
        QFETCH(int, encoding);
        const QString file = path(QStringLiteral("others.mp3"));
        const QByteArray audio = fakeAudio(4000);
        QVERIFY(writeFile(file, audio));
        int exitCode = -1;
        // "others" makes the tool add frames this writer does not own; "v1" adds a version 1
        // record.
        run(QStringLiteral("/usr/bin/python3"),
            {id3Tool(), QStringLiteral("write"), file, QString::number(version), QString::number(encoding),
                QStringLiteral("Alter Interpret"), QStringLiteral("Alter Titel"), QStringLiteral("Album"),
                QStringLiteral("1999"), QStringLiteral("Rock"), QStringLiteral("others"),
                QStringLiteral("v1")},
            &exitCode);
        QCOMPARE(exitCode, 0);
        const QByteArray before = readFile(file);
        const QJsonObject dumpBefore = mutagenDump(file);
        // The frames this writer may change; TYER is the 2.3 year and TDRC the 2.4 one.
        const QStringList owned = {QStringLiteral("TIT2"), QStringLiteral("TALB"), QStringLiteral("TPE1"),
            QStringLiteral("TYER"), QStringLiteral("TDRC"), QStringLiteral("TCON"), QStringLiteral("TMED")};
        QVector<Id3v2Parser::Frame> othersBefore;
        for (const Id3v2Parser::Frame& f : framesOf(before)) {
            if (!owned.contains(QString::fromLatin1(f.id)))
                othersBefore << f;
        }
        // The tool wrote five foreign frames; a different count means the tool, not the writer,
        // changed.
        QCOMPARE(othersBefore.size(), 5);

        // Only the title is named on the command line; the other fields must be left as they were.
        const CommandRun result = kanalwerk(m_dir.path(),
            {QStringLiteral("tags"), QStringLiteral("write"), file, QStringLiteral("--title"),
                QStringLiteral("Neuer Titel")});
        QVERIFY2(result.code == 0, qPrintable(result.err));
        const QByteArray after = readFile(file);
        // Byte 3 is the major version, which must stay the version the tool wrote.
        QCOMPARE(int(uchar(after[3])), version);
        QVector<Id3v2Parser::Frame> othersAfter;
        for (const Id3v2Parser::Frame& f : framesOf(after)) {
            if (!owned.contains(QString::fromLatin1(f.id)))
                othersAfter << f;
        }
        QCOMPARE(othersAfter.size(), othersBefore.size());
        // Frames are compared by position, so a reordering fails as well as a change in any byte.
        for (int i = 0; i < othersBefore.size(); ++i) {
            QCOMPARE(othersAfter.at(i).id, othersBefore.at(i).id);
            QCOMPARE(othersAfter.at(i).bytes, othersBefore.at(i).bytes);
        }
        // The audio stays, between the new tag and the new record.
        qint64 tagSize = 0;
        QVERIFY(Id3v2Parser::tagSize(after, &tagSize));
        QCOMPARE(after.mid(tagSize, audio.size()), audio);
        QCOMPARE(after.size(), tagSize + audio.size() + 128);

        const QMap<QString, QJsonObject> was = mutagenFrames(dumpBefore);
        const QMap<QString, QJsonObject> now = mutagenFrames(mutagenDump(file));
        // The five foreign IDs must look the same to mutagen after the write.
        for (const QString& id : {QStringLiteral("APIC"), QStringLiteral("TRCK"), QStringLiteral("COMM"),
                 QStringLiteral("TPE2"), QStringLiteral("TXXX")}) {
            QVERIFY2(now.contains(id), qPrintable(id));
            QCOMPARE(now.value(id), was.value(id));
        }
        // The named field is the only one that changes.
        QCOMPARE(now.value(QStringLiteral("TIT2")).value(QStringLiteral("text")).toArray(),
            QJsonArray({QStringLiteral("Neuer Titel")}));
        // Fields not named keep their frames as they were.
        for (const QString& id : {QStringLiteral("TPE1"), QStringLiteral("TALB"), QStringLiteral("TCON"),
                 version == 4 ? QStringLiteral("TDRC") : QStringLiteral("TYER")})
            QCOMPARE(now.value(id), was.value(id));
        // Writing the same again changes nothing.
        QVERIFY(kanalwerk(m_dir.path(),
                    {QStringLiteral("tags"), QStringLiteral("write"), file, QStringLiteral("--title"),
                        QStringLiteral("Neuer Titel")})
                    .code
            == 0);
        QCOMPARE(readFile(file), after);
    }

    // On a full disk "tags write" fails with the cause, removes its temporary file and leaves the MP3
    // byte for byte as it was: with no room at all, and with room for only a part of the new file.
    void tagsWriteOnAFullDisk_data()
    {
        // The number of bytes left free on the disk after filling it.
        QTest::addColumn<qint64>("leave");
        QTest::newRow("no room") << qint64(0);
        QTest::newRow("room for a part") << qint64(4096);
    }

    void tagsWriteOnAFullDisk()
    {
        QFETCH(qint64, leave);
        // A small disk of its own lets the test fill it without touching the real one.
        FullDisk disk;
        QString why;
        // Mounting may be impossible where the test runs; the test is then skipped with the
        // reason.
        if (!disk.mount(256 * 1024, &why))
            QSKIP(qPrintable(why));
        const QString file = disk.filePath(QStringLiteral("voll.mp3"));
        QVERIFY(writeFile(file, fakeAudio(6000)));
        TrackTags tags;
        tags.Titel = QStringLiteral("Titel");
        tags.Interpret = QStringLiteral("Interpret");
        // The file gets a tag while there is still room, so the failed write below starts from a
        // tagged file.
        QVERIFY(WriteId3Tags(file, tags));
        const QByteArray before = readFile(file);
        // Fills the disk until only leave bytes are free.
        QVERIFY(disk.fill(leave));

        // A 300-character album makes the new tag larger, so the write needs new space.
        const CommandRun result = kanalwerk(m_dir.path(),
            {QStringLiteral("tags"), QStringLiteral("write"), file, QStringLiteral("--album"),
                QString(300, QLatin1Char('a'))});
        QVERIFY(result.code != 0);
        // The message must name the lack of space and the disk's path, written as the platform
        // writes paths.
        QVERIFY2(result.err.contains(QStringLiteral("Kein Platz mehr auf dem Datenträger von ")),
            qPrintable(result.err));
        QVERIFY2(result.err.contains(QDir::toNativeSeparators(disk.path())), qPrintable(result.err));
        QCOMPARE(readFile(file), before);
        // Hidden files are listed too, so a leftover temporary file would show; only .filler and
        // the MP3 may be there.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({QStringLiteral(".filler"), QStringLiteral("voll.mp3")}));

        // With room again the same write succeeds.
        disk.empty();
        // A short album after emptying the disk shows that the failed attempt left nothing that
        // blocks a later write.
        QCOMPARE(kanalwerk(m_dir.path(),
                     {QStringLiteral("tags"), QStringLiteral("write"), file, QStringLiteral("--album"),
                         QStringLiteral("Album")})
                     .code,
            0);
        TrackTags back;
        QVERIFY(ReadId3v2(file, &back));
        QCOMPARE(back.Album, QStringLiteral("Album"));
    }

    // "tags show" tells a damaged tag from a missing one, and keeps each field on its line.
    void tagsShowNamesDamageAndEscapes()
    {
        const QString damaged = path(QStringLiteral("damaged-show.mp3"));
        // Two 2.3 frames make a 28-byte body; the size byte patched below belongs to the first
        // frame.
        QByteArray bytes
            = tag(3, frame23("TIT2", latin1("Titel")) + frame23("TPE1", latin1("A"))) + fakeAudio(500);
        bytes[10 + 7] = char(0x7F); // the first frame claims more than the tag holds
        QVERIFY(writeFile(damaged, bytes));
        CommandRun result
            = kanalwerk(m_dir.path(), {QStringLiteral("tags"), QStringLiteral("show"), damaged});
        QVERIFY(result.code != 0);
        // The message must say the tag is damaged and must not claim the file has no tag.
        QVERIFY2(result.err.contains(QStringLiteral("ID3-Tag beschädigt (")), qPrintable(result.err));
        QVERIFY2(!result.err.contains(QStringLiteral("hat kein ID3-Tag")), qPrintable(result.err));

        const QString lines = path(QStringLiteral("lines.mp3"));
        // Title and artist hold a newline, a tab and a backslash, which "tags show" must escape.
        QVERIFY(writeFile(lines,
            tag(3, frame23("TIT2", latin1("Zwei\nZeilen\tund Tab")) + frame23("TPE1", latin1("Back\\slash")))
                + fakeAudio(500)));
        result = kanalwerk(m_dir.path(), {QStringLiteral("tags"), QStringLiteral("show"), lines});
        QVERIFY2(result.code == 0, qPrintable(result.err));
        // The newline and tab appear as backslash sequences, so the title stays on one line.
        QVERIFY2(
            result.out.contains(QStringLiteral("Titel: Zwei\\nZeilen\\tund Tab\n")), qPrintable(result.out));
        // A backslash is doubled, so an escaped sequence can be told from a literal backslash.
        QVERIFY2(result.out.contains(QStringLiteral("Interpret: Back\\\\slash\n")), qPrintable(result.out));
        // Five newlines in all: the control characters in the title add no lines.
        QCOMPARE(result.out.count(QLatin1Char('\n')), 5);
    }

    // Each row chooses the tag version, the text encoding byte (0 Latin-1, 1 UTF-16, 2 UTF-16BE, 3
    // UTF-8, as the row names say) and whether a picture frame comes too.
    void readMutagenTags_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<bool>("picture");
        QTest::newRow("2.3 Latin-1") << 3 << 0 << false;
        QTest::newRow("2.3 UTF-16") << 3 << 1 << true;
        QTest::newRow("2.4 Latin-1") << 4 << 0 << true;
        QTest::newRow("2.4 UTF-16") << 4 << 1 << false;
        QTest::newRow("2.4 UTF-16BE") << 4 << 2 << true;
        QTest::newRow("2.4 UTF-8") << 4 << 3 << false;
    }

    void readMutagenTags()
    {
        QFETCH(int, version);
        QFETCH(int, encoding);
        QFETCH(bool, picture);
        // The upper-case extension checks that the reader accepts ".MP3" as well as ".mp3".
        const QString file = path(QStringLiteral("mutagen.MP3"));
        QVERIFY(writeFile(file, fakeAudio(2000)));
        // Latin-1 rows use text that fits in Latin-1; the other rows use Cyrillic and a music
        // sign, which need a Unicode encoding.
        const bool latin1Only = encoding == 0;
        const QString artist
            = latin1Only ? QStringLiteral("Herbert Grönemeyer") : QStringLiteral("Ёлка & Zoë");
        const QString title = latin1Only ? QStringLiteral("Männer") : QStringLiteral("Прованс ♫");
        QStringList args{id3Tool(), QStringLiteral("write"), file, QString::number(version),
            QString::number(encoding), artist, title, QStringLiteral("4630 Bochum"), QStringLiteral("1984"),
            QStringLiteral("(17)")};
        if (picture)
            args << QStringLiteral("picture");
        int exitCode = -1;
        run(QStringLiteral("/usr/bin/python3"), args, &exitCode);
        QCOMPARE(exitCode, 0);

        TrackTags tags;
        QString reason;
        // The reason is only printed when the read fails.
        QVERIFY2(ReadId3v2(file, &tags, &reason), qPrintable(reason));
        QCOMPARE(tags.Interpret, artist);
        QCOMPARE(tags.Titel, title);
        QCOMPARE(tags.Album, QStringLiteral("4630 Bochum"));
        QCOMPARE(tags.Jahr, QStringLiteral("1984"));
        // The genre comes back as written, with its number in brackets, not turned into a name.
        QCOMPARE(tags.Genre, QStringLiteral("(17)"));
    }

    void readHandmadeTags_data()
    {
        // Each row gives the whole tag, whether the read must succeed and the artist, title and
        // year it must deliver.
        QTest::addColumn<QByteArray>("tagBytes");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("interpret");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("jahr");

        const QString a = QStringLiteral("Artist"), t = QStringLiteral("Title");
        // Version 2.2 uses three-character IDs; the 20 zero bytes after the frames are padding
        // where the walk must stop.
        QTest::newRow("2.2") << tag(2,
            frame22("TT2", latin1("Title")) + frame22("TP1", latin1("Artist"))
                + frame22("TYE", latin1("1999")) + QByteArray(20, '\0'))
                             << true << a << t << QStringLiteral("1999");
        // The 15-byte payload is the encoding byte 1, the byte-order mark FF FE and "Artist" as
        // six two-byte little-endian characters.
        QTest::newRow("2.2 UTF-16") << tag(2,
            frame22("TP1",
                QByteArray("\x01\xFF\xFE"
                           "A\0r\0t\0i\0s\0t\0",
                    15))
                + frame22("TT2", latin1("Title")))
                                    << true << a << t << QString();
        // A frame of a longer size in 2.2 (its size uses all three bytes).
        QTest::newRow("2.2 long frame") << tag(2,
            frame22("COM", QByteArray(300, 'c')) + frame22("TT2", latin1("Title"))
                + frame22("TP1", latin1("Artist")))
                                        << true << a << t << QString();
        // Flag 0x40 announces the extended header: a 2.3 size of 6 counts the six bytes after the
        // size field, so the frames start 10 bytes in.
        QTest::newRow("2.3 extended header") << tag(3,
            be32(6) + QByteArray(6, '\0') + frame23("TPE1", latin1("Artist"))
                + frame23("TIT2", latin1("Title")),
            0x40) << true << a << t << QString();
        // In 2.4 the extended header size counts itself: 4 size bytes, the flag-byte count 1 and
        // one flags byte make 6. TDRC "2004-05-06" must give only the year 2004.
        QTest::newRow("2.4 extended header") << tag(4,
            synchsafe(6) + QByteArray("\x01\x00", 2) + frame24("TPE1", latin1("Artist"))
                + frame24("TIT2", latin1("Title")) + frame24("TDRC", latin1("2004-05-06")),
            0x40) << true << a << t << QStringLiteral("2004");
        // The whole 2.3 tag unsynchronised: 0xFF 0xFF in the text would read as a sync pattern.
        const QByteArray ff = QByteArray("\0Art\xFF\xFFist", 10);
        // Flag 0x80 marks the whole body as unsynchronised, so the reader must remove the inserted
        // zero bytes before walking the frames.
        QTest::newRow("2.3 unsynchronised")
            << tag(3, unsynchronise(frame23("TPE1", ff) + frame23("TIT2", latin1("Title"))), 0x80) << true
            << QString::fromLatin1("Art\xFF\xFFist") << t << QString();
        // 2.4: unsynchronisation and a data length indicator per frame.
        const QByteArray body24 = unsynchronise(ff);
        // Flags 0x0003 set both frame flags: the payload starts with the synchsafe length 10 of
        // the text before unsynchronisation, then the 11 unsynchronised bytes.
        QTest::newRow("2.4 frame unsync and length")
            << tag(4,
                   frame24("TPE1", synchsafe(quint32(ff.size())) + body24, 0x0003)
                       + frame24("TIT2", latin1("Title")))
            << true << QString::fromLatin1("Art\xFF\xFFist") << t << QString();
        // Picture data holding what looks like an artist frame: the frames are walked, not searched.
        QTest::newRow("picture before the text") << tag(3,
            frame23("APIC",
                QByteArray("\0image/png\0\x03\0", 14) + frame23("TPE1", latin1("Fake"))
                    + QByteArray(600, '\x89'))
                + frame23("TPE1", latin1("Artist")) + frame23("TIT2", latin1("Title")))
                                                 << true << a << t << QString();
        // A 700-byte frame comes first, so the text frames start well after the first 500 bytes of
        // the tag.
        QTest::newRow("text past 500 bytes") << tag(3,
            frame23("TXXX", QByteArray(700, 'x')) + frame23("TPE1", latin1("Artist"))
                + frame23("TIT2", latin1("Title")))
                                             << true << a << t << QString();
        // A tag without TPE1 fails, yet the title found in it is still delivered.
        QTest::newRow("no artist") << tag(3, frame23("TIT2", latin1("Title"))) << false << QString() << t
                                   << QString();
        // An empty TIT2 makes the whole tag fail, and the artist read before it is not delivered.
        QTest::newRow("zero-length frame") << tag(3, frame23("TPE1", latin1("Artist")) + frame23("TIT2", {}))
                                           << false << QString() << QString() << QString();
        QByteArray pastTag = tag(3, frame23("TPE1", latin1("Artist")) + frame23("TIT2", latin1("Title")));
        // The first frame is 10 + 7 = 17 bytes, so offset 10 + 17 + 4 is the size field of TIT2,
        // set to 5000 bytes, far past the tag.
        pastTag.replace(10 + 17 + 4, 4, be32(5000));
        QTest::newRow("frame past the tag") << pastTag << false << QString() << QString() << QString();
        QByteArray pastEnd = tag(3, frame23("TPE1", latin1("Artist")) + frame23("TIT2", latin1("Title")));
        // The header claims a body of 100000 bytes, more than the whole file.
        pastEnd.replace(6, 4, synchsafe(100000));
        QTest::newRow("tag past the end") << pastEnd << false << QString() << QString() << QString();
        QByteArray badSize = tag(3, frame23("TPE1", latin1("Artist")));
        // A byte of a synchsafe size must have its top bit clear; 0x80 makes the size invalid.
        badSize[7] = char(0x80);
        QTest::newRow("size not synchsafe") << badSize << false << QString() << QString() << QString();
        // Major version 5 is not one the reader knows, so the tag is refused.
        QTest::newRow("version 5") << tag(5, frame23("TPE1", latin1("Artist"))) << false << QString()
                                   << QString() << QString();
        // Encoding byte 7 is not a known encoding: the artist fails and the read fails, but the
        // title is still delivered.
        QTest::newRow("unknown encoding")
            << tag(3, frame23("TPE1", QByteArray("\x07xyz", 4)) + frame23("TIT2", latin1("Title"))) << false
            << QString() << t << QString();
    }

    void readHandmadeTags()
    {
        QFETCH(QByteArray, tagBytes);
        QFETCH(bool, result);
        QFETCH(QString, interpret);
        QFETCH(QString, titel);
        QFETCH(QString, jahr);
        const QString file = path(QStringLiteral("hand.mp3"));
        QVERIFY(writeFile(file, tagBytes + fakeAudio(300)));
        TrackTags tags;
        // A stale album must be cleared, showing the reader resets every field before it reads,
        // whatever the result.
        tags.Album = QStringLiteral("stale");
        QString reason;
        QCOMPARE(ReadId3v2(file, &tags, &reason), result);
        // A reason is given exactly when the read fails.
        QCOMPARE(reason.isEmpty(), result);
        QCOMPARE(tags.Interpret, interpret);
        QCOMPARE(tags.Titel, titel);
        QCOMPARE(tags.Jahr, jahr);
        QVERIFY(tags.Album.isEmpty());
    }

    void readV1_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("track");
        QTest::addColumn<int>("genre");
        // Builds a 128-byte record: "TAG", title padded with spaces, artist with zero bytes, an
        // empty album, year, comment padded with zeros and genre 17.
        const QByteArray v10 = "TAG" + QByteArray("Title").leftJustified(30, ' ')
            + QByteArray("Artist").leftJustified(30, '\0') + QByteArray(30, '\0') + "1999"
            + QByteArray("Comment").leftJustified(30, '\0') + char(17);
        QTest::newRow("1.0") << v10 << true << QStringLiteral("Title") << 0 << 17;
        QByteArray v11 = v10;
        // Byte 126 is the last comment byte; with byte 125 zero, a nonzero byte there is the
        // version 1.1 track number, here 9.
        v11[126] = char(9);
        QTest::newRow("1.1") << v11 << true << QStringLiteral("Title") << 9 << 17;
        // Without "TAG" at the start of the last 128 bytes there is no record; track 0 and genre
        // 255 are what the reader leaves then.
        QTest::newRow("no TAG") << QByteArray(128, 'x') << false << QString() << 0 << 255;
        // The file holds only these 100 bytes, so there is no full record to read.
        QTest::newRow("shorter than 128 bytes") << v10.left(100) << false << QString() << 0 << 255;
    }

    void readV1()
    {
        QFETCH(QByteArray, tail);
        QFETCH(bool, result);
        QFETCH(QString, title);
        QFETCH(int, track);
        QFETCH(int, genre);
        const QString file = path(QStringLiteral("v1.mp3"));
        // A short tail is written alone, since adding audio would give the file 128 bytes or more.
        QVERIFY(writeFile(file, tail.size() < 128 ? tail : fakeAudio(400) + tail));
        Id3v1Record record;
        QCOMPARE(ReadId3v1(file, &record), result);
        // trimmed removes the padding, both the spaces of the title and the zero bytes of the
        // artist.
        QCOMPARE(Id3v1Record::trimmed(record.title), title);
        QCOMPARE(record.track, track);
        QCOMPARE(record.genre, genre);
        if (result) {
            // The raw title keeps all 30 characters, padding included.
            QCOMPARE(record.title.size(), 30);
            QCOMPARE(Id3v1Record::trimmed(record.artist), QStringLiteral("Artist"));
            QCOMPARE(record.year, QStringLiteral("1999"));
        }
    }

    // The v1 record that mutagen makes from a tag with a track number is version 1.1.
    void readMutagenV1()
    {
        const QString file = path(QStringLiteral("mutagen1.mp3"));
        QVERIFY(writeFile(file, fakeAudio(1000)));
        int exitCode = -1;
        // The tool's "track" option sets a track number, which mutagen writes into the version 1
        // record as version 1.1.
        run(QStringLiteral("/usr/bin/python3"),
            {id3Tool(), QStringLiteral("write"), file, QStringLiteral("3"), QStringLiteral("0"),
                QStringLiteral("Nena"), QStringLiteral("99 Luftballons"), QStringLiteral("Nena"),
                QStringLiteral("1983"), QStringLiteral("(13)"), QStringLiteral("v1"),
                QStringLiteral("track")},
            &exitCode);
        QCOMPARE(exitCode, 0);
        Id3v1Record record;
        QVERIFY(ReadId3v1(file, &record));
        QCOMPARE(Id3v1Record::trimmed(record.title), QStringLiteral("99 Luftballons"));
        QCOMPARE(Id3v1Record::trimmed(record.artist), QStringLiteral("Nena"));
        QCOMPARE(record.year, QStringLiteral("1983"));
        // Track 7 comes from the 1.1 record; a reader that took the comment's last bytes as text
        // would give 0.
        QCOMPARE(record.track, 7);
        QCOMPARE(record.genre, 13);
    }

    void onlyMp3Paths()
    {
        const QString file = path(QStringLiteral("tagged.wav"));
        // A valid tag in a file whose name ends in ".wav".
        QVERIFY(writeFile(
            file, tag(3, frame23("TPE1", latin1("A")) + frame23("TIT2", latin1("T"))) + fakeAudio(200)));
        TrackTags tags;
        // Both readers refuse the file by its name, though its bytes hold a valid tag.
        QVERIFY(!ReadId3v2(file, &tags));
        Id3v1Record record;
        QVERIFY(!ReadId3v1(file, &record));
    }

    // Each row gives a genre text and the version 1 genre byte it must map to, with 255 for none.
    void genreNumber_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<int>("number");
        QTest::newRow("(17)") << QStringLiteral("(17)") << 17;
        QTest::newRow("(0)") << QStringLiteral("(0)") << 0;
        QTest::newRow("empty") << QString() << 255;
        // A name counts by its place in the genre list.
        QTest::newRow("name") << QStringLiteral("Rock") << 17;
        QTest::newRow("name in another case") << QStringLiteral("rock") << 17;
        QTest::newRow("name not in the list") << QStringLiteral("Synthwave") << 255;
        QTest::newRow("plain number") << QStringLiteral("24") << 24;
        // 300 does not fit in the one-byte field, so it counts as no genre.
        QTest::newRow("too large") << QStringLiteral("(300)") << 255;
        // When a bracketed number is followed by a name, the number decides.
        QTest::newRow("number and name") << QStringLiteral("(9)Metal") << 9;
    }

    void genreNumber()
    {
        QFETCH(QString, genre);
        QFETCH(int, number);
        // Id3v1GenreNumber works on the text alone, without a file.
        QCOMPARE(Id3v1GenreNumber(genre), number);
    }
};

// Runs the slots without a GUI application object, as the tests need no windows.
QTEST_GUILESS_MAIN(TestID3)
#include "test_ID3.moc"
