/*
 * Command-line front end for bouquets. validArguments checks the verb, the argument count and
 * which arguments are numbers, without any database access. run then sends `list` to BouquetTables
 * and the verbs that change data to BouquetOperations. Output goes to out, messages go to err, and
 * the result is a Console exit code.
 */
#include "channels/BouquetCommands.h"

#include "channels/BouquetOperations.h"
#include "channels/BouquetTables.h"
#include "core/CommandTexts.h"
#include "core/Console.h"
#include "core/CoreTexts.h"

namespace {
// "12" gives true and 12; "x" or "" gives false.
bool toNumber(const QString& text, int* value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    return ok;
}

// args.value returns "" past the end, so a missing argument counts as invalid instead of being out
// of range.
bool numbersValid(const QStringList& args, int from, int count)
{
    int unused = 0;
    for (int i = from; i < from + count; ++i) {
        if (!toNumber(args.value(i), &unused))
            return false;
    }
    return true;
}
} // namespace

QString BouquetCommands::synopsis()
{
    return CommandTexts::bouquetsSynopsis();
}

QString BouquetCommands::description()
{
    return CommandTexts::bouquetsDescription();
}

bool BouquetCommands::validArguments(const QStringList& args, QString* error)
{
    const QString verb = args.value(0);
    bool ok = false;
    // Accepted forms: `list`; `add <name> [<number>]`; `rename <number> <name>`; `move <number>
    // <number>`; `delete <number>`. An unknown or missing verb leaves ok false.
    if (verb == QLatin1String("list"))
        ok = args.size() == 1;
    else if (verb == QLatin1String("add"))
        ok = (args.size() == 2 || (args.size() == 3 && numbersValid(args, 2, 1)));
    else if (verb == QLatin1String("rename"))
        ok = args.size() == 3 && numbersValid(args, 1, 1);
    else if (verb == QLatin1String("move"))
        ok = args.size() == 3 && numbersValid(args, 1, 2);
    else if (verb == QLatin1String("delete"))
        ok = args.size() == 2 && numbersValid(args, 1, 1);
    // Any rejected form gets the same usage text, which is the prefix plus the synopsis.
    if (!ok && error)
        *error = CoreTexts::usagePrefix() + synopsis();
    return ok;
}

int BouquetCommands::run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QString error;
    if (!validArguments(args, &error)) {
        err << error << Qt::endl;
        return Console::Usage;
    }
    const QString verb = args.value(0);
    if (verb == QLatin1String("list")) {
        QList<BouquetTables::Summary> list;
        if (!BouquetTables().summaries(&list, &error)) {
            return Console::fail(err, error);
        }
        for (const BouquetTables::Summary& bouquet : list) {
            // One line per bouquet, tab separated: number, name, TV entry count, radio entry
            // count.
            out << bouquet.number << '\t' << bouquet.name << '\t' << bouquet.tvEntries << '\t'
                << bouquet.radioEntries << '\n';
        }
        out.flush();
        return Console::Success;
    }

    // The verbs below call toInt without checks because validArguments has already confirmed those
    // arguments are numbers.
    BouquetOperations operations;
    bool ok = false;
    if (verb == QLatin1String("add")) {
        int number = 0;
        // The optional number is passed as 0 when omitted. On success the resulting bouquet number
        // is printed on its own line.
        ok = operations.InsertBouquet(args.at(1), args.size() > 2 ? args.at(2).toInt() : 0, &number, &error);
        if (ok)
            out << number << Qt::endl;
    } else if (verb == QLatin1String("rename")) {
        ok = operations.RenameBouquet(args.at(1).toInt(), args.at(2), &error);
    } else if (verb == QLatin1String("move")) {
        ok = operations.MoveBouquet(args.at(1).toInt(), args.at(2).toInt(), &error);
    } else if (verb == QLatin1String("delete")) {
        ok = operations.DeleteBouquet(args.at(1).toInt(), &error);
    }
    if (!ok) {
        return Console::fail(err, error);
    }
    return Console::Success;
}
