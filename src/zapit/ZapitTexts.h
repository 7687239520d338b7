#pragma once

#include "core/TextTable.h"
#include "core/UserText.h"

#include <QString>

// German texts of the zapit import and export: the ones the text table does not hold, then those it
// holds, by name.
namespace ZapitTexts {
// clang-format off
inline constexpr UserText
    noServicesIn{u"In %1 gibt es keine services.xml."},
    fileNotRead{u"Die Datei %1 konnte nicht gelesen werden."},
    serviceAdded{u"Sender neu: „%1“"},
    serviceRemoved{u"Sender entfernt: „%1“"},
    serviceRenamed{u"Sender umbenannt: „%1“ → „%2“"},
    bouquetAdded{u"Bouquet neu: „%1“"},
    bouquetRemoved{u"Bouquet entfernt: „%1“"},
    bouquetRenamed{u"Bouquet umbenannt: „%1“ → „%2“"},
    bouquetsReordered{u"Bouquets neu geordnet: %1"},
    entriesChangedLine{u"Bouquet „%1“: %2 neu, %3 entfernt"},
    entriesMovedLine{u"Bouquet „%1“: %2 verschoben"},
    noChanges{u"Keine Änderungen gegenüber den Dateien auf der DBox."},
    changesHeading{u"Das Schreiben ändert auf der DBox:"},
    confirmUpload{u"Sollen die Dateien jetzt auf die DBox geschrieben werden?"},
    writeAnyway{u"Es wird nichts geschrieben. Wählen Sie „Schreiben“, um die Dateien trotzdem neu auf die DBox zu schreiben."},
    // Why a zapit file could not be read.
    isFolder{u"%1 ist ein Ordner, keine Datei."},
    noReadPermission{u"Keine Berechtigung, die Datei %1 zu lesen."},
    cannotRead{u"Die Datei %1 kann nicht gelesen werden."},
    noElement{u"Das Dokument enthält kein Element."},
    downloadTitle{u"Download"},
    importTitle{u"Import"};
// clang-format on

// "1 Eintrag", "2 Einträge".
inline QString entryCount(qsizetype n)
{
    return QString::number(n) + (n == 1 ? UserText{u" Eintrag"}() : UserText{u" Einträge"}());
}
inline QString entriesChanged(const QString& bouquet, qsizetype added, qsizetype removed)
{
    return entriesChangedLine(bouquet, entryCount(added), QString::number(removed));
}
inline QString entriesMoved(const QString& bouquet, qsizetype moved)
{
    return entriesMovedLine(bouquet, entryCount(moved));
}

// Label of the undoable step of an import: the files from the receiver, or the chosen file.
inline QString importStep(bool fromReceiver, const QString& file)
{
    if (fromReceiver)
        return UserText{u"Senderlisten von der DBox holen"}();
    return file.isEmpty() ? importTitle() : UserText{u"Import von %1"}().arg(file);
}

namespace detail {
// The transfer window and the import: text 0 of dbDLprogress.
inline QString transferText(int item)
{
    return TextTable::item(TextTable::dbDLprogress, 0, item);
}
// The file window: text 0 of dbfrmExtern.
inline QString fileWindowText(int item)
{
    return TextTable::item(TextTable::dbfrmExtern, 0, item);
}
// The services export: text 0 of dbXML_Konvertieren.
inline QString exportText(int item)
{
    return TextTable::item(TextTable::dbXML_Konvertieren, 0, item);
}
// The question before an import: text 2 of dbXML_Konvertieren.
inline QString importQuestionText(int item)
{
    return TextTable::item(TextTable::dbXML_Konvertieren, 2, item);
}
inline QString zapitText(int entry)
{
    return TextTable::text(TextTable::dbXML_Konvertieren, entry);
}
} // namespace detail

// Status of an import from the receiver.
inline QString readingReceiverData()
{
    return detail::transferText(0);
}
// Status of an import of a file.
inline QString importingFile()
{
    return detail::transferText(8);
}
// The start of every import error message; the reason follows.
inline QString importError()
{
    return detail::transferText(1);
}
// The labels of the lines of a parse error, each followed by its value.
inline QString parseErrorLine()
{
    return detail::transferText(2);
}
inline QString parseErrorColumn()
{
    return detail::transferText(3);
}
inline QString parseErrorText()
{
    return detail::transferText(4);
}
inline QString parseErrorFile()
{
    return detail::transferText(5);
}
// A network whose satellite the database does not know; its name follows on the next line.
inline QString unknownSatellite()
{
    return detail::transferText(6);
}
inline QString noServicesForBouquets()
{
    return detail::transferText(11);
}
// The button of the transfer window.
inline QString transferCancel()
{
    return detail::transferText(10);
}

// Before a services export: whether the services in no bouquet leave the selection (Yes), stay (No) or
// nothing is exported (Cancel).
inline QString trimSelectionQuestion()
{
    return detail::exportText(0);
}
// The title of that question and of the question before an upload.
inline QString exportServicesTitle()
{
    return detail::exportText(1);
}
inline QString nothingToExport()
{
    return detail::exportText(2);
}
inline QString noTransponders()
{
    return detail::zapitText(7);
}
inline QString fileSaved()
{
    return detail::zapitText(3);
}

// Before an import into a database that holds services: whether the bouquets are replaced.
inline QString replaceBouquetsQuestion()
{
    return detail::importQuestionText(1);
}
// What Yes, No and Cancel do for an import from the receiver; added to replaceBouquetsQuestion.
inline QString receiverImportAnswers()
{
    return detail::importQuestionText(0);
}
inline QString importQuestionTitle()
{
    return detail::importQuestionText(3);
}
inline QString importCancelled()
{
    return detail::importQuestionText(4);
}

// The file window's captions, buttons and messages.
inline QString folderLabel()
{
    return detail::fileWindowText(2);
}
inline QString fileNameLabel()
{
    return detail::fileWindowText(3);
}
inline QString importButton()
{
    return detail::fileWindowText(4);
}
inline QString exportButton()
{
    return detail::fileWindowText(7);
}
inline QString fileWindowCancel()
{
    return detail::fileWindowText(8);
}
inline QString overwriteQuestion()
{
    return detail::fileWindowText(1);
}
// A file of no zapit kind.
inline QString notAZapitFile()
{
    return detail::fileWindowText(0);
}
// A file of a zapit kind without `keyword`, an entry that kind needs.
inline QString incompleteFile(const QString& keyword)
{
    return detail::fileWindowText(5) + keyword + detail::fileWindowText(6);
}
} // namespace ZapitTexts
