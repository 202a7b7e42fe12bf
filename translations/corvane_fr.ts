<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Activity</name>
    <message>
        <source>ETA: Done</source>
        <translation>Temps restant : terminé</translation>
    </message>
    <message>
        <source>its name holds a line feed</source>
        <translation>le nom contient un saut de ligne</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>le nom n&apos;est pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>its name is empty</source>
        <translation>le nom est vide</translation>
    </message>
    <message>
        <source>its name holds a &quot;/&quot; or &quot;\&quot;</source>
        <translation>le nom contient « / » ou « \ »</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Left out of the queue (%1): %2</source>
        <translation>Exclu de la file d&apos;attente (%1) : %2</translation>
    </message>
    <message>
        <source>Left out of the HTTP listing (a link to its name would lead elsewhere): %1</source>
        <translation>Exclu de la liste HTTP (un lien vers son nom mènerait ailleurs) : %1</translation>
    </message>
    <message>
        <source>HTTP Server crashed: %1</source>
        <translation>Le serveur HTTP a planté : %1</translation>
    </message>
    <message>
        <source>Too many connections at once (from %1); turning further ones away until some close</source>
        <translation>Trop de connexions simultanées (depuis %1) ; les suivantes sont refusées jusqu&apos;à ce que certaines se ferment</translation>
    </message>
    <message>
        <source>Error serving %1: %2</source>
        <translation>Erreur lors de l&apos;envoi de %1 : %2</translation>
    </message>
    <message>
        <source>Starting transfer: %1</source>
        <translation>Début du transfert : %1</translation>
    </message>
    <message>
        <source>the client accepted no data for %1 s</source>
        <translation>le client n&apos;a accepté aucune donnée pendant %1 s</translation>
    </message>
    <message>
        <source>Sending %1: %2 MB session...</source>
        <translation>Envoi de %1 : %2 MB dans cette session...</translation>
    </message>
    <message>
        <source>Finished sending: %1</source>
        <translation>Envoi terminé : %1</translation>
    </message>
    <message>
        <source>HTTP server listening on port %1, but this computer has no local network address: connect it to the console&apos;s network to serve</source>
        <translation>Serveur HTTP à l&apos;écoute sur le port %1, mais cet ordinateur n&apos;a pas d&apos;adresse réseau locale : connectez-le au réseau de la console pour mettre les fichiers à disposition</translation>
    </message>
    <message>
        <source>HTTP server running at %1</source>
        <translation>Serveur HTTP en cours d&apos;exécution sur %1</translation>
    </message>
    <message>
        <source>In DBI&apos;s dbi.config, under [Network sources], add: %1</source>
        <translation>Dans le fichier dbi.config de DBI, sous [Network sources], ajoutez : %1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>une lecture a échoué</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>un fichier vide</translation>
    </message>
    <message>
        <source>zeros</source>
        <translation>uniquement des zéros</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>une archive ZIP</translation>
    </message>
    <message>
        <source>a PFS0 container (an .nsp under another name)</source>
        <translation>un conteneur PFS0 (un .nsp sous un autre nom)</translation>
    </message>
    <message>
        <source>a game-card image (an .xci under another name)</source>
        <translation>une image de carte de jeu (un .xci sous un autre nom)</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>une page HTML</translation>
    </message>
    <message>
        <source>unknown data</source>
        <translation>des données inconnues</translation>
    </message>
    <message>
        <source>a damaged header (no %1 where it must be)</source>
        <translation>un en-tête endommagé (introuvable à l&apos;emplacement attendu : %1)</translation>
    </message>
    <message>
        <source>a damaged header (%1 claims %2 entries and a %3 name table)</source>
        <translation>un en-tête endommagé (%1 annonce %2 entrées et une table des noms de %3)</translation>
    </message>
    <message>
        <source>a damaged header (the name of entry %1 of %2 lies outside its table)</source>
        <translation>un en-tête endommagé (%2 : le nom de l&apos;entrée %1 se trouve hors de sa table)</translation>
    </message>
    <message>
        <source>a damaged header (entry %1 of %2 ends past any file)</source>
        <translation>un en-tête endommagé (%2 : l&apos;entrée %1 se termine au-delà de toute fin de fichier possible)</translation>
    </message>
    <message>
        <source>the container</source>
        <translation>le conteneur</translation>
    </message>
    <message>
        <source>a container without contents</source>
        <translation>un conteneur sans contenu</translation>
    </message>
    <message>
        <source>a damaged header (the partition table lies past any file)</source>
        <translation>un en-tête endommagé (la table des partitions se trouve au-delà de toute fin de fichier possible)</translation>
    </message>
    <message>
        <source>the partition table</source>
        <translation>la table des partitions</translation>
    </message>
    <message>
        <source>a game-card image without partitions</source>
        <translation>une image de carte de jeu sans partitions</translation>
    </message>
    <message>
        <source>the partition &quot;%1&quot;</source>
        <translation>la partition « %1 »</translation>
    </message>
    <message>
        <source>a game-card image without a secure partition</source>
        <translation>une image de carte de jeu sans partition « secure »</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Intact</translation>
    </message>
    <message>
        <source>Cut short: %1 of at least %2</source>
        <translation>Tronqué : %1 sur au moins %2</translation>
    </message>
    <message>
        <source>Cut short: %1 of %2</source>
        <translation>Tronqué : %1 sur %2</translation>
    </message>
    <message>
        <source>Not an install file: %1</source>
        <translation>Pas un fichier d&apos;installation : %1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Illisible : %1</translation>
    </message>
    <message>
        <source>not a .nsp, .nsz, .xci or .xcz file</source>
        <translation>pas un fichier .nsp, .nsz, .xci ou .xcz</translation>
    </message>
    <message>
        <source>its size cannot be read</source>
        <translation>impossible de lire sa taille</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n files</source>
        <translation>
            <numerusform>%1 / %n fichier</numerusform>
            <numerusform>%1 / %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: %1</source>
        <translation>Temps restant : %1</translation>
    </message>
    <message>
        <source>Speed: %1 MB/s</source>
        <translation>Vitesse : %1 MB/s</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Durée : %1</translation>
    </message>
    <message numerus="yes">
        <source>%1

