/*
 * Tests the text console at three levels: ConsoleCommand::parse turns a line into a kind with a
 * number, an on/off flag, a text or an error; Console::handleLine runs it through MainControls on
 * a full TDM core and answers through the output function set in open; and LineReader reads lines
 * from a file descriptor. Each session test writes a settings file to a temporary data folder,
 * fixes the clock at 09:05, starts the core, applies the stored settings, and collects every
 * reply. Replies are compared word for word in English and French, and the window's own setters
 * are held to the same limits as the console.
 */
#include "FixedClock.h"
#include "QueueItems.h"
#include "TestSupport.h"
#include "app/Console.h"
#include "app/ConsoleCommand.h"
#include "app/LineReader.h"
#include "app/MainControls.h"
#include "app/TDM.h"
#include "pages/Board.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using Kind = ConsoleCommand::Kind;
using Sample = TestPage;

class TestConsole : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void startAppliesTheStoredChoices();
    void everyCommandAnswersOneLine_data();
    void everyCommandAnswersOneLine();
    void statusShowsTheStatusLine();
    void signsAndStatusNameEachSign();
    void theWindowRefusesWhatTheConsoleRefuses();
    void sessionDrivesTheControls();
    void garbageGetsOneErrorLineEach();
    void readerTakesEveryKindOfInput_data();
    void readerTakesEveryKindOfInput();
    void overlongLineIsDroppedWhole();
    void commandsFromAPipeUntilQuit();

private:
    // A session owns one core and what it needs; close tears it down in a set order before the
    // fields themselves are destroyed.
    struct Session
    {
        std::unique_ptr<FixedClock> clock;
        std::unique_ptr<QTemporaryDir> dir;
        std::unique_ptr<QTcpSocket> closedSign;
        std::unique_ptr<TDM> dm;
        std::unique_ptr<MainControls> controls;
        std::unique_ptr<Console> console;
        QStringList replies;
    };
    // By default only LumIndex=0 is stored, so brightness starts at level 0 with nothing to queue.
    static void open(Session &s, const QByteArray &ini = "LumIndex=0\n");
    static void close(Session &s);
    static QStringList run(Session &s, const QString &line);

    Localisation m_localisation; // the parse speaks English before any core exists
};

