#pragma once

#include <QList>
#include <QString>

#include <optional>

// The database side of the service browser and the channel list: every statement they run, with bound values.
class ServiceBrowserData
{
public:
    struct Satellite
    {
        QString code; // SatcodxCode
        QString name; // Satellit
    };

    // One row of the transponder navigator, decimal text as stored.
    struct Transponder
    {
        QString transp; // Transponder.id
        QString netId; // Transponder.onid
    };

    // The current transponder of the current satellite (condition C).
    struct TransponderKey
    {
        QString transp;
        QString netId;
        QString satellite;
    };

    struct Service
    {
        QString sid;
        QString channel;
        QString myServices;
        QString onid;
        QString serviceType;
        int cnr = 0;
    };

    // Where a service lives, for showing it in the browser.
    struct Location
    {
        QString serviceId;
        QString transp;
        QString onid;
        QString satellite;
        QString serviceType;
    };

    // A service's entry in a bouquet.
    struct BouquetEntry
    {
        int bouquet = 0;
        int kind = 0; // Channel_Bouquets.service
        int id = 0;
    };

    // One row of the alphabetical channel list.
    struct ListRow
    {
        QString name;
        QString bouquetName;
        int cnr = 0;
        int bouquet = 0; // 0 when the service is in no bouquet
        QString serviceType;
    };

    static QList<Satellite> satellites(QString* error = nullptr);
    // The satellite with a transponder list named by the combo text, else the first whose last word is the
    // combo text's last word; empty when none.
    static QString satelliteForComboText(const QString& comboText, QString* error = nullptr);
    static QList<Transponder> transponders(const QString& satellite, QString* error = nullptr);
    static QList<Service> services(const TransponderKey& key, int typeFilter, QString* error = nullptr);

    // Query A has a row and query B has none: the transponder exists and none of its services is still
    // in the selection or in a bouquet.
    static bool canRemoveTransponder(const TransponderKey& key, QString* error = nullptr);
    // Checks again at the moment it runs (another window may have changed the services since the menu
    // item was enabled) and removes the transponder only when that check still passes.
    static bool removeTransponder(const TransponderKey& key, QString* error = nullptr);

    static bool accept(int cnr, QString* error = nullptr);
    static bool remove(int cnr, QString* error = nullptr);
    // How many bouquets list the service.
    static int bouquetCount(int cnr, QString* error = nullptr);
    // The service is in the selection (it appears in a bouquet list or in the unassigned lists).
    static bool isSelected(int cnr, QString* error = nullptr);
    // Stores the selection name and renames the service in every bouquet.
    static bool rename(int cnr, const QString& name, QString* error = nullptr);

    static std::optional<Location> locate(int cnr, QString* error = nullptr);
    static std::optional<BouquetEntry> firstBouquetEntry(int cnr, QString* error = nullptr);

    static QList<ListRow> channelList(QString* error = nullptr);
    static std::optional<BouquetEntry> entryInBouquet(int cnr, int bouquet, QString* error = nullptr);

    // "R-DIG" for numeric service type 2, else "TV-DIG".
    static QString typeText(const QString& serviceType);
    // True for service type "02", the radio services of the channel list.
    static bool isRadioType(const QString& serviceType);
    // The last word of a satellite display name ("Astra 19.2E" gives "19.2E").
    static QString lastWord(const QString& text);
};
