/*
 * Turns journals left in a recording folder by dead processes into finished tracks. run first
 * removes leftovers of interrupted replacements, then hands each journal to rescueOne. rescueOne
 * locks the journal, reads its WAV header and side-file JSON, notes a free name in the side file,
 * and streams the audio into a new track file. It then enters a catalogue row through the
 * FinishedTrackStore, writes an empty margin file named by the row id, and only then deletes the
 * journal. Each step checks whether an earlier interrupted rescue already did it, so rerunning
 * finishes the same track.
 */
#include "recorder/JournalRecovery.h"

#include "catalogue/Catalogue.h"
#include "core/SafeSave.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "db/Database.h"
#include "db/TestHalt.h"
#include "platform/Clock.h"
#include "recorder/CaptureJournal.h"
#include "recorder/CatalogueFinishedTrackStore.h"
#include "recorder/FinishedTrackStore.h"
#include "recorder/MarginFile.h"
#include "recorder/RecorderSql.h"
#include "recorder/RecorderTexts.h"
#include "recorder/TrackFileName.h"
#include "recorder/WriteWavHeader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString Prefix = QStringLiteral("kanalwerk-");

// A missing or unreadable file, or JSON that is not an object, gives an empty object: the texts
// stay empty, and no earlier name is known.
QJsonObject readSide(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool writeSide(const QString& path, const QJsonObject& o, QString* error)
{
    // QSaveFile writes to a temporary file and replaces the side file only on commit, so a kill
    // leaves the old contents whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(o).toJson(QJsonDocument::Compact)) < 0)
        return SafeSave::fail(file, error);
    return SafeSave::commit(file, error);
}

QString label(const TrackDetails& texts)
{
    // Both texts empty gives the unnamed text; one empty gives the other alone.
    if (texts.interpret.isEmpty() && texts.titel.isEmpty())
        return RecorderTexts::unnamedTrack();
    if (texts.interpret.isEmpty() || texts.titel.isEmpty())
        return texts.interpret + texts.titel;
    return texts.interpret + QStringLiteral(" - ") + texts.titel;
}

// A free base name "… (gerettet)", numbered like every track name.
bool chooseName(
    const QString& folder, const TrackDetails& texts, const QDateTime& start, QString* base, QString* error)
{
    const QString artist = TrackNames::cleanFileName(texts.interpret);
    const QString title = TrackNames::cleanFileName(texts.titel);
    const QString plain = !artist.isEmpty() && !title.isEmpty() ? artist + QStringLiteral(" - ") + title
                                                                : TrackNames::dateBase(start);
    const QString named = TrackNames::limitBase(RecorderTexts::rescuedName(plain));
    // Number 0 adds no suffix, then 1 to MaxNumber are appended. A name is free only when neither
    // its .wav nor its store marker exists.
    for (int number = 0; number <= TrackNames::MaxNumber; ++number) {
        const QString candidate = named + (number > 0 ? QString::number(number) : QString());
        if (!QFile::exists(folder + QLatin1Char('/') + candidate + QStringLiteral(".wav"))
            && !QFile::exists(CatalogueFinishedTrackStore::markerPath(folder, candidate))) {
            *base = candidate;
            return true;
        }
    }
    *error = RecorderTexts::noFreeName(named, TrackNames::MaxNumber);
    return false;
}

// The journal's audio behind a new header, streamed: a long track is never held in memory.
bool writeTrack(int fd, const QString& path, const AudioFormat& format, qint64 bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = RecorderTexts::cannotWrite(path, file.errorString());
        return false;
    }
    if (!WriteWavHeader(&file, format, bytes, error)) {
        file.cancelWriting();
        return false;
    }
    // One 1 MiB buffer is reused for every read.
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    // The journal's audio starts right after its own header.
    qint64 offset = WavHeaderSize;
    qint64 left = bytes;
    while (left > 0) {
        const ssize_t n = ::pread(fd, chunk.data(), size_t(std::min<qint64>(left, chunk.size())), offset);
        // Zero means the journal ended before `bytes` were read; that is treated as a failure, and
        // the partial file is discarded.
        if (n <= 0) {
            *error = RecorderTexts::cannotWrite(path, QString::fromLocal8Bit(std::strerror(errno)));
            file.cancelWriting();
            return false;
        }
        if (file.write(chunk.constData(), n) != n)
            return SafeSave::fail(file, error);
        offset += n;
        left -= n;
    }
    return SafeSave::commit(file, error);
}

