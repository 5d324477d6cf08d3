<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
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
        <source>Cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier de paramètres « %1 » : %2</translation>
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
        <translation>Suivi de tous les enregistreurs</translation>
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
        <source>Cannot find the program&apos;s files: %1 is in none of %2</source>
        <translation>Fichiers du programme introuvables : %1 ne se trouve dans aucun de ces dossiers : %2</translation>
    </message>
    <message id="IDS_3601">
        <source>it is a file, not a folder</source>
        <translation>c&apos;est un fichier, pas un dossier</translation>
    </message>
    <message id="IDS_3602">
        <source>Cannot use the folder %1: %2</source>
        <translation>Impossible d&apos;utiliser le dossier %1 : %2</translation>
    </message>
    <message id="IDS_3603">
        <source>Wired</source>
        <translation>Filaire</translation>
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
        <source>Recorder messages: listening on UDP port %1; update files fetched from the recorder&apos;s TCP port %2</source>
        <translation>Messages des enregistreurs : écoute sur le port UDP %1 ; fichiers de mise à jour lus sur le port TCP %2 de l&apos;enregistreur</translation>
    </message>
    <message id="IDS_3607">
        <source>Sign: %1 port %2 (%3)</source>
        <translation>Panneau : %1 port %2 (%3)</translation>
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
        <translation>Rien n&apos;est envoyé au panneau avant la commande de console « display on » (ou --use-display au démarrage).</translation>
    </message>
    <message id="IDS_3700">
        <source>No display to open windows on (neither DISPLAY nor WAYLAND_DISPLAY is set): running without windows.</source>
        <translation>Aucun écran où ouvrir les fenêtres (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini) : le programme fonctionne sans fenêtres.</translation>
    </message>
    <message id="IDS_3701">
        <source>The display &quot;%1&quot; cannot be opened: running without windows.</source>
        <translation>Impossible d&apos;ouvrir l&apos;écran « %1 » : le programme fonctionne sans fenêtres.</translation>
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
        <translation>Il n&apos;est pas nécessaire de sélectionner un hôte ci-dessus. Sans aucune sélection, ce programme répondra à toute mise à jour via le LAN.</translation>
    </message>
    <message id="IDS_3906">
        <source>Parallel Events</source>
        <translation>Compétitions simultanées</translation>
    </message>
    <message id="IDS_3907">
        <source>However, if you are running more than one event in parallel with more than one copy of Splashledger, you should select the Host to which this program should &apos;listen&apos;.</source>
        <translation>Cependant, si vous lancez plus d&apos;une compétition en parallèle avec plus d&apos;une instance de Splashledger, vous devez sélectionner l&apos;hôte que ce programme doit &quot;écouter&quot;.</translation>
    </message>
    <message id="IDS_3908">
        <source>Broadcast address:</source>
        <translation>Adresse de broadcast : </translation>
    </message>
    <message id="IDS_3910">
        <source>Host scan: &quot;%1&quot; is not an IPv4 address; no recorder can answer.</source>
        <translation>Recherche des hôtes : « %1 » n&apos;est pas une adresse IPv4 ; aucun enregistreur ne peut répondre.</translation>
    </message>
    <message id="IDS_3911">
        <source>Host scan: cannot send to %1 port %2: %3</source>
        <translation>Recherche des hôtes : envoi impossible vers %1, port %2 : %3</translation>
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
    <message id="IDS_4100">
        <source>the sign at %1 reset the connection: the packet was not taken</source>
        <translation>le panneau %1 a réinitialisé la connexion : le paquet n&apos;a pas été reçu</translation>
    </message>
    <message id="IDS_4101">
        <source>the sign at %1 did not take the packet within %2 ms</source>
        <translation>le panneau %1 n&apos;a pas reçu le paquet en %2 ms</translation>
    </message>
    <message id="IDS_4102">
        <source>the sign at %1 closed the connection before taking the whole packet</source>
        <translation>le panneau %1 a fermé la connexion avant d&apos;avoir reçu tout le paquet</translation>
    </message>
    <message id="IDS_4103">
        <source>the sign&apos;s address &quot;%1&quot; is not an IP address</source>
        <translation>l&apos;adresse du panneau « %1 » n&apos;est pas une adresse IP</translation>
    </message>
    <message id="IDS_4110">
        <source>Display on: nothing sent to the sign yet</source>
        <translation>Affichage activé : rien n&apos;a encore été envoyé au panneau</translation>
    </message>
    <message id="IDS_4111">
        <source>Sign answering: last packet delivered at %1</source>
        <translation>Le panneau répond : dernier paquet remis à %1</translation>
    </message>
    <message id="IDS_4112">
        <source>Sign not answering since %1 (lost packets: %2): %3</source>
        <translation>Le panneau ne répond plus depuis %1 (paquets perdus : %2) : %3</translation>
    </message>
    <message id="IDS_4113">
        <source>display on</source>
        <translation>affichage activé</translation>
    </message>
    <message id="IDS_4114">
        <source>sign answering</source>
        <translation>le panneau répond</translation>
    </message>
    <message id="IDS_4115">
        <source>sign not answering since %1</source>
        <translation>le panneau ne répond plus depuis %1</translation>
    </message>
    <message id="IDS_4116">
        <source>display off</source>
        <translation>affichage désactivé</translation>
    </message>
    <message id="IDS_4120">
        <source>Cannot write the log &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire dans le journal « %1 » : %2</translation>
    </message>
    <message id="IDS_4121">
        <source>The log &quot;%1&quot; was deleted or replaced while in use; it is opened again</source>
        <translation>Le journal « %1 » a été supprimé ou remplacé en cours d&apos;utilisation ; il est rouvert</translation>
    </message>
    <message id="IDS_4130">
        <source>Lumenboard v %1 started, data folder %2</source>
        <translation>Lumenboard v %1 démarré, dossier de données %2</translation>
    </message>
    <message id="IDS_4131">
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message id="IDS_4132">
        <source>The sign answers again; what it should show is sent again</source>
        <translation>Le panneau répond de nouveau ; ce qu&apos;il doit afficher lui est renvoyé</translation>
    </message>
    <message id="IDS_4133">
        <source>Update %1 loaded from the recorder %2</source>
        <translation>Mise à jour %1 chargée depuis l&apos;enregistreur %2</translation>
    </message>
    <message id="IDS_4134">
        <source>Lumenboard stopped</source>
        <translation>Lumenboard arrêté</translation>
    </message>
    <message id="IDS_4135">
        <source>Cannot write the event log &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire dans le journal des événements « %1 » : %2</translation>
    </message>
    <message id="IDS_4136">
        <source>Update loaded</source>
        <translation>Mise à jour chargée</translation>
    </message>
    <message id="IDS_4140">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="IDS_4200">
        <source>Messages from %1 are ignored: that address is not on the recorder list.</source>
        <translation>Les messages de %1 sont ignorés : cette adresse n&apos;est pas dans la liste des enregistreurs.</translation>
    </message>
    <message id="IDS_4201">
        <source>An update from %1 gives &quot;%2&quot; as the recorder&apos;s address: only a literal IP address is fetched from, never a name. The update is ignored.</source>
        <translation>Une mise à jour de %1 donne « %2 » comme adresse de l&apos;enregistreur : seule une adresse IP écrite en chiffres est lue, jamais un nom. La mise à jour est ignorée.</translation>
    </message>
    <message id="IDS_4202">
        <source>An update from %1 gives %2 as the recorder&apos;s address, which names no single computer (unspecified, broadcast or multicast). The update is ignored.</source>
        <translation>Une mise à jour de %1 donne %2 comme adresse de l&apos;enregistreur, qui ne désigne pas un seul ordinateur (adresse non spécifiée, de broadcast ou de multicast). La mise à jour est ignorée.</translation>
    </message>
    <message id="IDS_4203">
        <source>An update from %1 gives %2 as the recorder&apos;s address, which is not on the recorder list. The update is ignored.</source>
        <translation>Une mise à jour de %1 donne %2 comme adresse de l&apos;enregistreur, qui n&apos;est pas dans la liste des enregistreurs. La mise à jour est ignorée.</translation>
    </message>
    <message id="IDS_4204">
        <source>A message from %1 names a host of %2 bytes; a host name has at most %3. The message is ignored.</source>
        <translation>Un message de %1 nomme un hôte de %2 octets ; un nom d&apos;hôte en compte au plus %3. Le message est ignoré.</translation>
    </message>
    <message id="IDS_4205">
        <source>Messages arrive faster than the program can take them: while %1 KiB of them wait, further ones are dropped.</source>
        <translation>Les messages arrivent plus vite que le programme ne peut les prendre : tant que %1 Kio attendent, les suivants sont ignorés.</translation>
    </message>
    <message id="IDS_4206">
        <source>Messages from more than %1 senders have been refused: further refusals are counted, not reported.</source>
        <translation>Des messages de plus de %1 expéditeurs ont été refusés : les refus suivants sont comptés, sans être signalés.</translation>
    </message>
    <message id="IDS_4207">
        <source>Updates from more than %1 recorder addresses are waiting: updates from further addresses are dropped until they are handled.</source>
        <translation>Des mises à jour de plus de %1 adresses d&apos;enregistreurs sont en attente : celles d&apos;autres adresses sont ignorées jusqu&apos;à ce qu&apos;elles soient traitées.</translation>
    </message>
    <message id="IDS_4208">
        <source>More than %1 KiB of messages are waiting: new messages are dropped until the waiting ones are handled.</source>
        <translation>Plus de %1 Kio de messages sont en attente : les nouveaux messages sont ignorés jusqu&apos;à ce que ceux en attente soient traités.</translation>
    </message>
    <message id="IDS_4209">
        <source>The settings file %1: &quot;Recorders&quot; entry &quot;%2&quot; is neither an address nor a network; it is left out.</source>
        <translation>Fichier de paramètres %1 : l&apos;entrée « %2 » de « Recorders » n&apos;est ni une adresse ni un réseau ; elle est écartée.</translation>
    </message>
    <message id="IDS_4210">
        <source>The update names no address to fetch from: %1</source>
        <translation>La mise à jour ne donne aucune adresse où la lire : %1</translation>
    </message>
    <message id="IDS_4211">
        <source>Only the listed recorders are heard; datagrams from other senders ignored: %1</source>
        <translation>Seuls les enregistreurs listés sont écoutés ; datagrammes d&apos;autres expéditeurs ignorés : %1</translation>
    </message>
    <message id="IDS_4212">
        <source>Recorders heard: every sender</source>
        <translation>Enregistreurs écoutés : tous les expéditeurs</translation>
    </message>
    <message id="IDS_4213">
        <source>Recorders heard: only %1</source>
        <translation>Enregistreurs écoutés : seulement %1</translation>
    </message>
    <message id="IDS_4214">
        <source>The system grants %1 KiB of the %2 KiB asked for the UDP receive buffer: a burst of large datagrams may push out recorders&apos; messages (raise net.core.rmem_max).</source>
        <translation>Le système accorde %1 Kio des %2 Kio demandés pour la mémoire de réception UDP : une rafale de gros datagrammes peut évincer des messages des enregistreurs (augmentez net.core.rmem_max).</translation>
    </message>
    <message id="IDS_4215">
        <source>The host list holds %1 hosts: configuration messages that name further hosts are ignored.</source>
        <translation>La liste des hôtes compte %1 hôtes : les messages de configuration qui nomment d&apos;autres hôtes sont ignorés.</translation>
    </message>
    <message id="IDS_4216">
        <source>Hear only these recorders, as &quot;192.168.0.0/24, 10.1.2.3&quot;; empty: every sender.</source>
        <translation>N&apos;écouter que ces enregistreurs, par exemple « 192.168.0.0/24, 10.1.2.3 » ; vide : tous les expéditeurs.</translation>
    </message>
    <message id="IDS_4217">
        <source>a list of IP addresses and networks such as 192.168.0.0/24, separated by commas</source>
        <translation>une liste d&apos;adresses IP et de réseaux tels que 192.168.0.0/24, séparés par des virgules</translation>
    </message>
    <message id="IDS_4400">
        <source>On the sign</source>
        <translation>Sur le panneau</translation>
    </message>
    <message id="IDS_4401">
        <source>The settings file %1: the place of the board windows is not a number (%2 = &quot;%3&quot;): they open at their default place.</source>
        <translation>Fichier de paramètres %1 : la position des fenêtres d&apos;affichage n&apos;est pas un nombre (%2 = « %3 ») : elles s&apos;ouvrent à leur position par défaut.</translation>
    </message>
    <message id="IDS_4402">
        <source>The settings file %1: the place of the main window is not a number (%2 = &quot;%3&quot;): it opens in the middle of the screen.</source>
        <translation>Fichier de paramètres %1 : la position de la fenêtre principale n&apos;est pas un nombre (%2 = « %3 ») : elle s&apos;ouvre au milieu de l&apos;écran.</translation>
    </message>
    <message id="IDS_4403">
        <source>Boards</source>
        <translation>Tableaux</translation>
    </message>
    <message id="IDS_4405">
        <source>Exit Lumenboard?</source>
        <translation>Quitter Lumenboard ?</translation>
    </message>
    <message id="IDS_4406">
        <source>%1 packets still to send to the sign.</source>
        <translation>%1 paquets restent à envoyer au panneau.</translation>
    </message>
    <message id="IDS_4407">
        <source>1 packet still to send to the sign.</source>
        <translation>1 paquet reste à envoyer au panneau.</translation>
    </message>
    <message id="IDS_4408">
        <source>An update from a recorder is being loaded.</source>
        <translation>Une mise à jour d&apos;un enregistreur est en cours de chargement.</translation>
    </message>
    <message id="IDS_4409">
        <source>Nothing is left to send.</source>
        <translation>Il ne reste rien à envoyer.</translation>
    </message>
    <message id="IDS_4410">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="IDS_4411">
        <source>Initialise the sign?</source>
        <translation>Initialiser le panneau ?</translation>
    </message>
    <message id="IDS_4412">
        <source>A page is on the sign. Initialising replaces it and lays out the sign&apos;s memory again: the sign shows its opening text until the next page.</source>
        <translation>Une page est affichée sur le panneau. L&apos;initialisation la remplace et réorganise la mémoire du panneau : le panneau affiche son texte d&apos;accueil jusqu&apos;à la page suivante.</translation>
    </message>
    <message id="IDS_4413">
        <source>The board windows&apos; stored place (%1, %2) is off every screen: they open at (%3, %4).</source>
        <translation>La position enregistrée des fenêtres d&apos;affichage (%1, %2) est hors de tous les écrans : elles s&apos;ouvrent en (%3, %4).</translation>
    </message>
    <message id="IDS_4414">
        <source>The main window&apos;s stored place (%1, %2) is off every screen: it opens in the middle of the screen.</source>
        <translation>La position enregistrée de la fenêtre principale (%1, %2) est hors de tous les écrans : elle s&apos;ouvre au milieu de l&apos;écran.</translation>
    </message>
    <message id="IDS_4415">
        <source>Brightness level %1 of %2</source>
        <translation>Luminosité : niveau %1 sur %2</translation>
    </message>
    <message id="IDS_4416">
        <source>Time between two packets to the sign: %1 to %2 ms, in steps of 50 with the arrows. (100) is the shortest.</source>
        <translation>Temps entre deux paquets vers le panneau : de %1 à %2 ms, par pas de 50 avec les flèches. (100) est le plus court.</translation>
    </message>
    <message id="IDS_4417">
        <source>Intervals left free while the sign lays out its memory during initialisation: %1 to %2. (9) is the value each start uses.</source>
        <translation>Intervalles laissés libres pendant que le panneau organise sa mémoire à l&apos;initialisation : de %1 à %2. (9) est la valeur de chaque lancement.</translation>
    </message>
    <message id="IDS_4418">
        <source>Intervals left free after each text file or picture written to the sign: %1 to %2. (4) is the value each start uses.</source>
        <translation>Intervalles laissés libres après chaque fichier texte ou image écrit sur le panneau : de %1 à %2. (4) est la valeur de chaque lancement.</translation>
    </message>
    <message id="IDS_4600">
        <source>Run without windows, with the console on standard input.</source>
        <translation>Lancer sans fenêtres, avec la console sur l&apos;entrée standard.</translation>
    </message>
    <message id="IDS_4601">
        <source>Data folder: settings, logs, database, update file.</source>
        <translation>Dossier de données : paramètres, journaux, base de données, fichier de mise à jour.</translation>
    </message>
    <message id="IDS_4602">
        <source>Start with &quot;Use the Display&quot; ticked: pages are sent to the sign.</source>
        <translation>Démarrer avec « Utiliser le LED » coché : les pages partent vers le panneau.</translation>
    </message>
    <message id="IDS_4603">
        <source>Start with &quot;Use Logging&quot; ticked: the packet log is written.</source>
        <translation>Démarrer avec « Écrire dans le journal » coché : le journal des paquets est écrit.</translation>
    </message>
    <message id="IDS_4604">
        <source>Queue the sign&apos;s initialisation once at start.</source>
        <translation>Mettre l&apos;initialisation du panneau en file d&apos;attente une fois au démarrage.</translation>
    </message>
    <message id="IDS_4605">
        <source>UDP port of the recorders&apos; messages (58091); 0 picks a free one.</source>
        <translation>Port UDP des messages des enregistreurs (58091) ; 0 en prend un libre.</translation>
    </message>
    <message id="IDS_4606">
        <source>TCP port of the recorders&apos; update files (58291).</source>
        <translation>Port TCP des fichiers de mise à jour des enregistreurs (58291).</translation>
    </message>
    <message id="IDS_4607">
        <source>UDP port of the host scan (58092).</source>
        <translation>Port UDP de la recherche des hôtes (58092).</translation>
    </message>
    <message id="IDS_4608">
        <source>Address of the host scan (the local network&apos;s x.y.z.255).</source>
        <translation>Adresse de la recherche des hôtes (le x.y.z.255 du réseau local).</translation>
    </message>
    <message id="IDS_4609">
        <source>UDP port of the scoreboard reply (58091).</source>
        <translation>Port UDP de la réponse du tableau d&apos;affichage (58091).</translation>
    </message>
    <message id="IDS_4610">
        <source>Time-out of one send to the sign, in ms (2000).</source>
        <translation>Délai d&apos;un envoi au panneau, en ms (2000).</translation>
    </message>
    <message id="IDS_4611">
        <source>Time-out of an update transfer, in ms (5000).</source>
        <translation>Délai d&apos;un transfert de mise à jour, en ms (5000).</translation>
    </message>
    <message id="IDS_4612">
        <source>Serve the live view of the board on this TCP port; 0 picks a free one.</source>
        <translation>Servir la vue en direct du panneau sur ce port TCP ; 0 en prend un libre.</translation>
    </message>
    <message id="IDS_4613">
        <source>Address the live view listens on (every interface).</source>
        <translation>Adresse d&apos;écoute de la vue en direct (toutes les interfaces).</translation>
    </message>
    <message id="IDS_4614">
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message id="IDS_4615">
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message id="IDS_4616">
        <source>Usage: %1 [options]</source>
        <translation>Utilisation : %1 [options]</translation>
    </message>
    <message id="IDS_4617">
        <source>Drives the LED scoreboard sign of a diving competition.</source>
        <translation>Pilote le panneau d&apos;affichage à LED d&apos;une compétition de plongeon.</translation>
    </message>
    <message id="IDS_4618">
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message id="IDS_4619">
        <source>Console commands, one a line on standard input (&quot;help&quot; there lists them):</source>
        <translation>Commandes de la console, une par ligne sur l&apos;entrée standard (« help » les y liste) :</translation>
    </message>
    <message id="IDS_4620">
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message id="IDS_4621">
        <source>a port (1 to 65535)</source>
        <translation>un port (de 1 à 65535)</translation>
    </message>
    <message id="IDS_4622">
        <source>a port (0 to 65535)</source>
        <translation>un port (de 0 à 65535)</translation>
    </message>
    <message id="IDS_4623">
        <source>a time-out in ms (1 to 3600000)</source>
        <translation>un délai en ms (de 1 à 3600000)</translation>
    </message>
    <message id="IDS_4624">
        <source>an IPv4 address</source>
        <translation>une adresse IPv4</translation>
    </message>
    <message id="IDS_4625">
        <source>an IP address</source>
        <translation>une adresse IP</translation>
    </message>
    <message id="IDS_4626">
        <source>&apos;%1&apos;</source>
        <translation>« %1 »</translation>
    </message>
    <message id="IDS_4627">
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message id="IDS_4628">
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message id="IDS_4629">
        <source>%1 needs a value: %1 %2</source>
        <translation>%1 demande une valeur : %1 %2</translation>
    </message>
    <message id="IDS_4630">
        <source>%1: %2 is not %3</source>
        <translation>%1 : %2 n&apos;est pas %3</translation>
    </message>
    <message id="IDS_4631">
        <source>unexpected words: %1; the program takes options only</source>
        <translation>mots inattendus : %1 ; le programme ne prend que des options</translation>
    </message>
    <message id="IDS_4632">
        <source>%1; see %2 --help</source>
        <translation>%1 ; voir %2 --help</translation>
    </message>
    <message id="IDS_4633">
        <source>Default data folder: %1</source>
        <translation>Dossier de données par défaut : %1</translation>
    </message>
    <message id="IDS_4634">
        <source>Manual page: %1</source>
        <translation>Page de manuel : %1</translation>
    </message>
    <message id="IDS_4635">
        <source>Operator&apos;s manual: %1</source>
        <translation>Manuel de l&apos;opérateur : %1</translation>
    </message>
    <message id="IDS_4650">
        <source>init: lay out the sign (memory, clock, text files)</source>
        <translation>init : préparer le panneau (mémoire, horloge, fichiers texte)</translation>
    </message>
    <message id="IDS_4651">
        <source>brightness N: 0 High .. 5 Low</source>
        <translation>brightness N : 0 Haute .. 5 Faible</translation>
    </message>
    <message id="IDS_4652">
        <source>style N: 0 one event, 1 circuit event, 2 dual events</source>
        <translation>style N : 0 un concours, 1 circuit concours, 2 double concours</translation>
    </message>
    <message id="IDS_4653">
        <source>display on|off: send packets to the sign (&quot;Use the Display&quot;)</source>
        <translation>display on|off : envoyer les paquets au panneau (« Utiliser le LED »)</translation>
    </message>
    <message id="IDS_4654">
        <source>log on|off: write the packet log</source>
        <translation>log on|off : écrire le journal des paquets</translation>
    </message>
    <message id="IDS_4655">
        <source>port wifi|wired: the sign&apos;s address</source>
        <translation>port wifi|wired : l&apos;adresse du panneau, Wi-Fi ou filaire</translation>
    </message>
    <message id="IDS_4656">
        <source>interval N: ms between two packets, 100 .. 500</source>
        <translation>interval N : ms entre deux paquets, 100 .. 500</translation>
    </message>
    <message id="IDS_4657">
        <source>memory N: pauses after a memory configuration, 5 .. 19</source>
        <translation>memory N : pauses après une configuration de la mémoire, 5 .. 19</translation>
    </message>
    <message id="IDS_4658">
        <source>textfile N: pauses after a text file or the picture, 3 .. 9</source>
        <translation>textfile N : pauses après un fichier texte ou l&apos;image, 3 .. 9</translation>
    </message>
    <message id="IDS_4659">
        <source>half C: the character standing for a half point (not $ or ~)</source>
        <translation>half C : le caractère qui tient lieu de demi-point (ni $ ni ~)</translation>
    </message>
    <message id="IDS_4660">
        <source>logo on|off: use the logo picture</source>
        <translation>logo on|off : utiliser l&apos;image du logo</translation>
    </message>
    <message id="IDS_4661">
        <source>test NAME: clear, message, dive, synchro, result, blank, all, next, logo</source>
        <translation>test NOM : clear, message, dive, synchro, result, blank, all, next, logo</translation>
    </message>
    <message id="IDS_4662">
        <source>host NAME|all: the recorder to follow</source>
        <translation>host NOM|all : l&apos;enregistreur à suivre</translation>
    </message>
    <message id="IDS_4663">
        <source>hosts: the recorders heard, the choice and the scan&apos;s address</source>
        <translation>hosts : les enregistreurs entendus, le choix et l&apos;adresse de la recherche</translation>
    </message>
    <message id="IDS_4664">
        <source>scan [ADDRESS]: ask the recorders to answer (HELLO to ADDRESS, else to the broadcast address)</source>
        <translation>scan [ADRESSE] : demander aux enregistreurs de répondre (HELLO à ADRESSE, sinon à l&apos;adresse de broadcast)</translation>
    </message>
    <message id="IDS_4665">
        <source>rows N: rows of a page, at most 26 (from the next page)</source>
        <translation>rows N : lignes d&apos;une page, 26 au plus (à partir de la page suivante)</translation>
    </message>
    <message id="IDS_4666">
        <source>chars N: characters of a row, at most 65535 (from the next page)</source>
        <translation>chars N : caractères d&apos;une ligne, 65535 au plus (à partir de la page suivante)</translation>
    </message>
    <message id="IDS_4667">
        <source>language: switch between English and French</source>
        <translation>language : passer de l&apos;anglais au français, ou l&apos;inverse</translation>
    </message>
    <message id="IDS_4668">
        <source>scoreboard: open the board of the style</source>
        <translation>scoreboard : ouvrir le tableau du type choisi</translation>
    </message>
    <message id="IDS_4669">
        <source>status: what the status line shows, the settings and the state</source>
        <translation>status : ce que montre la ligne d&apos;état, les réglages et l&apos;état</translation>
    </message>
    <message id="IDS_4670">
        <source>help: this list</source>
        <translation>help : cette liste</translation>
    </message>
    <message id="IDS_4671">
        <source>quit: shut down</source>
        <translation>quit : arrêter le programme</translation>
    </message>
    <message id="IDS_4672">
        <source>a whole number (at most 9 digits)</source>
        <translation>un nombre entier (9 chiffres au plus)</translation>
    </message>
    <message id="IDS_4673">
        <source>on or off</source>
        <translation>on ou off</translation>
    </message>
    <message id="IDS_4674">
        <source>wifi or wired</source>
        <translation>wifi ou wired</translation>
    </message>
    <message id="IDS_4675">
        <source>a test page: clear, message, dive, synchro, result, blank, all, next or logo</source>
        <translation>une page d&apos;essai : clear, message, dive, synchro, result, blank, all, next ou logo</translation>
    </message>
    <message id="IDS_4676">
        <source>an IPv4 address, four numbers from 0 to 255 such as 192.168.0.255</source>
        <translation>une adresse IPv4, quatre nombres de 0 à 255 comme 192.168.0.255</translation>
    </message>
    <message id="IDS_4677">
        <source>usage: %1</source>
        <translation>utilisation : %1</translation>
    </message>
    <message id="IDS_4678">
        <source>%1: &quot;%2&quot; is not %3</source>
        <translation>%1 : « %2 » n&apos;est pas %3</translation>
    </message>
    <message id="IDS_4679">
        <source>unknown command &quot;%1&quot;; type help</source>
        <translation>commande inconnue « %1 » ; tapez help</translation>
    </message>
    <message id="IDS_4700">
        <source>%1: %2 is outside %3 to %4</source>
        <translation>%1 : %2 est hors de l&apos;intervalle de %3 à %4</translation>
    </message>
    <message id="IDS_4701">
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message id="IDS_4702">
        <source>Half character: &quot;%1&quot; is refused: $, ~ and control characters cannot stand for a half point; any other character will do</source>
        <translation>Symbole de demi : « %1 » est refusé : $, ~ et les caractères de contrôle ne peuvent pas représenter un demi-point ; tout autre caractère convient</translation>
    </message>
    <message id="IDS_4710">
        <source>%1: %2 (unchanged)</source>
        <translation>%1 : %2 (inchangé)</translation>
    </message>
    <message id="IDS_4711">
        <source>%1: %2 (was %3)</source>
        <translation>%1 : %2 (avant : %3)</translation>
    </message>
    <message id="IDS_4712">
        <source>%1 (still %2)</source>
        <translation>%1 (toujours %2)</translation>
    </message>
    <message id="IDS_4713">
        <source>error: %1</source>
        <translation>erreur : %1</translation>
    </message>
    <message id="IDS_4714">
        <source>on</source>
        <translation>coché</translation>
    </message>
    <message id="IDS_4715">
        <source>off</source>
        <translation>décoché</translation>
    </message>
    <message id="IDS_4716">
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message id="IDS_4717" numerus="yes">
        <source>%n packet(s)</source>
        <translation>
            <numerusform>%n paquet</numerusform>
            <numerusform>%n paquets</numerusform>
        </translation>
    </message>
    <message id="IDS_4718" numerus="yes">
        <source>%n pause(s)</source>
        <translation>
            <numerusform>%n pause</numerusform>
            <numerusform>%n pauses</numerusform>
        </translation>
    </message>
    <message id="IDS_4719">
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message id="IDS_4720">
        <source>%1 queued</source>
        <translation>%1 en file d&apos;attente</translation>
    </message>
    <message id="IDS_4721">
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message id="IDS_4722">
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message id="IDS_4723">
        <source>nothing queued: %1</source>
        <translation>rien en file d&apos;attente : %1</translation>
    </message>
    <message id="IDS_4724">
        <source>the log is %1</source>
        <translation>le journal est %1</translation>
    </message>
    <message id="IDS_4725">
        <source>%1, %2 port %3</source>
        <translation>%1, %2 port %3</translation>
    </message>
    <message id="IDS_4726">
        <source>from the next page on</source>
        <translation>à partir de la page suivante</translation>
    </message>
    <message id="IDS_4727">
        <source>a half point is one character: only the first of &quot;%1&quot; is used</source>
        <translation>un demi-point tient en un caractère : seul le premier de « %1 » est pris</translation>
    </message>
    <message id="IDS_4728">
        <source>the sign is laid out with the logo: %1</source>
        <translation>le panneau est préparé avec le logo : %1</translation>
    </message>
    <message id="IDS_4729">
        <source>refused while &quot;Use logo&quot; is off (logo on)</source>
        <translation>refusé tant que « Utiliser le logo » est décoché (logo on)</translation>
    </message>
    <message id="IDS_4730">
        <source>text file C is shown already; nothing queued</source>
        <translation>le fichier texte C est déjà affiché ; rien en file d&apos;attente</translation>
    </message>
    <message id="IDS_4731">
        <source>all</source>
        <extracomment>every recorder is followed</extracomment>
        <translation>tous</translation>
    </message>
    <message id="IDS_4732">
        <source>Recorder followed</source>
        <translation>Enregistreur suivi</translation>
    </message>
    <message id="IDS_4733">
        <source>the empty page follows in %1 s</source>
        <translation>la page vide suit dans %1 s</translation>
    </message>
    <message id="IDS_4734">
        <source>not heard yet</source>
        <translation>pas encore entendu</translation>
    </message>
    <message id="IDS_4735">
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message id="IDS_4736">
        <source>French</source>
        <translation>français</translation>
    </message>
    <message id="IDS_4737">
        <source>Help opens %1</source>
        <translation>l&apos;aide ouvre %1</translation>
    </message>
    <message id="IDS_4738">
        <source>no board for the style %1</source>
        <translation>aucun tableau pour le type %1</translation>
    </message>
    <message id="IDS_4739">
        <source>the board &quot;%1&quot; is open already; nothing queued</source>
        <translation>le tableau « %1 » est déjà ouvert ; rien en file d&apos;attente</translation>
    </message>
    <message id="IDS_4740">
        <source>the board &quot;%1&quot; is open; %2</source>
        <translation>le tableau « %1 » est ouvert ; %2</translation>
    </message>
    <message id="IDS_4741">
        <source>already running; its answers come at its end</source>
        <translation>déjà en cours ; ses réponses viennent à sa fin</translation>
    </message>
    <message id="IDS_4742">
        <source>Host scan</source>
        <translation>Recherche des hôtes</translation>
    </message>
    <message id="IDS_4743">
        <source>HELLO to %1 port %2; answers in %3 s</source>
        <translation>HELLO vers %1 port %2 ; réponses dans %3 s</translation>
    </message>
    <message id="IDS_4744" numerus="yes">
        <source>%n recorder(s) answered</source>
        <translation>
            <numerusform>%n enregistreur a répondu</numerusform>
            <numerusform>%n enregistreurs ont répondu</numerusform>
        </translation>
    </message>
    <message id="IDS_4745">
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message id="IDS_4746">
        <source>Recorders heard</source>
        <translation>Enregistreurs entendus</translation>
    </message>
    <message id="IDS_4747">
        <source>to %1 port %2, local address %3</source>
        <translation>vers %1 port %2, adresse locale %3</translation>
    </message>
    <message id="IDS_4748">
        <source>running</source>
        <translation>en cours</translation>
    </message>
    <message id="IDS_4749">
        <source>Choice</source>
        <translation>Choix</translation>
    </message>
    <message id="IDS_4750">
        <source>Still to send</source>
        <translation>Reste à envoyer</translation>
    </message>
    <message id="IDS_4751">
        <source>%1, colour %2</source>
        <translation>%1, couleur %2</translation>
    </message>
    <message id="IDS_4752">
        <source>laid out on the sign</source>
        <translation>préparé sur le panneau</translation>
    </message>
    <message id="IDS_4753">
        <source>not laid out on the sign yet</source>
        <translation>pas encore préparé sur le panneau</translation>
    </message>
    <message id="IDS_4754">
        <source>Text file shown</source>
        <translation>Fichier texte affiché</translation>
    </message>
    <message id="IDS_4755">
        <source>shutting down</source>
        <translation>arrêt en cours</translation>
    </message>
    <message id="IDS_4756">
        <source>console: end of input; Lumenboard keeps running</source>
        <translation>console : fin de l&apos;entrée ; Lumenboard continue de tourner</translation>
    </message>
    <message id="IDS_4757">
        <source>line longer than %1 bytes ignored</source>
        <translation>ligne de plus de %1 octets ignorée</translation>
    </message>
    <message id="IDS_4758">
        <source>none yet</source>
        <translation>aucun pour l&apos;instant</translation>
    </message>
    <message id="IDS_4800">
        <source>the system gives no reason</source>
        <translation>le système ne donne pas de raison</translation>
    </message>
    <message id="IDS_4801">
        <source>%1 (pid %2)</source>
        <translation>%1 (pid %2)</translation>
    </message>
    <message id="IDS_4802">
        <source>a program of user %1</source>
        <translation>un programme de l&apos;utilisateur %1</translation>
    </message>
    <message id="IDS_4803">
        <source>the port is already in use by %1</source>
        <translation>le port est déjà pris par %1</translation>
    </message>
    <message id="IDS_4804">
        <source>the port is already in use</source>
        <translation>le port est déjà pris</translation>
    </message>
    <message id="IDS_4805">
        <source>Use a free port</source>
        <translation>Prendre un port libre</translation>
    </message>
    <message id="IDS_4806">
        <source>Start the live view on a port the system picks; the address and the code show it</source>
        <translation>Démarrer la vue en direct sur un port choisi par le système ; l&apos;adresse et le code le montrent</translation>
    </message>
    <message id="IDS_4807">
        <source>%1: %2 does not exist</source>
        <translation>%1 : %2 n&apos;existe pas</translation>
    </message>
    <message id="IDS_4808">
        <source>%1: no program on this computer opens %2</source>
        <translation>%1 : aucun programme de cet ordinateur n&apos;ouvre %2</translation>
    </message>
    <message id="IDS_4300">
        <source>Let pages of these other sites open the live view, as &quot;https://example.org, http://10.0.0.5:8080&quot;.</source>
        <translation>Laisser les pages de ces autres sites ouvrir la vue en direct, par exemple « https://example.org, http://10.0.0.5:8080 ».</translation>
    </message>
    <message id="IDS_4301">
        <source>a list of sites such as https://example.org or http://10.0.0.5:8080, separated by commas</source>
        <translation>une liste de sites comme https://example.org ou http://10.0.0.5:8080, séparés par des virgules</translation>
    </message>
    <message id="IDS_4302">
        <source>Live view: a connection from %1 was refused: %2 connections are open, the most it takes.</source>
        <translation>Vue en direct : connexion de %1 refusée : %2 connexions sont ouvertes, le maximum accepté.</translation>
    </message>
    <message id="IDS_4303">
        <source>Live view: a connection from %1 was refused: that address holds %2 connections, the most for one.</source>
        <translation>Vue en direct : connexion de %1 refusée : cette adresse tient déjà %2 connexions, le maximum pour une adresse.</translation>
    </message>
    <message id="IDS_4304">
        <source>Live view: a connection from %1 was cut: its request passed %2 bytes.</source>
        <translation>Vue en direct : connexion de %1 coupée : sa requête a dépassé %2 octets.</translation>
    </message>
    <message id="IDS_4305">
        <source>Live view: a connection from %1 was cut: its request did not end within %2 ms.</source>
        <translation>Vue en direct : connexion de %1 coupée : sa requête n&apos;était pas finie au bout de %2 ms.</translation>
    </message>
    <message id="IDS_4306">
        <source>Live view: a connection from %1 was cut: it does not read its answers.</source>
        <translation>Vue en direct : connexion de %1 coupée : elle ne lit pas les réponses.</translation>
    </message>
    <message id="IDS_4307">
        <source>Live view: a WebSocket from %1 was cut: it sent a frame without a mask.</source>
        <translation>Vue en direct : WebSocket de %1 coupé : il a envoyé une trame sans masque.</translation>
    </message>
    <message id="IDS_4308">
        <source>Live view: a WebSocket from %1 was refused: its page is from %2 (see --web-origin).</source>
        <translation>Vue en direct : WebSocket de %1 refusé : sa page vient de %2 (voir --web-origin).</translation>
    </message>
    <message id="IDS_4309">
        <source>%1 (and %2 more like it in the last minute)</source>
        <translation>%1 (et %2 autres semblables dans la dernière minute)</translation>
    </message>
    <message id="IDS_5000">
        <source>Sign %1 at %2: %3</source>
        <translation>Panneau %1 à %2 : %3</translation>
    </message>
    <message id="IDS_5001">
        <source>Sign %1 at %2: %3; packets taken: %4, lost: %5; last error: %6</source>
        <translation>Panneau %1 à %2 : %3 ; paquets pris : %4, perdus : %5 ; dernière erreur : %6</translation>
    </message>
    <message id="IDS_5003">
        <source>signs: every sign, its address, whether it answers, the packets it took and its last error</source>
        <translation>signs : chaque panneau, son adresse, s&apos;il répond, les paquets qu&apos;il a pris et sa dernière erreur</translation>
    </message>
    <message id="IDS_5005">
        <source>The settings file %1: &quot;Sign%2 IP&quot; has no &quot;Sign%2 Port&quot;; that sign is left out.</source>
        <translation>Fichier de paramètres %1 : « Sign%2 IP » n&apos;a pas de « Sign%2 Port » ; ce panneau est écarté.</translation>
    </message>
    <message id="IDS_5004">
        <source>The sign at %1 does not keep up with the others: the oldest packets waiting for it are dropped.</source>
        <translation>Le panneau à %1 ne suit pas les autres : les paquets les plus anciens qui l&apos;attendent sont abandonnés.</translation>
    </message>
    <message id="IDS_4950">
        <source>Streaming programs (OBS, vMix, CasparCG) add this address as a browser source of 1920×1080</source>
        <translation>Les logiciels de diffusion (OBS, vMix, CasparCG) ajoutent cette adresse comme source navigateur de 1920×1080</translation>
    </message>
</context>
</TS>
