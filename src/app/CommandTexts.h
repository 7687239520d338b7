/*
 * Inline functions, each returning one fixed German string: a call form and a description for each
 * command-line command. A call form lists its verbs or alternatives separated by '|', with
 * optional parts in square brackets and placeholders in capitals. The strings match those in the
 * command table of CommandLine::commands word for word, so an edit here should be matched there
 * for the help to stay the same.
 */
#pragma once

#include <QString>

// German descriptions and call forms of the command table that `kanalwerk --help` lists.
namespace CommandTexts {
// The four verbs are those that runDb tells apart; every other verb gets the usage message.
inline QString dbSynopsis()
{
    return QStringLiteral("db create|compact|clear|path");
}
inline QString dbDescription()
{
    return QStringLiteral("Datenbank anlegen, komprimieren, löschen oder ihren Pfad zeigen");
}
// Two separate call forms: a single picked file, or a folder of copied DBox files given with
// --dir.
inline QString importSynopsis()
{
    return QStringLiteral("import FILE [--replace-bouquets] | import --dir DIR [--keep-bouquets]");
}
inline QString importDescription()
{
    return QStringLiteral(
        "zapit-Datei (Bouquets, Sender, MyServices) oder eine Kopie der DBox-Dateien einlesen");
}
inline QString exportSynopsis()
{
    return QStringLiteral("export bouquets|services|myservices FILE [--format-from DIR]");
}
inline QString exportDescription()
{
    return QStringLiteral(
        "Bouquets oder Sender als zapit-Datei schreiben (Format wie die DBox-Dateien in DIR)");
}
// One call form for five verbs; only get, put and restore take options.
inline QString receiverSynopsis()
{
    return QStringLiteral("receiver get [--keep-bouquets]|put [--dry-run]|restore [SICHERUNG]|test|info");
}
inline QString receiverDescription()
{
    return QStringLiteral(
        "Senderlisten von der DBox holen oder zu ihr schreiben (vorher gesichert und danach "
        "zurückgelesen; --dry-run zeigt nur, was sich ändern würde), eine Sicherung zurückschreiben, "
        "Verbindung testen, Status zeigen");
}
inline QString librarySynopsis()
{
    return QStringLiteral("library scan DIR [--subdirs]");
}
inline QString libraryDescription()
{
    return QStringLiteral("MP3-Sammlung in DIR (mit Unterordnern) in den Katalog einlesen");
}
// Three verbs; only titles needs a value, the artist name.
inline QString catalogueSynopsis()
{
    return QStringLiteral("catalogue artists [--selected] | titles INTERPRET | duplicates");
}
inline QString catalogueDescription()
{
    return QStringLiteral("Interpreten, Titel eines Interpreten oder ähnliche Titel des Katalogs zeigen");
}
inline QString favoritesSynopsis()
{
    return QStringLiteral("favorites export DATEI | import DATEI");
}
inline QString favoritesDescription()
{
    return QStringLiteral("Lieblingsinterpreten in eine favorites.xml sichern oder aus ihr laden");
}
// Two adjacent literals inside one QStringLiteral are joined by the compiler into a single string.
inline QString encodeSynopsis()
{
    return QStringLiteral("encode IN.wav OUT.mp3 [--preset N] [--artist A] [--title T] [--album B] [--year "
                          "Y] [--genre G]");
}
inline QString encodeDescription()
{
    return QStringLiteral("WAV-Datei (16 Bit PCM) mit LAME zu MP3 kodieren, mit Tags wenn angegeben");
}
inline QString tagsSynopsis()
{
    // As with the encode form, the two literals form a single line of text.
    return QStringLiteral("tags show DATEI.mp3 | tags write DATEI.mp3 [--artist A] [--title T] [--album B] "
                          "[--year Y] [--genre G]");
}
inline QString tagsDescription()
{
    return QStringLiteral("ID3-Tags einer MP3-Datei zeigen oder schreiben");
}
inline QString lameVersionSynopsis()
{
    return QStringLiteral("lame-version");
}
inline QString lameVersionDescription()
{
    return QStringLiteral("Version der LAME-Bibliothek zeigen");
}
} // namespace CommandTexts
