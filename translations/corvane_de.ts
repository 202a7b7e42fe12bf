<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Activity</name>
    <message>
        <source>ETA: Done</source>
        <translation>Restzeit: fertig</translation>
    </message>
    <message>
        <source>its name holds a line feed</source>
        <translation>der Name enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>der Name ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>its name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>its name holds a &quot;/&quot; or &quot;\&quot;</source>
        <translation>der Name enthält „/“ oder „\“</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>Left out of the queue (%1): %2</source>
        <translation>Nicht in die Warteschlange aufgenommen (%1): %2</translation>
    </message>
    <message>
        <source>Left out of the HTTP listing (a link to its name would lead elsewhere): %1</source>
        <translation>Nicht in die HTTP-Liste aufgenommen (ein Link auf den Namen würde woandershin führen): %1</translation>
    </message>
    <message>
        <source>HTTP Server crashed: %1</source>
        <translation>HTTP-Server abgestürzt: %1</translation>
    </message>
    <message>
        <source>Too many connections at once (from %1); turning further ones away until some close</source>
        <translation>Zu viele gleichzeitige Verbindungen (von %1); weitere werden abgewiesen, bis einige geschlossen sind</translation>
    </message>
    <message>
        <source>Error serving %1: %2</source>
        <translation>Fehler beim Bereitstellen von %1: %2</translation>
    </message>
    <message>
        <source>Starting transfer: %1</source>
        <translation>Übertragung beginnt: %1</translation>
    </message>
    <message>
        <source>the client accepted no data for %1 s</source>
        <translation>der Client hat %1 s lang keine Daten angenommen</translation>
    </message>
    <message>
        <source>Sending %1: %2 MB session...</source>
        <translation>%1 wird gesendet: %2 MB in dieser Sitzung...</translation>
    </message>
    <message>
        <source>Finished sending: %1</source>
        <translation>Senden abgeschlossen: %1</translation>
    </message>
    <message>
        <source>HTTP server listening on port %1, but this computer has no local network address: connect it to the console&apos;s network to serve</source>
        <translation>HTTP-Server wartet auf Port %1, aber dieser Computer hat keine lokale Netzwerkadresse: Verbinden Sie ihn mit dem Netzwerk der Konsole, um Dateien bereitzustellen</translation>
    </message>
    <message>
        <source>HTTP server running at %1</source>
        <translation>HTTP-Server läuft unter %1</translation>
    </message>
    <message>
        <source>In DBI&apos;s dbi.config, under [Network sources], add: %1</source>
        <translation>In der dbi.config von DBI unter [Network sources] hinzufügen: %1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>ein Lesevorgang ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>eine leere Datei</translation>
    </message>
    <message>
        <source>zeros</source>
        <translation>nur Nullbytes</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>ein ZIP-Archiv</translation>
    </message>
    <message>
        <source>a PFS0 container (an .nsp under another name)</source>
        <translation>ein PFS0-Container (eine .nsp unter anderem Namen)</translation>
    </message>
    <message>
        <source>a game-card image (an .xci under another name)</source>
        <translation>ein Spielkarten-Abbild (eine .xci unter anderem Namen)</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>eine HTML-Seite</translation>
    </message>
    <message>
        <source>unknown data</source>
        <translation>unbekannte Daten</translation>
    </message>
    <message>
        <source>a damaged header (no %1 where it must be)</source>
        <translation>ein beschädigter Header (%1 fehlt an der erwarteten Stelle)</translation>
    </message>
    <message>
        <source>a damaged header (%1 claims %2 entries and a %3 name table)</source>
        <translation>ein beschädigter Header (%1 gibt %2 Einträge und eine Namenstabelle von %3 an)</translation>
    </message>
    <message>
        <source>a damaged header (the name of entry %1 of %2 lies outside its table)</source>
        <translation>ein beschädigter Header (%2: der Name von Eintrag %1 liegt außerhalb seiner Tabelle)</translation>
    </message>
    <message>
        <source>a damaged header (entry %1 of %2 ends past any file)</source>
        <translation>ein beschädigter Header (%2: Eintrag %1 endet hinter jedem möglichen Dateiende)</translation>
    </message>
    <message>
        <source>the container</source>
        <translation>der Container</translation>
    </message>
    <message>
        <source>a container without contents</source>
        <translation>ein Container ohne Inhalt</translation>
    </message>
    <message>
        <source>a damaged header (the partition table lies past any file)</source>
        <translation>ein beschädigter Header (die Partitionstabelle liegt hinter jedem möglichen Dateiende)</translation>
    </message>
    <message>
        <source>the partition table</source>
        <translation>die Partitionstabelle</translation>
    </message>
    <message>
        <source>a game-card image without partitions</source>
        <translation>ein Spielkarten-Abbild ohne Partitionen</translation>
    </message>
    <message>
        <source>the partition &quot;%1&quot;</source>
        <translation>die Partition „%1“</translation>
    </message>
    <message>
        <source>a game-card image without a secure partition</source>
        <translation>ein Spielkarten-Abbild ohne „secure“-Partition</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Intakt</translation>
    </message>
    <message>
        <source>Cut short: %1 of at least %2</source>
        <translation>Unvollständig: %1 von mindestens %2</translation>
    </message>
    <message>
        <source>Cut short: %1 of %2</source>
        <translation>Unvollständig: %1 von %2</translation>
    </message>
    <message>
        <source>Not an install file: %1</source>
        <translation>Keine Installationsdatei: %1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <source>not a .nsp, .nsz, .xci or .xcz file</source>
        <translation>keine .nsp-, .nsz-, .xci- oder .xcz-Datei</translation>
    </message>
    <message>
        <source>its size cannot be read</source>
        <translation>die Größe ist nicht lesbar</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n files</source>
        <translation>
            <numerusform>%1 / %n Datei</numerusform>
            <numerusform>%1 / %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: %1</source>
        <translation>Restzeit: %1</translation>
    </message>
    <message>
        <source>Speed: %1 MB/s</source>
        <translation>Geschwindigkeit: %1 MB/s</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1

