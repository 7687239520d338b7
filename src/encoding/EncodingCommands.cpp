/*
 * Implements the encode-recorded command: it parses the arguments into batch options, builds the
 * encoding list from the record folder, picks the track IDs and runs an EncodingBatch under a
 * local event loop until it emits finished. Each track's result is printed as the batch commits
 * it, and a summary comes at the end. The shared database is opened before the list is built and
 * closed on every return after that. SIGINT and SIGTERM call the batch's stop, so workers remove
 * their files as with the window's stop button.
 */
#include "encoding/EncodingCommands.h"

#include "core/AppState.h"
#include "core/Console.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "db/Database.h"
#include "encoding/EncoderPresets.h"
#include "encoding/EncodingBatch.h"
#include "encoding/EncodingList.h"
#include "encoding/EncodingState.h"
#include "encoding/EncodingTexts.h"
#include "encoding/LameTrackEncoder.h"
#include "encoding/TargetName.h"
#include "platform/TerminationSignals.h"

#include <QEventLoop>
#include <QFile>
#include <QTextStream>

#include <csignal>

namespace {
struct Arguments
{
    // all selects every ready row and ids adds single rows; both may be given together.
    bool all = false;
    QString from; // the folder of the WAV files; the recording folder when empty
    QVector<int> ids;
    EncodingBatch::Options options;
};

// Walks the arguments once, each option consuming its value; an unknown option or a missing or
// non-numeric value fails with a text for the usage line. Checks that join several options run
// after the loop, so option order does not matter.
bool parse(const QStringList& args, Arguments* out, QString* error)
{
    // Reads the value after option i and moves i past it only on success; "--jobs x" fails with
    // the bad-number text.
    const auto number = [&](qsizetype& i, int* value) {
        if (i + 1 >= args.size()) {
            *error = EncodingTexts::commandNeedsValue(args.at(i));
            return false;
        }
        bool ok = false;
        *value = args.at(i + 1).toInt(&ok);
        if (!ok) {
            *error = EncodingTexts::commandBadNumber(args.at(i), args.at(i + 1));
            return false;
        }
        ++i;
        return true;
    };
    const auto text = [&](qsizetype& i, QString* value) {
        if (i + 1 >= args.size()) {
            *error = EncodingTexts::commandNeedsValue(args.at(i));
            return false;
        }
        *value = args.at(++i);
        return true;
    };
    QString into;
    QString pattern;
    int bitRate = 0;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        int value = 0;
        if (a == QLatin1String("--all")) {
            out->all = true;
        } else if (a == QLatin1String("--id")) {
            if (!number(i, &value)) {
                return false;
            }
            out->ids.append(value);
            // "--id 3 4 5": further plain numbers belong to it.
            while (i + 1 < args.size() && !args.at(i + 1).startsWith(QLatin1String("--"))) {
                if (!number(i, &value)) {
                    return false;
                }
                out->ids.append(value);
            }
        } else if (a == QLatin1String("--preset")) {
            if (!number(i, &out->options.preset)) {
                return false;
            }
        } else if (a == QLatin1String("--bitrate")) {
            if (!number(i, &bitRate)) {
                return false;
            }
            // Only rates an MPEG-1 Layer III stream can have pass.
            if (!EncoderPresets::isBitRate(bitRate)) {
                *error = EncodingTexts::commandBadBitRate(args.at(i));
                return false;
            }
        } else if (a == QLatin1String("--jobs")) {
            if (!number(i, &out->options.jobs)) {
                return false;
            }
        } else if (a == QLatin1String("--into")) {
            if (!text(i, &into)) {
                return false;
            }
        } else if (a == QLatin1String("--from")) {
            if (!text(i, &out->from)) {
                return false;
            }
        } else if (a == QLatin1String("--pattern")) {
            if (!text(i, &pattern)) {
                return false;
            }
        } else if (a == QLatin1String("--normalise")) {
            out->options.normalise = true;
        } else if (a == QLatin1String("--remove-dropouts")) {
            out->options.removeDropouts = true;
        } else if (a == QLatin1String("--delete-wav")) {
            out->options.deleteWav = true;
        } else if (a == QLatin1String("--replace")) {
            out->options.replaceExisting = true;
        } else {
            *error = EncodingTexts::commandUnknownOption(a);
            return false;
        }
    }
    // bitRate stays 0 when not given; a rate given with a preset that takes none is an error
    // rather than ignored.
    if (bitRate > 0 && !EncoderPresets::takesBitRate(out->options.preset)) {
        *error = EncodingTexts::commandBitRateNeedsPreset();
        return false;
    }
    // bitRateFor turns the given rate, 0 when none, into the rate the encoder gets for this
    // preset.
    out->options.bitRate = EncoderPresets::bitRateFor(out->options.preset, bitRate);
    if (!out->all && out->ids.isEmpty()) {
        *error = EncodingTexts::commandNoSelection();
        return false;
    }
    // Without --into, the saved MP3 folder is used, then the library folder.
    if (into.isEmpty()) {
        into = Settings::read(SettingsKeys::Local, SettingsKeys::Mp3SaveDir);
        if (into.isEmpty()) {
            into = Settings::read(SettingsKeys::Local, SettingsKeys::Mp3Library);
        }
    }
    if (into.isEmpty()) {
        *error = EncodingTexts::commandNoTarget();
        return false;
    }
    // Trailing slashes are cut except for a lone "/", so "/music//" becomes "/music" before the
    // pattern is appended.
    while (into.size() > 1 && into.endsWith(u'/')) {
        into.chop(1);
    }
    // A pattern that leads out of the target folder is refused before the database is opened.
    if (!pattern.isEmpty() && !TargetName::patternStaysInside(into, pattern)) {
        *error = EncodingTexts::patternLeavesFolder(pattern, into);
        return false;
    }
    // targetText is the folder alone or folder/pattern, the form TargetName reads.
    out->options.targetText = pattern.isEmpty() ? into : into + u'/' + pattern;
    return true;
}
} // namespace

