/*
 * Writes one finished track as two files, the margin file built by MarginFile and the WAV track
 * file, each through its own QSaveFile so that it appears under its final name only on commit. The
 * size limit and the margin bytes are checked before any file is opened. Then the margin is
 * written, then the track's header and words, and only when both are complete are they committed,
 * margin first. Any failure before the commits cancels both save files, and a failed track commit
 * deletes the margin that was already renamed.
 */
#include "recorder/WriteTrackFiles.h"

#include "catalogue/CatalogueTexts.h"
#include "recorder/MarginFile.h"
#include "recorder/RecorderTexts.h"
#include "recorder/WriteWavHeader.h"

#include <QFile>
#include <QSaveFile>

// The track's qint16 words go to disk as a raw byte copy, which gives the little-endian order WAV
// needs only on a little-endian host.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "audio words are written as they lie in memory");

bool WriteTrackFiles(const QString& folder, qint64 trackId, const QString& baseName,
    const AudioFormat& format, std::span<const qint16> track, std::span<const qint16> tail,
    std::span<const qint16> head, QString* error)
{
    // Two bytes per 16-bit word: 30,000 words give 60,000 data bytes.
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
    // A margin that cannot be built ends the call here, before any file exists.
    if (!MarginFile::bytes(format, tail, head, qint64(track.size()), &margin, error)) {
        return false;
    }

    QSaveFile marginFile(marginPath);
    QSaveFile trackFile(trackPath);
    // WriteWavHeader names the file in its messages by this object name.
    trackFile.setObjectName(trackPath);
    // Room for both files: a disk that cannot take the rest is a full disk, whatever the device said.
    const qint64 bothBytes = margin.size() + WavHeaderSize + trackBytes;
    // Cancelling both save files drops their temporary files, so a failure up to this point leaves
    // both final names untouched.
    const auto fail = [&](const QString& text) {
        if (error) {
            *error = text;
        }
        marginFile.cancelWriting();
        trackFile.cancelWriting();
        return false;
    };
    if (!marginFile.open(QIODevice::WriteOnly)) {
        return fail(CatalogueTexts::cannotWrite(marginPath, marginFile.errorString()));
    }
    if (marginFile.write(margin) != margin.size()) {
        return fail(writeFailure(marginPath, marginFile, bothBytes));
    }
    if (!trackFile.open(QIODevice::WriteOnly)) {
        return fail(CatalogueTexts::cannotWrite(trackPath, trackFile.errorString()));
    }
    QString headerError;
    if (!WriteWavHeader(&trackFile, format, trackBytes, &headerError)) {
        // The header's own message is not used; writeFailure rebuilds it so that a full disk is
        // reported as one.
        return fail(writeFailure(trackPath, trackFile, WavHeaderSize + trackBytes));
    }
    if (trackFile.write(reinterpret_cast<const char*>(track.data()), trackBytes) != trackBytes) {
        return fail(writeFailure(trackPath, trackFile, WavHeaderSize + trackBytes));
    }
    // Both complete: rename the margin first (its flush and sync are checked by the commit); if the track's
    // commit fails, take the margin back.
    if (!marginFile.commit()) {
        // The track has not been committed yet, so fail() still discards it cleanly.
        return fail(writeFailure(marginPath, marginFile, bothBytes));
    }
    if (!trackFile.commit()) {
        if (error) {
            *error = writeFailure(trackPath, trackFile, WavHeaderSize + trackBytes);
        }
        // The margin already stands under its final name, so it is deleted by path to keep the
        // pair all or nothing.
        QFile::remove(marginPath);
        return false;
    }
    return true;
}
