/*
 * Streams a sound input into the capture ring through a QAudioSource. StartCapture checks the
 * device and format, clears the ring and starts the source writing into it. streamLost, polled by
 * the caller, turns a stream that stopped on its own into a closed capture and a message.
 */
#include "recorder/AudioCapture.h"

#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "platform/AudioInputs.h"
#include "recorder/RecorderTexts.h"

#include <QAudioSource>

#include <algorithm>

AudioCapture::AudioCapture(QObject* parent)
    : QObject(parent)
{
}

qsizetype AudioCapture::fragmentBytes(const AudioFormat& format)
{
    // Bytes per fragment, rounded down to whole frames and at least one frame. For example, 44.1
    // kHz stereo 16-bit gives 176400 × 250 / 1000 = 44100 bytes, which is 11025 frames of 4 bytes.
    const qint64 frame = std::max(1, int(format.blockAlign));
    return qsizetype(
        std::max<qint64>(frame, qint64(format.bytesPerSecond) * FragmentMs / 1000 / frame * frame));
}

AudioCapture::~AudioCapture()
{
    StopCapture();
}

bool AudioCapture::StartCapture(QString* error)
{
    return StartCapture(Settings::read(SettingsKeys::Local, SettingsKeys::WaveDev).toUtf8(),
        AudioFormat::storedFlag(), error);
}

bool AudioCapture::StartCapture(const QByteArray& deviceId, int formatFlag, QString* error)
{
    // An active capture is kept as is, even if another device or format is asked for.
    if (m_active) {
        return true;
    }
    const QAudioDevice device = AudioInputs::find(deviceId);
    if (device.isNull()) {
        if (error) {
            *error = deviceId.isEmpty() ? RecorderTexts::noInputDevice()
                                        : RecorderTexts::deviceMissing(QString::fromUtf8(deviceId));
        }
        return false;
    }
    const AudioFormat format = AudioFormat::fromFlag(formatFlag);
    const QAudioFormat qtFormat = AudioInputs::qtFormat(format);
    if (!device.isFormatSupported(qtFormat)) {
        if (error) {
            *error = RecorderTexts::formatUnsupported(device.description());
        }
        return false;
    }
    m_format = format;
    // The ring starts empty for each capture; it is opened once and then stays open across
    // captures.
    m_ring.clearBuffers();
    if (!m_ring.isOpen()) {
        m_ring.open(QIODevice::WriteOnly);
    }
    m_source = std::make_unique<QAudioSource>(device, qtFormat);
    m_source->setBufferSize(fragmentBytes(format));
    m_source->start(&m_ring);
    if (m_source->error() != QAudio::NoError || m_source->state() == QAudio::StoppedState) {
        if (error) {
            *error = RecorderTexts::deviceFailed(device.description(), int(m_source->error()));
        }
        // The source is dropped again when it failed on start, leaving m_active false.
        m_source.reset();
        return false;
    }
    m_deviceName = device.description();
    m_active = true;
    return true;
}

bool AudioCapture::streamLost(QString* reason)
{
    if (!m_active || !m_source) {
        return false;
    }
    const QAudio::Error error = m_source->error();
    if (error == QAudio::NoError && m_source->state() != QAudio::StoppedState) {
        return false;
    }
    if (reason) {
        *reason = RecorderTexts::deviceLost(m_deviceName, int(error));
    }
    // Closing here clears m_active, so the loss is reported only once.
    StopCapture();
    return true;
}

void AudioCapture::StopCapture()
{
    m_active = false;
    if (m_source) {
        m_source->stop();
        m_source.reset();
    }
}
