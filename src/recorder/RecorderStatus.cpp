#include "RecorderStatus.h"

#include "TrackQuery.h"
#include "TrackRow.h"

#include <QLocale>
#include <QStorageInfo>

#include <algorithm>

int RecorderStatus::tracksWithFile(const QString& connectionName)
{
    QVector<TrackRow> rows;
    if (!TrackQuery(connectionName).withFile(&rows))
        return -1;
    return int(rows.size());
}

QString RecorderStatus::tipText(
    const QString& caption, int tracks, bool inTrack, const QString& artist, const QString& title)
{
    QString tip;
    if (inTrack) {
        tip = caption + QStringLiteral("\nTracks: ") + QString::number(tracks);
        if (!artist.isEmpty())
            tip += QLatin1Char('\n') + artist + QLatin1Char('\n') + title;
    } else {
        tip = QStringLiteral("Kanalwerk (") + caption + QStringLiteral(")\nTracks: ")
            + QString::number(tracks) + QLatin1Char(' ');
    }
    return tip.left(TipLength);
}

QString RecorderStatus::encodingTip(const QString& message, const QString& position)
{
    const QString tip = QStringLiteral("Kanalwerk\n") + message + position + QLatin1Char(')');
    return tip.left(TipLength);
}

QString RecorderStatus::minimisedCaption(const QString& caption, int tracks)
{
    if (tracks == 1)
        return caption + QStringLiteral(" - 1 Track");
    if (tracks > 1)
        return caption + QStringLiteral(" - ") + QString::number(tracks) + QStringLiteral(" Tracks");
    return caption;
}

QString RecorderStatus::reportText(
    const QString& countText, int tracks, const QString& spaceText, qint64 freeBytes)
{
    QString text = countText + QString::number(std::max(tracks, 0));
    if (freeBytes >= 0)
        text += spaceText + QLocale::system().toString(freeBytes / 1048576) + QStringLiteral(" MByte");
    return text;
}

qint64 RecorderStatus::freeBytes(const QString& folder)
{
    QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}
