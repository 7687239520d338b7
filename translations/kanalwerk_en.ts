<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
  <context>
    <name>UserText</name>
    <message>
      <source>Error opening input file, rc = </source>
      <translation>Error opening input file, rc = </translation>
    </message>
    <message>
      <source>Not a wave file: </source>
      <translation>Not a wave file: </translation>
    </message>
    <message>
      <source>Couldn't get format chunk</source>
      <translation>Couldn't get format chunk</translation>
    </message>
    <message>
      <source>Error reading format</source>
      <translation>Error reading format</translation>
    </message>
    <message>
      <source>Couldn't get data chunk</source>
      <translation>Couldn't get data chunk</translation>
    </message>
    <message>
      <source>Keine Randdatei gefunden: die Spur wird ohne Ränder geladen.</source>
      <translation>No margin file found: the track is loaded without margins.</translation>
    </message>
    <message>
      <source>Die Randdatei ist beschädigt oder gehört nicht zu dieser Spur: die Spur wird ohne Ränder geladen.</source>
      <translation>The margin file is damaged or does not belong to this track: the track is loaded without margins.</translation>
    </message>
    <message>
      <source>Die Spur ist zu groß, um sie im Speicher zu bearbeiten.</source>
      <translation>The track is too large to edit in memory.</translation>
    </message>
    <message>
      <source>Nicht genug Speicher für die Spur.</source>
      <translation>Not enough memory for the track.</translation>
    </message>
    <message>
      <source>Ungültiger Bereich: %1 bis %2 (Spurlänge %3 Frames).</source>
      <translation>Invalid range: %1 to %2 (track length %3 frames).</translation>
    </message>
    <message>
      <source>Es ist keine Spur geladen.</source>
      <translation>No track is loaded.</translation>
    </message>
    <message>
      <source>Die Spur wird noch geladen; bitte warten, bis sie vollständig ist.</source>
      <translation>The track is still loading; please wait until it is complete.</translation>
    </message>
    <message>
      <source>Das Laden der Spur wurde abgebrochen.</source>
      <translation>Loading the track was cancelled.</translation>
    </message>
    <message>
      <source>Nur PCM mit 1 oder 2 Kanälen und 8 oder 16 Bit kann wiedergegeben werden.</source>
      <translation>Only PCM with 1 or 2 channels and 8 or 16 bits can be played.</translation>
    </message>
    <message>
      <source>Es ist kein Audioausgang vorhanden.</source>
      <translation>There is no audio output.</translation>
    </message>
    <message>
      <source>Die Wiedergabe konnte nicht gestartet werden (Fehler %1).</source>
      <translation>Playback could not be started (error %1).</translation>
    </message>
    <message>
      <source>%1 ließ sich nicht ganz lesen: nur %2 von %3 Bytes Audiodaten. Die Spur wird nicht geladen, damit nichts über die Aufnahme gespeichert wird; bitte die Datei prüfen.</source>
      <translation>%1 could not be read completely: only %2 of %3 bytes of audio data. The track is not loaded, so that nothing is saved over the recording; please check the file.</translation>
    </message>
    <message>
      <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
      <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
      <source>Das Wurzelelement muss „Favorites“ heißen.</source>
      <translation>The root element must be called “Favorites”.</translation>
    </message>
    <message>
      <source>Unerwartetes Element „%1“; erlaubt ist nur „Artist“.</source>
      <translation>Unexpected element “%1”; only “Artist” is allowed.</translation>
    </message>
    <message>
      <source>Ein „Artist“-Element braucht als erstes Attribut „Name“ oder „Search“.</source>
      <translation>An “Artist” element needs “Name” or “Search” as its first attribute.</translation>
    </message>
    <message>
      <source>Der Ordner %1 existiert nicht oder ist nicht lesbar.</source>
      <translation>The folder %1 does not exist or cannot be read.</translation>
    </message>
    <message>
      <source>Die Datei ist nicht lesbar.</source>
      <translation>The file cannot be read.</translation>
    </message>
    <message>
      <source>Keine MP3-Datei.</source>
      <translation>Not an MP3 file.</translation>
    </message>
    <message>
      <source>Kein Interpret oder kein Titel im Tag.</source>
      <translation>No artist or no title in the tag.</translation>
    </message>
    <message>
      <source>Nicht in den Katalog aufgenommen: %1</source>
      <translation>Not added to the catalogue: %1</translation>
    </message>
    <message>
      <source>Übersprungene Dateien: %1</source>
      <translation>Skipped files: %1</translation>
    </message>
    <message>
      <source>Der Interpret „%1“ hat keine Titel im Katalog.</source>
      <translation>The artist “%1” has no tracks in the catalogue.</translation>
    </message>
    <message>
      <source>Übersprungen: </source>
      <translation>Skipped: </translation>
    </message>
    <message>
      <source>%1 Lieblingsinterpreten gesichert.</source>
      <translation>%1 favourite artists saved.</translation>
    </message>
    <message>
      <source>%1 Lieblingsinterpreten ausgewählt.</source>
      <translation>%1 favourite artists selected.</translation>
    </message>
    <message>
      <source>Die Datei %1 lässt sich nicht löschen.</source>
      <translation>The file %1 cannot be deleted.</translation>
    </message>
    <message>
      <source>Die Datei %1 lässt sich nicht löschen: %2</source>
      <translation>The file %1 cannot be deleted: %2</translation>
    </message>
    <message>
      <source>Datei</source>
      <translation>File</translation>
    </message>
    <message>
      <source>Grund</source>
      <translation>Reason</translation>
    </message>
    <message>
      <source>Ähnliche Titel …</source>
      <translation>Similar tracks …</translation>
    </message>
    <message>
      <source>Titel eines Interpreten, die sich gleichen oder ähneln, mit ihren Dateien</source>
      <translation>Tracks of one artist that are the same or alike, with their files</translation>
    </message>
    <message>
      <source>Ähnliche Titel im Katalog</source>
      <translation>Similar tracks in the catalogue</translation>
    </message>
    <message>
      <source>Der Katalog enthält keine ähnlichen Titel eines Interpreten.</source>
      <translation>The catalogue holds no similar tracks of one artist.</translation>
    </message>
    <message>
      <source>Interpret / Titel</source>
      <translation>Artist / title</translation>
    </message>
    <message>
      <source>Album</source>
      <translation>Album</translation>
    </message>
    <message>
      <source>(keine Datei, nur im Katalog)</source>
      <translation>(no file, only in the catalogue)</translation>
    </message>
    <message>
      <source>(Datei fehlt: %1)</source>
      <translation>(file missing: %1)</translation>
    </message>
    <message>
      <source>Öffnen</source>
      <translation>Open</translation>
    </message>
    <message>
      <source>Öffnet die Datei des gewählten Titels mit dem Programm, das der Desktop dafür vorsieht.</source>
      <translation>Opens the file of the chosen track with the program the desktop provides for it.</translation>
    </message>
    <message>
      <source>Löschen …</source>
      <translation>Delete …</translation>
    </message>
    <message>
      <source>Löscht den gewählten Titel aus dem Katalog und seine Datei von der Platte.</source>
      <translation>Deletes the chosen track from the catalogue and its file from the disk.</translation>
    </message>
    <message>
      <source>Schließen</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>„%1“ von %2 löschen?
Die Datei %3 wird gelöscht und der Titel aus dem Katalog entfernt.</source>
      <translation>Delete “%1” by %2?
The file %3 is deleted and the track removed from the catalogue.</translation>
    </message>
    <message>
      <source>„%1“ von %2 aus dem Katalog entfernen?
Zu diesem Titel gehört keine Datei.</source>
      <translation>Remove “%1” by %2 from the catalogue?
No file belongs to this track.</translation>
    </message>
    <message>
      <source>Die Datei %1 lässt sich nicht öffnen.</source>
      <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
      <source>1 Titel</source>
      <translation>1 track</translation>
    </message>
    <message>
      <source>%1 Titel</source>
      <translation>Tracks: %1</translation>
    </message>
    <message>
      <source>Titel</source>
      <translation>Title</translation>
    </message>
    <message>
      <source>Soll das Bouquet „%1“ gelöscht werden? Seine Sender bleiben in der Senderliste (Fenster Transponder); nur ihre Einträge in diesem Bouquet gehen verloren.</source>
      <translation>Delete the bouquet “%1”? Its services stay in the service list (Transponder window); only their entries in this bouquet are lost.</translation>
    </message>
    <message>
      <source>Der Sender konnte nicht kopiert werden.</source>
      <translation>The service could not be copied.</translation>
    </message>
    <message>
      <source>Umbenennen	F2</source>
      <translation>Rename	F2</translation>
    </message>
    <message>
      <source>Nach oben	Strg+Pfeil hoch</source>
      <translation>Move up	Ctrl+Up</translation>
    </message>
    <message>
      <source>Nach unten	Strg+Pfeil runter</source>
      <translation>Move down	Ctrl+Down</translation>
    </message>
    <message>
      <source>Zeigen	Enter</source>
      <translation>Show	Enter</translation>
    </message>
    <message>
      <source>TV-Bouquets</source>
      <translation>TV bouquets</translation>
    </message>
    <message>
      <source>Radio-Bouquets</source>
      <translation>Radio bouquets</translation>
    </message>
    <message>
      <source>Die Liste zeigte einen veralteten Stand: der Eintrag „%1“ steht dort nicht mehr. Die Listen sind jetzt neu geladen; bitte noch einmal versuchen.</source>
      <translation>The list showed an outdated state: the entry “%1” is no longer there. The lists have been reloaded; please try again.</translation>
    </message>
    <message>
      <source>Der Sender „%1“ steht schon im Bouquet „%2“.</source>
      <translation>The service “%1” is already in the bouquet “%2”.</translation>
    </message>
    <message>
      <source>Die Adresse der DBox ist noch nicht eingestellt. Ohne sie lassen sich keine Senderlisten holen oder schreiben.

Jetzt die Einstellungen öffnen?</source>
      <translation>The address of the DBox is not set yet. Without it no channel lists can be fetched or written.

Open the settings now?</translation>
    </message>
    <message>
      <source>Transp. %1 von %2 (%3%4)</source>
      <translation>Transp. %1 of %2 (%3%4)</translation>
    </message>
    <message>
      <source>Der Transponder wird noch gebraucht: einer seiner Sender ist inzwischen wieder in der Auswahl oder in einem Bouquet. Er bleibt erhalten.</source>
      <translation>The transponder is still needed: one of its services is back in the selection or in a bouquet. It is kept.</translation>
    </message>
    <message>
      <source>„%1“ in die Auswahl aufgenommen.</source>
      <translation>“%1” added to the selection.</translation>
    </message>
    <message>
      <source>„%1“ ist aus der Auswahl genommen und steht deshalb in keiner Bouquet-Liste. Im Fenster Transponder lässt er sich wieder aufnehmen.</source>
      <translation>“%1” has been taken out of the selection and is therefore in no bouquet list. It can be added again in the Transponder window.</translation>
    </message>
    <message>
      <source>Der Name ist %1 Zeichen lang; höchstens %2 Zeichen sind möglich. Bitte kürzen Sie ihn.</source>
      <translation>The name is %1 characters long; at most %2 characters are possible. Please shorten it.</translation>
    </message>
    <message>
      <source>Bouquet „%1“: der Eintrag „%2“ verweist auf einen Sender, den es nicht mehr gibt.</source>
      <translation>Bouquet “%1”: the entry “%2” refers to a service that no longer exists.</translation>
    </message>
    <message>
      <source>Bouquet „%1“: der Sender „%2“ steht %3-mal darin.</source>
      <translation>Bouquet “%1”: the service “%2” is in it %3 times.</translation>
    </message>
    <message>
      <source>Bouquet „%1“ ist leer.</source>
      <translation>Bouquet “%1” is empty.</translation>
    </message>
    <message>
      <source>„%1“: die Zeichen „%2“ gibt es in %3 nicht; die DBox bekommt sie als Zeichenverweise.</source>
      <translation>“%1”: the characters “%2” do not exist in %3; the DBox gets them as character references.</translation>
    </message>
    <message>
      <source>„%1“ ist %2 Bytes lang; die Senderliste der DBox zeigt nur die ersten %3.</source>
      <translation>“%1” is %2 bytes long; the DBox's service list shows only the first %3.</translation>
    </message>
    <message>
      <source>Listen vor dem Schreiben prüfen …</source>
      <translation>Check the lists before writing …</translation>
    </message>
    <message>
      <source>Sicherung auf die DBox zurückschreiben …</source>
      <translation>Write a backup back to the DBox …</translation>
    </message>
    <message>
      <source>Welche Sicherung soll auf die DBox zurück? (die neueste steht oben)</source>
      <translation>Which backup should go back to the DBox? (the newest is at the top)</translation>
    </message>
    <message>
      <source>Die Senderlisten wurden von der DBox geholt und eingelesen.</source>
      <translation>The channel lists were fetched from the DBox and read in.</translation>
    </message>
    <message>
      <source>Die Senderlisten wurden auf die DBox geschrieben und zurückgelesen: sie stimmen.</source>
      <translation>The channel lists were written to the DBox and read back: they match.</translation>
    </message>
    <message>
      <source>Keine Auffälligkeiten: die DBox sollte mit diesen Listen zurechtkommen.</source>
      <translation>Nothing unusual: the DBox should cope with these lists.</translation>
    </message>
    <message>
      <source>Ein Bouquet braucht einen Namen.</source>
      <translation>A bouquet needs a name.</translation>
    </message>
    <message>
      <source>Ein Sender braucht einen Namen.</source>
      <translation>A service needs a name.</translation>
    </message>
    <message>
      <source>Einen Bouquet-Eintrag mit der Nummer %1 gibt es nicht.</source>
      <translation>There is no bouquet entry with the number %1.</translation>
    </message>
    <message>
      <source>Es sind schon %1 Bouquets angelegt; mehr sind nicht möglich.</source>
      <translation>%1 bouquets exist already; no more are possible.</translation>
    </message>
    <message>
      <source>Ein Bouquet mit der Nummer %1 gibt es nicht.</source>
      <translation>There is no bouquet with the number %1.</translation>
    </message>
    <message>
      <source>Ungültige Einfügeposition %1.</source>
      <translation>Invalid insert position %1.</translation>
    </message>
    <message>
      <source>Die Liste „%1“ gibt es nicht.</source>
      <translation>The list “%1” does not exist.</translation>
    </message>
    <message>
      <source>Die Liste „%1“ gehört zu keinem Bouquet.</source>
      <translation>The list “%1” belongs to no bouquet.</translation>
    </message>
    <message>
      <source>Der Sender „%1“ steht schon in einem Bouquet.</source>
      <translation>The service “%1” is already in a bouquet.</translation>
    </message>
    <message>
      <source>An dieser Stelle würde der Sender die Reihenfolge der Bouquets stören.</source>
      <translation>At this place the service would disturb the order of the bouquets.</translation>
    </message>
    <message>
      <source>Dieser Sender steht in keinem Bouquet.</source>
      <translation>This service is in no bouquet.</translation>
    </message>
    <message>
      <source>Transponder</source>
      <translation>Transponder</translation>
    </message>
    <message>
      <source>Transponder – %1</source>
      <translation>Transponder – %1</translation>
    </message>
    <message>
      <source>Export Bouquets</source>
      <translation>Export Bouquets</translation>
    </message>
    <message>
      <source>Export Services</source>
      <translation>Export Services</translation>
    </message>
    <message>
      <source>Bouquets</source>
      <translation>Bouquets</translation>
    </message>
    <message>
      <source>„%1“ steht in %2. Wird der Sender aus der Auswahl genommen, verschwindet er auch aus %3. Trotzdem herausnehmen?</source>
      <translation>“%1” is in %2. If the service is taken out of the selection, it also disappears from %3. Take it out anyway?</translation>
    </message>
    <message>
      <source>einem Bouquet</source>
      <translation>one bouquet</translation>
    </message>
    <message>
      <source>%1 Bouquets</source>
      <translation>%1 bouquets</translation>
    </message>
    <message>
      <source>diesem Bouquet</source>
      <translation>this bouquet</translation>
    </message>
    <message>
      <source>diesen Bouquets</source>
      <translation>these bouquets</translation>
    </message>
    <message>
      <source>Die DBox hat nicht umgeschaltet: verlangt war der Sender %1, sie zeigt %2. Vielleicht kennt sie den Sender nicht (Kanalliste neu auf die DBox schreiben?).</source>
      <translation>The DBox did not switch: the service %1 was asked for, it shows %2. Perhaps it does not know the service (write the channel list to the DBox anew?).</translation>
    </message>
    <message>
      <source>keinen</source>
      <translation>none</translation>
    </message>
    <message>
      <source>Dieser Sender steht nicht mehr in der Datenbank.%1</source>
      <translation>This service is no longer in the database.%1</translation>
    </message>
    <message>
      <source>Die Prüfung hat eine Auffälligkeit gefunden:</source>
      <translation>The check found one issue:</translation>
    </message>
    <message>
      <source>Die Prüfung hat %1 Auffälligkeiten gefunden:</source>
      <translation>The check found these issues (%1):</translation>
    </message>
    <message>
      <source> Bearbeiten → Rückgängig (Strg+Z) nimmt es zurück.</source>
      <translation> Edit → Undo (Ctrl+Z) takes it back.</translation>
    </message>
    <message>
      <source>„%1“ aus der Auswahl genommen.</source>
      <translation>“%1” taken out of the selection.</translation>
    </message>
    <message>
      <source>„%1“ aus der Auswahl und aus %2 genommen.</source>
      <translation>“%1” taken out of the selection and out of %2.</translation>
    </message>
    <message>
      <source>Modus: %1</source>
      <translation>Mode: %1</translation>
    </message>
    <message>
      <source>Modus: %1 – ein Klick auf eine Zeile führt ihn aus; Esc beendet ihn.</source>
      <translation>Mode: %1 – a click on a row carries it out; Esc ends it.</translation>
    </message>
    <message>
      <source>Bouquet „%1“ anlegen</source>
      <translation>Create bouquet “%1”</translation>
    </message>
    <message>
      <source>Bouquet in „%1“ umbenennen</source>
      <translation>Rename bouquet to “%1”</translation>
    </message>
    <message>
      <source>Bouquet verschieben</source>
      <translation>Move bouquet</translation>
    </message>
    <message>
      <source>Bouquet löschen</source>
      <translation>Delete bouquet</translation>
    </message>
    <message>
      <source>Sender „%1“ ins Bouquet aufnehmen</source>
      <translation>Add service “%1” to the bouquet</translation>
    </message>
    <message>
      <source>Sender aus dem Bouquet entfernen</source>
      <translation>Remove service from the bouquet</translation>
    </message>
    <message>
      <source>Sender in „%1“ umbenennen</source>
      <translation>Rename service to “%1”</translation>
    </message>
    <message>
      <source>Sender in die Auswahl übernehmen</source>
      <translation>Add services to the selection</translation>
    </message>
    <message>
      <source>Sender aus der Auswahl entfernen</source>
      <translation>Remove services from the selection</translation>
    </message>
    <message>
      <source>Transponder löschen</source>
      <translation>Delete transponder</translation>
    </message>
    <message>
      <source>Sender verschieben</source>
      <translation>Move service</translation>
    </message>
    <message>
      <source>Sender „%1“ verschieben</source>
      <translation>Move service “%1”</translation>
    </message>
    <message>
      <source>Sender in ein weiteres Bouquet kopieren</source>
      <translation>Copy service into another bouquet</translation>
    </message>
    <message>
      <source>Sender „%1“ in ein weiteres Bouquet kopieren</source>
      <translation>Copy service “%1” into another bouquet</translation>
    </message>
    <message>
      <source>db create|compact|clear|path</source>
      <translation>db create|compact|clear|path</translation>
    </message>
    <message>
      <source>Datenbank anlegen, komprimieren, löschen oder ihren Pfad zeigen</source>
      <translation>create, compact or clear the database, or show its path</translation>
    </message>
    <message>
      <source>import DATEI [--replace-bouquets] | import --dir ORDNER [--keep-bouquets]</source>
      <translation>import FILE [--replace-bouquets] | import --dir FOLDER [--keep-bouquets]</translation>
    </message>
    <message>
      <source>zapit-Datei (Bouquets, Sender, MyServices) oder eine Kopie der DBox-Dateien einlesen</source>
      <translation>read a zapit file (bouquets, services, myservices) or a copy of the DBox's files</translation>
    </message>
    <message>
      <source>export bouquets|services|myservices DATEI [--format-from ORDNER]</source>
      <translation>export bouquets|services|myservices FILE [--format-from FOLDER]</translation>
    </message>
    <message>
      <source>Bouquets oder Sender als zapit-Datei schreiben (Format wie die DBox-Dateien in ORDNER)</source>
      <translation>write bouquets or services as a zapit file (in the format of the DBox files in FOLDER)</translation>
    </message>
    <message>
      <source>receiver get [--keep-bouquets]|put [--dry-run] [--force]|restore [SICHERUNG]|test|info</source>
      <translation>receiver get [--keep-bouquets]|put [--dry-run] [--force]|restore [BACKUP]|test|info</translation>
    </message>
    <message>
      <source>Senderlisten von der DBox holen oder zu ihr schreiben (vorher gesichert und danach zurückgelesen; --dry-run zeigt nur, was sich ändern würde; ohne Änderung wird nur mit --force geschrieben), eine Sicherung zurückschreiben, Verbindung testen, Status zeigen</source>
      <translation>get the channel lists from the DBox or write them to it (backed up before and read back after; --dry-run only shows what would change; without a change only --force writes), write a backup back, test the connection, show the state</translation>
    </message>
    <message>
      <source>library scan ORDNER [--subdirs]</source>
      <translation>library scan FOLDER [--subdirs]</translation>
    </message>
    <message>
      <source>MP3-Sammlung in ORDNER (mit Unterordnern) in den Katalog einlesen</source>
      <translation>read the MP3 collection in FOLDER (with subfolders) into the catalogue</translation>
    </message>
    <message>
      <source>catalogue artists [--selected] | titles INTERPRET | duplicates</source>
      <translation>catalogue artists [--selected] | titles ARTIST | duplicates</translation>
    </message>
    <message>
      <source>Interpreten, Titel eines Interpreten oder ähnliche Titel des Katalogs zeigen</source>
      <translation>show the catalogue's artists, an artist's tracks or similar tracks</translation>
    </message>
    <message>
      <source>favorites export DATEI | import DATEI</source>
      <translation>favorites export FILE | import FILE</translation>
    </message>
    <message>
      <source>Lieblingsinterpreten in eine favorites.xml sichern oder aus ihr laden</source>
      <translation>save favourite artists to a favorites.xml or load them from it</translation>
    </message>
    <message>
      <source>encode EINGABE.wav AUSGABE.mp3 [--preset N] [--artist INTERPRET] [--title TITEL] [--album ALBUM] [--year JAHR] [--genre GENRE]</source>
      <translation>encode INPUT.wav OUTPUT.mp3 [--preset N] [--artist ARTIST] [--title TITLE] [--album ALBUM] [--year YEAR] [--genre GENRE]</translation>
    </message>
    <message>
      <source>WAV-Datei (16 Bit PCM) mit LAME zu MP3 kodieren, mit Tags wenn angegeben</source>
      <translation>encode a WAV file (16-bit PCM) to MP3 with LAME, with tags if given</translation>
    </message>
    <message>
      <source>tags show DATEI.mp3 | tags write DATEI.mp3 [--artist INTERPRET] [--title TITEL] [--album ALBUM] [--year JAHR] [--genre GENRE]</source>
      <translation>tags show FILE.mp3 | tags write FILE.mp3 [--artist ARTIST] [--title TITLE] [--album ALBUM] [--year YEAR] [--genre GENRE]</translation>
    </message>
    <message>
      <source>ID3-Tags einer MP3-Datei zeigen oder schreiben</source>
      <translation>show or write the ID3 tags of an MP3 file</translation>
    </message>
    <message>
      <source>lame-version</source>
      <translation>lame-version</translation>
    </message>
    <message>
      <source>Version der LAME-Bibliothek zeigen</source>
      <translation>show the version of the LAME library</translation>
    </message>
    <message>
      <source>Aufruf: kanalwerk [BEFEHL [ARGUMENTE]]
