/*
 * Maps the first command-line argument to a handler in a static table, and builds the help text
 * from that same table. Most database commands follow one pattern: check the arguments, open the
 * shared database for the job, run the command on the console streams, then close the shared
 * connection and finish the database file (compacted, or deleted for db clear). The command's own
 * nonzero result wins over the finishing result. run returns -1 when there are no arguments or no
 * name matches, and leaves the unknown-command report to its caller.
 */
#include "CommandLine.h"

#include "AppState.h"
#include "BouquetCommands.h"
#include "CatalogueCommands.h"
#include "CheckCommand.h"
#include "Console.h"
#include "CoreTexts.h"
#include "Database.h"
#include "EncoderCommands.h"
#include "EncodingCommands.h"
#include "EncodingTexts.h"
#include "ReceiverCommands.h"
#include "RecorderCommands.h"
#include "RecorderTexts.h"
#include "TextTable.h"
#include "ZapitCommands.h"

namespace {
// Compacts dbox.mdb, or deletes it for the clear command.
int finishDatabase(bool deleteDb = false)
{
    // The shared connection is closed first, so that no connection of this process is open while
    // dbox.mdb is compacted or deleted.
    Database::closeShared();
    QString error;
    // The error text goes to Console::fail, and its return value becomes the exit code.
    if (!Database::FinishDatabase(AppState::AppFolder(), AppState::DbPath(), deleteDb, &error))
        return Console::fail(error);
    return Console::Success;
}

// A failure is reported here, but the value of Console::fail is dropped, so each caller returns
// Console::Failure itself.
bool openDatabase()
{
    QString error;
    if (Database::openForJob(&error))
        return true;
    Console::fail(error);
    return false;
}

// Only path skips opening the database; it initialises AppState itself to learn the path. create
// and compact take the same route: open for the job, then finish without deleting. Any other or
// missing verb gets the usage line.
int runDb(const QStringList& args)
{
    const QString verb = args.value(0);
    if (verb == QLatin1String("path")) {
        AppState::initialise();
        Console::out() << AppState::DbPath() << Qt::endl;
        return Console::Success;
    }
    if (verb == QLatin1String("create") || verb == QLatin1String("compact")) {
        if (!openDatabase())
            return Console::Failure;
        return finishDatabase();
    }
    if (verb == QLatin1String("clear")) {
        if (!openDatabase())
            return Console::Failure;
        return finishDatabase(true);
    }
    return Console::usage(QStringLiteral("db create|compact|clear|path"),
        CoreTexts::unknownCommand(QStringLiteral("db ") + verb));
}

// The arguments are checked before the database is opened, so a wrong call never touches dbox.mdb.
int runBouquets(const QStringList& args)
{
    if (!BouquetCommands::validArguments(args, nullptr))
        return Console::usage(BouquetCommands::synopsis());
    if (!openDatabase())
        return Console::Failure;
    const int result = BouquetCommands::run(args, Console::out(), Console::err());
    const int finished = finishDatabase();
    // Example: run returns 2 and finishing succeeds, so 2 is returned; run returns 0 and finishing
    // fails, so finishing's code is returned.
    return result != 0 ? result : finished;
}

// No argument check comes before the database is opened; the arguments go unchanged to
// CheckCommand::run.
int runCheck(const QStringList& args)
{
    if (!openDatabase())
        return Console::Failure;
    const int result = CheckCommand::run(args, Console::out(), Console::err());
    const int finished = finishDatabase();
    return result != 0 ? result : finished;
}

// A catalogue command: arguments checked first, then run on the shared connection.
int runCatalogueCommand(const QStringList& args, bool (*valid)(const QStringList&, QString*),
    int (*run)(const QStringList&, QTextStream&, QTextStream&))
{
    // valid fills in the synopsis to print when it refuses the arguments.
    QString synopsis;
    if (!valid(args, &synopsis))
        return Console::usage(synopsis);
    if (!openDatabase())
        return Console::Failure;
    const int result = run(args, Console::out(), Console::err());
    const int finished = finishDatabase();
    return result != 0 ? result : finished;
}
} // namespace

