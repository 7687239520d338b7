/*
 * Plays a block of PCM through the system's default audio output with Qt's audio sink, which reads
 * from an in-memory buffer over the kept bytes. start replaces any playback that is running.
 * processedBytes turns the sink's elapsed time into a byte position in the data. done is emitted
 * once per start, when the sink goes idle or stops.
 */
#include "audio/WaveOutput.h"

#include "audio/AudioTexts.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

WaveOutput::WaveOutput(QObject* parent)
    : QObject(parent)
{
}

WaveOutput::~WaveOutput()
{
    close();
}

bool WaveOutput::start(const AudioFormat& format, const QByteArray& data, QString* error)
{
    close();
    QAudioFormat audioFormat;
    audioFormat.setSampleRate(static_cast<int>(format.sampleRate));
    audioFormat.setChannelCount(format.channels);
    if (format.bitsPerSample == 8) {
        audioFormat.setSampleFormat(QAudioFormat::UInt8);
    } else if (format.bitsPerSample == 16) {
        audioFormat.setSampleFormat(QAudioFormat::Int16);
    }
    // Format tag 1 is WAVE PCM. 8-bit maps to unsigned samples and 16-bit to signed ones; any
    // other width leaves the format Unknown, which is refused here.
    if (format.formatTag != 1 || (format.channels != 1 && format.channels != 2) || format.sampleRate == 0
        || audioFormat.sampleFormat() == QAudioFormat::Unknown) {
        if (error) {
            *error = AudioTexts::unsupportedFormat();
        }
        return false;
    }
    // Always the default output: the recorder's input device number means nothing here.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        if (error) {
            *error = AudioTexts::noOutput();
        }
        return false;
    }
    m_sink = std::make_unique<QAudioSink>(device, audioFormat);
    // The sink reports on the thread it lives on; the owner hears of it through a queued signal.
    connect(m_sink.get(), &QAudioSink::stateChanged, this, &WaveOutput::onStateChanged);
    m_data = data;
    // The buffer reads from m_data, so the data must stay until the sink is gone; close stops the
    // sink before clearing it.
    m_buffer.setBuffer(&m_data);
    m_buffer.open(QIODevice::ReadOnly);
    m_bytesPerSecond = format.sampleRate * format.blockAlign;
    m_doneSent = false;
    m_sink->start(&m_buffer);
    // A sink that is already stopped right after start never got going; its error code goes into
    // the message.
    if (m_sink->error() != QAudio::NoError || m_sink->state() == QAudio::StoppedState) {
        if (error) {
            *error = AudioTexts::outputFailed(static_cast<int>(m_sink->error()));
        }
        close();
        return false;
    }
    return true;
}

qint64 WaveOutput::processedBytes() const
{
    if (!m_sink) {
        return -1;
    }
    // Elapsed microseconds times bytes per second: 44100 Hz stereo 16-bit is 176400 bytes a
    // second, so 500000 µs is 88200 bytes, bounded by the data's size.
    const qint64 bytes = m_sink->processedUSecs() * static_cast<qint64>(m_bytesPerSecond) / 1000000;
    return qBound<qint64>(0, bytes, m_data.size());
}

void WaveOutput::stop()
{
    if (m_sink) {
        // The sink is kept, so its change to the stopped state still reaches onStateChanged and
        // emits done.
        m_sink->stop();
    }
}

void WaveOutput::close()
{
    if (m_sink) {
        // Disconnecting first keeps the stop below from emitting done for a playback that is being
        // discarded.
        disconnect(m_sink.get(), nullptr, this, nullptr);
        m_sink->stop();
        m_sink.reset();
    }
    m_buffer.close();
    m_data.clear();
}

void WaveOutput::onStateChanged()
{
    if (!m_sink || m_doneSent) {
        return;
    }
    const QAudio::State state = m_sink->state();
    // Idle means the buffer ran dry at the end of the data.
    if (state == QAudio::IdleState || state == QAudio::StoppedState) {
        m_doneSent = true;
        emit done();
    }
}
