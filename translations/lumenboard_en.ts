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
    <message id="IDS_3802">
        <source>Live view</source>
        <translation>Live view</translation>
    </message>
    <message id="IDS_3803">
        <source>Phones and browsers on the venue network open this address</source>
        <translation>Phones and browsers on the venue network open this address</translation>
    </message>
    <message id="IDS_3900">
        <source>Hosts</source>
        <translation>Hosts</translation>
    </message>
    <message id="IDS_3901">
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message id="IDS_3902">
        <source>&amp;Scan for Hosts</source>
        <translation>&amp;Scan for Hosts</translation>
    </message>
    <message id="IDS_3903">
        <source>Available Hosts</source>
        <translation>Available Hosts</translation>
    </message>
    <message id="IDS_3904">
        <source>Normally</source>
        <translation>Normally</translation>
    </message>
    <message id="IDS_3905">
        <source>It is not necessary to select a Host above. With no selection, this program will respond to all Updates on the LAN</source>
        <translation>It is not necessary to select a Host above. With no selection, this program will respond to all Updates on the LAN</translation>
    </message>
    <message id="IDS_3906">
        <source>Parallel Events</source>
        <translation>Parallel Events</translation>
    </message>
    <message id="IDS_3907">
        <source>However, if you are running more than one event in parallel with more than one copy of Splashledger, you should select the Host to which this program should &apos;listen&apos;.</source>
        <translation>However, if you are running more than one event in parallel with more than one copy of Splashledger, you should select the Host to which this program should &apos;listen&apos;.</translation>
    </message>
    <message id="IDS_3908">
        <source>Broadcast address:</source>
        <translation>Broadcast address:</translation>
    </message>
    <message id="IDS_3910">
        <source>Host scan: &quot;%1&quot; is not an IPv4 address; no recorder can answer.</source>
        <translation>Host scan: &quot;%1&quot; is not an IPv4 address; no recorder can answer.</translation>
    </message>
    <message id="IDS_3911">
        <source>Host scan: cannot send to %1 port %2: %3</source>
        <translation>Host scan: cannot send to %1 port %2: %3</translation>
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
    <message id="IDS_3500">
        <source>ScoreBoard Style</source>
        <translation>ScoreBoard Style</translation>
    </message>
    <message id="IDS_3501">
        <source>One event</source>
        <translation>One event</translation>
    </message>
    <message id="IDS_3502">
        <source>Circuit event</source>
        <translation>Circuit event</translation>
    </message>
    <message id="IDS_3503">
        <source>Dual events</source>
        <translation>Dual events</translation>
    </message>
    <message id="IDS_3504">
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message id="IDS_3505">
        <source>High</source>
        <translation>High</translation>
    </message>
    <message id="IDS_3506">
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message id="IDS_3507">
        <source>TCP connection</source>
        <translation>TCP connection</translation>
    </message>
    <message id="IDS_3508">
        <source>Local IP : </source>
        <translation>Local IP : </translation>
    </message>
    <message id="IDS_3509">
        <source>Font size</source>
        <translation>Font size</translation>
    </message>
    <message id="IDS_3510">
        <source>Half character</source>
        <translation>Half character</translation>
    </message>
    <message id="IDS_3511">
        <source>Rows</source>
        <translation>Rows</translation>
    </message>
    <message id="IDS_3512">
        <source>Characters</source>
        <translation>Characters</translation>
    </message>
    <message id="IDS_3513">
        <source>Use logo</source>
        <translation>Use logo</translation>
    </message>
    <message id="IDS_3514">
        <source>Use the Display</source>
        <translation>Use the Display</translation>
    </message>
    <message id="IDS_3515">
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message id="IDS_3516">
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message id="IDS_3517">
        <source>Text file</source>
        <translation>Text file</translation>
    </message>
    <message id="IDS_3518">
        <source>Use Logging</source>
        <translation>Use Logging</translation>
    </message>
    <message id="IDS_3519">
        <source>Open Log folder</source>
        <translation>Open Log folder</translation>
    </message>
    <message id="IDS_3520">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="IDS_3521">
        <source>Initialise</source>
        <translation>Initialise</translation>
    </message>
    <message id="IDS_3522">
        <source>Scoreboard</source>
        <translation>Scoreboard</translation>
    </message>
    <message id="IDS_3523">
        <source>Hosts</source>
        <translation>Hosts</translation>
    </message>
    <message id="IDS_3524">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="IDS_3525">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="IDS_3530">
        <source>Test Messages</source>
        <translation>Test Messages</translation>
    </message>
    <message id="IDS_3531">
        <source>Text file A</source>
        <translation>Text file A</translation>
    </message>
    <message id="IDS_3532">
        <source>Clear the display</source>
        <translation>Clear the display</translation>
    </message>
    <message id="IDS_3533">
        <source>Send a message</source>
        <translation>Send a message</translation>
    </message>
    <message id="IDS_3534">
        <source>Send individual dive</source>
        <translation>Send individual dive</translation>
    </message>
    <message id="IDS_3535">
        <source>Send synchro dive</source>
        <translation>Send synchro dive</translation>
    </message>
    <message id="IDS_3536">
        <source>Send result</source>
        <translation>Send result</translation>
    </message>
    <message id="IDS_3537">
        <source>Blank test</source>
        <translation>Blank test</translation>
    </message>
    <message id="IDS_3538">
        <source>Send All to A</source>
        <translation>Send All to A</translation>
    </message>
    <message id="IDS_3539">
        <source>Text file B</source>
        <translation>Text file B</translation>
    </message>
    <message id="IDS_3540">
        <source>Send next event</source>
        <translation>Send next event</translation>
    </message>
    <message id="IDS_3541">
        <source>Text file C</source>
        <translation>Text file C</translation>
    </message>
    <message id="IDS_3542">
        <source>Show the logo</source>
        <translation>Show the logo</translation>
    </message>
    <message id="IDS_3550">
        <source>Errors</source>
        <translation>Errors</translation>
    </message>
    <message id="IDS_3551">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="IDS_3552">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="IDS_3553">
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message id="IDS_3554">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="IDS_3560">
        <source>Initialising the sign: %v of %m packets</source>
        <translation>Initialising the sign: %v of %m packets</translation>
    </message>
    <message id="IDS_3561">
        <source>Display on: pages are sent to the sign</source>
        <translation>Display on: pages are sent to the sign</translation>
    </message>
    <message id="IDS_3562">
        <source>Display off: nothing reaches the sign</source>
        <translation>Display off: nothing reaches the sign</translation>
    </message>
    <message id="IDS_3563">
        <source>Sign: %1 port %2 (%3)</source>
        <translation>Sign: %1 port %2 (%3)</translation>
    </message>
    <message id="IDS_3564">
        <source>Following every recorder</source>
        <translation>Following every recorder</translation>
    </message>
    <message id="IDS_3565">
        <source>Following the recorder %1</source>
        <translation>Following the recorder %1</translation>
    </message>
    <message id="IDS_3566">
        <source>No update received yet</source>
        <translation>No update received yet</translation>
    </message>
    <message id="IDS_3567">
        <source>Last update received at %1</source>
        <translation>Last update received at %1</translation>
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
    <message id="IDS_3700">
        <source>No display to open windows on (neither DISPLAY nor WAYLAND_DISPLAY is set): running without windows.</source>
        <translation>No display to open windows on (neither DISPLAY nor WAYLAND_DISPLAY is set): running without windows.</translation>
    </message>
    <message id="IDS_3701">
        <source>The display &quot;%1&quot; cannot be opened: running without windows.</source>
        <translation>The display &quot;%1&quot; cannot be opened: running without windows.</translation>
    </message>
    <message id="IDS_3100">
        <source>no connection to the recorder at %1 within %2 ms</source>
        <translation>no connection to the recorder at %1 within %2 ms</translation>
    </message>
    <message id="IDS_3101">
        <source>the recorder at %1 sent no answer within %2 ms</source>
        <translation>the recorder at %1 sent no answer within %2 ms</translation>
    </message>
    <message id="IDS_3102">
        <source>the recorder at %1 sent nothing for %2 ms after %3 of %4 bytes</source>
        <translation>the recorder at %1 sent nothing for %2 ms after %3 of %4 bytes</translation>
    </message>
    <message id="IDS_3103">
        <source>the recorder at %1 sent nothing for %2 ms after %3 bytes</source>
        <translation>the recorder at %1 sent nothing for %2 ms after %3 bytes</translation>
    </message>
    <message id="IDS_3104">
        <source>the transfer from %1 was abandoned for a new one</source>
        <translation>the transfer from %1 was abandoned for a new one</translation>
    </message>
    <message id="IDS_3105">
        <source>cannot delete the old update file %1: %2</source>
        <translation>cannot delete the old update file %1: %2</translation>
    </message>
    <message id="IDS_3106">
        <source>the recorder at %1 announced an update file of %2 bytes, more than the limit of %3 bytes</source>
        <translation>the recorder at %1 announced an update file of %2 bytes, more than the limit of %3 bytes</translation>
    </message>
    <message id="IDS_3107">
        <source>the update file from the recorder at %1 runs past the limit of %2 bytes</source>
        <translation>the update file from the recorder at %1 runs past the limit of %2 bytes</translation>
    </message>
    <message id="IDS_3108">
        <source>the recorder at %1 closed the connection without sending the file&apos;s length</source>
        <translation>the recorder at %1 closed the connection without sending the file&apos;s length</translation>
    </message>
    <message id="IDS_3109">
        <source>the recorder at %1 closed the connection after %2 of %3 bytes</source>
        <translation>the recorder at %1 closed the connection after %2 of %3 bytes</translation>
    </message>
    <message id="IDS_3110">
        <source>the recorder at %1 refused the connection</source>
        <translation>the recorder at %1 refused the connection</translation>
    </message>
    <message id="IDS_3111">
        <source>the recorder&apos;s address %1 cannot be found</source>
        <translation>the recorder&apos;s address %1 cannot be found</translation>
    </message>
    <message id="IDS_3112">
        <source>the connection to the recorder at %1 failed: %2</source>
        <translation>the connection to the recorder at %1 failed: %2</translation>
    </message>
    <message id="IDS_3113">
        <source>cannot connect to the recorder at %1: %2</source>
        <translation>cannot connect to the recorder at %1: %2</translation>
    </message>
    <message id="IDS_3114">
        <source>cannot write the update file %1: %2</source>
        <translation>cannot write the update file %1: %2</translation>
    </message>
    <message id="IDS_3120">
        <source>no answer from the sign at %1 within %2 ms</source>
        <translation>no answer from the sign at %1 within %2 ms</translation>
    </message>
    <message id="IDS_3121">
        <source>the sign at %1 closed the connection early</source>
        <translation>the sign at %1 closed the connection early</translation>
    </message>
    <message id="IDS_3122">
        <source>cannot send to the sign at %1: %2</source>
        <translation>cannot send to the sign at %1: %2</translation>
    </message>
    <message id="IDS_3130">
        <source>Cannot listen on UDP port %1: %2</source>
        <translation>Cannot listen on UDP port %1: %2</translation>
    </message>
    <message id="IDS_3131">
        <source>SLCONFIG style &quot;%1&quot; is not a number.</source>
        <translation>SLCONFIG style &quot;%1&quot; is not a number.</translation>
    </message>
    <message id="IDS_3140">
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Cannot create the folder &quot;%1&quot;.</translation>
    </message>
    <message id="IDS_3150">
        <source>Cannot read the logo file &quot;%1&quot;: %2</source>
        <translation>Cannot read the logo file &quot;%1&quot;: %2</translation>
    </message>
    <message id="IDS_3151">
        <source>Cannot open the log &quot;%1&quot;: %2</source>
        <translation>Cannot open the log &quot;%1&quot;: %2</translation>
    </message>
    <message id="IDS_3160">
        <source>Update refused, result row %1: %2</source>
        <translation>Update refused, result row %1: %2</translation>
    </message>
    <message id="IDS_3161">
        <source>Update refused, field %1: %2</source>
        <translation>Update refused, field %1: %2</translation>
    </message>
    <message id="IDS_3163">
        <source>SQL statement failed (%1): %2</source>
        <translation>SQL statement failed (%1): %2</translation>
    </message>
    <message id="IDS_3164">
        <source>Cannot begin a transaction: %1</source>
        <translation>Cannot begin a transaction: %1</translation>
    </message>
    <message id="IDS_3165">
        <source>Cannot commit a transaction: %1</source>
        <translation>Cannot commit a transaction: %1</translation>
    </message>
    <message id="IDS_3166">
        <source>Cannot open the database %1: %2</source>
        <translation>Cannot open the database %1: %2</translation>
    </message>
    <message id="IDS_3167">
        <source>The board database is not open</source>
        <translation>The board database is not open</translation>
    </message>
    <message id="IDS_3168">
        <source>Cannot read the table script %1: %2</source>
        <translation>Cannot read the table script %1: %2</translation>
    </message>
    <message id="IDS_3169">
        <source>Table script %1 on %2: %3</source>
        <translation>Table script %1 on %2: %3</translation>
    </message>
    <message id="IDS_3170">
        <source>TempResult holds list rows, not a board record</source>
        <translation>TempResult holds list rows, not a board record</translation>
    </message>
    <message id="IDS_3171">
        <source>Update refused: the first line has no end mark &quot;|^&quot;</source>
        <translation>Update refused: the first line has no end mark &quot;|^&quot;</translation>
    </message>
    <message id="IDS_3172">
        <source>Update refused: the first line has %1 fields, at least %2 are needed</source>
        <translation>Update refused: the first line has %1 fields, at least %2 are needed</translation>
    </message>
    <message id="IDS_3173">
        <source>Cannot read the update file %1: %2</source>
        <translation>Cannot read the update file %1: %2</translation>
    </message>
    <message id="IDS_3174">
        <source>The update file %1 is empty</source>
        <translation>The update file %1 is empty</translation>
    </message>
    <message id="IDS_3175">
        <source>Cannot convert &quot;%1&quot; for column &quot;%2&quot; (%3)</source>
        <translation>Cannot convert &quot;%1&quot; for column &quot;%2&quot; (%3)</translation>
    </message>
    <message id="IDS_3176">
        <source>an integer</source>
        <translation>an integer</translation>
    </message>
    <message id="IDS_3177">
        <source>a decimal number</source>
        <translation>a decimal number</translation>
    </message>
    <message id="IDS_3178">
        <source>True or False</source>
        <translation>True or False</translation>
    </message>
    <message id="IDS_3179">
        <source>Incomplete statement at the end: %1</source>
        <translation>Incomplete statement at the end: %1</translation>
    </message>
    <message id="IDS_3190">
        <source>Cannot read the settings file &quot;%1&quot;.</source>
        <translation>Cannot read the settings file &quot;%1&quot;.</translation>
    </message>
    <message id="IDS_3192">
        <source>%1 (repeated %2 more times)</source>
        <translation>%1 (repeated %2 more times)</translation>
    </message>
    <message id="IDS_3200">
        <source>CLOCK message ignored: the %1 &quot;%2&quot; is not a number.</source>
        <translation>CLOCK message ignored: the %1 &quot;%2&quot; is not a number.</translation>
    </message>
    <message id="IDS_3201">
        <source>CLOCK message ignored: the %1 %2 is not between 0 and %3.</source>
        <translation>CLOCK message ignored: the %1 %2 is not between 0 and %3.</translation>
    </message>
    <message id="IDS_3202">
        <source>CLOCK message ignored: it has %1 fields, it needs %2 (hour, minute, second and caption in fields 3 to 6): %3</source>
        <translation>CLOCK message ignored: it has %1 fields, it needs %2 (hour, minute, second and caption in fields 3 to 6): %3</translation>
    </message>
    <message id="IDS_3203">
        <source>hour</source>
        <translation>hour</translation>
    </message>
    <message id="IDS_3204">
        <source>minute</source>
        <translation>minute</translation>
    </message>
    <message id="IDS_3205">
        <source>second</source>
        <translation>second</translation>
    </message>
    <message id="IDS_3970">
        <source>More than %1 messages are waiting: new messages are dropped until the waiting ones are handled.</source>
        <translation>More than %1 messages are waiting: new messages are dropped until the waiting ones are handled.</translation>
    </message>
    <message id="IDS_3971">
        <source>More than %1 recorder hosts have been heard: the names of further hosts are ignored.</source>
        <translation>More than %1 recorder hosts have been heard: the names of further hosts are ignored.</translation>
    </message>
    <message id="IDS_3972">
        <source>%1 display rows cannot be shown: a sign has one string file per row, from A to Z, so at most %2 rows.</source>
        <translation>%1 display rows cannot be shown: a sign has one string file per row, from A to Z, so at most %2 rows.</translation>
    </message>
    <message id="IDS_3973">
        <source>%1 characters per row cannot be held: a string file of the sign holds at most %2 characters.</source>
        <translation>%1 characters per row cannot be held: a string file of the sign holds at most %2 characters.</translation>
    </message>
    <message id="IDS_3974">
        <source>The settings file %1: %2 The default, %3, is used.</source>
        <translation>The settings file %1: %2 The default, %3, is used.</translation>
    </message>
    <message id="IDS_3975">
        <source>the transfer from the recorder at %1 took more than %2 ms (%3 bytes received) and was abandoned</source>
        <translation>the transfer from the recorder at %1 took more than %2 ms (%3 bytes received) and was abandoned</translation>
    </message>
    <message id="IDS_4000">
        <source>%1: a page of %2 rows, and the sign shows the first %3 (its text files call string files A to J): rows %4 to %2 are written to the sign but not shown. The board window marks them.</source>
        <translation>%1: a page of %2 rows, and the sign shows the first %3 (its text files call string files A to J): rows %4 to %2 are written to the sign but not shown. The board window marks them.</translation>
    </message>
    <message id="IDS_4001">
        <source>Rows %1 to %2 are written to the sign but not shown: its text files call string files A to J only.</source>
        <translation>Rows %1 to %2 are written to the sign but not shown: its text files call string files A to J only.</translation>
    </message>
    <message id="IDS_4002">
        <source>Cannot write the script file %1: %2. Updates go on without the script files.</source>
        <translation>Cannot write the script file %1: %2. Updates go on without the script files.</translation>
    </message>
    <message id="IDS_4003">
        <source>The board database %1 was not a database (%2): it is kept as %3, and a new one is made.</source>
        <translation>The board database %1 was not a database (%2): it is kept as %3, and a new one is made.</translation>
    </message>
    <message id="IDS_4004">
        <source>Cannot open the database %1: %2. It cannot be moved aside either: remove it to start.</source>
        <translation>Cannot open the database %1: %2. It cannot be moved aside either: remove it to start.</translation>
    </message>
    <message id="IDS_4005">
        <source>&quot;%1&quot; = &quot;%2&quot; is not a whole number.</source>
        <translation>&quot;%1&quot; = &quot;%2&quot; is not a whole number.</translation>
    </message>
    <message id="IDS_4006">
        <source>&quot;%1&quot; = %2 is not between %3 and %4.</source>
        <translation>&quot;%1&quot; = %2 is not between %3 and %4.</translation>
    </message>
    <message id="IDS_4007">
        <source>&quot;%1&quot; = &quot;%2&quot; is not a colour code of six hexadecimal digits.</source>
        <translation>&quot;%1&quot; = &quot;%2&quot; is not a colour code of six hexadecimal digits.</translation>
    </message>
    <message id="IDS_4008">
        <source>it is empty</source>
        <translation>it is empty</translation>
    </message>
    <message id="IDS_4009">
        <source>it is not UTF-8 text</source>
        <translation>it is not UTF-8 text</translation>
    </message>
    <message id="IDS_4010">
        <source>a half point must be shown by a visible character other than &quot;$&quot; and &quot;~&quot;.</source>
        <translation>a half point must be shown by a visible character other than &quot;$&quot; and &quot;~&quot;.</translation>
    </message>
    <message id="IDS_4011">
        <source>The settings file %1 cannot be read (%2): the defaults are used, and the file is left as it is.</source>
        <translation>The settings file %1 cannot be read (%2): the defaults are used, and the file is left as it is.</translation>
    </message>
    <message id="IDS_4012">
        <source>its lines are not those of a settings file</source>
        <translation>its lines are not those of a settings file</translation>
    </message>
    <message id="IDS_4013">
        <source>The settings file %1 cannot be read (%2): it is kept as %3, and the defaults are used.</source>
        <translation>The settings file %1 cannot be read (%2): it is kept as %3, and the defaults are used.</translation>
    </message>
    <message id="IDS_4014">
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>Cannot write the settings file &quot;%1&quot;: %2</translation>
    </message>
    <message id="IDS_4015">
        <source>The data folder %1 is in use by another copy of Lumenboard (process %2 on %3). Two copies must not share a data folder: stop that one, or give this one its own folder with --data-dir.</source>
        <translation>The data folder %1 is in use by another copy of Lumenboard (process %2 on %3). Two copies must not share a data folder: stop that one, or give this one its own folder with --data-dir.</translation>
    </message>
    <message id="IDS_4016">
        <source>Cannot lock the data folder %1: the lock file %2 cannot be made there.</source>
        <translation>Cannot lock the data folder %1: the lock file %2 cannot be made there.</translation>
    </message>
    <message id="IDS_4017">
        <source>Packets still queued for the sign and not sent, as the program stopped before their turn: %1.</source>
        <translation>Packets still queued for the sign and not sent, as the program stopped before their turn: %1.</translation>
    </message>
    <message id="IDS_4018">
        <source>%1 (not on the sign from row %2)</source>
        <translation>%1 (not on the sign from row %2)</translation>
    </message>
</context>
</TS>
