#pragma once

#include "recorder/FinishedTrackStore.h"

#include <QString>

class Catalogue;
class Clock;

// Enters finished recordings through the catalogue. The catalogue commits each entry on its own, so a
// rollback takes the entry out again (a reused collection row goes back to being one).
class CatalogueFinishedTrackStore : public FinishedTrackStore
{
public:
    // `clock` (not owned) dates the entries.
    CatalogueFinishedTrackStore(Catalogue* catalogue, const QString& recordFolder, const Clock& clock);

    bool begin(QString* error) override;
    Result enter(const TrackDetails& texts, const QString& baseName, qint64* id, QString* error) override;
    bool commit(QString* error) override;
    void rollback() override;

private:
    Catalogue* m_catalogue;
    QString m_recordFolder;
    const Clock& m_clock;
    int m_enteredId = 0;
};
