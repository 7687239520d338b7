/*
 * Each catalogue entry is announced by a hidden marker file before its row is committed. enter()
 * writes the marker, holding the base name and the ids of rows that already named that file, then
 * enters the row. commit() removes the marker and announces the id, while rollback() deletes the
 * row and then the marker. reconcile() runs on the first begin() and handles markers a killed run
 * left: where the WAV file never appeared, it deletes the rows that run added.
 */
#include "recorder/CatalogueFinishedTrackStore.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueNotifier.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/TestHalt.h"
#include "platform/Clock.h"
#include "recorder/RecorderSql.h"
#include "recorder/WriteWavHeader.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
const QString MarkerSuffix = QStringLiteral(".pending");

// The marker's lines: the base name, then the ids of rows that named the file before this entry (they are
// not this run's and stay).
QByteArray markerContent(const QString& baseName, const QList<qint64>& earlier)
{
    QStringList ids;
    for (qint64 id : earlier)
        ids << QString::number(id);
    return (baseName + QLatin1Char('\n') + ids.join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8();
}
} // namespace

CatalogueFinishedTrackStore::CatalogueFinishedTrackStore(
    Catalogue* catalogue, const QString& recordFolder, const Clock& clock)
    : m_catalogue(catalogue)
    , m_recordFolder(recordFolder)
    , m_clock(clock)
{
}

QString CatalogueFinishedTrackStore::markerPath(const QString& folder, const QString& baseName)
{
    // For folder "/r" and name "X" this gives "/r/.X.pending", which the ".*.pending" filter in
    // reconcile() matches.
    return folder + QStringLiteral("/.") + baseName + MarkerSuffix;
}

bool CatalogueFinishedTrackStore::rowsNaming(
    const QString& baseName, QList<qint64>* ids, QString* error) const
{
    QSqlQuery query(QSqlDatabase::database(m_catalogue->connectionName(), false));
    if (!Database::exec(query, RecorderSql::RowsWithFilename, {baseName}, error))
        return false;
    while (query.next())
        ids->append(query.value(0).toLongLong());
    return true;
}

int CatalogueFinishedTrackStore::reconcile(QString* error)
{
    int removed = 0;
    const QFileInfoList markers = QDir(m_recordFolder)
                                      .entryInfoList({QStringLiteral(".*") + MarkerSuffix},
                                          QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& marker : markers) {
        QFile file(marker.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        file.close();
        const QString baseName = lines.value(0);
        if (baseName.isEmpty()) {
            QFile::remove(marker.filePath());
            continue;
        }
        QList<qint64> earlier;
        // An empty second line yields no ids; an id that does not parse becomes 0.
        for (const QString& id : lines.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            earlier << id.toLongLong();
        // The track's file was renamed into place: the entry is complete.
        if (!QFile::exists(m_recordFolder + QLatin1Char('/') + baseName + QStringLiteral(".wav"))) {
            // No WAV file exists, so every row naming the base name that the marker did not list
            // came from the killed run and is deleted.
            QList<qint64> ids;
            if (!rowsNaming(baseName, &ids, error))
                return -1;
            for (qint64 id : ids) {
                if (earlier.contains(id))
                    continue;
                if (!m_catalogue->DeleteCatalogueTrack(int(id), m_recordFolder, error))
                    return -1;
                ++removed;
            }
        }
        QFile::remove(marker.filePath());
    }
    return removed;
}

bool CatalogueFinishedTrackStore::begin(QString* error)
{
    m_enteredId = 0;
    // Only the first begin() reconciles. After a failure m_reconciled stays false, so the next
    // begin() tries again.
    if (!m_reconciled) {
        if (reconcile(error) < 0)
            return false;
        m_reconciled = true;
    }
    return true;
}

FinishedTrackStore::Result CatalogueFinishedTrackStore::enter(
    const TrackDetails& texts, const QString& baseName, qint64* id, QString* error)
{
    // The marker first: from here on a kill leaves something to settle.
    QList<qint64> earlier;
    if (!rowsNaming(baseName, &earlier, error))
        return Result::Failed;
    const QString marker = markerPath(m_recordFolder, baseName);
    QSaveFile file(marker);
    const QByteArray content = markerContent(baseName, earlier);
    // QSaveFile writes a temporary file and renames it on commit(), so a kill leaves either no
    // marker or a whole one.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        if (error)
            *error = writeFailure(marker, file, content.size());
        file.cancelWriting();
        return Result::Failed;
    }
    m_marker = marker;

    Catalogue::Recording recording;
    recording.interpret = texts.interpret;
    recording.titel = texts.titel;
    recording.album = texts.album;
    recording.jahr = texts.jahr;
    recording.genre = texts.genre;
    recording.baseName = baseName;
    recording.date = m_clock.now().date();
    Catalogue::EnterResult result;
    if (!m_catalogue->enterRecording(recording, &result, error)) {
        // The catalogue passes SQLite's own text ("cannot commit - no transaction is active").
        if (error)
            *error = DbError::describe(
                *error, QSqlDatabase::database(m_catalogue->connectionName(), false).databaseName());
        dropMarker();
        return Result::Failed;
    }
    // An already recorded track keeps its marker and leaves m_enteredId at 0. commit() or
    // rollback() later removes the marker without touching any row.
    if (result.alreadyRecorded) {
        return Result::AlreadyRecorded;
    }
    m_enteredId = result.id;
    *id = result.id;
    TestHalt::at("track-entered");
    return Result::Entered;
}

bool CatalogueFinishedTrackStore::commit(QString*)
{
    TestHalt::at("track-written");
    const int id = m_enteredId;
    // The id is cleared first, so a rollback() after commit() cannot delete the committed row.
    m_enteredId = 0;
    dropMarker();
    if (id > 0)
        CatalogueNotifier::announceTrackRecorded(id);
    return true;
}

void CatalogueFinishedTrackStore::rollback()
{
    if (m_enteredId > 0) {
        QString ignored;
        m_catalogue->DeleteCatalogueTrack(m_enteredId, m_recordFolder, &ignored);
    }
    m_enteredId = 0;
    dropMarker();
}

void CatalogueFinishedTrackStore::dropMarker()
{
    if (!m_marker.isEmpty())
        QFile::remove(m_marker);
    m_marker.clear();
}
