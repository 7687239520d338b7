/*
 * Reads an optional encoding from the arguments, runs ChannelCheck with it and turns the result
 * into text and an exit code: one message when there are no findings, otherwise each finding on
 * its own line.
 */
#include "channels/CheckCommand.h"

#include "channels/ChannelCheck.h"
#include "channels/ChannelsTexts.h"
#include "core/CommandTexts.h"
#include "core/Console.h"

QString CheckCommand::synopsis()
{
    return CommandTexts::checkSynopsis();
}

QString CheckCommand::description()
{
    return CommandTexts::checkDescription();
}

int CheckCommand::run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QString encoding = QStringLiteral("ISO-8859-1");
    // Accepts exactly the flag followed by a name; a lone "--encoding" or anything else gives the
    // usage error, and no arguments keep ISO-8859-1.
    if (args.size() == 2 && args.first() == QLatin1String("--encoding")) {
        encoding = args.at(1);
    } else if (!args.isEmpty()) {
        return Console::usage(err, synopsis());
    }
    QStringList findings;
    QString error;
    if (!ChannelCheck::run(encoding, &findings, &error)) {
        return Console::fail(err, error);
    }
    if (findings.isEmpty()) {
        out << ChannelsTexts::checkNothing() << Qt::endl;
        return Console::Success;
    }
    for (const QString& line : findings)
        out << line << Qt::endl;
    return Console::Failure;
}
