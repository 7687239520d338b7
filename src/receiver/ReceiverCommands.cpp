/*
 * Carries out the receiver operations for the command line and for callers with their own
 * UserPrompt. get downloads the channel files and starts an import; put gives ZapitExport steps
 * that probe, back up and compare, upload, read back and make files writable; restore sends a
 * backup; test and info only query. The ReceiverState passed in is shared: FTP, HTTP and telnet
 * calls write its fields and later steps read them, so confirm and verify need probe to have
 * filled zapitFormat first. runCommandLine checks verb, address and password before any
 * connection.
 */
#include "receiver/ReceiverCommands.h"

#include "core/AppState.h"
#include "core/CommandTexts.h"
#include "core/Console.h"
#include "core/ConsolePrompt.h"
#include "core/CoreTexts.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "db/Database.h"
#include "receiver/FtpTransfer.h"
#include "receiver/HttpRequest.h"
#include "receiver/ReceiverBackup.h"
#include "receiver/ReceiverState.h"
#include "receiver/ReceiverTexts.h"
#include "receiver/TestConnection.h"
#include "zapit/ImportStarter.h"
#include "zapit/ZapitDiff.h"
#include "zapit/ZapitExport.h"
#include "zapit/ZapitFormat.h"
#include "zapit/ZapitSql.h"
#include "zapit/ZapitTexts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

namespace {
QString login(const QString& key)
{
    return Settings::read(SettingsKeys::Login, key);
}

// `put` takes each of its two options at most once.
bool putOptionsKnown(const QStringList& args)
{
    // args[0] is the verb: "put --dry-run --force" passes, while "put --force --force" and "put
    // --quiet" fail.
    const QStringList options = args.mid(1);
    for (const QString& option : options)
        if ((option != QLatin1String("--dry-run") && option != QLatin1String("--force"))
            || options.count(option) > 1)
            return false;
    return true;
}
} // namespace

// The database is made ready before any download, and the import then reads the files that
// download left in the program folder.
bool ReceiverCommands::getFromReceiver(ReceiverState& receiver, ImportSource source, UserPrompt& prompt)
{
    QString error;
    if (!ImportStarter::ensureDatabase(&error)) {
        prompt.message(UserPrompt::Icon::Critical, error);
        return false;
    }
    if (!download(receiver, AppState::AppFolder()))
        return false;
    return ImportStarter::run(source, QString(), prompt, AppState::AppFolder());
}

bool ReceiverCommands::download(ReceiverState& receiver, const QString& tmpFolder)
{
    const QString folder = tmpFolder + QLatin1Char('/');
    const QString zapit = login(SettingsKeys::Pfad);
    const QString config = login(SettingsKeys::CnfDir);
    // services.xml and bouquets.xml are required; FtpTransfer has already shown the failure when
    // this returns false.
    if (!FtpTransfer(receiver, folder + QStringLiteral("services.xml"),
            zapit + QStringLiteral("services.xml"), FtpMode::Get))
        return false;
    if (!FtpTransfer(receiver, folder + QStringLiteral("bouquets.xml"),
            zapit + QStringLiteral("bouquets.xml"), FtpMode::Get))
        return false;
    // The satellite and cable lists are optional on the receiver.
    FtpTransfer(receiver, folder + QStringLiteral("satellites.xml"),
        config + QStringLiteral("satellites.xml"), FtpMode::Get);
    FtpTransfer(
        receiver, folder + QStringLiteral("cables.xml"), config + QStringLiteral("cables.xml"), FtpMode::Get);
    return true;
}

namespace {
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // An unreadable file gives empty bytes, which verifyUpload treats as a mismatch.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool hasChannels()
{
    QSqlQuery query(Database::shared());
    // True when the query runs and yields at least one row.
    return query.exec(ZapitSql::anyChannel()) && query.next();
}

bool waitForChmod(ReceiverState& receiver, bool started, bool wait)
{
    // When there is no wait, no started conversation or no Qt application to run it, the result is
    // simply whether the conversation started.
    if (!wait || !started || !QCoreApplication::instance())
        return started;
    // The conversation ends in bounded time and has already reported why it failed.
    return waitForTelnetJob(receiver);
}
} // namespace

