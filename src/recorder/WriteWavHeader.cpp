/*
 * Builds, writes and reads the 44-byte canonical PCM WAV header: a RIFF chunk whose size is the
 * data length plus 36, one 16-byte "fmt " chunk and the "data" chunk head. wavHeaderBytes lays out
 * the bytes, WriteWavHeader appends them to an open device after a range check, and writeWavFile
 * puts header and data into one QSaveFile commit. writeFailure turns a failed write into a
 * full-disk or device message, and parseWavHeader reverses the layout, accepting only headers with
 * exactly these chunk ids and a consistent RIFF size.
 */
#include "recorder/WriteWavHeader.h"

#include "catalogue/CatalogueTexts.h"
#include "core/CoreTexts.h"
#include "core/SafeSave.h"
#include "recorder/RecorderTexts.h"

#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>

namespace {
// WAV fields are little-endian whatever the host order; these helpers write and read them at
// unaligned offsets.
void putU16(char* at, quint16 value)
{
    qToLittleEndian(value, at);
}
void putU32(char* at, quint32 value)
{
    qToLittleEndian(value, at);
}
quint16 u16(const char* at)
{
    return qFromLittleEndian<quint16>(at);
}
quint32 u32(const char* at)
{
    return qFromLittleEndian<quint32>(at);
}
} // namespace

QByteArray wavHeaderBytes(const AudioFormat& format, qint64 dataLength)
{
    Q_ASSERT(dataLength >= 0 && dataLength <= MaxWavDataBytes);
    QByteArray header(WavHeaderSize, '\0');
    char* p = header.data();
    memcpy(p, "RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes: "WAVE" 4 + fmt head 8 + fmt body 16 +
    // data head 8 = 36, plus the data. 60,000 data bytes give 60,036; MaxWavDataBytes keeps the
    // sum within 32 bits.
    putU32(p + 4, quint32(dataLength + 36));
    memcpy(p + 8, "WAVEfmt ", 8);
    // 16 is the length of the plain PCM fmt body, with no extension bytes.
    putU32(p + 16, 16);
    putU16(p + 20, format.formatTag);
    putU16(p + 22, format.channels);
    putU32(p + 24, format.sampleRate);
    putU32(p + 28, format.bytesPerSecond);
    putU16(p + 32, format.blockAlign);
    putU16(p + 34, format.bitsPerSample);
    memcpy(p + 36, "data", 4);
    putU32(p + 40, quint32(dataLength));
    return header;
}

bool WriteWavHeader(QIODevice* file, const AudioFormat& format, qint64 dataLength, QString* error)
{
    // Callers set the object name to the path, so messages can name the file; it stays empty when
    // unset.
    const QString name = file ? file->objectName() : QString();
    if (!file) {
        if (error) {
            *error = RecorderTexts::filenameMissing();
        }
        return false;
    }
    // The check is repeated here because the Q_ASSERT in wavHeaderBytes does not stop a release
    // build.
    if (dataLength < 0 || dataLength > MaxWavDataBytes) {
        if (error) {
            *error = RecorderTexts::tooLarge(name);
        }
        return false;
    }
    const QByteArray header = wavHeaderBytes(format, dataLength);
    if (file->write(header) != header.size()) {
        if (error) {
            *error = RecorderTexts::cannotWrite(name, file->errorString());
        }
        return false;
    }
    return true;
}

QString writeFailure(const QString& path, const QFileDevice& file, qint64 bytesNeeded)
{
    if (SafeSave::isDiskFull(path, 0, bytesNeeded)) {
        return CoreTexts::diskFull(QFileInfo(path).absolutePath(), path);
    }
    return RecorderTexts::cannotWrite(path, file.errorString());
}

bool writeWavFile(const QString& path, const AudioFormat& format, QByteArrayView data, QString* error)
{
    if (path.isEmpty()) {
        if (error) {
            *error = RecorderTexts::filenameMissing();
        }
        return false;
    }
    if (data.size() > MaxWavDataBytes) {
        if (error) {
            *error = RecorderTexts::tooLarge(path);
        }
        return false;
    }
    QSaveFile file(path);
    file.setObjectName(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) {
            *error = CatalogueTexts::cannotWrite(path, file.errorString());
        }
        return false;
    }
    // WriteWavHeader has already filled error; cancelling keeps any old file at path.
    if (!WriteWavHeader(&file, format, data.size(), error)) {
        file.cancelWriting();
        return false;
    }
    // The commit is tried only after a complete data write; either failure is reported through
    // writeFailure with the whole file's size.
    if (file.write(data.data(), data.size()) != data.size() || !file.commit()) {
        if (error) {
            *error = writeFailure(path, file, WavHeaderSize + data.size());
        }
        file.cancelWriting();
        return false;
    }
    return true;
}

bool parseWavHeader(QByteArrayView bytes, AudioFormat* format, quint32* dataLength)
{
    if (bytes.size() < WavHeaderSize) {
        return false;
    }
    const char* p = bytes.data();
    // Only this fixed layout passes: the fmt chunk right after "WAVE" with length 16 and the data
    // chunk at offset 36. A file with any other chunk before the data is refused.
    if (memcmp(p, "RIFF", 4) != 0 || memcmp(p + 8, "WAVEfmt ", 8) != 0 || u32(p + 16) != 16
        || memcmp(p + 36, "data", 4) != 0) {
        return false;
    }
    AudioFormat f;
    f.formatTag = u16(p + 20);
    f.channels = u16(p + 22);
    f.sampleRate = u32(p + 24);
    f.bytesPerSecond = u32(p + 28);
    f.blockAlign = u16(p + 32);
    f.bitsPerSample = u16(p + 34);
    // Format tag 1 is PCM; zero channels or a zero block align describe no frame.
    if (f.formatTag != 1 || f.channels == 0 || f.blockAlign == 0) {
        return false;
    }
    const quint32 length = u32(p + 40);
    // The RIFF size must equal length + 36 as the writer stores it: a length of 1,000 needs a RIFF
    // size of 1,036.
    if (u32(p + 4) != quint32(quint64(length) + 36)) {
        return false;
    }
    // Both outputs are optional and are filled only once every check has passed, so a refusal
    // leaves them untouched.
    if (format) {
        *format = f;
    }
    if (dataLength) {
        *dataLength = length;
    }
    return true;
}
