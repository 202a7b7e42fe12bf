<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Activity</name>
    <message>
        <source>ETA: Done</source>
        <translation>Tiempo restante: finalizado</translation>
    </message>
    <message>
        <source>its name holds a line feed</source>
        <translation>el nombre contiene un salto de línea</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>el nombre no es UTF-8 válido</translation>
    </message>
    <message>
        <source>its name is empty</source>
        <translation>el nombre está vacío</translation>
    </message>
    <message>
        <source>its name holds a &quot;/&quot; or &quot;\&quot;</source>
        <translation>el nombre contiene «/» o «\»</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Left out of the queue (%1): %2</source>
        <translation>Excluido de la cola (%1): %2</translation>
    </message>
    <message>
        <source>Left out of the HTTP listing (a link to its name would lead elsewhere): %1</source>
        <translation>Excluido de la lista HTTP (un enlace a su nombre llevaría a otro sitio): %1</translation>
    </message>
    <message>
        <source>HTTP Server crashed: %1</source>
        <translation>El servidor HTTP ha fallado: %1</translation>
    </message>
    <message>
        <source>Too many connections at once (from %1); turning further ones away until some close</source>
        <translation>Demasiadas conexiones simultáneas (desde %1); se rechazarán las nuevas hasta que se cierren algunas</translation>
    </message>
    <message>
        <source>Error serving %1: %2</source>
        <translation>Error al servir %1: %2</translation>
    </message>
    <message>
        <source>Starting transfer: %1</source>
        <translation>Iniciando transferencia: %1</translation>
    </message>
    <message>
        <source>the client accepted no data for %1 s</source>
        <translation>el cliente no aceptó datos durante %1 s</translation>
    </message>
    <message>
        <source>Sending %1: %2 MB session...</source>
        <translation>Enviando %1: %2 MB en esta sesión...</translation>
    </message>
    <message>
        <source>Finished sending: %1</source>
        <translation>Envío finalizado: %1</translation>
    </message>
    <message>
        <source>HTTP server listening on port %1, but this computer has no local network address: connect it to the console&apos;s network to serve</source>
        <translation>Servidor HTTP escuchando en el puerto %1, pero este equipo no tiene ninguna dirección de red local: conéctelo a la red de la consola para poder servir archivos</translation>
    </message>
    <message>
        <source>HTTP server running at %1</source>
        <translation>Servidor HTTP en ejecución en %1</translation>
    </message>
    <message>
        <source>In DBI&apos;s dbi.config, under [Network sources], add: %1</source>
        <translation>En el archivo dbi.config de DBI, en [Network sources], añada: %1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>falló una lectura</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>un archivo vacío</translation>
    </message>
    <message>
        <source>zeros</source>
        <translation>solo ceros</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>un archivo ZIP</translation>
    </message>
    <message>
        <source>a PFS0 container (an .nsp under another name)</source>
        <translation>un contenedor PFS0 (un .nsp con otro nombre)</translation>
    </message>
    <message>
        <source>a game-card image (an .xci under another name)</source>
        <translation>una imagen de tarjeta de juego (un .xci con otro nombre)</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>una página HTML</translation>
    </message>
    <message>
        <source>unknown data</source>
        <translation>datos desconocidos</translation>
    </message>
    <message>
        <source>a damaged header (no %1 where it must be)</source>
        <translation>un encabezado dañado (%1 no está donde debería)</translation>
    </message>
    <message>
        <source>a damaged header (%1 claims %2 entries and a %3 name table)</source>
        <translation>un encabezado dañado (%1 indica %2 entradas y una tabla de nombres de %3)</translation>
    </message>
    <message>
        <source>a damaged header (the name of entry %1 of %2 lies outside its table)</source>
        <translation>un encabezado dañado (%2: el nombre de la entrada %1 está fuera de su tabla)</translation>
    </message>
    <message>
        <source>a damaged header (entry %1 of %2 ends past any file)</source>
        <translation>un encabezado dañado (%2: la entrada %1 termina más allá del final de cualquier archivo)</translation>
    </message>
    <message>
        <source>the container</source>
        <translation>el contenedor</translation>
    </message>
    <message>
        <source>a container without contents</source>
        <translation>un contenedor sin contenido</translation>
    </message>
    <message>
        <source>a damaged header (the partition table lies past any file)</source>
        <translation>un encabezado dañado (la tabla de particiones está más allá del final de cualquier archivo)</translation>
    </message>
    <message>
        <source>the partition table</source>
        <translation>la tabla de particiones</translation>
    </message>
    <message>
        <source>a game-card image without partitions</source>
        <translation>una imagen de tarjeta de juego sin particiones</translation>
    </message>
    <message>
        <source>the partition &quot;%1&quot;</source>
        <translation>la partición «%1»</translation>
    </message>
    <message>
        <source>a game-card image without a secure partition</source>
        <translation>una imagen de tarjeta de juego sin partición «secure»</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Íntegro</translation>
    </message>
    <message>
        <source>Cut short: %1 of at least %2</source>
        <translation>Incompleto: %1 de al menos %2</translation>
    </message>
    <message>
        <source>Cut short: %1 of %2</source>
        <translation>Incompleto: %1 de %2</translation>
    </message>
    <message>
        <source>Not an install file: %1</source>
        <translation>No es un archivo de instalación: %1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>No se puede leer: %1</translation>
    </message>
    <message>
        <source>not a .nsp, .nsz, .xci or .xcz file</source>
        <translation>no es un archivo .nsp, .nsz, .xci o .xcz</translation>
    </message>
    <message>
        <source>its size cannot be read</source>
        <translation>no se puede leer su tamaño</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n files</source>
        <translation>
            <numerusform>%1 / %n archivo</numerusform>
            <numerusform>%1 / %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>Speed: %1 MB/s</source>
        <translation>Velocidad: %1 MB/s</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1

