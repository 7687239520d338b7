/*
 * Runs the recover command. It takes the folder from the single argument or from the stored
 * recording folder and checks it. Only when journals exist does it lock and open the database, run
 * JournalRecovery and print its messages. The exit code is failure if any rescue failed, otherwise
 * what finishing the database returns.
 */
#include "recorder/RecoverCommand.h"

#include "core/Console.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "db/Database.h"
#include "platform/Clock.h"
#include "recorder/JournalRecovery.h"
#include "recorder/RecorderTexts.h"

#include <QDir>
#include <QFileInfo>

int RecoverCommand::run(const QStringList& args)
{
    if (args.size() > 1 || (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))))
        return Console::usage(RecorderTexts::recoverUsage());
    const QString folder = QDir::cleanPath(
        args.isEmpty() ? Settings::read(SettingsKeys::Local, SettingsKeys::Mp3RecordDir) : args.first());
    // Both an empty path and "." are refused as no folder chosen.
    if (folder.isEmpty() || folder == QLatin1String("."))
        return Console::fail(RecorderTexts::noRecordFolder());
    if (!QFileInfo(folder).isDir())
        return Console::fail(RecorderTexts::folderMissing(folder));
    if (JournalRecovery::journals(folder).isEmpty()) {
        Console::out() << RecorderTexts::nothingToRescue(folder) << Qt::endl;
        return Console::Success;
    }
    // The database is touched only when there is something to rescue; either step failing ends the
    // command with Failure.
    if (!Database::lockForCommand() || !Database::openForCommand())
        return Console::Failure;
    JournalRecovery::Outcome outcome;
    {
        const SystemClock clock;
        outcome = JournalRecovery::runInFolder(folder, clock);
    }
    for (const QString& line : outcome.messages)
        Console::out() << line << Qt::endl;
    // Journals that yield no message still get a line telling the user nothing was rescued.
    if (outcome.messages.isEmpty())
        Console::out() << RecorderTexts::nothingToRescue(folder) << Qt::endl;
    const int finished = Database::finishForCommand();
    return outcome.failed > 0 ? Console::Failure : finished;
}
