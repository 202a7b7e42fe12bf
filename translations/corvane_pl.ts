<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Activity</name>
    <message>
        <source>ETA: Done</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>its name holds a line feed</source>
        <translation>nazwa zawiera znak nowego wiersza</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>nazwa nie jest poprawnym UTF-8</translation>
    </message>
    <message>
        <source>its name is empty</source>
        <translation>pusta nazwa</translation>
    </message>
    <message>
        <source>its name holds a &quot;/&quot; or &quot;\&quot;</source>
        <translation>nazwa zawiera „/” lub „\”</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>Left out of the queue (%1): %2</source>
        <translation>Nie dodano do kolejki (%1): %2</translation>
    </message>
    <message>
        <source>Left out of the HTTP listing (a link to its name would lead elsewhere): %1</source>
        <translation>Pominięto na liście HTTP (link do tej nazwy prowadziłby gdzie indziej): %1</translation>
    </message>
    <message>
        <source>HTTP Server crashed: %1</source>
        <translation>Awaria serwera HTTP: %1</translation>
    </message>
    <message>
        <source>Too many connections at once (from %1); turning further ones away until some close</source>
        <translation>Zbyt wiele jednoczesnych połączeń (z %1); kolejne są odrzucane, dopóki część z nich się nie zamknie</translation>
    </message>
    <message>
        <source>Error serving %1: %2</source>
        <translation>Błąd wysyłania %1: %2</translation>
    </message>
    <message>
        <source>Starting transfer: %1</source>
        <translation>Rozpoczęcie przesyłania: %1</translation>
    </message>
    <message>
        <source>the client accepted no data for %1 s</source>
        <translation>klient nie przyjmował danych przez %1 s</translation>
    </message>
    <message>
        <source>Sending %1: %2 MB session...</source>
        <translation>Wysyłanie %1: %2 MB w tej sesji...</translation>
    </message>
    <message>
        <source>Finished sending: %1</source>
        <translation>Zakończono wysyłanie: %1</translation>
    </message>
    <message>
        <source>HTTP server listening on port %1, but this computer has no local network address: connect it to the console&apos;s network to serve</source>
        <translation>Serwer HTTP nasłuchuje na porcie %1, ale ten komputer nie ma adresu w sieci lokalnej: podłącz go do tej samej sieci co konsola</translation>
    </message>
    <message>
        <source>HTTP server running at %1</source>
        <translation>Serwer HTTP działa pod adresem %1</translation>
    </message>
    <message>
        <source>In DBI&apos;s dbi.config, under [Network sources], add: %1</source>
        <translation>W pliku dbi.config programu DBI, w sekcji [Network sources], dodaj: %1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>błąd odczytu</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>pusty plik</translation>
    </message>
    <message>
        <source>zeros</source>
        <translation>same zera</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>archiwum ZIP</translation>
    </message>
    <message>
        <source>a PFS0 container (an .nsp under another name)</source>
        <translation>kontener PFS0 (plik .nsp z innym rozszerzeniem)</translation>
    </message>
    <message>
        <source>a game-card image (an .xci under another name)</source>
        <translation>obraz karty z grą (plik .xci z innym rozszerzeniem)</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>strona HTML</translation>
    </message>
    <message>
        <source>unknown data</source>
        <translation>nieznane dane</translation>
    </message>
    <message>
        <source>a damaged header (no %1 where it must be)</source>
        <translation>uszkodzony nagłówek (brak w oczekiwanym miejscu: %1)</translation>
    </message>
    <message>
        <source>a damaged header (%1 claims %2 entries and a %3 name table)</source>
        <translation>uszkodzony nagłówek (%1: wpisów — %2, tablica nazw — %3)</translation>
    </message>
    <message>
        <source>a damaged header (the name of entry %1 of %2 lies outside its table)</source>
        <translation>uszkodzony nagłówek (%2, wpis %1: nazwa leży poza tablicą)</translation>
    </message>
    <message>
        <source>a damaged header (entry %1 of %2 ends past any file)</source>
        <translation>uszkodzony nagłówek (%2, wpis %1: koniec wykracza poza każdy możliwy plik)</translation>
    </message>
    <message>
        <source>the container</source>
        <translation>kontener</translation>
    </message>
    <message>
        <source>a container without contents</source>
        <translation>kontener bez zawartości</translation>
    </message>
    <message>
        <source>a damaged header (the partition table lies past any file)</source>
        <translation>uszkodzony nagłówek (tablica partycji wykracza poza każdy możliwy plik)</translation>
    </message>
    <message>
        <source>the partition table</source>
        <translation>tablica partycji</translation>
    </message>
    <message>
        <source>a game-card image without partitions</source>
        <translation>obraz karty z grą bez partycji</translation>
    </message>
    <message>
        <source>the partition &quot;%1&quot;</source>
        <translation>partycja „%1”</translation>
    </message>
    <message>
        <source>a game-card image without a secure partition</source>
        <translation>obraz karty z grą bez partycji secure</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Poprawny</translation>
    </message>
    <message>
        <source>Cut short: %1 of at least %2</source>
        <translation>Obcięty: %1, wymagane co najmniej %2</translation>
    </message>
    <message>
        <source>Cut short: %1 of %2</source>
        <translation>Obcięty: %1 z %2</translation>
    </message>
    <message>
        <source>Not an install file: %1</source>
        <translation>To nie plik instalacyjny: %1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Nie można odczytać: %1</translation>
    </message>
    <message>
        <source>not a .nsp, .nsz, .xci or .xcz file</source>
        <translation>nie jest plikiem .nsp, .nsz, .xci ani .xcz</translation>
    </message>
    <message>
        <source>its size cannot be read</source>
        <translation>nie można odczytać rozmiaru</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n files</source>
        <translation>
            <numerusform>%1 / %n plik</numerusform>
            <numerusform>%1 / %n pliki</numerusform>
            <numerusform>%1 / %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: %1</source>
        <translation>Pozostało: %1</translation>
    </message>
    <message>
        <source>Speed: %1 MB/s</source>
        <translation>Prędkość: %1 MB/s</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Czas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1

