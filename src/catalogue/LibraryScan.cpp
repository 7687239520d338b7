#include "catalogue/LibraryScan.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueGenre.h"
#include "catalogue/CatalogueSql.h"
#include "catalogue/CatalogueText.h"
#include "catalogue/CatalogueTexts.h"
#include "catalogue/LibraryScanReporter.h"
#include "encoder/EncoderTexts.h"
#include "encoder/Id3v1Record.h"
#include "encoder/Id3v2Parser.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Most tags fit here, so a file is mostly one read.
constexpr qint64 HeadBytes = 8192;

// The UTC day of a time stamp, without the time zone database.
QString utcDate(qint64 seconds)
{
    const qint64 days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    return QDate(1970, 1, 1).addDays(days).toString(Qt::ISODate);
}

QString statxDate(const struct statx& info)
{
    if (info.stx_mask & STATX_BTIME)
        return utcDate(info.stx_btime.tv_sec);
    if (info.stx_mask & STATX_MTIME)
        return utcDate(info.stx_mtime.tv_sec);
    return QString();
}

// Reads up to `size` bytes at `offset`; fewer only at the end of the file or on an error.
QByteArray readAt(int fd, qint64 offset, qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(size - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

// One open, one status call and mostly one read per file: version 2 tag first, then the version 1 record
// for whatever is still empty.
LibraryScan::Entry readEntry(const QString& path)
{
    LibraryScan::Entry out;
    out.path = path;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        out.skipReason = CatalogueTexts::fileNotReadable();
        return out;
    }
    struct statx info
    {
    };
    qint64 fileSize = -1;
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_SIZE | STATX_BTIME | STATX_MTIME, &info) == 0) {
        fileSize = qint64(info.stx_size);
        out.created = statxDate(info);
    }
    const QByteArray head = readAt(fd, 0, fileSize >= 0 ? std::min(fileSize, HeadBytes) : HeadBytes);
    if (fileSize < 0)
        fileSize = head.size();

    TrackTags tags;
    QString reason;
    qint64 tagBytes = 0;
    if (!Id3v2Parser::tagSize(head.left(Id3v2Parser::HeaderSize), &tagBytes, &reason)) {
        if (reason.isEmpty())
            reason = EncoderTexts::noId3v2();
    } else if (tagBytes > fileSize) {
        reason = EncoderTexts::id3PastEnd();
    } else {
        QByteArray tag = head.left(tagBytes);
        if (tag.size() < tagBytes)
            tag += readAt(fd, tag.size(), tagBytes - tag.size());
        if (tag.size() != tagBytes)
            reason = EncoderTexts::cannotRead(path);
        else if (Id3v2Parser::parse(tag, &tags, &reason)
            && (tags.Interpret.isEmpty() || tags.Titel.isEmpty()))
            reason = EncoderTexts::id3NoArtistTitle();
    }
    bool anyTag = reason != EncoderTexts::noId3v2();
    QString problem;
    if (!reason.isEmpty() && anyTag && reason != EncoderTexts::id3NoArtistTitle())
        problem = reason;
    QString interpret = tags.Interpret.trimmed();
    QString titel = tags.Titel.trimmed();
    out.album = CutText(tags.Album.trimmed(), 50);
    out.jahr = CutText(tags.Jahr.trimmed(), 20);
    // A genre the list knows is stored as its number; any other name as its text, cut to the column.
    out.genre = CatalogueGenre::normalised(tags.Genre);
    if (out.genre.isEmpty())
        out.genre = CutText(tags.Genre.trimmed(), 20);

    if ((interpret.isEmpty() || titel.isEmpty() || out.album.isEmpty() || out.jahr.isEmpty()
            || out.genre.isEmpty())
        && fileSize >= Id3v1Record::Size) {
        const QByteArray tail = fileSize <= head.size()
            ? head.mid(fileSize - Id3v1Record::Size, Id3v1Record::Size)
            : readAt(fd, fileSize - Id3v1Record::Size, Id3v1Record::Size);
        Id3v1Record record;
        if (Id3v1Record::parse(tail, &record)) {
            anyTag = true;
            // A field runs to its first NUL or its full width; padding blanks go.
            auto fill = [](QString& field, const QString& stored) {
                if (field.isEmpty())
                    field = Id3v1Record::trimmed(stored).trimmed();
            };
            fill(interpret, record.artist);
            fill(titel, record.title);
            fill(out.album, record.album);
            fill(out.jahr, record.year);
            if (out.genre.isEmpty())
                out.genre = CatalogueGenre::stored(record.genre);
        }
    }
    ::close(fd);

    out.interpret = EscapeCatalogueText(interpret);
    out.titel = EscapeCatalogueText(titel);
    if (out.interpret.isEmpty() || out.titel.isEmpty()) {
        // An MPEG audio frame starts with eleven set bits.
        const bool frameSync
            = head.size() >= 2 && quint8(head.at(0)) == 0xFF && (quint8(head.at(1)) & 0xE0) == 0xE0;
        if (!problem.isEmpty())
            out.skipReason = problem;
        else if (!anyTag && !frameSync)
            out.skipReason = CatalogueTexts::notAnMp3();
        else
            out.skipReason = CatalogueTexts::noArtistOrTitle();
    }
    return out;
}

