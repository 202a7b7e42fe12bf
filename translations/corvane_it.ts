<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Activity</name>
    <message>
        <source>ETA: Done</source>
        <translation>Tempo rimanente: completato</translation>
    </message>
    <message>
        <source>its name holds a line feed</source>
        <translation>il nome contiene un ritorno a capo</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>il nome non è UTF-8 valido</translation>
    </message>
    <message>
        <source>its name is empty</source>
        <translation>il nome è vuoto</translation>
    </message>
    <message>
        <source>its name holds a &quot;/&quot; or &quot;\&quot;</source>
        <translation>il nome contiene «/» o «\»</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Left out of the queue (%1): %2</source>
        <translation>Escluso dalla coda (%1): %2</translation>
    </message>
    <message>
        <source>Left out of the HTTP listing (a link to its name would lead elsewhere): %1</source>
        <translation>Escluso dall&apos;elenco HTTP (un collegamento al suo nome porterebbe altrove): %1</translation>
    </message>
    <message>
        <source>HTTP Server crashed: %1</source>
        <translation>Il server HTTP si è arrestato in modo anomalo: %1</translation>
    </message>
    <message>
        <source>Too many connections at once (from %1); turning further ones away until some close</source>
        <translation>Troppe connessioni contemporanee (da %1); le successive vengono rifiutate finché alcune non si chiudono</translation>
    </message>
    <message>
        <source>Error serving %1: %2</source>
        <translation>Errore durante l&apos;invio di %1: %2</translation>
    </message>
    <message>
        <source>Starting transfer: %1</source>
        <translation>Avvio del trasferimento: %1</translation>
    </message>
    <message>
        <source>the client accepted no data for %1 s</source>
        <translation>il client non ha accettato dati per %1 s</translation>
    </message>
    <message>
        <source>Sending %1: %2 MB session...</source>
        <translation>Invio di %1: %2 MB in questa sessione...</translation>
    </message>
    <message>
        <source>Finished sending: %1</source>
        <translation>Invio completato: %1</translation>
    </message>
    <message>
        <source>HTTP server listening on port %1, but this computer has no local network address: connect it to the console&apos;s network to serve</source>
        <translation>Server HTTP in ascolto sulla porta %1, ma questo computer non ha un indirizzo di rete locale: collegalo alla rete della console per poter inviare i file</translation>
    </message>
    <message>
        <source>HTTP server running at %1</source>
        <translation>Server HTTP in esecuzione su %1</translation>
    </message>
    <message>
        <source>In DBI&apos;s dbi.config, under [Network sources], add: %1</source>
        <translation>Nel file dbi.config di DBI, nella sezione [Network sources], aggiungi: %1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>una lettura non è riuscita</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>un file vuoto</translation>
    </message>
    <message>
        <source>zeros</source>
        <translation>solo zeri</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>un archivio ZIP</translation>
    </message>
    <message>
        <source>a PFS0 container (an .nsp under another name)</source>
        <translation>un contenitore PFS0 (un .nsp con un altro nome)</translation>
    </message>
    <message>
        <source>a game-card image (an .xci under another name)</source>
        <translation>un&apos;immagine di scheda di gioco (un .xci con un altro nome)</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>una pagina HTML</translation>
    </message>
    <message>
        <source>unknown data</source>
        <translation>dati sconosciuti</translation>
    </message>
    <message>
        <source>a damaged header (no %1 where it must be)</source>
        <translation>un&apos;intestazione danneggiata (%1 non si trova dove dovrebbe)</translation>
    </message>
    <message>
        <source>a damaged header (%1 claims %2 entries and a %3 name table)</source>
        <translation>un&apos;intestazione danneggiata (%1 dichiara %2 voci e una tabella dei nomi di %3)</translation>
    </message>
    <message>
        <source>a damaged header (the name of entry %1 of %2 lies outside its table)</source>
        <translation>un&apos;intestazione danneggiata (%2: il nome della voce %1 è fuori dalla sua tabella)</translation>
    </message>
    <message>
        <source>a damaged header (entry %1 of %2 ends past any file)</source>
        <translation>un&apos;intestazione danneggiata (%2: la voce %1 termina oltre la fine di qualsiasi file)</translation>
    </message>
    <message>
        <source>the container</source>
        <translation>il contenitore</translation>
    </message>
    <message>
        <source>a container without contents</source>
        <translation>un contenitore senza contenuti</translation>
    </message>
    <message>
        <source>a damaged header (the partition table lies past any file)</source>
        <translation>un&apos;intestazione danneggiata (la tabella delle partizioni si trova oltre la fine di qualsiasi file)</translation>
    </message>
    <message>
        <source>the partition table</source>
        <translation>la tabella delle partizioni</translation>
    </message>
    <message>
        <source>a game-card image without partitions</source>
        <translation>un&apos;immagine di scheda di gioco senza partizioni</translation>
    </message>
    <message>
        <source>the partition &quot;%1&quot;</source>
        <translation>la partizione «%1»</translation>
    </message>
    <message>
        <source>a game-card image without a secure partition</source>
        <translation>un&apos;immagine di scheda di gioco senza partizione «secure»</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Integro</translation>
    </message>
    <message>
        <source>Cut short: %1 of at least %2</source>
        <translation>Troncato: %1 di almeno %2</translation>
    </message>
    <message>
        <source>Cut short: %1 of %2</source>
        <translation>Troncato: %1 di %2</translation>
    </message>
    <message>
        <source>Not an install file: %1</source>
        <translation>Non è un file di installazione: %1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Impossibile leggere: %1</translation>
    </message>
    <message>
        <source>not a .nsp, .nsz, .xci or .xcz file</source>
        <translation>non è un file .nsp, .nsz, .xci o .xcz</translation>
    </message>
    <message>
        <source>its size cannot be read</source>
        <translation>impossibile leggerne la dimensione</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n files</source>
        <translation>
            <numerusform>%1 / %n file</numerusform>
            <numerusform>%1 / %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: %1</source>
        <translation>Tempo rimanente: %1</translation>
    </message>
    <message>
        <source>Speed: %1 MB/s</source>
        <translation>Velocità: %1 MB/s</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1

