#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class QSqlQuery;

// Creation, upgrade, the shared connection and the end-of-run step of dbox.mdb.
class Database
{
public:
    static inline const QString SharedConnectionName = QStringLiteral("kanalwerk");

    // Creates the file with every table and the seed rows, under a temporary name that is renamed to path
    // when complete; on an error (or a kill) no file is left at path.
    static bool CreateDatabase(const QString& path, QString* error = nullptr);
    // The tables of the schema that the file lacks (a creation that was cut short).
    static QStringList missingTables(QSqlDatabase db);
    // False with a German error that names the missing tables and what to do.
    static bool checkComplete(QSqlDatabase db, const QString& path, QString* error);
    // Brings an older file to the current schema through the numbered steps of SchemaUpgrade.
    static bool UpgradeDatabase(const QString& path, QString* error = nullptr);

    // Makes this process the owner of the data folder (DataFolderLock) before it touches anything there.
    static bool lockDataFolder(QString* error);
    // lockDataFolder for a command: a failure is printed as the console's error line.
    static bool lockForCommand();
    // For a job without windows: takes the data folder's lock, creates the data folder and dbox.mdb when they
    // are missing, brings the file to the current schema and opens the shared connection (when it is not open
    // yet).
    static bool openForJob(QString* error);
    // openForJob for a command of the command line: a failure is printed as the console's error line.
    static bool openForCommand();
    // The end of a command's run: closes the shared connection, finishes the file (FinishDatabase) and
    // gives up the data folder's lock.
    // Returns the console's exit code; a failure is printed.
    static int finishForCommand(bool deleteDb = false);

    // The one connection every part of the program uses (foreign keys on).
    static bool openShared(const QString& path, QString* error = nullptr);
    static QSqlDatabase shared();
    static bool isSharedOpen();
    // Whether the shared connection keeps the undo journal (ChangeJournal) from the moment it opens. Only the
    // windows offer undo; the command line never pays for it.
    static void setSharedJournal(bool on);
    static void closeShared();

    // Deletes the file when asked to, otherwise compacts it into "Temp.mdb" and renames that over it.
    static bool FinishDatabase(
        const QString& appFolder, const QString& dbPath, bool deleteOnExit, QString* error = nullptr);

    // Prepares sql on the query (forward only), binds values in order and runs it; the error text on failure.
    static bool exec(
        QSqlQuery& query, const QString& sql, const QVariantList& values, QString* error = nullptr);

    // Runs one statement without values on a query of its own; the error text on failure.
    static bool run(QSqlDatabase db, const QString& sql, QString* error = nullptr);
    // Runs `body` inside the savepoint `name`: what it changes stays when it returns true and the savepoint
    // is released, otherwise all of it is rolled back. `error` gets the savepoint's own failures; the body
    // reports its own.
    static bool inSavepoint(
        QSqlDatabase db, const QString& name, const std::function<bool()>& body, QString* error = nullptr);

    // Opens a private connection to a file; the caller removes it with closeConnection().
    static QSqlDatabase openConnection(const QString& path, const QString& name, QString* error = nullptr);
    static void closeConnection(const QString& name);
};
