#include "encoder/EncoderCommands.h"

#include "core/Console.h"
#include "core/SafeSave.h"

#include "core/CommandTexts.h"
#include "core/CoreTexts.h"
#include "encoder/EncoderTexts.h"
#include "encoder/ID3.h"
#include "encoder/cLameEncoder.h"

#include <QFile>
#include <QFileInfo>

#include <QCoreApplication>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Global because a signal handler can reach nothing else; the running command polls it.
std::atomic<bool> interrupted{false};

void onInterrupt(int)
{
    interrupted = true;
}

// SIGINT and SIGTERM stop a running encode at its next chunk, so that no half MP3 file remains.
class InterruptGuard
{
public:
    InterruptGuard()
    {
        interrupted = false;
        struct sigaction action = {};
        action.sa_handler = onInterrupt;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGINT, &action, &m_oldInt);
        ::sigaction(SIGTERM, &action, &m_oldTerm);
    }
    ~InterruptGuard()
    {
        ::sigaction(SIGINT, &m_oldInt, nullptr);
        ::sigaction(SIGTERM, &m_oldTerm, nullptr);
    }
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

private:
    struct sigaction m_oldInt = {};
    struct sigaction m_oldTerm = {};
};

struct TagOptions
{
    TrackTags tags;
    bool any = false;
    // Which fields the options named; the others keep the file's values when tags are rewritten.
    bool artist = false, title = false, album = false, year = false, genre = false;
};

// Takes --artist, --title, --album, --year and --genre out of `args`; false on an option without value.
bool takeTagOptions(QStringList* args, TagOptions* options, QString* error)
{
    struct Option
    {
        const char* name;
        QString TrackTags::*field;
        bool TagOptions::*seen;
    };
    static const Option list[] = {
        {"--artist", &TrackTags::Interpret, &TagOptions::artist},
        {"--title", &TrackTags::Titel, &TagOptions::title},
        {"--album", &TrackTags::Album, &TagOptions::album},
        {"--year", &TrackTags::Jahr, &TagOptions::year},
        {"--genre", &TrackTags::Genre, &TagOptions::genre},
    };
    for (qsizetype i = 0; i < args->size();) {
        const Option* match = nullptr;
        for (const Option& option : list) {
            if (args->at(i) == QLatin1String(option.name))
                match = &option;
        }
        if (!match) {
            ++i;
            continue;
        }
        if (i + 1 >= args->size()) {
            *error = EncoderTexts::optionNeedsValue(args->at(i));
            return false;
        }
        options->tags.*(match->field) = args->at(i + 1);
        options->*(match->seen) = true;
        options->any = true;
        args->remove(i, 2);
    }
    return true;
}

int usage(const QString& synopsis)
{
    return Console::usage(synopsis);
}

QString encodeSynopsis()
{
    return CommandTexts::encodeSynopsis();
}

QString tagsSynopsis()
{
    return CommandTexts::tagsSynopsis();
}

// The file's tags: each field from the version 2 tag, else from the version 1 record. False when the
// file has neither. `damage` says why a version 2 tag that is there could not be read.
bool readTags(const QString& path, TrackTags* tags, QString* damage = nullptr)
{
    QString reason;
    ReadId3v2(path, tags, &reason);
    if (damage && !reason.isEmpty() && reason != EncoderTexts::noId3v2()
        && reason != EncoderTexts::id3NoArtistTitle())
        *damage = reason;
    const bool haveV2 = !tags->isEmpty();
    Id3v1Record record;
    const bool haveV1 = ReadId3v1(path, &record);
    if (haveV1) {
        auto fill = [](QString* field, const QString& value) {
            if (field->isEmpty())
                *field = Id3v1Record::trimmed(value);
        };
        fill(&tags->Interpret, record.artist);
        fill(&tags->Titel, record.title);
        fill(&tags->Album, record.album);
        fill(&tags->Jahr, record.year);
        if (tags->Genre.isEmpty() && record.genre != 255)
            tags->Genre = QStringLiteral("(%1)").arg(record.genre);
    }
    return haveV2 || haveV1;
}

// A free hidden name in the target's folder.
QString temporaryBeside(const QString& target)
{
    const QFileInfo info(target);
    const QString stem = info.absolutePath() + QStringLiteral("/.") + info.fileName()
        + QStringLiteral(".kanalwerk-") + QString::number(QCoreApplication::applicationPid());
    QString name = stem + QStringLiteral(".mp3");
    for (int n = 1; QFileInfo::exists(name); ++n)
        name = stem + QLatin1Char('-') + QString::number(n) + QStringLiteral(".mp3");
    return name;
}

// Gives the finished file its name without replacing a file that appeared there meanwhile.
bool renameNoReplace(const QString& from, const QString& to, QString* error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    int result = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without the flag: a hard link fails as well when the name is taken.
        result = ::link(source.constData(), target.constData());
        if (result == 0)
            ::unlink(source.constData());
    }
    if (result == 0)
        return true;
    *error = errno == EEXIST
        ? EncoderTexts::mp3Exists(to)
        : EncoderTexts::cannotRename(from, to, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}
} // namespace

