#include "ImportStarter.h"

#include "AppState.h"
#include "Database.h"
#include "TextTable.h"
#include "ZapitImport.h"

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

int ImportStarter::decideMode(ImportSource source, ZapitReporter& reporter)
{
    const QStringList texts = TextTable::items(TextTable::dbXML_Konvertieren, 2);
    QString error;
    if (!ensureDatabase(&error)) {
        reporter.message(ZapitReporter::Icon::Critical, error);
        return -1;
    }
    QSqlQuery probe(Database::shared());
    if (!probe.exec(texts.value(2))) {
        reporter.message(ZapitReporter::Icon::Critical, probe.lastError().text());
        return -1;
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
            return -1;
        }
        if (receiver)
            return answer == ZapitReporter::Answer::Yes ? ZapitImport::ReceiverReplaceBouquets
                                                        : ZapitImport::ReceiverKeepBouquets;
    }
    switch (source) {
    case ImportSource::BouquetsFile:
        return ZapitImport::BouquetsFile;
    case ImportSource::ServicesFile:
        return ZapitImport::ServicesFile;
    case ImportSource::MyServicesFile:
        return ZapitImport::MyServicesFile;
    default:
        return -1;
    }
}

bool ImportStarter::run(
    ImportSource source, const QString& file, ZapitReporter& reporter, const QString& tmpFolder)
{
    const int mode = decideMode(source, reporter);
    if (mode < 0)
        return false;
    ZapitImport import(reporter);
    return import.ImportZapitFiles(mode, file, tmpFolder);
}
