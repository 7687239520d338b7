#include "recorder/RecorderStatus.h"

#include "catalogue/TrackQuery.h"
#include "catalogue/TrackRow.h"
#include "recorder/RecorderTexts.h"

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
        tip = RecorderTexts::tipInTrack(caption, tracks);
        if (!artist.isEmpty())
            tip += QLatin1Char('\n') + artist + QLatin1Char('\n') + title;
    } else {
        tip = RecorderTexts::tipIdle(caption, tracks);
    }
    return tip.left(TipLength);
}

QString RecorderStatus::encodingTip(const QString& message, const QString& position)
{
    const QString tip = RecorderTexts::tipEncoding(message, position);
    return tip.left(TipLength);
}

QString RecorderStatus::minimisedCaption(const QString& caption, int tracks)
{
    if (tracks == 1)
        return RecorderTexts::captionOneTrack(caption);
    if (tracks > 1)
        return RecorderTexts::captionTracks(caption, tracks);
    return caption;
}

QString RecorderStatus::reportText(
    const QString& countText, int tracks, const QString& spaceText, qint64 freeBytes)
{
    QString text = countText + QString::number(std::max(tracks, 0));
    if (freeBytes >= 0)
        text += spaceText + RecorderTexts::freeMegabytes(QLocale::system().toString(freeBytes / 1048576));
    return text;
}

qint64 RecorderStatus::freeBytes(const QString& folder)
{
    QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}
