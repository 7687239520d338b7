#pragma once

#include <QString>

// Where one run keeps its data: derived from the environment, never changed while the program runs.
class AppState
{
public:
    static inline const QString Version = QStringLiteral(KANALWERK_VERSION);

    // Data folder without trailing "/": $KANALWERK_HOME, else $XDG_DATA_HOME/kanalwerk.
    static QString AppFolder();
    // AppFolder() + "/dbox.mdb".
    static QString DbPath();

    // Creates the data folder when it is missing and makes the interface's language the run's locale
    // (InterfaceLocale).
    static bool initialise(QString* error = nullptr);
};
