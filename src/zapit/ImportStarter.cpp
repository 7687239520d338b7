/*
 * Decides whether and how a zapit import runs, then runs it without windows. ensureDatabase
 * creates the database file when it is missing and opens the shared connection; decideMode probes
 * that connection for existing channels and, where needed, asks through the UserPrompt; run passes
 * the chosen mode to ZapitImport with the same prompt.
 */
#include "zapit/ImportStarter.h"

#include "core/AppState.h"
#include "db/Database.h"
#include "zapit/ZapitImport.h"
#include "zapit/ZapitSql.h"
#include "zapit/ZapitTexts.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

bool ImportStarter::ensureDatabase(QString* error)
{
    // A newly created database is not opened here; the shared open below then opens it.
    if (!QFile::exists(AppState::DbPath()) && !Database::CreateDatabase(AppState::DbPath(), error))
        return false;
    // An already open shared connection is reused.
    if (!Database::isSharedOpen())
        return Database::openShared(AppState::DbPath(), error);
    return true;
}

std::optional<ZapitImport::Mode> ImportStarter::decideMode(ImportSource source, UserPrompt& prompt)
{
    QString error;
    if (!ensureDatabase(&error)) {
        prompt.message(UserPrompt::Icon::Critical, error);
        return std::nullopt;
    }
    QSqlQuery probe(Database::shared());
    if (!probe.exec(ZapitSql::anyChannel())) {
        prompt.message(UserPrompt::Icon::Critical, probe.lastError().text());
        return std::nullopt;
    }
    // A single row is enough: next() is true as soon as one channel exists.
    const bool hasData = probe.next();
    const bool receiver = fromReceiver(source);
    if (receiver || source == ImportSource::BouquetsFile) {
        // With no channel data there is nothing to replace, so no question is asked and the answer
        // counts as Yes.
        UserPrompt::Answer answer = UserPrompt::Answer::Yes;
        if (hasData)
            answer = prompt.ask(UserPrompt::Icon::Warning,
                ZapitTexts::replaceBouquetsQuestion()
                    + (receiver ? ZapitTexts::receiverImportAnswers() : QString()),
                ZapitTexts::importQuestionTitle());
        // Cancel stops both kinds; No also stops a bouquets file, while for a receiver import No
        // means "keep the bouquets" and goes on.
        if (answer == UserPrompt::Answer::Cancel || (!receiver && answer == UserPrompt::Answer::No)) {
            prompt.message(UserPrompt::Icon::Critical, ZapitTexts::importCancelled());
            return std::nullopt;
        }
        // Receiver: Yes replaces the bouquets, No keeps them.
        if (receiver)
            return answer == UserPrompt::Answer::Yes ? ZapitImport::Mode::ReceiverReplaceBouquets
                                                     : ZapitImport::Mode::ReceiverKeepBouquets;
    }
    // Bouquets files that passed the question, and services and myservices files, which are never
    // asked, get their mode here; any other source gets none.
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
    ImportSource source, const QString& file, UserPrompt& prompt, const QString& tmpFolder)
{
    const std::optional<ZapitImport::Mode> mode = decideMode(source, prompt);
    if (!mode)
        return false;
    // The import reports through the same prompt, so its questions and messages reach the same
    // place as the decision's.
    ZapitImport import(prompt);
    return import.ImportZapitFiles(*mode, file, tmpFolder);
}