int EncoderCommands::runEncode(const QStringList& arguments)
{
    QStringList args = arguments;
    TagOptions tagOptions;
    QString error;
    if (!takeTagOptions(&args, &tagOptions, &error))
        return Console::usage(encodeSynopsis(), error);
    int preset = cLameEncoder::R3mix;
    const qsizetype presetAt = args.indexOf(QStringLiteral("--preset"));
    if (presetAt >= 0) {
        bool ok = false;
        preset = args.value(presetAt + 1).toInt(&ok);
        if (!ok || preset < cLameEncoder::NoPreset || preset > cLameEncoder::FastMedium)
            return Console::usage(encodeSynopsis(), EncoderTexts::badPreset(args.value(presetAt + 1)));
        args.remove(presetAt, 2);
    }
    if (args.size() != 2 || args[0].startsWith(QLatin1String("--"))
        || args[1].startsWith(QLatin1String("--")))
        return usage(encodeSynopsis());

    cLameEncoder encoder;
    encoder.setEncodingPreset(preset);
    EncoderError encoderError;
    if (!encoder.setWavFile(args[0], &encoderError))
        return Console::fail(EncoderTexts::wavMissing(args[0]));
    const QString target = args[1];
    if (target.isEmpty() || QFileInfo::exists(target))
        return Console::fail(EncoderTexts::mp3Exists(target));
    // Encoded and tagged under a hidden name beside the target: the final name appears only when the
    // file is complete, tags included.
    const QString temporary = temporaryBeside(target);
    if (!encoder.setMp3File(temporary, &encoderError))
        return Console::fail(EncoderTexts::mp3Exists(target));

    InterruptGuard guard;
    int shownPermille = -1;
    encoder.setProgressHandler([&shownPermille](qint64 done, qint64 total, bool& cancel) {
        const int permille = total > 0 ? int(done * 1000 / total) : 1000;
        if (permille != shownPermille) {
            shownPermille = permille;
            Console::err() << '\r' << EncoderTexts::progress(permille / 10.0) << Qt::flush;
        }
        cancel = interrupted;
    });
    const bool encoded = encoder.Encode(&encoderError);
    Console::err() << Qt::endl;
    if (!encoder.warning().isEmpty())
        Console::warn(encoder.warning());
    if (!encoded) {
        QFile::remove(temporary);
        if (encoder.wasCancelled())
            return Console::fail(EncoderTexts::encodeCancelled());
        // The user named the target, not the hidden file it was written as.
        return Console::fail(
            encoderError.text().replace(QFileInfo(temporary).fileName(), QFileInfo(target).fileName()));
    }
    if (tagOptions.any && !WriteId3Tags(temporary, tagOptions.tags, &error)) {
        // The tag writer copies the file: without room for a second copy the cause is the full disk.
        const QFileInfo written(temporary);
        const bool full = SafeSave::isDiskFull(temporary, 0, written.size());
        QFile::remove(temporary);
        return Console::fail(
            full ? EncoderTexts::diskFull(written.absolutePath()) : error.replace(temporary, target));
    }
    if (!renameNoReplace(temporary, target, &error)) {
        QFile::remove(temporary);
        return Console::fail(error);
    }
    return Console::Success;
}

int EncoderCommands::runTags(const QStringList& arguments)
{
    QStringList args = arguments;
    const QString verb = args.value(0);
    if (verb == QLatin1String("show")) {
        if (args.size() != 2)
            return usage(tagsSynopsis());
        // A file that cannot be read is not a file without tags.
        if (!QFileInfo::exists(args[1]))
            return Console::fail(CoreTexts::fileMissing(args[1]));
        if (QFile file(args[1]); !file.open(QIODevice::ReadOnly))
            return Console::fail(EncoderTexts::cannotOpen(args[1]));
        TrackTags tags;
        QString damage;
        const bool found = readTags(args[1], &tags, &damage);
        if (!damage.isEmpty()) {
            if (!found)
                return Console::fail(EncoderTexts::tagDamaged(args[1], damage));
            Console::warn(EncoderTexts::tagDamaged(args[1], damage));
        }
        if (!found)
            return Console::fail(EncoderTexts::noTags(args[1]));
        Console::out() << "Interpret: " << TrackTags::escapedForLine(tags.Interpret) << Qt::endl
                       << "Titel: " << TrackTags::escapedForLine(tags.Titel) << Qt::endl
                       << "Album: " << TrackTags::escapedForLine(tags.Album) << Qt::endl
                       << "Jahr: " << TrackTags::escapedForLine(tags.Jahr) << Qt::endl
                       << "Genre: " << TrackTags::escapedForLine(tags.Genre) << Qt::endl;
        return Console::Success;
    }
    if (verb == QLatin1String("write")) {
        TagOptions options;
        QString error;
        if (!takeTagOptions(&args, &options, &error))
            return Console::usage(tagsSynopsis(), error);
        if (args.size() != 2 || !options.any)
            return usage(tagsSynopsis());
        // Fields that no option names keep what the file holds.
        TrackTags tags;
        readTags(args[1], &tags);
        if (options.artist)
            tags.Interpret = options.tags.Interpret;
        if (options.title)
            tags.Titel = options.tags.Titel;
        if (options.album)
            tags.Album = options.tags.Album;
        if (options.year)
            tags.Jahr = options.tags.Jahr;
        if (options.genre)
            tags.Genre = options.tags.Genre;
        if (!WriteId3Tags(args[1], tags, &error))
            return Console::fail(error);
        return Console::Success;
    }
    return usage(tagsSynopsis());
}

int EncoderCommands::runLameVersion(const QStringList& args)
{
    if (!args.isEmpty())
        return usage(QStringLiteral("lame-version"));
    const cLameEncoderVersion version;
    Console::out() << "LAME " << version.text() << Qt::endl << version.HomePage() << Qt::endl;
    return Console::Success;
}
