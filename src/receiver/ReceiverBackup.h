#pragma once

#include <QString>
#include <QStringList>

class ReceiverState;

// Copies of the receiver's channel files taken before every upload, in the data folder under
// "backups/<date-time>/" (services.xml, myservices.xml when the receiver has one, bouquets.xml); the newest
// twenty are kept.
class ReceiverBackup
{
public:
    static constexpr int Kept = 20;

    static QString folder();
    // The backups' names (their date-time), oldest first.
    static QStringList list();
    // Downloads the receiver's files into a new backup; `created` gets its folder.
    static bool fetch(ReceiverState& receiver, QString* created, QString* error = nullptr);
    // Downloads the receiver's files into `target` (an existing folder) without the ".tmp" ending.
    static bool download(ReceiverState& receiver, const QString& target, QString* error = nullptr);
    // Removes all but the newest `Kept` backups.
    static void prune();
};
