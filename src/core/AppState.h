#pragma once

#include <QString>

// Process-wide state of one run: where the data lives and how the run ends.
class AppState
{
public:
    static inline const QString Version = QStringLiteral(KANALWERK_VERSION);

    // Data folder without trailing "/": $KANALWERK_HOME, else ~/.local/share/kanalwerk.
    static inline QString AppFolder;
    // AppFolder + "/dbox.mdb".
    static inline QString DbPath;
    // Set by the clear-database command; the end of the run then deletes dbox.mdb.
    static inline bool DeleteDbOnExit = false;
    // Set while all windows are being closed, so that closing is not entered twice.
    static inline bool AppClosing = false;

    // Sets the paths and creates the data folder when it is missing.
    static bool initialise(QString* error = nullptr);
    static QString defaultAppFolder();
};
