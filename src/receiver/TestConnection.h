#pragma once

#include "zapit/TransferJob.h"

#include <QString>

class QObject;
class ReceiverState;
class TelnetJob;

// Checks that the receiver answers on the telnet port, letting events run while it waits.
// A MakeWritable conversation goes on after the first data. True when the receiver sent data; on failure
// the connection window is shown.
bool TestConnection(ReceiverState& receiver, const QString& address, TelnetMode mode);

// Waits until the running telnet job (if any) has ended; false with its German error when its
// conversation failed.
bool waitForTelnetJob(ReceiverState& receiver, QString* error = nullptr);

// True while a telnet job (a MakeWritable conversation after TestConnection returned) still runs.
bool telnetJobRunning(const ReceiverState& receiver);

// Creates and starts the job that the JobText of `receiver` describes; it deletes itself when it ends.
TelnetJob* startTelnetJob(ReceiverState& receiver, QObject* parent);