Installed: %n
Skipped: %2
Time: %3</source>
        <translation>
            <numerusform>%1

Installiert: %n
Übersprungen: %2
Zeit: %3</numerusform>
            <numerusform>%1

Installiert: %n
Übersprungen: %2
Zeit: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; the console needs the WinUSB driver (install it for the device 057E:3000 with Zadig) (%1)</source>
        <translation>Keine Berechtigung zum Öffnen des USB-Geräts der Konsole; die Konsole benötigt den WinUSB-Treiber (installieren Sie ihn mit Zadig für das Gerät 057E:3000) (%1)</translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; install the udev rule packaging/linux/70-corvane-switch.rules and replug the cable (%1)</source>
        <translation>Keine Berechtigung zum Öffnen des USB-Geräts der Konsole; installieren Sie die udev-Regel packaging/linux/70-corvane-switch.rules und stecken Sie das Kabel neu ein (%1)</translation>
    </message>
    <message>
        <source>Cannot open the console, retrying: %1</source>
        <translation>Konsole kann nicht geöffnet werden, neuer Versuch: %1</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Starting USB handler...</source>
        <translation>USB-Handler wird gestartet...</translation>
    </message>
    <message>
        <source>Failed to connect to Switch</source>
        <translation>Verbindung zur Switch fehlgeschlagen</translation>
    </message>
    <message>
        <source>Critical error in USB thread: %1</source>
        <translation>Kritischer Fehler im USB-Thread: %1</translation>
    </message>
    <message>
        <source>Critical error in USB thread: unknown failure</source>
        <translation>Kritischer Fehler im USB-Thread: unbekannter Fehler</translation>
    </message>
    <message>
        <source>Connected to Switch via USB</source>
        <translation>Über USB mit der Switch verbunden</translation>
    </message>
    <message>
        <source>Waiting for DBI commands...</source>
        <translation>Warte auf DBI-Befehle...</translation>
    </message>
    <message>
        <source>USB connection lost. Reconnecting...</source>
        <translation>USB-Verbindung unterbrochen. Verbindung wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>Command loop error: %1</source>
        <translation>Fehler in der Befehlsschleife: %1</translation>
    </message>
    <message>
        <source>DBI requested exit.</source>
        <translation>DBI hat das Beenden angefordert.</translation>
    </message>
    <message numerus="yes">
        <source>Sending list of %n files...</source>
        <translation>
            <numerusform>Liste mit %n Datei wird gesendet...</numerusform>
            <numerusform>Liste mit %n Dateien wird gesendet...</numerusform>
        </translation>
    </message>
    <message>
        <source>Requested file not found in list: %1</source>
        <translation>Angeforderte Datei nicht in der Liste gefunden: %1</translation>
    </message>
    <message>
        <source>Switch reset file selection.</source>
        <translation>Die Switch hat die Dateiauswahl zurückgesetzt.</translation>
    </message>
    <message>
        <source>Sending: %1</source>
        <translation>Wird gesendet: %1</translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <translation>Abgeschlossen: %1</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>Select Files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>Switch Files</source>
        <translation>Switch-Dateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files</source>
        <translation>
            <numerusform>%n Datei hinzugefügt</numerusform>
            <numerusform>%n Dateien hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>No supported files found</source>
        <translation>Keine unterstützten Dateien gefunden</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files from folder</source>
        <translation>
            <numerusform>%n Datei aus dem Ordner hinzugefügt</numerusform>
            <numerusform>%n Dateien aus dem Ordner hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>Looks damaged: %1: %2</source>
        <translation>Scheint beschädigt: %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more files look damaged; each is marked with a warning sign in the queue</source>
        <translation>
            <numerusform>%n weitere Datei scheint beschädigt; sie ist in der Warteschlange mit einem Warnzeichen markiert</numerusform>
            <numerusform>%n weitere Dateien scheinen beschädigt; jede ist in der Warteschlange mit einem Warnzeichen markiert</numerusform>
        </translation>
    </message>
    <message>
        <source>File list cleared</source>
        <translation>Dateiliste geleert</translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1 / %n files, %2 / %3 total</source>
        <extracomment>%1 of the %n files in the queue are checked; %2 and %3 are their sizes.</extracomment>
        <translation>
            <numerusform>Ausgewählt: %1 / %n Datei, %2 / %3 gesamt</numerusform>
            <numerusform>Ausgewählt: %1 / %n Dateien, %2 / %3 gesamt</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>DBI Presets</source>
        <translation>DBI-Vorlagen</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Saved preset: %1</source>
        <translation>Vorlage gespeichert: %1</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>Fehler beim Laden: %1</translation>
    </message>
    <message>
        <source>Loaded preset: %1</source>
        <translation>Vorlage geladen: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The title of the file dialog that picks a preset to delete.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Error: %1: %2</source>
        <translation>Fehler: %1: %2</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Gelöscht: %1</translation>
    </message>
    <message>
        <source>Batch</source>
        <extracomment>The title of the file dialog that saves the batch file.</extracomment>
        <translation>Batchdatei</translation>
    </message>
    <message>
        <source>Batch</source>
        <comment>file type</comment>
        <translation>Batchdatei</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <source>None checked.</source>
        <translation>Keine Datei markiert.</translation>
    </message>
    <message>
        <source>Left out of the batch file (a batch line cannot carry its name): %1</source>
        <translation>Nicht in die Batchdatei aufgenommen (eine Batchzeile kann den Namen nicht enthalten): %1</translation>
    </message>
    <message>
        <source>Saved batch: %1</source>
        <translation>Batchdatei gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Corvane Qt v%1</source>
        <translation>Corvane Qt v%1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Serves Nintendo Switch install files to DBI over USB or the network.</source>
        <translation>Stellt Installationsdateien für die Nintendo Switch über USB oder das Netzwerk für DBI bereit.</translation>
    </message>
    <message>
        <source>Copyright 2026 Corvane Qt developers. Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share and change it under its terms; it comes with no warranty.</source>
        <translation>Copyright 2026 Die Entwickler von Corvane Qt. Freie Software unter der GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later): Sie dürfen sie gemäß deren Bedingungen weitergeben und verändern; sie wird ohne jegliche Gewährleistung bereitgestellt.</translation>
    </message>
    <message>
        <source>Built with Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast and Boost.Asio (BSL-1.0) and nlohmann/json (MIT).</source>
        <translation>Erstellt mit Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast und Boost.Asio (BSL-1.0) sowie nlohmann/json (MIT).</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Server running. Exit?</source>
        <translation>Der Server läuft. Beenden?</translation>
    </message>
    <message numerus="yes">
        <source>Dropped %n files</source>
        <translation>
            <numerusform>%n Datei abgelegt</numerusform>
            <numerusform>%n Dateien abgelegt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>External: Added %n files</source>
        <translation>
            <numerusform>Extern: %n Datei hinzugefügt</numerusform>
            <numerusform>Extern: %n Dateien hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Auswahl entfernen</translation>
    </message>
    <message>
        <source>Applied light theme</source>
        <translation>Helles Design angewendet</translation>
    </message>
    <message>
        <source>Applied dark theme</source>
        <translation>Dunkles Design angewendet</translation>
    </message>
    <message>
        <source>Applied %1 theme</source>
        <translation>Design „%1“ angewendet</translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>Process</source>
        <extracomment>Queue status: the file is being sent now.</extracomment>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Queue status: the console has the whole file.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Queue status.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Queued</source>
        <extracomment>Queue status: waiting to be sent.</extracomment>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
