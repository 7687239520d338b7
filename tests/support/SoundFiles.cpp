/*
 * Runs sox for sound fixtures: each function builds sox's argument list, runs it through
 * runProcess, and turns a failed run into its own result, which is empty bytes, the text "sox
 * failed" or false.
 */
#include "tests/support/SoundFiles.h"

#include "tests/support/Processes.h"

namespace SoundFiles {

QByteArray soxSynth(quint32 rate, int channels, double seconds, const QStringList& synth)
{
    // -n gives sox no input file, and "-t raw -" sends headerless 16-bit signed samples to stdout,
    // so sox.out is the bare PCM; the length is printed with six decimals, and `synth` follows
    // "synth" so it supplies the waveform and any further effects.
    const ProcessResult sox = runProcess(QStringLiteral("sox"),
        QStringList{QStringLiteral("-n"), QStringLiteral("-r"), QString::number(rate), QStringLiteral("-c"),
            QString::number(channels), QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("-e"),
            QStringLiteral("signed-integer"), QStringLiteral("-t"), QStringLiteral("raw"),
            QStringLiteral("-"), QStringLiteral("synth"), QString::number(seconds, 'f', 6)}
            + synth);
    return sox.ok() ? sox.out : QByteArray();
}

QByteArray soxRaw(const QString& path)
{
    const ProcessResult sox = runProcess(
        QStringLiteral("sox"), {path, QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-")});
    return sox.ok() ? sox.out : QByteArray("sox failed");
}

bool soxConvert(const QString& input, const QStringList& outputOptions, const QString& output)
{
    return runProcess(QStringLiteral("sox"), QStringList{input} + outputOptions + QStringList{output}).ok();
}

} // namespace SoundFiles