// The sign at a port held closed on loopback, the listener on a port the system picks: nothing leaves the machine.
void TestConsole::open(Session &s, const QByteArray &settings)
{
    // The temporary folder holds the program and data folders, which testOptions places under its
    // path.
    s.dir = std::make_unique<QTemporaryDir>();
    StartOptions o = TestSupport::testOptions(s.dir->path());
    o.signTimeoutMs = 500;
    TestSupport::prepareProgramFolder(o.programDir);
    QDir().mkpath(o.dataDir);
    QFile ini(o.dataDir + QStringLiteral("/Lumenboard.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    s.closedSign = std::make_unique<QTcpSocket>();
    // The socket stays in the session so the port remains held while the core runs; both the Wifi
    // and the Wired entries name it, so "port wired" changes the connection but not the address.
    const QByteArray port = QByteArray::number(TestSupport::bindClosedPort(*s.closedSign));
    ini.write("[General]\nWifi IP=127.0.0.1\nWifi Port=" + port + "\nWired IP=127.0.0.1\nWired Port=" + port + "\n"
              + settings);
    ini.close();

    // The clock is fixed before the core starts, so init's time-of-day item reads 0905 and a sign
    // that stops answering is dated 09:05:00.
    s.clock = std::make_unique<FixedClock>(QTime(9, 5));
    s.dm = std::make_unique<TDM>(o);
    s.dm->startUp();
    s.controls = std::make_unique<MainControls>(*s.dm);
    // Stored choices are applied before the console exists, as startAppliesTheStoredChoices
    // checks.
    s.controls->applyStoredSettings();
    s.console = std::make_unique<Console>(*s.dm, *s.controls);
    // The lambda holds the session by reference, so the session must outlive the console.
    s.console->setOutput([&s](const QString &line) { s.replies.append(line); });
}

void TestConsole::close(Session &s)
{
    // The console and the controls, both built on the core, are destroyed first; the core is shut
    // down before it is destroyed.
    s.console.reset();
    s.controls.reset();
    s.dm->shutDown();
    s.dm.reset();
}

QStringList TestConsole::run(Session &s, const QString &line)
{
    // Replies are cleared first, so the list holds only what this line answered while handleLine
    // ran; replies that come later, such as the end of a scan, arrive in s.replies afterwards.
    s.replies.clear();
    s.console->handleLine(line);
    return s.replies;
}

void TestConsole::parse_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error"); // the whole error; empty when the line is a command

    // row describes a command, with an empty error; bad describes a refused line, of which only
    // the error is compared.
    const auto row = [](const char *name, const QString &line, Kind kind, int number = 0, bool on = false,
                        const QString &text = QString()) {
        QTest::newRow(name) << line << int(kind) << number << on << text << QString();
    };
    const auto bad = [](const char *name, const QString &line, const char *error) {
        QTest::newRow(name) << line << int(Kind::None) << 0 << false << QString() << QString::fromUtf8(error);
    };

    // Empty lines, blanks and "#" comments parse to no command and no error.
    row("empty", QString(), Kind::None);
    row("blanks", QStringLiteral(" \t "), Kind::None);
    row("comment", QStringLiteral("# init later"), Kind::None);
    row("init", QStringLiteral("  INIT "), Kind::Init);
    row("display on", QStringLiteral("display ON"), Kind::Display, 0, true);
    row("port wifi", QStringLiteral("port Wifi"), Kind::Port, 0);
    // Parsing takes these values as they are; ranges and the half character's rules are judged
    // later by the controls.
    row("negative number: the control judges it", QStringLiteral("rows -3"), Kind::Rows, -3);
    row("number out of range: the control judges it", QStringLiteral("brightness 6"), Kind::Brightness, 6);
    row("half word: the control takes its first character", QStringLiteral("half ab"), Kind::Half, 0, false,
        QStringLiteral("ab"));
    row("half dollar: the control refuses it", QStringLiteral("half $"), Kind::Half, 0, false, QStringLiteral("$"));
    // For test lines the number column holds the TestPage value, which is compared with
    // command.page.
    row("test", QStringLiteral("test next"), Kind::Test, int(Sample::NextEvent));
    row("host all", QStringLiteral("host ALL"), Kind::Host);
    row("scan", QStringLiteral("scan"), Kind::Scan);

    bad("argument missing", QStringLiteral("brightness"), "usage: brightness N: 0 High .. 5 Low");
    // A number of more than 9 digits is refused by the parse itself, with the same wording as a
    // lone minus.
    bad("huge number", QStringLiteral("interval 99999999999999"),
        "interval: \"99999999999999\" is not a whole number (at most 9 digits)");
    bad("a lone minus", QStringLiteral("rows -"), "rows: \"-\" is not a whole number (at most 9 digits)");
    bad("scan to IPv6", QStringLiteral("scan ::1"),
        "scan: \"::1\" is not an IPv4 address, four numbers from 0 to 255 such as 192.168.0.255");
    bad("scan to two", QStringLiteral("scan 127.0.0.1 127.0.0.2"),
        "usage: scan [ADDRESS]: ask the recorders to answer (HELLO to ADDRESS, else to the broadcast address)");
    // Control bytes and bytes that are not UTF-8 are each shown as "?" in the error.
    bad("control bytes", QString::fromUtf8("\x01\x02\xff\x7f"), "unknown command \"????\"; type help");
    // A long word is shortened in the error and ends with "...".
    bad("long line", QString(5000, u'z'), "unknown command \"zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz...\"; type help");
}

void TestConsole::parse()
{
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(bool, on);
    QFETCH(QString, text);
    QFETCH(QString, error);

    const ConsoleCommand command = ConsoleCommand::parse(line);
    // The error is compared first, so a refused line needs no other column.
    QCOMPARE(command.error, error);
    if (!error.isEmpty())
        return;
    QCOMPARE(int(command.kind), kind);
    if (command.kind == Kind::Test)
        QCOMPARE(int(command.page), number);
    else
        QCOMPARE(command.number, number);
    QCOMPARE(command.on, on);
    QCOMPARE(command.text, text);
}

void TestConsole::startAppliesTheStoredChoices()
{
    Session s;
    // LANType=1 selects the wired port, LumIndex=3 gives colour 878787 and queues the two text
    // files; the stored logo choice is taken without laying the logo out.
    open(s, "LANType=1\nLumIndex=3\nUse Logo=1\n");
    QCOMPARE(s.controls->portIndex(), 1);
    QCOMPARE(s.controls->brightness().index(), 3);
    QCOMPARE(s.dm->state().brightnessColour(), QStringLiteral("878787"));
    const QStringList queued = TestSupport::queueItems(s.dm->outputQueue().items()).filter(QStringLiteral("## "));
    QCOMPARE(queued.size(), 2); // the two text files, but no initialisation for the stored logo
    QVERIFY(!s.dm->state().logoInitialised());
    close(s);
}

// Every command with a value it takes and one it refuses: the one line it answers, in the interface language.
// In the replies, PORT stands for the sign's port, LOG for the packet log's path, PROGRAM for the program folder;
// a reply ending with "*" is matched up to there.
void TestConsole::everyCommandAnswersOneLine_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("before"); // commands run first, their replies not looked at
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("reply"); // the first line of the reply
    QTest::addColumn<int>("lines");

    // In the settings file Language=1 is English and Language=2 French.
    const QByteArray english = "Language=1\n";
    const QByteArray french = "Language=2\n";
    const auto row = [](const char *name, const QByteArray &settings, const QStringList &before, const char *line,
                        const char *reply, int lines = 1) {
        QTest::newRow(name) << settings << before << QString::fromUtf8(line) << QString::fromUtf8(reply) << lines;
    };

    // Counts in replies are what the command queued, such as 20 packets and 17 pauses for init.
    row("init", english, {}, "init", "Initialise: 20 packets and 17 pauses queued");
    row("init: no word after it", english, {}, "init now",
        "error: usage: init: lay out the sign (memory, clock, text files)");
    row("brightness", english, {}, "brightness 5", "Brightness: 5 Low (was 0 High); 2 packets and 8 pauses queued");
    row("brightness unchanged", english, {}, "brightness 0", "Brightness: 0 High (unchanged); nothing queued");
    // The "before" command moves brightness to 2 first, so the refusal reports "still 2".
    row("brightness out of range", english, {"brightness 2"}, "brightness 6",
        "error: Brightness: 6 is outside 0 to 5 (still 2)");
    row("brightness not a number", english, {}, "brightness two",
        "error: brightness: \"two\" is not a whole number (at most 9 digits)");
    row("style", english, {}, "style 2", "ScoreBoard Style: 2 Dual events (was 0 One event)");
    row("style out of range", english, {}, "style 3",
        "error: ScoreBoard Style: 3 is outside 0 to 2 (still 0 One event)");
    row("display", english, {}, "display on", "Use the Display: on (was off)");
    row("display neither on nor off", english, {}, "display maybe", "error: display: \"maybe\" is not on or off");
    row("log", english, {}, "log on", "Use Logging: on (was off); the log is LOG");
    // A folder made at the log's path cannot be opened as the log; the reason after the colon
    // comes from the system, so only the start is matched.
    row("log that cannot be opened", english, {"mkdir LOG"}, "log on",
        "error: Use Logging: Cannot open the log \"LOG\": *");
    row("port", english, {}, "port wired",
        "TCP connection: Wired, 127.0.0.1 port PORT (was Wifi, 127.0.0.1 port PORT)");
    row("port neither", english, {}, "port lan", "error: port: \"lan\" is not wifi or wired");
    // The console takes 260 because it lies within 100 to 500 ms.
    row("interval off the window's steps", english, {}, "interval 260", "Interval: 260 ms (was 200 ms)");
    row("interval too short", english, {}, "interval 50",
        "error: Interval: 50 ms is outside 100 ms to 500 ms (still 200 ms)");
    row("memory", english, {}, "memory 19", "Memory: 19 (was 9)");
    row("memory too small", english, {}, "memory 4", "error: Memory: 4 is outside 5 to 19 (still 9)");
    row("text file", english, {}, "textfile 3", "Text file: 3 (was 4)");
    row("text file too large", english, {}, "textfile 10", "error: Text file: 10 is outside 3 to 9 (still 4)");
    row("half", english, {}, "half *", "Half character: * (was +)");
    // Two characters are accepted and only the first is kept, with a note saying so.
    row("half: two characters", english, {}, "half ab",
        "Half character: a (was +); a half point is one character: only the first of \"ab\" is used");
    row("half: a field mark", english, {}, "half $",
        "error: Half character: \"$\" is refused: $, ~ and control characters cannot stand for a half point; any other "
        "character will do "
        "(still +)");
    row("logo", english, {}, "logo on", "Use logo: on (was off); the sign is laid out with the logo: 24 packets*");
    row("logo unchanged", english, {}, "logo off", "Use logo: off (unchanged)");
    row("logo neither", english, {}, "logo yes", "error: logo: \"yes\" is not on or off");
    row("test page", english, {}, "test dive", "Send individual dive: 2 packets queued");
    row("blank test", english, {}, "test blank", "Blank test: 2 packets queued; the empty page follows in 2 s");
    row("logo test while the logo is off", english, {}, "test logo",
        "error: Show the logo: refused while \"Use logo\" is off (logo on)");
    row("logo test on the logo", english, {"logo on"}, "test logo",
        "Show the logo: text file C is shown already; nothing queued");
    row("test page unknown", english, {}, "test everything",
        "error: test: \"everything\" is not a test page: clear, message, dive, synchro, result, blank, all, next or "
        "logo");
    row("host", english, {}, "host Pool-PC", "Recorder followed: Pool-PC (was all); not heard yet");
    row("host all", english, {"host Pool-PC"}, "host all", "Recorder followed: all (was Pool-PC)");
    row("host without a name", english, {}, "host", "error: usage: host NAME|all: the recorder to follow");
    row("rows", english, {}, "rows 8", "Rows: 8 (was 10); from the next page on");
    row("rows beyond the string files", english, {}, "rows 27",
        "error: 27 display rows cannot be shown: a sign has one string file per row, from A to Z, so at most 26 "
        "rows. (still 10)");
    row("characters", english, {}, "chars 16", "Characters: 16 (was 12); from the next page on");
    row("characters beyond a string file", english, {}, "chars 70000",
        "error: 70000 characters per row cannot be held: a string file of the sign holds at most 65535 "
        "characters. (still 12)");
    // The reply comes in the new language, French, and names the manual under the program folder.
    row("language", english, {}, "language", "Langue : français (avant : anglais) ; l'aide ouvre PROGRAMmanual/*");
    row("language takes no word", english, {}, "language fr",
        "error: usage: language: switch between English and French");
    row("scoreboard", english, {}, "scoreboard",
        "Scoreboard: the board \"Individual events\" is open; 1 packet queued");
    row("scoreboard open already", english, {"scoreboard"}, "scoreboard",
        "Scoreboard: the board \"Individual events\" is open already; nothing queued");
    row("scan", english, {}, "scan 127.0.0.1", "Host scan: HELLO to 127.0.0.1 port 0; answers in 2 s");
    row("scan to no address", english, {}, "scan 999.1.1.1",
        "error: scan: \"999.1.1.1\" is not an IPv4 address, four numbers from 0 to 255 such as 192.168.0.255");
    // The last column is the reply's line count: hosts answers in 4 lines, status in 21, help in
    // 23.
    row("hosts", english, {}, "hosts", "Recorders heard: none", 4);
    row("hosts takes no word", english, {}, "hosts all",
        "error: usage: hosts: the recorders heard, the choice and the scan's address");
    row("status", english, {}, "status", "Display off: nothing reaches the sign", 21);
    row("status takes no word", english, {}, "status now",
        "error: usage: status: what the status line shows, the settings and the state");
    row("signs, one sign", english, {}, "signs",
        "Sign 1 at 127.0.0.1:PORT: display off; packets taken: 0, lost: 0; last error: none");
    row("signs takes no word", english, {}, "signs 2",
        "error: usage: signs: every sign, its address, whether it answers, the packets it took and its last error");
    row("help", english, {}, "help", "init: lay out the sign (memory, clock, text files)", 23);
    row("quit", english, {}, "quit", "Exit: shutting down");
    row("quit takes no word", english, {}, "quit now", "error: usage: quit: shut down");
    row("unknown command", english, {}, "frobnicate 3", "error: unknown command \"frobnicate\"; type help");

    row("French: init", french, {}, "init", "Initialiser : 20 paquets et 17 pauses en file d'attente");
    row("French: display", french, {}, "display on", "Utiliser le LED : coché (avant : décoché)");
    row("French: port", french, {}, "port wired",
        "Connexion TCP : Filaire, 127.0.0.1 port PORT (avant : Wi-Fi, 127.0.0.1 port PORT)");
    row("French: memory", french, {}, "memory 12", "Mémoire : 12 (avant : 9)");
    row("French: interval too short", french, {}, "interval 50",
        "erreur : Intervalle : 50 ms est hors de l'intervalle de 100 ms à 500 ms (toujours 200 ms)");
    row("French: scan to no address", french, {}, "scan 999.1.1.1",
        "erreur : scan : « 999.1.1.1 » n'est pas une adresse IPv4, quatre nombres de 0 à 255 comme 192.168.0.255");
    row("French: status", french, {}, "status", "Affichage désactivé : rien n'arrive au panneau", 21);
    row("French: language", french, {}, "language", "Language: English (was French); Help opens PROGRAMmanual/*");
}

