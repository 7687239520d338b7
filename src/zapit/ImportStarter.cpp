#include "ImportStarter.h"

#include "AppState.h"
#include "ChannelDataNotifier.h"
#include "Database.h"
#include "TextTable.h"
#include "ZapitImport.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

bool ImportStarter::ensureDatabase(QString* error)
{
    if (!QFile::exists(AppState::DbPath) && !Database::CreateDatabase(AppState::DbPath, error))
        return false;
    if (!Database::isSharedOpen())
        return Database::openShared(AppState::DbPath, error);
    return true;
}

int ImportStarter::decideMode(int source, ZapitReporter& reporter)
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
    const bool fromReceiver = source == ReceiverServices || source == ReceiverBouquets;
    if (fromReceiver || source == BouquetsFile) {
        ZapitReporter::Answer answer = ZapitReporter::Answer::Yes;
        if (hasData)
            answer = reporter.ask(ZapitReporter::Icon::Warning,
                texts.value(1) + (fromReceiver ? texts.value(0) : QString()), texts.value(3));
        if (answer == ZapitReporter::Answer::Cancel
            || (!fromReceiver && answer == ZapitReporter::Answer::No)) {
            reporter.message(ZapitReporter::Icon::Critical, texts.value(4));
            return -1;
        }
        if (fromReceiver)
            return answer == ZapitReporter::Answer::Yes ? ZapitImport::ReceiverReplaceBouquets
                                                        : ZapitImport::ReceiverKeepBouquets;
    }
    return source - 3;
}

bool ImportStarter::run(int source, const QString& file, ZapitReporter& reporter, const QString& tmpFolder)
{
    const int mode = decideMode(source, reporter);
    if (mode < 0)
        return false;
    ZapitImport import(reporter);
    const bool completed = import.ImportZapitFiles(mode, file, tmpFolder);
    ChannelDataNotifier::instance()->notifyChanged();
    return completed;
}
