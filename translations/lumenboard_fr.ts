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
</context>
</TS>
