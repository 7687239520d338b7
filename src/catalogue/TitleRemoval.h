#pragma once

#include "catalogue/TrackRow.h"

#include <QString>

class Catalogue;

// Takes one title out of the catalogue together with its track file, so that neither outlives the other:
// the file is moved aside under a temporary name, the row is changed, and only then is the file deleted;
// when the row cannot be changed, the file is put back.
class TitleRemoval
{
public:
    // The track file of a row ("" when the row has none); the catalogue stores names without folder and
    // extension.
    static QString trackPath(const TrackRow& row, const QString& recordFolder);

    // A recording that stands for a collection title goes back to being one, any other row is deleted
    // (DeleteCatalogueTrack, margin file included).
    static bool remove(
        Catalogue& catalogue, const TrackRow& row, const QString& recordFolder, QString* error);
};