void TestConsole::everyCommandAnswersOneLine()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, before);
    QFETCH(QString, line);
    QFETCH(QString, reply);
    QFETCH(int, lines);

    Session s;
    open(s, settings);
    const SharedState &state = s.dm->state();
    // fill takes its text by value, so each replace works on a copy and returns it.
    const auto fill = [&](QString text) {
        return text.replace(QStringLiteral("PORT"), QString::number(state.settings().WifiPort))
            .replace(QStringLiteral("LOG"), state.logFileName())
            .replace(QStringLiteral("PROGRAM"), state.programFolder());
    };
    for (const QString &command : before) {
        // A "mkdir" entry makes a folder instead of running a command.
        if (command.startsWith(QStringLiteral("mkdir ")))
            QVERIFY(QDir().mkpath(fill(command.mid(6))));
        else
            run(s, command);
    }
    const QStringList replies = run(s, line);
    QCOMPARE(replies.size(), lines);
    const QString expected = fill(reply);
    // A reply ending with "*" is matched as a prefix with the star chopped off.
    if (expected.endsWith(u'*'))
        QVERIFY2(replies.first().startsWith(expected.chopped(1)), qPrintable(replies.first()));
    else
        QCOMPARE(replies.first(), expected);
    close(s);
}

// What the main window's status line shows, first and in its own words; then every control.
void TestConsole::statusShowsTheStatusLine()
{
    Session s;
    open(s, "Language=1\n");
    run(s, QStringLiteral("display on"));
    run(s, QStringLiteral("host Pool-PC"));
    run(s, QStringLiteral("brightness 5"));
    const QString port = QString::number(s.dm->state().settings().WifiPort);
    const QStringList status = run(s, QStringLiteral("status"));
    // The first five lines are the status line's own words: display, sign, recorder followed, last
    // update and what is still to send.
    QCOMPARE(status.mid(0, 5),
             (QStringList{
                 "Display on: nothing sent to the sign yet",
                 "Sign: 127.0.0.1 port " + port + " (Wifi)",
                 "Following the recorder Pool-PC",
                 "No update received yet",
                 "Still to send: 2 packets and 8 pauses",
             }));
    // The control lines are only checked to be present somewhere in the reply, in any order.
    for (const QString &line :
         {QStringLiteral("ScoreBoard Style: 0 One event"), QStringLiteral("Brightness: 5 Low, colour 373737"),
          QStringLiteral("Use the Display: on"), QStringLiteral("Use Logging: off"),
          QStringLiteral("TCP connection: Wifi, 127.0.0.1 port ") + port, QStringLiteral("Interval: 200 ms"),
          QStringLiteral("Memory: 9"), QStringLiteral("Text file: 4"), QStringLiteral("Half character: +"),
          QStringLiteral("Use logo: off; not laid out on the sign yet"), QStringLiteral("Recorder followed: Pool-PC"),
          QStringLiteral("Rows: 10"), QStringLiteral("Characters: 12"), QStringLiteral("Font size: 5"),
          QStringLiteral("Text file shown: none yet"), QStringLiteral("Language: English")})
        QVERIFY2(status.contains(line), qPrintable(line + QStringLiteral(" is not in:\n") + status.join(u'\n')));
    close(s);
}