// What the listing found, in scan order.
struct Listed
{
    enum Kind
    {
        File,
        UnreadableFolder,
        NotAFile,
    };
    QString path;
    Kind kind = File;
};

void listTree(const QString& folder, bool withSubfolders, const std::atomic_bool& stop, QVector<Listed>* out)
{
    // Folders still to list, the next one last.
    QStringList pending{QDir(folder).absolutePath()};
    while (!pending.isEmpty() && !stop) {
        const QString current = pending.takeLast();
        DIR* dir = ::opendir(QFile::encodeName(current).constData());
        if (!dir) {
            out->append({current, Listed::UnreadableFolder});
            continue;
        }
        const QString prefix = current.endsWith(QLatin1Char('/')) ? current : current + QLatin1Char('/');
        struct Found
        {
            QString name;
            bool folder;
            bool regular;
        };
        QVector<Found> found;
        // The entry types of the folder listing spare a status call per file; links and file systems
        // without types are asked.
        while (const dirent* entry = ::readdir(dir)) {
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            unsigned char type = entry->d_type;
            const QString fileName = QFile::decodeName(name);
            const bool mp3 = fileName.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive);
            if (type == DT_DIR) {
                if (withSubfolders)
                    found.append({fileName, true, false});
                continue;
            }
            if (!mp3 && type != DT_UNKNOWN && type != DT_LNK)
                continue;
            if (type == DT_UNKNOWN || type == DT_LNK) {
                struct stat st
                {
                };
                const QByteArray full = QFile::encodeName(prefix + fileName);
                // A link is followed to see what it is; a linked folder is never scanned (a link back up
                // would never end).
                if (::stat(full.constData(), &st) != 0) {
                    // Opening it will say why it cannot be read.
                    if (mp3)
                        found.append({fileName, false, true});
                    continue;
                }
                if (S_ISDIR(st.st_mode)) {
                    if (type == DT_UNKNOWN) {
                        struct stat own
                        {
                        };
                        if (withSubfolders && ::lstat(full.constData(), &own) == 0 && S_ISDIR(own.st_mode))
                            found.append({fileName, true, false});
                    }
                    continue;
                }
                if (mp3)
                    found.append({fileName, false, S_ISREG(st.st_mode)});
                continue;
            }
            found.append({fileName, false, type == DT_REG});
        }
        ::closedir(dir);
        std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.name < b.name; });
        QStringList subfolders;
        for (const Found& entry : std::as_const(found)) {
            if (entry.folder)
                subfolders << prefix + entry.name;
            else
                out->append({prefix + entry.name, entry.regular ? Listed::File : Listed::NotAFile});
        }
        for (auto it = subfolders.crbegin(); it != subfolders.crend(); ++it)
            pending << *it;
    }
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
    struct statx info
    {
    };
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), 0, STATX_BTIME | STATX_MTIME, &info) != 0)
        return QString();
    return statxDate(info);
}

void LibraryScan::read(const QString& folder, bool withSubfolders, BatchLimits limits,
    const std::atomic_bool& stop, const std::function<void(Batch&&)>& deliver)
{
    QVector<Listed> listed;
    listTree(folder, withSubfolders, stop, &listed);
    if (stop)
        return;
    Batch batch;
    batch.listed = int(listed.size());
    // The count goes out at once: a window shows it before the first file is read.
    deliver(std::move(batch));
    batch = Batch();
    QElapsedTimer age;
    for (const Listed& item : std::as_const(listed)) {
        if (stop)
            return;
        if (batch.entries.isEmpty())
            age.start();
        switch (item.kind) {
        case Listed::File:
            batch.entries.append(readEntry(item.path));
            break;
        case Listed::UnreadableFolder:
            batch.entries.append(
                {item.path, CatalogueTexts::folderNotReadable(item.path), {}, {}, {}, {}, {}, {}});
            break;
        case Listed::NotAFile:
            batch.entries.append({item.path, CatalogueTexts::notAnMp3(), {}, {}, {}, {}, {}, {}});
            break;
        }
        if (batch.entries.size() >= limits.files || age.elapsed() >= limits.milliseconds) {
            deliver(std::move(batch));
            batch = Batch();
        }
    }
    if (!batch.entries.isEmpty())
        deliver(std::move(batch));
}

