#pragma once

#include <QString>

class QObject;
class ReceiverState;
class TelnetJob;

// Checks that the receiver answers on the telnet port, letting events run while it waits.
// Mode 1: log in and make the uploaded files writable (goes on after the first data);
// mode 3: silent check; mode 4: as 3, then the connection window in any case.
// True when the receiver sent data; on failure the connection window is shown.
bool TestConnection(ReceiverState& receiver, const QString& address, int mode);

// Waits until the running telnet job (if any) has ended; false with its German error when its
// conversation failed.
bool waitForTelnetJob(ReceiverState& receiver, QString* error = nullptr);

// True while a telnet job (a mode 1 conversation after TestConnection returned) still runs.
bool telnetJobRunning(const ReceiverState& receiver);

// Creates and starts the job named by the JobText of `receiver`; it deletes itself when it ends.
TelnetJob* startTelnetJob(ReceiverState& receiver, QObject* parent);