Installed: %n
Skipped: %2
Time: %3</source>
        <translation>
            <numerusform>%1

Installés : %n
Ignorés : %2
Durée : %3</numerusform>
            <numerusform>%1

Installés : %n
Ignorés : %2
Durée : %3</numerusform>
        </translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; the console needs the WinUSB driver (install it for the device 057E:3000 with Zadig) (%1)</source>
        <translation>Pas d&apos;autorisation pour ouvrir le périphérique USB de la console ; la console a besoin du pilote WinUSB (installez-le pour le périphérique 057E:3000 avec Zadig) (%1)</translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; install the udev rule packaging/linux/70-corvane-switch.rules and replug the cable (%1)</source>
        <translation>Pas d&apos;autorisation pour ouvrir le périphérique USB de la console ; installez la règle udev packaging/linux/70-corvane-switch.rules et rebranchez le câble (%1)</translation>
    </message>
    <message>
        <source>Cannot open the console, retrying: %1</source>
        <translation>Impossible d&apos;ouvrir la console, nouvelle tentative : %1</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Starting USB handler...</source>
        <translation>Démarrage du gestionnaire USB...</translation>
    </message>
    <message>
        <source>Failed to connect to Switch</source>
        <translation>Échec de la connexion à la Switch</translation>
    </message>
    <message>
        <source>Critical error in USB thread: %1</source>
        <translation>Erreur critique dans le thread USB : %1</translation>
    </message>
    <message>
        <source>Critical error in USB thread: unknown failure</source>
        <translation>Erreur critique dans le thread USB : erreur inconnue</translation>
    </message>
    <message>
        <source>Connected to Switch via USB</source>
        <translation>Connecté à la Switch par USB</translation>
    </message>
    <message>
        <source>Waiting for DBI commands...</source>
        <translation>En attente des commandes de DBI...</translation>
    </message>
    <message>
        <source>USB connection lost. Reconnecting...</source>
        <translation>Connexion USB perdue. Reconnexion...</translation>
    </message>
    <message>
        <source>Command loop error: %1</source>
        <translation>Erreur dans la boucle de commandes : %1</translation>
    </message>
    <message>
        <source>DBI requested exit.</source>
        <translation>DBI a demandé la fermeture.</translation>
    </message>
    <message numerus="yes">
        <source>Sending list of %n files...</source>
        <translation>
            <numerusform>Envoi de la liste de %n fichier...</numerusform>
            <numerusform>Envoi de la liste de %n fichiers...</numerusform>
        </translation>
    </message>
    <message>
        <source>Requested file not found in list: %1</source>
        <translation>Fichier demandé introuvable dans la liste : %1</translation>
    </message>
    <message>
        <source>Switch reset file selection.</source>
        <translation>La Switch a réinitialisé la sélection de fichiers.</translation>
    </message>
    <message>
        <source>Sending: %1</source>
        <translation>Envoi : %1</translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <translation>Terminé : %1</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>Select Files</source>
        <translation>Sélectionner des fichiers</translation>
    </message>
    <message>
        <source>Switch Files</source>
        <translation>Fichiers Switch</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files</source>
        <translation>
            <numerusform>%n fichier ajouté</numerusform>
            <numerusform>%n fichiers ajoutés</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>No supported files found</source>
        <translation>Aucun fichier pris en charge trouvé</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files from folder</source>
        <translation>
            <numerusform>%n fichier ajouté depuis le dossier</numerusform>
            <numerusform>%n fichiers ajoutés depuis le dossier</numerusform>
        </translation>
    </message>
    <message>
        <source>Looks damaged: %1: %2</source>
        <translation>Semble endommagé : %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more files look damaged; each is marked with a warning sign in the queue</source>
        <translation>
            <numerusform>%n autre fichier semble endommagé ; il est signalé par un symbole d&apos;avertissement dans la file d&apos;attente</numerusform>
            <numerusform>%n autres fichiers semblent endommagés ; chacun est signalé par un symbole d&apos;avertissement dans la file d&apos;attente</numerusform>
        </translation>
    </message>
    <message>
        <source>File list cleared</source>
        <translation>Liste des fichiers vidée</translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1 / %n files, %2 / %3 total</source>
        <extracomment>%1 of the %n files in the queue are checked; %2 and %3 are their sizes.</extracomment>
        <translation>
            <numerusform>Sélection : %1 / %n fichier, %2 / %3 au total</numerusform>
            <numerusform>Sélection : %1 / %n fichiers, %2 / %3 au total</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>DBI Presets</source>
        <translation>Préréglages DBI</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Saved preset: %1</source>
        <translation>Préréglage enregistré : %1</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Charger un préréglage</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>Erreur de chargement : %1</translation>
    </message>
    <message>
        <source>Loaded preset: %1</source>
        <translation>Préréglage chargé : %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The title of the file dialog that picks a preset to delete.</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Error: %1: %2</source>
        <translation>Erreur : %1 : %2</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Supprimé : %1</translation>
    </message>
    <message>
        <source>Batch</source>
        <extracomment>The title of the file dialog that saves the batch file.</extracomment>
        <translation>Fichier batch</translation>
    </message>
    <message>
        <source>Batch</source>
        <comment>file type</comment>
        <translation>Fichier batch</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>None checked.</source>
        <translation>Aucun fichier coché.</translation>
    </message>
    <message>
        <source>Left out of the batch file (a batch line cannot carry its name): %1</source>
        <translation>Exclu du fichier batch (une ligne batch ne peut pas contenir son nom) : %1</translation>
    </message>
    <message>
        <source>Saved batch: %1</source>
        <translation>Fichier batch enregistré : %1</translation>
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
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Serves Nintendo Switch install files to DBI over USB or the network.</source>
        <translation>Fournit à DBI les fichiers d&apos;installation Nintendo Switch par USB ou par le réseau.</translation>
    </message>
    <message>
        <source>Copyright 2026 Corvane Qt developers. Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share and change it under its terms; it comes with no warranty.</source>
        <translation>Copyright 2026 Les développeurs de Corvane Qt. Logiciel libre distribué sous la GNU General Public License, version 3 ou ultérieure (GPL-3.0-or-later) : vous pouvez le partager et le modifier selon ses termes ; il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>Built with Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast and Boost.Asio (BSL-1.0) and nlohmann/json (MIT).</source>
        <translation>Développé avec Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast et Boost.Asio (BSL-1.0) ainsi que nlohmann/json (MIT).</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Server running. Exit?</source>
        <translation>Le serveur est en cours d&apos;exécution. Quitter ?</translation>
    </message>
    <message numerus="yes">
        <source>Dropped %n files</source>
        <translation>
            <numerusform>%n fichier déposé</numerusform>
            <numerusform>%n fichiers déposés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>External: Added %n files</source>
        <translation>
            <numerusform>Externe : %n fichier ajouté</numerusform>
            <numerusform>Externe : %n fichiers ajoutés</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Retirer la sélection</translation>
    </message>
    <message>
        <source>Applied light theme</source>
        <translation>Thème clair appliqué</translation>
    </message>
    <message>
        <source>Applied dark theme</source>
        <translation>Thème sombre appliqué</translation>
    </message>
    <message>
        <source>Applied %1 theme</source>
        <translation>Thème « %1 » appliqué</translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>Process</source>
        <extracomment>Queue status: the file is being sent now.</extracomment>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Queue status: the console has the whole file.</extracomment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Queue status.</extracomment>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Queued</source>
        <extracomment>Queue status: waiting to be sent.</extracomment>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
