/*
 * Maps the first command-line word to a subcommand and runs it without windows. The table in
 * commands() holds name, synopsis, description and handler for each subcommand; usage() lists them
 * in the same order, and run() picks the entry whose name matches exactly and passes it the rest
 * of the arguments. Handlers that need the database check their arguments first, open the shared
 * connection, run, and always call Database::finishForCommand afterwards, so a failed command
 * still finishes the database work it started.
 */
#include "cli/CommandLine.h"

#include "catalogue/CatalogueCommands.h"
#include "channels/BouquetCommands.h"
#include "channels/CheckCommand.h"
#include "core/AppState.h"
#include "core/CommandTexts.h"
#include "core/Console.h"
#include "core/CoreTexts.h"
#include "core/TextTable.h"
#include "db/Database.h"
#include "encoder/EncoderCommands.h"
#include "encoding/EncodingCommands.h"
#include "encoding/EncodingTexts.h"
#include "receiver/ReceiverCommands.h"
#include "recorder/RecorderCommands.h"
#include "recorder/RecorderTexts.h"
#include "recorder/RecoverCommand.h"
#include "zapit/ZapitCommands.h"

namespace {
int runDb(const QStringList& args)
{
    // A missing verb is an empty string and ends in the unknown-command branch below as "db ".
    const QString verb = args.value(0);
    if (verb == QLatin1String("path")) {
        // Only the data folder and locale are set up; the database is not opened to print its
        // path.
        AppState::initialise();
        Console::out() << AppState::DbPath() << Qt::endl;
        return Console::Success;
    }
    // Both verbs take the same open-then-finish path here.
    if (verb == QLatin1String("create") || verb == QLatin1String("compact")) {
        if (!Database::openForCommand())
            return Console::Failure;
        return Database::finishForCommand();
    }
    if (verb == QLatin1String("clear")) {
        // Without opening: an incomplete or damaged file is deleted as well.
        if (!Database::lockForCommand())
            return Console::Failure;
        // Locking without opening lets a file that cannot be opened still be cleared.
        return Database::finishForCommand(true);
    }
    return Console::usage(
        CommandTexts::dbSynopsis(), CoreTexts::unknownCommand(QStringLiteral("db ") + verb));
}

int runBouquets(const QStringList& args)
{
    // Arguments are checked before the database is opened, so a bad call never touches it.
    if (!BouquetCommands::validArguments(args, nullptr))
        return Console::usage(BouquetCommands::synopsis());
    if (!Database::openForCommand())
        return Console::Failure;
    const int result = BouquetCommands::run(args, Console::out(), Console::err());
    const int finished = Database::finishForCommand();
    // A nonzero result of the command wins over that of finishing; finishing runs in either case.
    // Example: command 0 and finish 1 give 1; command 2 and finish 0 give 2.
    return result != 0 ? result : finished;
}

int runCheck(const QStringList& args)
{
    if (!Database::openForCommand())
        return Console::Failure;
    const int result = CheckCommand::run(args, Console::out(), Console::err());
    const int finished = Database::finishForCommand();
    return result != 0 ? result : finished;
}

// A catalogue command: arguments checked first, then run on the shared connection.
int runCatalogueCommand(const QStringList& args, bool (*valid)(const QStringList&, QString*),
    int (*run)(const QStringList&, QTextStream&, QTextStream&))
{
    QString synopsis;
    // `valid` writes the synopsis that the usage message shows.
    if (!valid(args, &synopsis))
        return Console::usage(synopsis);
    if (!Database::openForCommand())
        return Console::Failure;
    const int result = run(args, Console::out(), Console::err());
    const int finished = Database::finishForCommand();
    return result != 0 ? result : finished;
}
} // namespace

const std::vector<CommandLine::Command>& CommandLine::commands()
{
    // The list is built once, on the first call; its order is the order of the help text.
    static const std::vector<Command> list = {
        {QStringLiteral("db"), CommandTexts::dbSynopsis(), CommandTexts::dbDescription(), runDb},
        {QStringLiteral("import"), CommandTexts::importSynopsis(), CommandTexts::importDescription(),
            ZapitCommands::runImport},
        {QStringLiteral("export"), CommandTexts::exportSynopsis(), CommandTexts::exportDescription(),
            ZapitCommands::runExport},
        {QStringLiteral("bouquets"), BouquetCommands::synopsis(), BouquetCommands::description(),
            runBouquets},
        {QStringLiteral("receiver"), CommandTexts::receiverSynopsis(), CommandTexts::receiverDescription(),
            [](const QStringList& args) { return ReceiverCommands::runCommandLine(args); }},
        {QStringLiteral("check"), CheckCommand::synopsis(), CheckCommand::description(), runCheck},
        {QStringLiteral("library"), CommandTexts::librarySynopsis(), CommandTexts::libraryDescription(),
            [](const QStringList& args) {
                return runCatalogueCommand(
                    args, CatalogueCommands::validLibrary, CatalogueCommands::runLibrary);
            }},
        {QStringLiteral("catalogue"), CommandTexts::catalogueSynopsis(), CommandTexts::catalogueDescription(),
            [](const QStringList& args) {
                return runCatalogueCommand(
                    args, CatalogueCommands::validCatalogue, CatalogueCommands::runCatalogue);
            }},
        {QStringLiteral("favorites"), CommandTexts::favoritesSynopsis(), CommandTexts::favoritesDescription(),
            [](const QStringList& args) {
                return runCatalogueCommand(
                    args, CatalogueCommands::validFavorites, CatalogueCommands::runFavorites);
            }},
        {QStringLiteral("devices"), RecorderTexts::devicesUsage(), RecorderTexts::devicesDescription(),
            RecorderCommands::runDevices},
        {QStringLiteral("split"), RecorderTexts::splitUsage(), RecorderTexts::splitDescription(),
            RecorderCommands::runSplit},
        {QStringLiteral("record"), RecorderTexts::recordUsage(), RecorderTexts::recordDescription(),
            RecorderCommands::runRecord},
        {QStringLiteral("recover"), RecorderTexts::recoverUsage(), RecorderTexts::recoverDescription(),
            RecoverCommand::run},
        {QStringLiteral("encode"), CommandTexts::encodeSynopsis(), CommandTexts::encodeDescription(),
            EncoderCommands::runEncode},
        {QStringLiteral("tags"), CommandTexts::tagsSynopsis(), CommandTexts::tagsDescription(),
            EncoderCommands::runTags},
        {QStringLiteral("lame-version"), CommandTexts::lameVersionSynopsis(),
            CommandTexts::lameVersionDescription(), EncoderCommands::runLameVersion},
        {QStringLiteral("encode-recorded"), EncodingTexts::commandSynopsis(),
            EncodingTexts::commandDescription(), EncodingCommands::runEncodeRecorded},
    };
    return list;
}

QString CommandLine::usage()
{
    // The head, one entry per command in table order, then the footer.
    QString text = CommandTexts::usageHead();
    for (const Command& command : commands())
        text += CommandTexts::usageEntry(command.synopsis, command.description);
    text += CoreTexts::helpFooter();
    return text;
}

int CommandLine::run(const QStringList& args)
{
    // No arguments means no subcommand, reported as -1 like an unknown name.
    if (args.isEmpty())
        return -1;
    for (const Command& command : commands()) {
        if (command.name == args.first()) {
            // Schrift is called only once a name has matched, just before the command runs.
            TextTable::Schrift();
            // The command name itself is dropped before the handler sees the arguments.
            return command.run(args.mid(1));
        }
    }
    return -1;
}
