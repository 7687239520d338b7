#pragma once

#include <QString>
#include <QStringList>

class ReceiverState;

// What the connection window says, computed from TelnetResult, LinkState of a ReceiverState and the settings.
class ConnectionDiagnosis
{
public:
    // True when the receiver answered ("OK"): success icon.
    static bool succeeded(const ReceiverState& state);
    // Headline: item 0 for "Err", 3 for "OK", 4 otherwise.
    static QString headline(const ReceiverState& state);
    // The unfolded diagnosis, one entry per line; the password as asterisks.
    static QStringList lines(const ReceiverState& state);
    // Status item for a link state 0 to 10.
    static QString statusText(int linkState);
};
