#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

// A numbered error of the encoder classes: base plus code, a source ("kanalwerk.<label>") and the
// description, as the encoding window shows them.
struct EncoderError
{
    enum Base
    {
        WavReaderBase = 29670,
        LameBase = 29770,
        Mp3WriterBase = 29870,
    };

    int number = 0;
    QString source;
    QString description;
    // The German text a user reads: what is wrong with which file and what to do (empty: the description).
    QString message;
    // errno of a failed system call, e.g. ENOSPC for a full disk.
    int systemError = 0;

    bool isSet() const { return number != 0; }
    QString text() const
    {
        return QStringLiteral("%1 (%2, %3)")
            .arg(message.isEmpty() ? description : message, source)
            .arg(number);
    }

    static EncoderError make(int base, int code, const QString& label, const QString& description)
    {
        // Worked out once; encoders on worker threads only read it.
        static const QString program = QCoreApplication::instance()
            ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
            : QStringLiteral("kanalwerk");
        return {base + code, program + QLatin1Char('.') + label, description, QString(), 0};
    }
};

// Sets *error when the caller wants it; returns false so that `return fail(...)` reads naturally.
inline bool setEncoderError(EncoderError* error, const EncoderError& value)
{
    if (error)
        *error = value;
    return false;
}