Installed: %n
Skipped: %2
Time: %3</source>
        <translation>
            <numerusform>%1

Zainstalowano: %n plik
Pominięto: %2
Czas: %3</numerusform>
            <numerusform>%1

Zainstalowano: %n pliki
Pominięto: %2
Czas: %3</numerusform>
            <numerusform>%1

Zainstalowano: %n plików
Pominięto: %2
Czas: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; the console needs the WinUSB driver (install it for the device 057E:3000 with Zadig) (%1)</source>
        <translation>Brak uprawnień do otwarcia urządzenia USB konsoli; konsola wymaga sterownika WinUSB (zainstaluj go dla urządzenia 057E:3000 za pomocą programu Zadig) (%1)</translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; install the udev rule packaging/linux/70-corvane-switch.rules and replug the cable (%1)</source>
        <translation>Brak uprawnień do otwarcia urządzenia USB konsoli; zainstaluj regułę udev packaging/linux/70-corvane-switch.rules i podłącz kabel ponownie (%1)</translation>
    </message>
    <message>
        <source>Cannot open the console, retrying: %1</source>
        <translation>Nie można otworzyć konsoli, ponawianie próby: %1</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>Starting USB handler...</source>
        <translation>Uruchamianie obsługi USB...</translation>
    </message>
    <message>
        <source>Failed to connect to Switch</source>
        <translation>Nie udało się połączyć z konsolą Switch</translation>
    </message>
    <message>
        <source>Critical error in USB thread: %1</source>
        <translation>Błąd krytyczny w wątku USB: %1</translation>
    </message>
    <message>
        <source>Critical error in USB thread: unknown failure</source>
        <translation>Błąd krytyczny w wątku USB: nieznany błąd</translation>
    </message>
    <message>
        <source>Connected to Switch via USB</source>
        <translation>Połączono z konsolą Switch przez USB</translation>
    </message>
    <message>
        <source>Waiting for DBI commands...</source>
        <translation>Oczekiwanie na polecenia DBI...</translation>
    </message>
    <message>
        <source>USB connection lost. Reconnecting...</source>
        <translation>Utracono połączenie USB. Ponowne łączenie...</translation>
    </message>
    <message>
        <source>Command loop error: %1</source>
        <translation>Błąd pętli poleceń: %1</translation>
    </message>
    <message>
        <source>DBI requested exit.</source>
        <translation>Otrzymano od DBI polecenie zakończenia.</translation>
    </message>
    <message numerus="yes">
        <source>Sending list of %n files...</source>
        <translation>
            <numerusform>Wysyłanie listy %n pliku...</numerusform>
            <numerusform>Wysyłanie listy %n plików...</numerusform>
            <numerusform>Wysyłanie listy %n plików...</numerusform>
        </translation>
    </message>
    <message>
        <source>Requested file not found in list: %1</source>
        <translation>Nie znaleziono żądanego pliku na liście: %1</translation>
    </message>
    <message>
        <source>Switch reset file selection.</source>
        <translation>Switch: zresetowano wybór plików.</translation>
    </message>
    <message>
        <source>Sending: %1</source>
        <translation>Wysyłanie: %1</translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <translation>Zakończono: %1</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>Select Files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>Switch Files</source>
        <translation>Pliki Switch</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files</source>
        <translation>
            <numerusform>Dodano %n plik</numerusform>
            <numerusform>Dodano %n pliki</numerusform>
            <numerusform>Dodano %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>No supported files found</source>
        <translation>Nie znaleziono obsługiwanych plików</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files from folder</source>
        <translation>
            <numerusform>Dodano %n plik z folderu</numerusform>
            <numerusform>Dodano %n pliki z folderu</numerusform>
            <numerusform>Dodano %n plików z folderu</numerusform>
        </translation>
    </message>
    <message>
        <source>Looks damaged: %1: %2</source>
        <translation>Wygląda na uszkodzony: %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more files look damaged; each is marked with a warning sign in the queue</source>
        <translation>
            <numerusform>Jeszcze %n plik wygląda na uszkodzony; każdy taki plik jest oznaczony w kolejce znakiem ostrzeżenia</numerusform>
            <numerusform>Jeszcze %n pliki wyglądają na uszkodzone; każdy taki plik jest oznaczony w kolejce znakiem ostrzeżenia</numerusform>
            <numerusform>Jeszcze %n plików wygląda na uszkodzone; każdy taki plik jest oznaczony w kolejce znakiem ostrzeżenia</numerusform>
        </translation>
    </message>
    <message>
        <source>File list cleared</source>
        <translation>Wyczyszczono listę plików</translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1 / %n files, %2 / %3 total</source>
        <extracomment>%1 of the %n files in the queue are checked; %2 and %3 are their sizes.</extracomment>
        <translation>
            <numerusform>Zaznaczono: %1 z %n pliku, %2 z %3</numerusform>
            <numerusform>Zaznaczono: %1 z %n plików, %2 z %3</numerusform>
            <numerusform>Zaznaczono: %1 z %n plików, %2 z %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Zapisz zestaw</translation>
    </message>
    <message>
        <source>DBI Presets</source>
        <translation>Zestawy DBI</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Saved preset: %1</source>
        <translation>Zapisano zestaw: %1</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Wczytaj zestaw</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>Błąd wczytywania: %1</translation>
    </message>
    <message>
        <source>Loaded preset: %1</source>
        <translation>Wczytano zestaw: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The title of the file dialog that picks a preset to delete.</extracomment>
        <translation>Usuń zestaw</translation>
    </message>
    <message>
        <source>Error: %1: %2</source>
        <translation>Błąd: %1: %2</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Usunięto: %1</translation>
    </message>
    <message>
        <source>Batch</source>
        <extracomment>The title of the file dialog that saves the batch file.</extracomment>
        <translation>Plik wsadowy</translation>
    </message>
    <message>
        <source>Batch</source>
        <comment>file type</comment>
        <translation>Pliki wsadowe</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Brak zaznaczenia</translation>
    </message>
    <message>
        <source>None checked.</source>
        <translation>Nie zaznaczono żadnego pliku.</translation>
    </message>
    <message>
        <source>Left out of the batch file (a batch line cannot carry its name): %1</source>
        <translation>Pominięto w pliku wsadowym (wiersz pliku wsadowego nie może zawierać tej nazwy): %1</translation>
    </message>
    <message>
        <source>Saved batch: %1</source>
        <translation>Zapisano plik wsadowy: %1</translation>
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
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Serves Nintendo Switch install files to DBI over USB or the network.</source>
        <translation>Przesyła pliki instalacyjne Nintendo Switch do DBI przez USB lub sieć.</translation>
    </message>
    <message>
        <source>Copyright 2026 Corvane Qt developers. Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share and change it under its terms; it comes with no warranty.</source>
        <translation>© 2026 twórcy Corvane Qt. Wolne oprogramowanie na licencji GNU General Public License w wersji 3 lub nowszej (GPL-3.0-or-later): możesz je rozpowszechniać i zmieniać zgodnie z jej warunkami; jest dostarczane bez żadnej gwarancji.</translation>
    </message>
    <message>
        <source>Built with Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast and Boost.Asio (BSL-1.0) and nlohmann/json (MIT).</source>
        <translation>Zbudowano z użyciem Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast i Boost.Asio (BSL-1.0) oraz nlohmann/json (MIT).</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Server running. Exit?</source>
        <translation>Serwer działa. Zakończyć?</translation>
    </message>
    <message numerus="yes">
        <source>Dropped %n files</source>
        <translation>
            <numerusform>Upuszczono %n plik</numerusform>
            <numerusform>Upuszczono %n pliki</numerusform>
            <numerusform>Upuszczono %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>External: Added %n files</source>
        <translation>
            <numerusform>Z zewnątrz: dodano %n plik</numerusform>
            <numerusform>Z zewnątrz: dodano %n pliki</numerusform>
            <numerusform>Z zewnątrz: dodano %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Usuń zaznaczone</translation>
    </message>
    <message>
        <source>Applied light theme</source>
        <translation>Zastosowano jasny motyw</translation>
    </message>
    <message>
        <source>Applied dark theme</source>
        <translation>Zastosowano ciemny motyw</translation>
    </message>
    <message>
        <source>Applied %1 theme</source>
        <translation>Zastosowano motyw: %1</translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>Process</source>
        <extracomment>Queue status: the file is being sent now.</extracomment>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Queue status: the console has the whole file.</extracomment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Queue status.</extracomment>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Queued</source>
        <extracomment>Queue status: waiting to be sent.</extracomment>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