Installed: %n
Skipped: %2
Time: %3</source>
        <translation>
            <numerusform>%1

Instalados: %n
Omitidos: %2
Tiempo: %3</numerusform>
            <numerusform>%1

Instalados: %n
Omitidos: %2
Tiempo: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; the console needs the WinUSB driver (install it for the device 057E:3000 with Zadig) (%1)</source>
        <translation>Sin permiso para abrir el dispositivo USB de la consola; la consola necesita el controlador WinUSB (instálelo para el dispositivo 057E:3000 con Zadig) (%1)</translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; install the udev rule packaging/linux/70-corvane-switch.rules and replug the cable (%1)</source>
        <translation>Sin permiso para abrir el dispositivo USB de la consola; instale la regla udev packaging/linux/70-corvane-switch.rules y vuelva a conectar el cable (%1)</translation>
    </message>
    <message>
        <source>Cannot open the console, retrying: %1</source>
        <translation>No se puede abrir la consola, reintentando: %1</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>Starting USB handler...</source>
        <translation>Iniciando el gestor USB...</translation>
    </message>
    <message>
        <source>Failed to connect to Switch</source>
        <translation>No se pudo conectar a la Switch</translation>
    </message>
    <message>
        <source>Critical error in USB thread: %1</source>
        <translation>Error crítico en el hilo USB: %1</translation>
    </message>
    <message>
        <source>Critical error in USB thread: unknown failure</source>
        <translation>Error crítico en el hilo USB: error desconocido</translation>
    </message>
    <message>
        <source>Connected to Switch via USB</source>
        <translation>Conectado a la Switch por USB</translation>
    </message>
    <message>
        <source>Waiting for DBI commands...</source>
        <translation>Esperando comandos de DBI...</translation>
    </message>
    <message>
        <source>USB connection lost. Reconnecting...</source>
        <translation>Conexión USB perdida. Reconectando...</translation>
    </message>
    <message>
        <source>Command loop error: %1</source>
        <translation>Error en el bucle de comandos: %1</translation>
    </message>
    <message>
        <source>DBI requested exit.</source>
        <translation>DBI solicitó salir.</translation>
    </message>
    <message numerus="yes">
        <source>Sending list of %n files...</source>
        <translation>
            <numerusform>Enviando lista de %n archivo...</numerusform>
            <numerusform>Enviando lista de %n archivos...</numerusform>
        </translation>
    </message>
    <message>
        <source>Requested file not found in list: %1</source>
        <translation>Archivo solicitado no encontrado en la lista: %1</translation>
    </message>
    <message>
        <source>Switch reset file selection.</source>
        <translation>La Switch restableció la selección de archivos.</translation>
    </message>
    <message>
        <source>Sending: %1</source>
        <translation>Enviando: %1</translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <translation>Finalizado: %1</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>Select Files</source>
        <translation>Seleccionar archivos</translation>
    </message>
    <message>
        <source>Switch Files</source>
        <translation>Archivos de Switch</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files</source>
        <translation>
            <numerusform>%n archivo añadido</numerusform>
            <numerusform>%n archivos añadidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>No supported files found</source>
        <translation>No se encontraron archivos compatibles</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files from folder</source>
        <translation>
            <numerusform>%n archivo añadido desde la carpeta</numerusform>
            <numerusform>%n archivos añadidos desde la carpeta</numerusform>
        </translation>
    </message>
    <message>
        <source>Looks damaged: %1: %2</source>
        <translation>Parece dañado: %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more files look damaged; each is marked with a warning sign in the queue</source>
        <translation>
            <numerusform>%n archivo más parece dañado; está marcado con un símbolo de advertencia en la cola</numerusform>
            <numerusform>%n archivos más parecen dañados; cada uno está marcado con un símbolo de advertencia en la cola</numerusform>
        </translation>
    </message>
    <message>
        <source>File list cleared</source>
        <translation>Lista de archivos vaciada</translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1 / %n files, %2 / %3 total</source>
        <extracomment>%1 of the %n files in the queue are checked; %2 and %3 are their sizes.</extracomment>
        <translation>
            <numerusform>Seleccionados: %1 / %n archivo, %2 / %3 en total</numerusform>
            <numerusform>Seleccionados: %1 / %n archivos, %2 / %3 en total</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>DBI Presets</source>
        <translation>Preajustes de DBI</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Saved preset: %1</source>
        <translation>Preajuste guardado: %1</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Cargar preajuste</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>Error al cargar: %1</translation>
    </message>
    <message>
        <source>Loaded preset: %1</source>
        <translation>Preajuste cargado: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The title of the file dialog that picks a preset to delete.</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Error: %1: %2</source>
        <translation>Error: %1: %2</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Eliminado: %1</translation>
    </message>
    <message>
        <source>Batch</source>
        <extracomment>The title of the file dialog that saves the batch file.</extracomment>
        <translation>Archivo por lotes</translation>
    </message>
    <message>
        <source>Batch</source>
        <comment>file type</comment>
        <translation>Archivo por lotes</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Sin selección</translation>
    </message>
    <message>
        <source>None checked.</source>
        <translation>No hay ningún archivo marcado.</translation>
    </message>
    <message>
        <source>Left out of the batch file (a batch line cannot carry its name): %1</source>
        <translation>Excluido del archivo por lotes (una línea de lotes no puede contener su nombre): %1</translation>
    </message>
    <message>
        <source>Saved batch: %1</source>
        <translation>Archivo por lotes guardado: %1</translation>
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Serves Nintendo Switch install files to DBI over USB or the network.</source>
        <translation>Sirve archivos de instalación de Nintendo Switch a DBI por USB o a través de la red.</translation>
    </message>
    <message>
        <source>Copyright 2026 Corvane Qt developers. Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share and change it under its terms; it comes with no warranty.</source>
        <translation>Copyright 2026 Los desarrolladores de Corvane Qt. Software libre bajo la GNU General Public License, versión 3 o posterior (GPL-3.0-or-later): puede compartirlo y modificarlo según sus términos; se distribuye sin ninguna garantía.</translation>
    </message>
    <message>
        <source>Built with Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast and Boost.Asio (BSL-1.0) and nlohmann/json (MIT).</source>
        <translation>Creado con Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast y Boost.Asio (BSL-1.0), así como nlohmann/json (MIT).</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Server running. Exit?</source>
        <translation>El servidor está en ejecución. ¿Salir?</translation>
    </message>
    <message numerus="yes">
        <source>Dropped %n files</source>
        <translation>
            <numerusform>%n archivo arrastrado</numerusform>
            <numerusform>%n archivos arrastrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>External: Added %n files</source>
        <translation>
            <numerusform>Externo: %n archivo añadido</numerusform>
            <numerusform>Externo: %n archivos añadidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Quitar seleccionados</translation>
    </message>
    <message>
        <source>Applied light theme</source>
        <translation>Tema claro aplicado</translation>
    </message>
    <message>
        <source>Applied dark theme</source>
        <translation>Tema oscuro aplicado</translation>
    </message>
    <message>
        <source>Applied %1 theme</source>
        <translation>Tema «%1» aplicado</translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>Process</source>
        <extracomment>Queue status: the file is being sent now.</extracomment>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Queue status: the console has the whole file.</extracomment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Queue status.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Queued</source>
        <extracomment>Queue status: waiting to be sent.</extracomment>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
