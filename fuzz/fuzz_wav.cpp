// libFuzzer target: the RIFF chunk walk and the encoder's WAV reader on arbitrary bytes.
#include "encoder/cWavReader.h"
#include "platform/WavLayout.h"

#include <QBuffer>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    WavLayout layout;
    if (WavLayout::read(&buffer, &layout)) {
        // The data found always lies within the input.
        if (layout.dataOffset < 0 || layout.dataSize < 0
            || layout.dataOffset + layout.dataSize > bytes.size())
            __builtin_trap();
    }

    // The reader works on a file: one per fuzzing process, rewritten for every input.
    static const QString path = QStringLiteral("/dev/shm/kanalwerk-fuzz-wav-%1.wav").arg(::getpid());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return 0;
    file.close();
    cWavReader reader;
    reader.setReadBufferSize(1152);
    if (reader.OpenFile(path)) {
        qint64 frames = 0;
        for (qint64 n; (n = reader.Read()) > 0;)
            frames += n;
        if (frames != reader.AudioLength())
            __builtin_trap();
    }
    return 0;
}
