#pragma once

#include "platform/AudioFormat.h"
#include "recorder/WriteTrackFiles.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QtEndian>

#include <span>
#include <vector>

// Track fixtures written by the recorder's own writer, and an independent reading of their samples.
namespace AudioFixture {

inline AudioFormat format(quint32 rate, int channels, int bits)
{
    return AudioFormat::fromFlag(AudioFormat::flagFor(rate, channels, bits));
}

// Deterministic noise bytes; a whole number of 16-bit words.
inline QByteArray noise(qsizetype bytes, quint32 seed)
{
    QByteArray out(bytes, '\0');
    quint32 x = seed * 2654435761u + 1;
    for (char& c : out) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    return out;
}

inline std::vector<qint16> words(const QByteArray& bytes)
{
    std::vector<qint16> out(static_cast<std::size_t>(bytes.size() / 2));
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
    }
    return out;
}

inline bool writeTrack(const QString& folder, qint64 id, const QString& base, const AudioFormat& format,
    const QByteArray& head, const QByteArray& track, const QByteArray& tail, QString* error)
{
    const std::vector<qint16> t = words(track);
    const std::vector<qint16> h = words(head);
    const std::vector<qint16> l = words(tail);
    return WriteTrackFiles(folder, id, base, format, std::span<const qint16>(t), std::span<const qint16>(l),
        std::span<const qint16>(h), error);
}

// Channel `channel` of frame `frame` in raw PCM bytes, scaled to [-1, 1).
inline double sampleAt(const QByteArray& pcm, const AudioFormat& format, qint64 frame, int channel)
{
    const qint64 at = frame * format.blockAlign + channel * (format.bitsPerSample / 8);
    if (format.bitsPerSample == 16) {
        return qFromLittleEndian<qint16>(pcm.constData() + at) / 32768.0;
    }
    return (static_cast<quint8>(pcm.at(at)) - 128) / 128.0;
}

} // namespace AudioFixture
