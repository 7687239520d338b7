/*
 * Tests cLameEncoder and cWavReader on WAV files built by makeWav in a fresh temporary folder, and
 * check the results with external tools: probe, decodeMp3 and the lame program. Every encoder test
 * follows the same order: an optional preset, bit rate or progress handler, then setWavFile,
 * setMp3File, and Encode with an EncoderError out-parameter. After each run, folder() lists what
 * was left on disk, so a refused or cancelled encode can be shown to leave no MP3 behind. The
 * data-driven rows vary sample rate, channel count, length and preset; the other tests cover
 * single edge cases one at a time.
 */
#include "encoder/cLameEncoder.h"
#include "encoder/cWavReader.h"
#include "tests/encoder/EncoderTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace EncoderTestSupport;

class TestLameEncoder : public QObject
{
    Q_OBJECT
private:
    // Replaced in init before every test function and data row, so the previous QTemporaryDir is
    // destroyed and its files are removed before the next test writes in.in.wav or out.mp3 again.
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    QStringList folder() const
    {
        // Hidden files are listed too, so any hidden temporary file an encode leaves behind makes
        // the comparison fail; sorting by name keeps the QStringList order fixed.
        return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private slots:
    // Qt Test calls init before each test function and before each of its data rows, so every row
    // starts with an empty folder.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void encode_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<bool>("silence");
        QTest::addColumn<bool>("listChunk");

        // 2 * 44100 + 517 = 88717 frames is 77 frames of 1152 plus 13, so the encoder ends on a
        // partial chunk; the next row, 1152 * 60 = 69120, ends exactly on a chunk boundary.
        QTest::newRow("stereo 44100, ends mid-chunk")
            << 44100 << 2 << qint64(2 * 44100 + 517) << false << false;
        QTest::newRow("exact multiple of the chunk") << 44100 << 2 << qint64(1152 * 60) << false << false;
        QTest::newRow("mono 22050") << 22050 << 1 << qint64(22050 + 333) << false << false;
        // With listChunk set, makeWav puts a LIST chunk in the header, so the reader must find the
        // data chunk past it and not assume a fixed 44-byte layout.
        QTest::newRow("stereo 22050 with LIST") << 22050 << 2 << qint64(30001) << false << true;
        QTest::newRow("mono 44100") << 44100 << 1 << qint64(44100) << false << false;
        QTest::newRow("48000") << 48000 << 2 << qint64(48000) << false << false;
        QTest::newRow("silence") << 44100 << 2 << qint64(44100) << true << false;
        // A single frame is the smallest non-empty input; it must still give one progress report
        // and decode back to exactly one frame.
        QTest::newRow("one sample") << 44100 << 2 << qint64(1) << false << false;
    }

    void encode()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(qint64, frames);
        QFETCH(bool, silence);
        QFETCH(bool, listChunk);

        const QString wav = path(QStringLiteral("in.wav"));
        const QString mp3 = path(QStringLiteral("out.mp3"));
        QVERIFY(writeFile(
            wav, makeWav(rate, channels, frames, silence ? Signal::Silence : Signal::Sine, listChunk)));

        cLameEncoder encoder;
        QList<QPair<qint64, qint64>> progress;
        // The cancel flag is never set, so the encode runs to the end; every report is kept for
        // the monotonicity and final-value checks below.
        encoder.setProgressHandler([&](qint64 done, qint64 total, bool&) { progress.append({done, total}); });
        QVERIFY(encoder.setWavFile(wav));
        QVERIFY(encoder.setMp3File(mp3));
        EncoderError error;
        QVERIFY2(encoder.Encode(&error), qPrintable(error.text()));
        QVERIFY(encoder.warning().isEmpty());
        QCOMPARE(encoder.SampleRate(), rate);
        // Exactly the input and the output remain, so no temporary file survives a successful
        // encode.
        QCOMPARE(folder(), QStringList({QStringLiteral("in.wav"), QStringLiteral("out.mp3")}));

