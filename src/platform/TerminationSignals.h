#pragma once

#include <functional>

class QObject;

// SIGINT and SIGTERM as an event of the program's loop: the signal handler only writes a byte into a socket
// pair, and the callback runs in the event loop of `context`'s thread.
class TerminationSignals
{
public:
    // Installs the handlers and calls `onSignal` for every signal while `context` lives. False when no socket
    // pair can be made; the signals then keep their default action.
    static bool notify(QObject* context, const std::function<void()>& onSignal);
};