</context>
<context>
    <name>ServerManager</name>
    <message>
        <source>Start HTTP</source>
        <translation>Iniciar HTTP</translation>
    </message>
    <message>
        <source>Start USB</source>
        <translation>Iniciar USB</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>HTTP Mode</source>
        <translation>Modo HTTP</translation>
    </message>
    <message>
        <source>No transfer in progress</source>
        <translation>Ninguna transferencia en curso</translation>
    </message>
    <message numerus="yes">
        <source>0 / %n files</source>
        <extracomment>The overall count before the console has asked for a file: none of %n done.</extracomment>
        <translation>
            <numerusform>0 / %n archivo</numerusform>
            <numerusform>0 / %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: --:--:--</source>
        <translation>Tiempo restante: --:--:--</translation>
    </message>
    <message>
        <source>Speed: 0 MB/s</source>
        <translation>Velocidad: 0 MB/s</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Detener servidor</translation>
    </message>
    <message>
        <source>Stop the current server?</source>
        <translation>¿Detener el servidor actual?</translation>
    </message>
    <message>
        <source>Waiting for Switch...</source>
        <translation>Esperando a la Switch...</translation>
    </message>
    <message>
        <source>No files selected!</source>
        <translation>¡No hay archivos seleccionados!</translation>
    </message>
    <message numerus="yes">
        <source>Starting USB server with %n files</source>
        <translation>
            <numerusform>Iniciando servidor USB con %n archivo</numerusform>
            <numerusform>Iniciando servidor USB con %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 checked file looks damaged. Serve it anyway?</source>
        <translation>1 archivo marcado parece dañado. ¿Servirlo de todos modos?</translation>
    </message>
    <message numerus="yes">
        <source>%n checked files look damaged. Serve them anyway?</source>
        <extracomment>Two or more files; one file has a message of its own.</extracomment>
        <translation>
            <numerusform>%n archivo marcado parece dañado. ¿Servirlo de todos modos?</numerusform>
            <numerusform>%n archivos marcados parecen dañados. ¿Servirlos de todos modos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged Files</source>
        <translation>Archivos dañados</translation>
    </message>
    <message>
        <source>USB Server stopped</source>
        <translation>Servidor USB detenido</translation>
    </message>
    <message>
        <source>Server stopped</source>
        <translation>Servidor detenido</translation>
    </message>
    <message numerus="yes">
        <source>Starting HTTP server with %n files on port %1</source>
        <translation>
            <numerusform>Iniciando servidor HTTP con %n archivo en el puerto %1</numerusform>
            <numerusform>Iniciando servidor HTTP con %n archivos en el puerto %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No network address (port %1)</source>
        <translation>Sin dirección de red (puerto %1)</translation>
    </message>
    <message>
        <source>HTTP Server stopped</source>
        <translation>Servidor HTTP detenido</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>USB Server stopped unexpectedly</source>
        <translation>El servidor USB se detuvo inesperadamente</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Omitido: %1</translation>
    </message>
    <message>
        <source>Switch reset sequence.</source>
        <translation>La Switch restableció la secuencia.</translation>
    </message>
    <message>
        <source>All transfers complete!</source>
        <translation>¡Todas las transferencias completadas!</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The progress panel once DBI has ended the session.</extracomment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Session Complete!</source>
        <translation>¡Sesión completada!</translation>
    </message>
