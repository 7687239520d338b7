/*
 * Keeps the process-wide ReceiverUi: the installed one, else a console one made on first use.
 */
#include "ReceiverUi.h"

#include "ConsoleReceiverUi.h"

namespace {
ReceiverUi* g_installed = nullptr;
}

ReceiverUi& ReceiverUi::current()
{
    static ConsoleReceiverUi console;
    return g_installed ? *g_installed : console;
}

void ReceiverUi::install(ReceiverUi* ui)
{
    g_installed = ui;
}
