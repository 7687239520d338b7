/*
 * Checks WAV header parsing against files built in memory. The chunk(), fmtBody() and riff()
 * helpers assemble little-endian RIFF bytes, and a data-driven table feeds well-formed and broken
 * files to WavLayout::read(). For each file the test checks the error code, the sample offset and
 * size, truncation, channel count, and that the range found covers exactly the filler samples.
 * Further tests walk chunks with RiffReader directly, parse a file written by ffmpeg when it is
 * installed, and open a missing path.
 */
#include "platform/RiffReader.h"
#include "platform/WavLayout.h"
#include "tests/support/ByteOrder.h"

#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {
using ByteOrder::le16;
using ByteOrder::le32;

// Builds one chunk as a four-byte id, a size and the body. A non-negative `declared` overrides the
// size field, so a chunk can claim more bytes than it carries, and then no pad byte is added.
// Otherwise an odd body gets one pad byte: "abc" becomes 4 + 4 + 3 + 1 = 12 bytes.
QByteArray chunk(const char* id, const QByteArray& body, qint64 declared = -1)
{
    QByteArray c = QByteArray(id, 4) + le32(declared < 0 ? quint32(body.size()) : quint32(declared)) + body;
    if (body.size() % 2 && declared < 0)
        c += '\0';
    return c;
}

QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    // Bytes per frame: 2 channels of 16 bits give 4, so a rate of 44100 gives a byte rate of
    // 176400.
    const quint16 align = quint16(channels * bits / 8);
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}

QByteArray riff(const QByteArray& chunks, const char* form = "WAVE")
{
    // The RIFF size counts the form type plus the chunks, hence the +4. A 24-byte fmt chunk and a
    // 408-byte data chunk give 436.
    return "RIFF" + le32(quint32(chunks.size() + 4)) + QByteArray(form, 4) + chunks;
}
} // namespace

class TestWavLayout : public QObject
{
    Q_OBJECT
private slots:
    void layout_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<WavLayout::Error>("error");
        QTest::addColumn<qint64>("dataOffset");
        QTest::addColumn<qint64>("dataSize");
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<int>("channels");