bool rowNaming(Catalogue* catalogue, const QString& base, qint64* id, QString* error)
{
    // Gives the id of the first row whose file name is `base`, or 0 when there is none.
    QSqlQuery query(QSqlDatabase::database(catalogue->connectionName(), false));
    if (!Database::exec(query, RecorderSql::RowsWithFilename, {base}, error))
        return false;
    *id = query.next() ? query.value(0).toLongLong() : 0;
    return true;
}

enum class Result
{
    Rescued,
    Empty,
    Live,
    Failed
};

Result rescueOne(const QString& folder, const QString& journal, Catalogue* catalogue,
    FinishedTrackStore* store, const Clock& clock, QString* message)
{
    const QByteArray name = QFile::encodeName(journal);
    // A journal deleted between listing and opening counts as empty, with no message.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Result::Empty; // gone meanwhile
    // Closes the descriptor on every return, which also releases the lock taken below.
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // A living process holds its journal's lock; a dead one's lock went with it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        *message = RecorderTexts::journalLive(journal);
        return Result::Live;
    }
    // The writer replaced its journal meanwhile: the file under the name is the new, locked one.
    struct stat opened
    {
    };
    struct stat named
    {
    };
    // The open descriptor and the name must point to the same inode on the same device; otherwise
    // the journal is left alone, with no message.
    if (::fstat(fd, &opened) != 0 || ::stat(name.constData(), &named) != 0 || opened.st_ino != named.st_ino
        || opened.st_dev != named.st_dev) {
        return Result::Live;
    }
    const QString side = CaptureJournal::sidePath(journal);
    QByteArray header(WavHeaderSize, '\0');
    // A file shorter than a header is not parsed; it gives zero bytes below and is deleted as
    // empty.
    const bool whole = ::pread(fd, header.data(), WavHeaderSize, 0) == WavHeaderSize;
    AudioFormat format;
    quint32 stated = 0;
    if (whole && !parseWavHeader(header, &format, &stated)) {
        *message = RecorderTexts::notJournal(journal);
        return Result::Failed;
    }
    // Only whole frames (and whole words) count: the last write may have been cut short.
    const qint64 unit = std::max(2, int(format.blockAlign));
    qint64 bytes = whole ? qint64(opened.st_size) - WavHeaderSize : 0;
    bytes -= bytes % unit;
    if (bytes <= 0) {
        ::unlink(name.constData());
        QFile::remove(side);
        return Result::Empty;
    }
    // The cap is rounded down to a whole unit as well.
    bytes = std::min(bytes, MaxWavDataBytes - MaxWavDataBytes % unit);

    QJsonObject info = readSide(side);
    TrackDetails texts;
    texts.interpret = info.value(QStringLiteral("interpret")).toString();
    texts.titel = info.value(QStringLiteral("titel")).toString();
    texts.album = info.value(QStringLiteral("album")).toString();
    texts.jahr = info.value(QStringLiteral("jahr")).toString();
    texts.genre = info.value(QStringLiteral("genre")).toString();
    QDateTime start = QDateTime::fromString(info.value(QStringLiteral("start")).toString(), Qt::ISODate);
    // Without a valid start in the side file, the journal's birth time is used, or the clock when
    // the filesystem does not give one.
    if (!start.isValid())
        start = QFileInfo(journal).birthTime().isValid() ? QFileInfo(journal).birthTime() : clock.now();

    QString error;
    const auto fail = [&](const QString& why) {
        *message = RecorderTexts::rescueFailed(journal, why);
        return Result::Failed;
    };
    // 1. The name, noted beside the journal before anything bears it.
    QString base = info.value(QStringLiteral("rescued")).toString();
    if (base.isEmpty()) {
        if (!chooseName(folder, texts, start, &base, &error))
            return fail(error);
        info.insert(QStringLiteral("rescued"), base);
        if (!writeSide(side, info, &error))
            return fail(error);
    }
    // 2. The track file, complete or not at all.
    const QString path = folder + QLatin1Char('/') + base + QStringLiteral(".wav");
    // A file of exactly header plus bytes is taken as already written: writeTrack only renames it
    // into place when complete. Any other size, including no file, is rewritten.
    if (QFileInfo(path).size() != WavHeaderSize + bytes) {
        if (!writeTrack(fd, path, format, bytes, &error))
            return fail(error);
    }
    TestHalt::at("rescue-written");
    // 3. The catalogue row, unless a rescue before this one entered it already.
    qint64 id = 0;
    if (!rowNaming(catalogue, base, &id, &error))
        return fail(error);
    // A row already naming `base` means an earlier rescue committed it; its id is reused.
    if (id == 0) {
        if (!store->begin(&error))
            return fail(error);
        FinishedTrackStore::Result entered = store->enter(texts, base, &id, &error);
        if (entered == FinishedTrackStore::Result::AlreadyRecorded) {
            // The title has a file already; the rescued audio still gets a row of its own, unnamed.
            entered = store->enter(TrackDetails(), base, &id, &error);
        }
        // Any outcome other than Entered rolls back the open unit. The track file and the noted
        // name stay, so the next run retries only the row.
        if (entered != FinishedTrackStore::Result::Entered) {
            store->rollback();
            return fail(error);
        }
        if (!store->commit(&error))
            return fail(error);
    }
    TestHalt::at("rescue-entered");
    // 4. An empty margin file, so the editor finds what every track has (a failure loses no audio).
    MarginFile margin;
    margin.format = format;
    margin.trackDataLength = quint32(bytes);
    const QString marginPath = MarginFile::path(folder, id);
    // An existing margin file is kept, and a failed write is ignored: the journal is removed
    // regardless.
    if (!QFile::exists(marginPath))
        margin.write(marginPath, &error);
    // 5. Only now the journal goes; its side file last, since it holds the name.
    ::unlink(name.constData());
    QFile::remove(side);
    // Whole seconds, rounded down; zero when the format states no rate.
    const qint64 seconds = format.bytesPerSecond > 0 ? bytes / format.bytesPerSecond : 0;
    *message = RecorderTexts::rescued(label(texts), seconds, base + QStringLiteral(".wav"), folder);
    return Result::Rescued;
}
} // namespace

