#pragma once

#include <QString>

// The real receiver files in tests/data/zapit-real/.
namespace RealZapitFiles {
QString folder();
QString path(const QString& name);

// Columns "services" and "bouquets" and one row per real receiver: a satellite and a cable one.
void addReceiverPairRows();

// Stores the satellite receiver's services and bouquets in the shared dbox.mdb the way the zapit import
// stores them: identifiers as decimal text, service names in name and MyServices, bouquet entries with
// their service's CNr. Read independently of the import, so that tests of other parts do not rest on it.
bool fillDatabase();
} // namespace RealZapitFiles
