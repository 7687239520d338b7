#pragma once

#include "platform/AudioFormat.h"
#include "recorder/CaptureRing.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QAudioSource;

// Opens the sound input "wavedev" names in the "wavefmt" format and keeps the capture ring filled from it.
// The recorder scans the ring when it reports a full buffer, and on a slow timer besides.
class AudioCapture : public QObject
{
    Q_OBJECT

public:
    // The sound server hands the audio over in fragments of this length: each is a wake-up of the
    // program, so fewer and larger ones cost less CPU than the server's 50 ms. The ring holds far more
    // (about 4 s at 44.1 kHz stereo), and the naming's cuts only fall that much earlier, into the pause.
    static constexpr int FragmentMs = 250;
    static qsizetype fragmentBytes(const AudioFormat& format);

    explicit AudioCapture(QObject* parent = nullptr);
    ~AudioCapture() override;

    // True when capture runs (also when it already ran); false with the reason when the device cannot be
    // opened.
    bool StartCapture(QString* error);
    // Same with an explicit device id and format flag (the stored ones are read by the first form).
    bool StartCapture(const QByteArray& deviceId, int formatFlag, QString* error);
    // Stops and closes; safe when already closed.
    void StopCapture();

    bool CaptureActive() const { return m_active; }
    // True once when the running stream has ended by itself (sound server gone, device unplugged); the
    // capture is then closed and reason says so in the user's words.
    bool streamLost(QString* reason);
    const AudioFormat& format() const { return m_format; }
    CaptureRing& ring() { return m_ring; }

private:
    CaptureRing m_ring;
    std::unique_ptr<QAudioSource> m_source;
    AudioFormat m_format;
    QString m_deviceName;
    bool m_active = false;
};
