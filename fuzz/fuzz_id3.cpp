// libFuzzer target: the ID3 version 2 and version 1 readers on arbitrary bytes.
#include "encoder/Id3v1Record.h"
#include "encoder/Id3v2Parser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    TrackTags tags;
    QString reason;
    qint64 tagSize = 0;
    if (Id3v2Parser::tagSize(bytes, &tagSize, &reason)) {
        const bool ok = Id3v2Parser::parse(bytes, &tags, &reason);
        // A tag cut by the end of the input is damaged, never half read.
        if (tagSize > bytes.size() && (ok || !tags.isEmpty()))
            __builtin_trap();
        if (!ok && !tags.isEmpty())
            __builtin_trap();
    }
    Id3v1Record record;
    if (bytes.size() >= Id3v1Record::Size)
        Id3v1Record::parse(bytes.right(Id3v1Record::Size), &record);
    return 0;
}
