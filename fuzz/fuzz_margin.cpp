// libFuzzer target: the margin file reader of recorded tracks on arbitrary bytes.
#include "recorder/MarginFile.h"
#include "recorder/WriteWavHeader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    MarginFile margin;
    if (MarginFile::parse(bytes, &margin)) {
        // Accepted records lie within the input and add up to it exactly.
        if (3 * WavHeaderSize + margin.tail.size() + margin.head.size() != bytes.size())
            __builtin_trap();
    }
    AudioFormat format;
    quint32 length = 0;
    parseWavHeader(QByteArrayView(bytes), &format, &length);
    return 0;
}