// With a second sign, "signs" lists both and "status" adds each sign's state after the first sign's own line;
// each sign's errors are its own.
void TestConsole::signsAndStatusNameEachSign()
{
    QTcpSocket closedSecond;
    const quint16 secondPort = TestSupport::bindClosedPort(closedSecond);
    QVERIFY(secondPort != 0);
    Session s;
    // The Sign2 entries add a second sign on another closed loopback port.
    open(s, "Language=1\nSign2 IP=127.0.0.1\nSign2 Port=" + QByteArray::number(secondPort) + "\n");
    const QString first = QStringLiteral("127.0.0.1:%1").arg(s.dm->state().settings().WifiPort);
    const QString second = QStringLiteral("127.0.0.1:%1").arg(secondPort);
    QCOMPARE(run(s, QStringLiteral("signs")),
             (QStringList{"Sign 1 at " + first + ": display off; packets taken: 0, lost: 0; last error: none",
                          "Sign 2 at " + second + ": display off; packets taken: 0, lost: 0; last error: none"}));

    run(s, QStringLiteral("display on"));
    run(s, QStringLiteral("test dive"));
    const QList<Signs::Entry> signs = s.dm->signs().entries();
    QCOMPARE(signs.size(), 2);
    // With the display on, the test page's 2 packets go to each sign and are lost at both closed
    // ports; the wait allows 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(signs.at(0).status->packetsLost() == 2 && signs.at(1).status->packetsLost() == 2, 10000);
    const QStringList listed = run(s, QStringLiteral("signs"));
    QCOMPARE(listed.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QString address = i == 0 ? first : second;
        // Both signs report not answering since the fixed clock's time, and each names its own
        // address in its last error.
        QVERIFY2(listed.at(i).startsWith(QStringLiteral("Sign %1 at %2: sign not answering since 09:05:00; packets "
                                                        "taken: 0, lost: 2; last error: cannot send to the sign at %2")
                                             .arg(i + 1)
                                             .arg(address)),
                 qPrintable(listed.at(i)));
    }
    const QStringList status = run(s, QStringLiteral("status"));
    // The per-sign lines follow the first status line and come before the line for the
    // connection's sign.
    QCOMPARE(status.mid(1, 3),
             (QStringList{"Sign 1 at " + first + ": sign not answering since 09:05:00",
                          "Sign 2 at " + second + ": sign not answering since 09:05:00",
                          "Sign: 127.0.0.1 port " + first.section(u':', 1) + " (Wifi)"}));
    close(s);
}

