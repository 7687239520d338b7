/*
 * Checks a new service name, finds which service the list entry stands for, and writes the name
 * both to all of that service's bouquet entries and to its selection name inside one savepoint on
 * the given connection.
 */
#include "channels/ServiceRename.h"

#include "channels/ChannelsTexts.h"
#include "db/ChangeStep.h"
#include "db/Database.h"
#include "db/Schema.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
bool run(QSqlQuery& query, const QString& sql, const QVariantList& values, QString* error)
{
    return Database::exec(query, sql, values, error);
}
} // namespace

bool ServiceRename::rename(
    int id, bool unassigned, const QString& name, int* cnr, QString* error, int shownCnr, QSqlDatabase db)
{
    // Names of only blanks are refused before the length check.
    if (name.trimmed().isEmpty()) {
        if (error)
            *error = ChannelsTexts::serviceNeedsName();
        return false;
    }
    if (name.size() > Schema::NameLength) {
        if (error)
            *error = ChannelsTexts::nameTooLong(name.size(), Schema::NameLength);
        return false;
    }
    ChangeStep step(ChannelsTexts::Step::renameService(name), db);
    QSqlQuery query(db);
    // In an unassigned list the id already is the CNr; otherwise the entry's CNr is looked up, and
    // an unknown entry ID is an error.
    int service = id;
    if (!unassigned) {
        if (!run(query, QStringLiteral("SELECT CNr FROM Channel_Bouquets WHERE ID = ?"), {id}, error))
            return false;
        if (!query.next()) {
            if (error)
                *error = ChannelsTexts::noSuchEntry(id);
            return false;
        }
        service = query.value(0).toInt();
    }
    // Refuses when the entry now stands for a different service than the window showed, for
    // example after another window moved it.
    if (shownCnr != 0 && service != shownCnr) {
        if (error)
            *error = ChannelsTexts::staleEntry(name);
        return false;
    }
    // Both names change together or not at all.
    const bool renamed = Database::inSavepoint(
        db, QStringLiteral("service_rename"),
        [&] {
            return run(query, QStringLiteral("UPDATE Channel_Bouquets SET name = ? WHERE CNr = ?"),
                       {name, service}, error)
                && run(query, QStringLiteral("UPDATE Channels SET MyServices = ? WHERE CNr = ?"),
                    {name, service}, error);
        },
        error);
    if (!renamed)
        return false;
    // The CNr is written only after both updates have succeeded.
    if (cnr)
        *cnr = service;
    return true;
}
