#pragma once

#include "core/UserText.h"

#include <QString>

// German descriptions and call forms of the command table that `kanalwerk --help` lists.
namespace CommandTexts {
// clang-format off
inline constexpr UserText
    dbSynopsis{u"db create|compact|clear|path"},
    dbDescription{u"Datenbank anlegen, komprimieren, löschen oder ihren Pfad zeigen"},
    importSynopsis{u"import DATEI [--replace-bouquets] | import --dir ORDNER [--keep-bouquets]"},
    importDescription{u"zapit-Datei (Bouquets, Sender, MyServices) oder eine Kopie der DBox-Dateien einlesen"},
    exportSynopsis{u"export bouquets|services|myservices DATEI [--format-from ORDNER]"},
    exportDescription{u"Bouquets oder Sender als zapit-Datei schreiben (Format wie die DBox-Dateien in ORDNER)"},
    receiverSynopsis{u"receiver get [--keep-bouquets]|put [--dry-run] [--force]|restore [SICHERUNG]|test|info"},
    receiverDescription{u"Senderlisten von der DBox holen oder zu ihr schreiben (vorher gesichert und danach zurückgelesen; --dry-run zeigt nur, was sich ändern würde; ohne Änderung wird nur mit --force geschrieben), eine Sicherung zurückschreiben, Verbindung testen, Status zeigen"},
    librarySynopsis{u"library scan ORDNER [--subdirs]"},
    libraryDescription{u"MP3-Sammlung in ORDNER (mit Unterordnern) in den Katalog einlesen"},
    catalogueSynopsis{u"catalogue artists [--selected] | titles INTERPRET | duplicates"},
    catalogueDescription{u"Interpreten, Titel eines Interpreten oder ähnliche Titel des Katalogs zeigen"},
    favoritesSynopsis{u"favorites export DATEI | import DATEI"},
    favoritesDescription{u"Lieblingsinterpreten in eine favorites.xml sichern oder aus ihr laden"},
    encodeSynopsis{u"encode EINGABE.wav AUSGABE.mp3 [--preset N] [--artist INTERPRET] [--title TITEL] [--album ALBUM] [--year JAHR] [--genre GENRE]"},
    encodeDescription{u"WAV-Datei (16 Bit PCM) mit LAME zu MP3 kodieren, mit Tags wenn angegeben"},
    tagsSynopsis{u"tags show DATEI.mp3 | tags write DATEI.mp3 [--artist INTERPRET] [--title TITEL] [--album ALBUM] [--year JAHR] [--genre GENRE]"},
    tagsDescription{u"ID3-Tags einer MP3-Datei zeigen oder schreiben"},
    lameVersionSynopsis{u"lame-version"},
    lameVersionDescription{u"Version der LAME-Bibliothek zeigen"},
    usageHead{u"Aufruf: kanalwerk [BEFEHL [ARGUMENTE]]\nOhne Befehl startet das Programm mit seinen Fenstern.\n\nOptionen:\n  --help       diese Hilfe zeigen\n  --version    Programmversion zeigen\n\nBefehle:\n"},
    usageEntry{u"  %1\n      %2\n"},
    bouquetsSynopsis{u"bouquets list|add NAME [POSITION]|rename NUMMER NAME|move VON NACH|delete NUMMER"},
    bouquetsDescription{u"Bouquets auflisten (Nummer, Name, TV- und Radio-Einträge), anlegen, umbenennen, verschieben, löschen"},
    checkSynopsis{u"check [--encoding KODIERUNG]"},
    checkDescription{u"vor dem Schreiben prüfen, woran die DBox sich stoßen würde (fehlende Sender, doppelte Einträge, leere Bouquets, zu lange Namen, Zeichen außerhalb der Kodierung, Vorgabe ISO-8859-1)"};
// clang-format on
} // namespace CommandTexts
