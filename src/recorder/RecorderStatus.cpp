/*
 * Builds the recorder's status texts from RecorderTexts and counts the catalogue's recorded tracks
 * through TrackQuery. The tray tips are cut to TipLength characters. A negative track count shows
 * as 0 in the status line and as the bare caption when minimised. Free space comes from
 * QStorageInfo as -1 when the drive cannot be read, and reportText then leaves the space out.
 */
#include "recorder/RecorderStatus.h"

#include "catalogue/TrackQuery.h"
#include "catalogue/TrackRow.h"
#include "core/InterfaceLocale.h"
#include "recorder/RecorderTexts.h"

#include <QStorageInfo>

#include <algorithm>

// The count is the number of rows withFile fills; -1 only when the query itself fails.
int RecorderStatus::tracksWithFile(const QString& connectionName)
{
    QVector<TrackRow> rows;
    if (!TrackQuery(connectionName).withFile(&rows))
        return -1;
    return int(rows.size());
}

QString RecorderStatus::tipText(int tracks, bool inTrack, const QString& artist, const QString& title)
{
    QString tip;
    if (inTrack) {
        tip = RecorderTexts::tipInTrack(RecorderTexts::recorderCaption(), tracks);
        if (!artist.isEmpty())
            tip += QLatin1Char('\n') + artist + QLatin1Char('\n') + title;
    } else {
        tip = RecorderTexts::tipIdle(RecorderTexts::recorderCaption(), tracks);
    }
    // The cut comes after artist and title are added, so a long title loses its tail, not the
    // count line.
    return tip.left(TipLength);
}

QString RecorderStatus::encodingTip(const QString& position)
{
    return RecorderTexts::trayTipEncoding(position).left(TipLength);
}

QString RecorderStatus::minimisedCaption(int tracks)
{
    const QString caption = RecorderTexts::recorderCaption();
    // Zero or a failed count (-1) gives the bare caption.
    if (tracks == 1)
        return RecorderTexts::captionOneTrack(caption);
    if (tracks > 1)
        return RecorderTexts::captionTracks(caption, tracks);
    return caption;
}

QString RecorderStatus::reportText(int tracks, qint64 freeBytes)
{
    // A -1 from tracksWithFile shows as 0.
    const int shown = std::max(tracks, 0);
    if (freeBytes < 0)
        return RecorderTexts::tracksRecorded(shown);
    return RecorderTexts::tracksRecordedAndSpace(shown, InterfaceLocale::megabytes(freeBytes));
}

QString RecorderStatus::stopSummary(const QStringList& names, const QString& folder)
{
    if (names.isEmpty())
        return RecorderTexts::stopNoTrack();
    // With 7 names the first 5 are joined and moreTracks adds 2.
    constexpr int Shown = 5;
    QString list = names.mid(0, Shown).join(QStringLiteral(", "));
    if (names.size() > Shown)
        list = RecorderTexts::moreTracks(list, int(names.size()) - Shown);
    return RecorderTexts::stopTracks(int(names.size()), folder, list);
}

qint64 RecorderStatus::freeBytes(const QString& folder)
{
    QStorageInfo storage(folder);
    // An invalid or not ready volume gives -1, never a guessed size.
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}
