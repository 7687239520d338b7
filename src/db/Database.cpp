/*
 * Manages the life of dbox.mdb for one process. It locks the data folder, builds a missing file
 * under a temporary name and renames it into place, then checks that every schema table exists
 * before upgrading. It keeps one shared Qt connection that the rest of the program uses. Creation,
 * upgrade and compaction each use a short-lived private connection under its own name, closed and
 * removed before the file is renamed or handed on. A command runs lockDataFolder, then openForJob,
 * then finishForCommand, which closes the shared connection, compacts the file into Temp.mdb,
 * renames that over dbox.mdb and releases the lock last.
 */
#include "db/Database.h"

#include "core/AppState.h"
#include "core/Console.h"
#include "db/ChangeJournal.h"
#include "db/DataFolderLock.h"
#include "db/DbError.h"
#include "db/DbSql.h"
#include "db/DbTexts.h"
#include "db/Schema.h"
#include "db/SchemaUpgrade.h"
#include "db/TestHalt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
// Private connections have names distinct from SharedConnectionName, so opening one never replaces
// or closes the shared connection; each is removed by closeConnection right after its one task.
const QString CreateConnection = QStringLiteral("kanalwerk-create");
const QString UpgradeConnection = QStringLiteral("kanalwerk-upgrade");
const QString CompactConnection = QStringLiteral("kanalwerk-compact");
// Describes the shared connection, which Qt keeps process-wide by its name: whether every opening of it
// installs the undo journal (the Workbench turns it on for the windows' run).
bool sharedJournal = false;
} // namespace

QSqlDatabase Database::openConnection(const QString& path, const QString& name, QString* error)
{
    // addDatabase registers the name even when open() fails below, so every caller must call
    // closeConnection(name) whatever the outcome; a failed handle comes back with isOpen() false.
    QSqlDatabase db = QSqlDatabase::addDatabase(DbSql::driverName(), name);
    db.setDatabaseName(path);
    if (!db.open()) {
        if (error)
            *error = DbError::describe(db.lastError(), path);
        return db;
    }
    // SQLite enables foreign keys per connection, so every connection opened here, shared or
    // private, enforces the TNrKey reference from Channels to Transponder.
    QSqlQuery pragma(db);
    pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    return db;
}

bool Database::exec(QSqlQuery& query, const QString& sql, const QVariantList& values, QString* error)
{
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    if (ok) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok && error)
        *error = DbError::describe(query.lastError(), AppState::DbPath());
    return ok;
}

bool Database::run(QSqlDatabase db, const QString& sql, QString* error)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    if (error)
        *error = DbError::describe(query.lastError(), db.databaseName());
    return false;
}

bool Database::inSavepoint(
    QSqlDatabase db, const QString& name, const std::function<bool()>& body, QString* error)
{
    // Savepoints nest, so this works inside an open transaction as well as on its own, where the
    // outermost SAVEPOINT starts one.
    if (!run(db, QStringLiteral("SAVEPOINT ") + name, error))
        return false;
    if (body())
        return run(db, QStringLiteral("RELEASE ") + name, error);
    // ROLLBACK TO undoes the changes but leaves the savepoint on the stack, so RELEASE must
    // follow; failures of these two steps are not reported, and false comes back either way.
    run(db, QStringLiteral("ROLLBACK TO ") + name);
    run(db, QStringLiteral("RELEASE ") + name);
    return false;
}

