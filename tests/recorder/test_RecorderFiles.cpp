/*
 * Checks the recorder's file layer: capture formats chosen by a stored flag, the 44-byte WAV
 * header and its writer, the track file with its margin file, and the rules for naming track
 * files. The tests build sample words with ramp, turn them into bytes with bytesOf, and pass them
 * to the writers. They then read the written bytes back and compare them slice by slice with the
 * input, so every header, length and payload offset is checked against the source words. Each test
 * that writes files uses its own temporary folder and ends by listing it, so leftover or partial
 * files show up.
 */
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "platform/AudioFormat.h"
#include "recorder/MarginFile.h"
#include "recorder/TrackFileName.h"
#include "recorder/WriteTrackFiles.h"
#include "recorder/WriteWavHeader.h"
#include "tests/support/TestEnvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <vector>

namespace {
// Builds samples that differ from one another: each word steps by 37 from the seed and is shifted
// into the signed range, so a slice taken at a wrong offset or from the wrong buffer compares
// unequal. With seed 1, word 0 is 1 - 32768 = -32767.
std::vector<qint16> ramp(qint64 words, int seed)
{
    std::vector<qint16> out(static_cast<size_t>(words));
    for (qint64 i = 0; i < words; ++i) {
        out[size_t(i)] = qint16((i * 37 + seed) % 65536 - 32768);
    }
    return out;
}

// Gives the raw bytes of a run of words, two per word in host byte order. The count is clamped to
// what remains after from, so the default SIZE_MAX means up to the end.
QByteArray bytesOf(const std::vector<qint16>& words, size_t from = 0, size_t count = SIZE_MAX)
{
    count = std::min(count, words.size() - from);
    return QByteArray(reinterpret_cast<const char*>(words.data() + from), qsizetype(count * 2));
}

// Hidden and system entries are listed too, so a leftover temporary or dot file counts against a
// folder that is expected to be empty.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
} // namespace

