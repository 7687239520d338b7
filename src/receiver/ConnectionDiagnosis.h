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
    // Headline after TelnetResult: failed ("Err"), works ("OK"), not finished yet.
    static QString headline(const ReceiverState& state);
    // The unfolded diagnosis, one entry per line; the password as asterisks.
    static QStringList lines(const ReceiverState& state);
    // The connection window of the command line: headline and diagnosis on stderr.
    static void print(const ReceiverState& state);
};