// One rule for both: the window's spin edits and the console refuse the same values with the same words.
void TestConsole::theWindowRefusesWhatTheConsoleRefuses()
{
    Session s;
    open(s, "Language=1\n");
    QSignalSpy reported(&s.dm->errors(), &ErrorReport::reported);
    // The window's setters refuse 50 ms and memory 25 with the console's words but without "(still
    // …)"; only these two are reported, since the refused half edit only puts "+" back in the
    // edit.
    s.controls->applyInterval(50);
    s.controls->applyMemory(25);
    s.controls->editHalf(QStringLiteral("~b"));
    QCOMPARE(s.dm->state().outputInterval(), 200);
    QCOMPARE(s.dm->state().memorySetting(), 9);
    QCOMPARE(s.dm->state().half(), QStringLiteral("+"));
    QCOMPARE(s.controls->halfText(), QStringLiteral("+"));
    QCOMPARE(reported.size(), 2);
    QCOMPARE(reported.at(0).at(0).toString(), QStringLiteral("Interval: 50 ms is outside 100 ms to 500 ms"));
    QCOMPARE(reported.at(1).at(0).toString(), QStringLiteral("Memory: 25 is outside 5 to 19"));
    // The console gives the same refusal with "(still 9)" appended.
    QCOMPARE(run(s, QStringLiteral("memory 25")),
             QStringList{QStringLiteral("error: Memory: 25 is outside 5 to 19 (still 9)")});
    // A value inside the range is taken from the window as well.
    s.controls->applyInterval(260);
    QCOMPARE(s.dm->state().outputInterval(), 260);
    close(s);
}