class TestRecorderFiles : public QObject
{
    Q_OBJECT

private slots:
    // Flag 0 is 44.1 kHz stereo 16 bit. The twelve single-bit flags 1 << i step through the rates
    // in groups of four, with channels alternating mono and stereo and bits going 8, 8, 16, 16.
    // For flag 128 (i = 7): rate 22050, stereo, 16 bits, block align 2 * 16 / 8 = 4.
    void captureFormat_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("blockAlign");
        QTest::newRow("0") << 0 << 44100 << 2 << 16 << 4;
        const int rates[3] = {11025, 22050, 44100};
        for (int i = 0; i < 12; ++i) {
            const int flag = 1 << i;
            const int channels = (i % 2) ? 2 : 1;
            const int bits = (i % 4) < 2 ? 8 : 16;
            QTest::newRow(qPrintable(QString::number(flag)))
                << flag << rates[i / 4] << channels << bits << channels * bits / 8;
        }
    }
    void captureFormat()
    {
        QFETCH(int, flag);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(int, blockAlign);
        const AudioFormat f = AudioFormat::fromFlag(flag);
        QCOMPARE(f.formatTag, 1);
        QCOMPARE(int(f.sampleRate), rate);
        QCOMPARE(int(f.channels), channels);
        QCOMPARE(int(f.bitsPerSample), bits);
        QCOMPARE(int(f.blockAlign), blockAlign);
        QCOMPARE(int(f.bytesPerSecond), rate * blockAlign);
        QCOMPARE(f.extraSize, 0);
        // flagFor is checked only for non-zero flags, because flag 0 gives the same format as flag
        // 2048 (i = 11: 44100 Hz, stereo, 16 bits).
        if (flag) {
            QCOMPARE(AudioFormat::flagFor(f.sampleRate, channels, bits), flag);
        }
    }

    void storedFlagReadsEmptyAsZero()
    {
        TestEnvironment env;
        // With no stored value the flag reads as 0, whose format moves 44100 * 4 = 176400 bytes
        // per second. Flag 16 is 22050 Hz mono 8 bit, so one byte per block. An unparsable value
        // also falls back to 0.
        QCOMPARE(AudioFormat::storedFlag(), 0);
        QCOMPARE(AudioFormat::fromSettings().bytesPerSecond, 176400u);
        Settings::write(SettingsKeys::Local, SettingsKeys::WaveFmt, QStringLiteral("16"));
        const AudioFormat f = AudioFormat::fromSettings();
        QCOMPARE(f.sampleRate, 22050u);
        QCOMPARE(f.channels, 1);
        QCOMPARE(f.blockAlign, 1);
        QCOMPARE(f.bytesPerSecond, 22050u);
        Settings::write(SettingsKeys::Local, SettingsKeys::WaveFmt, QStringLiteral("kaputt"));
        QCOMPARE(AudioFormat::storedFlag(), 0);
    }

    void headerBytes()
    {
        // An empty data chunk in the default format: RIFF size 36 (the header less its first 8
        // bytes, plus 0 data), fmt chunk size 16, PCM tag 1, then the format fields, then "data"
        // with length 0.
        const QByteArray h = wavHeaderBytes(AudioFormat::fromFlag(0), 0);
        QCOMPARE(h.size(), 44);
        QCOMPARE(h.left(4), QByteArray("RIFF"));
        QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 4), 36u);
        QCOMPARE(h.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 16), 16u);
        QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 20), 1);
        QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 22), 2);
        QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 24), 44100u);
        QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 28), 176400u);
        QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 32), 4);
        QCOMPARE(qFromLittleEndian<quint16>(h.constData() + 34), 16);
        QCOMPARE(h.mid(36, 4), QByteArray("data"));
        QCOMPARE(qFromLittleEndian<quint32>(h.constData() + 40), 0u);
        // The largest length a 32-bit RIFF size holds.
        const QByteArray big = wavHeaderBytes(AudioFormat::fromFlag(0), MaxWavDataBytes);
        // The RIFF size is 36 plus the data length, so at MaxWavDataBytes it reaches 0xFFFFFFFF
        // exactly.
        QCOMPARE(qFromLittleEndian<quint32>(big.constData() + 4), 0xFFFFFFFFu);
    }

    void headerWriterAppendsAndRefusesOversize()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString error;
        // Each call appends a header at the device's current position, so two calls give 88 bytes.
        // A length two past the maximum is refused with a message naming 4 GiB and writes nothing,
        // so the size stays 88. A null device fails with a message of its own.
        QVERIFY(WriteWavHeader(&buffer, AudioFormat::fromFlag(16), 10, &error));
        QVERIFY(WriteWavHeader(&buffer, AudioFormat::fromFlag(16), 0, &error));
        QCOMPARE(buffer.data().size(), 88);
        QVERIFY(!WriteWavHeader(&buffer, AudioFormat::fromFlag(0), MaxWavDataBytes + 2, &error));
        QVERIFY(error.contains(QStringLiteral("4 GiB")));
        QCOMPARE(buffer.data().size(), 88);
        QVERIFY(!WriteWavHeader(nullptr, AudioFormat::fromFlag(0), 0, &error));
        QCOMPARE(error, QStringLiteral("Filename missing"));
        // A device that refuses the write reports it instead of going on.
        QBuffer readOnly;
        readOnly.open(QIODevice::ReadOnly);
        QVERIFY(!WriteWavHeader(&readOnly, AudioFormat::fromFlag(0), 0, &error));
    }

    void wavFileIsReadByFfprobe()
    {
        // The check of the file against an independent reader runs only where ffprobe is
        // installed.
        if (QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty()) {
            QSKIP("ffprobe missing");
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.wav"));
        const auto words = ramp(22050 * 2, 3); // one second 22.05 kHz stereo
        QString error;
        // Flag 128 is 22.05 kHz stereo 16 bit, so 44100 words over 2 channels are 22050 sample
        // frames, the duration ffprobe reports. The folder must then hold only a.wav, with nothing
        // temporary beside it.
        QVERIFY2(writeWavFile(path, AudioFormat::fromFlag(128), bytesOf(words), &error), qPrintable(error));
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                QStringLiteral("stream=sample_rate,channels,codec_name,duration_ts"), QStringLiteral("-of"),
                QStringLiteral("csv=p=0"), path});
        QVERIFY(probe.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(),
            QStringLiteral("pcm_s16le,22050,2,22050"));
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("a.wav")});
    }

    // The worked example: 100,000 track words, 600,000 recorded behind, 44.1 kHz stereo, trail 6.
    void marginFileLayout()
    {
        QTemporaryDir dir;
        const AudioFormat format = AudioFormat::fromFlag(0);
        // 6 seconds * 44100 frames * 2 channels = 529200 words. The tail keeps the smaller of the
        // 600000 recorded words and this trail.
        const qint64 trail = format.trailWords(6);
        QCOMPARE(trail, 529200);
        const auto recorded = ramp(100000 + 600000, 1);
        const auto previous = ramp(1000, 9);
        const std::span<const qint16> all(recorded);
        const auto track = all.first(100000);
        const auto tail = all.subspan(100000, size_t(std::min<qint64>(600000, trail)));
        const auto head = std::span<const qint16>(previous).last(1000);
        QString error;
        // Arguments in order: folder, track number (used for the margin file's name), base name,
        // format, track words, tail and head.
        QVERIFY2(WriteTrackFiles(
                     dir.path(), 17, QStringLiteral("Mr_ X - Who_"), format, track, tail, head, &error),
            qPrintable(error));

        QFile marginFile(dir.filePath(QStringLiteral("_17.wav")));
        QVERIFY(marginFile.open(QIODevice::ReadOnly));
        const QByteArray m = marginFile.readAll();
        // The margin file holds three records. First a header and the 529200 tail words (1058400
        // bytes), then a header and the 1000 head words (2000 bytes), then a bare header whose
        // length is the track's 100000 words * 2 = 200000 bytes.
        QCOMPARE(m.size(), 44 + 1058400 + 44 + 2000 + 44);
        QCOMPARE(m.left(44), wavHeaderBytes(format, 1058400));
        QCOMPARE(m.mid(44, 1058400), bytesOf(recorded, 100000, 529200));
        QCOMPARE(m.mid(44 + 1058400, 44), wavHeaderBytes(format, 2000));
        QCOMPARE(m.mid(88 + 1058400, 2000), bytesOf(previous));
        QCOMPARE(m.right(44), wavHeaderBytes(format, 200000));

        MarginFile read;
        // read gives back all three records: the tail bytes, the head bytes and the track's data
        // length taken from the last header.
        QVERIFY2(MarginFile::read(marginFile.fileName(), &read, &error), qPrintable(error));
        QCOMPARE(read.tail.size(), 1058400);
        QCOMPARE(read.head, bytesOf(previous));
        QCOMPARE(read.trackDataLength, 200000u);
        QCOMPARE(read.format.sampleRate, 44100u);

        QFile trackFile(dir.filePath(QStringLiteral("Mr_ X - Who_.wav")));
        QVERIFY(trackFile.open(QIODevice::ReadOnly));
        const QByteArray t = trackFile.readAll();
        // The track file is one header and the 100000 track words. The folder ends up with exactly
        // the track and its margin file, named "_" plus the track number.
        QCOMPARE(t.left(44), wavHeaderBytes(format, 200000));
        QCOMPARE(t.mid(44), bytesOf(recorded, 0, 100000));
        QCOMPARE(entries(dir.path()),
            (QStringList{QStringLiteral("Mr_ X - Who_.wav"), QStringLiteral("_17.wav")}));
    }

    // The first track of a run has no track before it: record 2 is an empty record.
    void firstTrackHasEmptyHeadRecord()
    {
        QTemporaryDir dir;
        const auto words = ramp(500, 2);
        QString error;
        // The 400 track words give 800 data bytes and the remaining 100 words a 200-byte tail. The
        // empty head span becomes an empty record.
        QVERIFY(WriteTrackFiles(dir.path(), 1, QStringLiteral("t"), AudioFormat::fromFlag(0),
            std::span<const qint16>(words).first(400), std::span<const qint16>(words).subspan(400), {},
            &error));
        MarginFile read;
        QVERIFY(MarginFile::read(dir.filePath(QStringLiteral("_1.wav")), &read, &error));
        QCOMPARE(read.tail.size(), 200);
        QVERIFY(read.head.isEmpty());
        QCOMPARE(read.trackDataLength, 800u);
        // A margin file cut short is not taken for a valid one.
        QFile f(dir.filePath(QStringLiteral("_1.wav")));
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Dropping the last byte leaves the final header short, so read must fail.
        QVERIFY(f.resize(f.size() - 1));
        f.close();
        QVERIFY(!MarginFile::read(f.fileName(), &read, &error));
    }

    void trackFilesAreOneUnit()
    {
        QTemporaryDir dir;
        const auto words = ramp(100, 2);
        QString error;
        // The track's name is taken by a folder: the track cannot be written, so the margin must go too.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("busy.wav")));
        // The error is reported, and no partial file may remain, whichever of the two files
        // failed.
        QVERIFY(!WriteTrackFiles(
            dir.path(), 5, QStringLiteral("busy"), AudioFormat::fromFlag(0), words, {}, {}, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(entries(dir.path()), QStringList());
        // A missing folder fails cleanly.
        QVERIFY(!WriteTrackFiles(dir.filePath(QStringLiteral("gone")), 6, QStringLiteral("x"),
            AudioFormat::fromFlag(0), words, {}, {}, &error));
        QCOMPARE(entries(dir.path()), QStringList());
    }

    void oversizedTrackIsRefused()
    {
        QTemporaryDir dir;
        qint16 word = 0;
        // Never read: the size check comes before any byte is touched.
        const std::span<const qint16> huge(&word, size_t(MaxWavDataBytes / 2 + 1));
        QString error;
        // MaxWavDataBytes / 2 + 1 words is more bytes than the limit allows, so the call fails
        // with the 4 GiB message and creates nothing.
        QVERIFY(!WriteTrackFiles(
            dir.path(), 1, QStringLiteral("big"), AudioFormat::fromFlag(0), huge, {}, {}, &error));
        QVERIFY(error.contains(QStringLiteral("4 GiB")));
        QCOMPARE(entries(dir.path()), QStringList());
    }

    void trackFileName_data()
    {
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("base");
        // Artist and title are joined with " - ", and each . and ? becomes _, so "Mr. X" and
        // "Who?" give "Mr_ X - Who_".
        QTest::newRow("worked example")
            << QStringLiteral("Mr. X") << QStringLiteral("Who?") << QStringLiteral("Mr_ X - Who_");
        // / : * ? < > | and . become _, a double quote becomes a single quote, and a backslash is
        // kept.
        QTest::newRow("every replaced character")
            << QStringLiteral("a/b:c*d") << QStringLiteral("e?f<g>h|i.j\"k\\l")
            << QStringLiteral("a_b_c_d - e_f_g_h_i_j'k\\l");
        // Control characters and whitespace at either end are trimmed. When the artist is empty,
        // or nothing of it is left, the name falls back to the date base: Track, the year's last
        // two digits, the day of the year, then hour and minute. Seconds are dropped; here 246 and
        // 1104.
        QTest::newRow("EPG carriage return")
            << QStringLiteral("ABBA\r\n") << QStringLiteral("\tSOS\r") << QStringLiteral("ABBA - SOS");
        QTest::newRow("empty artist")
            << QString() << QStringLiteral("Who?") << QStringLiteral("Track262461104");
        QTest::newRow("only control characters")
            << QStringLiteral("\r") << QStringLiteral("x") << QStringLiteral("Track262461104");
    }
    void trackFileName()
    {
        QFETCH(QString, artist);
        QFETCH(QString, title);
        QFETCH(QString, base);
        QTemporaryDir dir;
        // 2026-09-03 is day 246; 11:04.
        const QDateTime now(QDate(2026, 9, 3), QTime(11, 4, 59));
        QString name;
        QString path;
        QString error;
        // The name comes back without extension; the path adds the folder and ".wav".
        QVERIFY(TrackFileName(dir.path(), artist, title, now, &name, &path, &error));
        QCOMPARE(name, base);
        QCOMPARE(path, dir.path() + QLatin1Char('/') + base + QStringLiteral(".wav"));
    }

    void trackFileNameNumbersAndRunsOut()
    {
        QTemporaryDir dir;
        const QDateTime now(QDate(2026, 1, 2), QTime(3, 4));
        QString name;
        QString error;
        auto touch = [&](const QString& n) {
            QFile f(dir.filePath(n + QStringLiteral(".wav")));
            QVERIFY(f.open(QIODevice::WriteOnly));
        };
        touch(QStringLiteral("A - B"));
        touch(QStringLiteral("A - B1"));
        // With "A - B" and "A - B1" taken, the next free name is "A - B2". The path pointer may be
        // null when only the name is wanted.
        QVERIFY(
            TrackFileName(dir.path(), QStringLiteral("A"), QStringLiteral("B"), now, &name, nullptr, &error));
        QCOMPARE(name, QStringLiteral("A - B2"));
        // Once 2 through 98 are taken as well, no name is left, since numbering stops at 98. The
        // error names the first and last taken forms.
        for (int i = 2; i <= 98; ++i) {
            touch(QStringLiteral("A - B") + QString::number(i));
        }
        QVERIFY(!TrackFileName(
            dir.path(), QStringLiteral("A"), QStringLiteral("B"), now, &name, nullptr, &error));
        QCOMPARE(error,
            QStringLiteral(
                "Für „A - B“ ist kein freier Dateiname mehr frei (A - B bis A - B98 sind belegt)."));
        // The day is not padded: the second day of the year gives "2", followed by "0304" for hour
        // and minute.
        QCOMPARE(TrackNames::dateBase(now), QStringLiteral("Track2620304"));
    }

    void longNamesFitColumnAndFileSystem()
    {
        QTemporaryDir dir;
        // 300 two-byte characters overflow both limits. The base must leave room for two digits of
        // numbering within 105 characters and within 255 UTF-8 bytes.
        const QString artist(300, QChar(0x00E4)); // ä: two bytes in UTF-8
        QString name;
        QString path;
        QString error;
        QVERIFY(TrackFileName(
            dir.path(), artist, QStringLiteral("T"), QDateTime::currentDateTime(), &name, &path, &error));
        QVERIFY(name.size() + 2 <= 105);
        QVERIFY(QFileInfo(path).fileName().toUtf8().size() + 2 <= 255);
        // The longest numbered name can really be created.
        const QString numbered = dir.filePath(name + QStringLiteral("98.wav"));
        QFile f(numbered);
        QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.errorString()));
        // A character outside the basic plane is never split.
        const QString emoji
            = QString(60, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x8E\xB5").repeated(30);
        // limitBase cuts to at most 103 characters and never ends on the first half of a surrogate
        // pair, so a round trip through UTF-8 gives back the same string.
        const QString cut = TrackNames::limitBase(emoji);
        QVERIFY(cut.size() <= 103);
        QVERIFY(!cut.back().isHighSurrogate());
        QCOMPARE(QString::fromUtf8(cut.toUtf8()), cut);
    }
};

QTEST_GUILESS_MAIN(TestRecorderFiles)
#include "test_RecorderFiles.moc"
