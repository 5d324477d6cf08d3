<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="IDS_1001">
        <source>NEXT</source>
        <translation>PROCHAIN</translation>
    </message>
    <message id="IDS_1002">
        <source>EVENT</source>
        <translation>CONCOURS</translation>
    </message>
    <message id="IDS_1003">
        <source>Next</source>
        <translation>Prochain</translation>
    </message>
    <message id="IDS_2001">
        <source>Unable to locate Common Application Data folder.</source>
        <translation>Impossible de trouver le dossier Common Application Data.</translation>
    </message>
    <message id="IDS_2002">
        <source>This is a Critical Error.</source>
        <translation>Ceci est une erreur critique.</translation>
    </message>
    <message id="IDS_3001">
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message id="IDS_3800">
        <source>The live view cannot listen on %1 port %2: %3</source>
        <translation>La vue en direct ne peut pas écouter sur %1 port %2 : %3</translation>
    </message>
    <message id="IDS_3801">
        <source>Live view at %1</source>
        <translation>Vue en direct : %1</translation>
    </message>
    <message id="IDS_3802">
        <source>Live view</source>
        <translation>Vue en direct</translation>
    </message>
    <message id="IDS_3803">
        <source>Phones and browsers on the venue network open this address</source>
        <translation>Les téléphones et navigateurs du réseau de la piscine ouvrent cette adresse</translation>
    </message>
    <message id="IDS_3900">
        <source>Hosts</source>
        <translation>Hôtes</translation>
    </message>
    <message id="IDS_3901">
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message id="IDS_3902">
        <source>&amp;Scan for Hosts</source>
        <translation>Rechercher des hôtes</translation>
    </message>
    <message id="IDS_3903">
        <source>Available Hosts</source>
        <translation>Hôtes disponibles</translation>
    </message>
    <message id="IDS_3904">
        <source>Normally</source>
        <translation>Normalement</translation>
    </message>
    <message id="IDS_3905">
        <source>It is not necessary to select a Host above. With no selection, this program will respond to all Updates on the LAN</source>
        <translation>Il n&apos;est pas nécessaire de sélectionner un hôte ci-dessus. Sans aucune sélection, ce programme répondra à toute mise a jour via le LAN.</translation>
    </message>
    <message id="IDS_3906">
        <source>Parallel Events</source>
        <translation>Compétitions simultanées</translation>
    </message>
    <message id="IDS_3907">
        <source>However, if you are running more than one event in parallel with more than one copy of Splashledger, you should select the Host to which this program should &apos;listen&apos;.</source>
        <translation>Cependant, si vous lancez plus d&apos;une compétition en parallèle avec plus d&apos;une instance de Splashledger, vous devez sélectionner l&apos;hôte que programme doit &quot;écouter&quot;.</translation>
    </message>
    <message id="IDS_3908">
        <source>Broadcast address:</source>
        <translation>Adresse de broadcast : </translation>
    </message>
    <message id="IDS_3910">
        <source>Host scan: &quot;%1&quot; is not an IPv4 address; no recorder can answer.</source>
        <translation>Recherche des hôtes : « %1 » n&apos;est pas une adresse IPv4 ; aucun poste de saisie ne peut répondre.</translation>
    </message>
    <message id="IDS_3911">
        <source>Host scan: cannot send to %1 port %2: %3</source>
        <translation>Recherche des hôtes : envoi impossible vers %1, port %2 : %3</translation>
    </message>
    <message id="error_caption">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="board_individual">
        <source>Individual events:</source>
        <translation>Concours individuels :</translation>
    </message>
    <message id="board_synchro">
        <source>Synchro Events</source>
        <translation>Concours Synchronisés</translation>
    </message>
    <message id="board_circuit2">
        <source>2-Station Circuit</source>
        <translation>Circuit à 2 étapes</translation>
    </message>
    <message id="board_circuit3">
        <source>3-Station Circuit</source>
        <translation>Circuit à 3 étapes</translation>
    </message>
    <message id="board_dual">
        <source>Dual Events</source>
        <translation>Double concours</translation>
    </message>
    <message id="board_ranking">
        <source>Result List</source>
        <translation>Classement</translation>
    </message>
    <message id="board_msgboard">
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message id="board_blank">
        <source>Blank ScoreBoard</source>
        <translation>Image</translation>
    </message>
    <message id="board_cdclock">
        <source>Countdown Clock</source>
        <translation>Compte à rebours</translation>
    </message>
    <message id="board_startlist">
        <source>Start List</source>
        <translation>Ordre de départ</translation>
    </message>
    <message id="board_judgelist">
        <source>Judges:</source>
        <translation>Juges :</translation>
    </message>
    <message id="board_teampoints">
        <source>Team Points</source>
        <translation>Points par équipes</translation>
    </message>
    <message id="board_medals">
        <source>Medal Presentation</source>
        <translation>Présentation des médailles</translation>
    </message>
    <message id="IDS_3500">
        <source>ScoreBoard Style</source>
        <translation>Type de tableau d&apos;affichage</translation>
    </message>
    <message id="IDS_3501">
        <source>One event</source>
        <translation>Un concours</translation>
    </message>
    <message id="IDS_3502">
        <source>Circuit event</source>
        <translation>Circuit concours</translation>
    </message>
    <message id="IDS_3503">
        <source>Dual events</source>
        <translation>Double concours</translation>
    </message>
    <message id="IDS_3504">
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message id="IDS_3505">
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message id="IDS_3506">
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message id="IDS_3507">
        <source>TCP connection</source>
        <translation>Connexion TCP</translation>
    </message>
    <message id="IDS_3508">
        <source>Local IP : </source>
        <translation>IP locale : </translation>
    </message>
    <message id="IDS_3509">
        <source>Font size</source>
        <translation>Taille de la police</translation>
    </message>
    <message id="IDS_3510">
        <source>Half character</source>
        <translation>Symbole de demi</translation>
    </message>
    <message id="IDS_3511">
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message id="IDS_3512">
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message id="IDS_3513">
        <source>Use logo</source>
        <translation>Utiliser le logo</translation>
    </message>
    <message id="IDS_3514">
        <source>Use the Display</source>
        <translation>Utiliser le LED</translation>
    </message>
    <message id="IDS_3515">
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message id="IDS_3516">
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message id="IDS_3517">
        <source>Text file</source>
        <translation>Fichier texte</translation>
    </message>
    <message id="IDS_3518">
        <source>Use Logging</source>
        <translation>Écrire dans le journal</translation>
    </message>
    <message id="IDS_3519">
        <source>Open Log folder</source>
        <translation>Ouvrir le dossier de journal</translation>
    </message>
    <message id="IDS_3520">
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message id="IDS_3521">
        <source>Initialise</source>
        <translation>Initialiser</translation>
    </message>
    <message id="IDS_3522">
        <source>Scoreboard</source>
        <translation>Tableau d&apos;affichage</translation>
    </message>
    <message id="IDS_3523">
        <source>Hosts</source>
        <translation>Hôtes</translation>
    </message>
    <message id="IDS_3524">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="IDS_3525">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="IDS_3530">
        <source>Test Messages</source>
        <translation>Messages d&apos;essai</translation>
    </message>
    <message id="IDS_3531">
        <source>Text file A</source>
        <translation>Fichier texte A</translation>
    </message>
    <message id="IDS_3532">
        <source>Clear the display</source>
        <translation>Effacer l&apos;affichage</translation>
    </message>
    <message id="IDS_3533">
        <source>Send a message</source>
        <translation>Envoyer un message</translation>
    </message>
    <message id="IDS_3534">
        <source>Send individual dive</source>
        <translation>Envoyer plongée individuelle</translation>
    </message>
    <message id="IDS_3535">
        <source>Send synchro dive</source>
        <translation>Envoyer plongée synchro</translation>
    </message>
    <message id="IDS_3536">
        <source>Send result</source>
        <translation>Envoyer résultat</translation>
    </message>
    <message id="IDS_3537">
        <source>Blank test</source>
        <translation>Essai à blanc</translation>
    </message>
    <message id="IDS_3538">
        <source>Send All to A</source>
        <translation>Envoyer tous à A</translation>
    </message>
    <message id="IDS_3539">
        <source>Text file B</source>
        <translation>Fichier texte B</translation>
    </message>
    <message id="IDS_3540">
        <source>Send next event</source>
        <translation>Envoyer prochaine concours</translation>
    </message>
    <message id="IDS_3541">
        <source>Text file C</source>
        <translation>Fichier texte C</translation>
    </message>
    <message id="IDS_3542">
        <source>Show the logo</source>
        <translation>Montrer le logo</translation>
    </message>
    <message id="IDS_3550">
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message id="IDS_3551">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="IDS_3552">
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message id="IDS_3553">
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message id="IDS_3554">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="IDS_3560">
        <source>Initialising the sign: %v of %m packets</source>
        <translation>Initialisation du panneau : %v paquets sur %m</translation>
    </message>
    <message id="IDS_3561">
        <source>Display on: pages are sent to the sign</source>
        <translation>Affichage activé : les pages partent vers le panneau</translation>
    </message>
    <message id="IDS_3562">
        <source>Display off: nothing reaches the sign</source>
        <translation>Affichage désactivé : rien n&apos;arrive au panneau</translation>
    </message>
    <message id="IDS_3563">
        <source>Sign: %1 port %2 (%3)</source>
        <translation>Panneau : %1 port %2 (%3)</translation>
    </message>
    <message id="IDS_3564">
        <source>Following every recorder</source>
        <translation>Tous les enregistreurs suivis</translation>
    </message>
    <message id="IDS_3565">
        <source>Following the recorder %1</source>
        <translation>Enregistreur suivi : %1</translation>
    </message>
    <message id="IDS_3566">
        <source>No update received yet</source>
        <translation>Aucune mise à jour reçue</translation>
    </message>
    <message id="IDS_3567">
        <source>Last update received at %1</source>
        <translation>Dernière mise à jour reçue à %1</translation>
    </message>
    <message id="IDS_3600">
        <source>Cannot find the program's files: %1 is in none of %2</source>
        <translation>Fichiers du programme introuvables : %1 ne se trouve dans aucun de ces dossiers : %2</translation>
    </message>
    <message id="IDS_3601">
        <source>it is a file, not a folder</source>
        <translation>c'est un fichier, pas un dossier</translation>
    </message>
    <message id="IDS_3602">
        <source>Cannot use the folder %1: %2</source>
        <translation>Impossible d'utiliser le dossier %1 : %2</translation>
    </message>
    <message id="IDS_3603">
        <source>wired</source>
        <translation>filaire</translation>
    </message>
    <message id="IDS_3604">
        <source>Wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message id="IDS_3605">
        <source>Data folder: %1</source>
        <translation>Dossier de données : %1</translation>
    </message>
    <message id="IDS_3606">
        <source>Recorder messages: listening on UDP port %1; update files fetched from the recorder's TCP port %2</source>
        <translation>Messages des enregistreurs : écoute sur le port UDP %1 ; fichiers de mise à jour lus sur le port TCP %2 de l'enregistreur</translation>
    </message>
    <message id="IDS_3607">
        <source>Sign: %1 port %2 (%3)</source>
        <translation>Afficheur : %1 port %2 (%3)</translation>
    </message>
    <message id="IDS_3608">
        <source>&quot;Use the Display&quot;: on</source>
        <translation>« Utiliser le LED » : coché</translation>
    </message>
    <message id="IDS_3609">
        <source>&quot;Use the Display&quot;: off</source>
        <translation>« Utiliser le LED » : décoché</translation>
    </message>
    <message id="IDS_3610">
        <source>Nothing is sent to the sign until the console command &quot;display on&quot; (or --use-display at start).</source>
        <translation>Rien n'est envoyé à l'afficheur avant la commande de console « display on » (ou --use-display au démarrage).</translation>
    </message>
    <message id="IDS_3700">
        <source>No display to open windows on (neither DISPLAY nor WAYLAND_DISPLAY is set): running without windows.</source>
        <translation>Aucun écran où ouvrir les fenêtres (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini) : le programme tourne sans fenêtres.</translation>
    </message>
    <message id="IDS_3701">
        <source>The display &quot;%1&quot; cannot be opened: running without windows.</source>
        <translation>Impossible d&apos;ouvrir l&apos;écran « %1 » : le programme tourne sans fenêtres.</translation>
    </message>
    <message id="IDS_3100">
        <source>no connection to the recorder at %1 within %2 ms</source>
        <translation>pas de connexion à l&apos;enregistreur %1 en %2 ms</translation>
    </message>
    <message id="IDS_3101">
        <source>the recorder at %1 sent no answer within %2 ms</source>
        <translation>l&apos;enregistreur %1 n&apos;a pas répondu en %2 ms</translation>
    </message>
    <message id="IDS_3102">
        <source>the recorder at %1 sent nothing for %2 ms after %3 of %4 bytes</source>
        <translation>l&apos;enregistreur %1 n&apos;a rien envoyé pendant %2 ms après %3 octets sur %4</translation>
    </message>
    <message id="IDS_3103">
        <source>the recorder at %1 sent nothing for %2 ms after %3 bytes</source>
        <translation>l&apos;enregistreur %1 n&apos;a rien envoyé pendant %2 ms après %3 octets</translation>
    </message>
    <message id="IDS_3104">
        <source>the transfer from %1 was abandoned for a new one</source>
        <translation>le transfert depuis %1 a été abandonné au profit d&apos;un nouveau</translation>
    </message>
    <message id="IDS_3105">
        <source>cannot delete the old update file %1: %2</source>
        <translation>impossible de supprimer l&apos;ancien fichier de mise à jour %1 : %2</translation>
    </message>
    <message id="IDS_3106">
        <source>the recorder at %1 announced an update file of %2 bytes, more than the limit of %3 bytes</source>
        <translation>l&apos;enregistreur %1 a annoncé un fichier de mise à jour de %2 octets, au-delà de la limite de %3 octets</translation>
    </message>
    <message id="IDS_3107">
        <source>the update file from the recorder at %1 runs past the limit of %2 bytes</source>
        <translation>le fichier de mise à jour de l&apos;enregistreur %1 dépasse la limite de %2 octets</translation>
    </message>
    <message id="IDS_3108">
        <source>the recorder at %1 closed the connection without sending the file&apos;s length</source>
        <translation>l&apos;enregistreur %1 a fermé la connexion sans envoyer la taille du fichier</translation>
    </message>
    <message id="IDS_3109">
        <source>the recorder at %1 closed the connection after %2 of %3 bytes</source>
        <translation>l&apos;enregistreur %1 a fermé la connexion après %2 octets sur %3</translation>
    </message>
    <message id="IDS_3110">
        <source>the recorder at %1 refused the connection</source>
        <translation>l&apos;enregistreur %1 a refusé la connexion</translation>
    </message>
    <message id="IDS_3111">
        <source>the recorder&apos;s address %1 cannot be found</source>
        <translation>l&apos;adresse de l&apos;enregistreur %1 est introuvable</translation>
    </message>
    <message id="IDS_3112">
        <source>the connection to the recorder at %1 failed: %2</source>
        <translation>la connexion à l&apos;enregistreur %1 a échoué : %2</translation>
    </message>
    <message id="IDS_3113">
        <source>cannot connect to the recorder at %1: %2</source>
        <translation>impossible de se connecter à l&apos;enregistreur %1 : %2</translation>
    </message>
    <message id="IDS_3114">
        <source>cannot write the update file %1: %2</source>
        <translation>impossible d&apos;écrire le fichier de mise à jour %1 : %2</translation>
    </message>
    <message id="IDS_3120">
        <source>no answer from the sign at %1 within %2 ms</source>
        <translation>pas de réponse du panneau %1 en %2 ms</translation>
    </message>
    <message id="IDS_3121">
        <source>the sign at %1 closed the connection early</source>
        <translation>le panneau %1 a fermé la connexion trop tôt</translation>
    </message>
    <message id="IDS_3122">
        <source>cannot send to the sign at %1: %2</source>
        <translation>impossible d&apos;envoyer au panneau %1 : %2</translation>
    </message>
    <message id="IDS_3130">
        <source>Cannot listen on UDP port %1: %2</source>
        <translation>Impossible d&apos;écouter sur le port UDP %1 : %2</translation>
    </message>
    <message id="IDS_3131">
        <source>SLCONFIG style &quot;%1&quot; is not a number.</source>
        <translation>Le style « %1 » du message SLCONFIG n&apos;est pas un nombre.</translation>
    </message>
    <message id="IDS_3140">
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
    <message id="IDS_3150">
        <source>Cannot read the logo file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier du logo « %1 » : %2</translation>
    </message>
    <message id="IDS_3151">
        <source>Cannot open the log &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir le journal « %1 » : %2</translation>
    </message>
    <message id="IDS_3160">
        <source>Update refused, result row %1: %2</source>
        <translation>Mise à jour refusée, ligne de résultat %1 : %2</translation>
    </message>
    <message id="IDS_3161">
        <source>Update refused, field %1: %2</source>
        <translation>Mise à jour refusée, champ %1 : %2</translation>
    </message>
    <message id="IDS_3163">
        <source>SQL statement failed (%1): %2</source>
        <translation>Échec de l&apos;instruction SQL (%1) : %2</translation>
    </message>
    <message id="IDS_3164">
        <source>Cannot begin a transaction: %1</source>
        <translation>Impossible de commencer une transaction : %1</translation>
    </message>
    <message id="IDS_3165">
        <source>Cannot commit a transaction: %1</source>
        <translation>Impossible de valider une transaction : %1</translation>
    </message>
    <message id="IDS_3166">
        <source>Cannot open the database %1: %2</source>
        <translation>Impossible d&apos;ouvrir la base de données %1 : %2</translation>
    </message>
    <message id="IDS_3167">
        <source>The board database is not open</source>
        <translation>La base de données du tableau n&apos;est pas ouverte</translation>
    </message>
    <message id="IDS_3168">
        <source>Cannot read the table script %1: %2</source>
        <translation>Impossible de lire le script de table %1 : %2</translation>
    </message>
    <message id="IDS_3169">
        <source>Table script %1 on %2: %3</source>
        <translation>Script de table %1 sur %2 : %3</translation>
    </message>
    <message id="IDS_3170">
        <source>TempResult holds list rows, not a board record</source>
        <translation>TempResult contient des lignes de classement, pas un enregistrement de tableau</translation>
    </message>
    <message id="IDS_3171">
        <source>Update refused: the first line has no end mark &quot;|^&quot;</source>
        <translation>Mise à jour refusée : la première ligne n&apos;a pas de marque de fin « |^ »</translation>
    </message>
    <message id="IDS_3172">
        <source>Update refused: the first line has %1 fields, at least %2 are needed</source>
        <translation>Mise à jour refusée : la première ligne a %1 champs, il en faut au moins %2</translation>
    </message>
    <message id="IDS_3173">
        <source>Cannot read the update file %1: %2</source>
        <translation>Impossible de lire le fichier de mise à jour %1 : %2</translation>
    </message>
    <message id="IDS_3174">
        <source>The update file %1 is empty</source>
        <translation>Le fichier de mise à jour %1 est vide</translation>
    </message>
    <message id="IDS_3175">
        <source>Cannot convert &quot;%1&quot; for column &quot;%2&quot; (%3)</source>
        <translation>Impossible de convertir « %1 » pour la colonne « %2 » (%3)</translation>
    </message>
    <message id="IDS_3176">
        <source>an integer</source>
        <translation>un nombre entier attendu</translation>
    </message>
    <message id="IDS_3177">
        <source>a decimal number</source>
        <translation>un nombre décimal attendu</translation>
    </message>
    <message id="IDS_3178">
        <source>True or False</source>
        <translation>True ou False attendu</translation>
    </message>
    <message id="IDS_3179">
        <source>Incomplete statement at the end: %1</source>
        <translation>Instruction incomplète à la fin : %1</translation>
    </message>
    <message id="IDS_3190">
        <source>Cannot read the settings file &quot;%1&quot;.</source>
        <translation>Impossible de lire le fichier de paramètres « %1 ».</translation>
    </message>
    <message id="IDS_3192">
        <source>%1 (repeated %2 more times)</source>
        <translation>%1 (répété encore %2 fois)</translation>
    </message>
    <message id="IDS_3200">
        <source>CLOCK message ignored: the %1 &quot;%2&quot; is not a number.</source>
        <translation>Message CLOCK ignoré : %1 « %2 » n&apos;est pas un nombre.</translation>
    </message>
    <message id="IDS_3201">
        <source>CLOCK message ignored: the %1 %2 is not between 0 and %3.</source>
        <translation>Message CLOCK ignoré : %1 %2 n&apos;est pas comprise entre 0 et %3.</translation>
    </message>
    <message id="IDS_3202">
        <source>CLOCK message ignored: it has %1 fields, it needs %2 (hour, minute, second and caption in fields 3 to 6): %3</source>
        <translation>Message CLOCK ignoré : il a %1 champs, il en faut %2 (heure, minute, seconde et légende dans les champs 3 à 6) : %3</translation>
    </message>
    <message id="IDS_3203">
        <source>hour</source>
        <translation>l&apos;heure</translation>
    </message>
    <message id="IDS_3204">
        <source>minute</source>
        <translation>la minute</translation>
    </message>
    <message id="IDS_3205">
        <source>second</source>
        <translation>la seconde</translation>
    </message>
    <message id="IDS_3970">
        <source>More than %1 messages are waiting: new messages are dropped until the waiting ones are handled.</source>
        <translation>Plus de %1 messages sont en attente : les nouveaux messages sont ignorés jusqu&apos;à ce que ceux en attente soient traités.</translation>
    </message>
    <message id="IDS_3971">
        <source>More than %1 recorder hosts have been heard: the names of further hosts are ignored.</source>
        <translation>Plus de %1 enregistreurs se sont annoncés : les noms des suivants sont ignorés.</translation>
    </message>
    <message id="IDS_3972">
        <source>%1 display rows cannot be shown: a sign has one string file per row, from A to Z, so at most %2 rows.</source>
        <translation>%1 lignes d&apos;affichage : impossible, le panneau a un fichier chaîne par ligne, de A à Z, soit %2 lignes au plus.</translation>
    </message>
    <message id="IDS_3973">
        <source>%1 characters per row cannot be held: a string file of the sign holds at most %2 characters.</source>
        <translation>%1 caractères par ligne : impossible, un fichier chaîne du panneau contient %2 caractères au plus.</translation>
    </message>
    <message id="IDS_3974">
        <source>The settings file %1: %2 The default, %3, is used.</source>
        <translation>Fichier de paramètres %1 : %2 La valeur par défaut, %3, est utilisée.</translation>
    </message>
    <message id="IDS_3975">
        <source>the transfer from the recorder at %1 took more than %2 ms (%3 bytes received) and was abandoned</source>
        <translation>le transfert depuis l&apos;enregistreur %1 a duré plus de %2 ms (%3 octets reçus) et a été abandonné</translation>
    </message>
    <message id="IDS_4000">
        <source>%1: a page of %2 rows, and the sign shows the first %3 (its text files call string files A to J): rows %4 to %2 are written to the sign but not shown. The board window marks them.</source>
        <translation>%1 : page de %2 lignes, et le panneau n&apos;affiche que les %3 premières (ses fichiers texte appellent les fichiers chaîne A à J) : les lignes %4 à %2 sont écrites sur le panneau sans y être affichées. La fenêtre du tableau les signale.</translation>
    </message>
    <message id="IDS_4001">
        <source>Rows %1 to %2 are written to the sign but not shown: its text files call string files A to J only.</source>
        <translation>Les lignes %1 à %2 sont écrites sur le panneau sans y être affichées : ses fichiers texte n&apos;appellent que les fichiers chaîne A à J.</translation>
    </message>
    <message id="IDS_4002">
        <source>Cannot write the script file %1: %2. Updates go on without the script files.</source>
        <translation>Impossible d&apos;écrire le fichier de script %1 : %2. Les mises à jour se poursuivent sans les fichiers de script.</translation>
    </message>
    <message id="IDS_4003">
        <source>The board database %1 was not a database (%2): it is kept as %3, and a new one is made.</source>
        <translation>La base de données du tableau %1 n&apos;était pas une base de données (%2) : elle est conservée sous le nom %3, et une nouvelle est créée.</translation>
    </message>
    <message id="IDS_4004">
        <source>Cannot open the database %1: %2. It cannot be moved aside either: remove it to start.</source>
        <translation>Impossible d&apos;ouvrir la base de données %1 : %2. Elle ne peut pas non plus être mise de côté : supprimez-la pour démarrer.</translation>
    </message>
    <message id="IDS_4005">
        <source>&quot;%1&quot; = &quot;%2&quot; is not a whole number.</source>
        <translation>« %1 » = « %2 » n&apos;est pas un nombre entier.</translation>
    </message>
    <message id="IDS_4006">
        <source>&quot;%1&quot; = %2 is not between %3 and %4.</source>
        <translation>« %1 » = %2 n&apos;est pas compris entre %3 et %4.</translation>
    </message>
    <message id="IDS_4007">
        <source>&quot;%1&quot; = &quot;%2&quot; is not a colour code of six hexadecimal digits.</source>
        <translation>« %1 » = « %2 » n&apos;est pas un code de couleur de six chiffres hexadécimaux.</translation>
    </message>
    <message id="IDS_4008">
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message id="IDS_4009">
        <source>it is not UTF-8 text</source>
        <translation>ce n&apos;est pas du texte UTF-8</translation>
    </message>
    <message id="IDS_4010">
        <source>a half point must be shown by a visible character other than &quot;$&quot; and &quot;~&quot;.</source>
        <translation>un demi-point doit être représenté par un caractère visible autre que « $ » et « ~ ».</translation>
    </message>
    <message id="IDS_4011">
        <source>The settings file %1 cannot be read (%2): the defaults are used, and the file is left as it is.</source>
        <translation>Impossible de lire le fichier de paramètres %1 (%2) : les valeurs par défaut sont utilisées, et le fichier est laissé tel quel.</translation>
    </message>
    <message id="IDS_4012">
        <source>its lines are not those of a settings file</source>
        <translation>ses lignes ne sont pas celles d&apos;un fichier de paramètres</translation>
    </message>
    <message id="IDS_4013">
        <source>The settings file %1 cannot be read (%2): it is kept as %3, and the defaults are used.</source>
        <translation>Impossible de lire le fichier de paramètres %1 (%2) : il est conservé sous le nom %3, et les valeurs par défaut sont utilisées.</translation>
    </message>
    <message id="IDS_4014">
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier de paramètres « %1 » : %2</translation>
    </message>
    <message id="IDS_4015">
        <source>The data folder %1 is in use by another copy of Lumenboard (process %2 on %3). Two copies must not share a data folder: stop that one, or give this one its own folder with --data-dir.</source>
        <translation>Le dossier de données %1 est utilisé par une autre instance de Lumenboard (processus %2 sur %3). Deux instances ne doivent pas partager un dossier de données : arrêtez l&apos;autre, ou donnez à celle-ci son propre dossier avec --data-dir.</translation>
    </message>
    <message id="IDS_4016">
        <source>Cannot lock the data folder %1: the lock file %2 cannot be made there.</source>
        <translation>Impossible de verrouiller le dossier de données %1 : le fichier de verrou %2 ne peut pas y être créé.</translation>
    </message>
    <message id="IDS_4017">
        <source>Packets still queued for the sign and not sent, as the program stopped before their turn: %1.</source>
        <translation>Paquets encore en attente pour le panneau et non envoyés, le programme s&apos;étant arrêté avant leur tour : %1.</translation>
    </message>
    <message id="IDS_4018">
        <source>%1 (not on the sign from row %2)</source>
        <translation>%1 (absent du panneau à partir de la ligne %2)</translation>
    </message>
</context>
</TS>
