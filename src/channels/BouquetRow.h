#pragma once

#include <QString>

// One row of the entry table (a bouquet entry) or of the unassigned table (a service in no bouquet,
// where `id` equals `cnr` and `bouquet` is 5000).
struct BouquetRow
{
    int id = 0;
    int cnr = 0;
    int bouquet = 0;
    QString serviceID;
    QString name;
    QString onid;
    int serv = 0; // kind: 1 TV, 2 radio (other service types appear in no list)
    QString tid; // the entry's tsid
    QString satPosition; // may be null
};
