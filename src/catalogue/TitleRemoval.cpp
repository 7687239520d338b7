/*
 * Removes a title's row and its track file together. The `.wav` file is first renamed to a hidden
 * `.<name>.removing` beside it, and then the catalogue deletes or changes the row. Only after that
 * is the renamed file removed. If the row turns out to be as it was after a failed delete, the
 * file is renamed back.
 */
#include "catalogue/TitleRemoval.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueTexts.h"
#include "catalogue/TrackQuery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// For example, filename "abc" and folder "/rec" give "/rec/abc.wav"; an empty filename gives "".
QString TitleRemoval::trackPath(const TrackRow& row, const QString& recordFolder)
{
    if (row.filename.isEmpty())
        return QString();
    return QDir(recordFolder).filePath(row.filename + QStringLiteral(".wav"));
}

bool TitleRemoval::remove(
    Catalogue& catalogue, const TrackRow& row, const QString& recordFolder, QString* error)
{
    const QString path = trackPath(row, recordFolder);
    QString aside;
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        const QFileInfo info(path);
        aside = info.dir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".removing"));
        // A leftover from an earlier attempt is removed first, since QFile::rename fails when the
        // target already exists.
        QFile::remove(aside);
        QFile file(path);
        if (!file.rename(aside)) {
            if (error)
                *error = CatalogueTexts::cannotDeleteFileBecause(
                    QDir::toNativeSeparators(path), file.errorString());
            return false;
        }
    }
    if (!catalogue.DeleteCatalogueTrack(row.id, recordFolder, error)) {
        // A row left as it was gets its file back. (A margin file that could not be deleted fails after the
        // row was changed; the track file then goes as planned.)
        TrackRow now;
        bool found = false;
        // The row is re-read to see whether the failed delete touched it. A failed re-read, or the
        // same filename and dupl, count as unchanged. A row that is gone or altered lets the
        // removal go on.
        const bool unchanged = !TrackQuery(catalogue.connectionName()).byId(row.id, &now, &found)
            || (found && now.filename == row.filename && now.dupl == row.dupl);
        if (unchanged) {
            if (!aside.isEmpty())
                QFile::rename(aside, path);
            return false;
        }
    }
    // Reached after success or after a failure that still changed the row; the set-aside file is
    // deleted in both cases.
    if (!aside.isEmpty() && !QFile::remove(aside)) {
        if (error)
            *error = CatalogueTexts::cannotDeleteFile(QDir::toNativeSeparators(aside));
        return false;
    }
    return true;
}
