
/*
 * Checks PrepareWav, which turns a recorded WAV into a prepared copy for encoding, against sample
 * arrays built here. Each case writes 16-bit little-endian words through writeWavFile into a
 * temporary folder. It then runs PrepareWav::run, or its parts peak and convert, and reads the
 * result back with readWords, which expects the plain 44-byte header. The stereo test signal keeps
 * the right channel at the negated half of the left, so channel order and scaling can be checked
 * word by word.
 */
#include "encoding/PrepareWav.h"
#include "platform/AudioFormat.h"
#include "recorder/WriteWavHeader.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>

// The preparation against sample arrays computed here.
class test_PrepareWav : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    // Holds every WAV of the run. The outcomes rows reuse two file names, so each row rewrites the
    // same recording.
    QTemporaryDir m_dir;

    // Every case uses 44100 Hz, the rate the sine period and the dropout lengths are computed for.
    static AudioFormat format(int channels, int bits)
    {
        return AudioFormat::fromFlag(AudioFormat::flagFor(44100, channels, bits));
    }
    // Writes the words as little-endian 16-bit bytes after a WAV header, so an 8-bit format reads
    // the same bytes as twice as many samples. A failed write only warns and still returns the
    // path, so the later comparisons report the failure.
    QString write(const QString& name, const std::vector<qint16>& words, const AudioFormat& f)
    {
        QByteArray data(qsizetype(words.size()) * 2, '\0');
        for (std::size_t i = 0; i < words.size(); ++i) {
            qToLittleEndian(words[i], data.data() + 2 * i);
        }
        const QString path = m_dir.filePath(name);
        QString error;
        if (!writeWavFile(path, f, data, &error)) {
            qWarning("%s", qPrintable(error));
        }
        return path;
    }
    // Takes the first 44 bytes as the header and decodes the rest as little-endian words; integer
    // division drops an odd trailing byte.
    static std::vector<qint16> readWords(const QString& path, QByteArray* header = nullptr)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray all = f.readAll();
        if (header) {
            *header = all.left(44);
        }
        std::vector<qint16> out(std::size_t((all.size() - 44) / 2));
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = qFromLittleEndian<qint16>(all.constData() + 44 + 2 * i);
        }
        return out;
    }
    // Stereo sine, left at amplitude a, right the negated half of left.
    static std::vector<qint16> sine(int frames, double amplitude)
    {
        std::vector<qint16> w(std::size_t(frames) * 2);
        for (int f = 0; f < frames; ++f) {
            // At 441 Hz and 44100 Hz a period is 100 frames, so frame 25 gives sin(pi/2) and the
            // full amplitude. The right word is -left/2 truncated toward zero: left 15250 gives
            // right -7625.
            const auto left
                = static_cast<qint16>(std::lround(amplitude * std::sin(2 * M_PI * 441.0 * f / 44100)));
            w[std::size_t(2 * f)] = left;
            w[std::size_t(2 * f + 1)] = static_cast<qint16>(-left / 2);
        }
        return w;
    }

