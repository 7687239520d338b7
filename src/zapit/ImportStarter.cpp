#include "zapit/ImportStarter.h"

#include "core/AppState.h"
#include "core/TextTable.h"
#include "db/Database.h"
#include "zapit/ZapitImport.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

bool ImportStarter::ensureDatabase(QString* error)
{
    if (!QFile::exists(AppState::DbPath()) && !Database::CreateDatabase(AppState::DbPath(), error))
        return false;
    if (!Database::isSharedOpen())
        return Database::openShared(AppState::DbPath(), error);
    return true;
}

std::optional<ZapitImport::Mode> ImportStarter::decideMode(ImportSource source, ZapitReporter& reporter)
{
    const QStringList texts = TextTable::items(TextTable::dbXML_Konvertieren, 2);
    QString error;
    if (!ensureDatabase(&error)) {
        reporter.message(ZapitReporter::Icon::Critical, error);
        return std::nullopt;
    }
    QSqlQuery probe(Database::shared());
    if (!probe.exec(texts.value(2))) {
        reporter.message(ZapitReporter::Icon::Critical, probe.lastError().text());
        return std::nullopt;
    }
    const bool hasData = probe.next();
    const bool receiver = fromReceiver(source);
    if (receiver || source == ImportSource::BouquetsFile) {
        ZapitReporter::Answer answer = ZapitReporter::Answer::Yes;
        if (hasData)
            answer = reporter.ask(ZapitReporter::Icon::Warning,
                texts.value(1) + (receiver ? texts.value(0) : QString()), texts.value(3));
        if (answer == ZapitReporter::Answer::Cancel || (!receiver && answer == ZapitReporter::Answer::No)) {
            reporter.message(ZapitReporter::Icon::Critical, texts.value(4));
            return std::nullopt;
        }
        if (receiver)
            return answer == ZapitReporter::Answer::Yes ? ZapitImport::Mode::ReceiverReplaceBouquets
                                                        : ZapitImport::Mode::ReceiverKeepBouquets;
    }
    switch (source) {
    case ImportSource::BouquetsFile:
        return ZapitImport::Mode::BouquetsFile;
    case ImportSource::ServicesFile:
        return ZapitImport::Mode::ServicesFile;
    case ImportSource::MyServicesFile:
        return ZapitImport::Mode::MyServicesFile;
    default:
        return std::nullopt;
    }
}

bool ImportStarter::run(
    ImportSource source, const QString& file, ZapitReporter& reporter, const QString& tmpFolder)
{
    const std::optional<ZapitImport::Mode> mode = decideMode(source, reporter);
    if (!mode)
        return false;
    ZapitImport import(reporter);
    return import.ImportZapitFiles(*mode, file, tmpFolder);
}