// Returns the usage result for bad arguments, failure when the database or record folder is
// unavailable, and 1 when a track failed or was skipped or an ID was unknown.
int EncodingCommands::runEncodeRecorded(const QStringList& args)
{
    Arguments arguments;
    QString error;
    if (!parse(args, &arguments, &error)) {
        return Console::usage(EncodingTexts::commandSynopsis(), error);
    }
    if (!Database::openForCommand())
        return Console::Failure;
    // Tracks split into a folder of their own (split --into) are encoded from there.
    const QString recordFolder = arguments.from.isEmpty()
        ? Settings::read(SettingsKeys::Local, SettingsKeys::Mp3RecordDir)
        : arguments.from;
    if (recordFolder.isEmpty()) {
        Database::closeShared();
        return Console::fail(EncodingTexts::commandNoRecordFolder());
    }
    EncodingList list;
    if (!list.build(recordFolder, QString(), &error)) {
        Database::closeShared();
        return Console::fail(error);
    }
    QVector<int> ids;
    // --all adds only rows ready to encode; IDs from --id follow without duplicates.
    if (arguments.all) {
        for (int i = 0; i < list.rowCount(); ++i) {
            if (list.readyToEncode(i)) {
                ids.append(list.row(i).id);
            }
        }
    }
    int unknown = 0;
    for (int id : std::as_const(arguments.ids)) {
        const int row = list.indexOfId(id);
        // An ID with no row, or a row that cannot be selected, is reported and counted but does
        // not stop the others.
        if (row < 0 || !list.selectable(row)) {
            Console::fail(EncodingTexts::commandUnknownId(id));
            ++unknown;
        } else if (!ids.contains(id)) {
            ids.append(id);
        }
    }
    // With nothing to do, the count of rows whose WAV is missing tells whether the folder was
    // wrong; only unknown IDs make this a failure.
    if (ids.isEmpty()) {
        int missing = 0;
        for (const EncodingRow& row : list.rows()) {
            missing += row.file == EncodingTexts::message(EncodingTexts::WavMissing);
        }
        Console::note(missing > 0 ? EncodingTexts::commandNothingInFolder(missing, recordFolder)
                                  : EncodingTexts::commandNothingToDo());
        Database::closeShared();
        return unknown > 0 ? Console::Failure : Console::Success;
    }

    EncodingState state;
    EncodingBatch batch(&list, LameTrackEncoder::encoder(), state);
    QEventLoop loop;
    int failed = 0;
    // The batch is the context object, so the lambda runs on this thread; the row's file column is
    // printed, with the message appended unless the track was stopped.
    QObject::connect(&batch, &EncodingBatch::trackFinished, &batch,
        [&list](int id, int position, int count, EncodingBatch::Outcome outcome, const QString& message) {
            const int row = list.indexOfId(id);
            const QString name = row >= 0 ? list.row(row).Filename : QString::number(id);
            QString what = row >= 0 ? list.row(row).file : QString();
            if (!message.isEmpty() && outcome != EncodingBatch::Outcome::Stopped) {
                what += QStringLiteral(" – ") + message;
            }
            Console::note(EncodingTexts::commandLine(position, count, name, what));
        });
    QObject::connect(&batch, &EncodingBatch::finished, &loop, [&](int encoded, int failures, int skipped) {
        // Skipped tracks count toward the failing exit code as well.
        failed = failures + skipped;
        Console::note(EncodingTexts::commandSummary(encoded, failures, skipped));
        loop.quit();
    });
    // SIGINT and SIGTERM stop the batch as the window's stop button does: the workers remove their files.
    TerminationSignals::notify(&batch, [&batch] { batch.stop(); });
    // For tests of an interrupted run: a real kill right after the final rename, before the catalogue.
    if (qEnvironmentVariableIsSet("KANALWERK_TEST_KILL_AFTER_RENAME")) {
        // SIGKILL cannot be caught, so the process ends right after the final rename with no
        // cleanup, leaving the journal for the next run to adopt.
        batch.setAfterRenameHook([](int) { ::raise(SIGKILL); });
    }
    batch.start(ids, arguments.options);
    // When every job was settled inside start, finished was already emitted and quit had nothing
    // to end; this check keeps exec from waiting forever then.
    if (batch.isRunning()) {
        loop.exec();
    }
    Database::closeShared();
    return failed > 0 || unknown > 0 ? 1 : 0;
}
