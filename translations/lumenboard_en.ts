<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name></name>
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
        <source>Cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>Cannot read the settings file &quot;%1&quot;: %2</translation>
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
        <source>Cannot find the program&apos;s files: %1 is in none of %2</source>
        <translation>Cannot find the program&apos;s files: %1 is in none of %2</translation>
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
        <source>Wired</source>
        <translation>Wired</translation>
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
        <source>Recorder messages: listening on UDP port %1; update files fetched from the recorder&apos;s TCP port %2</source>
        <translation>Recorder messages: listening on UDP port %1; update files fetched from the recorder&apos;s TCP port %2</translation>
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
    <message id="IDS_4100">
        <source>the sign at %1 reset the connection: the packet was not taken</source>
        <translation>the sign at %1 reset the connection: the packet was not taken</translation>
    </message>
    <message id="IDS_4101">
        <source>the sign at %1 did not take the packet within %2 ms</source>
        <translation>the sign at %1 did not take the packet within %2 ms</translation>
    </message>
    <message id="IDS_4102">
        <source>the sign at %1 closed the connection before taking the whole packet</source>
        <translation>the sign at %1 closed the connection before taking the whole packet</translation>
    </message>
    <message id="IDS_4103">
        <source>the sign&apos;s address &quot;%1&quot; is not an IP address</source>
        <translation>the sign&apos;s address &quot;%1&quot; is not an IP address</translation>
    </message>
    <message id="IDS_4110">
        <source>Display on: nothing sent to the sign yet</source>
        <translation>Display on: nothing sent to the sign yet</translation>
    </message>
    <message id="IDS_4111">
        <source>Sign answering: last packet delivered at %1</source>
        <translation>Sign answering: last packet delivered at %1</translation>
    </message>
    <message id="IDS_4112">
        <source>Sign not answering since %1 (lost packets: %2): %3</source>
        <translation>Sign not answering since %1 (lost packets: %2): %3</translation>
    </message>
    <message id="IDS_4113">
        <source>display on</source>
        <translation>display on</translation>
    </message>
    <message id="IDS_4114">
        <source>sign answering</source>
        <translation>sign answering</translation>
    </message>
    <message id="IDS_4115">
        <source>sign not answering since %1</source>
        <translation>sign not answering since %1</translation>
    </message>
    <message id="IDS_4116">
        <source>display off</source>
        <translation>display off</translation>
    </message>
    <message id="IDS_4120">
        <source>Cannot write the log &quot;%1&quot;: %2</source>
        <translation>Cannot write the log &quot;%1&quot;: %2</translation>
    </message>
    <message id="IDS_4121">
        <source>The log &quot;%1&quot; was deleted or replaced while in use; it is opened again</source>
        <translation>The log &quot;%1&quot; was deleted or replaced while in use; it is opened again</translation>
    </message>
    <message id="IDS_4130">
        <source>Lumenboard v %1 started, data folder %2</source>
        <translation>Lumenboard v %1 started, data folder %2</translation>
    </message>
    <message id="IDS_4131">
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message id="IDS_4132">
        <source>The sign answers again; what it should show is sent again</source>
        <translation>The sign answers again; what it should show is sent again</translation>
    </message>
    <message id="IDS_4133">
        <source>Update %1 loaded from the recorder %2</source>
        <translation>Update %1 loaded from the recorder %2</translation>
    </message>
    <message id="IDS_4134">
        <source>Lumenboard stopped</source>
        <translation>Lumenboard stopped</translation>
    </message>
    <message id="IDS_4135">
        <source>Cannot write the event log &quot;%1&quot;: %2</source>
        <translation>Cannot write the event log &quot;%1&quot;: %2</translation>
    </message>
    <message id="IDS_4136">
        <source>Update loaded</source>
        <translation>Update loaded</translation>
    </message>
    <message id="IDS_4140">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="IDS_4200">
        <source>Messages from %1 are ignored: that address is not on the recorder list.</source>
        <translation>Messages from %1 are ignored: that address is not on the recorder list.</translation>
    </message>
    <message id="IDS_4201">
        <source>An update from %1 gives &quot;%2&quot; as the recorder&apos;s address: only a literal IP address is fetched from, never a name. The update is ignored.</source>
        <translation>An update from %1 gives &quot;%2&quot; as the recorder&apos;s address: only a literal IP address is fetched from, never a name. The update is ignored.</translation>
    </message>
    <message id="IDS_4202">
        <source>An update from %1 gives %2 as the recorder&apos;s address, which names no single computer (unspecified, broadcast or multicast). The update is ignored.</source>
        <translation>An update from %1 gives %2 as the recorder&apos;s address, which names no single computer (unspecified, broadcast or multicast). The update is ignored.</translation>
    </message>
    <message id="IDS_4203">
        <source>An update from %1 gives %2 as the recorder&apos;s address, which is not on the recorder list. The update is ignored.</source>
        <translation>An update from %1 gives %2 as the recorder&apos;s address, which is not on the recorder list. The update is ignored.</translation>
    </message>
    <message id="IDS_4204">
        <source>A message from %1 names a host of %2 bytes; a host name has at most %3. The message is ignored.</source>
        <translation>A message from %1 names a host of %2 bytes; a host name has at most %3. The message is ignored.</translation>
    </message>
    <message id="IDS_4205">
        <source>Messages arrive faster than the program can take them: while %1 KiB of them wait, further ones are dropped.</source>
        <translation>Messages arrive faster than the program can take them: while %1 KiB of them wait, further ones are dropped.</translation>
    </message>
    <message id="IDS_4206">
        <source>Messages from more than %1 senders have been refused: further refusals are counted, not reported.</source>
        <translation>Messages from more than %1 senders have been refused: further refusals are counted, not reported.</translation>
    </message>
    <message id="IDS_4207">
        <source>Updates from more than %1 recorder addresses are waiting: updates from further addresses are dropped until they are handled.</source>
        <translation>Updates from more than %1 recorder addresses are waiting: updates from further addresses are dropped until they are handled.</translation>
    </message>
    <message id="IDS_4208">
        <source>More than %1 KiB of messages are waiting: new messages are dropped until the waiting ones are handled.</source>
        <translation>More than %1 KiB of messages are waiting: new messages are dropped until the waiting ones are handled.</translation>
    </message>
    <message id="IDS_4209">
        <source>The settings file %1: &quot;Recorders&quot; entry &quot;%2&quot; is neither an address nor a network; it is left out.</source>
        <translation>The settings file %1: &quot;Recorders&quot; entry &quot;%2&quot; is neither an address nor a network; it is left out.</translation>
    </message>
    <message id="IDS_4210">
        <source>The update names no address to fetch from: %1</source>
        <translation>The update names no address to fetch from: %1</translation>
    </message>
    <message id="IDS_4211">
        <source>Only the listed recorders are heard; datagrams from other senders ignored: %1</source>
        <translation>Only the listed recorders are heard; datagrams from other senders ignored: %1</translation>
    </message>
    <message id="IDS_4212">
        <source>Recorders heard: every sender</source>
        <translation>Recorders heard: every sender</translation>
    </message>
    <message id="IDS_4213">
        <source>Recorders heard: only %1</source>
        <translation>Recorders heard: only %1</translation>
    </message>
    <message id="IDS_4214">
        <source>The system grants %1 KiB of the %2 KiB asked for the UDP receive buffer: a burst of large datagrams may push out recorders&apos; messages (raise net.core.rmem_max).</source>
        <translation>The system grants %1 KiB of the %2 KiB asked for the UDP receive buffer: a burst of large datagrams may push out recorders&apos; messages (raise net.core.rmem_max).</translation>
    </message>
    <message id="IDS_4215">
        <source>The host list holds %1 hosts: configuration messages that name further hosts are ignored.</source>
        <translation>The host list holds %1 hosts: configuration messages that name further hosts are ignored.</translation>
    </message>
    <message id="IDS_4216">
        <source>Hear only these recorders, as &quot;192.168.0.0/24, 10.1.2.3&quot;; empty: every sender.</source>
        <translation>Hear only these recorders, as &quot;192.168.0.0/24, 10.1.2.3&quot;; empty: every sender.</translation>
    </message>
    <message id="IDS_4217">
        <source>a list of IP addresses and networks such as 192.168.0.0/24, separated by commas</source>
        <translation>a list of IP addresses and networks such as 192.168.0.0/24, separated by commas</translation>
    </message>
    <message id="IDS_4400">
        <source>On the sign</source>
        <translation>On the sign</translation>
    </message>
    <message id="IDS_4401">
        <source>The settings file %1: the place of the board windows is not a number (%2 = &quot;%3&quot;): they open at their default place.</source>
        <translation>The settings file %1: the place of the board windows is not a number (%2 = &quot;%3&quot;): they open at their default place.</translation>
    </message>
    <message id="IDS_4402">
        <source>The settings file %1: the place of the main window is not a number (%2 = &quot;%3&quot;): it opens in the middle of the screen.</source>
        <translation>The settings file %1: the place of the main window is not a number (%2 = &quot;%3&quot;): it opens in the middle of the screen.</translation>
    </message>
    <message id="IDS_4403">
        <source>Boards</source>
        <translation>Boards</translation>
    </message>
    <message id="IDS_4405">
        <source>Exit Lumenboard?</source>
        <translation>Exit Lumenboard?</translation>
    </message>
    <message id="IDS_4406">
        <source>%1 packets still to send to the sign.</source>
        <translation>%1 packets still to send to the sign.</translation>
    </message>
    <message id="IDS_4407">
        <source>1 packet still to send to the sign.</source>
        <translation>1 packet still to send to the sign.</translation>
    </message>
    <message id="IDS_4408">
        <source>An update from a recorder is being loaded.</source>
        <translation>An update from a recorder is being loaded.</translation>
    </message>
    <message id="IDS_4409">
        <source>Nothing is left to send.</source>
        <translation>Nothing is left to send.</translation>
    </message>
    <message id="IDS_4410">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="IDS_4411">
        <source>Initialise the sign?</source>
        <translation>Initialise the sign?</translation>
    </message>
    <message id="IDS_4412">
        <source>A page is on the sign. Initialising replaces it and lays out the sign&apos;s memory again: the sign shows its opening text until the next page.</source>
        <translation>A page is on the sign. Initialising replaces it and lays out the sign&apos;s memory again: the sign shows its opening text until the next page.</translation>
    </message>
    <message id="IDS_4413">
        <source>The board windows&apos; stored place (%1, %2) is off every screen: they open at (%3, %4).</source>
        <translation>The board windows&apos; stored place (%1, %2) is off every screen: they open at (%3, %4).</translation>
    </message>
    <message id="IDS_4414">
        <source>The main window&apos;s stored place (%1, %2) is off every screen: it opens in the middle of the screen.</source>
        <translation>The main window&apos;s stored place (%1, %2) is off every screen: it opens in the middle of the screen.</translation>
    </message>
    <message id="IDS_4415">
        <source>Brightness level %1 of %2</source>
        <translation>Brightness level %1 of %2</translation>
    </message>
    <message id="IDS_4416">
        <source>Time between two packets to the sign: %1 to %2 ms, in steps of 50 with the arrows. (100) is the shortest.</source>
        <translation>Time between two packets to the sign: %1 to %2 ms, in steps of 50 with the arrows. (100) is the shortest.</translation>
    </message>
    <message id="IDS_4417">
        <source>Intervals left free while the sign lays out its memory during initialisation: %1 to %2. (9) is the value each start uses.</source>
        <translation>Intervals left free while the sign lays out its memory during initialisation: %1 to %2. (9) is the value each start uses.</translation>
    </message>
    <message id="IDS_4418">
        <source>Intervals left free after each text file or picture written to the sign: %1 to %2. (4) is the value each start uses.</source>
        <translation>Intervals left free after each text file or picture written to the sign: %1 to %2. (4) is the value each start uses.</translation>
    </message>
    <message id="IDS_4600">
        <source>Run without windows, with the console on standard input.</source>
        <translation>Run without windows, with the console on standard input.</translation>
    </message>
    <message id="IDS_4601">
        <source>Data folder: settings, logs, database, update file.</source>
        <translation>Data folder: settings, logs, database, update file.</translation>
    </message>
    <message id="IDS_4602">
        <source>Start with &quot;Use the Display&quot; ticked: pages are sent to the sign.</source>
        <translation>Start with &quot;Use the Display&quot; ticked: pages are sent to the sign.</translation>
    </message>
    <message id="IDS_4603">
        <source>Start with &quot;Use Logging&quot; ticked: the packet log is written.</source>
        <translation>Start with &quot;Use Logging&quot; ticked: the packet log is written.</translation>
    </message>
    <message id="IDS_4604">
        <source>Queue the sign&apos;s initialisation once at start.</source>
        <translation>Queue the sign&apos;s initialisation once at start.</translation>
    </message>
    <message id="IDS_4605">
        <source>UDP port of the recorders&apos; messages (58091); 0 picks a free one.</source>
        <translation>UDP port of the recorders&apos; messages (58091); 0 picks a free one.</translation>
    </message>
    <message id="IDS_4606">
        <source>TCP port of the recorders&apos; update files (58291).</source>
        <translation>TCP port of the recorders&apos; update files (58291).</translation>
    </message>
    <message id="IDS_4607">
        <source>UDP port of the host scan (58092).</source>
        <translation>UDP port of the host scan (58092).</translation>
    </message>
    <message id="IDS_4608">
        <source>Address of the host scan (the local network&apos;s x.y.z.255).</source>
        <translation>Address of the host scan (the local network&apos;s x.y.z.255).</translation>
    </message>
    <message id="IDS_4609">
        <source>UDP port of the scoreboard reply (58091).</source>
        <translation>UDP port of the scoreboard reply (58091).</translation>
    </message>
    <message id="IDS_4610">
        <source>Time-out of one send to the sign, in ms (2000).</source>
        <translation>Time-out of one send to the sign, in ms (2000).</translation>
    </message>
    <message id="IDS_4611">
        <source>Time-out of an update transfer, in ms (5000).</source>
        <translation>Time-out of an update transfer, in ms (5000).</translation>
    </message>
    <message id="IDS_4612">
        <source>Serve the live view of the board on this TCP port; 0 picks a free one.</source>
        <translation>Serve the live view of the board on this TCP port; 0 picks a free one.</translation>
    </message>
    <message id="IDS_4613">
        <source>Address the live view listens on (every interface).</source>
        <translation>Address the live view listens on (every interface).</translation>
    </message>
    <message id="IDS_4614">
        <source>Show this help.</source>
        <translation>Show this help.</translation>
    </message>
    <message id="IDS_4615">
        <source>Show the version.</source>
        <translation>Show the version.</translation>
    </message>
    <message id="IDS_4616">
        <source>Usage: %1 [options]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message id="IDS_4617">
        <source>Drives the LED scoreboard sign of a diving competition.</source>
        <translation>Drives the LED scoreboard sign of a diving competition.</translation>
    </message>
    <message id="IDS_4618">
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message id="IDS_4619">
        <source>Console commands, one a line on standard input (&quot;help&quot; there lists them):</source>
        <translation>Console commands, one a line on standard input (&quot;help&quot; there lists them):</translation>
    </message>
    <message id="IDS_4620">
        <source>a folder</source>
        <translation>a folder</translation>
    </message>
    <message id="IDS_4621">
        <source>a port (1 to 65535)</source>
        <translation>a port (1 to 65535)</translation>
    </message>
    <message id="IDS_4622">
        <source>a port (0 to 65535)</source>
        <translation>a port (0 to 65535)</translation>
    </message>
    <message id="IDS_4623">
        <source>a time-out in ms (1 to 3600000)</source>
        <translation>a time-out in ms (1 to 3600000)</translation>
    </message>
    <message id="IDS_4624">
        <source>an IPv4 address</source>
        <translation>an IPv4 address</translation>
    </message>
    <message id="IDS_4625">
        <source>an IP address</source>
        <translation>an IP address</translation>
    </message>
    <message id="IDS_4626">
        <source>&apos;%1&apos;</source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message id="IDS_4627">
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message id="IDS_4628">
        <source>%1 takes no value</source>
        <translation>%1 takes no value</translation>
    </message>
    <message id="IDS_4629">
        <source>%1 needs a value: %1 %2</source>
        <translation>%1 needs a value: %1 %2</translation>
    </message>
    <message id="IDS_4630">
        <source>%1: %2 is not %3</source>
        <translation>%1: %2 is not %3</translation>
    </message>
    <message id="IDS_4631">
        <source>unexpected words: %1; the program takes options only</source>
        <translation>unexpected words: %1; the program takes options only</translation>
    </message>
    <message id="IDS_4632">
        <source>%1; see %2 --help</source>
        <translation>%1; see %2 --help</translation>
    </message>
    <message id="IDS_4633">
        <source>Default data folder: %1</source>
        <translation>Default data folder: %1</translation>
    </message>
    <message id="IDS_4634">
        <source>Manual page: %1</source>
        <translation>Manual page: %1</translation>
    </message>
    <message id="IDS_4635">
        <source>Operator&apos;s manual: %1</source>
        <translation>Operator&apos;s manual: %1</translation>
    </message>
    <message id="IDS_4650">
        <source>init: lay out the sign (memory, clock, text files)</source>
        <translation>init: lay out the sign (memory, clock, text files)</translation>
    </message>
    <message id="IDS_4651">
        <source>brightness N: 0 High .. 5 Low</source>
        <translation>brightness N: 0 High .. 5 Low</translation>
    </message>
    <message id="IDS_4652">
        <source>style N: 0 one event, 1 circuit event, 2 dual events</source>
        <translation>style N: 0 one event, 1 circuit event, 2 dual events</translation>
    </message>
    <message id="IDS_4653">
        <source>display on|off: send packets to the sign (&quot;Use the Display&quot;)</source>
        <translation>display on|off: send packets to the sign (&quot;Use the Display&quot;)</translation>
    </message>
    <message id="IDS_4654">
        <source>log on|off: write the packet log</source>
        <translation>log on|off: write the packet log</translation>
    </message>
    <message id="IDS_4655">
        <source>port wifi|wired: the sign&apos;s address</source>
        <translation>port wifi|wired: the sign&apos;s address</translation>
    </message>
    <message id="IDS_4656">
        <source>interval N: ms between two packets, 100 .. 500</source>
        <translation>interval N: ms between two packets, 100 .. 500</translation>
    </message>
    <message id="IDS_4657">
        <source>memory N: pauses after a memory configuration, 5 .. 19</source>
        <translation>memory N: pauses after a memory configuration, 5 .. 19</translation>
    </message>
    <message id="IDS_4658">
        <source>textfile N: pauses after a text file or the picture, 3 .. 9</source>
        <translation>textfile N: pauses after a text file or the picture, 3 .. 9</translation>
    </message>
    <message id="IDS_4659">
        <source>half C: the character standing for a half point (not $ or ~)</source>
        <translation>half C: the character standing for a half point (not $ or ~)</translation>
    </message>
    <message id="IDS_4660">
        <source>logo on|off: use the logo picture</source>
        <translation>logo on|off: use the logo picture</translation>
    </message>
    <message id="IDS_4661">
        <source>test NAME: clear, message, dive, synchro, result, blank, all, next, logo</source>
        <translation>test NAME: clear, message, dive, synchro, result, blank, all, next, logo</translation>
    </message>
    <message id="IDS_4662">
        <source>host NAME|all: the recorder to follow</source>
        <translation>host NAME|all: the recorder to follow</translation>
    </message>
    <message id="IDS_4663">
        <source>hosts: the recorders heard, the choice and the scan&apos;s address</source>
        <translation>hosts: the recorders heard, the choice and the scan&apos;s address</translation>
    </message>
    <message id="IDS_4664">
        <source>scan [ADDRESS]: ask the recorders to answer (HELLO to ADDRESS, else to the broadcast address)</source>
        <translation>scan [ADDRESS]: ask the recorders to answer (HELLO to ADDRESS, else to the broadcast address)</translation>
    </message>
    <message id="IDS_4665">
        <source>rows N: rows of a page, at most 26 (from the next page)</source>
        <translation>rows N: rows of a page, at most 26 (from the next page)</translation>
    </message>
    <message id="IDS_4666">
        <source>chars N: characters of a row, at most 65535 (from the next page)</source>
        <translation>chars N: characters of a row, at most 65535 (from the next page)</translation>
    </message>
    <message id="IDS_4667">
        <source>language: switch between English and French</source>
        <translation>language: switch between English and French</translation>
    </message>
    <message id="IDS_4668">
        <source>scoreboard: open the board of the style</source>
        <translation>scoreboard: open the board of the style</translation>
    </message>
    <message id="IDS_4669">
        <source>status: what the status line shows, the settings and the state</source>
        <translation>status: what the status line shows, the settings and the state</translation>
    </message>
    <message id="IDS_4670">
        <source>help: this list</source>
        <translation>help: this list</translation>
    </message>
    <message id="IDS_4671">
        <source>quit: shut down</source>
        <translation>quit: shut down</translation>
    </message>
    <message id="IDS_4672">
        <source>a whole number (at most 9 digits)</source>
        <translation>a whole number (at most 9 digits)</translation>
    </message>
    <message id="IDS_4673">
        <source>on or off</source>
        <translation>on or off</translation>
    </message>
    <message id="IDS_4674">
        <source>wifi or wired</source>
        <translation>wifi or wired</translation>
    </message>
    <message id="IDS_4675">
        <source>a test page: clear, message, dive, synchro, result, blank, all, next or logo</source>
        <translation>a test page: clear, message, dive, synchro, result, blank, all, next or logo</translation>
    </message>
    <message id="IDS_4676">
        <source>an IPv4 address, four numbers from 0 to 255 such as 192.168.0.255</source>
        <translation>an IPv4 address, four numbers from 0 to 255 such as 192.168.0.255</translation>
    </message>
    <message id="IDS_4677">
        <source>usage: %1</source>
        <translation>usage: %1</translation>
    </message>
    <message id="IDS_4678">
        <source>%1: &quot;%2&quot; is not %3</source>
        <translation>%1: &quot;%2&quot; is not %3</translation>
    </message>
    <message id="IDS_4679">
        <source>unknown command &quot;%1&quot;; type help</source>
        <translation>unknown command &quot;%1&quot;; type help</translation>
    </message>
    <message id="IDS_4700">
        <source>%1: %2 is outside %3 to %4</source>
        <translation>%1: %2 is outside %3 to %4</translation>
    </message>
    <message id="IDS_4701">
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message id="IDS_4702">
        <source>Half character: &quot;%1&quot; is refused: $, ~ and control characters cannot stand for a half point; any other character will do</source>
        <translation>Half character: &quot;%1&quot; is refused: $, ~ and control characters cannot stand for a half point; any other character will do</translation>
    </message>
    <message id="IDS_4710">
        <source>%1: %2 (unchanged)</source>
        <translation>%1: %2 (unchanged)</translation>
    </message>
    <message id="IDS_4711">
        <source>%1: %2 (was %3)</source>
        <translation>%1: %2 (was %3)</translation>
    </message>
    <message id="IDS_4712">
        <source>%1 (still %2)</source>
        <translation>%1 (still %2)</translation>
    </message>
    <message id="IDS_4713">
        <source>error: %1</source>
        <translation>error: %1</translation>
    </message>
    <message id="IDS_4714">
        <source>on</source>
        <translation>on</translation>
    </message>
    <message id="IDS_4715">
        <source>off</source>
        <translation>off</translation>
    </message>
    <message id="IDS_4716">
        <source>nothing</source>
        <translation>nothing</translation>
    </message>
    <message id="IDS_4717" numerus="yes">
        <source>%n packet(s)</source>
        <translation>
            <numerusform>%n packet</numerusform>
            <numerusform>%n packets</numerusform>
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
        <translation>%1 and %2</translation>
    </message>
    <message id="IDS_4720">
        <source>%1 queued</source>
        <translation>%1 queued</translation>
    </message>
    <message id="IDS_4721">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="IDS_4722">
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message id="IDS_4723">
        <source>nothing queued: %1</source>
        <translation>nothing queued: %1</translation>
    </message>
    <message id="IDS_4724">
        <source>the log is %1</source>
        <translation>the log is %1</translation>
    </message>
    <message id="IDS_4725">
        <source>%1, %2 port %3</source>
        <translation>%1, %2 port %3</translation>
    </message>
    <message id="IDS_4726">
        <source>from the next page on</source>
        <translation>from the next page on</translation>
    </message>
    <message id="IDS_4727">
        <source>a half point is one character: only the first of &quot;%1&quot; is used</source>
        <translation>a half point is one character: only the first of &quot;%1&quot; is used</translation>
    </message>
    <message id="IDS_4728">
        <source>the sign is laid out with the logo: %1</source>
        <translation>the sign is laid out with the logo: %1</translation>
    </message>
    <message id="IDS_4729">
        <source>refused while &quot;Use logo&quot; is off (logo on)</source>
        <translation>refused while &quot;Use logo&quot; is off (logo on)</translation>
    </message>
    <message id="IDS_4730">
        <source>text file C is shown already; nothing queued</source>
        <translation>text file C is shown already; nothing queued</translation>
    </message>
    <message id="IDS_4731">
        <source>all</source>
        <extracomment>every recorder is followed</extracomment>
        <translation>all</translation>
    </message>
    <message id="IDS_4732">
        <source>Recorder followed</source>
        <translation>Recorder followed</translation>
    </message>
    <message id="IDS_4733">
        <source>the empty page follows in %1 s</source>
        <translation>the empty page follows in %1 s</translation>
    </message>
    <message id="IDS_4734">
        <source>not heard yet</source>
        <translation>not heard yet</translation>
    </message>
    <message id="IDS_4735">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="IDS_4736">
        <source>French</source>
        <translation>French</translation>
    </message>
    <message id="IDS_4737">
        <source>Help opens %1</source>
        <translation>Help opens %1</translation>
    </message>
    <message id="IDS_4738">
        <source>no board for the style %1</source>
        <translation>no board for the style %1</translation>
    </message>
    <message id="IDS_4739">
        <source>the board &quot;%1&quot; is open already; nothing queued</source>
        <translation>the board &quot;%1&quot; is open already; nothing queued</translation>
    </message>
    <message id="IDS_4740">
        <source>the board &quot;%1&quot; is open; %2</source>
        <translation>the board &quot;%1&quot; is open; %2</translation>
    </message>
    <message id="IDS_4741">
        <source>already running; its answers come at its end</source>
        <translation>already running; its answers come at its end</translation>
    </message>
    <message id="IDS_4742">
        <source>Host scan</source>
        <translation>Host scan</translation>
    </message>
    <message id="IDS_4743">
        <source>HELLO to %1 port %2; answers in %3 s</source>
        <translation>HELLO to %1 port %2; answers in %3 s</translation>
    </message>
    <message id="IDS_4744" numerus="yes">
        <source>%n recorder(s) answered</source>
        <translation>
            <numerusform>%n recorder answered</numerusform>
            <numerusform>%n recorders answered</numerusform>
        </translation>
    </message>
    <message id="IDS_4745">
        <source>none</source>
        <translation>none</translation>
    </message>
    <message id="IDS_4746">
        <source>Recorders heard</source>
        <translation>Recorders heard</translation>
    </message>
    <message id="IDS_4747">
        <source>to %1 port %2, local address %3</source>
        <translation>to %1 port %2, local address %3</translation>
    </message>
    <message id="IDS_4748">
        <source>running</source>
        <translation>running</translation>
    </message>
    <message id="IDS_4749">
        <source>Choice</source>
        <translation>Choice</translation>
    </message>
    <message id="IDS_4750">
        <source>Still to send</source>
        <translation>Still to send</translation>
    </message>
    <message id="IDS_4751">
        <source>%1, colour %2</source>
        <translation>%1, colour %2</translation>
    </message>
    <message id="IDS_4752">
        <source>laid out on the sign</source>
        <translation>laid out on the sign</translation>
    </message>
    <message id="IDS_4753">
        <source>not laid out on the sign yet</source>
        <translation>not laid out on the sign yet</translation>
    </message>
    <message id="IDS_4754">
        <source>Text file shown</source>
        <translation>Text file shown</translation>
    </message>
    <message id="IDS_4755">
        <source>shutting down</source>
        <translation>shutting down</translation>
    </message>
    <message id="IDS_4756">
        <source>console: end of input; Lumenboard keeps running</source>
        <translation>console: end of input; Lumenboard keeps running</translation>
    </message>
    <message id="IDS_4757">
        <source>line longer than %1 bytes ignored</source>
        <translation>line longer than %1 bytes ignored</translation>
    </message>
    <message id="IDS_4758">
        <source>none yet</source>
        <translation>none yet</translation>
    </message>
    <message id="IDS_4800">
        <source>the system gives no reason</source>
        <translation>the system gives no reason</translation>
    </message>
    <message id="IDS_4801">
        <source>%1 (pid %2)</source>
        <translation>%1 (pid %2)</translation>
    </message>
    <message id="IDS_4802">
        <source>a program of user %1</source>
        <translation>a program of user %1</translation>
    </message>
    <message id="IDS_4803">
        <source>the port is already in use by %1</source>
        <translation>the port is already in use by %1</translation>
    </message>
    <message id="IDS_4804">
        <source>the port is already in use</source>
        <translation>the port is already in use</translation>
    </message>
    <message id="IDS_4805">
        <source>Use a free port</source>
        <translation>Use a free port</translation>
    </message>
    <message id="IDS_4806">
        <source>Start the live view on a port the system picks; the address and the code show it</source>
        <translation>Start the live view on a port the system picks; the address and the code show it</translation>
    </message>
    <message id="IDS_4807">
        <source>%1: %2 does not exist</source>
        <translation>%1: %2 does not exist</translation>
    </message>
    <message id="IDS_4808">
        <source>%1: no program on this computer opens %2</source>
        <translation>%1: no program on this computer opens %2</translation>
    </message>
    <message id="IDS_4300">
        <source>Let pages of these other sites open the live view, as &quot;https://example.org, http://10.0.0.5:8080&quot;.</source>
        <translation>Let pages of these other sites open the live view, as &quot;https://example.org, http://10.0.0.5:8080&quot;.</translation>
    </message>
    <message id="IDS_4301">
        <source>a list of sites such as https://example.org or http://10.0.0.5:8080, separated by commas</source>
        <translation>a list of sites such as https://example.org or http://10.0.0.5:8080, separated by commas</translation>
    </message>
    <message id="IDS_4302">
        <source>Live view: a connection from %1 was refused: %2 connections are open, the most it takes.</source>
        <translation>Live view: a connection from %1 was refused: %2 connections are open, the most it takes.</translation>
    </message>
    <message id="IDS_4303">
        <source>Live view: a connection from %1 was refused: that address holds %2 connections, the most for one.</source>
        <translation>Live view: a connection from %1 was refused: that address holds %2 connections, the most for one.</translation>
    </message>
    <message id="IDS_4304">
        <source>Live view: a connection from %1 was cut: its request passed %2 bytes.</source>
        <translation>Live view: a connection from %1 was cut: its request passed %2 bytes.</translation>
    </message>
    <message id="IDS_4305">
        <source>Live view: a connection from %1 was cut: its request did not end within %2 ms.</source>
        <translation>Live view: a connection from %1 was cut: its request did not end within %2 ms.</translation>
    </message>
    <message id="IDS_4306">
        <source>Live view: a connection from %1 was cut: it does not read its answers.</source>
        <translation>Live view: a connection from %1 was cut: it does not read its answers.</translation>
    </message>
    <message id="IDS_4307">
        <source>Live view: a WebSocket from %1 was cut: it sent a frame without a mask.</source>
        <translation>Live view: a WebSocket from %1 was cut: it sent a frame without a mask.</translation>
    </message>
    <message id="IDS_4308">
        <source>Live view: a WebSocket from %1 was refused: its page is from %2 (see --web-origin).</source>
        <translation>Live view: a WebSocket from %1 was refused: its page is from %2 (see --web-origin).</translation>
    </message>
    <message id="IDS_4309">
        <source>%1 (and %2 more like it in the last minute)</source>
        <translation>%1 (and %2 more like it in the last minute)</translation>
    </message>
    <message id="IDS_5000">
        <source>Sign %1 at %2: %3</source>
        <translation>Sign %1 at %2: %3</translation>
    </message>
    <message id="IDS_5001">
        <source>Sign %1 at %2: %3; packets taken: %4, lost: %5; last error: %6</source>
        <translation>Sign %1 at %2: %3; packets taken: %4, lost: %5; last error: %6</translation>
    </message>
    <message id="IDS_5003">
        <source>signs: every sign, its address, whether it answers, the packets it took and its last error</source>
        <translation>signs: every sign, its address, whether it answers, the packets it took and its last error</translation>
    </message>
    <message id="IDS_5005">
        <source>The settings file %1: &quot;Sign%2 IP&quot; has no &quot;Sign%2 Port&quot;; that sign is left out.</source>
        <translation>The settings file %1: &quot;Sign%2 IP&quot; has no &quot;Sign%2 Port&quot;; that sign is left out.</translation>
    </message>
    <message id="IDS_5004">
        <source>The sign at %1 does not keep up with the others: the oldest packets waiting for it are dropped.</source>
        <translation>The sign at %1 does not keep up with the others: the oldest packets waiting for it are dropped.</translation>
    </message>
    <message id="IDS_4950">
        <source>Streaming programs (OBS, vMix, CasparCG) add this address as a browser source of 1920×1080</source>
        <translation>Streaming programs (OBS, vMix, CasparCG) add this address as a browser source of 1920×1080</translation>
    </message>
</context>
</TS>