QStringList JournalRecovery::journals(const QString& folder)
{
    QStringList paths;
    // Only regular files whose names start with the prefix and end with the journal suffix.
    const QFileInfoList found
        = QDir(folder).entryInfoList({Prefix + QStringLiteral("*") + CaptureJournal::suffix()}, QDir::Files);
    for (const QFileInfo& info : found)
        paths << info.filePath();
    return paths;
}

JournalRecovery::Outcome JournalRecovery::run(
    const QString& folder, Catalogue* catalogue, FinishedTrackStore* store, const Clock& clock)
{
    Outcome outcome;
    const QString clean = QDir::cleanPath(folder);
    // An empty or non-directory folder gives an all-zero outcome.
    if (clean.isEmpty() || !QFileInfo(clean).isDir())
        return outcome;
    // Leftovers of a rescue or a replacement that a kill cut short: a replacement journal that never took
    // the old one's place (the old one is whole), a side file whose journal is gone.
    const QDir dir(clean);
    for (const QFileInfo& stale :
        dir.entryInfoList({Prefix + QStringLiteral("*") + CaptureJournal::suffix() + QStringLiteral(".new")},
            QDir::Files)) {
        const QByteArray name = QFile::encodeName(stale.filePath());
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        // A lock that cannot be taken means a live writer still holds the file, so it stays.
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(name.constData());
        if (fd >= 0)
            ::close(fd);
    }
    for (const QFileInfo& side :
        dir.entryInfoList({Prefix + QStringLiteral("*") + CaptureJournal::suffix() + QStringLiteral(".info")},
            QDir::Files)) {
        // chopped(5) strips ".info" to give the journal's path.
        const QString journal = side.filePath().chopped(5);
        if (!QFile::exists(journal) && !QFile::exists(journal + QStringLiteral(".new")))
            QFile::remove(side.filePath());
    }
    for (const QString& journal : journals(clean)) {
        QString message;
        switch (rescueOne(clean, journal, catalogue, store, clock, &message)) {
        case Result::Rescued:
            ++outcome.rescued;
            break;
        case Result::Live:
            // Live counts only journals whose lock was held; an inode mismatch returns Live
            // without a message and is not counted.
            if (!message.isEmpty())
                ++outcome.live;
            break;
        case Result::Failed:
            ++outcome.failed;
            break;
        case Result::Empty:
            break;
        }
        if (!message.isEmpty())
            outcome.messages << message;
    }
    return outcome;
}

JournalRecovery::Outcome JournalRecovery::runInFolder(const QString& folder, const Clock& clock)
{
    const QString chosen
        = folder.isEmpty() ? Settings::read(SettingsKeys::Local, SettingsKeys::Mp3RecordDir) : folder;
    if (chosen.isEmpty())
        return {};
    const QString clean = QDir::cleanPath(chosen);
    // Nothing to open when nothing was left.
    if (journals(clean).isEmpty())
        return {};
    Catalogue catalogue;
    CatalogueFinishedTrackStore store(&catalogue, clean, clock);
    return run(clean, &catalogue, &store, clock);
}