private slots:
    void initTestCase() { m_env = std::make_unique<TestEnvironment>(); }

    void normaliseDoublesAtPeak15250()
    {
        // The peak search may step over words (see lateOverflowIsLimited), so the first word is
        // set to the peak too. The expected copy is then exactly twice every word, for example
        // 15250 becomes 30500.
        std::vector<qint16> w = sine(20000, 15250);
        w[0] = 15250;
        const QString path = write(QStringLiteral("half.wav"), w, format(2, 16));
        QString prepared;
        QCOMPARE(PrepareWav::run(path, {true, false}, {}, &prepared), PrepareWav::Result::Prepared);
        QCOMPARE(prepared, m_dir.filePath(QStringLiteral("half_temp0001.wav")));
        QByteArray header;
        const std::vector<qint16> out = readWords(prepared, &header);
        QCOMPARE(out.size(), w.size());
        for (std::size_t i = 0; i < w.size(); ++i) {
            QCOMPARE(out[i], qint16(2 * w[i]));
        }
        // Byte 40 holds the data size: 20000 frames of two 16-bit words make 80000 bytes. Byte 4
        // holds the RIFF size, which is 36 more, 80036.
        QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 40), quint32(2 * w.size()));
        QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 4), quint32(2 * w.size() + 36));
    }

    void loudTrackKeepsGainOne()
    {
        // Amplitude 30000 is already loud, so the copy is still made but its words equal the
        // input.
        const std::vector<qint16> w = sine(5000, 30000);
        const QString path = write(QStringLiteral("loud.wav"), w, format(2, 16));
        QString prepared;
        QCOMPARE(PrepareWav::run(path, {true, false}, {}, &prepared), PrepareWav::Result::Prepared);
        QCOMPARE(readWords(prepared), w);
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("normalise");
        QTest::addColumn<int>("result");
        QTest::newRow("8-bit whatever the options")
            << QStringLiteral("8bit") << true << int(PrepareWav::Result::EightBit);
        QTest::newRow("8-bit without options")
            << QStringLiteral("8bit") << false << int(PrepareWav::Result::EightBit);
        QTest::newRow("no option: the recording itself")
            << QStringLiteral("plain") << false << int(PrepareWav::Result::Unchanged);
        // Chunks between "fmt " and "data" are walked over, as every WAV reader of the program does.
        QTest::newRow("chunk between fmt and data")
            << QStringLiteral("list") << true << int(PrepareWav::Result::Prepared);
        QTest::newRow("chunk between fmt and data, no option")
            << QStringLiteral("list") << false << int(PrepareWav::Result::Unchanged);
        QTest::newRow("not a WAV") << QStringLiteral("garbage") << true << int(PrepareWav::Result::BadHeader);
    }
    void outcomes()
    {
        QFETCH(QString, kind);
        QFETCH(bool, normalise);
        QFETCH(int, result);
        QString path;
        // 1000 words become 2000 bytes of mono 8-bit samples. Their values do not matter, because
        // EightBit is expected whether or not normalising is asked for.
        if (kind == QLatin1String("8bit")) {
            path = write(QStringLiteral("eight.wav"), std::vector<qint16>(1000, 0x7f80), format(1, 8));
        } else {
            path = write(QStringLiteral("plain.wav"), sine(1000, 8000), format(2, 16));
        }
        // The list kind inserts a 12-byte LIST chunk at offset 36, right after the fmt chunk of
        // the plain header, and leaves the RIFF size as written. The garbage kind overwrites the
        // leading RIFF tag.
        if (kind == QLatin1String("list") || kind == QLatin1String("garbage")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray all = f.readAll();
            if (kind == QLatin1String("list")) {
                all.insert(36, QByteArray("LIST\x04\0\0\0INFO", 12));
            } else {
                all.replace(0, 4, "JUNK");
            }
            f.resize(0);
            f.write(all);
        }
        QString prepared;
        QCOMPARE(int(PrepareWav::run(path, {normalise, false}, {}, &prepared)), result);
        if (result == int(PrepareWav::Result::Prepared)) {
            // The copy has a plain header and every sample of the recording (1000 stereo frames).
            QCOMPARE(prepared, PrepareWav::preparedPathFor(path));
            QCOMPARE(readWords(prepared).size(), std::size_t(2000));
            QVERIFY(QFile::remove(prepared)); // the rows share one recording
            return;
        }
        // Every other outcome gives an empty path and leaves no file under the name the copy would
        // get.
        QVERIFY(prepared.isEmpty());
        QVERIFY(!QFile::exists(PrepareWav::preparedPathFor(path)));
    }

    // An overflow too close to the end for a restart is limited to full scale, not zeroed.
    void lateOverflowIsLimited()
    {
        // The peak search steps over the loud word near the end, so the gain overflows it.
        std::vector<qint16> words(1000, 0);
        words[0] = 1000;
        words[998] = 2000;
        words[999] = -2000;
        QCOMPARE(PrepareWav::peak(words), 1000);
        // The gain follows the peak of 1000, so the final ±2000 frame overflows. The words come
        // back clamped, and all 1000 are kept.
        const PrepareWav::Conversion c = PrepareWav::convert(words, 44100, 2, {true, false}, {});
        QCOMPARE(int(c.result), int(PrepareWav::Result::Prepared));
        QCOMPARE(c.out.size(), std::size_t(1000));
        QCOMPARE(int(c.out[998]), 32767);
        QCOMPARE(int(c.out[999]), -32768);
    }

    // A header whose data size passes the file's end reads only what is there.
    void dataSizeCappedAtTheFile()
    {
        const std::vector<qint16> w = sine(3000, 10000);
        const QString path = write(QStringLiteral("capped.wav"), w, format(2, 16));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Offset 40 is the data-size field of the plain header; the four bytes written there give
        // a size far past the file's end.
        QVERIFY(f.seek(40));
        const QByteArray huge("\xf0\xff\xff\x7f", 4);
        f.write(huge);
        f.close();
        QString prepared;
        QCOMPARE(PrepareWav::run(path, {true, false}, {}, &prepared), PrepareWav::Result::Prepared);
        // Only the 6000 words, 3000 stereo frames, that are really in the file come back.
        QCOMPARE(readWords(prepared).size(), w.size());
    }

    void dropouts_data()
    {
        QTest::addColumn<int>("gapFrames");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("dropouts");
        // Gap lengths are frames at 44100 Hz: 882 is 20 ms, 8820 is 200 ms and 88 is 2 ms.
        QTest::newRow("20 ms removed") << 882 << int(PrepareWav::Result::Prepared) << 1;
        QTest::newRow("200 ms too long") << 8820 << int(PrepareWav::Result::DropoutTooLong) << 0;
        QTest::newRow("2 ms too short to count") << 88 << int(PrepareWav::Result::Prepared) << 0;
    }
    void dropouts()
    {
        QFETCH(int, gapFrames);
        QFETCH(int, result);
        QFETCH(int, dropouts);
        std::vector<qint16> w = sine(44100, 12000);
        // Zeroes both channels from frame 20000; the 882-frame gap covers words 40000 to 41763.
        std::fill(w.begin() + 2 * 20000, w.begin() + 2 * (20000 + gapFrames), qint16(0));
        const QString path = write(QStringLiteral("gap.wav"), w, format(2, 16));
        QString prepared;
        int removed = -1;
        // Only the second option, dropout removal, is on, so no word is scaled and the output can
        // be compared with the input.
        QCOMPARE(int(PrepareWav::run(path, {false, true}, {}, &prepared, &removed)), result);
        if (result != int(PrepareWav::Result::Prepared)) {
            return;
        }
        QCOMPARE(removed, dropouts);
        const std::vector<qint16> out = readWords(prepared);
        QCOMPARE(out.size() % 2, std::size_t(0));
        if (dropouts > 0) {
            // 88200 words go in, and fewer than 87318 must come out.
            QVERIFY(out.size() < w.size() - std::size_t(gapFrames));
        } else {
            QCOMPARE(out, w);
        }
        // The channels stay in order: every right sample is the negated half of its left one.
        for (std::size_t f = 0; f + 1 < out.size(); f += 2) {
            QCOMPARE(out[f + 1], qint16(-out[f] / 2));
        }
    }

    void cancelStops()
    {
        const QString path = write(QStringLiteral("long.wav"), sine(44100, 8000), format(2, 16));
        QString prepared;
        int calls = 0;
        // Returns true on calls one and two and false on the third. run must stop there without
        // reporting progress again, and must leave no partial copy.
        const auto progress = [&](qint64, qint64, const QString&) { return ++calls < 3; };
        QCOMPARE(PrepareWav::run(path, {true, false}, progress, &prepared), PrepareWav::Result::Cancelled);
        QCOMPARE(calls, 3);
        QVERIFY(!QFile::exists(PrepareWav::preparedPathFor(path)));
    }
};

// The test needs no widgets, so a core application runs it.
QTEST_GUILESS_MAIN(test_PrepareWav)
#include "test_PrepareWav.moc"
