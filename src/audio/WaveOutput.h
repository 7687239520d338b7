#pragma once

#include "platform/AudioFormat.h"

#include <QBuffer>
#include <QByteArray>
#include <QObject>

#include <memory>

class QAudioSink;

// One range of PCM played once on the system's default output.
class WaveOutput : public QObject
{
    Q_OBJECT
public:
    explicit WaveOutput(QObject* parent = nullptr);
    ~WaveOutput() override;

    bool start(const AudioFormat& format, const QByteArray& data, QString* error = nullptr);
    // Bytes the output has taken so far; -1 when nothing is open.
    qint64 processedBytes() const;
    void stop();
    void close();

signals:
    // The output returned the range: played to its end, or stopped.
    void done();

private:
    void onStateChanged();

    std::unique_ptr<QAudioSink> m_sink;
    QBuffer m_buffer;
    QByteArray m_data;
    quint32 m_bytesPerSecond = 0;
    bool m_doneSent = false;
};
