#pragma once

#include "core/UserPrompt.h"
#include "zapit/ImportSource.h"
#include "zapit/ZapitImport.h"

#include <QString>

#include <optional>

// The window-free part of StartImport: the database check, the probe for existing channel data,
// the question and the choice of the import mode.
class ImportStarter
{
public:
    // Returns the import mode, or nothing when the import stops (message already given).
    static std::optional<ZapitImport::Mode> decideMode(ImportSource source, UserPrompt& prompt);

    // decideMode followed by the import itself, without a window. `file` is the chosen file (file sources),
    // `tmpFolder` the folder of the downloaded ".tmp" files (receiver sources). True when the import
    // completed.
    static bool run(
        ImportSource source, const QString& file, UserPrompt& prompt, const QString& tmpFolder = QString());

    // Opens the shared connection, creating dbox.mdb first when it is missing.
    static bool ensureDatabase(QString* error);
};