Ohne Befehl startet das Programm mit seinen Fenstern.

Optionen:
  --help       diese Hilfe zeigen
  --version    Programmversion zeigen

Befehle:
</source>
      <translation>Usage: kanalwerk [COMMAND [ARGUMENTS]]
Without a command the program starts with its windows.

Options:
  --help       show this help
  --version    show the program version

Commands:
</translation>
    </message>
    <message>
      <source>  %1
      %2
</source>
      <translation>  %1
      %2
</translation>
    </message>
    <message>
      <source>bouquets list|add NAME [POSITION]|rename NUMMER NAME|move VON NACH|delete NUMMER</source>
      <translation>bouquets list|add NAME [POSITION]|rename NUMBER NAME|move FROM TO|delete NUMBER</translation>
    </message>
    <message>
      <source>Bouquets auflisten (Nummer, Name, TV- und Radio-Einträge), anlegen, umbenennen, verschieben, löschen</source>
      <translation>list bouquets (number, name, TV and radio entries), create, rename, move, delete</translation>
    </message>
    <message>
      <source>check [--encoding KODIERUNG]</source>
      <translation>check [--encoding ENCODING]</translation>
    </message>
    <message>
      <source>vor dem Schreiben prüfen, woran die DBox sich stoßen würde (fehlende Sender, doppelte Einträge, leere Bouquets, zu lange Namen, Zeichen außerhalb der Kodierung, Vorgabe ISO-8859-1)</source>
      <translation>check before writing what the DBox would stumble over (missing services, duplicate entries, empty bouquets, names too long, characters outside the encoding, default ISO-8859-1)</translation>
    </message>
    <message>
      <source>Der Datenordner %1 kann nicht angelegt werden.</source>
      <translation>The data folder %1 cannot be created.</translation>
    </message>
    <message>
      <source>Kanalwerk</source>
      <translation>Kanalwerk</translation>
    </message>
    <message>
      <source>Fehler: </source>
      <translation>Error: </translation>
    </message>
    <message>
      <source>Warnung: </source>
      <translation>Warning: </translation>
    </message>
    <message>
      <source>Aufruf: kanalwerk </source>
      <translation>Usage: kanalwerk </translation>
    </message>
    <message>
      <source>Unbekannter Befehl: %1</source>
      <translation>Unknown command: %1</translation>
    </message>
    <message>
      <source>
Exit-Codes: 0 erledigt, 1 fehlgeschlagen (der Grund steht mit „Fehler: “ auf stderr),
            2 falscher Aufruf (die Aufrufform steht auf stderr)
Datenordner: $KANALWERK_HOME, sonst ~/.local/share/kanalwerk
Einstellungen: $XDG_CONFIG_HOME/kanalwerk/kanalwerk.conf (sonst ~/.config/kanalwerk/kanalwerk.conf)
</source>
      <translation>
Exit codes: 0 done, 1 failed (the reason is on stderr after “Error: ”),
            2 wrong call (the usage is on stderr)
Data folder: $KANALWERK_HOME, else ~/.local/share/kanalwerk
Settings: $XDG_CONFIG_HOME/kanalwerk/kanalwerk.conf (else ~/.config/kanalwerk/kanalwerk.conf)
</translation>
    </message>
    <message>
      <source>Der Schlüsselbund hat nicht innerhalb von %1 Sekunden geantwortet (ist er noch gesperrt?).</source>
      <translation>The keyring did not answer within %1 seconds (is it still locked?).</translation>
    </message>
    <message>
      <source>Das Passwort der DBox ließ sich nicht aus dem Schlüsselbund lesen: %1</source>
      <translation>The DBox password could not be read from the keyring: %1</translation>
    </message>
    <message>
      <source>Das Passwort ließ sich nicht im Schlüsselbund speichern; es bleibt in der Einstellungsdatei, die nur Sie lesen dürfen. %1</source>
      <translation>The password could not be stored in the keyring; it stays in the settings file that only you may read. %1</translation>
    </message>
    <message>
      <source>Das Passwort der DBox liegt im Schlüsselbund des Systems, und der ist hier nicht erreichbar: es gibt keine D-Bus-Sitzung (DBUS_SESSION_BUS_ADDRESS ist leer). Starten Sie den Befehl in Ihrer Desktop-Sitzung, oder speichern Sie das Passwort mit KANALWERK_NO_KEYRING=1 im Einstellungsfenster in der Einstellungsdatei.</source>
      <translation>The DBox password is in the system keyring, which cannot be reached here: there is no D-Bus session (DBUS_SESSION_BUS_ADDRESS is empty). Run the command in your desktop session, or store the password in the settings file with KANALWERK_NO_KEYRING=1 in the settings window.</translation>
    </message>
    <message>
      <source>Die gespeicherte IP-Adresse „%1“ ist unvollständig.</source>
      <translation>The stored IP address “%1” is incomplete.</translation>
    </message>
    <message>
      <source>Version %1</source>
      <translation>Version %1</translation>
    </message>
    <message>
      <source>&lt;b&gt;Kanalwerk&lt;/b&gt;&lt;br&gt;Version %1</source>
      <translation>&lt;b&gt;Kanalwerk&lt;/b&gt;&lt;br&gt;Version %1</translation>
    </message>
    <message>
      <source>Die Hilfeseite %1 wurde nicht gefunden.</source>
      <translation>The help page %1 was not found.</translation>
    </message>
    <message>
      <source>Hilfe</source>
      <translation>Help</translation>
    </message>
    <message>
      <source>Datenordner: %1</source>
      <translation>Data folder: %1</translation>
    </message>
    <message>
      <source>Distribution: %1</source>
      <translation>Distribution: %1</translation>
    </message>
    <message>
      <source>Kernel: %1 %2</source>
      <translation>Kernel: %1 %2</translation>
    </message>
    <message>
      <source>Qt-Plattform: %1</source>
      <translation>Qt platform: %1</translation>
    </message>
    <message>
      <source>Tondienst: %1</source>
      <translation>Sound server: %1</translation>
    </message>
    <message>
      <source>keiner gefunden</source>
      <translation>none found</translation>
    </message>
    <message>
      <source>%1: %2 KiB</source>
      <translation>%1: %2 KiB</translation>
    </message>
    <message>
      <source>Kopieren</source>
      <translation>Copy</translation>
    </message>
    <message>
      <source>Die Datei %1 gibt es nicht.</source>
      <translation>The file %1 does not exist.</translation>
    </message>
    <message>
      <source>Kein Platz mehr auf dem Datenträger von %1: %2 wurde nicht geschrieben, die Datei bleibt unverändert. Bitte Platz schaffen und es noch einmal versuchen.</source>
      <translation>No space left on the disk of %1: %2 was not written, the file stays unchanged. Please make room and try again.</translation>
    </message>
    <message>
      <source>%1 ließ sich nicht schreiben (%2); die Datei bleibt unverändert.</source>
      <translation>%1 could not be written (%2); the file stays unchanged.</translation>
    </message>
    <message>
      <source>Die Datei %1 kann nicht gelesen werden: %2</source>
      <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
      <source>Ja</source>
      <translation>Yes</translation>
    </message>
    <message>
      <source>Nein</source>
      <translation>No</translation>
    </message>
    <message>
      <source>Abbrechen</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Kein Platz mehr auf dem Datenträger von %1: %2 ließ sich nicht vollständig schreiben und wurde verworfen. Schaffen Sie dort Platz und versuchen Sie es noch einmal.</source>
      <translation>No space left on the disk of %1: %2 could not be written completely and was discarded. Make room there and try again.</translation>
    </message>
    <message>
      <source>Schreiben</source>
      <translation>Write</translation>
    </message>
    <message>
      <source>Sprache der Oberfläche (gilt ab dem nächsten Start):</source>
      <translation>Interface language (takes effect at the next start):</translation>
    </message>
    <message>
      <source>Wie das System</source>
      <translation>As the system</translation>
    </message>
    <message>
      <source>Deutsch</source>
      <translation>Deutsch</translation>
    </message>
    <message>
      <source>English</source>
      <translation>English</translation>
    </message>
    <message>
      <source>Die Datenbank hat die Schema-Version %1; dieses Programm kennt nur Versionen bis %2. Sie wurde nicht verändert.</source>
      <translation>The database has schema version %1; this program knows only versions up to %2. It was not changed.</translation>
    </message>
    <message>
      <source>Nach dem Umbau verweisen Zeilen der Tabelle %1 ins Leere.</source>
      <translation>After the conversion, rows of the table %1 point nowhere.</translation>
    </message>
    <message>
      <source>Die Datenbank ließ sich nicht auf Schema-Version %1 bringen:
%2</source>
      <translation>The database could not be brought to schema version %1:
