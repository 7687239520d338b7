#pragma once

#include "db/Database.h"

#include <QSqlDatabase>
#include <QString>

// Renames a service from a bouquet list: the new name in every bouquet and as its selection name.
class ServiceRename
{
public:
    // `id` is the entry ID, or the service's CNr when `unassigned`. `cnr` receives the service's CNr.
    // `shownCnr` (when not 0) is the service the window showed under that id; another one is refused.
    static bool rename(int id, bool unassigned, const QString& name, int* cnr = nullptr,
        QString* error = nullptr, int shownCnr = 0, QSqlDatabase db = Database::shared());
};
