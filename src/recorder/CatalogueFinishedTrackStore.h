#pragma once

#include "recorder/FinishedTrackStore.h"

#include <QList>
#include <QString>

class Catalogue;
class Clock;

// Enters finished recordings through the catalogue. The catalogue commits each entry on its own, so a
// rollback takes the entry out again (a reused collection row goes back to being one).
//
// The row is committed before the track's files exist. So that a process killed in between leaves no row
// without its file (whose name the next track would get again), each entry is announced first by a marker
// ".NAME.pending" in the recording folder, removed when the track is complete or rolled back. The first
// begin() of a store settles what markers a killed run left: a row whose file never came is taken out.
class CatalogueFinishedTrackStore : public FinishedTrackStore
{
public:
    // `clock` (not owned) dates the entries.
    CatalogueFinishedTrackStore(Catalogue* catalogue, const QString& recordFolder, const Clock& clock);

    bool begin(QString* error) override;
    Result enter(const TrackDetails& texts, const QString& baseName, qint64* id, QString* error) override;
    bool commit(QString* error) override;
    void rollback() override;

    // Settles the markers a killed run left in the recording folder; the number of rows taken out.
    int reconcile(QString* error);
    static QString markerPath(const QString& folder, const QString& baseName);

private:
    bool rowsNaming(const QString& baseName, QList<qint64>* ids, QString* error) const;
    void dropMarker();

    Catalogue* m_catalogue;
    QString m_recordFolder;
    const Clock& m_clock;
    int m_enteredId = 0;
    QString m_marker;
    bool m_reconciled = false;
};