bool LibraryScan::enter(const Batch& batch, Result* result, QString* error)
{
    QSqlDatabase db = QSqlDatabase::database(m_catalogue.connectionName(), false);
    QSqlQuery insert(db);
    QSqlQuery control(db);
    bool inBatch = false;
    // Counted for the open transaction; they reach the result only when it is committed.
    int batchSeen = 0;
    int batchAdded = 0;
    QStringList batchPaths;
    QString lastArtist;
    int lastArtistId = 0;
    auto skip = [&](const QString& path, const QString& reason) {
        result->skipped.append({path, reason});
        if (m_reporter)
            m_reporter->skipped(path, reason);
    };
    // A transaction that cannot be committed is gone as a whole: its files count as skipped, not as entered.
    auto loseBatch = [&](const QString& reason) {
        db.rollback();
        inBatch = false;
        for (const QString& path : std::as_const(batchPaths))
            skip(path, CatalogueTexts::notEntered(reason));
        batchPaths.clear();
        batchSeen = 0;
        batchAdded = 0;
        // The remembered artist may have been added in the transaction that is gone.
        lastArtist.clear();
        lastArtistId = 0;
    };

    for (const Entry& entry : batch.entries) {
        if (!entry.skipReason.isEmpty()) {
            skip(entry.path, entry.skipReason);
        } else {
            if (!inBatch) {
                // Immediate: the write lock is taken now, so a second connection waits for it here instead
                // of failing halfway.
                if (!control.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                    if (error)
                        *error = control.lastError().text();
                    return false;
                }
                if (!insert.prepare(CatalogueSql::InsertCollectionTitleIfNew)) {
                    if (error)
                        *error = insert.lastError().text();
                    db.rollback();
                    return false;
                }
                inBatch = true;
            }
            QString reason;
            bool ok = true;
            bool transactionAtRisk = false;
            if (entry.interpret != lastArtist || lastArtistId == 0) {
                ok = m_catalogue.findOrAddArtist(entry.interpret, &lastArtistId, nullptr, &reason);
                lastArtist = ok ? entry.interpret : QString();
                if (!ok) {
                    lastArtistId = 0;
                    transactionAtRisk = true; // its error is not known here
                }
            }
            if (ok) {
                insert.bindValue(0, lastArtistId);
                insert.bindValue(1, entry.titel);
                insert.bindValue(2, optionalText(entry.album));
                insert.bindValue(3, optionalText(entry.jahr));
                insert.bindValue(4, optionalText(entry.genre));
                insert.bindValue(5, optionalText(entry.created));
                insert.bindValue(6, lastArtistId);
                insert.bindValue(7, entry.titel);
                // Never a null string: "= NULL" would match nothing.
                insert.bindValue(8, entry.album.isEmpty() ? QStringLiteral("") : entry.album);
                ok = insert.exec();
                if (ok && insert.numRowsAffected() > 0)
                    ++batchAdded;
                if (!ok) {
                    reason = insert.lastError().text();
                    transactionAtRisk = endsTransaction(insert.lastError());
                }
                insert.finish();
            }
            if (ok) {
                ++batchSeen;
                batchPaths << entry.path;
            } else {
                // A full disk and the like may have ended the whole transaction unseen: what the
                // transaction holds is given up rather than counted.
                skip(entry.path, CatalogueTexts::notEntered(reason));
                if (transactionAtRisk)
                    loseBatch(reason);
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
    if (!inBatch)
        return true;
    if (!db.commit()) {
        const QString reason = db.lastError().text();
        loseBatch(reason);
        if (error)
            *error = reason;
        return false;
    }
    result->filesSeen += batchSeen;
    result->titlesAdded += batchAdded;
    return true;
}

bool LibraryScan::run(const QString& folder, bool withSubfolders, Result* result, QString* error)
{
    *result = Result();
    if (!folderReady(folder)) {
        if (error)
            *error = CatalogueTexts::folderNotReadable(folder);
        return false;
    }

    // The files are read on a second thread while this one writes; a few batches may wait between them.
    constexpr size_t MaxWaiting = 4;
    std::atomic_bool stop{false};
    // Standard primitives, whose hand-over ThreadSanitizer follows.
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Batch> waiting;
    bool readerDone = false;
    std::thread reader([&] {
        read(folder, withSubfolders, CommandBatches, stop, [&](Batch&& batch) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return waiting.size() < MaxWaiting || stop; });
            waiting.push_back(std::move(batch));
            changed.notify_all();
        });
        const std::lock_guard lock(mutex);
        readerDone = true;
        changed.notify_all();
    });

    bool ok = true;
    while (true) {
        Batch batch;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return !waiting.empty() || readerDone; });
            if (waiting.empty())
                break;
            batch = std::move(waiting.front());
            waiting.pop_front();
            changed.notify_all();
        }
        if (m_reporter && batch.listed >= 0)
            m_reporter->listed(batch.listed);
        if (!enter(batch, result, error)) {
            ok = false;
            break;
        }
        if (result->cancelled)
            break;
    }
    {
        const std::lock_guard lock(mutex);
        stop = true;
        changed.notify_all();
    }
    reader.join();
    return ok;
}
