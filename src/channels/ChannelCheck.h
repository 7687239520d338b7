#pragma once

#include "db/Database.h"

#include <QSqlDatabase>
#include <QStringList>

// What the receiver would stumble over in the channel tables, found before an upload: bouquet entries whose
// service is gone, a service twice in one bouquet, empty bouquets, names longer than the receiver shows, and
// characters the target encoding cannot hold. Each finding is one German line.
class ChannelCheck
{
public:
    // The receiver's channel list ("/control/channellist") carries at most this many bytes of a name.
    static constexpr int ReceiverNameBytes = 30;

    // `encoding`: the encoding the files will be written in (the receiver's, e.g. "ISO-8859-1").
    // False only when the tables could not be read.
    static bool run(const QString& encoding, QStringList* findings, QString* error = nullptr,
        QSqlDatabase db = Database::shared());
};
