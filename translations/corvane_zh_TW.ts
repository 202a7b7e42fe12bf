<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Activity</name>
    <message>
        <source>ETA: Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name holds a line feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name holds a &quot;/&quot; or &quot;\&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out of the queue (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out of the HTTP listing (a link to its name would lead elsewhere): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP Server crashed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many connections at once (from %1); turning further ones away until some close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error serving %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting transfer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the client accepted no data for %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending %1: %2 MB session...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished sending: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP server listening on port %1, but this computer has no local network address: connect it to the console&apos;s network to serve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP server running at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In DBI&apos;s dbi.config, under [Network sources], add: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zeros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a PFS0 container (an .nsp under another name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a game-card image (an .xci under another name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a damaged header (no %1 where it must be)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a damaged header (%1 claims %2 entries and a %3 name table)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a damaged header (the name of entry %1 of %2 lies outside its table)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a damaged header (entry %1 of %2 ends past any file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a container without contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a damaged header (the partition table lies past any file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the partition table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a game-card image without partitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the partition &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a game-card image without a secure partition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut short: %1 of at least %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut short: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an install file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a .nsp, .nsz, .xci or .xcz file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its size cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: %1 MB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1

Installed: %n
Skipped: %2
Time: %3</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; the console needs the WinUSB driver (install it for the device 057E:3000 with Zadig) (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; install the udev rule packaging/linux/70-corvane-switch.rules and replug the cable (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the console, retrying: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting USB handler...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical error in USB thread: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical error in USB thread: unknown failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to Switch via USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for DBI commands...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB connection lost. Reconnecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command loop error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DBI requested exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Sending list of %n files...</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Requested file not found in list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch reset file selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>Select Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Added %n files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No supported files found</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Added %n files from folder</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Looks damaged: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more files look damaged; each is marked with a warning sign in the queue</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>File list cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1 / %n files, %2 / %3 total</source>
        <extracomment>%1 of the %n files in the queue are checked; %2 and %3 are their sizes.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DBI Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved preset: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded preset: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The title of the file dialog that picks a preset to delete.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch</source>
        <extracomment>The title of the file dialog that saves the batch file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch</source>
        <comment>file type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out of the batch file (a batch line cannot carry its name): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved batch: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Corvane Qt v%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serves Nintendo Switch install files to DBI over USB or the network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright 2026 Corvane Qt developers. Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share and change it under its terms; it comes with no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built with Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast and Boost.Asio (BSL-1.0) and nlohmann/json (MIT).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server running. Exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Dropped %n files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>External: Added %n files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied light theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied dark theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied %1 theme</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>Process</source>
        <extracomment>Queue status: the file is being sent now.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Queue status: the console has the whole file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Queue status.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued</source>
        <extracomment>Queue status: waiting to be sent.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerManager</name>
    <message>
        <source>Start HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transfer in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>0 / %n files</source>
        <extracomment>The overall count before the console has asked for a file: none of %n done.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: --:--:--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: 0 MB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the current server?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for Switch...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Starting USB server with %n files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 checked file looks damaged. Serve it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n checked files look damaged. Serve them anyway?</source>
        <extracomment>Two or more files; one file has a message of its own.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Server stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Starting HTTP server with %n files on port %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No network address (port %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP Server stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Server stopped unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch reset sequence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All transfers complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The progress panel once DBI has ended the session.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Complete!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UIManager</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;Batch...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatic Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manage Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Preset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Preset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Follow the system&apos;s language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only the files whose names contain the text (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Backend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 files, 0 B total</source>
        <extracomment>Before anything has been counted.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
