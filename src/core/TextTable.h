#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The program's numbered German texts, grouped by window or module.
// A text is addressed by group and entry; an item by its position in SplitTexts(text).
class TextTable
{
public:
    enum Group
    {
        dbAufnahme,
        dbBouquets,
        dbBouquet,
        dbChannellist,
        dbChannels,
        dbDLprogress,
        dbEinstellungen,
        dbfrmAbout,
        dbfrmDevices,
        dbfrmExtern,
        dbfrmSub,
        dbfrmVBLame,
        dbfrmWaveEdit,
        dbmBouquet,
        dbmp3Ordner,
        dbInit,
        dbInternet_Prozeduren,
        dbLibrary,
        dbSoftwareUL,
        dbXML_Konvertieren,
        GroupCount
    };

    // Fills the table (once; it never changes afterwards); texts are kept plain, so there is nothing to
    // descramble.
    static void Schrift();

    static QString text(Group group, int entry);
    // Item `item` of SplitTexts(text(group, entry)); empty when it does not exist.
    static QString item(Group group, int entry, int item);
    static QStringList items(Group group, int entry);
    static int entryCount(Group group);
    static QString groupName(Group group);

    // Splits at ";" and always ends the list with one empty element: "a;b;c" gives a, b, c, "".
    static QStringList SplitTexts(const QString& text);

private:
    static const std::array<QStringList, GroupCount>& groups();
};

// Defined in TextTableData.cpp: the content of every group, in entry order.
std::array<QStringList, TextTable::GroupCount> textTableContent();