</context>
<context>
    <name>ServerManager</name>
    <message>
        <source>Start HTTP</source>
        <translation>Démarrer HTTP</translation>
    </message>
    <message>
        <source>Start USB</source>
        <translation>Démarrer USB</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>HTTP Mode</source>
        <translation>Mode HTTP</translation>
    </message>
    <message>
        <source>No transfer in progress</source>
        <translation>Aucun transfert en cours</translation>
    </message>
    <message numerus="yes">
        <source>0 / %n files</source>
        <extracomment>The overall count before the console has asked for a file: none of %n done.</extracomment>
        <translation>
            <numerusform>0 / %n fichier</numerusform>
            <numerusform>0 / %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: --:--:--</source>
        <translation>Temps restant : --:--:--</translation>
    </message>
    <message>
        <source>Speed: 0 MB/s</source>
        <translation>Vitesse : 0 MB/s</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Arrêter serveur</translation>
    </message>
    <message>
        <source>Stop the current server?</source>
        <translation>Arrêter le serveur en cours ?</translation>
    </message>
    <message>
        <source>Waiting for Switch...</source>
        <translation>En attente de la Switch...</translation>
    </message>
    <message>
        <source>No files selected!</source>
        <translation>Aucun fichier sélectionné !</translation>
    </message>
    <message numerus="yes">
        <source>Starting USB server with %n files</source>
        <translation>
            <numerusform>Démarrage du serveur USB avec %n fichier</numerusform>
            <numerusform>Démarrage du serveur USB avec %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>1 checked file looks damaged. Serve it anyway?</source>
        <translation>1 fichier coché semble endommagé. L&apos;envoyer quand même ?</translation>
    </message>
    <message numerus="yes">
        <source>%n checked files look damaged. Serve them anyway?</source>
        <extracomment>Two or more files; one file has a message of its own.</extracomment>
        <translation>
            <numerusform>%n fichier coché semble endommagé. L&apos;envoyer quand même ?</numerusform>
            <numerusform>%n fichiers cochés semblent endommagés. Les envoyer quand même ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged Files</source>
        <translation>Fichiers endommagés</translation>
    </message>
    <message>
        <source>USB Server stopped</source>
        <translation>Serveur USB arrêté</translation>
    </message>
    <message>
        <source>Server stopped</source>
        <translation>Serveur arrêté</translation>
    </message>
    <message numerus="yes">
        <source>Starting HTTP server with %n files on port %1</source>
        <translation>
            <numerusform>Démarrage du serveur HTTP avec %n fichier sur le port %1</numerusform>
            <numerusform>Démarrage du serveur HTTP avec %n fichiers sur le port %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No network address (port %1)</source>
        <translation>Aucune adresse réseau (port %1)</translation>
    </message>
    <message>
        <source>HTTP Server stopped</source>
        <translation>Serveur HTTP arrêté</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>USB Server stopped unexpectedly</source>
        <translation>Arrêt inattendu du serveur USB</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignoré : %1</translation>
    </message>
    <message>
        <source>Switch reset sequence.</source>
        <translation>La Switch a réinitialisé la séquence.</translation>
    </message>
    <message>
        <source>All transfers complete!</source>
        <translation>Tous les transferts sont terminés !</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The progress panel once DBI has ended the session.</extracomment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Session Complete!</source>
        <translation>Session terminée !</translation>
    </message>