</context>
<context>
    <name>ServerManager</name>
    <message>
        <source>Start HTTP</source>
        <translation>Uruchom HTTP</translation>
    </message>
    <message>
        <source>Start USB</source>
        <translation>Uruchom USB</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nie połączono</translation>
    </message>
    <message>
        <source>HTTP Mode</source>
        <translation>Tryb HTTP</translation>
    </message>
    <message>
        <source>No transfer in progress</source>
        <translation>Brak aktywnego przesyłania</translation>
    </message>
    <message numerus="yes">
        <source>0 / %n files</source>
        <extracomment>The overall count before the console has asked for a file: none of %n done.</extracomment>
        <translation>
            <numerusform>0 / %n plik</numerusform>
            <numerusform>0 / %n pliki</numerusform>
            <numerusform>0 / %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: --:--:--</source>
        <translation>Pozostało: --:--:--</translation>
    </message>
    <message>
        <source>Speed: 0 MB/s</source>
        <translation>Prędkość: 0 MB/s</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Zatrzymaj serwer</translation>
    </message>
    <message>
        <source>Stop the current server?</source>
        <translation>Zatrzymać bieżący serwer?</translation>
    </message>
    <message>
        <source>Waiting for Switch...</source>
        <translation>Oczekiwanie na konsolę Switch...</translation>
    </message>
    <message>
        <source>No files selected!</source>
        <translation>Nie zaznaczono plików!</translation>
    </message>
    <message numerus="yes">
        <source>Starting USB server with %n files</source>
        <translation>
            <numerusform>Uruchamianie serwera USB z %n plikiem</numerusform>
            <numerusform>Uruchamianie serwera USB z %n plikami</numerusform>
            <numerusform>Uruchamianie serwera USB z %n plikami</numerusform>
        </translation>
    </message>
    <message>
        <source>1 checked file looks damaged. Serve it anyway?</source>
        <translation>1 zaznaczony plik wygląda na uszkodzony. Wysłać go mimo to?</translation>
    </message>
    <message numerus="yes">
        <source>%n checked files look damaged. Serve them anyway?</source>
        <extracomment>Two or more files; one file has a message of its own.</extracomment>
        <translation>
            <numerusform>%n zaznaczony plik wygląda na uszkodzony. Wysłać go mimo to?</numerusform>
            <numerusform>%n zaznaczone pliki wyglądają na uszkodzone. Wysłać je mimo to?</numerusform>
            <numerusform>%n zaznaczonych plików wygląda na uszkodzone. Wysłać je mimo to?</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged Files</source>
        <translation>Uszkodzone pliki</translation>
    </message>
    <message>
        <source>USB Server stopped</source>
        <translation>Zatrzymano serwer USB</translation>
    </message>
    <message>
        <source>Server stopped</source>
        <translation>Zatrzymano serwer</translation>
    </message>
    <message numerus="yes">
        <source>Starting HTTP server with %n files on port %1</source>
        <translation>
            <numerusform>Uruchamianie serwera HTTP z %n plikiem na porcie %1</numerusform>
            <numerusform>Uruchamianie serwera HTTP z %n plikami na porcie %1</numerusform>
            <numerusform>Uruchamianie serwera HTTP z %n plikami na porcie %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No network address (port %1)</source>
        <translation>Brak adresu sieciowego (port %1)</translation>
    </message>
    <message>
        <source>HTTP Server stopped</source>
        <translation>Zatrzymano serwer HTTP</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>USB Server stopped unexpectedly</source>
        <translation>Serwer USB nieoczekiwanie się zatrzymał</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Pominięto: %1</translation>
    </message>
    <message>
        <source>Switch reset sequence.</source>
        <translation>Switch: zresetowano sekwencję.</translation>
    </message>
    <message>
        <source>All transfers complete!</source>
        <translation>Przesyłanie wszystkich plików zakończone!</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The progress panel once DBI has ended the session.</extracomment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Session Complete!</source>
        <translation>Sesja zakończona!</translation>
    </message>