Installed: %n
Skipped: %2
Time: %3</source>
        <translation>
            <numerusform>%1

Installati: %n
Saltati: %2
Tempo: %3</numerusform>
            <numerusform>%1

Installati: %n
Saltati: %2
Tempo: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; the console needs the WinUSB driver (install it for the device 057E:3000 with Zadig) (%1)</source>
        <translation>Nessun permesso per aprire il dispositivo USB della console; la console richiede il driver WinUSB (installalo per il dispositivo 057E:3000 con Zadig) (%1)</translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; install the udev rule packaging/linux/70-corvane-switch.rules and replug the cable (%1)</source>
        <translation>Nessun permesso per aprire il dispositivo USB della console; installa la regola udev packaging/linux/70-corvane-switch.rules e ricollega il cavo (%1)</translation>
    </message>
    <message>
        <source>Cannot open the console, retrying: %1</source>
        <translation>Impossibile aprire la console, nuovo tentativo: %1</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>Starting USB handler...</source>
        <translation>Avvio del gestore USB...</translation>
    </message>
    <message>
        <source>Failed to connect to Switch</source>
        <translation>Connessione alla Switch non riuscita</translation>
    </message>
    <message>
        <source>Critical error in USB thread: %1</source>
        <translation>Errore critico nel thread USB: %1</translation>
    </message>
    <message>
        <source>Critical error in USB thread: unknown failure</source>
        <translation>Errore critico nel thread USB: errore sconosciuto</translation>
    </message>
    <message>
        <source>Connected to Switch via USB</source>
        <translation>Connesso alla Switch via USB</translation>
    </message>
    <message>
        <source>Waiting for DBI commands...</source>
        <translation>In attesa dei comandi di DBI...</translation>
    </message>
    <message>
        <source>USB connection lost. Reconnecting...</source>
        <translation>Connessione USB persa. Riconnessione...</translation>
    </message>
    <message>
        <source>Command loop error: %1</source>
        <translation>Errore nel ciclo dei comandi: %1</translation>
    </message>
    <message>
        <source>DBI requested exit.</source>
        <translation>DBI ha richiesto l&apos;uscita.</translation>
    </message>
    <message numerus="yes">
        <source>Sending list of %n files...</source>
        <translation>
            <numerusform>Invio dell&apos;elenco di %n file...</numerusform>
            <numerusform>Invio dell&apos;elenco di %n file...</numerusform>
        </translation>
    </message>
    <message>
        <source>Requested file not found in list: %1</source>
        <translation>File richiesto non trovato nell&apos;elenco: %1</translation>
    </message>
    <message>
        <source>Switch reset file selection.</source>
        <translation>La Switch ha reimpostato la selezione dei file.</translation>
    </message>
    <message>
        <source>Sending: %1</source>
        <translation>Invio: %1</translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <translation>Completato: %1</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>Select Files</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Switch Files</source>
        <translation>File Switch</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files</source>
        <translation>
            <numerusform>%n file aggiunto</numerusform>
            <numerusform>%n file aggiunti</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>No supported files found</source>
        <translation>Nessun file supportato trovato</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files from folder</source>
        <translation>
            <numerusform>%n file aggiunto dalla cartella</numerusform>
            <numerusform>%n file aggiunti dalla cartella</numerusform>
        </translation>
    </message>
    <message>
        <source>Looks damaged: %1: %2</source>
        <translation>Sembra danneggiato: %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more files look damaged; each is marked with a warning sign in the queue</source>
        <translation>
            <numerusform>%n altro file sembra danneggiato; è contrassegnato con un simbolo di avviso nella coda</numerusform>
            <numerusform>%n altri file sembrano danneggiati; ognuno è contrassegnato con un simbolo di avviso nella coda</numerusform>
        </translation>
    </message>
    <message>
        <source>File list cleared</source>
        <translation>Lista dei file svuotata</translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1 / %n files, %2 / %3 total</source>
        <extracomment>%1 of the %n files in the queue are checked; %2 and %3 are their sizes.</extracomment>
        <translation>
            <numerusform>Selezionati: %1 / %n file, %2 / %3 in totale</numerusform>
            <numerusform>Selezionati: %1 / %n file, %2 / %3 in totale</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salva preset</translation>
    </message>
    <message>
        <source>DBI Presets</source>
        <translation>Preset DBI</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Saved preset: %1</source>
        <translation>Preset salvato: %1</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Carica preset</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>Errore di caricamento: %1</translation>
    </message>
    <message>
        <source>Loaded preset: %1</source>
        <translation>Preset caricato: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The title of the file dialog that picks a preset to delete.</extracomment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Error: %1: %2</source>
        <translation>Errore: %1: %2</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Eliminato: %1</translation>
    </message>
    <message>
        <source>Batch</source>
        <extracomment>The title of the file dialog that saves the batch file.</extracomment>
        <translation>File batch</translation>
    </message>
    <message>
        <source>Batch</source>
        <comment>file type</comment>
        <translation>File batch</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Nessuna selezione</translation>
    </message>
    <message>
        <source>None checked.</source>
        <translation>Nessun file spuntato.</translation>
    </message>
    <message>
        <source>Left out of the batch file (a batch line cannot carry its name): %1</source>
        <translation>Escluso dal file batch (una riga batch non può contenerne il nome): %1</translation>
    </message>
    <message>
        <source>Saved batch: %1</source>
        <translation>File batch salvato: %1</translation>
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
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Serves Nintendo Switch install files to DBI over USB or the network.</source>
        <translation>Fornisce a DBI i file di installazione per Nintendo Switch tramite USB o la rete.</translation>
    </message>
    <message>
        <source>Copyright 2026 Corvane Qt developers. Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share and change it under its terms; it comes with no warranty.</source>
        <translation>Copyright 2026 Gli sviluppatori di Corvane Qt. Software libero distribuito secondo la GNU General Public License, versione 3 o successiva (GPL-3.0-or-later): puoi condividerlo e modificarlo secondo i suoi termini; è fornito senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>Built with Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast and Boost.Asio (BSL-1.0) and nlohmann/json (MIT).</source>
        <translation>Realizzato con Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast e Boost.Asio (BSL-1.0) e nlohmann/json (MIT).</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Server running. Exit?</source>
        <translation>Il server è in esecuzione. Uscire?</translation>
    </message>
    <message numerus="yes">
        <source>Dropped %n files</source>
        <translation>
            <numerusform>%n file trascinato</numerusform>
            <numerusform>%n file trascinati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>External: Added %n files</source>
        <translation>
            <numerusform>Esterno: %n file aggiunto</numerusform>
            <numerusform>Esterno: %n file aggiunti</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Rimuovi selezionati</translation>
    </message>
    <message>
        <source>Applied light theme</source>
        <translation>Tema chiaro applicato</translation>
    </message>
    <message>
        <source>Applied dark theme</source>
        <translation>Tema scuro applicato</translation>
    </message>
    <message>
        <source>Applied %1 theme</source>
        <translation>Tema «%1» applicato</translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>Process</source>
        <extracomment>Queue status: the file is being sent now.</extracomment>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Queue status: the console has the whole file.</extracomment>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Queue status.</extracomment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Queued</source>
        <extracomment>Queue status: waiting to be sent.</extracomment>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