</context>
<context>
    <name>UIManager</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation>Ajouter des &amp;fichiers...</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>Ajouter un &amp;dossier...</translation>
    </message>
    <message>
        <source>Save as &amp;Batch...</source>
        <translation>Enregistrer comme fichier &amp;batch...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Automatic Theme</source>
        <translation>Thème &amp;automatique</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>Thème &amp;clair</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>Thème &amp;sombre</translation>
    </message>
    <message>
        <source>Clear &amp;Log</source>
        <translation>Effacer le &amp;journal</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Préréglages</translation>
    </message>
    <message>
        <source>&amp;Manage Presets</source>
        <translation>&amp;Gérer les préréglages</translation>
    </message>
    <message>
        <source>Save Preset...</source>
        <translation>Enregistrer le préréglage...</translation>
    </message>
    <message>
        <source>Load Preset...</source>
        <translation>Charger un préréglage...</translation>
    </message>
    <message>
        <source>Delete Preset...</source>
        <translation>Supprimer un préréglage...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Follow the system&apos;s language.</extracomment>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter fichiers</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter dossier</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Search files...</source>
        <translation>Rechercher des fichiers...</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>Show only the files whose names contain the text (%1)</source>
        <translation>Afficher uniquement les fichiers dont le nom contient le texte (%1)</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Démarrer serveur</translation>
    </message>
    <message>
        <source>File Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>USB Backend</source>
        <translation>Backend USB</translation>
    </message>
    <message>
        <source>HTTP Server</source>
        <translation>Serveur HTTP</translation>
    </message>
    <message>
        <source>0 files, 0 B total</source>
        <extracomment>Before anything has been counted.</extracomment>
        <translation>0 fichier, 0 B au total</translation>
    </message>
    <message>
        <source>Transfer Progress</source>
        <translation>Progression du transfert</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Actuel :</translation>
    </message>
    <message>
        <source>Overall:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Activity Log</source>
        <translation>Journal d&apos;activité</translation>
    </message>
</context>
</TS>