        // Progress counts samples over all channels, rises and ends at the total.
        const qint64 total = frames * channels;
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last(), qMakePair(total, total));
        for (int i = 1; i < progress.size(); ++i)
            QVERIFY(progress[i].first >= progress[i - 1].first);

        // The stream starts with LAME's header frame, filled in after the flush.
        const QByteArray head = readFile(mp3).left(400);
        // "Info" marks LAME's header frame for CBR streams and "Xing" marks it for VBR streams;
        // either one is accepted because the tag depends on the encoding mode.
        QVERIFY(head.contains("Info") || head.contains("Xing"));
        QVERIFY(head.contains("LAME"));

        const QJsonObject info = probe(mp3);
        QCOMPARE(info.value(QStringLiteral("stream_sample_rate")).toString().toInt(), rate);
        QCOMPARE(info.value(QStringLiteral("stream_channels")).toInt(), channels);
        // MPEG-1 Layer III frames hold 1152 samples (rates of 32000 and above), MPEG-2 frames hold
        // 576; at 44100 this is 1152 / 44100 ≈ 0.02612 s, and at 22050 it is 576 / 22050 ≈ 0.02612
        // s.
        const double frameSeconds = (rate >= 32000 ? 1152.0 : 576.0) / rate;
        const double duration = info.value(QStringLiteral("duration")).toString().toDouble()
            - info.value(QStringLiteral("stream_start_time")).toString().toDouble();
        qDebug() << "DUR" << duration << double(frames) / rate
                 << (duration - double(frames) / rate) / frameSeconds;
        // ffprobe counts whole frames after the encoder delay: the padding of the last frame (less than
        // one frame) and the decoder's delay of 529 samples come on top of the WAV's length.
        const double excess = duration - double(frames) / rate;
        // At 44100 the allowed excess is 0.02612 + 529 / 44100 ≈ 0.0381 s; the -1 ms floor allows
        // for rounding in ffprobe's printed times.
        QVERIFY2(excess >= -1e-3 && excess <= frameSeconds + 529.0 / rate,
            qPrintable(QStringLiteral("%1 s, WAV %2 s").arg(duration).arg(double(frames) / rate)));

        // ffmpeg honours the encoder delay and padding in the LAME header: every sample comes back,
        // the last partial chunk included.
        const QByteArray decoded = decodeMp3(mp3, channels);
        // Decoded PCM is 16-bit, so each frame takes 2 * channels bytes; a stereo stream of 88717
        // frames must decode to 354868 bytes.
        QCOMPARE(qint64(decoded.size()) / (2 * channels), frames);
        // The reference signal is built again without the LIST chunk, so its header is exactly 44
        // bytes and mid(44) leaves only the samples.
        const double original
            = rms(makeWav(rate, channels, frames, silence ? Signal::Silence : Signal::Sine).mid(44));
        // Silence must decode to a level near zero. The level check only runs for rows over 10000
        // frames, because in very short rows the padding and the encoder delay would dominate the
        // RMS.
        if (silence)
            QVERIFY(rms(decoded) < 2.0);
        else if (frames > 10000)
            QVERIFY2(std::abs(rms(decoded) - original) < 0.05 * original,
                qPrintable(QStringLiteral("level %1, WAV %2").arg(rms(decoded)).arg(original)));
    }

    void presets_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("bitRate");
        QTest::addColumn<int>("expectKbps"); // 0: not fixed by the preset
        QTest::addColumn<int>("expectChannels");
        // Preset -1 means no preset, so the bit rate alone sets CBR. Rows with expectKbps 0 are
        // VBR presets, so only their channel count is checked; the voice preset is the one that
        // yields mono.
        QTest::newRow("none, CBR 128") << -1 << 128 << 128 << 2;
        QTest::newRow("normal") << 0 << 128 << 128 << 2;
        QTest::newRow("low") << 1 << 96 << 96 << 2;
        QTest::newRow("high") << 2 << 192 << 192 << 2;
        QTest::newRow("voice") << 3 << 128 << 0 << 1;
        QTest::newRow("r3mix") << 4 << 128 << 0 << 2;
        QTest::newRow("very high") << 5 << 160 << 160 << 2;
        QTest::newRow("standard") << 6 << 128 << 0 << 2;
        QTest::newRow("fast standard") << 7 << 128 << 0 << 2;
        QTest::newRow("extreme") << 8 << 128 << 0 << 2;
        QTest::newRow("fast extreme") << 9 << 128 << 0 << 2;
        QTest::newRow("insane") << 10 << 128 << 320 << 2;
        // The average rate is BitRate, not the record's ABR field (0, i.e. 8 kbps).
        QTest::newRow("ABR 160") << 11 << 160 << 160 << 2;
        QTest::newRow("CBR 192") << 12 << 192 << 192 << 2;
        QTest::newRow("medium") << 13 << 128 << 0 << 2;
        QTest::newRow("fast medium") << 14 << 128 << 0 << 2;
    }

    void presets()
    {
        QFETCH(int, preset);
        QFETCH(int, bitRate);
        QFETCH(int, expectKbps);
        QFETCH(int, expectChannels);
        const QString wav = path(QStringLiteral("in.wav"));
        const QString mp3 = path(QStringLiteral("out.mp3"));
        QVERIFY(writeFile(wav, makeWav(44100, 2, 44100, Signal::Sine)));
        cLameEncoder encoder;
        // The preset is set before the bit rate, as in every test here.
        encoder.setEncodingPreset(preset);
        encoder.setBitRate(bitRate);
        QVERIFY(encoder.setWavFile(wav));
        QVERIFY(encoder.setMp3File(mp3));
        EncoderError error;
        QVERIFY2(encoder.Encode(&error), qPrintable(error.text()));
        const QJsonObject info = probe(mp3);
        QCOMPARE(info.value(QStringLiteral("stream_channels")).toInt(), expectChannels);
        if (expectKbps > 0) {
            const double kbps = info.value(QStringLiteral("bit_rate")).toString().toDouble() / 1000.0;
            // A tolerance of 12 percent: for 128 kbit/s any measured rate from 112.64 to 143.36
            // passes.
            QVERIFY2(std::abs(kbps - expectKbps) <= 0.12 * expectKbps, qPrintable(QString::number(kbps)));
        }
    }

    void presetMatchesLameTool_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("bitRate");
        QTest::addColumn<QString>("options"); // the lame tool's options for the same settings
        // Each row pairs a preset with the lame options that should reproduce it; the option
        // string is split on single spaces, so the options must be separated by exactly one space.
        QTest::newRow("-1") << -1 << 128 << QStringLiteral("-b 128 -m j");
        QTest::newRow("0 normal") << 0 << 128 << QStringLiteral("-q 5 -b 128 -m j");
        QTest::newRow("1 low") << 1 << 128 << QStringLiteral("-q 9 -b 128 -m j");
        QTest::newRow("2 high") << 2 << 128 << QStringLiteral("-q 2 -b 128 -m j");
        QTest::newRow("3 voice") << 3 << 128 << QStringLiteral("-m m --preset 56 -b 128");
        QTest::newRow("4 r3mix") << 4 << 128 << QStringLiteral("-V3 -b 128");
        QTest::newRow("5 very high") << 5 << 128 << QStringLiteral("-q 0 -b 128 -m j");
        QTest::newRow("6 standard") << 6 << 128 << QStringLiteral("--preset standard -b 128");
        QTest::newRow("7 fast standard") << 7 << 128 << QStringLiteral("--preset fast standard -b 128");
        QTest::newRow("8 extreme") << 8 << 128 << QStringLiteral("--preset extreme -b 128");
        QTest::newRow("9 fast extreme") << 9 << 128 << QStringLiteral("--preset fast extreme -b 128");
        QTest::newRow("10 insane") << 10 << 128 << QStringLiteral("--preset insane");
        QTest::newRow("11 ABR 160") << 11 << 160 << QStringLiteral("--preset 160 -b 160");
        QTest::newRow("12 CBR 192") << 12 << 192 << QStringLiteral("--preset cbr 192");
        QTest::newRow("13 medium") << 13 << 128 << QStringLiteral("--preset medium -b 128");
        QTest::newRow("14 fast medium") << 14 << 128 << QStringLiteral("--preset fast medium -b 128");
    }

    // Every preset gives the very bytes that the lame tool writes with the matching options (no bit
    // reservoir, no ReplayGain analysis, which the tool adds by default).
    void presetMatchesLameTool()
    {
        QFETCH(int, preset);
        QFETCH(int, bitRate);
        QFETCH(QString, options);
        const QString wav = path(QStringLiteral("in.wav"));
        // 44100 + 77 frames leaves a partial final frame, so padding and the flush must also match
        // the tool byte for byte.
        QVERIFY(writeFile(wav, makeWav(44100, 2, 44100 + 77, Signal::Sine)));
        cLameEncoder encoder;
        encoder.setEncodingPreset(preset);
        encoder.setBitRate(bitRate);
        QVERIFY(encoder.setWavFile(wav));
        QVERIFY(encoder.setMp3File(path(QStringLiteral("ours.mp3"))));
        QVERIFY(encoder.Encode());
        int exitCode = -1;
        // --nores and --noreplaygain switch off the tool's defaults that the encoder does not use;
        // --quiet keeps the tool's output out of the test log.
        run(QStringLiteral("lame"),
            QStringList{
                QStringLiteral("--quiet"), QStringLiteral("--nores"), QStringLiteral("--noreplaygain")}
                + options.split(QLatin1Char(' ')) + QStringList{wav, path(QStringLiteral("lame.mp3"))},
            &exitCode);
        QCOMPARE(exitCode, 0);
        // Compared with QVERIFY on the whole byte arrays: any difference anywhere, the header
        // frame included, fails the row.
        QVERIFY(readFile(path(QStringLiteral("ours.mp3"))) == readFile(path(QStringLiteral("lame.mp3"))));
    }

    void cancelLeavesNothing_data()
    {
        QTest::addColumn<int>("cancelAt"); // progress event that cancels; -1 = the one after the flush
        QTest::newRow("first chunk") << 1;
        QTest::newRow("tenth chunk") << 10;
        QTest::newRow("after the flush") << -1;
    }

    void cancelLeavesNothing()
    {
        QFETCH(int, cancelAt);
        const QString wav = path(QStringLiteral("in.wav"));
        QVERIFY(writeFile(wav, makeWav(44100, 2, 44100, Signal::Sine)));
        cLameEncoder encoder;
        int events = 0;
        encoder.setProgressHandler([&](qint64 done, qint64 total, bool& cancel) {
            ++events;
            // With cancelAt 10 the flag is set only on the tenth call; with -1 it is set on the
            // report where done equals total, which comes after the flush.
            cancel = cancelAt > 0 ? events == cancelAt : done == total;
        });
        QVERIFY(encoder.setWavFile(wav));
        QVERIFY(encoder.setMp3File(path(QStringLiteral("out.mp3"))));
        EncoderError error;
        // A cancelled encode returns false without setting an error, so a caller can tell a cancel
        // apart from a failure.
        QVERIFY(!encoder.Encode(&error));
        QVERIFY(encoder.wasCancelled());
        QVERIFY(!error.isSet());
        // No further progress calls come after the cancelling one.
        if (cancelAt > 0)
            QCOMPARE(events, cancelAt);
        // Even a cancel after the flush, when the MP3 is complete, leaves only the input file.
        QCOMPARE(folder(), QStringList({QStringLiteral("in.wav")}));
    }

    void refusedWav_data()
    {
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<int>("number");
        // The seventh makeWav argument sets the bits per sample and the eighth sets the format
        // tag, where 3 is IEEE float; the sixth is the data-size slot that truncatedData uses.
        QTest::newRow("8 bit") << makeWav(44100, 2, 1000, Signal::Silence, false, 0, 8) << 29671;
        QTest::newRow("24 bit") << makeWav(44100, 2, 1000, Signal::Silence, false, 0, 24) << 29671;
        QTest::newRow("float") << makeWav(44100, 2, 1000, Signal::Silence, false, 0, 16, 3) << 29671;
        QTest::newRow("0 channels") << makeWav(44100, 0, 1000, Signal::Silence) << 29671;
        QTest::newRow("3 channels") << makeWav(44100, 3, 1000, Signal::Silence) << 29671;
        QTest::newRow("rate 0") << makeWav(0, 2, 1000, Signal::Silence) << 29671;
        // 3000000000 is above 2147483647, the largest int, so it cannot be passed on as LAME's int
        // sample rate.
        QTest::newRow("rate past LAME's int") << makeWav(3000000000LL, 2, 1000, Signal::Silence) << 29671;
        // The first 30 bytes stop inside the fmt chunk, whose body starts at byte 20 in the
        // standard layout.
        QTest::newRow("header cut in fmt") << makeWav(44100, 2, 0, Signal::Silence).left(30) << 29675;
        QTest::newRow("not RIFF") << QByteArray("MThd and nothing else, certainly no WAV file") << 29673;
        QByteArray noData = makeWav(44100, 2, 0, Signal::Silence);
        // An empty WAV ends with the 8-byte data chunk header (id and size); chopping it leaves
        // only RIFF and fmt.
        noData.chop(8);
        QTest::newRow("no data chunk") << noData << 29676;
    }

    // A file that cannot be encoded is refused before any MP3 file is made.
    void refusedWav()
    {
        QFETCH(QByteArray, wav);
        QFETCH(int, number);
        QVERIFY(writeFile(path(QStringLiteral("in.wav")), wav));
        cLameEncoder encoder;
        QVERIFY(encoder.setWavFile(path(QStringLiteral("in.wav"))));
        QVERIFY(encoder.setMp3File(path(QStringLiteral("out.mp3"))));
        EncoderError error;
        QVERIFY(!encoder.Encode(&error));
        QCOMPARE(error.number, number);
        QVERIFY(!error.description.isEmpty());
        // Format problems may be caught either while the input is checked or while LAME is set up,
        // so either error source is accepted.
        QVERIFY(error.source.endsWith(QLatin1String(".lameConvert"))
            || error.source.endsWith(QLatin1String(".lameInit")));
        QCOMPARE(folder(), QStringList({QStringLiteral("in.wav")}));
    }

    // An output mode the stream interface does not know is refused before the MP3 file is made.
    void invalidOutputMode()
    {
        QVERIFY(writeFile(path(QStringLiteral("in.wav")), makeWav(44100, 2, 1000, Signal::Sine)));
        cLameEncoder encoder;
        encoder.setEncodingPreset(cLameEncoder::NoPreset);
        // Preset NoPreset makes the output mode the one that applies; 7 is not a mode the stream
        // interface accepts.
        encoder.setOutputMode(7);
        QVERIFY(encoder.setWavFile(path(QStringLiteral("in.wav"))));
        QVERIFY(encoder.setMp3File(path(QStringLiteral("out.mp3"))));
        EncoderError error;
        QVERIFY(!encoder.Encode(&error));
        QCOMPARE(error.number, 29772);
        QCOMPARE(error.description, QStringLiteral("Invalid Format Parameters"));
        QVERIFY(error.source.endsWith(QLatin1String(".lameInit")));
        QCOMPARE(folder(), QStringList({QStringLiteral("in.wav")}));
    }

    // A WAV file without samples is refused: an MP3 of nothing but LAME's header frame is no recording.
    void emptyWav()
    {
        QVERIFY(writeFile(path(QStringLiteral("in.wav")), makeWav(44100, 2, 0, Signal::Sine)));
        cLameEncoder encoder;
        QVERIFY(encoder.setWavFile(path(QStringLiteral("in.wav"))));
        QVERIFY(encoder.setMp3File(path(QStringLiteral("out.mp3"))));
        EncoderError error;
        QVERIFY(!encoder.Encode(&error));
        QCOMPARE(error.number, 29681);
        // The German error text is checked as well, because the number alone would not show that
        // the message is the one for a WAV without audio data.
        QVERIFY2(error.text().contains(QStringLiteral("keine Audiodaten")), qPrintable(error.text()));
        QCOMPARE(folder(), QStringList({QStringLiteral("in.wav")}));
    }

    // A data chunk that claims more than the file holds: what is there is encoded, and the encoder says so.
    void truncatedData()
    {
        const QString wav = path(QStringLiteral("in.wav"));
        // The file holds 20000 stereo frames, but the data chunk declares 400000 bytes.
        QVERIFY(writeFile(wav, makeWav(44100, 2, 20000, Signal::Sine, false, 400000)));
        cLameEncoder encoder;
        QVERIFY(encoder.setWavFile(wav));
        QVERIFY(encoder.setMp3File(path(QStringLiteral("out.mp3"))));
        qint64 lastTotal = 0;
        encoder.setProgressHandler([&](qint64, qint64 total, bool&) { lastTotal = total; });
        QVERIFY(encoder.Encode());
        QVERIFY(!encoder.warning().isEmpty());
        // The total shrinks to what is actually present: 20000 frames * 2 channels = 40000
        // samples.
        QCOMPARE(lastTotal, qint64(40000));
        // Every present frame comes back: 20000 frames * 2 channels * 2 bytes = 80000 bytes.
        QCOMPARE(decodeMp3(path(QStringLiteral("out.mp3")), 2).size(), 20000 * 4);
    }

    // A refused name is not kept: the batch cannot write over the previous track's MP3 file or encode
    // the previous track's audio again.
    void refusedNamesAreNotKept()
    {
        const QString first = path(QStringLiteral("first.wav"));
        QVERIFY(writeFile(first, makeWav(44100, 2, 5000, Signal::Sine)));
        cLameEncoder encoder;
        QVERIFY(encoder.setWavFile(first));
        QVERIFY(encoder.setMp3File(path(QStringLiteral("first.mp3"))));
        QVERIFY(encoder.Encode());
        const QByteArray firstMp3 = readFile(path(QStringLiteral("first.mp3")));

        // Second track: its MP3 name exists already.
        const QString taken = path(QStringLiteral("taken.mp3"));
        QVERIFY(writeFile(taken, "keep me"));
        QVERIFY(encoder.setWavFile(first));
        EncoderError error;
        // An existing MP3 name is refused, which keeps the file "keep me" intact.
        QVERIFY(!encoder.setMp3File(taken, &error));
        QCOMPARE(error.number, 29872);
        // The name set for the first track is cleared, so a later Encode cannot write to first.mp3
        // again.
        QVERIFY(encoder.Mp3File().isEmpty());
        // Encode reports the same error again instead of using the name from the previous track.
        QVERIFY(!encoder.Encode(&error));
        QCOMPARE(error.number, 29872);
        QCOMPARE(readFile(taken), QByteArray("keep me"));
        QCOMPARE(readFile(path(QStringLiteral("first.mp3"))), firstMp3);

        // Third track: its WAV file does not exist.
        QVERIFY(!encoder.setWavFile(path(QStringLiteral("missing.wav")), &error));
        QCOMPARE(error.number, 29672);
        QVERIFY(encoder.WavFile().isEmpty());
        QVERIFY(encoder.setMp3File(path(QStringLiteral("third.mp3"))));
        QVERIFY(!encoder.Encode(&error));
        QCOMPARE(error.number, 29672);
        // Encode fails before any output is created, even though the MP3 name itself was accepted.
        QVERIFY(!QFile::exists(path(QStringLiteral("third.mp3"))));
    }

    // A file cut short while it is read is a read error, not the end of the data.
    void readerCountsRealBytes()
    {
        const QString wav = path(QStringLiteral("in.wav"));
        QVERIFY(writeFile(wav, makeWav(44100, 2, 3000, Signal::Sine)));
        cWavReader reader;
        // Read sizes here are counted in frames: AudioLength is 3000 and the first Read returns
        // 1000.
        QVERIFY(reader.setReadBufferSize(1000));
        QVERIFY(reader.setFilename(wav));
        QCOMPARE(reader.AudioLength(), qint64(3000));
        QCOMPARE(reader.Read(), qint64(1000));
        // Once reading has started, the buffer size can no longer be changed.
        QVERIFY(!reader.setReadBufferSize(10));
        // Leaves 1500 whole stereo 16-bit frames (4 bytes each) plus 2 bytes. The second read
        // starts at frame 1000 and finds only 500.5 frames.
        QVERIFY(QFile::resize(wav, 44 + 1500 * 4 + 2)); // half a frame after 1500 frames
        EncoderError error;
        // A partial frame makes Read return -1 with an error instead of a short count, and
        // ReadSize is reset to 0.
        QCOMPARE(reader.Read(&error), qint64(-1));
        QCOMPARE(error.number, 29680);
        QCOMPARE(reader.ReadSize(), 0);
    }

    // Encoders share nothing: two threads give the same bytes as one after the other.
    void parallelEncodersAgree()
    {
        const QString wav = path(QStringLiteral("in.wav"));
        QVERIFY(writeFile(wav, makeWav(44100, 2, 44100, Signal::Sine)));
        // Each call builds its own encoder; the result goes through a pointer because std::thread
        // does not return values.
        auto encodeTo = [&](const QString& name, bool* ok) {
            cLameEncoder encoder;
            *ok = encoder.setWavFile(wav) && encoder.setMp3File(path(name)) && encoder.Encode();
        };
        bool ok0 = false, ok1 = false, ok2 = false;
        // The lone encode finishes before either thread starts, so its bytes are the reference for
        // the two that run at once.
        encodeTo(QStringLiteral("alone.mp3"), &ok0);
        std::thread a(encodeTo, QStringLiteral("a.mp3"), &ok1);
        std::thread b(encodeTo, QStringLiteral("b.mp3"), &ok2);
        // Both threads are joined before their flags or files are read.
        a.join();
        b.join();
        QVERIFY(ok0 && ok1 && ok2);
        const QByteArray alone = readFile(path(QStringLiteral("alone.mp3")));
        QCOMPARE(readFile(path(QStringLiteral("a.mp3"))), alone);
        QCOMPARE(readFile(path(QStringLiteral("b.mp3"))), alone);
    }

    void version()
    {
        cLameEncoder encoder;
        const cLameEncoderVersion& v = encoder.Version();
        // The same address on a second call shows that Version returns one stored object, not a
        // new one each time.
        QCOMPARE(&encoder.Version(), &v); // made once
        QCOMPARE(v.MajorVersion(), 3);
        QVERIFY(v.HomePage().startsWith(QLatin1String("http")));
        QVERIFY(!v.ReleaseDate().isValid());
        // The lame tool of the same package names the same version.
        const QByteArray tool = run(QStringLiteral("lame"), {QStringLiteral("--version")});
        // Ties the library's version text to what the lame program prints after "version ".
        QVERIFY2(tool.contains(QByteArray("version " + v.text().toLatin1())), tool.constData());
        // text() is just "major.minor", with no patch level or suffix.
        QCOMPARE(v.text(), QStringLiteral("%1.%2").arg(v.MajorVersion()).arg(v.MinorVersion()));
    }
};

QTEST_GUILESS_MAIN(TestLameEncoder)
#include "test_LameEncoder.moc"