</context>
<context>
    <name>ServerManager</name>
    <message>
        <source>Start HTTP</source>
        <translation>HTTP starten</translation>
    </message>
    <message>
        <source>Start USB</source>
        <translation>USB starten</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>HTTP Mode</source>
        <translation>HTTP-Modus</translation>
    </message>
    <message>
        <source>No transfer in progress</source>
        <translation>Keine laufende Übertragung</translation>
    </message>
    <message numerus="yes">
        <source>0 / %n files</source>
        <extracomment>The overall count before the console has asked for a file: none of %n done.</extracomment>
        <translation>
            <numerusform>0 / %n Datei</numerusform>
            <numerusform>0 / %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: --:--:--</source>
        <translation>Restzeit: --:--:--</translation>
    </message>
    <message>
        <source>Speed: 0 MB/s</source>
        <translation>Geschwindigkeit: 0 MB/s</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Server stoppen</translation>
    </message>
    <message>
        <source>Stop the current server?</source>
        <translation>Den laufenden Server stoppen?</translation>
    </message>
    <message>
        <source>Waiting for Switch...</source>
        <translation>Warte auf die Switch...</translation>
    </message>
    <message>
        <source>No files selected!</source>
        <translation>Keine Dateien ausgewählt!</translation>
    </message>
    <message numerus="yes">
        <source>Starting USB server with %n files</source>
        <translation>
            <numerusform>USB-Server wird mit %n Datei gestartet</numerusform>
            <numerusform>USB-Server wird mit %n Dateien gestartet</numerusform>
        </translation>
    </message>
    <message>
        <source>1 checked file looks damaged. Serve it anyway?</source>
        <translation>1 markierte Datei scheint beschädigt. Trotzdem bereitstellen?</translation>
    </message>
    <message numerus="yes">
        <source>%n checked files look damaged. Serve them anyway?</source>
        <extracomment>Two or more files; one file has a message of its own.</extracomment>
        <translation>
            <numerusform>%n markierte Datei scheint beschädigt. Trotzdem bereitstellen?</numerusform>
            <numerusform>%n markierte Dateien scheinen beschädigt. Trotzdem bereitstellen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged Files</source>
        <translation>Beschädigte Dateien</translation>
    </message>
    <message>
        <source>USB Server stopped</source>
        <translation>USB-Server gestoppt</translation>
    </message>
    <message>
        <source>Server stopped</source>
        <translation>Server gestoppt</translation>
    </message>
    <message numerus="yes">
        <source>Starting HTTP server with %n files on port %1</source>
        <translation>
            <numerusform>HTTP-Server wird mit %n Datei auf Port %1 gestartet</numerusform>
            <numerusform>HTTP-Server wird mit %n Dateien auf Port %1 gestartet</numerusform>
        </translation>
    </message>
    <message>
        <source>No network address (port %1)</source>
        <translation>Keine Netzwerkadresse (Port %1)</translation>
    </message>
    <message>
        <source>HTTP Server stopped</source>
        <translation>HTTP-Server gestoppt</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinde...</translation>
    </message>
    <message>
        <source>USB Server stopped unexpectedly</source>
        <translation>USB-Server unerwartet gestoppt</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <source>Switch reset sequence.</source>
        <translation>Die Switch hat die Sequenz zurückgesetzt.</translation>
    </message>
    <message>
        <source>All transfers complete!</source>
        <translation>Alle Übertragungen abgeschlossen!</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The progress panel once DBI has ended the session.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Session Complete!</source>
        <translation>Sitzung abgeschlossen!</translation>
    </message>
