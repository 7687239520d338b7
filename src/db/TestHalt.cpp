#include "db/TestHalt.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <unistd.h>

void TestHalt::at(const char* point)
{
    const QByteArray points = qgetenv("KANALWERK_HALT_AT");
    if (points.isEmpty() || !points.split(',').contains(QByteArray(point)))
        return;
    const bool stop = qgetenv("KANALWERK_HALT_SIGNAL") == "STOP";
    // Tells a waiting test that the point is reached, before the signal.
    std::fprintf(stderr, "halt: %s\n", point);
    std::fflush(stderr);
    ::kill(::getpid(), stop ? SIGSTOP : SIGKILL);
    // Continued after a stop: once is what the test asked for.
    qunsetenv("KANALWERK_HALT_AT");
}
