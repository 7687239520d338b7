#pragma once

#include <QString>

// Checks that the receiver answers on the telnet port, letting events run while it waits.
// Mode 1: log in and make the uploaded files writable (goes on after the first data);
// mode 3: silent check; mode 4: as 3, then the connection window in any case.
// True when the receiver sent data; on failure the connection window is shown.
bool TestConnection(const QString& address, int mode);

// True while a telnet job (a mode 1 conversation after TestConnection returned) still runs.
bool telnetJobRunning();