bool ReceiverCommands::verifyUpload(ReceiverState& receiver, const QString& servicesPath,
    const QString& bouquetsPath, bool myServicesForm, UserPrompt& prompt)
{
    // The read-back folder is deleted when back goes out of scope. Files are compared byte for
    // byte with what was sent: an empty local path skips that file, and an empty sent file fails.
    QTemporaryDir back(AppState::AppFolder() + QStringLiteral("/.readback-XXXXXX"));
    QString error;
    if (!back.isValid() || !ReceiverBackup::download(receiver, back.path(), &error)) {
        prompt.message(UserPrompt::Icon::Critical, ReceiverTexts::readBackFailed());
        return false;
    }
    const QString servicesName
        = myServicesForm ? QStringLiteral("myservices.xml") : QStringLiteral("services.xml");
    const QList<QPair<QString, QString>> pairs
        = {{servicesPath, servicesName}, {bouquetsPath, QStringLiteral("bouquets.xml")}};
    for (const auto& [local, name] : pairs) {
        if (local.isEmpty())
            continue;
        const QByteArray sent = bytesOf(local);
        if (sent.isEmpty() || sent != bytesOf(back.path() + QLatin1Char('/') + name)) {
            prompt.message(UserPrompt::Icon::Critical, ReceiverTexts::readBackMismatch(name));
            return false;
        }
    }
    return true;
}

