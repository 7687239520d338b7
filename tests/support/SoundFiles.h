#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Sound fixtures made with sox, and sox's reading of sound files (an independent reader of ours).
namespace SoundFiles {
// Raw signed 16-bit PCM of `seconds` from sox's "synth" with `synth` (e.g. {"sine", "440"}) and any
// further effects; empty when sox fails.
QByteArray soxSynth(quint32 rate, int channels, double seconds, const QStringList& synth);
// The sample bytes of a sound file as sox reads them; "sox failed" when it cannot.
QByteArray soxRaw(const QString& path);
// Writes `input` again as `output` with sox, `outputOptions` (e.g. {"-e", "floating-point"}) before it.
bool soxConvert(const QString& input, const QStringList& outputOptions, const QString& output);
} // namespace SoundFiles
