/*
 * Starts an import from a window. For receiver sources it first makes sure the database exists and
 * runs the registered download; then ImportStarter decides the mode with message boxes as the
 * prompt, the transfer window runs modally, and afterwards every window is told to reload the
 * channel data.
 */
#include "StartImport.h"

#include "AppState.h"
#include "ChannelDataNotifier.h"
#include "DLprogress.h"
#include "ImportStarter.h"
#include "MessageBoxReporter.h"

namespace {
// Holds the download given to setReceiverDownload; empty until one is set.
ReceiverDownload& receiverDownload()
{
    static ReceiverDownload download;
    return download;
}
} // namespace

void setReceiverDownload(ReceiverDownload download)
{
    receiverDownload() = std::move(download);
}

bool StartImport(int source, QWidget* owner, const QString& file, const QString& tmpFolder)
{
    // An empty tmpFolder means the data folder.
    const QString folder = tmpFolder.isEmpty() ? AppState::AppFolder : tmpFolder;
    MessageBoxReporter boxes(owner);
    const bool fromReceiver
        = source == ImportStarter::ReceiverServices || source == ImportStarter::ReceiverBouquets;
    if (fromReceiver) {
        QString error;
        // The database is checked before the download, so a database failure costs no transfer.
        if (!ImportStarter::ensureDatabase(&error)) {
            boxes.message(ZapitReporter::Icon::Critical, error);
            return false;
        }
        // With no download set, the ".tmp" files already in the folder are used; a download that
        // returns false has told the user why and ends the import.
        if (receiverDownload() && !receiverDownload()(folder))
            return false;
    }
    const int mode = ImportStarter::decideMode(source, boxes);
    if (mode < 0)
        return false;

    DLprogress window(QStringLiteral("XML") + QString::number(mode), owner);
    window.setImportFiles(file, folder);
    // exec blocks until the window is closed.
    window.exec();

    // The windows reload their satellite list, transponders, bouquet tree and lists.
    ChannelDataNotifier::instance()->notifyChanged();
    // After a receiver import the owner window gets activation and focus back.
    if (owner && fromReceiver) {
        owner->activateWindow();
        owner->setFocus();
    }
    return window.importCompleted();
}