// Built once on the first call. Its order is both the order of the help listing and the order of
// the lookup in run. Captureless lambdas adapt each catalogue pair of check and run functions to
// the single-argument handler form.
const std::vector<CommandLine::Command>& CommandLine::commands()
{
    static const std::vector<Command> list = {
        {QStringLiteral("db"), QStringLiteral("db create|compact|clear|path"),
            QStringLiteral("Datenbank anlegen, komprimieren, löschen oder ihren Pfad zeigen"), runDb},
        {QStringLiteral("import"),
            QStringLiteral("import FILE [--replace-bouquets] | import --dir DIR [--keep-bouquets]"),
            QStringLiteral(
                "zapit-Datei (Bouquets, Sender, MyServices) oder eine Kopie der DBox-Dateien einlesen"),
            ZapitCommands::runImport},
        {QStringLiteral("export"),
            QStringLiteral("export bouquets|services|myservices FILE [--format-from DIR]"),
            QStringLiteral(
                "Bouquets oder Sender als zapit-Datei schreiben (Format wie die DBox-Dateien in DIR)"),
            ZapitCommands::runExport},
        {QStringLiteral("bouquets"), BouquetCommands::synopsis(), BouquetCommands::description(),
            runBouquets},
        {QStringLiteral("receiver"),
            QStringLiteral("receiver get [--keep-bouquets]|put [--dry-run]|restore [SICHERUNG]|test|info"),
            QStringLiteral(
                "Senderlisten von der DBox holen oder zu ihr schreiben (vorher gesichert und danach "
                "zurückgelesen; --dry-run zeigt nur, was sich ändern würde), eine Sicherung zurückschreiben, "
                "Verbindung testen, Status zeigen"),
            ReceiverCommands::runCommandLine},
        {QStringLiteral("check"), CheckCommand::synopsis(), CheckCommand::description(), runCheck},
        {QStringLiteral("library"), QStringLiteral("library scan DIR [--subdirs]"),
            QStringLiteral("MP3-Sammlung in DIR (mit Unterordnern) in den Katalog einlesen"),
            [](const QStringList& args) {
                // The checker and the runner are passed as plain function pointers, so the shared
                // open, run and finish sequence stays in one place.
                return runCatalogueCommand(
                    args, CatalogueCommands::validLibrary, CatalogueCommands::runLibrary);
            }},
        {QStringLiteral("catalogue"),
            QStringLiteral("catalogue artists [--selected] | titles INTERPRET | duplicates"),
            QStringLiteral("Interpreten, Titel eines Interpreten oder ähnliche Titel des Katalogs zeigen"),
            [](const QStringList& args) {
                return runCatalogueCommand(
                    args, CatalogueCommands::validCatalogue, CatalogueCommands::runCatalogue);
            }},
        {QStringLiteral("favorites"), QStringLiteral("favorites export DATEI | import DATEI"),
            QStringLiteral("Lieblingsinterpreten in eine favorites.xml sichern oder aus ihr laden"),
            [](const QStringList& args) {
                return runCatalogueCommand(
                    args, CatalogueCommands::validFavorites, CatalogueCommands::runFavorites);
            }},
        {QStringLiteral("devices"), RecorderTexts::DevicesUsage, RecorderTexts::DevicesDescription,
            RecorderCommands::runDevices},
        {QStringLiteral("split"), RecorderTexts::SplitUsage, RecorderTexts::SplitDescription,
            RecorderCommands::runSplit},
        {QStringLiteral("record"), RecorderTexts::RecordUsage, RecorderTexts::RecordDescription,
            RecorderCommands::runRecord},
        {QStringLiteral("encode"),
            QStringLiteral("encode IN.wav OUT.mp3 [--preset N] [--artist A] [--title T] [--album B] [--year "
                           "Y] [--genre G]"),
            QStringLiteral("WAV-Datei (16 Bit PCM) mit LAME zu MP3 kodieren, mit Tags wenn angegeben"),
            EncoderCommands::runEncode},
        {QStringLiteral("tags"),
            QStringLiteral("tags show DATEI.mp3 | tags write DATEI.mp3 [--artist A] [--title T] [--album B] "
                           "[--year Y] [--genre G]"),
            QStringLiteral("ID3-Tags einer MP3-Datei zeigen oder schreiben"), EncoderCommands::runTags},
        {QStringLiteral("lame-version"), QStringLiteral("lame-version"),
            QStringLiteral("Version der LAME-Bibliothek zeigen"), EncoderCommands::runLameVersion},
        {QStringLiteral("encode-recorded"), EncodingTexts::CommandSynopsis, EncodingTexts::CommandDescription,
            EncodingCommands::runEncodeRecorded},
    };
    return list;
}

QString CommandLine::usage()
{
    // The option lines are fixed here, and only the commands part comes from the table.
    QString text = QStringLiteral("Aufruf: kanalwerk [BEFEHL [ARGUMENTE]]\n"
                                  "Ohne Befehl startet das Programm mit seinen Fenstern.\n\n"
                                  "Optionen:\n"
                                  "  --help       diese Hilfe zeigen\n"
                                  "  --version    Programmversion zeigen\n\n"
                                  "Befehle:\n");
    // Each command takes two lines. For example: two spaces and "db create|compact|clear|path",
    // then six spaces and its description.
    for (const Command& command : commands())
        text += QStringLiteral("  %1\n      %2\n").arg(command.synopsis, command.description);
    text += CoreTexts::helpFooter();
    return text;
}

int CommandLine::run(const QStringList& args)
{
    // -1 stands apart from every handler's exit code; main turns it into an unknown-command
    // message.
    if (args.isEmpty())
        return -1;
    for (const Command& command : commands()) {
        // An exact, case-sensitive match on the first argument; the first entry with that name
        // wins.
        if (command.name == args.first()) {
            // The text table is loaded only once a command has matched, before its handler runs.
            TextTable::Schrift();
            // The handler receives the arguments without the command name itself.
            return command.run(args.mid(1));
        }
    }
    return -1;
}