bool ReceiverCommands::writeToReceiver(
    ReceiverState& receiver, UserPrompt& prompt, bool waitForTelnet, const ReceiverWriteOptions& options)
{
    QString error;
    if (!ImportStarter::ensureDatabase(&error)) {
        prompt.message(UserPrompt::Icon::Critical, error);
        return false;
    }
    // Nothing to write: refused before any connection is made.
    if (!hasChannels()) {
        prompt.message(UserPrompt::Icon::Critical, ReceiverTexts::emptyDatabase());
        return false;
    }
    const QString zapit = login(SettingsKeys::Pfad);
    ZapitExport::ReceiverSteps steps;
    // The probe fills FormatFlags and XmlDeclaration. They are copied into receiver.zapitFormat,
    // which the confirm and verify steps read.
    steps.probe = [&receiver, zapit]() -> std::optional<ZapitFormat> {
        if (!FtpTransfer(receiver, AppState::AppFolder() + QStringLiteral("/services.xml"),
                zapit + QStringLiteral("services.xml"), FtpMode::Probe))
            return std::nullopt;
        ZapitFormat& format = receiver.zapitFormat;
        format.flags = receiver.FormatFlags;
        // The declaration's encoding name, between its double quotes.
        const QString declaration = receiver.XmlDeclaration;
        // 10 is the length of encoding=". For a declaration ending encoding="UTF-8", mid gives
        // UTF-8" and the trailing quote is chopped, leaving UTF-8.
        const qsizetype start = declaration.indexOf(QLatin1String("encoding=\"")) + 10;
        format.encoding = declaration.mid(start).chopped(declaration.endsWith(QLatin1Char('"')) ? 1 : 0);
        return format;
    };
    // Set when confirm stops the export on purpose, so that stop can be reported as success below.
    bool dryRunDone = false;
    bool unchanged = false;
    steps.confirm = [&](const QString& services, const QString& bouquets) {
        const bool myForm = receiver.zapitFormat.has(ZapitFormat::MyServices);
        // A dry run compares with a throwaway copy; a real upload keeps its copy as a backup.
        QTemporaryDir scratch(AppState::AppFolder() + QStringLiteral("/.dryrun-XXXXXX"));
        QString folder;
        QString problem;
        // scratch is removed when the lambda returns. The folder made by fetch stays and counts
        // toward the twenty kept backups.
        const bool fetched = options.dryRun
            ? scratch.isValid() && ReceiverBackup::download(receiver, scratch.path(), &problem)
            : ReceiverBackup::fetch(receiver, &folder, &problem);
        if (!fetched) {
            prompt.message(UserPrompt::Icon::Critical, problem);
            return false;
        }
        if (options.dryRun)
            folder = scratch.path();
        const QString mine = folder + QStringLiteral("/myservices.xml");
        const ZapitDiff::Files before{folder + QStringLiteral("/services.xml"),
            QFile::exists(mine) ? mine : QString(), folder + QStringLiteral("/bouquets.xml")};
        // The file to be sent fills the slot that matches the receiver's form, so myservices.xml
        // is compared with myservices.xml and services.xml with services.xml.
        const ZapitDiff::Files after{myForm ? QString() : services, myForm ? services : QString(), bouquets};
        const QStringList changes = ZapitDiff::changes(before, after, &problem);
        QString text = changes.isEmpty()
            ? ZapitTexts::noChanges()
            : ZapitTexts::changesHeading() + QLatin1Char('\n') + changes.join(QLatin1Char('\n'));
        if (!problem.isEmpty())
            text += QLatin1Char('\n') + problem;
        // A dry run always stops here. Without confirmation, an unchanged, problem-free comparison
        // stops unless force is set, and anything else goes ahead. With confirmation, the user
        // decides.
        if (options.dryRun) {
            prompt.message(
                UserPrompt::Icon::Information, text + QLatin1Char('\n') + ReceiverTexts::dryRunDone());
            dryRunDone = true;
            return false;
        }
        if (!options.confirm && changes.isEmpty() && problem.isEmpty() && !options.force) {
            // As in the windows: nothing changed, nothing written unless asked for.
            prompt.message(UserPrompt::Icon::Information,
                text + QLatin1Char('\n') + ReceiverTexts::unchangedNotWritten());
            unchanged = true;
            return false;
        }
        if (!options.confirm) {
            prompt.message(
                UserPrompt::Icon::Information, text + QLatin1Char('\n') + ReceiverTexts::backupKept(folder));
            return true;
        }
        // Nothing changed: written only when the user asks for it anyway.
        const QString question = changes.isEmpty() && problem.isEmpty()
            ? QString(text + QStringLiteral("\n\n") + ZapitTexts::writeAnyway())
            : QString(text + QLatin1Char('\n') + ReceiverTexts::backupKept(folder) + QStringLiteral("\n\n")
                + ZapitTexts::confirmUpload());
        return prompt.ask(UserPrompt::Icon::Question, question, ZapitTexts::exportServicesTitle(),
                   UserPrompt::Buttons::WriteCancel)
            == UserPrompt::Answer::Yes;
    };
    // remoteName is joined to the zapit folder read from the settings.
    steps.upload = [&receiver, zapit](const QString& localPath, const QString& remoteName) {
        return FtpTransfer(receiver, localPath, zapit + remoteName, FtpMode::Put);
    };
    steps.verify = [&receiver, &prompt](const QString& services, const QString& bouquets) {
        return verifyUpload(
            receiver, services, bouquets, receiver.zapitFormat.has(ZapitFormat::MyServices), prompt);
    };
    bool telnetStarted = false;
    // The upload result is stored in the receiver before TestConnection, which receives the same
    // receiver, starts the conversation. telnetStarted stays false if this step is never called.
    steps.makeWritable = [&receiver, &telnetStarted](bool lastUploadSucceeded) {
        receiver.LastUploadSucceeded = lastUploadSucceeded;
        telnetStarted = TestConnection(receiver, login(SettingsKeys::IP), TelnetMode::MakeWritable);
    };
    ZapitExport exporter(prompt);
    const bool ok
        = exporter.ExportZapit(ZapitExport::Target::Receiver, QString(), receiver.zapitFormat, steps);
    // A dry run or an unchanged comparison stops the export through confirm; it counts as success
    // whatever ExportZapit returned.
    if (dryRunDone || unchanged)
        return true;
    const bool writable = waitForChmod(receiver, telnetStarted, waitForTelnet);
    // Success needs the export, a started telnet conversation and, when waited for, its result. An
    // export that never reached makeWritable fails here.
    return ok && telnetStarted && writable;
}

