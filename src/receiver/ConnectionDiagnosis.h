#pragma once

#include <QString>
#include <QStringList>

// What the connection window says, computed from TelnetResult, LinkState and the settings.
class ConnectionDiagnosis
{
public:
    // True when the receiver answered ("OK"): success icon.
    static bool succeeded();
    // Headline: item 0 for "Err", 3 for "OK", 4 otherwise.
    static QString headline();
    // The unfolded diagnosis, one entry per line; the password as asterisks.
    static QStringList lines();
    // Status item for a link state 0 to 10.
    static QString statusText(int linkState);
};
