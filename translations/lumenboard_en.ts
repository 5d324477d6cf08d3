<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name></name>
    <message id="IDS_1001">
        <source>NEXT</source>
        <translation>NEXT</translation>
    </message>
    <message id="IDS_1002">
        <source>EVENT</source>
        <translation>EVENT</translation>
    </message>
    <message id="IDS_1003">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="IDS_2001">
        <source>Unable to locate Common Application Data folder.</source>
        <translation>Unable to locate Common Application Data folder.</translation>
    </message>
    <message id="IDS_2002">
        <source>This is a Critical Error.</source>
        <translation>This is a Critical Error.</translation>
    </message>
    <message id="IDS_3001">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="IDS_3800">
        <source>The live view cannot listen on %1 port %2: %3</source>
        <translation>The live view cannot listen on %1 port %2: %3</translation>
    </message>
    <message id="IDS_3801">
        <source>Live view at %1</source>
        <translation>Live view at %1</translation>
    </message>
    <message id="error_caption">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="board_individual">
        <source>Individual events:</source>
        <translation>Individual events:</translation>
    </message>
    <message id="board_synchro">
        <source>Synchro Events</source>
        <translation>Synchro Events</translation>
    </message>
    <message id="board_circuit2">
        <source>2-Station Circuit</source>
        <translation>2-Station Circuit</translation>
    </message>
    <message id="board_circuit3">
        <source>3-Station Circuit</source>
        <translation>3-Station Circuit</translation>
    </message>
    <message id="board_dual">
        <source>Dual Events</source>
        <translation>Dual Events</translation>
    </message>
    <message id="board_ranking">
        <source>Result List</source>
        <translation>Result List</translation>
    </message>
    <message id="board_msgboard">
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message id="board_blank">
        <source>Blank ScoreBoard</source>
        <translation>Blank ScoreBoard</translation>
    </message>
    <message id="board_cdclock">
        <source>Countdown Clock</source>
        <translation>Countdown Clock</translation>
    </message>
    <message id="board_startlist">
        <source>Start List</source>
        <translation>Start List</translation>
    </message>
    <message id="board_judgelist">
        <source>Judges:</source>
        <translation>Judges:</translation>
    </message>
    <message id="board_teampoints">
        <source>Team Points</source>
        <translation>Team Points</translation>
    </message>
    <message id="board_medals">
        <source>Medal Presentation</source>
        <translation>Medal Presentation</translation>
    </message>
    <message id="IDS_3600">
        <source>Cannot find the program's files: %1 is in none of %2</source>
        <translation>Cannot find the program's files: %1 is in none of %2</translation>
    </message>
    <message id="IDS_3601">
        <source>it is a file, not a folder</source>
        <translation>it is a file, not a folder</translation>
    </message>
    <message id="IDS_3602">
        <source>Cannot use the folder %1: %2</source>
        <translation>Cannot use the folder %1: %2</translation>
    </message>
    <message id="IDS_3603">
        <source>wired</source>
        <translation>wired</translation>
    </message>
    <message id="IDS_3604">
        <source>Wifi</source>
        <translation>Wifi</translation>
    </message>
    <message id="IDS_3605">
        <source>Data folder: %1</source>
        <translation>Data folder: %1</translation>
    </message>
    <message id="IDS_3606">
        <source>Recorder messages: listening on UDP port %1; update files fetched from the recorder's TCP port %2</source>
        <translation>Recorder messages: listening on UDP port %1; update files fetched from the recorder's TCP port %2</translation>
    </message>
    <message id="IDS_3607">
        <source>Sign: %1 port %2 (%3)</source>
        <translation>Sign: %1 port %2 (%3)</translation>
    </message>
    <message id="IDS_3608">
        <source>&quot;Use the Display&quot;: on</source>
        <translation>&quot;Use the Display&quot;: on</translation>
    </message>
    <message id="IDS_3609">
        <source>&quot;Use the Display&quot;: off</source>
        <translation>&quot;Use the Display&quot;: off</translation>
    </message>
    <message id="IDS_3610">
        <source>Nothing is sent to the sign until the console command &quot;display on&quot; (or --use-display at start).</source>
        <translation>Nothing is sent to the sign until the console command &quot;display on&quot; (or --use-display at start).</translation>
    </message>
</context>
</TS>
