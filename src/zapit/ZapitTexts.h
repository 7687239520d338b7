#pragma once

#include <QString>

// German texts of the zapit commands that the text table does not hold.
namespace ZapitTexts {
inline QString noServicesIn(const QString& dir)
{
    return QStringLiteral("In %1 gibt es keine services.xml.").arg(dir);
}
inline QString fileNotRead(const QString& path)
{
    return QStringLiteral("Die Datei %1 konnte nicht gelesen werden.").arg(path);
}
inline QString answerYes()
{
    return QStringLiteral("Ja");
}
inline QString answerNo()
{
    return QStringLiteral("Nein");
}
inline QString answerCancel()
{
    return QStringLiteral("Abbrechen");
}

inline QString serviceAdded(const QString& name)
{
    return QStringLiteral("Sender neu: „%1“").arg(name);
}

inline QString serviceRemoved(const QString& name)
{
    return QStringLiteral("Sender entfernt: „%1“").arg(name);
}

inline QString serviceRenamed(const QString& from, const QString& to)
{
    return QStringLiteral("Sender umbenannt: „%1“ → „%2“").arg(from, to);
}

inline QString bouquetAdded(const QString& name)
{
    return QStringLiteral("Bouquet neu: „%1“").arg(name);
}

inline QString bouquetRemoved(const QString& name)
{
    return QStringLiteral("Bouquet entfernt: „%1“").arg(name);
}

inline QString bouquetsReordered(const QString& order)
{
    return QStringLiteral("Bouquets neu geordnet: %1").arg(order);
}

inline QString entriesChanged(const QString& bouquet, qsizetype added, qsizetype removed)
{
    return QStringLiteral("Bouquet „%1“: %2 Einträge neu, %3 entfernt").arg(bouquet).arg(added).arg(removed);
}

inline QString entriesMoved(const QString& bouquet, qsizetype moved)
{
    return QStringLiteral("Bouquet „%1“: %2 Einträge verschoben").arg(bouquet).arg(moved);
}

inline QString noChanges()
{
    return QStringLiteral("Keine Änderungen gegenüber den Dateien auf der DBox.");
}

inline QString changesHeading()
{
    return QStringLiteral("Das Schreiben ändert auf der DBox:");
}

inline QString confirmUpload()
{
    return QStringLiteral("Sollen die Dateien jetzt auf die DBox geschrieben werden?");
}
// Label of the undoable step of an import: the files from the receiver, or the chosen file.
inline QString importStep(bool fromReceiver, const QString& file)
{
    if (fromReceiver)
        return QStringLiteral("Senderlisten von der DBox holen");
    return file.isEmpty() ? QStringLiteral("Import") : QStringLiteral("Import von %1").arg(file);
}
} // namespace ZapitTexts
