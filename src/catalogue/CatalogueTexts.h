#pragma once

#include <QString>

// German texts of the catalogue, the library scan and their commands that the text table does not hold.
namespace CatalogueTexts {
inline QString programTitle()
{
    return QStringLiteral("Kanalwerk");
}
inline QString cannotRead(const QString& path, const QString& reason)
{
    return QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2").arg(path, reason);
}
inline QString cannotWrite(const QString& path, const QString& reason)
{
    return QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2").arg(path, reason);
}
inline QString favoritesRootExpected()
{
    return QStringLiteral("Das Wurzelelement muss „Favorites“ heißen.");
}
inline QString favoritesUnexpected(const QString& name)
{
    return QStringLiteral("Unerwartetes Element „%1“; erlaubt ist nur „Artist“.").arg(name);
}
inline QString favoritesAttributeMissing()
{
    return QStringLiteral("Ein „Artist“-Element braucht als erstes Attribut „Name“ oder „Search“.");
}
inline QString folderNotReadable(const QString& path)
{
    return QStringLiteral("Der Ordner %1 existiert nicht oder ist nicht lesbar.").arg(path);
}
inline QString fileNotReadable()
{
    return QStringLiteral("Die Datei ist nicht lesbar.");
}
inline QString notAnMp3()
{
    return QStringLiteral("Keine MP3-Datei.");
}
inline QString noArtistOrTitle()
{
    return QStringLiteral("Kein Interpret oder kein Titel im Tag.");
}
inline QString notEntered(const QString& reason)
{
    return QStringLiteral("Nicht in den Katalog aufgenommen: %1").arg(reason);
}
inline QString skippedCount(int count)
{
    return QStringLiteral("Übersprungene Dateien: %1").arg(count);
}
// The command line's call forms and results.
inline QString librarySynopsis()
{
    return QStringLiteral("library scan DIR [--subdirs]");
}
inline QString catalogueSynopsis()
{
    return QStringLiteral("catalogue artists [--selected] | titles INTERPRET | duplicates");
}
inline QString favoritesSynopsis()
{
    return QStringLiteral("favorites export DATEI | import DATEI");
}
inline QString artistWithoutTitles(const QString& artist)
{
    return QStringLiteral("Der Interpret „%1“ hat keine Titel im Katalog.").arg(artist);
}
inline QString skippedLabel()
{
    return QStringLiteral("Übersprungen: ");
}
inline QString favoritesSaved(int count)
{
    return QStringLiteral("%1 Lieblingsinterpreten gesichert.").arg(count);
}
inline QString favoritesSelected(int count)
{
    return QStringLiteral("%1 Lieblingsinterpreten ausgewählt.").arg(count);
}
} // namespace CatalogueTexts
