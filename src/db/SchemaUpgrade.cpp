#include "db/SchemaUpgrade.h"

#include "db/Database.h"
#include "db/DbTexts.h"
#include "db/Schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Step 1: files from before the catalogue kept its creation time lack mp3titel.created.
bool addCreated(QSqlDatabase& db, QString* error)
{
    const QSqlRecord columns = db.record(QStringLiteral("mp3titel"));
    if (columns.isEmpty() || columns.contains(QStringLiteral("created")))
        return true;
    return Database::run(db, Schema::upgradeAddCreated(), error);
}

// Step 2: service and bouquet names as long as the receiver's (255 instead of 35 and 50), so that a name
// comes back from the receiver and goes back to it unchanged. SQLite cannot change a CHECK constraint in
// place, so the three tables are rebuilt; the views over them are taken down and put back around it.
// A later step that changes one of these tables again has to give this step its own frozen definition.
bool widenNames(QSqlDatabase& db, QString* error)
{
    QSqlQuery views(db);
    if (!views.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'view'"))) {
        if (error)
            *error = views.lastError().text();
        return false;
    }
    QStringList names, definitions;
    while (views.next()) {
        names << views.value(0).toString();
        definitions << views.value(1).toString();
    }
    views.finish();
    for (const QString& name : names) {
        if (!Database::run(db, QStringLiteral("DROP VIEW \"%1\"").arg(name), error))
            return false;
    }
    for (const char* table : {"Bouquets", "Channel_Bouquets", "Channels"}) {
        const QString name = QString::fromLatin1(table);
        const QString rebuilt = name + QStringLiteral("_widened");
        const QStringList statements = Schema::tableStatements(name, rebuilt);
        if (statements.isEmpty() || !Database::run(db, statements.first(), error)
            || !Database::run(
                db, QStringLiteral("INSERT INTO \"%1\" SELECT * FROM \"%2\"").arg(rebuilt, name), error)
            || !Database::run(db, QStringLiteral("DROP TABLE \"%1\"").arg(name), error)
            || !Database::run(
                db, QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%2\"").arg(rebuilt, name), error))
            return false;
        for (qsizetype i = 1; i < statements.size(); ++i) {
            if (!Database::run(db, statements.at(i), error))
                return false;
        }
    }
    for (const QString& sql : definitions) {
        if (!Database::run(db, sql, error))
            return false;
    }
    return true;
}
} // namespace

const std::vector<SchemaUpgrade::Step>& SchemaUpgrade::steps()
{
    static const std::vector<Step> all = {
        {1, false, addCreated},
        {2, true, widenNames},
    };
    return all;
}

int SchemaUpgrade::currentVersion()
{
    return steps().back().version;
}

int SchemaUpgrade::version(QSqlDatabase& db, QString* error)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        if (error)
            *error = query.lastError().text();
        return -1;
    }
    return query.value(0).toInt();
}

bool SchemaUpgrade::setVersion(QSqlDatabase& db, int version, QString* error)
{
    // PRAGMA takes no bound parameters; the value is our own integer.
    return Database::run(db, QStringLiteral("PRAGMA user_version = %1").arg(version), error);
}

bool SchemaUpgrade::upgrade(QSqlDatabase& db, QString* error)
{
    return upgrade(db, steps(), error);
}

bool SchemaUpgrade::upgrade(QSqlDatabase& db, const std::vector<Step>& list, QString* error)
{
    const int have = version(db, error);
    if (have < 0)
        return false;
    const int newest = list.empty() ? 0 : list.back().version;
    if (have > newest) {
        if (error)
            *error = DbTexts::newerSchema(have, newest);
        return false;
    }
    for (const Step& step : list) {
        if (step.version <= have)
            continue;
        // foreign_keys cannot change inside a transaction, so it is switched around it.
        if (step.rebuildsTables && !Database::run(db, QStringLiteral("PRAGMA foreign_keys = OFF"), error))
            return false;
        bool ok = db.transaction();
        if (!ok && error)
            *error = db.lastError().text();
        if (ok)
            ok = step.run(db, error);
        if (ok && step.rebuildsTables) {
            QSqlQuery check(db);
            ok = check.exec(QStringLiteral("PRAGMA foreign_key_check"));
            if (ok && check.next()) {
                ok = false;
                if (error)
                    *error = DbTexts::foreignKeyBroken(check.value(0).toString());
            } else if (!ok && error) {
                *error = check.lastError().text();
            }
        }
        if (ok)
            ok = setVersion(db, step.version, error);
        if (ok && !db.commit()) {
            ok = false;
            if (error)
                *error = db.lastError().text();
        }
        if (!ok)
            db.rollback();
        if (step.rebuildsTables)
            Database::run(db, QStringLiteral("PRAGMA foreign_keys = ON"), nullptr);
        if (!ok) {
            if (error)
                *error = DbTexts::upgradeFailed(step.version, *error);
            return false;
        }
    }
    return true;
}
