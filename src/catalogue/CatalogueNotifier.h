#pragma once

#include <QObject>

// Tells every list open on the catalogue that a recording was entered and its track file is complete, so
// the encoding list and the wave editor show a track finished while they are open. Whoever writes the
// track (the recording window's session, a split) need not know who shows it: the one instance is
// process-wide and holds no state, only the connections of its listeners.
class CatalogueNotifier : public QObject
{
    Q_OBJECT
public:
    static CatalogueNotifier& instance();

    // Called from any thread once the track's files are written; listeners on other threads are reached
    // through their event loop.
    static void announceTrackRecorded(int id);

signals:
    void trackRecorded(int id);

private:
    CatalogueNotifier() = default;
};