bool ReceiverCommands::restore(
    ReceiverState& receiver, const QString& name, UserPrompt& prompt, bool waitForTelnet)
{
    const QStringList names = ReceiverBackup::list();
    if (names.isEmpty()) {
        prompt.message(UserPrompt::Icon::Critical, ReceiverTexts::noBackup());
        return false;
    }
    // list is oldest first, so an empty name picks the newest backup.
    const QString chosen = name.isEmpty() ? names.last() : name;
    if (!names.contains(chosen)) {
        prompt.message(UserPrompt::Icon::Critical, ReceiverTexts::unknownBackup(chosen));
        return false;
    }
    const QString folder = ReceiverBackup::folder() + QLatin1Char('/') + chosen;
    // A receiver with myservices.xml never had its services.xml changed by an upload: only what was sent
    // goes back.
    const bool myForm = QFile::exists(folder + QStringLiteral("/myservices.xml"));
    const QString services
        = folder + (myForm ? QStringLiteral("/myservices.xml") : QStringLiteral("/services.xml"));
    const QString bouquets = folder + QStringLiteral("/bouquets.xml");
    const QString zapit = login(SettingsKeys::Pfad);
    // The services file keeps its own name, services.xml or myservices.xml, on the receiver.
    // bouquets.xml is sent only after that upload succeeds.
    if (!FtpTransfer(receiver, services, zapit + QFileInfo(services).fileName(), FtpMode::Put)
        || !FtpTransfer(receiver, bouquets, zapit + QStringLiteral("bouquets.xml"), FtpMode::Put))
        return false;
    const bool verified = verifyUpload(receiver, services, bouquets, myForm, prompt);
    // Stored before the telnet conversation starts, as in writeToReceiver.
    receiver.LastUploadSucceeded = verified;
    const bool started = TestConnection(receiver, login(SettingsKeys::IP), TelnetMode::MakeWritable);
    const bool writable = waitForChmod(receiver, started, waitForTelnet);
    // The restored message needs only the read-back; the return value also needs the telnet step.
    if (verified)
        prompt.message(UserPrompt::Icon::Information, ReceiverTexts::restored(chosen));
    return verified && started && writable;
}

bool ReceiverCommands::testConnection(ReceiverState& receiver)
{
    const QString address = login(SettingsKeys::IP);
    // Without an address, no connection is tried.
    if (address.isEmpty()) {
        receiver.prompt().message(UserPrompt::Icon::Critical, ReceiverTexts::noAddress());
        return false;
    }
    return TestConnection(receiver, address, TelnetMode::CheckAndShow);
}

bool ReceiverCommands::info(ReceiverState& receiver, QString* text)
{
    const QString base = QStringLiteral("http://") + login(SettingsKeys::IP);
    // A failed Version request has already shown its message, so only the later requests add one.
    if (!HttpRequest(receiver, base + QStringLiteral("/control/info?httpdversion"), HttpKind::Version))
        return false;
    if (!HttpRequest(receiver, base + QStringLiteral("/control/getmode"), HttpKind::Mode)) {
        Console::fail(ReceiverTexts::modeNotReported());
        return false;
    }
    if (!HttpRequest(receiver, base + QStringLiteral("/control/zapto"), HttpKind::ShortText)) {
        Console::fail(ReceiverTexts::channelNotReported());
        return false;
    }
    // zapto answers with the current channel's id. channellist lines are read as the id, a space
    // and the name, and the last line with a matching id wins. A failed channel list leaves the
    // name empty without failing info.
    const QString id = receiver.ReplyText.trimmed();
    QString name;
    if (HttpRequest(receiver, base + QStringLiteral("/control/channellist"), HttpKind::WholeText)) {
        for (const QString& line : receiver.ReplyText.split(QLatin1Char('\n'))) {
            if (line.section(QLatin1Char(' '), 0, 0) == id)
                name = line.section(QLatin1Char(' '), 1).trimmed();
        }
    }
    *text = ReceiverTexts::info(receiver.HttpdVersion,
        receiver.ReceiverMode == 2 ? ReceiverTexts::modeRadio() : ReceiverTexts::modeTv(), id, name);
    return true;
}