%2</translation>
    </message>
    <message>
      <source>Änderung der Senderlisten</source>
      <translation>Change of the channel lists</translation>
    </message>
    <message>
      <source>Es gibt keine Änderung, die sich rückgängig machen lässt.</source>
      <translation>There is no change that can be undone.</translation>
    </message>
    <message>
      <source>Es gibt keine rückgängig gemachte Änderung, die sich wiederholen lässt.</source>
      <translation>There is no undone change that can be redone.</translation>
    </message>
    <message>
      <source>Eine Änderung läuft noch; bitte warten Sie, bis sie beendet ist.</source>
      <translation>A change is still running; please wait until it has finished.</translation>
    </message>
    <message>
      <source>Die Datenbank ist nicht geöffnet; Änderungen lassen sich nicht rückgängig machen.</source>
      <translation>The database is not open; changes cannot be undone.</translation>
    </message>
    <message>
      <source>Die Tabelle %1 fehlt in der Datenbank.</source>
      <translation>The table %1 is missing in the database.</translation>
    </message>
    <message>
      <source>%1 lässt sich nicht löschen.</source>
      <translation>%1 cannot be deleted.</translation>
    </message>
    <message>
      <source>Temp.mdb kann nicht in dbox.mdb umbenannt werden.</source>
      <translation>Temp.mdb cannot be renamed to dbox.mdb.</translation>
    </message>
    <message>
      <source>Die neue Datenbank %1 ließ sich nicht fertigstellen: %2</source>
      <translation>The new database %1 could not be completed: %2</translation>
    </message>
    <message>
      <source>Der Datenordner %1 wird gerade von einem anderen Kanalwerk benutzt (Prozess %2, Programm %3, Rechner %4). Es darf nur ein Kanalwerk zugleich mit diesen Daten arbeiten; nichts wurde verändert. Beenden Sie das andere Programm (oder warten Sie, bis es fertig ist) und versuchen Sie es dann noch einmal. Läuft sicher keines mehr, löschen Sie %5.</source>
      <translation>The data folder %1 is being used by another Kanalwerk (process %2, program %3, host %4). Only one Kanalwerk at a time may work with this data; nothing was changed. Quit the other program (or wait until it has finished) and then try again. If you are sure none is running any more, delete %5.</translation>
    </message>
    <message>
      <source>unbekannt</source>
      <translation>unknown</translation>
    </message>
    <message>
      <source>Die Sperrdatei %1 lässt sich nicht anlegen. Prüfen Sie, ob der Datenordner beschreibbar ist.</source>
      <translation>The lock file %1 cannot be created. Check whether the data folder is writable.</translation>
    </message>
    <message>
      <source>Die Datenbank %1 ist unvollständig: es fehlen %2. Wahrscheinlich wurde ihr Anlegen unterbrochen. Mit ihr lässt sich nicht arbeiten; löschen Sie sie mit „kanalwerk db clear“ (oder verschieben Sie sie, wenn Sie sie aufheben wollen). Danach wird beim nächsten Start eine neue angelegt.</source>
      <translation>The database %1 is incomplete: %2 are missing. Its creation was probably interrupted. It cannot be worked with; delete it with “kanalwerk db clear” (or move it if you want to keep it). A new one is then created on the next start.</translation>
    </message>
    <message>
      <source>Kein Platz mehr auf dem Datenträger der Datenbank %1. Die letzte Änderung wurde nicht gespeichert; schaffen Sie dort Platz und versuchen Sie es noch einmal.</source>
      <translation>No space left on the disk of the database %1. The last change was not saved; make room there and try again.</translation>
    </message>
    <message>
      <source>Die Datenbank %1 lässt sich nicht beschreiben: sie ist schreibgeschützt oder wurde von einem anderen Programm ersetzt. Prüfen Sie die Rechte der Datei und ob noch ein anderes Kanalwerk läuft, und versuchen Sie es dann noch einmal.</source>
      <translation>The database %1 cannot be written: it is read-only or was replaced by another program. Check the file's permissions and whether another Kanalwerk is still running, and then try again.</translation>
    </message>
    <message>
      <source>Die Änderung an der Datenbank %1 wurde nicht gespeichert, weil die Datenbank sie schon vorher verworfen hatte (meist ist der Datenträger voll oder die Datei schreibgeschützt). Beheben Sie die Ursache und versuchen Sie es noch einmal.</source>
      <translation>The change to the database %1 was not saved because the database had already discarded it (usually the disk is full or the file is read-only). Remove the cause and try again.</translation>
    </message>
    <message>
      <source>Die Datenbank %1 wird gerade von einem anderen Programm benutzt. Warten Sie, bis es fertig ist, und versuchen Sie es noch einmal.</source>
      <translation>The database %1 is being used by another program. Wait until it has finished and try again.</translation>
    </message>
    <message>
      <source>Lese- oder Schreibfehler auf dem Datenträger der Datenbank %1. Prüfen Sie den Datenträger und versuchen Sie es noch einmal.</source>
      <translation>Read or write error on the disk of the database %1. Check the disk and try again.</translation>
    </message>
    <message>
      <source>Die Datenbank %1 ist beschädigt oder keine Kanalwerk-Datenbank. Sichern Sie die Datei und legen Sie mit „kanalwerk db clear“ eine neue an.</source>
      <translation>The database %1 is damaged or not a Kanalwerk database. Back up the file and create a new one with “kanalwerk db clear”.</translation>
    </message>
    <message>
      <source>Die Datenbank %1 lässt sich nicht öffnen. Prüfen Sie, ob es den Ordner gibt und ob er beschreibbar ist.</source>
      <translation>The database %1 cannot be opened. Check whether the folder exists and is writable.</translation>
    </message>
    <message>
      <source>In der Datenbank %1 fehlt die Tabelle %2; die Datenbank ist unvollständig. Löschen Sie sie mit „kanalwerk db clear“; beim nächsten Start wird eine neue angelegt.</source>
      <translation>The table %2 is missing in the database %1; the database is incomplete. Delete it with “kanalwerk db clear”; a new one is created on the next start.</translation>
    </message>
    <message>
      <source>%1 (SQLite: %2)</source>
      <translation>%1 (SQLite: %2)</translation>
    </message>
    <message>
      <source>Keine MP3-Datei (die Endung ist nicht .mp3).</source>
      <translation>Not an MP3 file (the extension is not .mp3).</translation>
    </message>
    <message>
      <source>%1 lässt sich nicht öffnen.</source>
      <translation>%1 cannot be opened.</translation>
    </message>
    <message>
      <source>%1 lässt sich nicht lesen.</source>
      <translation>%1 cannot be read.</translation>
    </message>
    <message>
      <source>%1 lässt sich nicht schreiben.</source>
      <translation>%1 cannot be written.</translation>
    </message>
    <message>
      <source>Kein ID3v2-Tag.</source>
      <translation>No ID3v2 tag.</translation>
    </message>
    <message>
      <source>Kein ID3v1-Tag.</source>
      <translation>No ID3v1 tag.</translation>
    </message>
    <message>
      <source>ID3v2.%1 wird nicht unterstützt.</source>
      <translation>ID3v2.%1 is not supported.</translation>
    </message>
    <message>
      <source>Die Größe des ID3v2-Tags ist beschädigt.</source>
      <translation>The size of the ID3v2 tag is damaged.</translation>
    </message>
    <message>
      <source>Das ID3v2-Tag reicht über das Dateiende hinaus.</source>
      <translation>The ID3v2 tag reaches beyond the end of the file.</translation>
    </message>
    <message>
      <source>Das ID3v2-Tag ist komprimiert.</source>
      <translation>The ID3v2 tag is compressed.</translation>
    </message>
    <message>
      <source>Der erweiterte ID3v2-Kopf ist beschädigt.</source>
      <translation>The extended ID3v2 header is damaged.</translation>
    </message>
    <message>
      <source>Der ID3v2-Rahmen %1 reicht über das Tag hinaus.</source>
      <translation>The ID3v2 frame %1 reaches beyond the tag.</translation>
    </message>
    <message>
      <source>Der ID3v2-Rahmen %1 ist leer.</source>
      <translation>The ID3v2 frame %1 is empty.</translation>
    </message>
    <message>
      <source>Das ID3v2-Tag hat keinen Interpreten oder Titel.</source>
      <translation>The ID3v2 tag has no artist or title.</translation>
    </message>
    <message>
      <source>Die Datei ist kürzer als ein ID3v1-Tag.</source>
      <translation>The file is shorter than an ID3v1 tag.</translation>
    </message>
    <message>
      <source>%1 ist kürzer als ihr Kopf angibt: %2 von %3 Bytes Audiodaten wurden kodiert.</source>
      <translation>%1 is shorter than its header says: %2 of %3 bytes of audio data were encoded.</translation>
    </message>
    <message>
      <source>%1 braucht einen Wert.</source>
      <translation>%1 needs a value.</translation>
    </message>
    <message>
      <source>Ungültige Voreinstellung %1 (erlaubt: -1 bis 14).</source>
      <translation>Invalid preset %1 (allowed: -1 to 14).</translation>
    </message>
    <message>
      <source>%1 gibt es nicht.</source>
      <translation>%1 does not exist.</translation>
    </message>
    <message>
      <source>%1 gibt es schon oder der Name ist leer; vorhandene Dateien werden nicht überschrieben.</source>
      <translation>%1 exists already or the name is empty; existing files are not overwritten.</translation>
    </message>
    <message>
      <source>Abgebrochen; es wurde keine MP3-Datei geschrieben.</source>
      <translation>Cancelled; no MP3 file was written.</translation>
    </message>
    <message>
      <source>%1 hat kein ID3-Tag.</source>
      <translation>%1 has no ID3 tag.</translation>
    </message>
    <message>
      <source>%1: ID3-Tag beschädigt (%2)</source>
      <translation>%1: ID3 tag damaged (%2)</translation>
    </message>
    <message>
      <source>%1 ist keine 16-Bit-PCM-WAV-Datei mit einem oder zwei Kanälen; bitte in dieses Format umwandeln (z. B. mit sox) und erneut kodieren.</source>
      <translation>%1 is not a 16-bit PCM WAV file with one or two channels; please convert it to this format (e.g. with sox) and encode again.</translation>
    </message>
    <message>
      <source>%1 lässt sich nicht öffnen; bitte prüfen, ob die Datei da ist und gelesen werden darf.</source>
      <translation>%1 cannot be opened; please check that the file is there and may be read.</translation>
    </message>
    <message>
      <source>%1 ist keine WAV-Datei (kein RIFF-WAVE-Kopf); nur WAV-Dateien lassen sich kodieren.</source>
      <translation>%1 is not a WAV file (no RIFF WAVE header); only WAV files can be encoded.</translation>
    </message>
    <message>
      <source>%1 hat keinen Formatblock (fmt); die Datei ist beschädigt und lässt sich nicht kodieren.</source>
      <translation>%1 has no format chunk (fmt); the file is damaged and cannot be encoded.</translation>
    </message>
    <message>
      <source>Der Formatblock von %1 ist beschädigt; die Datei lässt sich nicht kodieren.</source>
      <translation>The format chunk of %1 is damaged; the file cannot be encoded.</translation>
    </message>
    <message>
      <source>%1 hat keinen Datenblock (data); die Datei ist beschädigt und lässt sich nicht kodieren.</source>
      <translation>%1 has no data chunk (data); the file is damaged and cannot be encoded.</translation>
    </message>
    <message>
      <source>%1 enthält keine Audiodaten; es gibt nichts zu kodieren.</source>
      <translation>%1 contains no audio data; there is nothing to encode.</translation>
    </message>
    <message>
      <source>Lesefehler in %1 nach %2 von %3 Bytes Audiodaten; es wurde keine MP3-Datei geschrieben. Bitte den Datenträger prüfen und erneut kodieren.</source>
      <translation>Read error in %1 after %2 of %3 bytes of audio data; no MP3 file was written. Please check the disk and encode again.</translation>
    </message>
    <message>
      <source>%1 endet nach %2 von %3 Bytes Audiodaten, die Datei wurde beim Lesen gekürzt; es wurde keine MP3-Datei geschrieben.</source>
      <translation>%1 ends after %2 of %3 bytes of audio data, the file was shortened while being read; no MP3 file was written.</translation>
    </message>
    <message>
      <source>Zu wenig Arbeitsspeicher, um %1 zu kodieren; bitte andere Programme schließen und erneut versuchen.</source>
      <translation>Too little memory to encode %1; please close other programs and try again.</translation>
    </message>
    <message>
      <source>Der LAME-Kodierer konnte %1 nicht kodieren: %2. Bitte eine andere Voreinstellung wählen und erneut kodieren.</source>
      <translation>The LAME encoder could not encode %1: %2. Please choose another preset and encode again.</translation>
    </message>
    <message>
      <source>ungültiges Format</source>
      <translation>invalid format</translation>
    </message>
    <message>
      <source>ungültige Einstellungen (Voreinstellung, Bitrate oder Abtastrate)</source>
      <translation>invalid settings (preset, bit rate or sample rate)</translation>
    </message>
    <message>
      <source>zu wenig Speicher</source>
      <translation>too little memory</translation>
    </message>
    <message>
      <source>der Kodierer ist nicht eingerichtet</source>
      <translation>the encoder is not set up</translation>
    </message>
    <message>
      <source>der Ausgabepuffer ist zu klein</source>
      <translation>the output buffer is too small</translation>
    </message>
    <message>
      <source>Fehler %1</source>
      <translation>error %1</translation>
    </message>
    <message>
      <source>%1 lässt sich nicht anlegen (%2); bitte prüfen, ob der Ordner %3 da ist und beschrieben werden darf.</source>
      <translation>%1 cannot be created (%2); please check that the folder %3 is there and may be written.</translation>
    </message>
    <message>
      <source>%1 lässt sich nicht schreiben (%2); es wurde keine MP3-Datei angelegt. Bitte den Ordner %3 prüfen und erneut kodieren.</source>
      <translation>%1 cannot be written (%2); no MP3 file was created. Please check the folder %3 and encode again.</translation>
    </message>
    <message>
      <source>Interner Fehler beim Schreiben von %1; es wurde keine MP3-Datei angelegt.</source>
      <translation>Internal error while writing %1; no MP3 file was created.</translation>
    </message>
    <message>
      <source>Kein Platz mehr auf dem Datenträger von %1; die MP3-Datei wurde nicht geschrieben. Bitte Platz schaffen und erneut kodieren.</source>
      <translation>No space left on the disk of %1; the MP3 file was not written. Please make room and encode again.</translation>
    </message>
    <message>
      <source>%1 lässt sich nicht in %2 umbenennen: %3</source>
      <translation>%1 cannot be renamed to %2: %3</translation>
    </message>
    <message>
      <source>Kodiere: %1 %</source>
      <translation>Encoding: %1 %</translation>
    </message>
    <message>
      <source>ok</source>
      <translation>ok</translation>
    </message>
    <message>
      <source>Fehler</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>%1: %2</source>
      <translation>%1: %2</translation>
    </message>
    <message>
      <source>Die MP3-Erstellung läuft noch %1. Beim Beenden wird sie abgebrochen: der Titel in Arbeit und alle folgenden bleiben unkodiert.</source>
      <translation>MP3 creation is still running %1. Quitting cancels it: the track in progress and all following ones stay unencoded.</translation>
    </message>
    <message>
      <source>Der Ordner %1 lässt sich nicht anlegen.</source>
      <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
      <source>Die WAV-Datei %1 lässt sich nicht lesen: %2</source>
      <translation>The WAV file %1 cannot be read: %2</translation>
    </message>
    <message>
      <source>Die vorbereitete WAV-Datei %1 lässt sich nicht schreiben: %2. Die Aufnahme bleibt unverändert; bitte den Ordner prüfen oder ohne Normalisieren und Aussetzer-Entfernen kodieren.</source>
      <translation>The prepared WAV file %1 cannot be written: %2. The recording stays unchanged; please check the folder or encode without normalising and removing dropouts.</translation>
    </message>
    <message>
      <source>nur %1 von %2 Bytes Audiodaten gelesen</source>
      <translation>only %1 of %2 bytes of audio data read</translation>
    </message>
    <message>
      <source>Kein Platz mehr auf dem Datenträger von %1; die vorbereitete WAV-Datei wurde nicht geschrieben, die Aufnahme bleibt. Bitte Platz schaffen und erneut kodieren.</source>
      <translation>No space left on the disk of %1; the prepared WAV file was not written, the recording stays. Please make room and encode again.</translation>
    </message>
    <message>
      <source>Das Namensmuster „%1“ führt aus dem Zielordner %2 hinaus („..“ oder „.“ als Ordnername); bitte ein Muster ohne solche Teile wählen.</source>
      <translation>The name pattern “%1” leads out of the target folder %2 (“..” or “.” as a folder name); please choose a pattern without such parts.</translation>
    </message>
    <message>
      <source>Der Zielname %1 liegt nicht im Zielordner %2; der Titel wird nicht kodiert. Bitte Muster oder Tags ändern.</source>
      <translation>The target name %1 is not in the target folder %2; the track is not encoded. Please change the pattern or the tags.</translation>
    </message>
    <message>
      <source>Von %1 wurde nur ein Teil kodiert; die MP3-Datei wurde verworfen, die Aufnahme bleibt.</source>
      <translation>Only part of %1 was encoded; the MP3 file was discarded, the recording stays.</translation>
    </message>
    <message>
      <source>Die Merkdatei %1 lässt sich nicht schreiben: %2. Die MP3-Datei wurde verworfen, die Aufnahme bleibt; bitte Platz schaffen und erneut kodieren.</source>
      <translation>The note file %1 cannot be written: %2. The MP3 file was discarded, the recording stays; please make room and encode again.</translation>
    </message>
    <message>
      <source>Titel %1 steht nicht im Katalog.</source>
      <translation>Track %1 is not in the catalogue.</translation>
    </message>
    <message>
      <source>LAME Encorder Version: %1.%2;  HomePage: %3</source>
      <translation>LAME Encorder Version: %1.%2;  HomePage: %3</translation>
    </message>
    <message>
      <source>Zielordner für die MP3-Dateien wählen</source>
      <translation>Choose the target folder for the MP3 files</translation>
    </message>
    <message>
      <source>Ohne Voreinstellung (CBR 44,1 kHz, 128 kbit/s)</source>
      <translation>No preset (CBR 44.1 kHz, 128 kbit/s)</translation>
    </message>
    <message>
      <source>Sprache (Mono, VBR 32 kHz, 100–140 kbit/s)</source>
      <translation>Voice (mono, VBR 32 kHz, 100–140 kbit/s)</translation>
    </message>
    <message>
      <source>R3mix (VBR 44,1 kHz, 190–200 kbit/s)</source>
      <translation>R3mix (VBR 44.1 kHz, 190–200 kbit/s)</translation>
    </message>
    <message>
      <source>Standard (VBR 44,1 kHz, 170–210 kbit/s)</source>
      <translation>Standard (VBR 44.1 kHz, 170–210 kbit/s)</translation>
    </message>
    <message>
      <source>Standard, schnell (VBR 44,1 kHz, 170–210 kbit/s)</source>
      <translation>Standard, fast (VBR 44.1 kHz, 170–210 kbit/s)</translation>
    </message>
    <message>
      <source>Extrem (VBR 44,1 kHz, 200–240 kbit/s)</source>
      <translation>Extreme (VBR 44.1 kHz, 200–240 kbit/s)</translation>
    </message>
    <message>
      <source>Extrem, schnell (VBR 44,1 kHz, 200–240 kbit/s)</source>
      <translation>Extreme, fast (VBR 44.1 kHz, 200–240 kbit/s)</translation>
    </message>
    <message>
      <source>Höchste Rate (CBR 44,1 kHz, 320 kbit/s)</source>
      <translation>Highest rate (CBR 44.1 kHz, 320 kbit/s)</translation>
    </message>
    <message>
      <source>Normal (CBR 44,1 kHz, 128 kbit/s, mittlere Sorgfalt)</source>
      <translation>Normal (CBR 44.1 kHz, 128 kbit/s, medium care)</translation>
    </message>
    <message>
      <source>Schnell (CBR 44,1 kHz, 128 kbit/s, geringe Sorgfalt)</source>
      <translation>Fast (CBR 44.1 kHz, 128 kbit/s, little care)</translation>
    </message>
    <message>
      <source>Mittel (VBR 44,1 kHz, ab 128 kbit/s)</source>
      <translation>Medium (VBR 44.1 kHz, from 128 kbit/s)</translation>
    </message>
    <message>
      <source>Mittel, schnell (VBR 44,1 kHz, ab 128 kbit/s)</source>
      <translation>Medium, fast (VBR 44.1 kHz, from 128 kbit/s)</translation>
    </message>
    <message>
      <source>Sorgfältig (CBR 44,1 kHz, 128 kbit/s, hohe Sorgfalt, langsamer)</source>
      <translation>Careful (CBR 44.1 kHz, 128 kbit/s, high care, slower)</translation>
    </message>
    <message>
      <source>Sehr sorgfältig (CBR 44,1 kHz, 128 kbit/s, höchste Sorgfalt, sehr langsam)</source>
      <translation>Very careful (CBR 44.1 kHz, 128 kbit/s, highest care, very slow)</translation>
    </message>
    <message>
      <source>ABR: mittlere Bitrate nach Wahl (44,1 kHz)</source>
      <translation>ABR: average bit rate of your choice (44.1 kHz)</translation>
    </message>
    <message>
      <source>CBR: feste Bitrate nach Wahl (44,1 kHz)</source>
      <translation>CBR: constant bit rate of your choice (44.1 kHz)</translation>
    </message>
    <message>
      <source>„Schnell“, „Normal“, „Sorgfältig“ und „Sehr sorgfältig“ schreiben alle 128 kbit/s; sie unterscheiden sich nur darin, wie gründlich LAME rechnet (Klang gegen Zeit). Bei ABR und CBR gilt die Bitrate rechts.</source>
      <translation>“Fast”, “Normal”, “Careful” and “Very careful” all write 128 kbit/s; they differ only in how thoroughly LAME calculates (sound against time). For ABR and CBR the bit rate on the right applies.</translation>
    </message>
    <message>
      <source>&amp;Bitrate:</source>
      <translation>&amp;Bit rate:</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Status</translation>
    </message>
    <message>
      <source>Geprüft</source>
      <translation>Checked</translation>
    </message>
    <message>
      <source>Geprüft: der Titel wurde im Wave-Editor gespeichert oder an Anfang und Ende angehört (dort „CHK“ in der Statuszeile). Der Haken ist nur ein Merkzeichen: kodiert werden die markierten (hinterlegten) Zeilen, mit oder ohne Haken.</source>
      <translation>Checked: the track was saved in the wave editor or listened to at its start and end (“CHK” in its status bar there). The tick is only a marker: the marked (highlighted) rows are encoded, with or without a tick.</translation>
    </message>
    <message>
      <source>Markiert alle Zeilen, die kodiert werden können, mit oder ohne Haken in „Geprüft“. Kodiert werden die markierten Zeilen.</source>
      <translation>Marks all rows that can be encoded, with or without a tick in “Checked”. The marked rows are encoded.</translation>
    </message>
    <message>
      <source>Geprüfte auswählen</source>
      <translation>Select checked</translation>
    </message>
    <message>
      <source>Markiert nur die Zeilen mit Haken in „Geprüft“, die kodiert werden können.</source>
      <translation>Marks only the rows with a tick in “Checked” that can be encoded.</translation>
    </message>
    <message>
      <source>%1 kbit/s</source>
      <translation>%1 kbit/s</translation>
    </message>
    <message>
      <source>Die Bitrate für ABR (Mittelwert) und CBR (fest); die anderen Einstellungen bringen ihre eigene mit.</source>
      <translation>The bit rate for ABR (average) and CBR (constant); the other presets bring their own.</translation>
    </message>
    <message>
      <source>Die MP3-Erstellung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?</source>
      <translation>MP3 creation is still running. Cancel it and close the window?</translation>
    </message>
    <message>
      <source>encode-recorded [--all | --id ID…] [--from DIR] [--preset N] [--bitrate KBPS] [--into DIR] [--pattern P] [--normalise] [--remove-dropouts] [--delete-wav] [--replace] [--jobs N]</source>
      <translation>encode-recorded [--all | --id ID…] [--from DIR] [--preset N] [--bitrate KBPS] [--into DIR] [--pattern P] [--normalise] [--remove-dropouts] [--delete-wav] [--replace] [--jobs N]</translation>
    </message>
    <message>
      <source>Aufgenommene Titel als MP3 mit Tags erstellen (wie das Fenster MP3-Erstellung, parallel)</source>
      <translation>make MP3s with tags of the recorded tracks (like the MP3 creation window, in parallel)</translation>
    </message>
    <message>
      <source>Unbekannte Option: %1</source>
      <translation>Unknown option: %1</translation>
    </message>
    <message>
      <source>Die Option %1 braucht einen Wert.</source>
      <translation>The option %1 needs a value.</translation>
    </message>
    <message>
      <source>Die Option %1 braucht eine Zahl, nicht „%2“.</source>
      <translation>The option %1 needs a number, not “%2”.</translation>
    </message>
    <message>
      <source>Keine Bitrate von MP3: „%1“ (möglich: 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320).</source>
      <translation>Not an MP3 bit rate: “%1” (possible: 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320).</translation>
    </message>
    <message>
      <source>--bitrate gilt nur für --preset 11 (ABR) und --preset 12 (CBR); die anderen Voreinstellungen bringen ihre Bitrate mit.</source>
      <translation>--bitrate applies only to --preset 11 (ABR) and --preset 12 (CBR); the other presets bring their own bit rate.</translation>
    </message>
    <message>
      <source>Bitte --all oder --id ID angeben.</source>
      <translation>Please give --all or --id ID.</translation>
    </message>
    <message>
      <source>Kein Zielordner: --into DIR angeben oder mp3savedir/mp3library einstellen.</source>
      <translation>No target folder: give --into DIR or set mp3savedir/mp3library.</translation>
    </message>
    <message>
      <source>Titel %1 hat keine WAV-Datei in der Liste.</source>
      <translation>Track %1 has no WAV file in the list.</translation>
    </message>
    <message>
      <source>Keine Titel zu erstellen.</source>
      <translation>No tracks to make.</translation>
    </message>
    <message>
      <source>Keine Titel zu erstellen: %1 aufgenommene Titel haben keine WAV-Datei in %2. Liegen sie in einem anderen Ordner (split --into ORDNER), nennt --from ORDNER ihn.</source>
      <translation>No tracks to make: %1 recorded tracks have no WAV file in %2. If they are in another folder (split --into FOLDER), name it with --from FOLDER.</translation>
    </message>
    <message>
      <source>[%1/%2] %3: %4</source>
      <translation>[%1/%2] %3: %4</translation>
    </message>
    <message>
      <source>Kein Aufnahmeordner eingestellt (mp3recorddir im Abschnitt local); --from ORDNER nennt den Ordner der WAV-Dateien.</source>
      <translation>No recording folder set (mp3recorddir in section local); --from FOLDER names the folder of the WAV files.</translation>
    </message>
    <message>
      <source>%1 erstellt, %2 fehlgeschlagen, %3 übersprungen.</source>
      <translation>%1 made, %2 failed, %3 skipped.</translation>
    </message>
    <message>
      <source>Die Änderung konnte nicht rückgängig gemacht werden.</source>
      <translation>The change could not be undone.</translation>
    </message>
    <message>
      <source>Die Änderung konnte nicht wiederholt werden.</source>
      <translation>The change could not be redone.</translation>
    </message>
    <message>
      <source>%1

Trotzdem beenden?</source>
      <translation>%1

Quit anyway?</translation>
    </message>
    <message>
      <source>&amp;Rückgängig</source>
      <translation>&amp;Undo</translation>
    </message>
    <message>
      <source>&amp;Rückgängig: %1</source>
      <translation>&amp;Undo: %1</translation>
    </message>
    <message>
      <source>&amp;Wiederholen</source>
      <translation>&amp;Redo</translation>
    </message>
    <message>
      <source>&amp;Wiederholen: %1</source>
      <translation>&amp;Redo: %1</translation>
    </message>
    <message>
      <source>Während MP3-Dateien erstellt werden, können keine Titel bearbeitet werden.</source>
      <translation>While MP3 files are being made, no tracks can be edited.</translation>
    </message>
    <message>
      <source>Das Fenster MP3-Erstellung ist nicht geladen.</source>
      <translation>The MP3 creation window is not loaded.</translation>
    </message>
    <message>
      <source>Zeiger: %1</source>
      <translation>Pointer: %1</translation>
    </message>
    <message>
      <source>Letzte Änderung an diesem Titel rückgängig machen (Strg+Z)</source>
      <translation>Undo the last change to this track (Ctrl+Z)</translation>
    </message>
    <message>
      <source>Rückgängig</source>
      <translation>Undo</translation>
    </message>
    <message>
      <source>Speichern</source>
      <translation>Save</translation>
    </message>
    <message>
      <source>Die Datei %1 konnte nicht gelöscht werden.</source>
      <translation>The file %1 could not be deleted.</translation>
    </message>
    <message>
      <source>Stereo %1Bit</source>
      <translation>Stereo %1 bit</translation>
    </message>
    <message>
      <source>Mono %1Bit</source>
      <translation>Mono %1 bit</translation>
    </message>
    <message>
      <source>T: %1 / %2</source>
      <translation>T: %1 / %2</translation>
    </message>
    <message>
      <source>L: %1</source>
      <translation>L: %1</translation>
    </message>
    <message>
      <source>S: %1 -:- %2</source>
      <translation>S: %1 -:- %2</translation>
    </message>
    <message>
      <source>C: %1</source>
      <translation>C: %1</translation>
    </message>
    <message>
      <source>ID: %1</source>
      <translation>ID: %1</translation>
    </message>
    <message>
      <source>Anfang dieser Spur zeigen: 5 s vor und nach dem Titelanfang (Pos1)</source>
      <translation>Show the start of this recording: 5 s before and after the track start (Home)</translation>
    </message>
    <message>
      <source>Ende dieser Spur zeigen: 5 s vor und nach dem Titelende (Ende)</source>
      <translation>Show the end of this recording: 5 s before and after the track end (End)</translation>
    </message>
    <message>
      <source>Zum vorherigen Titel der Liste</source>
      <translation>To the previous track of the list</translation>
    </message>
    <message>
      <source>Zum nächsten Titel der Liste</source>
      <translation>To the next track of the list</translation>
    </message>
    <message>
      <source>Titel löschen …</source>
      <translation>Delete track …</translation>
    </message>
    <message>
      <source>Ziehen mit der linken Maustaste wählt einen Bereich.</source>
      <translation>Dragging with the left mouse button selects a range.</translation>
    </message>
    <message>
      <source>auch kodierte Titel</source>
      <translation>also encoded tracks</translation>
    </message>
    <message>
      <source>Auch Titel zeigen, die schon als MP3 kodiert sind, deren WAV-Datei aber noch da ist</source>
      <translation>Also show tracks already encoded as MP3 whose WAV file is still there</translation>
    </message>
    <message>
      <source>Keine Titel zum Bearbeiten: die MP3-Erstellung enthält keinen aufgenommenen Titel mit WAV-Datei.</source>
      <translation>No tracks to edit: the MP3 creation holds no recorded track with a WAV file.</translation>
    </message>
    <message>
      <source>Keine Titel zum Bearbeiten: bei allen Titeln der Liste fehlt die WAV-Datei, oder sie wurden gelöscht.</source>
      <translation>No tracks to edit: the WAV file is missing for every track of the list, or they were deleted.</translation>
    </message>
    <message>
      <source>Keine Titel zum Bearbeiten: der einzige Titel mit WAV-Datei ist schon als MP3 kodiert. Mit „auch kodierte Titel“ unten lässt er sich trotzdem bearbeiten.</source>
      <translation>No tracks to edit: the only track with a WAV file is already encoded as MP3. With “also encoded tracks” below it can be edited anyway.</translation>
    </message>
    <message>
      <source>Keine Titel zum Bearbeiten: alle %1 Titel mit WAV-Datei sind schon als MP3 kodiert. Mit „auch kodierte Titel“ unten lassen sie sich trotzdem bearbeiten.</source>
      <translation>No tracks to edit: every track with a WAV file (%1) is already encoded as MP3. With “also encoded tracks” below they can be edited anyway.</translation>
    </message>
    <message>
      <source>Titeldaten gespeichert.</source>
      <translation>Track data saved.</translation>
    </message>
    <message>
      <source>Titeldaten und Audio gespeichert: %1</source>
      <translation>Track data and audio saved: %1</translation>
    </message>
    <message>
      <source>Spur wird geladen: %p %</source>
      <translation>Loading the track: %p %</translation>
    </message>
    <message>
      <source>Die Datei lässt sich nicht öffnen.</source>
      <translation>The file cannot be opened.</translation>
    </message>
    <message>
      <source>Die Datei ist keine WAV-Datei.</source>
      <translation>The file is not a WAV file.</translation>
    </message>
    <message>
      <source>Die WAV-Datei hat keinen Formatblock.</source>
      <translation>The WAV file has no format chunk.</translation>
    </message>
    <message>
      <source>Der Formatblock der WAV-Datei ist unvollständig.</source>
      <translation>The format chunk of the WAV file is incomplete.</translation>
    </message>
    <message>
      <source>Die WAV-Datei hat keinen Datenblock.</source>
      <translation>The WAV file has no data chunk.</translation>
    </message>
    <message>
      <source>No mixer found!</source>
      <translation>No mixer found!</translation>
    </message>
    <message>
      <source>Die DBox hat ihren Modus nicht gemeldet.</source>
      <translation>The DBox did not report its mode.</translation>
    </message>
    <message>
      <source>Die DBox hat ihren aktuellen Sender nicht gemeldet.</source>
      <translation>The DBox did not report its current service.</translation>
    </message>
    <message>
      <source>Die DBox hat die Telnet-Anmeldung abgelehnt. Bitte prüfen Sie Benutzername und Passwort in den Einstellungen.</source>
      <translation>The DBox refused the Telnet login. Please check user name and password in the settings.</translation>
    </message>
    <message>
      <source>Die DBox hat die Telnet-Verbindung beendet, bevor die Dateien schreibbar gemacht waren.</source>
      <translation>The DBox ended the Telnet connection before the files had been made writable.</translation>
    </message>
    <message>
      <source>Die DBox hat über Telnet nicht wie erwartet geantwortet (keine Eingabeaufforderung nach %1 Sekunden). Die Dateien wurden nicht schreibbar gemacht.</source>
      <translation>The DBox did not answer over Telnet as expected (no prompt after %1 seconds). The files were not made writable.</translation>
    </message>
    <message>
      <source>Die DBox konnte die Dateien nicht schreibbar machen:
