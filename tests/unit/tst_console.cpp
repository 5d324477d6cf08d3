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
using Sample = ConsoleCommand::Page;

class TestConsole : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void startAppliesTheStoredChoices();
    void sessionDrivesTheControls();
    void garbageGetsOneErrorLineEach();
    void readerTakesEveryKindOfInput_data();
    void readerTakesEveryKindOfInput();
    void overlongLineIsDroppedWhole();
    void commandsFromAPipeUntilQuit();

private:
    struct Session
    {
        std::unique_ptr<QTemporaryDir> dir;
        std::unique_ptr<QTcpSocket> closedSign;
        std::unique_ptr<TDM> dm;
        std::unique_ptr<MainControls> controls;
        std::unique_ptr<Console> console;
        QStringList replies;
    };
    static void open(Session &s, const QByteArray &ini = "LumIndex=0\n");
    static void close(Session &s);
    static QStringList run(Session &s, const QString &line);
};

// The sign at a port held closed on loopback, the listener on a port the system picks: nothing leaves the machine.
void TestConsole::open(Session &s, const QByteArray &settings)
{
    s.dir = std::make_unique<QTemporaryDir>();
    StartOptions o = TestSupport::testOptions(s.dir->path());
    o.signTimeoutMs = 500;
    TestSupport::prepareProgramFolder(o.programDir);
    QDir().mkpath(o.dataDir);
    QFile ini(o.dataDir + QStringLiteral("/Lumenboard.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    s.closedSign = std::make_unique<QTcpSocket>();
    const QByteArray port = QByteArray::number(TestSupport::bindClosedPort(*s.closedSign));
    ini.write("[General]\nWifi IP=127.0.0.1\nWifi Port=" + port + "\nWired IP=127.0.0.1\nWired Port=" + port + "\n"
              + settings);
    ini.close();

    s.dm = std::make_unique<TDM>(o);
    s.dm->DataModuleCreate();
    s.controls = std::make_unique<MainControls>(*s.dm, [] { return QTime(9, 5); });
    s.controls->FormCreate();
    s.console = std::make_unique<Console>(*s.dm, *s.controls);
    s.console->setOutput([&s](const QString &line) { s.replies.append(line); });
}

void TestConsole::close(Session &s)
{
    s.console.reset();
    s.controls.reset();
    s.dm->DataModuleDestroy();
    s.dm.reset();
}

QStringList TestConsole::run(Session &s, const QString &line)
{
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
    QTest::addColumn<QString>("error"); // a part of the error; empty when the line is a command

    const auto row = [](const char *name, const QString &line, Kind kind, int number = 0, bool on = false,
                        const QString &text = QString()) {
        QTest::newRow(name) << line << int(kind) << number << on << text << QString();
    };
    const auto bad = [](const char *name, const QString &line, const char *error) {
        QTest::newRow(name) << line << int(Kind::None) << 0 << false << QString() << QString::fromUtf8(error);
    };

    row("empty", QString(), Kind::None);
    row("blanks", QStringLiteral(" \t "), Kind::None);
    row("comment", QStringLiteral("# init later"), Kind::None);
    row("init", QStringLiteral("  INIT "), Kind::Init);
    row("brightness", QStringLiteral("brightness 5"), Kind::Brightness, 5);
    row("style", QStringLiteral("style 2"), Kind::Style, 2);
    row("display on", QStringLiteral("display ON"), Kind::Display, 0, true);
    row("log off", QStringLiteral("log off"), Kind::Log, 0, false);
    row("port wired", QStringLiteral("port wired"), Kind::Port, 1);
    row("port wifi", QStringLiteral("port Wifi"), Kind::Port, 0);
    row("interval", QStringLiteral("interval 350"), Kind::Interval, 350);
    row("memory", QStringLiteral("memory 19"), Kind::Memory, 19);
    row("textfile", QStringLiteral("textfile 3"), Kind::TextFile, 3);
    row("half sign", QStringLiteral("half ½"), Kind::Half, 0, false, QStringLiteral("½"));
    row("half word", QStringLiteral("half ab"), Kind::Half, 0, false, QStringLiteral("ab"));
    row("logo", QStringLiteral("logo on"), Kind::Logo, 0, true);
    row("test", QStringLiteral("test next"), Kind::Test, int(Sample::Next));
    row("host", QStringLiteral("host Pool-PC"), Kind::Host, 0, false, QStringLiteral("Pool-PC"));
    row("host all", QStringLiteral("host ALL"), Kind::Host);
    row("rows", QStringLiteral("rows 12"), Kind::Rows, 12);
    row("chars", QStringLiteral("CHARS 16"), Kind::Chars, 16);
    row("language", QStringLiteral("language"), Kind::Language);
    row("scoreboard", QStringLiteral("scoreboard"), Kind::Scoreboard);
    row("scan", QStringLiteral("scan"), Kind::Scan);
    row("scan to", QStringLiteral("scan 127.255.255.255"), Kind::Scan, 0, false, QStringLiteral("127.255.255.255"));
    row("hosts", QStringLiteral("hosts"), Kind::Hosts);
    row("status", QStringLiteral("status"), Kind::Status);
    row("help", QStringLiteral("help"), Kind::Help);
    row("quit", QStringLiteral("quit"), Kind::Quit);

    bad("unknown", QStringLiteral("frobnicate 3"), "unknown command \"frobnicate\"");
    bad("argument too many", QStringLiteral("init now"), "usage: init");
    bad("argument missing", QStringLiteral("brightness"), "usage: brightness N");
    bad("level too high", QStringLiteral("brightness 6"), "usage: brightness");
    bad("negative", QStringLiteral("brightness -1"), "usage: brightness");
    bad("not a number", QStringLiteral("style two"), "usage: style");
    bad("huge number", QStringLiteral("interval 99999999999999"), "usage: interval");
    bad("interval too short", QStringLiteral("interval 50"), "usage: interval");
    bad("memory too small", QStringLiteral("memory 4"), "usage: memory");
    bad("textfile too big", QStringLiteral("textfile 10"), "usage: textfile");
    bad("on or off", QStringLiteral("display maybe"), "usage: display on|off");
    bad("port", QStringLiteral("port lan"), "usage: port");
    bad("half dollar", QStringLiteral("half $"), "usage: half");
    bad("half tilde", QStringLiteral("half ~x"), "usage: half");
    bad("rows zero", QStringLiteral("rows 0"), "usage: rows N");
    bad("chars too many", QStringLiteral("chars 100"), "usage: chars N");
    bad("scan to a name", QStringLiteral("scan pool.local"), "usage: scan [ADDRESS]");
    bad("scan to IPv6", QStringLiteral("scan ::1"), "usage: scan");
    bad("scan to two", QStringLiteral("scan 127.0.0.1 127.0.0.2"), "usage: scan");
    bad("language takes no word", QStringLiteral("language fr"), "usage: language");
    bad("test name", QStringLiteral("test everything"), "usage: test NAME");
    bad("control bytes", QString::fromUtf8("\x01\x02\xff\x7f"), "unknown command \"????\"");
    bad("long line", QString(5000, u'z'), "...\"");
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
    if (!error.isEmpty()) {
        QVERIFY2(command.error.contains(error), qPrintable(command.error));
        QVERIFY(command.error.size() < 120);
        return;
    }
    QVERIFY2(command.ok(), qPrintable(command.error));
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
    open(s, "LANType=1\nLumIndex=3\nUse Logo=1\n");
    QCOMPARE(s.controls->portIndex(), 1);
    QCOMPARE(s.controls->brightness().index(), 3);
    QCOMPARE(s.dm->state().BrightnessColour, QStringLiteral("878787"));
    const QStringList queued = TestSupport::queueItems(s.dm->outputQueue().items()).filter(QStringLiteral("## "));
    QCOMPARE(queued.size(), 2); // the two text files, but no initialisation for the stored logo
    QVERIFY(!s.dm->state().LogoInitialised);
    close(s);
}

void TestConsole::sessionDrivesTheControls()
{
    Session s;
    open(s);
    SharedState &state = s.dm->state();
    const OutputQueue &queue = s.dm->outputQueue();

    QCOMPARE(run(s, QStringLiteral("init")), QStringList{QStringLiteral("init: 20 packet(s) and 17 pause(s) queued")});
    QVERIFY(TestSupport::queueItems(queue.items()).contains(QStringLiteral("## Set time of day .. | E 0905")));
    QCOMPARE(state.currentTextFile(), QStringLiteral("A"));

    QCOMPARE(run(s, QStringLiteral("brightness 5")),
             QStringList{QStringLiteral("brightness 5 (Low): 2 packet(s) and 8 pause(s) queued")});
    QCOMPARE(run(s, QStringLiteral("brightness 5")), QStringList{QStringLiteral("brightness 5 (Low): unchanged")});
    QCOMPARE(state.BrightnessColour, QStringLiteral("373737"));

    QCOMPARE(run(s, QStringLiteral("test dive")),
             QStringList{QStringLiteral("test: 1 packet(s) and 0 pause(s) queued")});
    QVERIFY(TestSupport::queueItems(queue.items()).last().startsWith(QStringLiteral("## Write dive")));
    QCOMPARE(run(s, QStringLiteral("test logo")).value(0).left(6), QStringLiteral("error:"));

    // The first switching on of the logo lays the sign out again, with the picture; the next does not.
    QVERIFY(run(s, QStringLiteral("logo on")).value(0).startsWith(QStringLiteral("logo on; init: 24 packet(s)")));
    QVERIFY(state.LogoInitialised);
    QCOMPARE(state.currentTextFile(), QStringLiteral("C"));
    run(s, QStringLiteral("logo off"));
    QCOMPARE(run(s, QStringLiteral("logo on")), QStringList{QStringLiteral("logo on")});
    QCOMPARE(run(s, QStringLiteral("test logo")),
             QStringList{QStringLiteral("test logo: text file C is already running")});

    QCOMPARE(run(s, QStringLiteral("port wired")),
             QStringList{QStringLiteral("port wired (127.0.0.1:%1)").arg(state.WiredPort)});
    QCOMPARE(state.lanType(), Connection::Wired);
    QCOMPARE(run(s, QStringLiteral("interval 300")), QStringList{QStringLiteral("interval 300 ms")});
    QCOMPARE(state.outputInterval(), 300);
    run(s, QStringLiteral("memory 12"));
    run(s, QStringLiteral("textfile 7"));
    QCOMPARE(state.memorySetting(), 12);
    QCOMPARE(state.textFileSetting(), 7);
    QCOMPARE(run(s, QStringLiteral("half ab")), QStringList{QStringLiteral("half a")});
    QVERIFY(run(s, QStringLiteral("half $")).value(0).startsWith(QStringLiteral("error: usage: half")));
    QCOMPARE(state.half(), QStringLiteral("a"));
    s.controls->EdtHalfChange(QStringLiteral("~b")); // typed into the window's edit
    QCOMPARE(state.half(), QStringLiteral("a"));
    QCOMPARE(s.controls->halfText(), QStringLiteral("a"));
    // No control character becomes the half sign: it would sit inside the awards' rows.
    for (char16_t c = 0; c <= 0x7F; ++c) {
        if (c >= 0x20 && c != 0x7F)
            continue;
        run(s, QStringLiteral("half ") + QChar(c));
        s.controls->EdtHalfChange(QChar(c) + QStringLiteral("x"));
        QCOMPARE(state.half(), QStringLiteral("a"));
    }
    QCOMPARE(run(s, QStringLiteral("style 2")), QStringList{QStringLiteral("style 2 (dual events)")});
    QCOMPARE(state.boardStyle(), BoardStyle::DualEvents);
    QCOMPARE(run(s, QStringLiteral("display on")), QStringList{QStringLiteral("display on")});
    QVERIFY(state.useDisplay());
    QCOMPARE(run(s, QStringLiteral("log on")), QStringList{QStringLiteral("log on")});
    QVERIFY(state.loggingOn());

    QCOMPARE(run(s, QStringLiteral("host Pool-PC")), QStringList{QStringLiteral("host Pool-PC (not heard yet)")});
    QCOMPARE(state.selectedHost(), QStringLiteral("Pool-PC"));
    QCOMPARE(run(s, QStringLiteral("host pool-pc")), QStringList{QStringLiteral("host Pool-PC")});
    QCOMPARE(run(s, QStringLiteral("host all")), QStringList{QStringLiteral("host all")});
    QVERIFY(state.selectedHost().isEmpty());

    const QStringList status = run(s, QStringLiteral("status"));
    QCOMPARE(status.size(), 14);
    for (const char *line :
         {"style 2 (dual events)", "brightness 5 (Low) colour 373737", "display on", "port wired", "interval 300 ms",
          "memory 12", "textfile 7", "half a", "logo on (initialised: yes)", "host all", "text file running: C"})
        QVERIFY2(status.filter(QLatin1String(line)).size() == 1, line);
    QCOMPARE(run(s, QStringLiteral("help")).size(), 22);

    QCOMPARE(run(s, QStringLiteral("rows 8")), QStringList{QStringLiteral("rows 8")});
    QCOMPARE(run(s, QStringLiteral("chars 16")), QStringList{QStringLiteral("chars 16")});
    QCOMPARE(state.displayRows(), 8);
    QCOMPARE(state.displayCharacters(), 16);
    // No "Language" in the settings file: French, so the toggle gives English and its manual.
    QCOMPARE(run(s, QStringLiteral("language")),
             QStringList{QStringLiteral("language english (help: %1manual/en/index.html)").arg(state.ProgramFolder)});
    QCOMPARE(state.language(), InterfaceLanguage::English);
    Board *dual = s.dm->styleChoice().boardForStyle(BoardStyle::DualEvents);
    QCOMPARE(run(s, QStringLiteral("scoreboard")),
             QStringList{QStringLiteral("scoreboard: %1 shown at 20, 20").arg(dual->caption())});
    QVERIFY(dual->isOpen());

    const QStringList hosts = run(s, QStringLiteral("hosts"));
    QCOMPARE(hosts.mid(0, 3), (QStringList{"heard: none", "choice: *All, Pool-PC", "host all"}));
    QVERIFY2(hosts.value(3).startsWith(QStringLiteral("scan: to 127.255.255.255 port 0 (local ")),
             qPrintable(hosts.value(3)));
    // The test's scan port is 0: the send fails (reported once), and the scan still ends with its reply.
    QCOMPARE(run(s, QStringLiteral("scan 127.0.0.1")),
             QStringList{QStringLiteral("scan: HELLO to 127.0.0.1 port 0; answers in 2 s")});
    QCOMPARE(state.BroadcastIP, QStringLiteral("127.0.0.1"));
    QCOMPARE(run(s, QStringLiteral("scan")),
             QStringList{QStringLiteral("scan: already running; its answers come at its end")});
    s.replies.clear();
    QTRY_COMPARE_WITH_TIMEOUT(s.replies, QStringList{QStringLiteral("scan: 0 host(s) answered; host all")}, 5000);
    QCOMPARE(run(s, QStringLiteral("hosts")).value(1), QStringLiteral("choice: *All"));

    QSignalSpy quit(s.console.get(), &Console::quitRequested);
    QCOMPARE(run(s, QStringLiteral("quit")), QStringList{QStringLiteral("quit: shutting down")});
    QCOMPARE(quit.size(), 1);
    QVERIFY(run(s, QStringLiteral("init")).isEmpty()); // nothing runs after quit
    close(s);
}

void TestConsole::garbageGetsOneErrorLineEach()
{
    Session s;
    open(s);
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
    const QByteArray input("status\r\n\nhelp\nquit"); // the last line has no line end
    QList<QByteArray> expected = {"status", "", "help", "quit"};

    int readFd = -1;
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
        readFd = ::open("/dev/null", O_RDONLY);
        ::close(readFd); // a service started with its input closed
        expected.clear();
    }

    LineReader reader;
    QList<QByteArray> lines;
    connect(&reader, &LineReader::lineRead, this, [&lines](const QByteArray &line) { lines.append(line); });
    QSignalSpy finished(&reader, &LineReader::finished);
    reader.start(readFd);
    if (kind == QStringLiteral("terminal")) {
        QTRY_COMPARE(lines, expected);
        QCOMPARE(finished.size(), 0);
        ::close(writeFd); // the terminal hangs up
    } else if (writeFd >= 0) {
        ::close(writeFd);
    }
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(lines, expected);
    QVERIFY(!reader.isReading());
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
