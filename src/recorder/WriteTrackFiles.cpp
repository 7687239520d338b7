#include "recorder/WriteTrackFiles.h"

#include "catalogue/CatalogueTexts.h"
#include "recorder/MarginFile.h"
#include "recorder/RecorderTexts.h"
#include "recorder/WriteWavHeader.h"

#include <QFile>
#include <QSaveFile>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "audio words are written as they lie in memory");

bool WriteTrackFiles(const QString& folder, qint64 trackId, const QString& baseName,
    const AudioFormat& format, std::span<const qint16> track, std::span<const qint16> tail,
    std::span<const qint16> head, QString* error)
{
    const qint64 trackBytes = qint64(track.size()) * 2;
    const QString trackPath = folder + QLatin1Char('/') + baseName + QStringLiteral(".wav");
    const QString marginPath = MarginFile::path(folder, trackId);
    if (trackBytes > MaxWavDataBytes) {
        if (error) {
            *error = RecorderTexts::tooLarge(trackPath);
        }
        return false;
    }
    QByteArray margin;
    if (!MarginFile::bytes(format, tail, head, qint64(track.size()), &margin, error)) {
        return false;
    }

    QSaveFile marginFile(marginPath);
    QSaveFile trackFile(trackPath);
    trackFile.setObjectName(trackPath);
    const auto fail = [&](QSaveFile& file, const QString& text) {
        if (error) {
            *error = text.arg(file.fileName(), file.errorString());
        }
        marginFile.cancelWriting();
        trackFile.cancelWriting();
        return false;
    };
    if (!marginFile.open(QIODevice::WriteOnly)) {
        return fail(marginFile, CatalogueTexts::cannotWrite());
    }
    if (marginFile.write(margin) != margin.size()) {
        return fail(marginFile, RecorderTexts::cannotWrite());
    }
    if (!trackFile.open(QIODevice::WriteOnly)) {
        return fail(trackFile, CatalogueTexts::cannotWrite());
    }
    if (!WriteWavHeader(&trackFile, format, trackBytes, error)) {
        marginFile.cancelWriting();
        trackFile.cancelWriting();
        return false;
    }
    if (trackFile.write(reinterpret_cast<const char*>(track.data()), trackBytes) != trackBytes) {
        return fail(trackFile, RecorderTexts::cannotWrite());
    }
    // Both complete: rename the margin first; if the track's rename fails, take the margin back.
    if (!marginFile.commit()) {
        return fail(marginFile, RecorderTexts::cannotWrite());
    }
    if (!trackFile.commit()) {
        if (error) {
            *error = RecorderTexts::cannotWrite(trackPath, trackFile.errorString());
        }
        QFile::remove(marginPath);
        return false;
    }
    return true;
}