%1</source>
      <translation>The DBox could not make the files writable:
%1</translation>
    </message>
    <message>
      <source>Die Telnet-Verbindung wurde von einer neueren Prüfung abgelöst.</source>
      <translation>The Telnet connection was replaced by a newer check.</translation>
    </message>
    <message>
      <source>Die Sicherung der Dateien der DBox ist fehlgeschlagen (%1); es wurde nichts geschrieben.</source>
      <translation>Backing up the DBox's files failed (%1); nothing was written.</translation>
    </message>
    <message>
      <source>Die bisherigen Dateien der DBox sind gesichert in %1.</source>
      <translation>The DBox's previous files are backed up in %1.</translation>
    </message>
    <message>
      <source>%1 auf der DBox stimmt nicht mit dem Gesendeten überein. Die Übertragung ist fehlgeschlagen; die Sicherung lässt sich mit „receiver restore“ zurückschreiben.</source>
      <translation>%1 on the DBox does not match what was sent. The transfer failed; the backup can be written back with “receiver restore”.</translation>
    </message>
    <message>
      <source>Die geschriebenen Dateien ließen sich zur Kontrolle nicht von der DBox lesen.</source>
      <translation>The written files could not be read back from the DBox for checking.</translation>
    </message>
    <message>
      <source>Es gibt keine Sicherung, die sich zurückschreiben ließe.</source>
      <translation>There is no backup that could be written back.</translation>
    </message>
    <message>
      <source>Eine Sicherung „%1“ gibt es nicht.</source>
      <translation>There is no backup “%1”.</translation>
    </message>
    <message>
      <source>Probelauf: nichts wurde auf die DBox geschrieben.</source>
      <translation>Dry run: nothing was written to the DBox.</translation>
    </message>
    <message>
      <source>Es wurde nichts geschrieben; mit --force werden die Dateien trotzdem neu auf die DBox geschrieben.</source>
      <translation>Nothing was written; with --force the files are written to the DBox anew anyway.</translation>
    </message>
    <message>
      <source>Die Datenbank enthält keine Sender; es wird nichts auf die DBox geschrieben.</source>
      <translation>The database holds no services; nothing is written to the DBox.</translation>
    </message>
    <message>
      <source>Die Sicherung %1 ist wieder auf der DBox.</source>
      <translation>The backup %1 is back on the DBox.</translation>
    </message>
    <message>
      <source>Die Übertragung von %1 ist fehlgeschlagen: %2</source>
      <translation>The transfer of %1 failed: %2</translation>
    </message>
    <message>
      <source>Webserver-Version: %1
Modus: %2
Sender: %3 %4
</source>
      <translation>Web server version: %1
Mode: %2
Service: %3 %4
</translation>
    </message>
    <message>
      <source>Radio</source>
      <translation>Radio</translation>
    </message>
    <message>
      <source>TV</source>
      <translation>TV</translation>
    </message>
    <message>
      <source>Kanalwerk Version: %1</source>
      <translation>Kanalwerk Version: %1</translation>
    </message>
    <message>
      <source>Host IP: %1</source>
      <translation>Host IP: %1</translation>
    </message>
    <message>
      <source>Port: 21 (FTP)</source>
      <translation>Port: 21 (FTP)</translation>
    </message>
    <message>
      <source>Port: 23 (Telnet)</source>
      <translation>Port: 23 (Telnet)</translation>
    </message>
    <message>
      <source>User name: '%1'</source>
      <translation>User name: '%1'</translation>
    </message>
    <message>
      <source>Password: '%1'</source>
      <translation>Password: '%1'</translation>
    </message>
    <message>
      <source>Status: %1</source>
      <translation>Status: %1</translation>
    </message>
    <message>
      <source>Ping DBox</source>
      <translation>Ping DBox</translation>
    </message>
    <message>
      <source>IP Address: %1
Roundtrip time (Milliseconds): %2
Ping Status: %3</source>
      <translation>IP Address: %1
Roundtrip time (Milliseconds): %2
Ping Status: %3</translation>
    </message>
    <message>
      <source>Filename missing</source>
      <translation>Filename missing</translation>
    </message>
    <message>
      <source>Die Datei %1 würde größer als 4 GiB; WAV-Dateien können das nicht.</source>
      <translation>The file %1 would grow beyond 4 GiB; WAV files cannot do that.</translation>
    </message>
    <message>
      <source>Schreibfehler in %1: %2</source>
      <translation>Write error in %1: %2</translation>
    </message>
    <message>
      <source>%1 ist keine Randdatei einer Aufnahme.</source>
      <translation>%1 is not a margin file of a recording.</translation>
    </message>
    <message>
      <source>Für „%1“ ist kein freier Dateiname mehr frei (%1 bis %1%2 sind belegt).</source>
      <translation>There is no free file name left for “%1” (%1 to %1%2 are taken).</translation>
    </message>
    <message>
      <source>Der Aufnahmeordner %1 fehlt oder ist nicht beschreibbar.</source>
      <translation>The recording folder %1 is missing or not writable.</translation>
    </message>
    <message>
      <source>%1 ist keine lesbare WAV-Datei: %2</source>
      <translation>%1 is not a readable WAV file: %2</translation>
    </message>
    <message>
      <source>%1 enthält kein PCM mit 8 oder 16 Bit in Mono oder Stereo und kann nicht geteilt werden.</source>
      <translation>%1 holds no 8- or 16-bit PCM in mono or stereo and cannot be split.</translation>
    </message>
    <message>
      <source>%1 ist abgeschnitten: %2 von %3 Byte Audiodaten sind vorhanden. Die Datei wird nicht geteilt.</source>
      <translation>%1 is cut off: %2 of %3 bytes of audio data are present. The file is not split.</translation>
    </message>
    <message>
      <source>Das Teilen von %1 wurde abgebrochen.</source>
      <translation>Splitting %1 was cancelled.</translation>
    </message>
    <message>
      <source>Kein Aufnahmeordner: mit --into ORDNER angeben oder in den Einstellungen wählen.</source>
      <translation>No recording folder: give it with --into FOLDER or choose it in the settings.</translation>
    </message>
    <message>
      <source>split EINGABE.wav [--into ORDNER] [--noise-level N]</source>
      <translation>split INPUT.wav [--into FOLDER] [--noise-level N]</translation>
    </message>
    <message>
      <source>eine aufgenommene WAV-Datei an Pausen in Titel teilen (Titel- und Randdateien, Katalogeinträge)</source>
      <translation>split a recorded WAV file into tracks at pauses (track and margin files, catalogue entries)</translation>
    </message>
    <message>
      <source>devices</source>
      <translation>devices</translation>
    </message>
    <message>
      <source>die Aufnahmegeräte mit Nummer, Beschreibung und Formaten zeigen (* = gewählt)</source>
      <translation>show the recording devices with number, description and formats (* = chosen)</translation>
    </message>
    <message>
      <source>--noise-level braucht eine Zahl größer als 0.</source>
      <translation>--noise-level needs a number greater than 0.</translation>
    </message>
    <message>
      <source>Das gewählte Aufnahmegerät (%1) ist nicht mehr vorhanden. Bitte unter Aufnahmegerät neu wählen.</source>
      <translation>The chosen recording device (%1) is no longer there. Please choose it again under Recording device.</translation>
    </message>
    <message>
      <source>Es ist kein Aufnahmegerät vorhanden. Bitte prüfen, ob der Tondienst (PulseAudio oder PipeWire) läuft und eine Tonquelle angeschlossen ist, und dann unter „Einstellungen“ → „Aufnahmegerät“ eines wählen.</source>
      <translation>There is no recording device. Please check that the sound service (PulseAudio or PipeWire) is running and a sound source is connected, then choose one under “Settings” → “Recording device”.</translation>
    </message>
    <message>
      <source>Das Aufnahmegerät %1 kann im gewählten Aufnahmeformat nicht aufnehmen.</source>
      <translation>The recording device %1 cannot record in the chosen recording format.</translation>
    </message>
    <message>
      <source>Das Aufnahmegerät %1 lässt sich nicht öffnen (Fehler %2).</source>
      <translation>The recording device %1 cannot be opened (error %2).</translation>
    </message>
    <message>
      <source>Das Aufnahmegerät %1 liefert keinen Ton mehr (Fehler %2). Die Aufnahme ist beendet; die fertigen Titel sind gespeichert.</source>
      <translation>The recording device %1 delivers no more sound (error %2). The recording has ended; the finished tracks are saved.</translation>
    </message>
    <message>
      <source>Die DBox antwortet nicht auf die Abfrage der Programminformation. Die Aufnahme läuft weiter; die Titel werden jetzt an Pausen oder mit „Titel trennen“ geteilt.</source>
      <translation>The DBox does not answer the request for programme information. The recording goes on; tracks are now split at pauses or with “Split track”.</translation>
    </message>
    <message>
      <source>Es wurde kein Aufnahmegerät gefunden, das mit 44,1 kHz in Stereo und 16 Bit aufnehmen kann. Aufnehmen ist nicht möglich.</source>
      <translation>No recording device was found that can record at 44.1 kHz in stereo with 16 bits. Recording is not possible.</translation>
    </message>
    <message>
      <source>Nicht genug Arbeitsspeicher für die Aufnahme: ein Teil der Aufnahme ist verloren gegangen.</source>
      <translation>Not enough memory for the recording: part of the recording has been lost.</translation>
    </message>
    <message>
      <source>record [--seconds N] [--service KANAL-ID] [--no-epg]</source>
      <translation>record [--seconds N] [--service CHANNEL-ID] [--no-epg]</translation>
    </message>
    <message>
      <source>ohne Fenster aufnehmen: vom gespeicherten Aufnahmegerät, Titel nach Programminformation oder Pausen, bis N Sekunden vergangen sind oder Strg+C</source>
      <translation>record without a window: from the stored recording device, tracks by programme information or pauses, until N seconds have passed or Ctrl+C</translation>
    </message>
    <message>
      <source>Aufnahme von %1 (%2)</source>
      <translation>Recording of %1 (%2)</translation>
    </message>
    <message>
      <source>Aufnahmeordner für die WAV-Dateien wählen</source>
      <translation>Choose the recording folder for the WAV files</translation>
    </message>
    <message>
      <source>Aktueller Titel</source>
      <translation>Current track</translation>
    </message>
    <message>
      <source>Diese Arbeitsoberfläche hat keinen Infobereich: „In den Infobereich“ ist nicht möglich, das Fenster lässt sich nur minimieren.</source>
      <translation>This desktop has no notification area: “To the notification area” is not possible, the window can only be minimised.</translation>
    </message>
    <message>
      <source>%1
Die Aufnahme wurde nicht gestartet.</source>
      <translation>%1
The recording was not started.</translation>
    </message>
    <message>
      <source>%1
Tracks: %2</source>
      <translation>%1
Tracks: %2</translation>
    </message>
    <message>
      <source>Kanalwerk (%1)
Tracks: %2 </source>
      <translation>Kanalwerk (%1)
Tracks: %2 </translation>
    </message>
    <message>
      <source>Kanalwerk
%1%2)</source>
      <translation>Kanalwerk
%1%2)</translation>
    </message>
    <message>
      <source>%1 - 1 Track</source>
      <translation>%1 - 1 track</translation>
    </message>
    <message>
      <source>%1 - %2 Tracks</source>
      <translation>%1 - %2 tracks</translation>
    </message>
    <message>
      <source>%1 MByte</source>
      <translation>%1 MB</translation>
    </message>
    <message>
      <source>Der Kopf von %1 nennt %2 Byte Audiodaten, dahinter stehen aber %3 Byte (so hinterlässt es eine abgebrochene Aufnahme). Geteilt wird alles, was in der Datei steht.</source>
      <translation>The header of %1 gives %2 bytes of audio data, but %3 bytes follow it (an interrupted recording leaves it so). Everything in the file is split.</translation>
    </message>
    <message>
      <source>%1 s</source>
      <translation>%1 s</translation>
    </message>
    <message>
      <source>Es läuft eine Aufnahme. Beim Beenden endet sie, und die letzten %1 s (der Titel, der gerade läuft) werden nicht gespeichert.</source>
      <translation>A recording is running. Quitting ends it, and the last %1 s (the track playing now) are not saved.</translation>
    </message>
    <message>
      <source>Die Sicherungsdatei der laufenden Aufnahme (%1) lässt sich nicht schreiben: %2
Die Aufnahme läuft weiter, ist aber bei einem Absturz nicht mehr geschützt.</source>
      <translation>The safety file of the running recording (%1) cannot be written: %2
The recording goes on but is no longer protected against a crash.</translation>
    </message>
    <message>
      <source>%1 (gerettet)</source>
      <translation>%1 (gerettet)</translation>
    </message>
    <message>
      <source>Eine abgebrochene Aufnahme wurde gerettet: „%1“ (%2 s) liegt jetzt als %3 in %4.</source>
      <translation>An interrupted recording was rescued: “%1” (%2 s) is now %3 in %4.</translation>
    </message>
    <message>
      <source>Die abgebrochene Aufnahme %1 ließ sich nicht retten: %2
Die Sicherungsdatei bleibt liegen; der nächste Start versucht es wieder.</source>
      <translation>The interrupted recording %1 could not be rescued: %2
The safety file stays; the next start tries again.</translation>
    </message>
    <message>
      <source>%1 gehört zu einer noch laufenden Aufnahme und bleibt unberührt.</source>
      <translation>%1 belongs to a recording still running and is left alone.</translation>
    </message>
    <message>
      <source>%1 ist keine lesbare Sicherungsdatei einer Aufnahme und bleibt unberührt.</source>
      <translation>%1 is not a readable safety file of a recording and is left alone.</translation>
    </message>
    <message>
      <source>In %1 liegt keine abgebrochene Aufnahme.</source>
      <translation>There is no interrupted recording in %1.</translation>
    </message>
    <message>
      <source>recover [ORDNER]</source>
      <translation>recover [FOLDER]</translation>
    </message>
    <message>
      <source>Aufnahmen retten, die ein abgestürztes oder beendetes Kanalwerk mitten im Titel hinterlassen hat (Titel „… (gerettet)“ mit Katalogeintrag)</source>
      <translation>rescue recordings that a crashed or killed Kanalwerk left in the middle of a track (tracks “… (gerettet)” with a catalogue entry)</translation>
    </message>
    <message>
      <source>%1 (nicht eingetragen)</source>
      <translation>%1 (not entered)</translation>
    </message>
    <message>
      <source>Der Titel „%1“ ließ sich nicht speichern: %2
Seine Aufnahme liegt ohne Katalogeintrag in %3. Teilen Sie diese Datei mit „kanalwerk split“ oder tragen Sie den Titel von Hand nach.</source>
      <translation>The track “%1” could not be saved: %2
Its recording lies without a catalogue entry in %3. Split this file with “kanalwerk split” or enter the track by hand.</translation>
    </message>
    <message>
      <source>Der Titel „%1“ ließ sich nicht speichern: %2
Auch als eigene Datei ließ er sich weder im Aufnahmeordner %3 noch in %4 ablegen; seine Aufnahme ist verloren. Prüfen Sie freien Platz und Schreibrechte des Aufnahmeordners.</source>
      <translation>The track “%1” could not be saved: %2
