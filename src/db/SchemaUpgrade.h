#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <vector>

// Numbered steps that bring an older dbox.mdb to the current schema. The file's PRAGMA user_version
// holds the number of the last step it has; a new file starts at currentVersion().
class SchemaUpgrade
{
public:
    struct Step
    {
        int version;
        // Steps that rebuild tables run with foreign keys off; the keys are checked before the commit.
        bool rebuildsTables;
        std::function<bool(QSqlDatabase& db, QString* error)> run;
    };

    static const std::vector<Step>& steps();
    static int currentVersion();

    static int version(QSqlDatabase& db, QString* error = nullptr);
    static bool setVersion(QSqlDatabase& db, int version, QString* error = nullptr);

    // Runs every step above the file's version, each in its own transaction together with the raise of
    // user_version: a failing step leaves the file at the previous version, unchanged by that step.
    // A file newer than the steps is refused and left as it is.
    static bool upgrade(QSqlDatabase& db, QString* error = nullptr);
    static bool upgrade(QSqlDatabase& db, const std::vector<Step>& steps, QString* error = nullptr);
};