</context>
<context>
    <name>ServerManager</name>
    <message>
        <source>Start HTTP</source>
        <translation>Avvia HTTP</translation>
    </message>
    <message>
        <source>Start USB</source>
        <translation>Avvia USB</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>HTTP Mode</source>
        <translation>Modalità HTTP</translation>
    </message>
    <message>
        <source>No transfer in progress</source>
        <translation>Nessun trasferimento in corso</translation>
    </message>
    <message numerus="yes">
        <source>0 / %n files</source>
        <extracomment>The overall count before the console has asked for a file: none of %n done.</extracomment>
        <translation>
            <numerusform>0 / %n file</numerusform>
            <numerusform>0 / %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: --:--:--</source>
        <translation>Tempo rimanente: --:--:--</translation>
    </message>
    <message>
        <source>Speed: 0 MB/s</source>
        <translation>Velocità: 0 MB/s</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Arresta server</translation>
    </message>
    <message>
        <source>Stop the current server?</source>
        <translation>Arrestare il server attuale?</translation>
    </message>
    <message>
        <source>Waiting for Switch...</source>
        <translation>In attesa della Switch...</translation>
    </message>
    <message>
        <source>No files selected!</source>
        <translation>Nessun file selezionato!</translation>
    </message>
    <message numerus="yes">
        <source>Starting USB server with %n files</source>
        <translation>
            <numerusform>Avvio del server USB con %n file</numerusform>
            <numerusform>Avvio del server USB con %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>1 checked file looks damaged. Serve it anyway?</source>
        <translation>1 file spuntato sembra danneggiato. Inviarlo comunque?</translation>
    </message>
    <message numerus="yes">
        <source>%n checked files look damaged. Serve them anyway?</source>
        <extracomment>Two or more files; one file has a message of its own.</extracomment>
        <translation>
            <numerusform>%n file spuntato sembra danneggiato. Inviarlo comunque?</numerusform>
            <numerusform>%n file spuntati sembrano danneggiati. Inviarli comunque?</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged Files</source>
        <translation>File danneggiati</translation>
    </message>
    <message>
        <source>USB Server stopped</source>
        <translation>Server USB arrestato</translation>
    </message>
    <message>
        <source>Server stopped</source>
        <translation>Server arrestato</translation>
    </message>
    <message numerus="yes">
        <source>Starting HTTP server with %n files on port %1</source>
        <translation>
            <numerusform>Avvio del server HTTP con %n file sulla porta %1</numerusform>
            <numerusform>Avvio del server HTTP con %n file sulla porta %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No network address (port %1)</source>
        <translation>Nessun indirizzo di rete (porta %1)</translation>
    </message>
    <message>
        <source>HTTP Server stopped</source>
        <translation>Server HTTP arrestato</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>USB Server stopped unexpectedly</source>
        <translation>Il server USB si è arrestato inaspettatamente</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Saltato: %1</translation>
    </message>
    <message>
        <source>Switch reset sequence.</source>
        <translation>La Switch ha reimpostato la sequenza.</translation>
    </message>
    <message>
        <source>All transfers complete!</source>
        <translation>Tutti i trasferimenti completati!</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The progress panel once DBI has ended the session.</extracomment>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Session Complete!</source>
        <translation>Sessione completata!</translation>
    </message>