</context>
<context>
    <name>UIManager</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation>Dodaj &amp;pliki...</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>Dodaj &amp;folder...</translation>
    </message>
    <message>
        <source>Save as &amp;Batch...</source>
        <translation>Zapisz jako plik &amp;wsadowy...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Automatic Theme</source>
        <translation>&amp;Automatyczny motyw</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>&amp;Jasny motyw</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>&amp;Ciemny motyw</translation>
    </message>
    <message>
        <source>Clear &amp;Log</source>
        <translation>&amp;Wyczyść dziennik</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Zestawy</translation>
    </message>
    <message>
        <source>&amp;Manage Presets</source>
        <translation>&amp;Zarządzaj zestawami</translation>
    </message>
    <message>
        <source>Save Preset...</source>
        <translation>Zapisz zestaw...</translation>
    </message>
    <message>
        <source>Load Preset...</source>
        <translation>Wczytaj zestaw...</translation>
    </message>
    <message>
        <source>Delete Preset...</source>
        <translation>Usuń zestaw...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Ję&amp;zyk</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Follow the system&apos;s language.</extracomment>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Search files...</source>
        <translation>Szukaj plików...</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Szukaj plików</translation>
    </message>
    <message>
        <source>Show only the files whose names contain the text (%1)</source>
        <translation>Pokaż tylko pliki, których nazwy zawierają ten tekst (%1)</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Uruchom serwer</translation>
    </message>
    <message>
        <source>File Queue</source>
        <translation>Kolejka plików</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Tryb:</translation>
    </message>
    <message>
        <source>USB Backend</source>
        <translation>Połączenie USB</translation>
    </message>
    <message>
        <source>HTTP Server</source>
        <translation>Serwer HTTP</translation>
    </message>
    <message>
        <source>0 files, 0 B total</source>
        <extracomment>Before anything has been counted.</extracomment>
        <translation>0 plików, łącznie 0 B</translation>
    </message>
    <message>
        <source>Transfer Progress</source>
        <translation>Postęp przesyłania</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Bieżący:</translation>
    </message>
    <message>
        <source>Overall:</source>
        <translation>Ogółem:</translation>
    </message>
    <message>
        <source>Activity Log</source>
        <translation>Dziennik aktywności</translation>
    </message>
</context>
</TS>
