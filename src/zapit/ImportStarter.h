#pragma once

#include "ZapitReporter.h"

#include <QString>

// The window-free part of StartImport: the database check, the probe for existing channel data,
// the question and the choice of the import mode.
class ImportStarter
{
public:
    enum Source
    {
        ReceiverServices = 1,
        ReceiverBouquets = 2,
        BouquetsFile = 3,
        ServicesFile = 4,
        MyServicesFile = 5
    };

    // Returns the import mode (6, 7, 0, 1, 2), or -1 when the import stops (message already given).
    static int decideMode(int source, ZapitReporter& reporter);

    // decideMode followed by the import itself, without a window. `file` is the chosen file (sources 3 to 5),
    // `tmpFolder` the folder of the downloaded ".tmp" files (sources 1 and 2). True when the import
    // completed.
    static bool run(
        int source, const QString& file, ZapitReporter& reporter, const QString& tmpFolder = QString());

    // Opens the shared connection, creating dbox.mdb first when it is missing.
    static bool ensureDatabase(QString* error);
};