void Database::closeConnection(const QString& name)
{
    {
        // The handle lives in its own block so it is destroyed before removeDatabase, which Qt
        // expects; false keeps database() from reopening a closed connection.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

bool Database::CreateDatabase(const QString& path, QString* error)
{
    // The file is built under a name of its own and takes its place only when complete: a run that ends in
    // the middle leaves no half database behind.
    const QString buildPath = path + QStringLiteral(".new");
    // Leftovers of an earlier interrupted build go first, so every build starts from an empty
    // file.
    QFile::remove(buildPath);
    QFile::remove(buildPath + QStringLiteral("-journal"));
    QString reason;
    bool ok = true;
    {
        QSqlDatabase db = openConnection(buildPath, CreateConnection, &reason);
        ok = db.isOpen();
        if (ok) {
            const QStringList statements = Schema::creationStatements();
            for (int i = 0; i < statements.size(); ++i) {
                if (!(ok = run(db, statements.at(i), &reason)))
                    break;
                // With Schema's 24 statements, i reaches 12 after the thirteenth has run, so a
                // halt here finds a half-built file at buildPath.
                if (i == statements.size() / 2)
                    TestHalt::at("create-schema");
            }
            // The tables are current: no upgrade step applies to them.
            if (ok)
                ok = SchemaUpgrade::setVersion(db, SchemaUpgrade::currentVersion(), &reason);
        }
        if (ok) {
            // Each seed table gets its own transaction: a failing row rolls back that table's
            // rows, ends the seeding, and the whole build is then discarded below.
            for (const Schema::SeedTable& seed : Schema::seedTables()) {
                QStringList quoted, marks;
                for (const QString& column : seed.columns) {
                    quoted << QLatin1Char('"') + column + QLatin1Char('"');
                    marks << QStringLiteral("?");
                }
                const QString sql
                    = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                          .arg(seed.table, quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
                db.transaction();
                QSqlQuery insert(db);
                insert.prepare(sql);
                for (const QStringList& row : seed.rows) {
                    for (int i = 0; i < row.size(); ++i)
                        insert.bindValue(i, row.at(i));
                    if (!insert.exec()) {
                        reason = DbError::describe(insert.lastError(), path);
                        ok = false;
                        break;
                    }
                }
                if (!ok) {
                    db.rollback();
                    break;
                }
                db.commit();
            }
        }
    }
    closeConnection(CreateConnection);
    if (ok) {
        QFile built(buildPath);
        // The finished file is reopened only to fsync it, so its contents are on disk before the
        // rename makes it appear at path.
        ok = built.open(QIODevice::ReadWrite) && ::fsync(built.handle()) == 0;
        if (!ok)
            reason = DbTexts::cannotComplete(buildPath, built.errorString());
    }
    if (ok
        && std::rename(QFile::encodeName(buildPath).constData(), QFile::encodeName(path).constData()) != 0) {
        ok = false;
        reason = DbTexts::cannotComplete(buildPath, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (!ok) {
        // On any failure the partial file and its journal go, so neither path nor buildPath holds
        // a database afterwards.
        QFile::remove(buildPath);
        QFile::remove(buildPath + QStringLiteral("-journal"));
        if (error)
            *error = DbTexts::createFailed() + QLatin1Char('\n') + reason;
    }
    return ok;
}

QStringList Database::missingTables(QSqlDatabase db)
{
    // Matches only the statements Schema's table() builds and captures the quoted name. For
    // example, CREATE TABLE "Channel_Bouquets" ( yields Channel_Bouquets; index statements never
    // match.
    static const QRegularExpression created(QStringLiteral("^CREATE TABLE \"([^\"]+)\""));
    QStringList present;
    QSqlQuery tables(db);
    tables.setForwardOnly(true);
    // If this query fails, present stays empty and every schema table is reported missing.
    if (tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        while (tables.next())
            present << tables.value(0).toString();
    }
    QStringList missing;
    for (const QString& sql : Schema::creationStatements()) {
        const QRegularExpressionMatch match = created.match(sql);
        if (match.hasMatch() && !present.contains(match.captured(1), Qt::CaseInsensitive))
            missing << match.captured(1);
    }
    return missing;
}

bool Database::checkComplete(QSqlDatabase db, const QString& path, QString* error)
{
    const QStringList missing = missingTables(db);
    if (missing.isEmpty())
        return true;
    if (error)
        *error = DbTexts::incompleteSchema(path, missing.join(QStringLiteral(", ")));
    return false;
}

bool Database::UpgradeDatabase(const QString& path, QString* error)
{
    bool ok = false;
    {
        QSqlDatabase db = openConnection(path, UpgradeConnection, error);
        // checkComplete runs first and && stops there, so an interrupted creation is reported as
        // incomplete instead of being upgraded.
        if (db.isOpen())
            ok = checkComplete(db, path, error) && SchemaUpgrade::upgrade(db, error);
    }
    closeConnection(UpgradeConnection);
    return ok;
}

bool Database::lockDataFolder(QString* error)
{
    return AppState::initialise(error) && DataFolderLock::acquire(AppState::AppFolder(), error);
}

bool Database::lockForCommand()
{
    QString error;
    if (lockDataFolder(&error))
        return true;
    Console::fail(error);
    return false;
}

bool Database::openForJob(QString* error)
{
    const QString path = AppState::DbPath();
    if (!lockDataFolder(error))
        return false;
    // A file is created only when none exists; setVersion has already given it the current version
    // before it passes through UpgradeDatabase like any other file.
    if (!QFile::exists(path) && !CreateDatabase(path, error))
        return false;
    if (!UpgradeDatabase(path, error))
        return false;
    return isSharedOpen() || openShared(path, error);
}

bool Database::openForCommand()
{
    QString error;
    if (openForJob(&error))
        return true;
    Console::fail(error);
    return false;
}

int Database::finishForCommand(bool deleteDb)
{
    // The shared connection must be closed first, since FinishDatabase deletes or replaces the
    // file it points at.
    closeShared();
    QString error;
    const bool ok = FinishDatabase(AppState::AppFolder(), AppState::DbPath(), deleteDb, &error);
    // The file is final: another process may have the folder now.
    DataFolderLock::release();
    return ok ? Console::Success : Console::fail(error);
}

bool Database::openShared(const QString& path, QString* error)
{
    if (!isSharedOpen()) {
        bool ok = false;
        {
            QSqlDatabase db = openConnection(path, SharedConnectionName, error);
            ok = db.isOpen() && checkComplete(db, path, error);
        }
        if (!ok) {
            // Removing the failed connection keeps isSharedOpen false, so a later call starts
            // again from a fresh addDatabase.
            closeConnection(SharedConnectionName);
            return false;
        }
    }
    // Without the journal the program still works; undo then has nothing to offer.
    if (sharedJournal)
        ChangeJournal(shared()).install();
    return true;
}

void Database::setSharedJournal(bool on)
{
    // Turning it off removes no journal already installed; it only stops later openings of the
    // shared connection from installing one.
    sharedJournal = on;
    if (on && isSharedOpen())
        ChangeJournal(shared()).install();
}

QSqlDatabase Database::shared()
{
    return QSqlDatabase::database(SharedConnectionName, false);
}

bool Database::isSharedOpen()
{
    return QSqlDatabase::contains(SharedConnectionName) && shared().isOpen();
}

void Database::closeShared()
{
    if (QSqlDatabase::contains(SharedConnectionName))
        closeConnection(SharedConnectionName);
}

bool Database::FinishDatabase(
    const QString& appFolder, const QString& dbPath, bool deleteOnExit, QString* error)
{
    auto fail = [&](const QString& reason) {
        if (error)
            *error = DbTexts::compactFailed() + QLatin1Char('\n') + reason;
        return false;
    };

    if (deleteOnExit) {
        if (QFile::exists(dbPath) && !QFile::remove(dbPath))
            return fail(DbTexts::cannotDelete(dbPath));
        QFile::remove(dbPath + QStringLiteral("-journal"));
        return true;
    }
    if (!QFile::exists(dbPath))
        return true;

    const QString tempPath = appFolder + QStringLiteral("/Temp.mdb");
    // A leftover Temp.mdb must go first, because VACUUM INTO will not write into an existing
    // non-empty file.
    if (QFile::exists(tempPath) && !QFile::remove(tempPath))
        return fail(DbTexts::cannotDelete(tempPath));

    QString reason;
    bool ok = false;
    {
        QSqlDatabase db = openConnection(dbPath, CompactConnection, &reason);
        if (db.isOpen()) {
            QSqlQuery vacuum(db);
            // VACUUM INTO writes a compacted copy to the bound path and leaves dbox.mdb untouched,
            // so a failure here costs only the copy.
            vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
            vacuum.addBindValue(tempPath);
            ok = vacuum.exec();
            if (!ok)
                reason = DbError::describe(vacuum.lastError(), dbPath);
        }
    }
    closeConnection(CompactConnection);
    if (!ok) {
        QFile::remove(tempPath);
        return fail(reason);
    }

    // The compacted copy is complete; only now does it take the place of dbox.mdb, in one step.
    {
        QFile temp(tempPath);
        if (temp.open(QIODevice::ReadWrite)) {
            temp.flush();
            ::fsync(temp.handle());
        }
    }
    // When the rename fails, Temp.mdb stays beside dbox.mdb, which keeps its uncompacted contents.
    if (std::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(dbPath).constData()) != 0)
        return fail(DbTexts::tempNotRenamed());
    return true;
}
