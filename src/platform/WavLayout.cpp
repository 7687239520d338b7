/*
 * Finds where a WAV file keeps its format and its samples. readFile opens the path and passes the
 * device to read. read checks for a RIFF header of form WAVE, then walks the chunks with
 * RiffReader until it has seen both a "fmt " and a "data" chunk. Every failure goes through fail,
 * which fills the optional error code and the German text that describe gives for it.
 */
#include "platform/WavLayout.h"

#include "platform/PlatformTexts.h"
#include "platform/RiffReader.h"

#include <QFile>

namespace {
// Always returns false, so callers can return its result directly; either output pointer may be
// null.
bool fail(WavLayout::Error code, WavLayout::Error* error, QString* detail)
{
    if (error)
        *error = code;
    if (detail)
        *detail = WavLayout::describe(code);
    return false;
}
} // namespace

bool WavLayout::read(QIODevice* device, WavLayout* layout, Error* error, QString* detail)
{
    RiffReader riff(device);
    QByteArray form;
    if (!riff.readHeader(&form) || form != "WAVE")
        return fail(Error::NotWave, error, detail);

    bool haveFormat = false;
    bool haveData = false;
    RiffReader::Chunk chunk;
    while (riff.nextChunk(&chunk)) {
        if (chunk.id == "fmt ") {
            // A format chunk cut off by the end of the file is refused rather than parsed from
            // partial bytes.
            if (chunk.truncated() || !device->seek(chunk.dataOffset))
                return fail(Error::BadFormat, error, detail);
            // Only the first 40 bytes can matter (the extensible record).
            if (!AudioFormat::parse(device->read(qMin<qint64>(chunk.size, 40)), &layout->format))
                return fail(Error::BadFormat, error, detail);
            haveFormat = true;
        } else if (chunk.id == "data" && !haveData) {
            layout->dataOffset = chunk.dataOffset;
            layout->dataSize = chunk.size;
            layout->declaredDataSize = chunk.declaredSize;
            haveData = true;
        }
        // A "data" chunk before "fmt " is unusual but legal: keep walking for the format.
        if (haveFormat && haveData) {
            // On success only `error` is set; `detail` is left as it was.
            if (error)
                *error = Error::NoError;
            return true;
        }
    }
    // Without both chunks, a missing data chunk is reported only when a format was found;
    // otherwise the missing format is reported.
    return fail(haveFormat ? Error::NoData : Error::NoFormat, error, detail);
}

bool WavLayout::readFile(const QString& path, WavLayout* layout, Error* error, QString* detail)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(Error::OpenFailed, error, detail);
    return read(&file, layout, error, detail);
}

QString WavLayout::describe(Error error)
{
    switch (error) {
    case Error::NoError:
        return {};
    case Error::OpenFailed:
        return PlatformTexts::wavOpenFailed();
    case Error::NotWave:
        return PlatformTexts::wavNotWave();
    case Error::NoFormat:
        return PlatformTexts::wavNoFormat();
    case Error::BadFormat:
        return PlatformTexts::wavBadFormat();
    case Error::NoData:
        return PlatformTexts::wavNoData();
    }
    return {};
}
