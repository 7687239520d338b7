#pragma once

#include <QStringList>

// The versions of the libraries the program runs with and its data folder, for the about box.
namespace SystemVersions {
// "Qt 6.4.2", "SQLite 3.40.1", "libcurl 7.88.1", "LAME 3.100", "PulseAudio 16.1", "Datenordner: …"
QStringList lines();
QString sqliteVersion();
// lines() and the system: distribution, kernel, Qt platform, sound server, sizes in the data folder.
QStringList report();
} // namespace SystemVersions
