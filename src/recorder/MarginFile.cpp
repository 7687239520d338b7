/*
 * Builds, writes and reads a margin file: a WAV-headed tail record, a WAV-headed head record, then
 * a last header with no audio that states the track's data length. bytes assembles that layout,
 * write stores it through QSaveFile, and parse accepts exactly that layout back.
 */
#include "recorder/MarginFile.h"

#include "catalogue/CatalogueTexts.h"
#include "core/CoreTexts.h"
#include "recorder/RecorderTexts.h"
#include "recorder/WriteWavHeader.h"

#include <QFile>
#include <QSaveFile>

QString MarginFile::fileName(qint64 trackId)
{
    // Track id 42 gives "_42.wav".
    return QStringLiteral("_") + QString::number(trackId) + QStringLiteral(".wav");
}

QString MarginFile::path(const QString& folder, qint64 trackId)
{
    return folder + QLatin1Char('/') + fileName(trackId);
}

bool MarginFile::bytes(const AudioFormat& format, std::span<const qint16> tail, std::span<const qint16> head,
    qint64 trackWords, QByteArray* out, QString* error)
{
    const qint64 tailBytes = qint64(tail.size()) * 2;
    const qint64 headBytes = qint64(head.size()) * 2;
    const qint64 trackBytes = trackWords * 2;
    // Each length is checked against the WAV data limit, since each goes into a header of its own.
    if (tailBytes > MaxWavDataBytes || headBytes > MaxWavDataBytes || trackBytes > MaxWavDataBytes
        || trackWords < 0) {
        if (error) {
            *error = RecorderTexts::tooLarge(QStringLiteral("_.wav"));
        }
        return false;
    }
    QByteArray data;
    // Room for three headers, but only tail and head carry audio.
    data.reserve(3 * WavHeaderSize + tailBytes + headBytes);
    data += wavHeaderBytes(format, tailBytes);
    data.append(reinterpret_cast<const char*>(tail.data()), tailBytes);
    data += wavHeaderBytes(format, headBytes);
    data.append(reinterpret_cast<const char*>(head.data()), headBytes);
    // The third header states the track's length but is followed by no data.
    data += wavHeaderBytes(format, trackBytes);
    *out = std::move(data);
    return true;
}

bool MarginFile::write(const QString& filePath, QString* error) const
{
    const auto words = [](const QByteArray& b) {
        // An odd trailing byte of tail or head is dropped when they are viewed as words.
        return std::span<const qint16>(reinterpret_cast<const qint16*>(b.constData()), size_t(b.size() / 2));
    };
    QByteArray data;
    // The length is halved to words here and doubled in bytes, so an odd trackDataLength loses one
    // byte.
    if (!bytes(format, words(tail), words(head), trackDataLength / 2, &data, error)) {
        return false;
    }
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) {
            *error = CatalogueTexts::cannotWrite(filePath, file.errorString());
        }
        return false;
    }
    // QSaveFile renames onto filePath only on commit, so a failure leaves any earlier file
    // unchanged.
    if (file.write(data) != data.size() || !file.commit()) {
        if (error) {
            *error = writeFailure(filePath, file, data.size());
        }
        file.cancelWriting();
        return false;
    }
    return true;
}

bool MarginFile::parse(const QByteArray& data, MarginFile* out)
{
    qint64 at = 0;
    QByteArray records[2];
    AudioFormat format;
    for (QByteArray& record : records) {
        quint32 length = 0;
        if (!parseWavHeader(QByteArrayView(data.constData() + at, data.size() - at), &format, &length)
            || data.size() - at - WavHeaderSize < qint64(length)) {
            return false;
        }
        record = data.mid(at + WavHeaderSize, length);
        at += WavHeaderSize + qint64(length);
    }
    quint32 trackLength = 0;
    if (!parseWavHeader(QByteArrayView(data.constData() + at, data.size() - at), &format, &trackLength)
        || data.size() != at + WavHeaderSize) {
        return false;
    }
    // A null `out` only validates.
    if (out) {
        out->format = format;
        out->tail = records[0];
        out->head = records[1];
        out->trackDataLength = trackLength;
    }
    return true;
}

bool MarginFile::read(const QString& filePath, MarginFile* out, QString* error)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = CoreTexts::cannotReadBecause(filePath, file.errorString());
        }
        return false;
    }
    if (!parse(file.readAll(), out)) {
        if (error) {
            *error = RecorderTexts::notMarginFile(filePath);
        }
        return false;
    }
    return true;
}