</context>
<context>
    <name>UIManager</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation>Añadir &amp;archivos...</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>Añadir &amp;carpeta...</translation>
    </message>
    <message>
        <source>Save as &amp;Batch...</source>
        <translation>Guardar como archivo por &amp;lotes...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Automatic Theme</source>
        <translation>Tema &amp;automático</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>Tema &amp;claro</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>Tema &amp;oscuro</translation>
    </message>
    <message>
        <source>Clear &amp;Log</source>
        <translation>&amp;Borrar registro</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Preajustes</translation>
    </message>
    <message>
        <source>&amp;Manage Presets</source>
        <translation>&amp;Gestionar preajustes</translation>
    </message>
    <message>
        <source>Save Preset...</source>
        <translation>Guardar preajuste...</translation>
    </message>
    <message>
        <source>Load Preset...</source>
        <translation>Cargar preajuste...</translation>
    </message>
    <message>
        <source>Delete Preset...</source>
        <translation>Eliminar preajuste...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Follow the system&apos;s language.</extracomment>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Search files...</source>
        <translation>Buscar archivos...</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Buscar archivos</translation>
    </message>
    <message>
        <source>Show only the files whose names contain the text (%1)</source>
        <translation>Mostrar solo los archivos cuyo nombre contiene el texto (%1)</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Iniciar servidor</translation>
    </message>
    <message>
        <source>File Queue</source>
        <translation>Cola de archivos</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>USB Backend</source>
        <translation>Backend USB</translation>
    </message>
    <message>
        <source>HTTP Server</source>
        <translation>Servidor HTTP</translation>
    </message>
    <message>
        <source>0 files, 0 B total</source>
        <extracomment>Before anything has been counted.</extracomment>
        <translation>0 archivos, 0 B en total</translation>
    </message>
    <message>
        <source>Transfer Progress</source>
        <translation>Progreso de la transferencia</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Actual:</translation>
    </message>
    <message>
        <source>Overall:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Activity Log</source>
        <translation>Registro de actividad</translation>
    </message>
</context>
</TS>