// A session: what each command changes, seen in the state, the queue and the replies that follow.
void TestConsole::sessionDrivesTheControls()
{
    Session s;
    open(s, "Language=1\n");
    SharedState &state = s.dm->state();
    const OutputQueue &queue = s.dm->outputQueue();

    run(s, QStringLiteral("init"));
    // The time-of-day item carries 0905 from the fixed clock, and init leaves text file A shown.
    QVERIFY(TestSupport::queueItems(queue.items()).contains(QStringLiteral("## Set time of day .. | E 0905")));
    QCOMPARE(state.currentTextFile(), QStringLiteral("A"));

    run(s, QStringLiteral("brightness 5"));
    QCOMPARE(state.brightnessColour(), QStringLiteral("373737"));

    run(s, QStringLiteral("test dive"));
    QVERIFY(TestSupport::queueItems(queue.items()).last().startsWith(QStringLiteral("## Write dive")));

    // The first switching on of the logo lays the sign out again, with the picture; the next does not.
    run(s, QStringLiteral("logo on"));
    QVERIFY(state.logoInitialised());
    QCOMPARE(state.currentTextFile(), QStringLiteral("C"));
    run(s, QStringLiteral("logo off"));
    // The second switch to on only answers: the sign was laid out with the logo once already.
    QCOMPARE(run(s, QStringLiteral("logo on")), QStringList{QStringLiteral("Use logo: on (was off)")});

    run(s, QStringLiteral("port wired"));
    QCOMPARE(state.lanType(), Connection::Wired);
    run(s, QStringLiteral("interval 300"));
    QCOMPARE(state.outputInterval(), 300);
    run(s, QStringLiteral("memory 12"));
    run(s, QStringLiteral("textfile 7"));
    QCOMPARE(state.memorySetting(), 12);
    QCOMPARE(state.textFileSetting(), 7);
    run(s, QStringLiteral("half ab"));
    // "half ab" keeps "a" and "half $" is refused, so the half stays "a".
    run(s, QStringLiteral("half $"));
    QCOMPARE(state.half(), QStringLiteral("a"));
    s.controls->editHalf(QStringLiteral("~b")); // typed into the window's edit
    QCOMPARE(state.half(), QStringLiteral("a"));
    QCOMPARE(s.controls->halfText(), QStringLiteral("a"));
    // No control character becomes the half sign: it would sit inside the awards' rows.
    for (char16_t c = 0; c <= 0x7F; ++c) {
        if (c >= 0x20 && c != 0x7F)
            continue;
        run(s, QStringLiteral("half ") + QChar(c));
        s.controls->editHalf(QChar(c) + QStringLiteral("x"));
        QCOMPARE(state.half(), QStringLiteral("a"));
    }
    run(s, QStringLiteral("style 2"));
    QCOMPARE(state.boardStyle(), BoardStyle::DualEvents);
    run(s, QStringLiteral("display on"));
    QVERIFY(state.useDisplay());
    run(s, QStringLiteral("log on"));
    QVERIFY(state.loggingOn());

    run(s, QStringLiteral("host Pool-PC"));
    QCOMPARE(state.selectedHost(), QStringLiteral("Pool-PC"));
    // A host named in other letter case matches the one already followed and keeps its spelling.
    QCOMPARE(run(s, QStringLiteral("host pool-pc")),
             QStringList{QStringLiteral("Recorder followed: Pool-PC (unchanged)")});
    run(s, QStringLiteral("host all"));
    QVERIFY(state.selectedHost().isEmpty());

    const QStringList status = run(s, QStringLiteral("status"));
    QVERIFY(status.contains(s.dm->signStatus().text()));
    // Each line must appear exactly once in the status reply.
    for (const char *line :
         {"ScoreBoard Style: 2 Dual events", "Brightness: 5 Low, colour 373737", "Use the Display: on",
          "TCP connection: Wired, 127.0.0.1 port", "Interval: 300 ms", "Memory: 12", "Text file: 7",
          "Half character: a", "Use logo: on; laid out on the sign", "Recorder followed: all", "Text file shown: C"})
        QVERIFY2(status.filter(QLatin1String(line)).size() == 1, line);

    run(s, QStringLiteral("rows 8"));
    run(s, QStringLiteral("chars 16"));
    QCOMPARE(state.displayRows(), 8);
    QCOMPARE(state.displayCharacters(), 16);
    // The settings file says English: the toggle gives French, and the Help button its manual when there is one.
    run(s, QStringLiteral("language"));
    QCOMPARE(state.language(), InterfaceLanguage::French);
    QCOMPARE(s.dm->localisation().language(), InterfaceLanguage::French);
    run(s, QStringLiteral("language"));
    QCOMPARE(state.language(), InterfaceLanguage::English);
    QCOMPARE(state.helpProgram(), state.programFolder() + QStringLiteral("manual/en/index.html"));
    // The dual-events board is fetched before "scoreboard", which opens the board of the current
    // style, DualEvents since "style 2".
    Board *dual = s.dm->styleChoice().boardForStyle(BoardStyle::DualEvents);
    QCOMPARE(run(s, QStringLiteral("scoreboard")),
             QStringList{QStringLiteral("Scoreboard: the board \"Dual Events\" is open; 1 packet queued")});
    QVERIFY(dual->isOpen());

    const QStringList hosts = run(s, QStringLiteral("hosts"));
    QCOMPARE(hosts.mid(0, 3),
             (QStringList{"Recorders heard: none", "Choice: *All, Pool-PC", "Recorder followed: all"}));
    // Only the start of the fourth line is fixed; the local address after it depends on the
    // machine.
    QVERIFY2(hosts.value(3).startsWith(QStringLiteral("Host scan: to 127.255.255.255 port 0, local address ")),
             qPrintable(hosts.value(3)));
    // The test's scan port is 0: the send fails (reported once), and the scan still ends with its reply.
    run(s, QStringLiteral("scan 127.0.0.1"));
    QCOMPARE(state.broadcastIP(), QStringLiteral("127.0.0.1"));
    // A second scan is refused while the first is running.
    QCOMPARE(run(s, QStringLiteral("scan")),
             QStringList{QStringLiteral("Host scan: already running; its answers come at its end")});
    // Replies are cleared here because the end of the scan is answered later, outside any run; the
    // wait allows 5 seconds for a scan answered in 2.
    s.replies.clear();
    QTRY_COMPARE_WITH_TIMEOUT(
        s.replies, QStringList{QStringLiteral("Host scan: 0 recorders answered; Recorder followed: all")}, 5000);
    // With no recorder answering, the choice afterwards holds only "All": Pool-PC is no longer
    // listed.
    QCOMPARE(run(s, QStringLiteral("hosts")).value(1), QStringLiteral("Choice: *All"));

    QSignalSpy quit(s.console.get(), &Console::quitRequested);
    run(s, QStringLiteral("quit"));
    QCOMPARE(quit.size(), 1);
    // After quit a line gets no reply and runs nothing.
    QVERIFY(run(s, QStringLiteral("init")).isEmpty()); // nothing runs after quit
    close(s);
}