int ReceiverCommands::runCommandLine(const QStringList& args)
{
    // Each call gets a fresh ReceiverState.
    ReceiverState receiver;
    return runCommandLine(receiver, args);
}

int ReceiverCommands::runCommandLine(ReceiverState& receiver, const QStringList& args)
{
    QString error;
    if (!AppState::initialise(&error))
        return Console::fail(error);
    const QString verb = args.value(0);
    // restore takes at most one name; put takes only the options that putOptionsKnown accepts.
    const bool known = verb == QLatin1String("test") || verb == QLatin1String("info")
        || verb == QLatin1String("get") || (verb == QLatin1String("put") && putOptionsKnown(args))
        || (verb == QLatin1String("restore") && args.size() <= 2);
    // An empty verb shows just the synopsis; an unknown verb is also named.
    if (!known)
        return Console::usage(CommandTexts::receiverSynopsis(),
            verb.isEmpty() ? QString() : CoreTexts::unknownCommand(QStringLiteral("receiver ") + verb));
    const QString address = login(SettingsKeys::IP);
    if (address.isEmpty())
        return Console::fail(ReceiverTexts::noAddress());
    // A password the keyring holds but cannot give out now is named as the reason, not sent as "".
    QString problem;
    // info skips the password read. A false result with an empty problem lets the command go on.
    if (verb != QLatin1String("info") && !Settings::readPassword(receiver.passwords, &problem)
        && !problem.isEmpty())
        return Console::fail(problem);
    if (verb == QLatin1String("test"))
        return testConnection(receiver) ? Console::Success : Console::Failure;
    if (verb == QLatin1String("info")) {
        QString text;
        if (!info(receiver, &text))
            return Console::Failure;
        Console::out() << text << Qt::flush;
        return Console::Success;
    }
    // Only get and put touch the database. They lock it first and close the shared connection when
    // they are done.
    if ((verb == QLatin1String("get") || verb == QLatin1String("put")) && !Database::lockForCommand())
        return Console::Failure;
    if (verb == QLatin1String("get")) {
        const bool keep = args.contains(QStringLiteral("--keep-bouquets"));
        // The prompt's fixed answer is No with --keep-bouquets and Yes otherwise.
        ConsolePrompt prompt(keep ? UserPrompt::Answer::No : UserPrompt::Answer::Yes);
        const bool ok = getFromReceiver(receiver, ImportSource::ReceiverServices, prompt);
        Database::closeShared();
        return ok ? Console::Success : Console::Failure;
    }
    if (verb == QLatin1String("put")) {
        // Services outside any bouquet stay in the selection.
        ConsolePrompt prompt(UserPrompt::Answer::No);
        ReceiverWriteOptions options;
        options.dryRun = args.contains(QStringLiteral("--dry-run"));
        options.force = args.contains(QStringLiteral("--force"));
        // true makes the command wait for the telnet conversation before it returns.
        const bool ok = writeToReceiver(receiver, prompt, true, options);
        Database::closeShared();
        return ok ? Console::Success : Console::Failure;
    }
    // Every other known verb reaching this point is restore, with the optional backup name in
    // args[1].
    ConsolePrompt prompt(UserPrompt::Answer::No);
    return restore(receiver, args.value(1), prompt) ? Console::Success : Console::Failure;
}
