#include "catalogue/LibraryScan.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueGenre.h"
#include "catalogue/CatalogueSql.h"
#include "catalogue/CatalogueText.h"
#include "catalogue/CatalogueTexts.h"
#include "catalogue/LibraryScanReporter.h"
#include "encoder/EncoderTexts.h"
#include "encoder/ID3.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <dirent.h>

namespace {
// An MPEG audio frame starts with eleven set bits.
bool startsWithFrameSync(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(2);
    return head.size() == 2 && quint8(head.at(0)) == 0xFF && (quint8(head.at(1)) & 0xE0) == 0xE0;
}

// The tag texts of one file: version 2 first, then version 1 for whatever is still empty.
struct FileTags
{
    QString interpret, titel, album, jahr, genre;
    QString problem; // why the version 2 tag could not be used, when it was damaged
    bool anyTag = false; // a version 2 tag or a version 1 record was there
};

FileTags readTags(const QString& path)
{
    FileTags out;
    TrackTags tags;
    QString reason;
    ReadId3v2(path, &tags, &reason);
    out.anyTag = reason != EncoderTexts::noId3v2();
    if (!reason.isEmpty() && out.anyTag && reason != EncoderTexts::id3NoArtistTitle())
        out.problem = reason;
    out.interpret = tags.Interpret.trimmed();
    out.titel = tags.Titel.trimmed();
    out.album = CutText(tags.Album.trimmed(), 50);
    out.jahr = CutText(tags.Jahr.trimmed(), 20);
    // A genre the list knows is stored as its number; any other name as its text, cut to the column.
    out.genre = CatalogueGenre::normalised(tags.Genre);
    if (out.genre.isEmpty())
        out.genre = CutText(tags.Genre.trimmed(), 20);

    if (out.interpret.isEmpty() || out.titel.isEmpty() || out.album.isEmpty() || out.jahr.isEmpty()
        || out.genre.isEmpty()) {
        Id3v1Record record;
        if (ReadId3v1(path, &record)) {
            out.anyTag = true;
            // A field runs to its first NUL or its full width; padding blanks go.
            auto fill = [](QString& field, const QString& stored) {
                if (field.isEmpty())
                    field = Id3v1Record::trimmed(stored).trimmed();
            };
            fill(out.interpret, record.artist);
            fill(out.titel, record.title);
            fill(out.album, record.album);
            fill(out.jahr, record.year);
            if (out.genre.isEmpty())
                out.genre = CatalogueGenre::stored(record.genre);
        }
    }
    return out;
}

// SQLite may roll back the whole transaction after these errors (busy, out of memory, I/O, disk full).
bool endsTransaction(const QSqlError& error)
{
    const int primary = error.nativeErrorCode().toInt() & 0xFF;
    return primary == 5 || primary == 7 || primary == 10 || primary == 13;
}

QVariant optionalText(const QString& text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}
} // namespace

LibraryScan::LibraryScan(Catalogue& catalogue, LibraryScanReporter* reporter)
    : m_catalogue(catalogue)
    , m_reporter(reporter)
{
}

bool LibraryScan::folderReady(const QString& folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    // The permission bits are Qt's reading; whether the folder can be listed is the kernel's (root without
    // its override, access lists). A folder that cannot be opened would otherwise look empty.
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    ::closedir(dir);
    return true;
}

QString LibraryScan::fileDate(const QString& path)
{
    const QFileInfo info(path);
    QDateTime when = info.birthTime();
    if (!when.isValid())
        when = info.lastModified();
    return when.isValid() ? when.toUTC().date().toString(Qt::ISODate) : QString();
}

