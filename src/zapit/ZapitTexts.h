#pragma once

#include "core/UserText.h"

#include <QString>

// German texts of the zapit commands that the text table does not hold.
namespace ZapitTexts {
// clang-format off
inline constexpr UserText
    noServicesIn{u"In %1 gibt es keine services.xml."},
    fileNotRead{u"Die Datei %1 konnte nicht gelesen werden."},
    answerYes{u"Ja"},
    answerNo{u"Nein"},
    answerCancel{u"Abbrechen"},
    serviceAdded{u"Sender neu: „%1“"},
    serviceRemoved{u"Sender entfernt: „%1“"},
    serviceRenamed{u"Sender umbenannt: „%1“ → „%2“"},
    bouquetAdded{u"Bouquet neu: „%1“"},
    bouquetRemoved{u"Bouquet entfernt: „%1“"},
    bouquetsReordered{u"Bouquets neu geordnet: %1"},
    entriesChanged{u"Bouquet „%1“: %2 Einträge neu, %3 entfernt"},
    entriesMoved{u"Bouquet „%1“: %2 Einträge verschoben"},
    noChanges{u"Keine Änderungen gegenüber den Dateien auf der DBox."},
    changesHeading{u"Das Schreiben ändert auf der DBox:"},
    confirmUpload{u"Sollen die Dateien jetzt auf die DBox geschrieben werden?"},
    // Why a zapit file could not be read.
    isFolder{u"%1 ist ein Ordner, keine Datei."},
    noReadPermission{u"Keine Berechtigung, die Datei %1 zu lesen."},
    cannotRead{u"Die Datei %1 kann nicht gelesen werden."},
    noElement{u"Das Dokument enthält kein Element."},
    downloadTitle{u"Download"},
    importTitle{u"Import"};
// clang-format on

// Label of the undoable step of an import: the files from the receiver, or the chosen file.
inline QString importStep(bool fromReceiver, const QString& file)
{
    if (fromReceiver)
        return QStringLiteral("Senderlisten von der DBox holen");
    return file.isEmpty() ? importTitle() : QStringLiteral("Import von %1").arg(file);
}
} // namespace ZapitTexts
