/*
 * Runs zapit import and export as commands. runImport takes either one file, whose kind
 * ZapitFileCheck decides, or with --dir a folder of receiver files, which are copied into a
 * temporary folder as ".tmp" files and imported as a receiver import. runExport writes bouquets,
 * services or myservices to a file, optionally in the dialect read from a copy of the receiver's
 * files. Each command opens the database, runs with a ConsolePrompt whose fixed answer comes from
 * the flags, closes the shared connection and returns Console's success or failure code.
 */
#include "zapit/ZapitCommands.h"

#include "core/AppState.h"
#include "core/CommandTexts.h"
#include "core/Console.h"
#include "core/ConsolePrompt.h"
#include "db/Database.h"
#include "zapit/ImportStarter.h"
#include "zapit/ZapitExport.h"
#include "zapit/ZapitFileCheck.h"
#include "zapit/ZapitFormat.h"
#include "zapit/ZapitTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

namespace {
int usage(const QString& synopsis)
{
    return Console::usage(synopsis);
}

int importDirectory(const QString& dir, bool keepBouquets)
{
    // The import deletes the ".tmp" files it reads, so it gets copies; DIR stays as it is.
    QTemporaryDir copies;
    const QStringList names = {QStringLiteral("services.xml"), QStringLiteral("myservices.xml"),
        QStringLiteral("bouquets.xml"), QStringLiteral("satellites.xml"), QStringLiteral("cables.xml")};
    // services.xml is required; the other files are copied only when present.
    if (!QFileInfo::exists(dir + QStringLiteral("/services.xml")))
        return Console::fail(ZapitTexts::noServicesIn(dir));
    for (const QString& name : names) {
        const QString from = dir + QLatin1Char('/') + name;
        // Each copy is named name + ".tmp", the form a receiver import reads from its folder.
        if (QFileInfo::exists(from) && !QFile::copy(from, copies.filePath(name + QStringLiteral(".tmp"))))
            return Console::fail(ZapitTexts::fileNotRead(from));
    }
    if (!Database::openForCommand())
        return Console::Failure;
    // The answer to the replace-bouquets question: No keeps the bouquets, Yes replaces them, so
    // without --keep-bouquets they are replaced. With no channel data the question is never asked.
    ConsolePrompt prompt(keepBouquets ? UserPrompt::Answer::No : UserPrompt::Answer::Yes);
    // Imported as a receiver services import, so decideMode chooses between keeping and replacing
    // the bouquets.
    const bool ok = ImportStarter::run(ImportSource::ReceiverServices, QString(), prompt, copies.path());
    Database::closeShared();
    return ok ? Console::Success : Console::Failure;
}
} // namespace

int ZapitCommands::runImport(const QStringList& args)
{
    const QString synopsis = CommandTexts::importSynopsis();
    QStringList rest = args;
    // The flags are removed wherever they stand, so they may come before or after the other
    // arguments.
    const bool replace = rest.removeAll(QStringLiteral("--replace-bouquets")) > 0;
    const bool keep = rest.removeAll(QStringLiteral("--keep-bouquets")) > 0;
    if (rest.value(0) == QLatin1String("--dir")) {
        // With --dir the rest must be exactly "--dir DIR"; --replace-bouquets is refused there
        // because replacing is already the default.
        if (rest.size() != 2 || replace)
            return usage(synopsis);
        return importDirectory(rest.at(1), keep);
    }
    // The file form needs exactly one argument; --keep-bouquets is refused for it.
    if (rest.size() != 1 || keep)
        return usage(synopsis);

    const QString file = QFileInfo(rest.first()).absoluteFilePath();
    QString error;
    const ZapitFileCheck::Result kind = ZapitFileCheck::checkFile(file, &error);
    // A read error is reported before any judgement of the file's kind.
    if (!error.isEmpty()) {
        return Console::fail(error); // names the file itself
    }
    if (!kind.ok())
        return Console::fail(ZapitFileCheck::refusal(kind));
    if (!Database::openForCommand())
        return Console::Failure;
    // Without --replace-bouquets the answer is Cancel, so a bouquets file stops when channel data
    // exists; with an empty database nothing is asked and the import goes ahead.
    ConsolePrompt prompt(replace ? UserPrompt::Answer::Yes : UserPrompt::Answer::Cancel);
    const bool ok = ImportStarter::run(kind.source(), file, prompt);
    Database::closeShared();
    return ok ? Console::Success : Console::Failure;
}

int ZapitCommands::runExport(const QStringList& args)
{
    const QString synopsis = CommandTexts::exportSynopsis();
    QStringList rest = args;
    QString formatDir;
    const qsizetype at = rest.indexOf(QStringLiteral("--format-from"));
    if (at >= 0) {
        formatDir = rest.value(at + 1);
        // Removes the flag and its value; when the flag is last, only the flag is removed,
        // formatDir stays empty and the usage is shown.
        rest.remove(at, qMin<qsizetype>(2, rest.size() - at));
        if (formatDir.isEmpty())
            return usage(synopsis);
    }
    using Target = ZapitExport::Target;
    const QHash<QString, Target> targets = {{QStringLiteral("bouquets"), Target::BouquetsFile},
        {QStringLiteral("services"), Target::ServicesFile},
        {QStringLiteral("myservices"), Target::MyServicesFile}};
    // Two arguments must remain: the target word and the output path.
    if (rest.size() != 2 || !targets.contains(rest.value(0)))
        return usage(synopsis);
    const Target target = targets.value(rest.value(0));
    // Without a copy of the receiver's files the export writes the dialect of a receiver never probed.
    ZapitFormat format;
    if (!formatDir.isEmpty()) {
        // The dialect of a copy of the receiver's files, as the probe would read it.
        QFile services(formatDir + QStringLiteral("/services.xml"));
        QFile bouquets(formatDir + QStringLiteral("/bouquets.xml"));
        if (!services.open(QIODevice::ReadOnly))
            return Console::fail(ZapitFileCheck::readError(services.fileName(), services.errorString()));
        const bool haveBouquets = bouquets.open(QIODevice::ReadOnly);
        // Only the first 1,024 bytes of each file are read, plus whether myservices.xml exists; a
        // missing bouquets.xml is passed as empty with false.
        format = ZapitFormat::fromProbe(services.read(1024),
            QFileInfo::exists(formatDir + QStringLiteral("/myservices.xml")),
            haveBouquets ? bouquets.read(1024) : QByteArray(), haveBouquets);
    }
    if (!Database::openForCommand())
        return Console::Failure;
    // Any question the export asks is answered No.
    ConsolePrompt prompt(UserPrompt::Answer::No);
    ZapitExport exporter(prompt);
    // The output path is made absolute against the current directory.
    const bool ok = exporter.ExportZapit(target, QFileInfo(rest.at(1)).absoluteFilePath(), format);
    Database::closeShared();
    if (ok)
        Console::note(ZapitTexts::fileSaved());
    return ok ? Console::Success : Console::Failure;
}
