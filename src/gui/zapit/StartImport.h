#pragma once

#include "zapit/ImportSource.h"

#include <QString>
#include <QWidget>

#include <functional>

// What an import from a window needs besides its source.
struct ImportRequest
{
    ImportSource source = ImportSource::None;
    // The file picked in frmExtern (file sources).
    QString file;
    // Folder of the downloaded ".tmp" files (receiver sources); empty: the data folder.
    QString tmpFolder;
    // The receiver download: fetches the zapit files as ".tmp" files into the folder it is given and returns
    // false when the import must not go on (it has told the user why). Without one, receiver sources read
    // the ".tmp" files already in the folder.
    std::function<bool(const QString& tmpFolder)> download;
    // Called once the import window has run: the windows reload their channel data.
    std::function<void()> dataChanged;
};

// Starts an import from a window: download (receiver sources), question, import in the transfer window.
// Returns true when the import completed.
bool StartImport(const ImportRequest& request, QWidget* owner);