void TestConsole::garbageGetsOneErrorLineEach()
{
    Session s;
    open(s);
    // NUL bytes, bytes that are not UTF-8, a 100000-character line, an extra argument, an escape
    // sequence and a host without a name each get one printable error line; none of them queues
    // anything.
    const QList<QByteArray> garbage
        = {QByteArray("\0\0\0", 3),      QByteArray("\xff\xfe\xfd"), QByteArray(100000, 'a'),
           QByteArray("brightness 3 3"), QByteArray("test \x1b[2J"), QByteArray("host")};
    for (const QByteArray &bytes : garbage) {
        const QStringList replies = run(s, QString::fromUtf8(bytes));
        QCOMPARE(replies.size(), 1);
        QVERIFY2(replies.first().startsWith(QStringLiteral("error: ")), qPrintable(replies.first()));
        for (const QChar c : replies.first())
            QVERIFY(c.isPrint());
    }
    QVERIFY(s.dm->outputQueue().isEmpty());
    close(s);
}

void TestConsole::readerTakesEveryKindOfInput_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << QStringLiteral("pipe");
    QTest::newRow("regular file") << QStringLiteral("file");
    QTest::newRow("terminal") << QStringLiteral("terminal");
    QTest::newRow("/dev/null") << QStringLiteral("null");
    QTest::newRow("closed") << QStringLiteral("closed");
}

