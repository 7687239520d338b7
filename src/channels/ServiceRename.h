#pragma once

#include "Database.h"

#include <QSqlDatabase>
#include <QString>

// Renames a service from a bouquet list: the new name in every bouquet and as its selection name.
class ServiceRename
{
public:
    // `id` is the entry ID, or the service's CNr when `unassigned`. `cnr` receives the service's CNr.
    static bool rename(int id, bool unassigned, const QString& name, int* cnr = nullptr,
        QString* error = nullptr, QSqlDatabase db = Database::shared());
};