</context>
<context>
    <name>UIManager</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation>&amp;Dateien hinzufügen...</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>&amp;Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Save as &amp;Batch...</source>
        <translation>Als Batchdatei &amp;speichern...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Automatic Theme</source>
        <translation>&amp;Automatisches Design</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>&amp;Helles Design</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>&amp;Dunkles Design</translation>
    </message>
    <message>
        <source>Clear &amp;Log</source>
        <translation>&amp;Protokoll leeren</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Vorlagen</translation>
    </message>
    <message>
        <source>&amp;Manage Presets</source>
        <translation>Vorlagen &amp;verwalten</translation>
    </message>
    <message>
        <source>Save Preset...</source>
        <translation>Vorlage speichern...</translation>
    </message>
    <message>
        <source>Load Preset...</source>
        <translation>Vorlage laden...</translation>
    </message>
    <message>
        <source>Delete Preset...</source>
        <translation>Vorlage löschen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Follow the system&apos;s language.</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Search files...</source>
        <translation>Dateien suchen...</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Dateien suchen</translation>
    </message>
    <message>
        <source>Show only the files whose names contain the text (%1)</source>
        <translation>Nur Dateien anzeigen, deren Name den Text enthält (%1)</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Server starten</translation>
    </message>
    <message>
        <source>File Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>USB Backend</source>
        <translation>USB-Backend</translation>
    </message>
    <message>
        <source>HTTP Server</source>
        <translation>HTTP-Server</translation>
    </message>
    <message>
        <source>0 files, 0 B total</source>
        <extracomment>Before anything has been counted.</extracomment>
        <translation>0 Dateien, insgesamt 0 B</translation>
    </message>
    <message>
        <source>Transfer Progress</source>
        <translation>Übertragungsfortschritt</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Aktuell:</translation>
    </message>
    <message>
        <source>Overall:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Activity Log</source>
        <translation>Aktivitätsprotokoll</translation>
    </message>
</context>
</TS>