void TestConsole::readerTakesEveryKindOfInput()
{
    QFETCH(QString, kind);
    // The CR before LF is dropped, the blank line comes through empty, and the last line is
    // delivered at the end of input without a line end.
    const QByteArray input("status\r\n\nhelp\nquit"); // the last line has no line end
    QList<QByteArray> expected = {"status", "", "help", "quit"};

    int readFd = -1;
    // Only the pipe and the terminal have a write end; the file and /dev/null rows leave it at -1.
    int writeFd = -1; // closed once the input is written, except for the terminal
    QTemporaryFile file;
    if (kind == QStringLiteral("pipe")) {
        int fds[2];
        QCOMPARE(::pipe(fds), 0);
        readFd = fds[0];
        writeFd = fds[1];
        QCOMPARE(::write(writeFd, input.constData(), size_t(input.size())), ssize_t(input.size()));
    } else if (kind == QStringLiteral("file")) {
        QVERIFY(file.open());
        file.write(input);
        file.close();
        readFd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY);
    } else if (kind == QStringLiteral("terminal")) {
        // A pseudo-terminal: the test writes to the master side and the reader reads the slave
        // side, so only the typed lines arrive and input does not end until the master is closed.
        writeFd = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(writeFd >= 0 && ::grantpt(writeFd) == 0 && ::unlockpt(writeFd) == 0);
        readFd = ::open(::ptsname(writeFd), O_RDWR | O_NOCTTY);
        const QByteArray typed("status\nhelp\n");
        QCOMPARE(::write(writeFd, typed.constData(), size_t(typed.size())), ssize_t(typed.size()));
        expected = {"status", "help"};
    } else if (kind == QStringLiteral("null")) {
        readFd = ::open("/dev/null", O_RDONLY);
        expected.clear();
    } else {
        // The descriptor is closed before the reader starts, so the reader must finish with no
        // lines.
        readFd = ::open("/dev/null", O_RDONLY);
        ::close(readFd); // a service started with its input closed
        expected.clear();
    }

    LineReader reader;
    QList<QByteArray> lines;
    connect(&reader, &LineReader::lineRead, this, [&lines](const QByteArray &line) { lines.append(line); });
    QSignalSpy finished(&reader, &LineReader::finished);
    reader.start(readFd);
    // While the terminal is open the reader must not have finished; closing the master ends its
    // input.
    if (kind == QStringLiteral("terminal")) {
        QTRY_COMPARE(lines, expected);
        QCOMPARE(finished.size(), 0);
        ::close(writeFd); // the terminal hangs up
    } else if (writeFd >= 0) {
        ::close(writeFd);
    }
    // Every kind of input ends with exactly one finished signal and the reader no longer reading.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(lines, expected);
    QVERIFY(!reader.isReading());
    // The closed row's descriptor was closed already and is not closed twice.
    if (kind != QStringLiteral("closed"))
        ::close(readFd);
}

void TestConsole::overlongLineIsDroppedWhole()
{
    int fds[2];
    QCOMPARE(::pipe(fds), 0);
    LineReader reader;
    QList<QByteArray> lines;
    connect(&reader, &LineReader::lineRead, this, [&lines](const QByteArray &line) { lines.append(line); });
    QSignalSpy tooLong(&reader, &LineReader::lineTooLong);
    QSignalSpy finished(&reader, &LineReader::finished);
    reader.start(fds[0]);

    // Lines of three times and of one more than MaxLine are each dropped whole with one
    // lineTooLong, and the lines around them come through intact.
    const QByteArray input = "init\n" + QByteArray(3 * LineReader::MaxLine, 'x') + "\nstatus\n"
        + QByteArray(LineReader::MaxLine + 1, 'y') + "\nhelp\n";
    QCOMPARE(::write(fds[1], input.constData(), size_t(input.size())), ssize_t(input.size()));
    ::close(fds[1]);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(lines, (QList<QByteArray>{"init", "status", "help"}));
    QCOMPARE(tooLong.size(), 2);
    ::close(fds[0]);
}

void TestConsole::commandsFromAPipeUntilQuit()
{
    Session s;
    open(s);
    int fds[2];
    QCOMPARE(::pipe(fds), 0);
    QSignalSpy quit(s.console.get(), &Console::quitRequested);
    s.console->start(fds[0]);
    // "quit" comes third: the last line is never run, so the brightness stays at 2 and only three
    // replies come back, while the pipe's write end is still open.
    const QByteArray input("brightness 2\nbogus\nquit\nbrightness 4\n");
    QCOMPARE(::write(fds[1], input.constData(), size_t(input.size())), ssize_t(input.size()));
    QTRY_COMPARE(quit.size(), 1);
    QCOMPARE(s.replies.size(), 3);
    QVERIFY(s.replies.at(1).startsWith(QStringLiteral("error: unknown command \"bogus\"")));
    QCOMPARE(s.dm->state().lumIndex(), 2);
    ::close(fds[1]);
    ::close(fds[0]);
    close(s);
}

QTEST_GUILESS_MAIN(TestConsole)
#include "tst_console.moc"
