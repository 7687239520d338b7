/*
 * Plays a written track with modPlayWave through a private PulseAudio and compares the capture
 * with the track bytes. initTestCase starts the daemon and makes a one-second stereo sweep with
 * dither. It writes the sweep with the recorder's writer as Sweep.wav with id 5. Each test loads
 * that file, sets a range, and checks either the bytes heard or the pause and resume behaviour.
 */
#include "audio/modPlayWave.h"
#include "tests/audio/AudioFixture.h"
#include "tests/support/PrivatePulseAudio.h"
#include "tests/support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace AudioFixture;

// Playback heard through a private PulseAudio: what the null sink got is what the range holds.
class test_Playback : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    PrivatePulseAudio m_pulse;
    QTemporaryDir m_dir;
    QByteArray m_track;
    QString m_path;
    // At 44100 Hz, 44100 frames last one second.
    static constexpr qint32 Frames = 44100; // one second

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<TestEnvironment>();
        QString error;
        QVERIFY2(m_pulse.start(&error), qPrintable(error));
        // A sine sweep with some noise: no stretch of it repeats, so its place in a capture is unique.
        m_track.resize(Frames * 4);
        const QByteArray dither = noise(Frames * 4, 99);
        for (qint32 f = 0; f < Frames; ++f) {
            // A linear chirp: the frequency starts at 200 Hz and rises 400 Hz per second, so it
            // reaches 600 Hz at f = 44100. The dither char shifted right by 2 adds between -32 and
            // 31.
            const double phase = 2 * M_PI * (200.0 * f / 44100 + 400.0 * f * f / (2.0 * 44100 * 44100));
            const auto left = static_cast<qint16>(12000 * std::sin(phase) + (dither.at(4 * f) >> 2));
            const auto right = static_cast<qint16>(9000 * std::cos(phase) + (dither.at(4 * f + 1) >> 2));
            qToLittleEndian(left, m_track.data() + 4 * f);
            qToLittleEndian(right, m_track.data() + 4 * f + 2);
        }
        QString writeError;
        // Written with id 5 and no head or tail, matching the id that LoadTrackAudio is given.
        QVERIFY2(writeTrack(m_dir.path(), 5, QStringLiteral("Sweep"), format(44100, 2, 16), QByteArray(),
                     m_track, QByteArray(), &writeError),
            qPrintable(writeError));
        m_path = m_dir.path() + QStringLiteral("/Sweep.wav");
    }

    void playsTheRangeOnTheDefaultOutput()
    {
        modPlayWave player;
        player.setRecordingFolder(m_dir.path());
        QVERIFY(player.LoadTrackAudio(m_path, 5, false, false));
        // Frames 11025 to 33075 run from 0.25 s to 0.75 s, which is 22050 frames, or 88200 bytes
        // starting at byte 44100.
        player.setPlayStart(11025);
        player.setPlayEnd(33075);
        QSignalSpy finished(&player, &modPlayWave::playbackFinished);
        QVERIFY(m_pulse.startRecording());
        QString error;
        QVERIFY2(player.StartPlayback(&error), qPrintable(error));
        QVERIFY(player.Playing());
        QVERIFY(finished.wait(5000));
        QVERIFY(!player.Playing());
        QCOMPARE(finished.size(), 1);
        // Gives the last played audio time to reach parec before recording stops.
        QTest::qWait(300);
        const QByteArray heard = m_pulse.stopRecording();
        player.ClosePlayback();

        const QByteArray played = m_track.mid(11025 * 4, 22050 * 4);
        // The sink and the track share the rate and the format, so the range must appear
        // unchanged. Its first 512 bytes locate it, then the whole range is compared.
        const qsizetype at = heard.indexOf(played.left(512));
        QVERIFY2(at >= 0, "the start of the range was not heard");
        QCOMPARE(heard.mid(at, played.size()), played);
        // Nothing of the track outside the range was played.
        QCOMPARE(heard.indexOf(m_track.mid(33075 * 4, 512)), -1);
        QCOMPARE(heard.indexOf(m_track.mid(11025 * 4 - 512, 512)), -1);
    }

    void stopAndPause()
    {
        modPlayWave player;
        player.setRecordingFolder(m_dir.path());
        QVERIFY(player.LoadTrackAudio(m_path, 5, false, false));
        player.setPlayStart(0);
        player.setPlayEnd(Frames);
        QSignalSpy finished(&player, &modPlayWave::playbackFinished);
        QVERIFY(player.StartPlayback());
        QTest::qWait(300);
        // Pausing moves PlayStart to the paused frame, which must lie strictly inside the track,
        // and the next StartPlayback resumes from there.
        player.PausePlayback();
        const qint32 paused = player.PlayStart();
        QVERIFY2(paused > 0 && paused < Frames, qPrintable(QString::number(paused)));
        QTRY_VERIFY(!player.Playing());
        // Playing on from the paused position to the end.
        QVERIFY(player.StartPlayback());
        QVERIFY(player.Playing());
        QTest::qWait(100);
        player.StopPlayback();
        QVERIFY(!player.Playing());
        QVERIFY(player.PlaybackPosition() >= paused);
        player.ClosePlayback();
        // Closing playback leaves the track loaded.
        QVERIFY(player.Loaded());
    }
};

QTEST_GUILESS_MAIN(test_Playback)
#include "test_Playback.moc"