It could not be put aside as a file of its own either, neither in the recording folder %3 nor in %4; its recording is lost. Check the free space and write permissions of the recording folder.</translation>
    </message>
    <message>
      <source>ohne Namen</source>
      <translation>without a name</translation>
    </message>
    <message>
      <source>Von Hand getrennt, ein neuer Titel beginnt.</source>
      <translation>Split by hand, a new track begins.</translation>
    </message>
    <message>
      <source>Aufnahme beendet. Es wurde kein Titel gespeichert.</source>
      <translation>Recording ended. No track was saved.</translation>
    </message>
    <message>
      <source>Aufnahme beendet: %1 Titel in %2 gespeichert: %3</source>
      <translation>Recording ended. Saved in %2 (tracks: %1): %3</translation>
    </message>
    <message>
      <source>%1 und %2 weitere</source>
      <translation>%1 and %2 more</translation>
    </message>
    <message>
      <source>%1 (noch ohne Titelinformation)</source>
      <translation>%1 (no programme information yet)</translation>
    </message>
    <message>
      <source>Oben die Musiksender, deren Titelinformation Kanalwerk schon kennt; darunter die übrigen Radiosender der Kanalliste. Die Wahl schaltet die DBox auf den Sender um.</source>
      <translation>At the top the music services whose programme information Kanalwerk already knows; below them the other radio services of the channel list. Choosing one switches the DBox to it.</translation>
    </message>
    <message>
      <source>Keine Radiosender in der Kanalliste – im Fenster „Transponder“ mit „Übertragung → Von der DBox holen“ laden</source>
      <translation>No radio services in the channel list – load them in the “Transponder” window with “Transfer” → “Get from the DBox”</translation>
    </message>
    <message>
      <source>Die DBox wird auf „%1“ umgeschaltet …</source>
      <translation>Switching the DBox to “%1” …</translation>
    </message>
    <message>
      <source>Die DBox ließ sich nicht auf „%1“ umschalten; der bisherige Sender bleibt.</source>
      <translation>The DBox could not be switched to “%1”; the previous service stays.</translation>
    </message>
    <message>
      <source>In %1 gibt es keine services.xml.</source>
      <translation>There is no services.xml in %1.</translation>
    </message>
    <message>
      <source>Die Datei %1 konnte nicht gelesen werden.</source>
      <translation>The file %1 could not be read.</translation>
    </message>
    <message>
      <source>Sender neu: „%1“</source>
      <translation>New service: “%1”</translation>
    </message>
    <message>
      <source>Sender entfernt: „%1“</source>
      <translation>Service removed: “%1”</translation>
    </message>
    <message>
      <source>Sender umbenannt: „%1“ → „%2“</source>
      <translation>Service renamed: “%1” → “%2”</translation>
    </message>
    <message>
      <source>Bouquet neu: „%1“</source>
      <translation>New bouquet: “%1”</translation>
    </message>
    <message>
      <source>Bouquet entfernt: „%1“</source>
      <translation>Bouquet removed: “%1”</translation>
    </message>
    <message>
      <source>Bouquet umbenannt: „%1“ → „%2“</source>
      <translation>Bouquet renamed: “%1” → “%2”</translation>
    </message>
    <message>
      <source>Bouquets neu geordnet: %1</source>
      <translation>Bouquets reordered: %1</translation>
    </message>
    <message>
      <source>Bouquet „%1“: %2 neu, %3 entfernt</source>
      <translation>Bouquet “%1”: %2 new, %3 removed</translation>
    </message>
    <message>
      <source>Bouquet „%1“: %2 verschoben</source>
      <translation>Bouquet “%1”: %2 moved</translation>
    </message>
    <message>
      <source>Keine Änderungen gegenüber den Dateien auf der DBox.</source>
      <translation>No changes compared with the files on the DBox.</translation>
    </message>
    <message>
      <source>Das Schreiben ändert auf der DBox:</source>
      <translation>Writing changes on the DBox:</translation>
    </message>
    <message>
      <source>Sollen die Dateien jetzt auf die DBox geschrieben werden?</source>
      <translation>Write the files to the DBox now?</translation>
    </message>
    <message>
      <source>Es wird nichts geschrieben. Wählen Sie „Schreiben“, um die Dateien trotzdem neu auf die DBox zu schreiben.</source>
      <translation>Nothing is written. Choose “Write” to write the files to the DBox anew anyway.</translation>
    </message>
    <message>
      <source>%1 ist ein Ordner, keine Datei.</source>
      <translation>%1 is a folder, not a file.</translation>
    </message>
    <message>
      <source>Keine Berechtigung, die Datei %1 zu lesen.</source>
      <translation>No permission to read the file %1.</translation>
    </message>
    <message>
      <source>Die Datei %1 kann nicht gelesen werden.</source>
      <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
      <source>Das Dokument enthält kein Element.</source>
      <translation>The document contains no element.</translation>
    </message>
    <message>
      <source>Download</source>
      <translation>Download</translation>
    </message>
    <message>
      <source>Import</source>
      <translation>Import</translation>
    </message>
    <message>
      <source> Eintrag</source>
      <translation> entry</translation>
    </message>
    <message>
      <source> Einträge</source>
      <translation> entries</translation>
    </message>
    <message>
      <source>Senderlisten von der DBox holen</source>
      <translation>Get the channel lists from the DBox</translation>
    </message>
    <message>
      <source>Import von %1</source>
      <translation>Import of %1</translation>
    </message>
  </context>
  <context>
    <name>dbAufnahme</name>
    <message>
      <source>Pegel</source>
      <translation>Level</translation>
    </message>
    <message>
      <source>Titelfortschritt</source>
      <translation>Track progress</translation>
    </message>
    <message>
      <source>Genre:</source>
      <translation>Genre:</translation>
    </message>
    <message>
      <source>Interpret:</source>
      <translation>Artist:</translation>
    </message>
    <message>
      <source>Titel:</source>
      <translation>Title:</translation>
    </message>
    <message>
      <source>Album:</source>
      <translation>Album:</translation>
    </message>
    <message>
      <source>Jahr:</source>
      <translation>Year:</translation>
    </message>
    <message>
      <source>Aufnahme starten</source>
      <translation>Start recording</translation>
    </message>
    <message>
      <source>Titel behalten</source>
      <translation>Keep track</translation>
    </message>
    <message>
      <source>Titel automatisch behalten</source>
      <translation>Keep tracks automatically</translation>
    </message>
    <message>
      <source>Keine</source>
      <translation>None</translation>
    </message>
    <message>
      <source>Alle</source>
      <translation>All</translation>
    </message>
    <message>
      <source>Nach MP3-Bibliothek</source>
      <translation>By MP3 library</translation>
    </message>
    <message>
      <source>&amp;Einstellungen</source>
      <translation>&amp;Settings</translation>
    </message>
    <message>
      <source>&amp;Aufnahmeordner …</source>
      <translation>&amp;Recording folder …</translation>
    </message>
    <message>
      <source>MP3-&amp;Bibliothek …</source>
      <translation>MP3 &amp;library …</translation>
    </message>
    <message>
      <source>&amp;Datei</source>
      <translation>&amp;File</translation>
    </message>
    <message>
      <source>&amp;MP3 erstellen …</source>
      <translation>&amp;Make MP3 …</translation>
    </message>
    <message>
      <source>Titel trennen</source>
      <translation>Split track</translation>
    </message>
    <message>
      <source>E&amp;xtras</source>
      <translation>E&amp;xtras</translation>
    </message>
    <message>
      <source>Aufnahme&amp;gerät …</source>
      <translation>Recording &amp;device …</translation>
    </message>
    <message>
      <source>&amp;Musiksender-Liste leeren</source>
      <translation>&amp;Clear the music service list</translation>
    </message>
    <message>
      <source>Aktualisieren</source>
      <translation>Refresh</translation>
    </message>
    <message>
      <source>neu</source>
      <translation>new</translation>
    </message>
    <message>
      <source>schon im Katalog</source>
      <translation>already in the catalogue</translation>
    </message>
    <message>
      <source>In den &amp;Infobereich</source>
      <translation>To the &amp;notification area</translation>
    </message>
    <message>
      <source>&amp;Sender und Transponder</source>
      <translation>&amp;Services and transponders</translation>
    </message>
    <message>
      <source>&amp;Bouquets</source>
      <translation>&amp;Bouquets</translation>
    </message>
    <message>
      <source>&amp;Beenden</source>
      <translation>E&amp;xit</translation>
    </message>
    <message>
      <source>&amp;Wave-Editor …</source>
      <translation>&amp;Wave editor …</translation>
    </message>
    <message>
      <source>Kanalwerk beenden</source>
      <translation>Quit Kanalwerk</translation>
    </message>
    <message>
      <source>Ende</source>
      <translation>Exit</translation>
    </message>
    <message>
      <source>Informationen zum Interpreten im Internet</source>
      <translation>Information about the artist on the internet</translation>
    </message>
    <message>
      <source>Es ist noch kein Aufnahmeordner festgelegt. Bitte wählen Sie unter „Einstellungen“ → „Aufnahmeordner“ einen Ordner für die WAV-Dateien.</source>
      <translation>No recording folder has been set yet. Please choose a folder for the WAV files under “Settings” → “Recording folder”.</translation>
    </message>
    <message>
      <source>Stopp</source>
      <translation>Stop</translation>
    </message>
    <message>
      <source>Aufgenommene Titel: </source>
      <translation>Recorded tracks: </translation>
    </message>
    <message>
      <source>   –   Freier Speicher: </source>
      <translation>   –   Free space: </translation>
    </message>
    <message>
      <source>Reserve</source>
      <translation>Reserve</translation>
    </message>
    <message>
      <source>Titel werden an Pausen oder mit „Titel trennen“ geteilt.</source>
      <translation>Tracks are split at pauses or with “Split track”.</translation>
    </message>
    <message>
      <source>Keine Titelinformation vom Sender – </source>
      <translation>No track information from the service – </translation>
    </message>
    <message>
      <source>Aufnahme läuft.</source>
      <translation>Recording.</translation>
    </message>
    <message>
      <source>Der aktuelle Titel wird aufgenommen.</source>
      <translation>The current track is being recorded.</translation>
    </message>
    <message>
      <source>Warte auf den Anfang des nächsten Titels.</source>
      <translation>Waiting for the start of the next track.</translation>
    </message>
    <message>
      <source>Titelende: </source>
      <translation>Track end: </translation>
    </message>
    <message>
      <source>Pause erkannt, ein neuer Titel beginnt.</source>
      <translation>Pause detected, a new track begins.</translation>
    </message>
    <message>
      <source>Titelwechsel erkannt.</source>
      <translation>Track change detected.</translation>
    </message>
    <message>
      <source>Warte auf die Titelinformation des Senders …</source>
      <translation>Waiting for the service's track information …</translation>
    </message>
    <message>
      <source>Musiksender:</source>
      <translation>Music service:</translation>
    </message>
    <message>
      <source>Titeldauer: </source>
      <translation>Track length: </translation>
    </message>
    <message>
      <source>Radioaufnahme</source>
      <translation>Radio recording</translation>
    </message>
    <message>
      <source>&amp;Hilfe</source>
      <translation>&amp;Help</translation>
    </message>
    <message>
      <source>&amp;Info über Kanalwerk …</source>
      <translation>&amp;About Kanalwerk …</translation>
    </message>
    <message>
      <source>Die DBox liefert keine Zeit- oder Programminformation. Die Aufnahme wurde angehalten.</source>
      <translation>The DBox delivers no time or programme information. The recording has been stopped.</translation>
    </message>
    <message>
      <source>Programminformation wird geladen …</source>
      <translation>Loading programme information …</translation>
    </message>
    <message>
      <source>Der laufende Sender wurde in der Senderliste der DBox nicht gefunden.</source>
      <translation>The running service was not found in the DBox's service list.</translation>
    </message>
    <message>
      <source>Sollen alle gespeicherten Musiksender außer dem aktuellen aus der Liste gelöscht werden?</source>
      <translation>Delete all stored music services except the current one from the list?</translation>
    </message>
    <message>
      <source>Aufnahme &amp;beenden</source>
      <translation>&amp;Stop recording</translation>
    </message>
    <message>
      <source>Fenster &amp;wiederherstellen</source>
      <translation>&amp;Restore window</translation>
    </message>
    <message>
      <source>Es gibt keine aufgenommenen Titel, die bearbeitet werden können.</source>
      <translation>There are no recorded tracks that can be edited.</translation>
    </message>
    <message>
      <source>MP3-Erstellung läuft (</source>
      <translation>MP3 creation running (</translation>
    </message>
    <message>
      <source>Pufferüberlauf: Ein Teil der Aufnahme ist verloren gegangen. Dieser Titel wird nicht gespeichert.</source>
      <translation>Buffer overflow: part of the recording has been lost. This track is not saved.</translation>
    </message>
    <message>
      <source>Blues</source>
      <translation>Blues</translation>
    </message>
    <message>
      <source>Classic Rock</source>
      <translation>Classic Rock</translation>
    </message>
    <message>
      <source>Country</source>
      <translation>Country</translation>
    </message>
    <message>
      <source>Dance</source>
      <translation>Dance</translation>
    </message>
    <message>
      <source>Disco</source>
      <translation>Disco</translation>
    </message>
    <message>
      <source>Funk</source>
      <translation>Funk</translation>
    </message>
    <message>
      <source>Grunge</source>
      <translation>Grunge</translation>
    </message>
    <message>
      <source>Hip-Hop</source>
      <translation>Hip-Hop</translation>
    </message>
    <message>
      <source>Jazz</source>
      <translation>Jazz</translation>
    </message>
    <message>
      <source>Metal</source>
      <translation>Metal</translation>
    </message>
    <message>
      <source>New Age</source>
      <translation>New Age</translation>
    </message>
    <message>
      <source>Oldies</source>
      <translation>Oldies</translation>
    </message>
    <message>
      <source>Sonstiges</source>
      <translation>Other</translation>
    </message>
    <message>
      <source>Pop</source>
      <translation>Pop</translation>
    </message>
    <message>
      <source>R&amp;B</source>
      <translation>R&amp;B</translation>
    </message>
    <message>
      <source>Rap</source>
      <translation>Rap</translation>
    </message>
    <message>
      <source>Reggae</source>
      <translation>Reggae</translation>
    </message>
    <message>
      <source>Rock</source>
      <translation>Rock</translation>
    </message>
    <message>
      <source>Techno</source>
      <translation>Techno</translation>
    </message>
    <message>
      <source>Industrial</source>
      <translation>Industrial</translation>
    </message>
    <message>
      <source>Alternative</source>
      <translation>Alternative</translation>
    </message>
    <message>
      <source>Ska</source>
      <translation>Ska</translation>
    </message>
    <message>
      <source>Death Metal</source>
      <translation>Death Metal</translation>
    </message>
    <message>
      <source>Pranks</source>
      <translation>Pranks</translation>
    </message>
    <message>
      <source>Soundtrack</source>
      <translation>Soundtrack</translation>
    </message>
    <message>
      <source>Euro-Techno</source>
      <translation>Euro-Techno</translation>
    </message>
    <message>
      <source>Ambient</source>
      <translation>Ambient</translation>
    </message>
    <message>
      <source>Trip-Hop</source>
      <translation>Trip-Hop</translation>
    </message>
    <message>
      <source>Vocal</source>
      <translation>Vocal</translation>
    </message>
    <message>
      <source>Jazz+Funk</source>
      <translation>Jazz+Funk</translation>
    </message>
    <message>
      <source>Fusion</source>
      <translation>Fusion</translation>
    </message>
    <message>
      <source>Trance</source>
      <translation>Trance</translation>
    </message>
    <message>
      <source>Classical</source>
      <translation>Classical</translation>
    </message>
    <message>
      <source>Instrumental</source>
      <translation>Instrumental</translation>
    </message>
    <message>
      <source>Acid</source>
      <translation>Acid</translation>
    </message>
    <message>
      <source>House</source>
      <translation>House</translation>
    </message>
    <message>
      <source>Game</source>
      <translation>Game</translation>
    </message>
    <message>
      <source>Sound Clip</source>
      <translation>Sound Clip</translation>
    </message>
    <message>
      <source>Gospel</source>
      <translation>Gospel</translation>
    </message>
    <message>
      <source>Noise</source>
      <translation>Noise</translation>
    </message>
    <message>
      <source>Alternative Rock</source>
      <translation>Alternative Rock</translation>
    </message>
    <message>
      <source>Bass</source>
      <translation>Bass</translation>
    </message>
    <message>
      <source>Soul</source>
      <translation>Soul</translation>
    </message>
    <message>
      <source>Punk</source>
      <translation>Punk</translation>
    </message>
    <message>
      <source>Space</source>
      <translation>Space</translation>
    </message>
    <message>
      <source>Meditative</source>
      <translation>Meditative</translation>
    </message>
    <message>
      <source>Instrumental Pop</source>
      <translation>Instrumental Pop</translation>
    </message>
    <message>
      <source>Instrumental Rock</source>
      <translation>Instrumental Rock</translation>
    </message>
    <message>
      <source>Ethnic</source>
      <translation>Ethnic</translation>
    </message>
    <message>
      <source>Gothic</source>
      <translation>Gothic</translation>
    </message>
    <message>
      <source>Darkwave</source>
      <translation>Darkwave</translation>
    </message>
    <message>
      <source>Techno-Industrial</source>
      <translation>Techno-Industrial</translation>
    </message>
    <message>
      <source>Electronic</source>
      <translation>Electronic</translation>
    </message>
    <message>
      <source>Pop-Folk</source>
      <translation>Pop-Folk</translation>
    </message>
    <message>
      <source>Eurodance</source>
      <translation>Eurodance</translation>
    </message>
    <message>
      <source>Dream</source>
      <translation>Dream</translation>
    </message>
    <message>
      <source>Southern Rock</source>
      <translation>Southern Rock</translation>
    </message>
    <message>
      <source>Comedy</source>
      <translation>Comedy</translation>
    </message>
    <message>
      <source>Cult</source>
      <translation>Cult</translation>
    </message>
    <message>
      <source>Gangsta</source>
      <translation>Gangsta</translation>
    </message>
    <message>
      <source>Top 40</source>
      <translation>Top 40</translation>
    </message>
    <message>
      <source>Christian Rap</source>
      <translation>Christian Rap</translation>
    </message>
    <message>
      <source>Pop/Funk</source>
      <translation>Pop/Funk</translation>
    </message>
    <message>
      <source>Jungle</source>
      <translation>Jungle</translation>
    </message>
    <message>
      <source>Native American</source>
      <translation>Native American</translation>
    </message>
    <message>
      <source>Cabaret</source>
      <translation>Cabaret</translation>
    </message>
    <message>
      <source>New Wave</source>
      <translation>New Wave</translation>
    </message>
    <message>
      <source>Psychedelic</source>
      <translation>Psychedelic</translation>
    </message>
    <message>
      <source>Rave</source>
      <translation>Rave</translation>
    </message>
    <message>
      <source>Showtunes</source>
      <translation>Showtunes</translation>
    </message>
    <message>
      <source>Trailer</source>
      <translation>Trailer</translation>
    </message>
    <message>
      <source>Lo-Fi</source>
      <translation>Lo-Fi</translation>
    </message>
    <message>
      <source>Tribal</source>
      <translation>Tribal</translation>
    </message>
    <message>
      <source>Acid Punk</source>
      <translation>Acid Punk</translation>
    </message>
    <message>
      <source>Acid Jazz</source>
      <translation>Acid Jazz</translation>
    </message>
    <message>
      <source>Polka</source>
      <translation>Polka</translation>
    </message>
    <message>
      <source>Retro</source>
      <translation>Retro</translation>
    </message>
    <message>
      <source>Musical</source>
      <translation>Musical</translation>
    </message>
    <message>
      <source>Rock &amp; Roll</source>
      <translation>Rock &amp; Roll</translation>
    </message>
    <message>
      <source>Hard Rock</source>
      <translation>Hard Rock</translation>
    </message>
    <message>
      <source>Folk</source>
      <translation>Folk</translation>
    </message>
    <message>
      <source>Folk-Rock</source>
      <translation>Folk-Rock</translation>
    </message>
    <message>
      <source>National Folk</source>
      <translation>National Folk</translation>
    </message>
    <message>
      <source>Swing</source>
      <translation>Swing</translation>
    </message>
    <message>
      <source>Fast Fusion</source>
      <translation>Fast Fusion</translation>
    </message>
    <message>
      <source>Bebop</source>
      <translation>Bebop</translation>
    </message>
    <message>
      <source>Latin</source>
      <translation>Latin</translation>
    </message>
    <message>
      <source>Revival</source>
      <translation>Revival</translation>
    </message>
    <message>
      <source>Celtic</source>
      <translation>Celtic</translation>
    </message>
    <message>
      <source>Bluegrass</source>
      <translation>Bluegrass</translation>
    </message>
    <message>
      <source>Avantgarde</source>
      <translation>Avantgarde</translation>
    </message>
    <message>
      <source>Gothic Rock</source>
      <translation>Gothic Rock</translation>
    </message>
    <message>
      <source>Progressive Rock</source>
      <translation>Progressive Rock</translation>
    </message>
    <message>
      <source>Psychedelic Rock</source>
      <translation>Psychedelic Rock</translation>
    </message>
    <message>
      <source>Symphonic Rock</source>
      <translation>Symphonic Rock</translation>
    </message>
    <message>
      <source>Slow Rock</source>
      <translation>Slow Rock</translation>
    </message>
    <message>
      <source>Big Band</source>
      <translation>Big Band</translation>
    </message>
    <message>
      <source>Chorus</source>
      <translation>Chorus</translation>
    </message>
    <message>
      <source>Easy Listening</source>
      <translation>Easy Listening</translation>
    </message>
    <message>
      <source>Acoustic</source>
      <translation>Acoustic</translation>
    </message>
    <message>
      <source>Humour</source>
      <translation>Humour</translation>
    </message>
    <message>
      <source>Speech</source>
      <translation>Speech</translation>
    </message>
    <message>
      <source>Chanson</source>
      <translation>Chanson</translation>
    </message>
    <message>
      <source>Opera</source>
      <translation>Opera</translation>
    </message>
    <message>
      <source>Chamber Music</source>
      <translation>Chamber Music</translation>
    </message>
    <message>
      <source>Sonata</source>
      <translation>Sonata</translation>
    </message>
    <message>
      <source>Symphony</source>
      <translation>Symphony</translation>
    </message>
    <message>
      <source>Booty Bass</source>
      <translation>Booty Bass</translation>
    </message>
    <message>
      <source>Primus</source>
      <translation>Primus</translation>
    </message>
    <message>
      <source>Porn Groove</source>
      <translation>Porn Groove</translation>
    </message>
    <message>
      <source>Satire</source>
      <translation>Satire</translation>
    </message>
    <message>
      <source>Slow Jam</source>
      <translation>Slow Jam</translation>
    </message>
    <message>
      <source>Club</source>
      <translation>Club</translation>
    </message>
    <message>
      <source>Tango</source>
      <translation>Tango</translation>
    </message>
    <message>
      <source>Samba</source>
      <translation>Samba</translation>
    </message>
    <message>
      <source>Folklore</source>
      <translation>Folklore</translation>
    </message>
    <message>
      <source>Ballad</source>
      <translation>Ballad</translation>
    </message>
    <message>
      <source>Power Ballad</source>
      <translation>Power Ballad</translation>
    </message>
    <message>
      <source>Rhythmic Soul</source>
      <translation>Rhythmic Soul</translation>
    </message>
    <message>
      <source>Freestyle</source>
      <translation>Freestyle</translation>
    </message>
    <message>
      <source>Duet</source>
      <translation>Duet</translation>
    </message>
    <message>
      <source>Punk Rock</source>
      <translation>Punk Rock</translation>
    </message>
    <message>
      <source>Drum Solo</source>
      <translation>Drum Solo</translation>
    </message>
    <message>
      <source>A cappella</source>
      <translation>A cappella</translation>
    </message>
    <message>
      <source>Euro-House</source>
      <translation>Euro-House</translation>
    </message>
    <message>
      <source>Dance Hall</source>
      <translation>Dance Hall</translation>
    </message>
    <message>
      <source>Goa</source>
      <translation>Goa</translation>
    </message>
    <message>
      <source>Drum &amp; Bass</source>
      <translation>Drum &amp; Bass</translation>
    </message>
    <message>
      <source>Club-House</source>
      <translation>Club-House</translation>
    </message>
    <message>
      <source>Hardcore</source>
      <translation>Hardcore</translation>
    </message>
    <message>
      <source>Terror</source>
      <translation>Terror</translation>
    </message>
    <message>
      <source>Indie</source>
      <translation>Indie</translation>
    </message>
    <message>
      <source>BritPop</source>
      <translation>BritPop</translation>
    </message>
    <message>
      <source>Afro-Punk</source>
      <translation>Afro-Punk</translation>
    </message>
    <message>
      <source>Polsk Punk</source>
      <translation>Polsk Punk</translation>
    </message>
    <message>
      <source>Beat</source>
      <translation>Beat</translation>
    </message>
    <message>
      <source>Christian Gangsta Rap</source>
      <translation>Christian Gangsta Rap</translation>
    </message>
    <message>
      <source>Heavy Metal</source>
      <translation>Heavy Metal</translation>
    </message>
    <message>
      <source>Black Metal</source>
      <translation>Black Metal</translation>
    </message>
    <message>
      <source>Crossover</source>
      <translation>Crossover</translation>
    </message>
    <message>
      <source>Contemporary Christian</source>
      <translation>Contemporary Christian</translation>
    </message>
    <message>
      <source>Christian Rock</source>
      <translation>Christian Rock</translation>
    </message>
    <message>
      <source>Merengue</source>
      <translation>Merengue</translation>
    </message>
    <message>
      <source>Salsa</source>
      <translation>Salsa</translation>
    </message>
    <message>
      <source>Thrash Metal</source>
      <translation>Thrash Metal</translation>
    </message>
    <message>
      <source>Anime</source>
      <translation>Anime</translation>
    </message>
    <message>
      <source>JPop</source>
      <translation>JPop</translation>
    </message>
    <message>
      <source>Synthpop</source>
      <translation>Synthpop</translation>
    </message>
    <message>
      <source>Jahr</source>
      <translation>Year</translation>
    </message>
    <message>
      <source>Lieblingsinterpret</source>
      <translation>Favourite artist</translation>
    </message>
    <message>
      <source>Ähnliche Einträge im Katalog:</source>
      <translation>Similar entries in the catalogue:</translation>
    </message>
    <message>
      <source>Alle Titel dieses Interpreten anzeigen</source>
      <translation>Show all tracks of this artist</translation>
    </message>
    <message>
      <source>Die WAV-Datei konnte nicht geladen werden.</source>
      <translation>The WAV file could not be loaded.</translation>
    </message>
    <message>
      <source>Informationen zum Interpreten</source>
      <translation>Information about the artist</translation>
    </message>
  </context>
  <context>
    <name>dbBouquets</name>
    <message>
      <source>&amp;Datei</source>
      <translation>&amp;File</translation>
    </message>
    <message>
      <source>&amp;Sender bearbeiten</source>
      <translation>Edit &amp;services</translation>
    </message>
    <message>
      <source>B&amp;ouquets bearbeiten</source>
      <translation>Edit b&amp;ouquets</translation>
    </message>
    <message>
      <source>&amp;Importieren …</source>
      <translation>&amp;Import …</translation>
    </message>
    <message>
      <source>&amp;Exportieren</source>
      <translation>&amp;Export</translation>
    </message>
    <message>
      <source>&amp;Bouquets (bouquets.xml) …</source>
      <translation>&amp;Bouquets (bouquets.xml) …</translation>
    </message>
    <message>
      <source>&amp;Sender (services.xml) …</source>
      <translation>&amp;Services (services.xml) …</translation>
    </message>
    <message>
      <source>&amp;Radio aufnehmen …</source>
      <translation>&amp;Record radio …</translation>
    </message>
    <message>
      <source>Datenbank &amp;löschen …</source>
      <translation>&amp;Delete database …</translation>
    </message>
    <message>
      <source>&amp;Beenden</source>
      <translation>E&amp;xit</translation>
    </message>
    <message>
      <source>&amp;Bearbeiten</source>
      <translation>&amp;Edit</translation>
    </message>
    <message>
      <source>&amp;Neues Bouquet</source>
      <translation>&amp;New bouquet</translation>
    </message>
    <message>
      <source>Bouquet &amp;umbenennen</source>
      <translation>&amp;Rename bouquet</translation>
    </message>
    <message>
      <source>Bouquet &amp;löschen</source>
      <translation>&amp;Delete bouquet</translation>
    </message>
    <message>
      <source>&amp;Senderliste (alphabetisch)</source>
      <translation>&amp;Service list (alphabetical)</translation>
    </message>
    <message>
      <source>&amp;Übertragung</source>
      <translation>&amp;Transfer</translation>
    </message>
    <message>
      <source>Von der DBox &amp;holen</source>
      <translation>&amp;Get from the DBox</translation>
    </message>
    <message>
      <source>Reserve</source>
      <translation>Reserve</translation>
    </message>
    <message>
      <source>Auf die DBox &amp;schreiben</source>
      <translation>&amp;Write to the DBox</translation>
    </message>
    <message>
      <source>Verbindung &amp;testen</source>
      <translation>&amp;Test connection</translation>
    </message>
    <message>
      <source>&amp;Einstellungen …</source>
      <translation>&amp;Settings …</translation>
    </message>
    <message>
      <source>&amp;Optionen</source>
      <translation>&amp;Options</translation>
    </message>
    <message>
      <source>Leere Bouquets &amp;ausblenden</source>
      <translation>&amp;Hide empty bouquets</translation>
    </message>
    <message>
      <source>Leere Bouquets a&amp;nzeigen</source>
      <translation>Sho&amp;w empty bouquets</translation>
    </message>
    <message>
      <source>&amp;Hilfe</source>
      <translation>&amp;Help</translation>
    </message>
    <message>
      <source>&amp;Info über Kanalwerk …</source>
      <translation>&amp;About Kanalwerk …</translation>
    </message>
    <message>
      <source>&amp;Eigene Sender (myservices.xml) …</source>
      <translation>&amp;Own services (myservices.xml) …</translation>
    </message>
    <message>
      <source>Klicken Sie auf ein Bouquet, um seine Sender zu sehen. Mit gedrückter Strg-Taste bleiben mehrere Listen offen.</source>
      <translation>Click a bouquet to see its services. With the Ctrl key held, several lists stay open.</translation>
    </message>
    <message>
      <source>Das Bouquet konnte nicht gelöscht werden.</source>
      <translation>The bouquet could not be deleted.</translation>
    </message>
    <message>
      <source>DELETE FROM Bouquets WHERE ID = ?</source>
      <translation>DELETE FROM Bouquets WHERE ID = ?</translation>
    </message>
    <message>
      <source>Neues Bouquet</source>
      <translation>New bouquet</translation>
    </message>
    <message>
      <source>UPDATE Bouquets SET ID = -ID WHERE ID &lt; 0</source>
      <translation>UPDATE Bouquets SET ID = -ID WHERE ID &lt; 0</translation>
    </message>
    <message>
      <source>UPDATE Bouquets SET name = ?</source>
      <translation>UPDATE Bouquets SET name = ?</translation>
    </message>
    <message>
      <source> WHERE ID = ?</source>
      <translation> WHERE ID = ?</translation>
    </message>
    <message>
      <source>SELECT ID, name FROM Bouquets ORDER BY ID</source>
      <translation>SELECT ID, name FROM Bouquets ORDER BY ID</translation>
    </message>
    <message>
      <source>UPDATE Channel_Bouquets SET ID = -(ID + ?), Bouquet = Bouquet + ?</source>
      <translation>UPDATE Channel_Bouquets SET ID = -(ID + ?), Bouquet = Bouquet + ?</translation>
    </message>
    <message>
      <source> WHERE ID BETWEEN ? AND ?</source>
      <translation> WHERE ID BETWEEN ? AND ?</translation>
    </message>
    <message>
      <source>UPDATE Channel_Bouquets SET ID = -ID WHERE ID &lt; 0</source>
      <translation>UPDATE Channel_Bouquets SET ID = -ID WHERE ID &lt; 0</translation>
    </message>
    <message>
      <source>Das Bouquet konnte nicht angelegt werden.</source>
      <translation>The bouquet could not be created.</translation>
    </message>
    <message>
      <source>Export MyServices</source>
      <translation>Export MyServices</translation>
    </message>
    <message>
      <source>DELETE FROM Channel_Bouquets WHERE Bouquet = ?</source>
      <translation>DELETE FROM Channel_Bouquets WHERE Bouquet = ?</translation>
    </message>
    <message>
      <source>SELECT c.CNr AS ID, c.CNr, c.MyServices AS name, t.onid, c.service_id AS serviceID, t.id AS TID, (SELECT nullif(CAST(CAST(coalesce(s.position, s.SatcodxCode) AS INTEGER) AS TEXT), '0') FROM Satellites s WHERE s.Satellit = t.sat ORDER BY s.rowid LIMIT 1) AS sat_position, CAST(c.service_type AS INTEGER) AS serv, 5000 AS Bouquet FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr WHERE c.MyServices &lt;&gt; '' AND NOT EXISTS (SELECT 1 FROM Channel_Bouquets cb WHERE cb.CNr = c.CNr) ORDER BY c.CNr</source>
      <translation>SELECT c.CNr AS ID, c.CNr, c.MyServices AS name, t.onid, c.service_id AS serviceID, t.id AS TID, (SELECT nullif(CAST(CAST(coalesce(s.position, s.SatcodxCode) AS INTEGER) AS TEXT), '0') FROM Satellites s WHERE s.Satellit = t.sat ORDER BY s.rowid LIMIT 1) AS sat_position, CAST(c.service_type AS INTEGER) AS serv, 5000 AS Bouquet FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr WHERE c.MyServices &lt;&gt; '' AND NOT EXISTS (SELECT 1 FROM Channel_Bouquets cb WHERE cb.CNr = c.CNr) ORDER BY c.CNr</translation>
    </message>
    <message>
      <source>SELECT ID, CNr, Bouquet, serviceID, name, onid, service AS serv, tsid AS TID, sat_position FROM Channel_Bouquets ORDER BY ID</source>
      <translation>SELECT ID, CNr, Bouquet, serviceID, name, onid, service AS serv, tsid AS TID, sat_position FROM Channel_Bouquets ORDER BY ID</translation>
    </message>
    <message>
      <source>INSERT INTO Bouquets (ID, name) VALUES (?, ?)</source>
      <translation>INSERT INTO Bouquets (ID, name) VALUES (?, ?)</translation>
    </message>
    <message>
      <source>UPDATE Bouquets SET ID = -(ID + ?) WHERE ID BETWEEN ? AND ?</source>
      <translation>UPDATE Bouquets SET ID = -(ID + ?) WHERE ID BETWEEN ? AND ?</translation>
    </message>
    <message>
      <source>UPDATE Channel_Bouquets SET Bouquet = Bouquet + 1 WHERE Bouquet &gt;= ?</source>
      <translation>UPDATE Channel_Bouquets SET Bouquet = Bouquet + 1 WHERE Bouquet &gt;= ?</translation>
    </message>
    <message>
      <source>CREATE VIEW ID_Bouquets AS SELECT * FROM Channel_Bouquets ORDER BY ID </source>
      <translation>CREATE VIEW ID_Bouquets AS SELECT * FROM Channel_Bouquets ORDER BY ID </translation>
    </message>
  </context>
  <context>
    <name>dbBouquet</name>
    <message>
      <source>Die Datenbank wird beim Beenden gelöscht, mit allen Sendern, Bouquets und dem Titelkatalog. Kanalwerk wird dazu jetzt beendet. Beim nächsten Start wird eine neue, leere Datenbank angelegt.

Möchten Sie fortfahren?</source>
      <translation>The database will be deleted on exit, with all services, bouquets and the track catalogue. Kanalwerk will now quit for this. On the next start a new, empty database is created.

Do you want to continue?</translation>
    </message>
    <message>
      <source>Datenbank löschen</source>
      <translation>Delete database</translation>
    </message>
    <message>
      <source>SELECT b.ID AS Bouquet, b.name, cb.service AS serv FROM Bouquets b INNER JOIN Channel_Bouquets cb ON cb.Bouquet = b.ID GROUP BY b.ID, cb.service ORDER BY b.ID, cb.service</source>
      <translation>SELECT b.ID AS Bouquet, b.name, cb.service AS serv FROM Bouquets b INNER JOIN Channel_Bouquets cb ON cb.Bouquet = b.ID GROUP BY b.ID, cb.service ORDER BY b.ID, cb.service</translation>
    </message>
    <message>
      <source>SELECT coalesce(max(ID), 0) AS ID FROM Channel_Bouquets</source>
      <translation>SELECT coalesce(max(ID), 0) AS ID FROM Channel_Bouquets</translation>
    </message>
    <message>
      <source>SELECT coalesce(max(ID), 0) AS ID FROM Bouquets</source>
      <translation>SELECT coalesce(max(ID), 0) AS ID FROM Bouquets</translation>
    </message>
    <message>
      <source>SELECT ID, name FROM Channel_Bouquets WHERE Bouquet &gt;</source>
      <translation>SELECT ID, name FROM Channel_Bouquets WHERE Bouquet &gt;</translation>
    </message>
    <message>
      <source>SELECT c.service_id, t.id AS ID, t.onid, t.sat, c.service_type FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr WHERE c.CNr = </source>
      <translation>SELECT c.service_id, t.id AS ID, t.onid, t.sat, c.service_type FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr WHERE c.CNr = </translation>
    </message>
    <message>
      <source>Das Bouquet konnte nicht angelegt werden.</source>
      <translation>The bouquet could not be created.</translation>
    </message>
    <message>
      <source>Das Bouquet konnte nicht umbenannt werden.</source>
      <translation>The bouquet could not be renamed.</translation>
    </message>
    <message>
      <source>Die DBox konnte nicht auf diesen Sender umgeschaltet werden. Bitte prüfen Sie, ob sie eingeschaltet und erreichbar ist.</source>
      <translation>The DBox could not be switched to this service. Please check that it is switched on and can be reached.</translation>
    </message>
    <message>
      <source>Der Sender konnte nicht verschoben werden.</source>
      <translation>The service could not be moved.</translation>
    </message>
    <message>
      <source>Sender ohne Bouquet</source>
      <translation>Services without a bouquet</translation>
    </message>
    <message>
      <source> ORDER BY TNr</source>
      <translation> ORDER BY TNr</translation>
    </message>
    <message>
      <source>Dieses Bouquet enthält keine Sender.</source>
      <translation>This bouquet contains no services.</translation>
    </message>
    <message>
      <source>SELECT ID, CNr, Bouquet, serviceID, name, tsid, onid, sat_position, service FROM Channel_Bouquets ORDER BY ID</source>
      <translation>SELECT ID, CNr, Bouquet, serviceID, name, tsid, onid, sat_position, service FROM Channel_Bouquets ORDER BY ID</translation>
    </message>
  </context>
  <context>
    <name>dbChannellist</name>
    <message>
      <source>SELECT Bouquet, service AS Service, ID FROM Channel_Bouquets WHERE CNr = </source>
      <translation>SELECT Bouquet, service AS Service, ID FROM Channel_Bouquets WHERE CNr = </translation>
    </message>
    <message>
      <source>SELECT * FROM (SELECT CASE WHEN c.MyServices &lt;&gt; '' THEN c.MyServices ELSE c.name END AS name, b.name AS Bname, c.CNr AS CNr, cb.Bouquet AS ID, c.service_type AS service_type FROM Channels c LEFT JOIN Channel_Bouquets cb ON cb.CNr = c.CNr LEFT JOIN Bouquets b ON b.ID = cb.Bouquet) ORDER BY name COLLATE NOCASE, ID</source>
      <translation>SELECT * FROM (SELECT CASE WHEN c.MyServices &lt;&gt; '' THEN c.MyServices ELSE c.name END AS name, b.name AS Bname, c.CNr AS CNr, cb.Bouquet AS ID, c.service_type AS service_type FROM Channels c LEFT JOIN Channel_Bouquets cb ON cb.CNr = c.CNr LEFT JOIN Bouquets b ON b.ID = cb.Bouquet) ORDER BY name COLLATE NOCASE, ID</translation>
    </message>
    <message>
      <source>Senderliste (alphabetisch)</source>
      <translation>Service list (alphabetical)</translation>
    </message>
    <message>
      <source>TV</source>
      <translation>TV</translation>
    </message>
    <message>
      <source>Radio</source>
      <translation>Radio</translation>
    </message>
    <message>
      <source>Sender</source>
      <translation>Service</translation>
    </message>
    <message>
      <source>Bouquet</source>
      <translation>Bouquet</translation>
    </message>
  </context>
  <context>
    <name>dbChannels</name>
    <message>
      <source>Sender und Transponder</source>
      <translation>Services and transponders</translation>
    </message>
    <message>
      <source>Export MyServices</source>
      <translation>Export MyServices</translation>
    </message>
    <message>
      <source> AND t.onid = </source>
      <translation> AND t.onid = </translation>
    </message>
    <message>
      <source> AND t.sat = </source>
      <translation> AND t.sat = </translation>
    </message>
    <message>
      <source> AND (c.MyServices &lt;&gt; '' OR c.CNr IN (SELECT CNr FROM Channel_Bouquets))</source>
      <translation> AND (c.MyServices &lt;&gt; '' OR c.CNr IN (SELECT CNr FROM Channel_Bouquets))</translation>
    </message>
    <message>
      <source>SELECT t.TNr FROM Transponder t WHERE (t.id = </source>
      <translation>SELECT t.TNr FROM Transponder t WHERE (t.id = </translation>
    </message>
    <message>
      <source> AND CAST(c.service_type AS INTEGER) </source>
      <translation> AND CAST(c.service_type AS INTEGER) </translation>
    </message>
    <message>
      <source> ORDER BY c.CNr</source>
      <translation> ORDER BY c.CNr</translation>
    </message>
    <message>
      <source>UPDATE Channel_Bouquets SET name = </source>
      <translation>UPDATE Channel_Bouquets SET name = </translation>
    </message>
    <message>
      <source> WHERE CNr = </source>
      <translation> WHERE CNr = </translation>
    </message>
    <message>
      <source> ORDER BY ID</source>
      <translation> ORDER BY ID</translation>
    </message>
    <message>
      <source>Export Bouquets</source>
      <translation>Export Bouquets</translation>
    </message>
    <message>
      <source>Export Services</source>
      <translation>Export Services</translation>
    </message>
    <message>
      <source>DELETE FROM Transponder WHERE TNr IN (SELECT t.TNr FROM Transponder t WHERE t.id = </source>
      <translation>DELETE FROM Transponder WHERE TNr IN (SELECT t.TNr FROM Transponder t WHERE t.id = </translation>
    </message>
    <message>
      <source>UPDATE Channels SET MyServices = '' WHERE CNr = </source>
      <translation>UPDATE Channels SET MyServices = '' WHERE CNr = </translation>
    </message>
    <message>
      <source>DELETE FROM Channel_Bouquets WHERE CNr = </source>
      <translation>DELETE FROM Channel_Bouquets WHERE CNr = </translation>
    </message>
    <message>
      <source>UPDATE Channels SET MyServices = name WHERE CNr = </source>
      <translation>UPDATE Channels SET MyServices = name WHERE CNr = </translation>
    </message>
    <message>
      <source>Sender</source>
      <translation>Service</translation>
    </message>
    <message>
      <source>Eigener Name</source>
      <translation>Own name</translation>
    </message>
    <message>
      <source>Bitte wählen Sie zuerst einen Sender aus.</source>
      <translation>Please select a service first.</translation>
    </message>
    <message>
      <source>Die Senderliste dieses Transponders konnte nicht vollständig angezeigt werden.</source>
      <translation>The service list of this transponder could not be shown completely.</translation>
    </message>
    <message>
      <source>Der neue Name konnte nicht gespeichert werden.</source>
      <translation>The new name could not be saved.</translation>
    </message>
    <message>
      <source>Die Datenbank konnte nicht geöffnet werden.</source>
      <translation>The database could not be opened.</translation>
    </message>
    <message>
      <source>Die Datenbank konnte beim Beenden nicht komprimiert werden.</source>
      <translation>The database could not be compacted on exit.</translation>
    </message>
    <message>
      <source>Der Sender konnte nicht in die Auswahl übernommen werden.</source>
      <translation>The service could not be added to the selection.</translation>
    </message>
    <message>
      <source>Der Sender konnte nicht aus der Auswahl entfernt werden.</source>
      <translation>The service could not be removed from the selection.</translation>
    </message>
    <message>
      <source>SELECT c.service_id, c.name AS Channel, c.MyServices, t.onid, c.service_type, c.CNr FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr WHERE (t.id = </source>
      <translation>SELECT c.service_id, c.name AS Channel, c.MyServices, t.onid, c.service_type, c.CNr FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr WHERE (t.id = </translation>
    </message>
    <message>
      <source>UPDATE Channels SET MyServices = </source>
      <translation>UPDATE Channels SET MyServices = </translation>
    </message>
    <message>
      <source>QSQLITE</source>
      <translation>QSQLITE</translation>
    </message>
    <message>
      <source>SELECT SatcodxCode, Satellit FROM Satellites WHERE Diseqc &lt;&gt; '' ORDER BY Satellit</source>
      <translation>SELECT SatcodxCode, Satellit FROM Satellites WHERE Diseqc &lt;&gt; '' ORDER BY Satellit</translation>
    </message>
    <message>
      <source>Für diesen Satelliten sind keine Transponder vorhanden.</source>
      <translation>There are no transponders for this satellite.</translation>
    </message>
    <message>
      <source>Dieser Transponder enthält keine Sender des gewählten Typs.</source>
      <translation>This transponder contains no services of the chosen type.</translation>
    </message>
    <message>
      <source>SELECT Bouquet, service AS Service, ID FROM Channel_Bouquets WHERE CNr = </source>
      <translation>SELECT Bouquet, service AS Service, ID FROM Channel_Bouquets WHERE CNr = </translation>
    </message>
    <message>
      <source>Der Sender steht in keinem Bouquet.</source>
      <translation>The service is in no bouquet.</translation>
    </message>
    <message>
      <source>SELECT id AS Transp, onid AS NetID FROM Transponder WHERE sat = </source>
      <translation>SELECT id AS Transp, onid AS NetID FROM Transponder WHERE sat = </translation>
    </message>
    <message>
      <source>Radio</source>
      <translation>Radio</translation>
    </message>
    <message>
      <source>TV</source>
      <translation>TV</translation>
    </message>
    <message>
      <source>Radio und TV</source>
      <translation>Radio and TV</translation>
    </message>
    <message>
      <source>Die Senderliste wurde aktualisiert.</source>
      <translation>The service list has been updated.</translation>
    </message>
    <message>
      <source>Sollen die Änderungen jetzt auf die DBox geschrieben werden?</source>
      <translation>Write the changes to the DBox now?</translation>
    </message>
    <message>
      <source>Die Verbindung zur DBox wird geprüft …</source>
      <translation>Checking the connection to the DBox …</translation>
    </message>
    <message>
      <source>Eigene Namen ändern Sie in der rechten Spalte. Ein leerer Name nimmt den Sender aus der Auswahl.</source>
      <translation>Change own names in the right-hand column. An empty name takes the service out of the selection.</translation>
    </message>
    <message>
      <source>Auswählen</source>
      <translation>Select</translation>
    </message>
    <message>
      <source>Angeklickte Sender in die Auswahl übernehmen</source>
      <translation>Add clicked services to the selection</translation>
    </message>
    <message>
      <source>Angeklickte Sender aus der Auswahl entfernen</source>
      <translation>Remove clicked services from the selection</translation>
    </message>
    <message>
      <source>Auf der DBox zum angeklickten Sender umschalten</source>
      <translation>Switch the DBox to the clicked service</translation>
    </message>
    <message>
      <source>Reserve</source>
      <translation>Reserve</translation>
    </message>
    <message>
      <source>Satellit:</source>
      <translation>Satellite:</translation>
    </message>
    <message>
      <source>Sendertyp:</source>
      <translation>Service type:</translation>
    </message>
    <message>
      <source>&amp;Datei</source>
      <translation>&amp;File</translation>
    </message>
    <message>
      <source>&amp;Sender bearbeiten</source>
      <translation>Edit &amp;services</translation>
    </message>
    <message>
      <source>B&amp;ouquets bearbeiten</source>
      <translation>Edit b&amp;ouquets</translation>
    </message>
    <message>
      <source>&amp;Importieren …</source>
      <translation>&amp;Import …</translation>
    </message>
    <message>
      <source>&amp;Exportieren</source>
      <translation>&amp;Export</translation>
    </message>
    <message>
      <source>&amp;Bouquets (bouquets.xml) …</source>
      <translation>&amp;Bouquets (bouquets.xml) …</translation>
    </message>
    <message>
      <source>&amp;Sender (services.xml) …</source>
      <translation>&amp;Services (services.xml) …</translation>
    </message>
    <message>
      <source>&amp;Radio aufnehmen …</source>
      <translation>&amp;Record radio …</translation>
    </message>
    <message>
      <source>Datenbank &amp;löschen …</source>
      <translation>&amp;Delete database …</translation>
    </message>
    <message>
      <source>&amp;Beenden</source>
      <translation>E&amp;xit</translation>
    </message>
    <message>
      <source>&amp;Bearbeiten</source>
      <translation>&amp;Edit</translation>
    </message>
    <message>
      <source>In die Auswahl ü&amp;bernehmen</source>
      <translation>&amp;Add to the selection</translation>
    </message>
    <message>
      <source>Aus der Auswahl &amp;entfernen</source>
      <translation>&amp;Remove from the selection</translation>
    </message>
    <message>
      <source>&amp;Transponder löschen</source>
      <translation>Delete &amp;transponder</translation>
    </message>
    <message>
      <source>Auf der DBox &amp;umschalten</source>
      <translation>S&amp;witch on the DBox</translation>
    </message>
    <message>
      <source>Sender&amp;liste (alphabetisch)</source>
      <translation>Service &amp;list (alphabetical)</translation>
    </message>
    <message>
      <source>&amp;Übertragung</source>
      <translation>&amp;Transfer</translation>
    </message>
    <message>
      <source>Von der DBox &amp;holen</source>
      <translation>&amp;Get from the DBox</translation>
    </message>
    <message>
      <source>Auf die DBox &amp;schreiben</source>
      <translation>&amp;Write to the DBox</translation>
    </message>
    <message>
      <source>Verbindung &amp;testen</source>
      <translation>&amp;Test connection</translation>
    </message>
    <message>
      <source>&amp;Einstellungen …</source>
      <translation>&amp;Settings …</translation>
    </message>
    <message>
      <source>&amp;Hilfe</source>
      <translation>&amp;Help</translation>
    </message>
    <message>
      <source>&amp;Info über Kanalwerk …</source>
      <translation>&amp;About Kanalwerk …</translation>
    </message>
    <message>
      <source>&amp;Eigene Sender (myservices.xml) …</source>
      <translation>&amp;Own services (myservices.xml) …</translation>
    </message>
    <message>
      <source>Die Transponderliste konnte nicht geladen werden.</source>
      <translation>The transponder list could not be loaded.</translation>
    </message>
    <message>
      <source>Die Satellitenliste konnte nicht geladen werden.</source>
      <translation>The satellite list could not be loaded.</translation>
    </message>
    <message>
      <source>Der Transponder enthält noch Sender Ihrer Auswahl und kann nicht gelöscht werden.</source>
      <translation>The transponder still contains services of your selection and cannot be deleted.</translation>
    </message>
    <message>
      <source>Der Transponder konnte nicht gelöscht werden.</source>
      <translation>The transponder could not be deleted.</translation>
    </message>
    <message>
      <source>DELETE FROM Channels WHERE TNr IN (SELECT t.TNr FROM Transponder t WHERE t.id = </source>
      <translation>DELETE FROM Channels WHERE TNr IN (SELECT t.TNr FROM Transponder t WHERE t.id = </translation>
    </message>
  </context>
  <context>
    <name>dbDLprogress</name>
    <message>
      <source>Kanaldaten der DBox werden eingelesen …</source>
      <translation>Reading the DBox's channel data …</translation>
    </message>
    <message>
      <source>Beim Einlesen ist ein Fehler aufgetreten. </source>
      <translation>An error occurred while reading. </translation>
    </message>
    <message>
      <source>Zeile: </source>
      <translation>Line: </translation>
    </message>
    <message>
      <source>Spalte: </source>
      <translation>Column: </translation>
    </message>
    <message>
      <source>Text: </source>
      <translation>Text: </translation>
    </message>
    <message>
      <source>Datei: </source>
      <translation>File: </translation>
    </message>
    <message>
      <source>Dieser Satellit ist in der Datenbank nicht bekannt. Der Import wird beendet:</source>
      <translation>This satellite is not known in the database. The import ends:</translation>
    </message>
    <message>
      <source>Reserve</source>
      <translation>Reserve</translation>
    </message>
    <message>
      <source>Die Datei wird importiert …</source>
      <translation>Importing the file …</translation>
    </message>
    <message>
      <source>Abbrechen</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Die Datenbank enthält keine Sender, daher können keine Bouquets eingelesen werden. Der Import wird beendet.</source>
      <translation>The database holds no services, so no bouquets can be read. The import ends.</translation>
    </message>
    <message>
      <source>DELETE FROM Channels</source>
      <translation>DELETE FROM Channels</translation>
    </message>
    <message>
      <source>DELETE FROM Transponder</source>
      <translation>DELETE FROM Transponder</translation>
    </message>
    <message>
      <source>UPDATE Channel_Bouquets SET CNr = 0</source>
      <translation>UPDATE Channel_Bouquets SET CNr = 0</translation>
    </message>
    <message>
      <source>SELECT CNr, TNr, service_id, name, MyServices, service_type, channel_nr FROM Channels ORDER BY CNr</source>
      <translation>SELECT CNr, TNr, service_id, name, MyServices, service_type, channel_nr FROM Channels ORDER BY CNr</translation>
    </message>
    <message>
      <source>SELECT TNr, sat, id, onid FROM Transponder ORDER BY TNr</source>
      <translation>SELECT TNr, sat, id, onid FROM Transponder ORDER BY TNr</translation>
    </message>
    <message>
      <source>DELETE FROM Channel_Bouquets</source>
      <translation>DELETE FROM Channel_Bouquets</translation>
    </message>
    <message>
      <source>DELETE FROM Bouquets</source>
      <translation>DELETE FROM Bouquets</translation>
    </message>
    <message>
      <source>UPDATE Channel_Bouquets SET CNr = coalesce((SELECT c.CNr FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr WHERE c.service_id = Channel_Bouquets.serviceID AND t.onid = Channel_Bouquets.onid ORDER BY c.CNr LIMIT 1), 0)</source>
      <translation>UPDATE Channel_Bouquets SET CNr = coalesce((SELECT c.CNr FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr WHERE c.service_id = Channel_Bouquets.serviceID AND t.onid = Channel_Bouquets.onid ORDER BY c.CNr LIMIT 1), 0)</translation>
    </message>
    <message>
      <source>SELECT c.CNr, c.service_id, c.MyServices, c.service_type, t.onid FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr ORDER BY c.CNr</source>
      <translation>SELECT c.CNr, c.service_id, c.MyServices, c.service_type, t.onid FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr ORDER BY c.CNr</translation>
    </message>
    <message>
      <source>INSERT INTO Channel_Bouquets (ID, CNr, Bouquet, serviceID, name, tsid, onid, sat_position, service) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)</source>
      <translation>INSERT INTO Channel_Bouquets (ID, CNr, Bouquet, serviceID, name, tsid, onid, sat_position, service) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)</translation>
    </message>
    <message>
      <source>UPDATE Channel_Bouquets SET CNr = coalesce((SELECT c.CNr FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr WHERE c.service_id = Channel_Bouquets.serviceID AND t.onid = Channel_Bouquets.onid ORDER BY c.CNr LIMIT 1), 0), name = coalesce((SELECT c.MyServices FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr WHERE c.service_id = Channel_Bouquets.serviceID AND t.onid = Channel_Bouquets.onid ORDER BY c.CNr LIMIT 1), name)</source>
      <translation>UPDATE Channel_Bouquets SET CNr = coalesce((SELECT c.CNr FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr WHERE c.service_id = Channel_Bouquets.serviceID AND t.onid = Channel_Bouquets.onid ORDER BY c.CNr LIMIT 1), 0), name = coalesce((SELECT c.MyServices FROM Channels c INNER JOIN Transponder t ON t.TNr = c.TNr WHERE c.service_id = Channel_Bouquets.serviceID AND t.onid = Channel_Bouquets.onid ORDER BY c.CNr LIMIT 1), name)</translation>
    </message>
    <message>
      <source>DELETE FROM Channel_Bouquets WHERE CNr NOT IN (SELECT CNr FROM Channels)</source>
      <translation>DELETE FROM Channel_Bouquets WHERE CNr NOT IN (SELECT CNr FROM Channels)</translation>
    </message>
    <message>
      <source>Die Sender werden eingelesen …</source>
      <translation>Reading the services …</translation>
    </message>
    <message>
      <source>Die Bouquets werden eingelesen …</source>
      <translation>Reading the bouquets …</translation>
    </message>
    <message>
      <source>Die Dateien wurden auf die DBox übertragen. Damit die DBox die neuen Listen verwendet, starten Sie sie bitte neu.</source>
      <translation>The files have been transferred to the DBox. So that the DBox uses the new lists, please restart it.</translation>
    </message>
  </context>
  <context>
    <name>dbEinstellungen</name>
    <message>
      <source>Bitte eine Zahl von 0 bis 255 eingeben.</source>
      <translation>Please enter a number from 0 to 255.</translation>
    </message>
    <message>
      <source>Verbindung zur DBox</source>
      <translation>Connection to the DBox</translation>
    </message>
    <message>
      <source>Einstellungen</source>
      <translation>Settings</translation>
    </message>
    <message>
      <source>IP-Adresse der DBox:</source>
      <translation>IP address of the DBox:</translation>
    </message>
    <message>
      <source>Pfad der zapit-Dateien auf der DBox:</source>
      <translation>Path of the zapit files on the DBox:</translation>
    </message>
    <message>
      <source>Benutzername:</source>
      <translation>User name:</translation>
    </message>
    <message>
      <source>Passwort:</source>
      <translation>Password:</translation>
    </message>
    <message>
      <source>Pfad von satellites.xml und cables.xml auf der DBox:</source>
      <translation>Path of satellites.xml and cables.xml on the DBox:</translation>
    </message>
  </context>
  <context>
    <name>dbfrmAbout</name>
    <message>
      <source>Über Kanalwerk</source>
      <translation>About Kanalwerk</translation>
    </message>
    <message>
      <source>Kanalwerk bearbeitet die Kanal- und Bouquetlisten einer DBox-2 mit Neutrino und nimmt Radiosendungen als Titel auf.</source>
      <translation>Kanalwerk edits the channel and bouquet lists of a DBox-2 running Neutrino and records radio broadcasts as tracks.</translation>
    </message>
    <message>
      <source>Bitte vor der ersten Benutzung lesen</source>
      <translation>Please read before first use</translation>
    </message>
    <message>
      <source>Mit „Annehmen“ bestätigen Sie, dass Sie den Hinweis gelesen haben.</source>
      <translation>With “Accept” you confirm that you have read the notice.</translation>
    </message>
    <message>
      <source>Kanalwerk bearbeitet die Kanal- und Bouquetlisten Ihrer DBox-2 und schreibt sie auf den Receiver zurück. Legen Sie vor dem ersten Zurückschreiben eine Sicherung der Dateien services.xml und bouquets.xml an.

Aufnahmen aus dem Radioprogramm sind nur für den privaten Gebrauch bestimmt. Beachten Sie das Urheberrecht.

Die Software wird ohne jede Gewähr bereitgestellt.</source>
      <translation>Kanalwerk edits the channel and bouquet lists of your DBox-2 and writes them back to the receiver. Before writing back for the first time, make a backup of the files services.xml and bouquets.xml.

Recordings from radio programmes are for private use only. Respect copyright.

The software is provided without any warranty.</translation>
    </message>
    <message>
      <source>Ablehnen</source>
      <translation>Decline</translation>
    </message>
    <message>
      <source>Annehmen</source>
      <translation>Accept</translation>
    </message>
    <message>
      <source>Systeminformation</source>
      <translation>System information</translation>
    </message>
    <message>
      <source>kanalwerk.html</source>
      <translation>kanalwerk_en.html</translation>
    </message>
    <message>
      <source>Die vorhandene Datenbank dbox.mdb wurde auf den aktuellen Stand gebracht. Ihre Kanal- und Bouquetdaten bleiben erhalten.</source>
      <translation>The existing database dbox.mdb has been brought up to date. Your channel and bouquet data are kept.</translation>
    </message>
  </context>
  <context>
    <name>dbfrmDevices</name>
    <message>
      <source>Aufnahmegerät</source>
      <translation>Recording device</translation>
    </message>
    <message>
      <source>Eingabegerät:</source>
      <translation>Input device:</translation>
    </message>
    <message>
      <source>Aufnahmeformat:</source>
      <translation>Recording format:</translation>
    </message>
    <message>
      <source>Es wurde kein Aufnahmegerät gefunden, das mit 44,1 kHz in Stereo und 16 Bit aufnehmen kann. Kanalwerk wird beendet.</source>
      <translation>No recording device was found that can record at 44.1 kHz in stereo with 16 bits. Kanalwerk will quit.</translation>
    </message>
    <message>
      <source>Vor- und Nachlauf je Titel (Sekunden):</source>
      <translation>Lead-in and lead-out per track (seconds):</translation>
    </message>
    <message>
      <source>Die Aufnahmegeräte konnten nicht abgefragt werden:</source>
      <translation>The recording devices could not be queried:</translation>
    </message>
    <message>
      <source>11,025 kHz Mono 8 Bit</source>
      <translation>11.025 kHz mono 8 bit</translation>
    </message>
    <message>
      <source>11,025 kHz Stereo 8 Bit</source>
      <translation>11.025 kHz stereo 8 bit</translation>
    </message>
    <message>
      <source>11,025 kHz Mono 16 Bit</source>
      <translation>11.025 kHz mono 16 bit</translation>
    </message>
    <message>
      <source>11,025 kHz Stereo 16 Bit</source>
      <translation>11.025 kHz stereo 16 bit</translation>
    </message>
    <message>
      <source>22,05 kHz Mono 8 Bit</source>
      <translation>22.05 kHz mono 8 bit</translation>
    </message>
    <message>
      <source>22,05 kHz Stereo 8 Bit</source>
      <translation>22.05 kHz stereo 8 bit</translation>
    </message>
    <message>
      <source>22,05 kHz Mono 16 Bit</source>
      <translation>22.05 kHz mono 16 bit</translation>
    </message>
    <message>
      <source>22,05 kHz Stereo 16 Bit</source>
      <translation>22.05 kHz stereo 16 bit</translation>
    </message>
    <message>
      <source>44,1 kHz Mono 8 Bit</source>
      <translation>44.1 kHz mono 8 bit</translation>
    </message>
    <message>
      <source>44,1 kHz Stereo 8 Bit</source>
      <translation>44.1 kHz stereo 8 bit</translation>
    </message>
    <message>
      <source>44,1 kHz Mono 16 Bit</source>
      <translation>44.1 kHz mono 16 bit</translation>
    </message>
    <message>
      <source>44,1 kHz Stereo 16 Bit</source>
      <translation>44.1 kHz stereo 16 bit</translation>
    </message>
  </context>
  <context>
    <name>dbfrmExtern</name>
    <message>
      <source>Die Datei ist weder eine Bouquet- noch eine Sender- oder MyServices-Datei im zapit-Format.</source>
      <translation>The file is neither a bouquet nor a services nor a myservices file in zapit format.</translation>
    </message>
    <message>
      <source>Eine Datei mit diesem Namen gibt es bereits. Soll sie überschrieben werden?</source>
      <translation>A file with this name exists already. Overwrite it?</translation>
    </message>
    <message>
      <source>Laufwerk und Ordner:</source>
      <translation>Drive and folder:</translation>
    </message>
    <message>
      <source>Dateiname:</source>
      <translation>File name:</translation>
    </message>
    <message>
      <source>Importieren</source>
      <translation>Import</translation>
    </message>
    <message>
      <source>Die Datei ist unvollständig: Der Eintrag „</source>
      <translation>The file is incomplete: the entry “</translation>
    </message>
    <message>
      <source>“ fehlt. Sie wird nicht importiert.</source>
      <translation>” is missing. It is not imported.</translation>
    </message>
    <message>
      <source>Exportieren</source>
      <translation>Export</translation>
    </message>
    <message>
      <source>Abbrechen</source>
      <translation>Cancel</translation>
    </message>
  </context>
  <context>
    <name>dbfrmSub</name>
    <message>
      <source>&amp;Bearbeiten</source>
      <translation>&amp;Edit</translation>
    </message>
    <message>
      <source>Auf der DBox &amp;umschalten</source>
      <translation>S&amp;witch on the DBox</translation>
    </message>
    <message>
      <source>Aus dem Bouquet &amp;entfernen</source>
      <translation>&amp;Remove from the bouquet</translation>
    </message>
  </context>
  <context>
    <name>dbfrmVBLame</name>
    <message>
      <source>Die LAME-Bibliothek lame_enc.dll wurde weder im Systemordner noch im Programmordner gefunden. Ohne sie können keine MP3-Dateien erstellt werden.</source>
      <translation>The LAME library lame_enc.dll was found neither in the system folder nor in the program folder. Without it no MP3 files can be made.</translation>
    </message>
    <message>
      <source>MP3-Erstellung</source>
      <translation>MP3 creation</translation>
    </message>
    <message>
      <source>Voreinstellung:</source>
      <translation>Preset:</translation>
    </message>
    <message>
      <source>Ordner:</source>
      <translation>Folder:</translation>
    </message>
    <message>
      <source>Dateiname:</source>
      <translation>File name:</translation>
    </message>
    <message>
      <source>Zielordner und Namensmuster:</source>
      <translation>Target folder and name pattern:</translation>
    </message>
    <message>
      <source>WAV-Datei danach löschen</source>
      <translation>Delete the WAV file afterwards</translation>
    </message>
    <message>
      <source>Optionen</source>
      <translation>Options</translation>
    </message>
    <message>
      <source>Alle auswählen</source>
      <translation>Select all</translation>
    </message>
    <message>
      <source>Reserve</source>
      <translation>Reserve</translation>
    </message>
    <message>
      <source>Schließen</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>Genre</source>
      <translation>Genre</translation>
    </message>
    <message>
      <source>Interpret</source>
      <translation>Artist</translation>
    </message>
    <message>
      <source>Jahr</source>
      <translation>Year</translation>
    </message>
    <message>
      <source>Album</source>
      <translation>Album</translation>
    </message>
    <message>
      <source>Titel</source>
      <translation>Title</translation>
    </message>
    <message>
      <source>Lautstärke normalisieren</source>
      <translation>Normalise volume</translation>
    </message>
    <message>
      <source>Kurze Aussetzer entfernen</source>
      <translation>Remove short dropouts</translation>
    </message>
    <message>
      <source>Vorhandene MP3-Datei ersetzen</source>
      <translation>Replace an existing MP3 file</translation>
    </message>
    <message>
      <source>Aufgenommen</source>
      <translation>Recorded</translation>
    </message>
    <message>
      <source>WAV-Datei</source>
      <translation>WAV file</translation>
    </message>
    <message>
      <source>kein freier Dateiname</source>
      <translation>no free file name</translation>
    </message>
    <message>
      <source>wird erstellt …</source>
      <translation>being made …</translation>
    </message>
    <message>
      <source>WAV-Datei fehlt</source>
      <translation>WAV file missing</translation>
    </message>
    <message>
      <source>Unbekannt</source>
      <translation>Unknown</translation>
    </message>
    <message>
      <source>bereit</source>
      <translation>ready</translation>
    </message>
    <message>
      <source>MP3 erstellen</source>
      <translation>Make MP3</translation>
    </message>
    <message>
      <source>gelöscht</source>
      <translation>deleted</translation>
    </message>
    <message>
      <source>abgebrochen</source>
      <translation>cancelled</translation>
    </message>
    <message>
      <source>MP3-Erstellung </source>
      <translation>MP3 creation </translation>
    </message>
    <message>
      <source>Normalisieren </source>
      <translation>Normalising </translation>
    </message>
    <message>
      <source>Aussetzer zu lang</source>
      <translation>Dropout too long</translation>
    </message>
    <message>
      <source>Aussetzer entfernt: </source>
      <translation>Dropouts removed: </translation>
    </message>
    <message>
      <source>8-Bit-WAV, nicht erstellt</source>
      <translation>8-bit WAV, not made</translation>
    </message>
    <message>
      <source>ungültiger WAV-Kopf</source>
      <translation>invalid WAV header</translation>
    </message>
    <message>
      <source>Fertig</source>
      <translation>Done</translation>
    </message>
    <message>
      <source>Abbrechen</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Aussetzer entfernen </source>
      <translation>Removing dropouts </translation>
    </message>
    <message>
      <source>Diesen Titel löschen</source>
      <translation>Delete this track</translation>
    </message>
    <message>
      <source>Alle fehlenden löschen</source>
      <translation>Delete all missing</translation>
    </message>
    <message>
      <source>Wave-Editor</source>
      <translation>Wave editor</translation>
    </message>
    <message>
      <source>Die WAV-Datei dieses Titels wurde nicht gefunden. Soll der Titel aus dem Katalog gelöscht werden?</source>
      <translation>The WAV file of this track was not found. Delete the track from the catalogue?</translation>
    </message>
    <message>
      <source>Die MP3-Datei konnte nicht erstellt werden.</source>
      <translation>The MP3 file could not be made.</translation>
    </message>
    <message>
      <source>Filename</source>
      <translation>Filename</translation>
    </message>
  </context>
  <context>
    <name>dbfrmWaveEdit</name>
    <message>
      <source>Wave-Editor</source>
      <translation>Wave editor</translation>
    </message>
    <message>
      <source>Interpret:</source>
      <translation>Artist:</translation>
    </message>
    <message>
      <source>Titel:</source>
      <translation>Title:</translation>
    </message>
    <message>
      <source>Album:</source>
      <translation>Album:</translation>
    </message>
    <message>
      <source>Jahr:</source>
      <translation>Year:</translation>
    </message>
    <message>
      <source>Genre:</source>
      <translation>Genre:</translation>
    </message>
    <message>
      <source>Titeldaten</source>
      <translation>Track data</translation>
    </message>
    <message>
      <source>Anfang des Titels zeigen</source>
      <translation>Show the start of the track</translation>
    </message>
    <message>
      <source>Ende des Titels zeigen</source>
      <translation>Show the end of the track</translation>
    </message>
    <message>
      <source>Ganze Aufnahme zeigen</source>
      <translation>Show the whole recording</translation>
    </message>
    <message>
      <source>Auswahl zeigen</source>
      <translation>Show the selection</translation>
    </message>
    <message>
      <source>Schließen</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>Auswahl abspielen</source>
      <translation>Play the selection</translation>
    </message>
    <message>
      <source>Auswahl ausschneiden</source>
      <translation>Cut out the selection</translation>
    </message>
    <message>
      <source>Auswahl mit Stille füllen</source>
      <translation>Fill the selection with silence</translation>
    </message>
    <message>
      <source>Änderungen speichern</source>
      <translation>Save changes</translation>
    </message>
    <message>
      <source>Vorheriger Titel</source>
      <translation>Previous track</translation>
    </message>
    <message>
      <source>Nächster Titel</source>
      <translation>Next track</translation>
    </message>
    <message>
      <source>Stopp</source>
      <translation>Stop</translation>
    </message>
    <message>
      <source>Pause</source>
      <translation>Pause</translation>
    </message>
    <message>
      <source>Titel löschen (WAV-Datei und Katalogeintrag)</source>
      <translation>Delete track (WAV file and catalogue entry)</translation>
    </message>
    <message>
      <source>Sichtbaren Teil des Titels auswählen</source>
      <translation>Select the visible part of the track</translation>
    </message>
    <message>
      <source>normal</source>
      <translation>normal</translation>
    </message>
    <message>
      <source>bereits im Katalog</source>
      <translation>already in the catalogue</translation>
    </message>
    <message>
      <source>Reserve</source>
      <translation>Reserve</translation>
    </message>
    <message>
      <source>Wiedergabelautstärke</source>
      <translation>Playback volume</translation>
    </message>
    <message>
      <source>Informationen zum Interpreten im Internet</source>
      <translation>Information about the artist on the internet</translation>
    </message>
    <message>
      <source>Ähnliche Titel automatisch zeigen</source>
      <translation>Show similar tracks automatically</translation>
    </message>
    <message>
      <source>Der Titel wurde geändert. Sollen die Änderungen gespeichert werden?</source>
      <translation>The track has been changed. Save the changes?</translation>
    </message>
    <message>
      <source>Soll dieser Titel gelöscht werden? Die WAV-Datei und der Katalogeintrag werden entfernt.</source>
      <translation>Delete this track? The WAV file and the catalogue entry are removed.</translation>
    </message>
    <message>
      <source>Diesen Interpreten gibt es nicht im Katalog. Bitte wählen Sie einen Interpreten aus der Liste.</source>
      <translation>This artist is not in the catalogue. Please choose an artist from the list.</translation>
    </message>
    <message>
      <source>Vorlauf vor dem Titel – Strg + linke Maustaste setzt hier den Titelanfang</source>
      <translation>Lead-in before the track – Ctrl + left mouse button sets the track start here</translation>
    </message>
    <message>
      <source>Nachlauf nach dem Titel – Strg + rechte Maustaste setzt hier das Titelende</source>
      <translation>Lead-out after the track – Ctrl + right mouse button sets the track end here</translation>
    </message>
    <message>
      <source>Linke Maustaste: Anfang der Auswahl, rechte Maustaste: Ende der Auswahl</source>
      <translation>Left mouse button: start of the selection, right mouse button: end of the selection</translation>
    </message>
    <message>
      <source>Der Katalogeintrag zu diesem Titel wurde nicht gefunden.</source>
      <translation>The catalogue entry of this track was not found.</translation>
    </message>
    <message>
      <source>file &lt;&gt; 'ok' AND file &lt;&gt; 'WAV-Datei fehlt' AND file &lt;&gt; 'gelöscht'</source>
      <translation>file &lt;&gt; 'ok' AND file &lt;&gt; 'WAV file missing' AND file &lt;&gt; 'deleted'</translation>
    </message>
    <message>
      <source>Titel</source>
      <translation>Title</translation>
    </message>
    <message>
      <source>Album</source>
      <translation>Album</translation>
    </message>
    <message>
      <source>Jahr</source>
      <translation>Year</translation>
    </message>
    <message>
      <source>https://de.wikipedia.org/w/index.php?search=</source>
      <translation>https://en.wikipedia.org/w/index.php?search=</translation>
    </message>
  </context>
  <context>
    <name>dbmBouquet</name>
    <message>
      <source>Die Datenbank enthält noch keine Bouquets. Holen Sie die Kanallisten über „Übertragung“ → „Von der DBox holen“ oder lesen Sie sie über „Datei“ → „Importieren“ ein.</source>
      <translation>The database holds no bouquets yet. Get the channel lists with “Transfer” → “Get from the DBox” or read them in with “File” → “Import”.</translation>
    </message>
  </context>
  <context>
    <name>dbmp3Ordner</name>
    <message>
      <source>MP3-Ordner wählen</source>
      <translation>Choose MP3 folder</translation>
    </message>
    <message>
      <source>Laufwerk:</source>
      <translation>Drive:</translation>
    </message>
    <message>
      <source>Ordner:</source>
      <translation>Folder:</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Abbrechen</source>
      <translation>Cancel</translation>
    </message>
  </context>
  <context>
    <name>dbInit</name>
    <message>
      <source>Die Datenbank konnte nicht angelegt werden:</source>
      <translation>The database could not be created:</translation>
    </message>
    <message>
      <source>Radio verschlüsselt</source>
      <translation>Radio encrypted</translation>
    </message>
    <message>
      <source>Radio frei empfangbar (neu)</source>
      <translation>Radio free to air (new)</translation>
    </message>
    <message>
      <source>TV verschlüsselt</source>
      <translation>TV encrypted</translation>
    </message>
    <message>
      <source>TV frei empfangbar (neu)</source>
      <translation>TV free to air (new)</translation>
    </message>
    <message>
      <source>Die Datenbank wird angelegt …</source>
      <translation>Creating the database …</translation>
    </message>
    <message>
      <source>Die Datenbank wurde neu angelegt.</source>
      <translation>The database has been created anew.</translation>
    </message>
    <message>
      <source>Die Datenbank konnte nicht auf den aktuellen Stand gebracht werden:</source>
      <translation>The database could not be brought up to date:</translation>
    </message>
  </context>
  <context>
    <name>dbInternet_Prozeduren</name>
    <message>
      <source>Es ist keine IP-Adresse der DBox eingetragen. Bitte tragen Sie sie unter „Einstellungen“ ein.</source>
      <translation>No IP address of the DBox has been entered. Please enter it under “Settings”.</translation>
    </message>
    <message>
      <source>Die Verbindung zur DBox wird geprüft …</source>
      <translation>Checking the connection to the DBox …</translation>
    </message>
    <message>
      <source>Verbindung geschlossen</source>
      <translation>Connection closed</translation>
    </message>
    <message>
      <source>Verbindung geöffnet</source>
      <translation>Connection open</translation>
    </message>
    <message>
      <source>Wartet auf eine Verbindung</source>
      <translation>Waiting for a connection</translation>
    </message>
    <message>
      <source>Unbekannter Zustand</source>
      <translation>Unknown state</translation>
    </message>
    <message>
      <source>Rechnername wird aufgelöst</source>
      <translation>Resolving host name</translation>
    </message>
    <message>
      <source>Rechnername aufgelöst</source>
      <translation>Host name resolved</translation>
    </message>
    <message>
      <source>Verbindungsaufbau – die DBox hat nicht rechtzeitig geantwortet</source>
      <translation>Connecting – the DBox did not answer in time</translation>
    </message>
    <message>
      <source>Verbunden</source>
      <translation>Connected</translation>
    </message>
    <message>
      <source>Verbindung wird geschlossen</source>
      <translation>Closing connection</translation>
    </message>
    <message>
      <source>Verbindungsfehler</source>
      <translation>Connection error</translation>
    </message>
    <message>
      <source>FTP-Verbindung fehlgeschlagen</source>
      <translation>FTP connection failed</translation>
    </message>
    <message>
      <source>Die Datei services.xml konnte auf der DBox nicht gelesen werden. Bitte prüfen Sie den Pfad der zapit-Dateien in den Einstellungen.</source>
      <translation>The file services.xml could not be read on the DBox. Please check the path of the zapit files in the settings.</translation>
    </message>
    <message>
      <source>Die DBox antwortet nicht. Bitte prüfen Sie, ob sie eingeschaltet ist und die IP-Adresse in den Einstellungen stimmt.</source>
      <translation>The DBox does not answer. Please check that it is switched on and that the IP address in the settings is right.</translation>
    </message>
    <message>
      <source>Die DBox antwortet nicht.</source>
      <translation>The DBox does not answer.</translation>
    </message>
    <message>
      <source>Diagnose:</source>
      <translation>Diagnosis:</translation>
    </message>
    <message>
      <source>Schließen</source>
      <translation>Close</translation>
    </message>
    <message>
      <source>Die Verbindung zur DBox funktioniert.</source>
      <translation>The connection to the DBox works.</translation>
    </message>
    <message>
      <source>Der Verbindungstest ist noch nicht abgeschlossen.</source>
      <translation>The connection test has not finished yet.</translation>
    </message>
    <message>
      <source>Verbindung zur DBox</source>
      <translation>Connection to the DBox</translation>
    </message>
    <message>
      <source>Einzelheiten anzeigen</source>
      <translation>Show details</translation>
    </message>
    <message>
      <source>Ping an die DBox wird gesendet …</source>
      <translation>Sending a ping to the DBox …</translation>
    </message>
  </context>
  <context>
    <name>dbLibrary</name>
    <message>
      <source>MP3-Bibliothek</source>
      <translation>MP3 library</translation>
    </message>
    <message>
      <source>Sammlung einlesen</source>
      <translation>Read collection</translation>
    </message>
    <message>
      <source>Interpreten</source>
      <translation>Artists</translation>
    </message>
    <message>
      <source>Lieblingsinterpreten (angehakt):</source>
      <translation>Favourite artists (ticked):</translation>
    </message>
    <message>
      <source>Neuer Interpret:</source>
      <translation>New artist:</translation>
    </message>
    <message>
      <source>Unterordner einbeziehen</source>
      <translation>Include subfolders</translation>
    </message>
    <message>
      <source>Einlesen starten</source>
      <translation>Start reading</translation>
    </message>
    <message>
      <source>Alle auswählen</source>
      <translation>Select all</translation>
    </message>
    <message>
      <source>Keinen auswählen</source>
      <translation>Select none</translation>
    </message>
    <message>
      <source>Katalog aufräumen</source>
      <translation>Clean up catalogue</translation>
    </message>
    <message>
      <source>Alle Titel ausgewählter Interpreten</source>
      <translation>All tracks of selected artists</translation>
    </message>
    <message>
      <source>Neue Titel ausgewählter Interpreten</source>
      <translation>New tracks of selected artists</translation>
    </message>
    <message>
      <source>Aktualisieren</source>
      <translation>Refresh</translation>
    </message>
    <message>
      <source>Auswahl laden</source>
      <translation>Load selection</translation>
    </message>
    <message>
      <source>Interpreten hinzufügen</source>
      <translation>Add artists</translation>
    </message>
    <message>
      <source>Auswahl sichern</source>
      <translation>Save selection</translation>
    </message>
    <message>
      <source>Alle neuen Titel</source>
      <translation>All new tracks</translation>
    </message>
    <message>
      <source>Automatisch behalten (Option „Nach MP3-Bibliothek“)</source>
      <translation>Keep automatically (option “By MP3 library”)</translation>
    </message>
    <message>
      <source>Sollen alle eingelesenen und bereits umgewandelten Titel sowie die Interpreten ohne Titel aus dem Katalog gelöscht werden? Aufgenommene Titel, deren WAV-Datei noch vorhanden ist, bleiben erhalten.</source>
      <translation>Delete all read and already converted tracks, and the artists without tracks, from the catalogue? Recorded tracks whose WAV file is still there are kept.</translation>
    </message>
    <message>
      <source>Soll die aktuelle Auswahl der Lieblingsinterpreten vorher in der Datei favorites.xml gesichert werden?</source>
      <translation>Save the current selection of favourite artists in the file favorites.xml first?</translation>
    </message>
    <message>
      <source>Gelesene Dateien: </source>
      <translation>Files read: </translation>
    </message>
    <message>
      <source>   Neue Titel: </source>
      <translation>   New tracks: </translation>
    </message>
    <message>
      <source>In diesem Ordner wurden keine MP3-Dateien mit Interpret und Titel gefunden.</source>
      <translation>No MP3 files with artist and title were found in this folder.</translation>
    </message>
    <message>
      <source>Das Laufwerk ist nicht bereit.</source>
      <translation>The drive is not ready.</translation>
    </message>
    <message>
      <source>Die gesicherte Auswahl ersetzt die aktuelle Auswahl der Lieblingsinterpreten. Fortfahren?</source>
      <translation>The saved selection replaces the current selection of favourite artists. Continue?</translation>
    </message>
    <message>
      <source>Die Auswahl der Lieblingsinterpreten wurde im Ordner
</source>
      <translation>The selection of favourite artists was saved in the folder
</translation>
    </message>
    <message>
      <source>
in der Datei favorites.xml gesichert.</source>
      <translation>
in the file favorites.xml.</translation>
    </message>
  </context>
  <context>
    <name>dbSoftwareUL</name>
    <message>
      <source>Software-Aktualisierung</source>
      <translation>Software update</translation>
    </message>
    <message>
      <source>Installierte Version:</source>
      <translation>Installed version:</translation>
    </message>
    <message>
      <source>Verfügbare Version:</source>
      <translation>Available version:</translation>
    </message>
    <message>
      <source>Nach Aktualisierungen suchen</source>
      <translation>Check for updates</translation>
    </message>
    <message>
      <source>Aktualisierung herunterladen</source>
      <translation>Download update</translation>
    </message>
    <message>
      <source>Sie verwenden bereits die neueste Version von Kanalwerk.</source>
      <translation>You are already using the newest version of Kanalwerk.</translation>
    </message>
    <message>
      <source>Eine neue Version von Kanalwerk ist verfügbar. Möchten Sie sie jetzt herunterladen?</source>
      <translation>A new version of Kanalwerk is available. Download it now?</translation>
    </message>
    <message>
      <source>Die Aktualisierung wird heruntergeladen …</source>
      <translation>Downloading the update …</translation>
    </message>
    <message>
      <source>Die Aktualisierung konnte nicht heruntergeladen werden.</source>
      <translation>The update could not be downloaded.</translation>
    </message>
    <message>
      <source>Die Aktualisierung wurde heruntergeladen. Bitte beenden Sie Kanalwerk und starten Sie die Installation.</source>
      <translation>The update has been downloaded. Please quit Kanalwerk and start the installation.</translation>
    </message>
    <message>
      <source>Der Server für Aktualisierungen ist nicht erreichbar. Bitte prüfen Sie die Internetverbindung.</source>
      <translation>The update server cannot be reached. Please check the internet connection.</translation>
    </message>
    <message>
      <source>Schließen</source>
      <translation>Close</translation>
    </message>
  </context>
  <context>
    <name>dbXML_Konvertieren</name>
    <message>
      <source>Sollen vor dem Export alle Sender, die in keinem Bouquet stehen, aus Ihrer Senderauswahl genommen werden?

Ja: Nur Sender aus Bouquets bleiben in der Auswahl.
Nein: Die Auswahl bleibt, wie sie ist.
Abbrechen: Es wird nichts exportiert.</source>
      <translation>Before exporting, take all services that are in no bouquet out of your service selection?

Yes: only services from bouquets stay in the selection.
No: the selection stays as it is.
Cancel: nothing is exported.</translation>
    </message>
    <message>
      <source>Sender exportieren</source>
      <translation>Export services</translation>
    </message>
    <message>
      <source>Die Datenbank enthält keine Sender. Bitte holen Sie zuerst die Kanallisten von der DBox oder importieren Sie eine Datei.</source>
      <translation>The database holds no services. Please get the channel lists from the DBox first or import a file.</translation>
    </message>
    <message>
      <source>Reserve</source>
      <translation>Reserve</translation>
    </message>
    <message>
      <source>UPDATE Channels SET MyServices = '' WHERE CNr NOT IN (SELECT CNr FROM Channel_Bouquets)</source>
      <translation>UPDATE Channels SET MyServices = '' WHERE CNr NOT IN (SELECT CNr FROM Channel_Bouquets)</translation>
    </message>
    <message>
      <source>SELECT * FROM Transponder WHERE sat = ? ORDER BY TNr</source>
      <translation>SELECT * FROM Transponder WHERE sat = ? ORDER BY TNr</translation>
    </message>
    <message>
      <source>Die Dateien werden zur DBox übertragen …</source>
      <translation>Transferring the files to the DBox …</translation>
    </message>
    <message>
      <source>

Ja: Sender und Bouquets von der DBox übernehmen.
Nein: Nur die Sender neu einlesen, Ihre Bouquets bleiben erhalten.
Abbrechen: Nichts einlesen.</source>
      <translation>

Yes: take services and bouquets from the DBox.
No: read only the services anew, your bouquets are kept.
Cancel: read nothing.</translation>
    </message>
    <message>
      <source>Die Datenbank enthält bereits Sender und Bouquets.

Sollen die vorhandenen Bouquets ersetzt werden?</source>
      <translation>The database already holds services and bouquets.

Replace the existing bouquets?</translation>
    </message>
    <message>
      <source>SELECT 1 FROM Channels LIMIT 1</source>
      <translation>SELECT 1 FROM Channels LIMIT 1</translation>
    </message>
    <message>
      <source>Kanaldaten einlesen</source>
      <translation>Read channel data</translation>
    </message>
    <message>
      <source>Der Import wurde abgebrochen, die Datenbank bleibt unverändert.</source>
      <translation>The import was cancelled, the database stays unchanged.</translation>
    </message>
    <message>
      <source>Die Datei wurde gespeichert.</source>
      <translation>The file has been saved.</translation>
    </message>
    <message>
      <source>Die Senderliste wird geschrieben …</source>
      <translation>Writing the service list …</translation>
    </message>
    <message>
      <source>Die Bouquets werden geschrieben …</source>
      <translation>Writing the bouquets …</translation>
    </message>
    <message>
      <source>Wählen Sie oben einen Sendertyp und einen Satelliten. Ist die Liste leer, holen Sie die Kanallisten über „Übertragung“ → „Von der DBox holen“.</source>
      <translation>Choose a service type and a satellite at the top. If the list is empty, get the channel lists with “Transfer” → “Get from the DBox”.</translation>
    </message>
    <message>
      <source>Für diesen Satelliten sind keine Transponder vorhanden. Der Export wird beendet.</source>
      <translation>There are no transponders for this satellite. The export ends.</translation>
    </message>
    <message>
      <source>Der Export wurde abgebrochen.</source>
      <translation>The export was cancelled.</translation>
    </message>
    <message>
      <source>Die Datei ist keine gültige zapit-Datei.</source>
      <translation>The file is not a valid zapit file.</translation>
    </message>
    <message>
      <source>Der Export ist abgeschlossen.</source>
      <translation>The export is complete.</translation>
    </message>
    <message>
      <source>SELECT t.sat AS Satellit, s.Diseqc AS Diseqc, s.position AS Position, s.rowid AS SatRow FROM (SELECT sat, min(TNr) AS FirstTNr FROM Transponder GROUP BY sat) t LEFT JOIN Satellites s ON s.rowid = (SELECT s2.rowid FROM Satellites s2 WHERE rtrim(s2.Satellit) = rtrim(t.sat) ORDER BY s2.rowid LIMIT 1) ORDER BY t.FirstTNr</source>
      <translation>SELECT t.sat AS Satellit, s.Diseqc AS Diseqc, s.position AS Position, s.rowid AS SatRow FROM (SELECT sat, min(TNr) AS FirstTNr FROM Transponder GROUP BY sat) t LEFT JOIN Satellites s ON s.rowid = (SELECT s2.rowid FROM Satellites s2 WHERE rtrim(s2.Satellit) = rtrim(t.sat) ORDER BY s2.rowid LIMIT 1) ORDER BY t.FirstTNr</translation>
    </message>
  </context>
</TS>