</context>
<context>
    <name>UIManager</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation>Aggiungi &amp;file...</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>Aggiungi &amp;cartella...</translation>
    </message>
    <message>
        <source>Save as &amp;Batch...</source>
        <translation>Salva come file &amp;batch...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Automatic Theme</source>
        <translation>Tema &amp;automatico</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>Tema &amp;chiaro</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>Tema &amp;scuro</translation>
    </message>
    <message>
        <source>Clear &amp;Log</source>
        <translation>Svuota &amp;registro</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Preset</translation>
    </message>
    <message>
        <source>&amp;Manage Presets</source>
        <translation>&amp;Gestisci preset</translation>
    </message>
    <message>
        <source>Save Preset...</source>
        <translation>Salva preset...</translation>
    </message>
    <message>
        <source>Load Preset...</source>
        <translation>Carica preset...</translation>
    </message>
    <message>
        <source>Delete Preset...</source>
        <translation>Elimina preset...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Follow the system&apos;s language.</extracomment>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota lista</translation>
    </message>
    <message>
        <source>Search files...</source>
        <translation>Cerca file...</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Cerca file</translation>
    </message>
    <message>
        <source>Show only the files whose names contain the text (%1)</source>
        <translation>Mostra solo i file il cui nome contiene il testo (%1)</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Avvia server</translation>
    </message>
    <message>
        <source>File Queue</source>
        <translation>Coda dei file</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>USB Backend</source>
        <translation>Backend USB</translation>
    </message>
    <message>
        <source>HTTP Server</source>
        <translation>Server HTTP</translation>
    </message>
    <message>
        <source>0 files, 0 B total</source>
        <extracomment>Before anything has been counted.</extracomment>
        <translation>0 file, 0 B in totale</translation>
    </message>
    <message>
        <source>Transfer Progress</source>
        <translation>Avanzamento del trasferimento</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Corrente:</translation>
    </message>
    <message>
        <source>Overall:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Activity Log</source>
        <translation>Registro attività</translation>
    </message>
</context>
</TS>
