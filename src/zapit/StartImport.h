#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// Starts an import from a window: source 1 (service window) or 2 (bouquet window) from the receiver,
// 3, 4, 5 a bouquets, services or myservices file picked in frmExtern (`file`).
// Sources 1 and 2 first run the receiver download when one is set (setReceiverDownload); without it they
// read the ".tmp" files already in `tmpFolder` (default: the data folder). Returns true when the import
// completed.
bool StartImport(
    int source, QWidget* owner, const QString& file = QString(), const QString& tmpFolder = QString());

// The receiver transfer puts its download here: it fetches the zapit files as ".tmp" files into the folder
// it is given and returns false when the import must not go on (it has told the user why).
using ReceiverDownload = std::function<bool(const QString& tmpFolder)>;
void setReceiverDownload(ReceiverDownload download);
