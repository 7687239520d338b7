/*
 * Runs an import from a window in a fixed order. For receiver sources it first checks the database
 * and lets the download fetch the files. It then asks how to import, runs the import in a modal
 * transfer window, and lets the caller reload afterwards.
 */
#include "gui/zapit/StartImport.h"

#include "core/AppState.h"
#include "gui/ui/MessageBoxPrompt.h"
#include "gui/zapit/DLprogress.h"
#include "zapit/ImportStarter.h"

bool StartImport(const ImportRequest& request, QWidget* owner)
{
    const QString folder = request.tmpFolder.isEmpty() ? AppState::AppFolder() : request.tmpFolder;
    MessageBoxPrompt boxes(owner);
    const bool receiver = fromReceiver(request.source);
    if (receiver) {
        QString error;
        if (!ImportStarter::ensureDatabase(&error)) {
            boxes.message(UserPrompt::Icon::Critical, error);
            return false;
        }
        if (request.download && !request.download(folder))
            return false;
    }
    const std::optional<ZapitImport::Mode> mode = ImportStarter::decideMode(request.source, boxes);
    if (!mode)
        return false;

    // No starter is given, so the window runs the import itself; exec blocks until the window
    // closes.
    DLprogress window(TransferJob::import(*mode), owner);
    window.setImportFiles(request.file, folder);
    window.exec();

    // dataChanged runs whether or not the import completed.
    if (request.dataChanged)
        request.dataChanged();
    if (owner && receiver) {
        owner->activateWindow();
        owner->setFocus();
    }
    return window.importCompleted();
}
