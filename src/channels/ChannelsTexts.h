#pragma once

#include "core/TextTable.h"
#include "core/UserText.h"

#include <QString>
#include <QStringList>

// German texts of the channel and bouquet windows that the text table does not hold, and the text-table texts
// they use by name.
namespace ChannelsTexts {
// clang-format off
// A bouquet is gone for good once deleted: the question before it.
inline constexpr UserText
    deleteBouquetQuestion{u"Soll das Bouquet „%1“ gelöscht werden? Seine Sender bleiben in der Senderliste (Fenster Transponder); nur ihre Einträge in diesem Bouquet gehen verloren."},
    // A Ctrl+drag that was refused.
    entryNotCopiedHead{u"Der Sender konnte nicht kopiert werden."},
    // The tree's Edit menu item for Enter.
    openListItem{u"Öffnen"},
    // Items of the Edit menus of the bouquet lists and the channel list; the keys are the lists' own.
    renameEntryItem{u"Umbenennen\tF2"},
    entryUpItem{u"Nach oben\tStrg+Pfeil hoch"},
    entryDownItem{u"Nach unten\tStrg+Pfeil runter"},
    showServiceItem{u"Zeigen\tEnter"},
    // The two roots of the bouquet tree.
    tvRoot{u"TV-Bouquets"},
    radioRoot{u"Radio-Bouquets"},
    // An entry id of a window no longer names the service that window shows.
    staleEntry{u"Die Liste zeigte einen veralteten Stand: der Eintrag „%1“ steht dort nicht mehr. Die Listen sind jetzt neu geladen; bitte noch einmal versuchen."},
    alreadyInBouquet{u"Der Sender „%1“ steht schon im Bouquet „%2“."},
    firstStartQuestion{u"Die Adresse der DBox ist noch nicht eingestellt. Ohne sie lassen sich keine Senderlisten holen oder schreiben.\n\nJetzt die Einstellungen öffnen?"},
    navigatorCaption{u"Transp. %1 von %2 (%3%4)"},
    transponderInUse{u"Der Transponder wird noch gebraucht: einer seiner Sender ist inzwischen wieder in der Auswahl oder in einem Bouquet. Er bleibt erhalten."},
    acceptedIntoSelection{u"„%1“ in die Auswahl aufgenommen."},
    // A service taken out of the selection is in no list of the bouquet window.
    notInAnyList{u"„%1“ ist aus der Auswahl genommen und steht deshalb in keiner Bouquet-Liste. Im Fenster Transponder lässt er sich wieder aufnehmen."},
    nameTooLong{u"Der Name ist %1 Zeichen lang; höchstens %2 Zeichen sind möglich. Bitte kürzen Sie ihn."},
    checkMissingService{u"Bouquet „%1“: der Eintrag „%2“ verweist auf einen Sender, den es nicht mehr gibt."},
    checkDuplicate{u"Bouquet „%1“: der Sender „%2“ steht %3-mal darin."},
    checkEmpty{u"Bouquet „%1“ ist leer."},
    checkEncoding{u"„%1“: die Zeichen „%2“ gibt es in %3 nicht; die DBox bekommt sie als Zeichenverweise."},
    checkLongName{u"„%1“ ist %2 Bytes lang; die Senderliste der DBox zeigt nur die ersten %3."},
    checkMenuItem{u"Listen vor dem Schreiben prüfen …"},
    restoreMenuItem{u"Sicherung auf die DBox zurückschreiben …"},
    restoreQuestion{u"Welche Sicherung soll auf die DBox zurück? (die neueste steht oben)"},
    gotFromReceiver{u"Die Senderlisten wurden von der DBox geholt und eingelesen."},
    writtenToReceiver{u"Die Senderlisten wurden auf die DBox geschrieben und zurückgelesen: sie stimmen."},
    checkNothing{u"Keine Auffälligkeiten: die DBox sollte mit diesen Listen zurechtkommen."},
    // Why a change of the bouquets or services is refused.
    bouquetNeedsName{u"Ein Bouquet braucht einen Namen."},
    serviceNeedsName{u"Ein Sender braucht einen Namen."},
    noSuchEntry{u"Einen Bouquet-Eintrag mit der Nummer %1 gibt es nicht."},
    tooManyBouquets{u"Es sind schon %1 Bouquets angelegt; mehr sind nicht möglich."},
    noSuchBouquet{u"Ein Bouquet mit der Nummer %1 gibt es nicht."},
    badPlacement{u"Ungültige Einfügeposition %1."},
    noSuchList{u"Die Liste „%1“ gibt es nicht."},
    listWithoutBouquet{u"Die Liste „%1“ gehört zu keinem Bouquet."},
    alreadyInABouquet{u"Der Sender „%1“ steht schon in einem Bouquet."},
    wouldBreakOrder{u"An dieser Stelle würde der Sender die Reihenfolge der Bouquets stören."},
    notInABouquet{u"Dieser Sender steht in keinem Bouquet."},
    // Window captions.
    transponderTitle{u"Transponder"},
    transponderTitleOf{u"Transponder – %1"},
    exportBouquetsTitle{u"Export Bouquets"},
    exportServicesTitle{u"Export Services"},
    bouquetsTitle{u"Bouquets"};
// clang-format on

// "The entry could not be moved" (or copied) with the reason below it.
inline QString entryNotMoved(const QString& error, bool copy = false)
{
    return (copy ? entryNotCopiedHead() : TextTable::text(TextTable::dbBouquet, 10)) + QLatin1Char('\n')
        + error;
}

// Items of text 0 of group dbBouquets: the menu captions of the bouquet window.
enum class BouquetsMenu
{
    File = 0,
    EditServices = 1,
    EditBouquets = 2,
    Import = 3,
    Export = 4,
    ExportBouquets = 5,
    ExportServices = 6,
    Record = 7,
    ClearDatabase = 8,
    Quit = 9,
    Edit = 10,
    NewBouquet = 11,
    RenameBouquet = 12,
    DeleteBouquet = 13,
    ChannelList = 14,
    Transfer = 15,
    GetFromReceiver = 16,
    WriteToReceiver = 18,
    TestConnection = 19,
    OpenSettings = 20,
    Options = 21,
    HideEmpty = 22,
    ShowEmpty = 23,
    HelpPage = 24,
    About = 25,
    ExportMyServices = 27,
};
inline QString bouquetsMenu(BouquetsMenu item)
{
    return TextTable::item(TextTable::dbBouquets, 0, static_cast<int>(item));
}

// Items of text 23 of group dbChannels: captions, tool tips and menu captions of the service window.
enum class ChannelsCaption
{
    RenameHint = 0, // the line below the grid
    // Tool tips of the mode buttons.
    SelectMode = 1,
    AcceptMode = 2,
    RemoveMode = 3,
    ZapMode = 4,
    Satellite = 10,
    ServiceType = 11,
    File = 12,
    EditServices = 13,
    EditBouquets = 14,
    Import = 15,
    Export = 16,
    ExportBouquets = 17,
    ExportServices = 18,
    Record = 19,
    ClearDatabase = 20,
    Quit = 21,
    Edit = 22,
    Accept = 23,
    Remove = 24,
    RemoveTransponder = 25,
    Zap = 26,
    ChannelList = 27,
    Transfer = 29,
    GetFromReceiver = 30,
    WriteToReceiver = 32,
    TestConnection = 33,
    OpenSettings = 34,
    HelpPage = 35,
    About = 37,
    ExportMyServices = 38,
};
inline QString channelsCaption(ChannelsCaption item)
{
    return TextTable::item(TextTable::dbChannels, 23, static_cast<int>(item));
}

// The entries of the service type filter, in the order of ServiceBrowserData::services' type filter.
inline QStringList serviceTypeFilter()
{
    return TextTable::items(TextTable::dbChannels, 19);
}

// Column titles of the service grid and the channel list.
inline QString serviceColumn()
{
    return TextTable::text(TextTable::dbChannellist, 5);
}
inline QString ownNameColumn()
{
    return TextTable::item(TextTable::dbChannels, 1, 36);
}
inline QString bouquetColumn()
{
    return TextTable::text(TextTable::dbChannellist, 6);
}

// The caption of the file window of the MyServices export.
inline QString exportMyServicesTitle()
{
    return TextTable::item(TextTable::dbChannels, 1, 0);
}

// Where the service grid stays hidden: what to choose first.
inline QString chooseTypeAndSatellite()
{
    return TextTable::text(TextTable::dbXML_Konvertieren, 6);
}

inline QString noBouquetsYet()
{
    return TextTable::text(TextTable::dbmBouquet, 0);
}

inline QString zapFailed()
{
    return TextTable::text(TextTable::dbBouquet, 9);
}

inline QString databaseNotOpened(const QString& error)
{
    return TextTable::text(TextTable::dbChannels, 5) + QLatin1Char('\n') + error;
}

inline QString servicesNotAllShown(const QString& errors)
{
    return TextTable::text(TextTable::dbChannels, 3) + QLatin1Char('\n') + errors;
}

inline QString nameNotSaved(const QString& error)
{
    return TextTable::text(TextTable::dbChannels, 4) + QLatin1Char('\n') + error;
}

inline QString transpondersNotLoaded(const QString& error)
{
    return TextTable::text(TextTable::dbChannels, 24) + QLatin1Char('\n') + error;
}

inline QString transponderNotRemoved(const QString& error)
{
    return TextTable::text(TextTable::dbChannels, 27) + QLatin1Char('\n') + error;
}

// The bouquet tree: its tool tip, the name a new bouquet starts with, the node and list of the services in
// no bouquet, and what follows a failed change.
inline QString bouquetTreeHint()
{
    return TextTable::text(TextTable::dbBouquets, 1);
}
inline QString newBouquetName()
{
    return TextTable::item(TextTable::dbBouquets, 2, 2);
}
inline QString unassignedList()
{
    return TextTable::text(TextTable::dbBouquet, 11);
}
inline QString bouquetNotCreated()
{
    return TextTable::item(TextTable::dbBouquets, 2, 10);
}
inline QString bouquetNotDeleted()
{
    return TextTable::item(TextTable::dbBouquets, 2, 0);
}

// The pop-up menu of the bouquet lists.
inline QString entryMenu()
{
    return TextTable::text(TextTable::dbfrmSub, 0);
}
inline QString entryMenuZap()
{
    return TextTable::text(TextTable::dbfrmSub, 1);
}
inline QString entryMenuRemove()
{
    return TextTable::text(TextTable::dbfrmSub, 2);
}

// The channel list window: its caption and the buttons of the service kind.
inline QString channelListTitle()
{
    return TextTable::text(TextTable::dbChannellist, 2);
}
inline QString tvServices()
{
    return TextTable::text(TextTable::dbChannellist, 3);
}
inline QString radioServices()
{
    return TextTable::text(TextTable::dbChannellist, 4);
}

// The navigator's caption: place in the list and the transponder shown.
inline QString navigatorPosition(int n, int count, const QString& tid, const QString& position)
{
    return navigatorCaption(n, count, tid, position.isEmpty() ? QString() : QStringLiteral(", ") + position);
}

// Before a service leaves the selection and with it every bouquet.
inline QString removeFromBouquetsQuestion(const QString& name, int bouquets)
{
    return UserText{u"„%1“ steht in %2. Wird der Sender aus der Auswahl genommen, verschwindet er auch aus "
                    u"%3. Trotzdem herausnehmen?"}()
        .arg(name, bouquets == 1 ? UserText{u"einem Bouquet"}() : UserText{u"%1 Bouquets"}().arg(bouquets),
            bouquets == 1 ? UserText{u"diesem Bouquet"}() : UserText{u"diesen Bouquets"}());
}

inline QString zapNotSwitched(const QString& wanted, const QString& shown)
{
    return UserText{u"Die DBox hat nicht umgeschaltet: verlangt war der Sender %1, sie zeigt %2. Vielleicht "
                    u"kennt sie den Sender nicht (Kanalliste neu auf die DBox schreiben?)."}()
        .arg(wanted, shown.isEmpty() ? UserText{u"keinen"}() : shown);
}

inline QString zapUnknownService(const QString& reason)
{
    return UserText{u"Dieser Sender steht nicht mehr in der Datenbank.%1"}().arg(
        reason.isEmpty() ? QString() : QStringLiteral("\n") + reason);
}

inline QString checkFindings(qsizetype count)
{
    return count == 1 ? UserText{u"Die Prüfung hat eine Auffälligkeit gefunden:"}()
                      : UserText{u"Die Prüfung hat %1 Auffälligkeiten gefunden:"}().arg(count);
}

inline QString removedFromSelection(const QString& name, int bouquets)
{
    const QString undo = UserText{u" Bearbeiten → Rückgängig (Strg+Z) nimmt es zurück."}();
    if (bouquets == 0)
        return UserText{u"„%1“ aus der Auswahl genommen."}().arg(name) + undo;
    return UserText{u"„%1“ aus der Auswahl und aus %2 genommen."}().arg(
               name, bouquets == 1 ? UserText{u"einem Bouquet"}() : UserText{u"%1 Bouquets"}().arg(bouquets))
        + undo;
}

// The mode line under the service grid; `mode` is the tool tip of the pressed mode button.
inline QString modeLine(const QString& mode, bool acting)
{
    if (!acting)
        return UserText{u"Modus: %1"}().arg(mode);
    return UserText{u"Modus: %1 – ein Klick auf eine Zeile führt ihn aus; Esc beendet ihn."}().arg(mode);
}

// Labels of the undoable steps ("Rückgängig: <label>").
namespace Step {
// clang-format off
inline constexpr UserText
    insertBouquet{u"Bouquet „%1“ anlegen"},
    renameBouquet{u"Bouquet in „%1“ umbenennen"},
    moveBouquet{u"Bouquet verschieben"},
    deleteBouquet{u"Bouquet löschen"},
    addEntry{u"Sender „%1“ ins Bouquet aufnehmen"},
    removeEntry{u"Sender aus dem Bouquet entfernen"},
    renameService{u"Sender in „%1“ umbenennen"},
    acceptService{u"Sender in die Auswahl übernehmen"},
    removeService{u"Sender aus der Auswahl entfernen"},
    removeTransponder{u"Transponder löschen"};
// clang-format on
inline QString moveEntry(const QString& name)
{
    return name.isEmpty() ? UserText{u"Sender verschieben"}()
                          : UserText{u"Sender „%1“ verschieben"}().arg(name);
}

inline QString copyEntry(const QString& name)
{
    return name.isEmpty() ? UserText{u"Sender in ein weiteres Bouquet kopieren"}()
                          : UserText{u"Sender „%1“ in ein weiteres Bouquet kopieren"}().arg(name);
}
} // namespace Step
} // namespace ChannelsTexts