bool LibraryScan::run(const QString& folder, bool withSubfolders, Result* result, QString* error)
{
    *result = Result();
    if (!folderReady(folder)) {
        if (error)
            *error = CatalogueTexts::folderNotReadable(folder);
        return false;
    }

    QSqlDatabase db = QSqlDatabase::database(m_catalogue.connectionName(), false);
    QSqlQuery exists(db);
    QSqlQuery insert(db);
    if (!exists.prepare(CatalogueSql::CollectionTitleExists)
        || !insert.prepare(CatalogueSql::InsertCollectionTitle)) {
        if (error)
            *error = exists.lastError().text() + insert.lastError().text();
        return false;
    }
    exists.setForwardOnly(true);

    bool inBatch = false;
    int batchFiles = 0;
    // Counted for the open batch; they reach the result only when the batch is committed.
    int batchSeen = 0;
    int batchAdded = 0;
    QStringList batchPaths;
    QString dbError;
    QString lastArtist;
    int lastArtistId = 0;
    auto skip = [&](const QString& path, const QString& reason) {
        result->skipped.append({path, reason});
        if (m_reporter)
            m_reporter->skipped(path, reason);
    };
    // A batch that cannot be committed is gone as a whole: its files count as skipped, not as entered.
    auto loseBatch = [&](const QString& reason) {
        db.rollback();
        inBatch = false;
        batchFiles = 0;
        for (const QString& path : std::as_const(batchPaths))
            skip(path, CatalogueTexts::notEntered(reason));
        batchPaths.clear();
        batchSeen = 0;
        batchAdded = 0;
        // The remembered artist may have been added in the batch that is gone.
        lastArtist.clear();
        lastArtistId = 0;
    };
    auto commitBatch = [&]() {
        if (!inBatch)
            return true;
        if (!db.commit()) {
            dbError = db.lastError().text();
            loseBatch(dbError);
            return false;
        }
        inBatch = false;
        batchFiles = 0;
        result->filesSeen += batchSeen;
        result->titlesAdded += batchAdded;
        batchPaths.clear();
        batchSeen = 0;
        batchAdded = 0;
        return true;
    };

    // Folders still to scan, the next one last; a folder's subfolders are listed before any is scanned.
    QStringList pending{QDir(folder).absolutePath()};
    while (!pending.isEmpty() && !result->cancelled) {
        const QString current = pending.takeLast();
        const QDir dir(current);
        if (!folderReady(current)) {
            skip(current, CatalogueTexts::folderNotReadable(current));
            continue;
        }
        const QFileInfoList entries = dir.entryInfoList(
            QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        QStringList subfolders;
        for (const QFileInfo& entry : entries) {
            if (entry.isDir()) {
                // Symlinked folders are not followed: a link back up would never end.
                if (withSubfolders && !entry.isSymLink())
                    subfolders << entry.absoluteFilePath();
                continue;
            }
            if (!entry.fileName().endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive))
                continue;
            const QString path = entry.absoluteFilePath();
            if (!entry.isReadable()) {
                skip(path, CatalogueTexts::fileNotReadable());
            } else {
                const FileTags tags = readTags(path);
                const QString interpret = EscapeCatalogueText(tags.interpret);
                const QString titel = EscapeCatalogueText(tags.titel);
                if (interpret.isEmpty() || titel.isEmpty()) {
                    if (!tags.problem.isEmpty())
                        skip(path, tags.problem);
                    else if (!tags.anyTag && !startsWithFrameSync(path))
                        skip(path, CatalogueTexts::notAnMp3());
                    else
                        skip(path, CatalogueTexts::noArtistOrTitle());
                } else {
                    if (!inBatch) {
                        if (!db.transaction()) {
                            if (error)
                                *error = db.lastError().text();
                            return false;
                        }
                        inBatch = true;
                    }
                    QString reason;
                    bool ok = true;
                    bool transactionAtRisk = false;
                    if (interpret != lastArtist || lastArtistId == 0) {
                        ok = m_catalogue.findOrAddArtist(interpret, &lastArtistId, nullptr, &reason);
                        lastArtist = ok ? interpret : QString();
                        if (!ok) {
                            lastArtistId = 0;
                            transactionAtRisk = true; // its error is not known here
                        }
                    }
                    if (ok) {
                        exists.bindValue(0, lastArtistId);
                        exists.bindValue(1, titel);
                        // Never a null string: "= NULL" would match nothing.
                        exists.bindValue(2, tags.album.isEmpty() ? QStringLiteral("") : tags.album);
                        ok = exists.exec();
                        const bool known = ok && exists.next();
                        exists.finish();
                        if (!ok) {
                            reason = exists.lastError().text();
                            transactionAtRisk = endsTransaction(exists.lastError());
                        } else if (!known) {
                            const QVariantList values{lastArtistId, titel, optionalText(tags.album),
                                optionalText(tags.jahr), optionalText(tags.genre),
                                optionalText(fileDate(path))};
                            for (int i = 0; i < values.size(); ++i)
                                insert.bindValue(i, values.at(i));
                            ok = insert.exec();
                            if (ok)
                                ++batchAdded;
                            else {
                                reason = insert.lastError().text();
                                transactionAtRisk = endsTransaction(insert.lastError());
                            }
                            insert.finish();
                        }
                    }
                    if (ok) {
                        ++batchSeen;
                        batchPaths << path;
                    } else {
                        // A full disk and the like may have ended the whole transaction unseen: what the
                        // batch holds is given up rather than counted.
                        skip(path, CatalogueTexts::notEntered(reason));
                        if (transactionAtRisk)
                            loseBatch(reason);
                    }
                    if (++batchFiles >= BatchSize && !commitBatch()) {
                        if (error)
                            *error = dbError;
                        return false;
                    }
                }
            }
            if (m_reporter) {
                m_reporter->progress(result->filesSeen + batchSeen, result->titlesAdded + batchAdded);
                if (m_reporter->cancelRequested()) {
                    result->cancelled = true;
                    break;
                }
            }
        }
        if (!result->cancelled) {
            for (auto it = subfolders.crbegin(); it != subfolders.crend(); ++it)
                pending << *it;
        }
    }
    if (!commitBatch()) {
        if (error)
            *error = dbError;
        return false;
    }
    return true;
}
