#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <cmath>
#include <functional>

// Runs the independent checkers of the encoder tests (mutagen through id3_tool.py, ffprobe, ffmpeg,
// sox) and writes small fixtures.
namespace EncoderTestSupport {

inline QByteArray run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    if (!p.waitForFinished(60000)) {
        if (exitCode)
            *exitCode = -1;
        return {};
    }
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput();
}

inline QString id3Tool()
{
    return QStringLiteral(KANALWERK_SOURCE_DIR "/tests/encoder/id3_tool.py");
}

// The file's tags as mutagen sees them (see id3_tool.py for the layout).
inline QJsonObject mutagenDump(const QString& path)
{
    const QByteArray json
        = run(QStringLiteral("/usr/bin/python3"), {id3Tool(), QStringLiteral("dump"), path});
    return QJsonDocument::fromJson(json).object();
}

inline bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

enum class Signal
{
    Sine, // 440 Hz left, 660 Hz right, half of full scale
    Silence,
};

inline qint16 sampleAt(Signal signal, qint64 frame, int channel, int rate)
{
    if (signal == Signal::Silence)
        return 0;
    const double frequency = channel == 0 ? 440.0 : 660.0;
    return qint16(std::lround(16383.0 * std::sin(2.0 * M_PI * frequency * double(frame) / rate)));
}

// A 16-bit PCM WAV file of our own making; `listChunk` puts a LIST chunk (odd-sized) before the data,
// `declaredExtra` makes the data chunk claim more bytes than follow.
inline QByteArray makeWav(qint64 rate, int channels, qint64 frames, Signal signal, bool listChunk = false,
    quint32 declaredExtra = 0, int bits = 16, int formatTag = 1)
{
    auto le16 = [](quint16 v) {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    auto le32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    QByteArray data;
    data.reserve(frames * channels * 2);
    for (qint64 i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            data += le16(quint16(sampleAt(signal, i, c, int(qMin<qint64>(rate, 1 << 30)))));
    }
    const int align = channels * bits / 8;
    QByteArray body = "WAVE" + QByteArray("fmt ") + le32(16) + le16(quint16(formatTag))
        + le16(quint16(channels)) + le32(quint32(rate)) + le32(quint32(rate * align)) + le16(quint16(align))
        + le16(quint16(bits));
    if (listChunk)
        body += QByteArray("LIST") + le32(13) + QByteArray("INFOISFT\x01\0\0\0X", 13) + '\0';
    body += QByteArray("data") + le32(quint32(data.size()) + declaredExtra) + data;
    return "RIFF" + le32(quint32(body.size())) + body;
}

// Decodes an MP3 file with ffmpeg into interleaved 16-bit samples.
inline QByteArray decodeMp3(const QString& path, int channels)
{
    return run(QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-f"),
            QStringLiteral("s16le"), QStringLiteral("-ac"), QString::number(channels), QStringLiteral("-")});
}

inline double rms(const QByteArray& pcm)
{
    const qint64 n = pcm.size() / 2;
    if (n == 0)
        return 0.0;
    double sum = 0.0;
    for (qint64 i = 0; i < n; ++i) {
        const double v = qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
        sum += v * v;
    }
    return std::sqrt(sum / double(n));
}

// ffprobe's view of the first audio stream and the container: sample_rate, channels, bit_rate, duration.
inline QJsonObject probe(const QString& path)
{
    const QByteArray json = run(QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"),
            QStringLiteral("json"), QStringLiteral("-show_streams"), QStringLiteral("-show_format"), path});
    const QJsonObject all = QJsonDocument::fromJson(json).object();
    QJsonObject result = all.value(QStringLiteral("format")).toObject();
    const QJsonObject stream = all.value(QStringLiteral("streams")).toArray().first().toObject();
    for (auto it = stream.begin(); it != stream.end(); ++it)
        result.insert(QStringLiteral("stream_") + it.key(), it.value());
    return result;
}

} // namespace EncoderTestSupport
