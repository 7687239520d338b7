#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the independent checkers of the encoder tests (mutagen through id3_tool.py, ffprobe, ffmpeg,
// sox) and writes small fixtures.
namespace EncoderTestSupport {

inline QByteArray run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    if (!p.waitForFinished(60000)) {
        if (exitCode)
            *exitCode = -1;
        return {};
    }
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput();
}

inline QString id3Tool()
{
    return QStringLiteral(KANALWERK_SOURCE_DIR "/tests/encoder/id3_tool.py");
}

// The file's tags as mutagen sees them (see id3_tool.py for the layout).
inline QJsonObject mutagenDump(const QString& path)
{
    const QByteArray json
        = run(QStringLiteral("/usr/bin/python3"), {id3Tool(), QStringLiteral("dump"), path});
    return QJsonDocument::fromJson(json).object();
}

inline bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace EncoderTestSupport