        const QByteArray fmt = chunk("fmt ", fmtBody(1, 2, 44100, 16));
        const QByteArray pcm(400, '\x11');
        // The 12-byte RIFF header, the 24-byte fmt chunk and the 8-byte data header put the
        // samples at 44.
        QTest::newRow("plain 44-byte header") << riff(fmt + chunk("data", pcm)) << WavLayout::Error::NoError
                                              << qint64(44) << qint64(400) << false << 2;
        // The LIST chunk is an 8-byte header plus a 16-byte body, which moves the samples 24 bytes
        // later.
        QTest::newRow("LIST before data")
            << riff(fmt + chunk("LIST", "INFOISFT" + le32(4) + "abcd") + chunk("data", pcm))
            << WavLayout::Error::NoError << qint64(44 + 24) << qint64(400) << false << 2;
        // An odd chunk is followed by a pad byte that is not counted in its size.
        QTest::newRow("odd chunk padded")
            << riff(fmt + chunk("junk", "abc") + chunk("data", pcm)) << WavLayout::Error::NoError
            << qint64(44 + 12) << qint64(400) << false << 2;
        // The extra le16(0) makes the fmt body 18 bytes and the chunk 26, so the data starts at 12
        // + 26 + 8 = 46.
        QTest::newRow("18-byte fmt, mono 22050")
            << riff(chunk("fmt ", fmtBody(1, 1, 22050, 16) + le16(0)) + chunk("data", pcm))
            << WavLayout::Error::NoError << qint64(46) << qint64(400) << false << 1;
        // A declared size beyond the end still reads as valid: dataSize is cut to the 400 bytes
        // present and truncated() reports the cut.
        QTest::newRow("data past the end")
            << riff(fmt + chunk("data", pcm, 100000)) << WavLayout::Error::NoError << qint64(44)
            << qint64(400) << true << 2;
        // The all-ones size is treated like any other size that runs past the end.
        QTest::newRow("streaming size 0xFFFFFFFF")
            << riff(fmt + chunk("data", pcm, 0xFFFFFFFFLL)) << WavLayout::Error::NoError << qint64(44)
            << qint64(400) << true << 2;
        // Chunk order does not matter: data placed before fmt starts at 12 + 8 = 20.
        QTest::newRow("data before fmt") << riff(chunk("data", pcm) + fmt) << WavLayout::Error::NoError
                                         << qint64(20) << qint64(400) << false << 2;
        // Only the four magic bytes are replaced, so every other part of the file is still valid.
        QTest::newRow("not RIFF") << QByteArray("RIFX") + riff(fmt).mid(4) << WavLayout::Error::NotWave
                                  << qint64(0) << qint64(0) << false << 0;
        QTest::newRow("RIFF but not WAVE")
            << riff(fmt + chunk("data", pcm), "AVI ") << WavLayout::Error::NotWave << qint64(0) << qint64(0)
            << false << 0;
        // A RIFF/WAVE header with no chunks reports NoFormat, not NoData.
        QTest::newRow("header only") << riff({}) << WavLayout::Error::NoFormat << qint64(0) << qint64(0)
                                     << false << 0;
        // Ten bytes end inside the 12-byte header, which counts as NotWave, as an empty file does.
        QTest::newRow("cut inside the RIFF header")
            << riff({}).left(10) << WavLayout::Error::NotWave << qint64(0) << qint64(0) << false << 0;
        // Thirty bytes keep the 12-byte header and the 8-byte fmt header but only 10 of the 16
        // body bytes.
        QTest::newRow("fmt cut by the end")
            << riff(fmt).left(30) << WavLayout::Error::BadFormat << qint64(0) << qint64(0) << false << 0;
        // The fmt chunk is intact with a 14-byte body, yet it is refused as BadFormat.
        QTest::newRow("fmt too short")
            << riff(chunk("fmt ", fmtBody(1, 2, 44100, 16).left(14)) + chunk("data", pcm))
            << WavLayout::Error::BadFormat << qint64(0) << qint64(0) << false << 0;
        // The walk reaches the end with no data chunk; the LIST body here is only its 4-byte type.
        QTest::newRow("no data") << riff(fmt + chunk("LIST", "INFO")) << WavLayout::Error::NoData << qint64(0)
                                 << qint64(0) << false << 0;
        QTest::newRow("empty file") << QByteArray() << WavLayout::Error::NotWave << qint64(0) << qint64(0)
                                    << false << 0;
    }

    void layout()
    {
        QFETCH(QByteArray, file);
        QFETCH(WavLayout::Error, error);
        QFETCH(qint64, dataOffset);
        QFETCH(qint64, dataSize);
        QFETCH(bool, truncated);
        QFETCH(int, channels);

        QBuffer buffer(&file);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        WavLayout layout;
        // The preset lets a success row pass whether or not read() writes the error on success.
        WavLayout::Error got = WavLayout::Error::NoError;
        QString detail;
        const bool ok = WavLayout::read(&buffer, &layout, &got, &detail);
        QCOMPARE(got, error);
        QCOMPARE(ok, error == WavLayout::Error::NoError);
        // The expected data is that read() fills detail exactly when it fails.
        QCOMPARE(detail.isEmpty(), ok);
        if (!ok)
            return;
        QCOMPARE(layout.dataOffset, dataOffset);
        QCOMPARE(layout.dataSize, dataSize);
        QCOMPARE(layout.truncated(), truncated);
        QCOMPARE(int(layout.format.channels), channels);
        QVERIFY(layout.format.isPcm16());
        // The offset and size must point at exactly the 400 filler bytes. This holds for truncated
        // rows too, because dataSize is cut to the bytes that exist.
        QCOMPARE(file.mid(int(layout.dataOffset), int(layout.dataSize)), QByteArray(400, '\x11'));
    }

    void extensiblePcm()
    {
        // cbSize 22, valid bits, channel mask, then the PCM sub-format GUID.
        const QByteArray body = fmtBody(0xFFFE, 2, 48000, 16) + le16(22) + le16(16) + le32(3) + le16(1)
            + QByteArray::fromHex("000000001000800000aa00389b71");
        QByteArray file = riff(chunk("fmt ", body) + chunk("data", QByteArray(8, '\0')));
        QBuffer buffer(&file);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        WavLayout layout;
        QVERIFY(WavLayout::read(&buffer, &layout));
        // A format tag of 0xFFFE with its extension block must still count as 16-bit PCM.
        QVERIFY(layout.format.isPcm16());
        QCOMPARE(layout.format.sampleRate, 48000u);
    }

    void chunkWalk()
    {
        // An 8-bit fmt chunk, a one-byte chunk that needs a pad, and a five-byte data chunk whose
        // pad byte ends the file.
        QByteArray file
            = riff(chunk("fmt ", fmtBody(1, 2, 8000, 8)) + chunk("abcd", "x") + chunk("data", "12345"));
        QBuffer buffer(&file);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        RiffReader reader(&buffer);
        QByteArray form;
        QVERIFY(reader.readHeader(&form));
        QCOMPARE(form, QByteArray("WAVE"));
        QByteArrayList ids;
        RiffReader::Chunk c;
        // nextChunk() returns false at the end and leaves c holding the last chunk read, which the
        // checks below inspect.
        while (reader.nextChunk(&c))
            ids << c.id;
        QCOMPARE(ids, QByteArrayList({"fmt ", "abcd", "data"}));
        QCOMPARE(c.size, qint64(5));
        QVERIFY(!c.truncated());
    }

    // ffmpeg puts a LIST chunk with its own name before the samples.
    void ffmpegFileWithList()
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is not installed");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("c.wav"));
        QProcess p;
        // Asks for 1001 mono 16-bit samples at 22050 Hz, so the expected data size is 1001 × 2 =
        // 2002 bytes.
        p.start(ffmpeg,
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                QStringLiteral("-i"), QStringLiteral("sine=frequency=440:sample_rate=22050"),
                QStringLiteral("-af"), QStringLiteral("atrim=end_sample=1001"), QStringLiteral("-ac"),
                QStringLiteral("1"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), path});
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitCode(), 0);
        WavLayout layout;
        QString detail;
        // readFile accepts a null error pointer; detail shows the reason in the test output if
        // parsing fails.
        QVERIFY2(WavLayout::readFile(path, &layout, nullptr, &detail), qPrintable(detail));
        QCOMPARE(layout.format.sampleRate, 22050u);
        QCOMPARE(int(layout.format.channels), 1);
        QCOMPARE(layout.dataSize, qint64(1001 * 2));
        // An offset above 44 shows that the chunk ffmpeg writes before the samples was skipped.
        QVERIFY(layout.dataOffset > 44);
        QVERIFY(!layout.truncated());
    }

    void missingFile()
    {
        WavLayout layout;
        WavLayout::Error error = WavLayout::Error::NoError;
        // A path that cannot be opened reports OpenFailed before any parsing.
        QVERIFY(!WavLayout::readFile(QStringLiteral("/nonexistent/x.wav"), &layout, &error));
        QCOMPARE(error, WavLayout::Error::OpenFailed);
    }
};

QTEST_GUILESS_MAIN(TestWavLayout)
#include "test_WavLayout.moc"
