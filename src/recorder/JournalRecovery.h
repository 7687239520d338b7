#pragma once

#include <QString>
#include <QStringList>

class Catalogue;
class Clock;
class FinishedTrackStore;

// Turns the journals that dead processes left in a recording folder into tracks: "… (gerettet).wav" with
// its catalogue row (through the store) and an empty margin file, named from the journal's side file as far
// as it knows. A journal whose process still lives (it holds the journal's lock) is never touched. The
// steps run in an order a second kill cannot harm: the name is noted beside the journal, the track file is
// written under a temporary name and renamed, then the row is entered, and only then is the journal
// deleted; a rescue that stopped half way is finished under the same name, never made twice.
class JournalRecovery
{
public:
    struct Outcome
    {
        int rescued = 0;
        int failed = 0;
        int live = 0;
        // One German line per rescued, failed or live journal.
        QStringList messages;
    };

    static Outcome run(
        const QString& folder, Catalogue* catalogue, FinishedTrackStore* store, const Clock& clock);
    // The same over the shared connection (it must be open), with a store of its own; `folder` empty means
    // the recording folder of the settings.
    static Outcome runInFolder(const QString& folder, const Clock& clock);
    // The journals in `folder` (of live and dead processes alike).
    static QStringList journals(const QString& folder);
};
