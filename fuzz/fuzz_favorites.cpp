// libFuzzer target: the favourites file parser on arbitrary bytes. Built only with -DKANALWERK_FUZZ=ON and
// clang.
#include "catalogue/Favorites.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Favorites::Content content;
    Favorites::ParseError error;
    if (Favorites::parse(&buffer, &content, &error)) {
        // A parsed file holds only values; a refused one holds nothing.
        if (content.values.isEmpty() && content.searchKeys)
            __builtin_trap();
    } else if (!content.values.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
