#include "tests/audio/WaveEditFixture.h"
#include "tests/support/PrivatePulseAudio.h"

#include <QPushButton>
#include <QtTest>

// The wave editor plays through a private PulseAudio: the selection is what the null sink hears, and
// with a mixer the volume control is shown.
class test_WaveEditPlay : public QObject
{
    Q_OBJECT

    PrivatePulseAudio m_pulse;

private slots:
    void playsTheSelection()
    {
        QString error;
        QVERIFY2(m_pulse.start(&error), qPrintable(error));
        WaveEditFixture f;
        QVERIFY2(f.setUp(&error), qPrintable(error));
        f.window()->findChild<QPushButton*>(QStringLiteral("cmdWaveEdit"))->click();
        frmWaveEdit* editor = frmWaveEdit::find(f.window());
        QVERIFY(editor);
        QVERIFY(editor->volumeShown());
        // Half a second from the middle of the track.
        editor->state().SelStart = WaveEditFixture::Head + 11025;
        editor->state().SelEnd = WaveEditFixture::Head + 22050;
        editor->DrawWaves();
        QVERIFY(m_pulse.startRecording());
        editor->findChild<QPushButton*>(QStringLiteral("CmdPlay"))->click();
        QCOMPARE(editor->buttonMask(), WaveEditState::PlayingMask);
        // The selection's end stops the playback and the buttons return to idle.
        QTRY_COMPARE_WITH_TIMEOUT(editor->buttonMask(), WaveEditState::IdleFirst, 10000);
        QTest::qWait(300);
        const QByteArray heard = m_pulse.stopRecording();
        editor->close();

        // The null sink runs at 44.1 kHz and the 22.05 kHz selection arrives resampled, so count loud
        // frames instead of comparing bytes: half a second of the sweep, not the whole three seconds.
        qint64 loud = 0;
        for (qsizetype i = 0; i + 4 <= heard.size(); i += 4) {
            loud += std::abs(qFromLittleEndian<qint16>(heard.constData() + i)) > 2000;
        }
        // The same count over the selection itself, scaled to the sink's rate.
        const QByteArray selection = f.atRow(0).all.mid((WaveEditFixture::Head + 11025) * 4, 11025 * 4);
        qint64 expected = 0;
        for (qsizetype i = 0; i + 4 <= selection.size(); i += 4) {
            expected += 2 * (std::abs(qFromLittleEndian<qint16>(selection.constData() + i)) > 2000);
        }
        qInfo() << "loud frames heard" << loud << "of" << expected;
        QVERIFY2(loud > expected * 9 / 10 && loud < expected * 11 / 10, qPrintable(QString::number(loud)));
    }
};

QTEST_MAIN(test_WaveEditPlay)
#include "test_WaveEditPlay.moc"
