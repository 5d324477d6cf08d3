/*
 * A text console on a file descriptor drives the same controls as the main window. LineReader
 * delivers each line, ConsoleCommand::parse turns it into a command, and execute() runs it inside
 * MainControls::run so a failure becomes one error line. Most handlers read a value before acting,
 * call the MainControls setter, and reply with the new value, the old one and how many packets and
 * pauses were added to the output queue. m_quitting stops all handling once quit is asked, and
 * m_scanAsked makes only console-started scans print their answers. Replies go to stdout as UTF-8,
 * one line each, and nothing is read until start(fd) is called.
 */
#include "Console.h"

#include "ConsoleReply.h"
#include "MainControls.h"
#include "TDM.h"
#include "base/TextCatalogue.h"
#include "pages/Board.h"

#include <algorithm>
#include <cstdio>

using namespace ConsoleReply;

namespace {

using Kind = ConsoleCommand::Kind;

// Styles 0 to 2 read as their number plus their name, so 1 gives "1 Circuit event". Any other
// index is just its number.
QString styleText(int index)
{
    QString name;
    switch (index) {
    case 0:
        //% "One event"
        name = qtTrId("IDS_3501");
        break;
    case 1:
        //% "Circuit event"
        name = qtTrId("IDS_3502");
        break;
    case 2:
        //% "Dual events"
        name = qtTrId("IDS_3503");
        break;
    default:
        return QString::number(index);
    }
    return QStringLiteral("%1 %2").arg(index).arg(name);
}

// The group's captions: "High" and "Low" at its ends, "-" between.
QString levelText(int level)
{
    // Level 0 gives "0 High" and level Brightness::Levels - 1 gives its number plus "Low". Levels
    // between are bare numbers.
    if (level == 0) {
        //% "High"
        return QStringLiteral("0 ") + qtTrId("IDS_3505");
    }
    if (level == Brightness::Levels - 1) {
        //% "Low"
        return QStringLiteral("%1 ").arg(level) + qtTrId("IDS_3506");
    }
    return QString::number(level);
}

QString languageName(InterfaceLanguage language)
{
    switch (language) {
    case InterfaceLanguage::English:
        //% "English"
        return qtTrId("IDS_4735");
    case InterfaceLanguage::French:
        //% "French"
        return qtTrId("IDS_4736");
    }
    // A language the switch does not name is shown as its numeric value.
    return QString::number(int(language));
}

// Shown wherever no single recorder is selected.
QString all()
{
    //% "all"
    //: every recorder is followed
    return qtTrId("IDS_4731");
}

QString recorderFollowed()
{
    //% "Recorder followed"
    return qtTrId("IDS_4732");
}

QString hostScanCaption()
{
    //% "Host scan"
    return qtTrId("IDS_4742");
}

// A board's caption without the colon some captions end with ("Individual events:").
QString boardName(const Board &board)
{
    QString caption = board.caption().trimmed();
    // The loop also strips colons separated by spaces, so "Events: :" becomes "Events".
    while (caption.endsWith(u':'))
        caption = caption.chopped(1).trimmed();
    return caption;
}

} // namespace

Console::Console(TDM &dm, MainControls &controls, QObject *parent)
    : QObject(parent)
    , m_dm(dm)
    , m_controls(controls)
    , m_output([](const QString &line) {
        // Every line gets its own newline and a flush, so a program reading the pipe sees each
        // reply at once rather than when the buffer fills.
        const QByteArray bytes = line.toUtf8() + '\n';
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fflush(stdout);
    })
{
    connect(&dm.hostScan(), &HostScan::finished, this, [this] {
        // Scans started outside the console print nothing here. The flag is cleared before
        // printing, so one request gives one result.
        if (m_scanAsked) {
            m_scanAsked = false;
            print({scanResult()});
        }
    });
    connect(&m_reader, &LineReader::lineRead, this,
            [this](const QByteArray &line) { handleLine(QString::fromUtf8(line)); });
    connect(&m_reader, &LineReader::lineTooLong, this, [this] {
        //% "line longer than %1 bytes ignored"
        print({error(qtTrId("IDS_4757").arg(LineReader::MaxLine))});
    });
    connect(&m_reader, &LineReader::finished, this, [this] {
        // End of input leaves the program running. The note is left out when the input ended after
        // a quit.
        if (!m_quitting) {
            //% "console: end of input; Lumenboard keeps running"
            print({qtTrId("IDS_4756")});
        }
        emit finished();
    });
}

void Console::start(int fd)
{
    m_reader.start(fd);
}

void Console::print(const QStringList &lines) const
{
    for (const QString &line : lines)
        m_output(line);
}

void Console::handleLine(const QString &line)
{
    // Once quit has been asked, later lines are dropped without a reply.
    if (m_quitting)
        return;
    const ConsoleCommand command = ConsoleCommand::parse(line);
    if (!command.ok()) {
        print({error(command.error)});
        return;
    }
    // The same guard as a window's controls: the error is reported and the console goes on.
    QStringList replies;
    // When the guard reports a failure, only the error line is printed, even if execute() had
    // filled some replies.
    const QString failure = m_controls.run([&] { replies = execute(command); });
    print(failure.isEmpty() ? replies : QStringList{error(failure)});
}

QStringList Console::execute(const ConsoleCommand &c)
{
    switch (c.kind) {
    // An empty command yields no reply lines at all.
    case Kind::None:
        return {};
    case Kind::Init:
        return {initialise()};
    case Kind::Brightness:
        return {brightness(c.number)};
    case Kind::Style:
        return {style(c.number)};
    case Kind::Display:
        return {display(c.on)};
    case Kind::Log:
        return {logging(c.on)};
    case Kind::Port:
        return {port(c.number)};
    case Kind::Interval:
    case Kind::Memory:
    case Kind::TextFile:
    case Kind::Rows:
    case Kind::Chars:
        return {number(c.kind, c.number)};
    case Kind::Half:
        return {half(c.text)};
    case Kind::Logo:
        return {logo(c.on)};
    case Kind::Test:
        return {runTest(c.page)};
    case Kind::Host:
        return {follow(c.text)};
    case Kind::Language:
        return {language()};
    case Kind::Scoreboard:
        return {showScoreboard()};
    case Kind::Scan:
        return {scan(c.text)};
    // Hosts, status, signs and help reply with several lines. Every other command gives one.
    case Kind::Hosts:
        return hosts();
    case Kind::Status:
        return status();
    case Kind::Signs:
        return signs();
    case Kind::Help:
        return ConsoleCommand::help();
    case Kind::Quit: {
        // The flag is set before quitRequested is emitted, so lines read after this one and the
        // end-of-input note are suppressed.
        m_quitting = true;
        emit quitRequested();
        //% "Exit"
        const QString subject = qtTrId("IDS_3520");
        //% "shutting down"
        return {line(subject, qtTrId("IDS_4755"))};
    }
    }
    return {};
}

QString Console::initialise()
{
    // The queue length is taken before the action so queuedSince counts only what this command
    // added.
    const qsizetype before = m_dm.outputQueue().size();
    //% "Initialise"
    const QString subject = qtTrId("IDS_3521");
    if (const QString failure = m_controls.initialiseSign(); !failure.isEmpty()) {
        //% "nothing queued: %1"
        return error(line(subject, qtTrId("IDS_4723").arg(failure)));
    }
    return line(subject, queuedSince(before));
}

QString Console::brightness(int level)
{
    // On refusal the reply carries the problem and the unchanged level.
    const int before = m_controls.brightness().index();
    const qsizetype queue = m_dm.outputQueue().size();
    if (const QString problem = m_controls.setBrightness(level); !problem.isEmpty())
        return refused(problem, levelText(before));
    //% "Brightness"
    return joined(result(qtTrId("IDS_3504"), levelText(m_controls.brightness().index()), levelText(before)),
                  queuedSince(queue));
}

QString Console::style(int index)
{
    // Read before setStyle so the reply can show both the old and the new style.
    const int before = m_dm.styleChoice().index();
    if (const QString problem = m_controls.setStyle(index); !problem.isEmpty())
        return refused(problem, styleText(before));
    //% "ScoreBoard Style"
    return result(qtTrId("IDS_3500"), styleText(m_dm.styleChoice().index()), styleText(before));
}

QString Console::display(bool on)
{
    const bool before = m_dm.state().useDisplay();
    // This setter reports no failure, so the reply always shows the state after the call.
    m_controls.setUseDisplay(on);
    //% "Use the Display"
    return result(qtTrId("IDS_3514"), onOff(m_dm.state().useDisplay()), onOff(before));
}

QString Console::logging(bool on)
{
    const SharedState &s = m_dm.state();
    const bool before = s.loggingOn();
    const QString failure = m_controls.setLogging(on);
    //% "Use Logging"
    const QString subject = qtTrId("IDS_3518");
    // A failed switch reports the failure and the unchanged setting.
    if (!failure.isEmpty())
        return refused(line(subject, failure), onOff(before));
    const QString reply = result(subject, onOff(s.loggingOn()), onOff(before));
    //% "the log is %1"
    return s.loggingOn() ? joined(reply, qtTrId("IDS_4724").arg(s.logFileName())) : reply;
}

QString Console::connection() const
{
    const SharedState &s = m_dm.state();
    // The wired connection reads the wired address and port. Anything else reads the Wi-Fi pair,
    // and portCaption takes 1 for wired and 0 otherwise.
    const bool wired = s.lanType() == Connection::Wired;
    //% "%1, %2 port %3"
    return qtTrId("IDS_4725")
        .arg(MainControls::portCaption(wired ? 1 : 0), wired ? s.settings().WiredIP : s.settings().WifiIP)
        .arg(wired ? s.settings().WiredPort : s.settings().WifiPort);
}

QString Console::port(int index)
{
    // The whole connection text is captured before the change, so the reply shows address and port
    // on both sides.
    const QString before = connection();
    m_controls.setPortIndex(index);
    //% "TCP connection"
    return result(qtTrId("IDS_3507"), connection(), before);
}

// The spin edits: the window's rule decides, the reply shows the value in its unit.
QString Console::number(ConsoleCommand::Kind kind, int value)
{
    SharedState &s = m_dm.state();
    const auto read = [&]() -> int {
        switch (kind) {
        case Kind::Interval:
            return s.outputInterval();
        case Kind::Memory:
            return s.memorySetting();
        case Kind::TextFile:
            return s.textFileSetting();
        case Kind::Rows:
            return s.displayRows();
        default:
            // The default branch serves Chars, the only other kind execute() sends here.
            return s.displayCharacters();
        }
    };
    const auto shown = [kind](int n) {
        //% "%1 ms"
        return kind == Kind::Interval ? qtTrId("IDS_4701").arg(n) : QString::number(n);
    };
    const int before = read();
    QString problem;
    QString subject;
    switch (kind) {
    case Kind::Interval:
        problem = m_controls.setInterval(value);
        //% "Interval"
        subject = qtTrId("IDS_3515");
        break;
    case Kind::Memory:
        problem = m_controls.setMemory(value);
        //% "Memory"
        subject = qtTrId("IDS_3516");
        break;
    case Kind::TextFile:
        problem = m_controls.setTextFile(value);
        //% "Text file"
        subject = qtTrId("IDS_3517");
        break;
    case Kind::Rows:
        problem = m_controls.setRows(value);
        //% "Rows"
        subject = qtTrId("IDS_3511");
        break;
    default:
        problem = m_controls.setChars(value);
        //% "Characters"
        subject = qtTrId("IDS_3512");
        break;
    }
    // On refusal nothing changed, so only the old value is shown.
    if (!problem.isEmpty())
        return refused(problem, shown(before));
    const QString reply = result(subject, shown(read()), shown(before));
    // Rows and characters take effect on the next page, and the note appears only when the value
    // really changed.
    if ((kind == Kind::Rows || kind == Kind::Chars) && read() != before) {
        //% "from the next page on"
        return joined(reply, qtTrId("IDS_4726"));
    }
    return reply;
}

QString Console::half(const QString &text)
{
    const QString before = ConsoleCommand::printable(m_dm.state().half());
    if (const QString problem = m_controls.setHalf(text); !problem.isEmpty())
        return refused(problem, before);
    const QString now = m_dm.state().half();
    //% "Half character"
    const QString reply = result(qtTrId("IDS_3510"), ConsoleCommand::printable(now), before);
    // When the stored half differs from the text given, the note names the text given. For example
    // "ab" stored as "a" adds the note.
    if (text == now)
        return reply;
    //% "a half point is one character: only the first of \"%1\" is used"
    return joined(reply, qtTrId("IDS_4727").arg(ConsoleCommand::printable(text)));
}

QString Console::logo(bool on)
{
    const SharedState &s = m_dm.state();
    const bool before = s.useLogo();
    const qsizetype queue = m_dm.outputQueue().size();
    m_controls.setUseLogo(on);
    //% "Use logo"
    const QString reply = result(qtTrId("IDS_3513"), onOff(s.useLogo()), onOff(before));
    // An unchanged queue gives the plain reply. A longer one means the sign was laid out for the
    // logo, and its packets are counted.
    if (m_dm.outputQueue().size() == queue)
        return reply;
    //% "the sign is laid out with the logo: %1"
    return joined(reply, qtTrId("IDS_4728").arg(queuedSince(queue)));
}

QString Console::runTest(TestPage page)
{
    QString subject;
    switch (page) {
    case TestPage::Clear:
        //% "Clear the display"
        subject = qtTrId("IDS_3532");
        break;
    case TestPage::Message:
        //% "Send a message"
        subject = qtTrId("IDS_3533");
        break;
    case TestPage::Dive:
        //% "Send individual dive"
        subject = qtTrId("IDS_3534");
        break;
    case TestPage::Synchro:
        //% "Send synchro dive"
        subject = qtTrId("IDS_3535");
        break;
    case TestPage::Result:
        //% "Send result"
        subject = qtTrId("IDS_3536");
        break;
    case TestPage::BlankTest:
        //% "Blank test"
        subject = qtTrId("IDS_3537");
        break;
    case TestPage::All:
        //% "Send All to A"
        subject = qtTrId("IDS_3538");
        break;
    case TestPage::NextEvent:
        //% "Send next event"
        subject = qtTrId("IDS_3540");
        break;
    case TestPage::Logo:
        //% "Show the logo"
        subject = qtTrId("IDS_3542");
        // The logo test is refused before anything is queued when the controls disable it.
        if (!m_controls.logoTestEnabled()) {
            //% "refused while \"Use logo\" is off (logo on)"
            return error(line(subject, qtTrId("IDS_4729")));
        }
        break;
    }
    const qsizetype before = m_dm.outputQueue().size();
    if (const QString failure = m_controls.sendTestPage(page); !failure.isEmpty())
        return error(line(subject, failure));
    // A logo test that queued nothing means that text file is already on the sign.
    if (page == TestPage::Logo && m_dm.outputQueue().size() == before) {
        //% "text file C is shown already; nothing queued"
        return line(subject, qtTrId("IDS_4730"));
    }
    const QString reply = line(subject, queuedSince(before));
    if (page != TestPage::BlankTest)
        return reply;
    //% "the empty page follows in %1 s"
    return joined(reply, qtTrId("IDS_4733").arg(TestPages::BlankTestMs / 1000));
}

QString Console::followed() const
{
    const QString host = m_dm.state().selectedHost();
    // An empty selection reads as "all", and other hosts are made printable first.
    return host.isEmpty() ? all() : ConsoleCommand::printable(host);
}

QString Console::follow(const QString &host)
{
    const QString before = followed();
    HostChoice &hosts = m_dm.hostChoice();
    // An empty host marks entry 0, which leaves the selection empty, so every recorder is
    // followed.
    if (host.isEmpty()) {
        hosts.setMarked(0);
        return result(recorderFollowed(), followed(), before);
    }
    int index = hosts.indexOf(host);
    // A position above 0 counts as heard. A host that is not found is appended and marked.
    const bool heard = index > 0;
    if (!heard) {
        // Not heard yet: followed all the same, so a recorder can be chosen before it speaks.
        hosts.append(host);
        index = hosts.count() - 1;
    }
    hosts.setMarked(index);
    const QString reply = result(recorderFollowed(), followed(), before);
    //% "not heard yet"
    return heard ? reply : joined(reply, qtTrId("IDS_4734"));
}

QString Console::language()
{
    SharedState &s = m_dm.state();
    const InterfaceLanguage before = s.language();
    // On failure the language is unchanged and only the error is printed.
    if (const QString failure = m_controls.toggleLanguage(); !failure.isEmpty())
        return error(failure);
    // The reply speaks the new language, both names included.
    //% "Language"
    const QString reply = result(qtTrId("IDS_3524"), languageName(s.language()), languageName(before));
    //% "Help opens %1"
    return joined(reply, qtTrId("IDS_4737").arg(s.helpProgram()));
}

// Without windows a board is the core's only: opening it selects its text file on the sign.
QString Console::showScoreboard()
{
    const SharedState &s = m_dm.state();
    //% "Scoreboard"
    const QString subject = qtTrId("IDS_3522");
    // The board comes from the current board style. A style with no board is reported by its
    // number.
    Board *board = m_dm.styleChoice().boardForStyle(s.boardStyle());
    if (!board) {
        //% "no board for the style %1"
        return error(line(subject, qtTrId("IDS_4738").arg(int(s.boardStyle()))));
    }
    // Opening a board that is already open queues nothing, so the reply says so.
    if (board->isOpen()) {
        //% "the board \"%1\" is open already; nothing queued"
        return line(subject, qtTrId("IDS_4739").arg(boardName(*board)));
    }
    const qsizetype before = m_dm.outputQueue().size();
    if (const QString failure = m_controls.showScoreboard(); !failure.isEmpty())
        return error(line(subject, failure));
    //% "the board \"%1\" is open; %2"
    return line(subject, qtTrId("IDS_4740").arg(boardName(*board), queuedSince(before)));
}

QString Console::scan(const QString &address)
{
    HostScan &scan = m_dm.hostScan();
    // A running scan is not restarted, and m_scanAsked is left as it was.
    if (scan.isRunning()) {
        //% "already running; its answers come at its end"
        return line(hostScanCaption(), qtTrId("IDS_4741"));
    }
    SharedState &s = m_dm.state();
    // With no address given, the broadcast address in use stays.
    if (!address.isEmpty())
        scan.useBroadcastAddress(address);
    // Set before scan() so the finished handler prints the answers to this request.
    m_scanAsked = true;
    scan.scan();
    //% "HELLO to %1 port %2; answers in %3 s"
    return line(hostScanCaption(),
                qtTrId("IDS_4743")
                    .arg(ConsoleCommand::printable(s.broadcastIP()))
                    .arg(scan.port())
                    .arg(HostScan::AnswerMs / 1000));
}

QString Console::scanResult() const
{
    const QStringList &heard = m_dm.HostList().items();
    QStringList names;
    for (const QString &host : heard)
        names.append(ConsoleCommand::printable(host));
    //% "%n recorder(s) answered"
    QString answered = qtTrId("IDS_4744", int(heard.size()));
    if (!names.isEmpty())
        answered = line(answered, names.join(QStringLiteral(", ")));
    return line(hostScanCaption(), joined(answered, line(recorderFollowed(), followed())));
}

QStringList Console::hosts() const
{
    const SharedState &s = m_dm.state();
    const HostChoice &choice = m_dm.hostChoice();
    const QStringList items = choice.items();
    QStringList shown;
    for (int i = 0; i < items.size(); ++i)
        shown.append((i == choice.marked() ? QStringLiteral("*") : QString()) + ConsoleCommand::printable(items.at(i)));
    QStringList heard;
    for (const QString &host : m_dm.HostList().items())
        heard.append(ConsoleCommand::printable(host));
    //% "none"
    const QString none = qtTrId("IDS_4745");
    //% "to %1 port %2, local address %3"
    QString scanLine = qtTrId("IDS_4747")
                           .arg(ConsoleCommand::printable(s.broadcastIP()))
                           .arg(m_dm.hostScan().port())
                           .arg(s.localIP().isEmpty() ? none : s.localIP());
    if (m_dm.hostScan().isRunning()) {
        //% "running"
        scanLine = joined(scanLine, qtTrId("IDS_4748"));
    }
    return {
        //% "Recorders heard"
        line(qtTrId("IDS_4746"), heard.isEmpty() ? none : heard.join(QStringLiteral(", "))),
        //% "Choice"
        line(qtTrId("IDS_4749"), shown.join(QStringLiteral(", "))),
        line(recorderFollowed(), followed()),
        line(hostScanCaption(), scanLine),
    };
}

QString Console::queuedSince(qsizetype before) const
{
    const QList<OutputItem> &items = m_dm.outputQueue().items();
    qsizetype packets = 0;
    qsizetype pauses = 0;
    // Only items from the recorded position to the end are counted. If the queue has shrunk below
    // that position meanwhile, both counts are 0.
    for (qsizetype i = before; i < items.size(); ++i)
        ++(items.at(i).isPause() ? pauses : packets);
    return queued(packets, pauses);
}

QStringList Console::status() const
{
    const SharedState &s = m_dm.state();
    QStringList lines;
    // The status line's own texts first.
    lines.append(m_dm.signStatus().text());
    // Per-sign lines appear only with more than one sign, because the lines below already describe
    // a single one.
    if (m_dm.signs().count() > 1) {
        for (const Signs::Entry &sign : m_dm.signs().entries()) {
            //% "Sign %1 at %2: %3"
            lines.append(qtTrId("IDS_5000").arg(sign.number).arg(sign.address, sign.status->summary()));
        }
    }
    const bool wired = s.lanType() == Connection::Wired;
    //% "Sign: %1 port %2 (%3)"
    lines.append(qtTrId("IDS_3563")
                     .arg(wired ? s.settings().WiredIP : s.settings().WifiIP)
                     .arg(wired ? s.settings().WiredPort : s.settings().WifiPort)
                     .arg(MainControls::portCaption(wired ? 1 : 0)));
    if (s.selectedHost().isEmpty()) {
        //% "Following every recorder"
        lines.append(qtTrId("IDS_3564"));
    } else {
        //% "Following the recorder %1"
        lines.append(qtTrId("IDS_3565").arg(ConsoleCommand::printable(s.selectedHost())));
    }
    if (m_dm.updates().lastUpdate().isNull()) {
        //% "No update received yet"
        lines.append(qtTrId("IDS_3566"));
    } else {
        //% "Last update received at %1"
        lines.append(qtTrId("IDS_3567").arg(m_dm.updates().lastUpdate().toString(QStringLiteral("HH:mm:ss"))));
    }
    const UdpListener &listener = m_dm.listener();
    // The refusal count appears only when the listener admits listed recorders alone.
    if (!listener.recorders().admitsAny()) {
        //% "Only the listed recorders are heard; datagrams from other senders ignored: %1"
        lines.append(qtTrId("IDS_4211").arg(listener.refusedCount(Refusal::NotARecorder)));
    }
    const QList<OutputItem> &waiting = m_dm.outputQueue().items();
    // Packets are what remains once the pauses are subtracted from the waiting items.
    const qsizetype pauses
        = std::count_if(waiting.begin(), waiting.end(), [](const OutputItem &i) { return i.isPause(); });
    //% "Still to send"
    lines.append(line(qtTrId("IDS_4750"), count(waiting.size() - pauses, pauses)));

    // Then the controls, as the main window shows them.
    const int level = s.lumIndex();
    //% "%1, colour %2"
    const QString brightness
        = qtTrId("IDS_4751").arg(levelText(level), ConsoleCommand::printable(s.brightnessColour()));
    QString logging = onOff(s.loggingOn());
    if (s.loggingOn())
        logging = joined(logging, qtTrId("IDS_4724").arg(s.logFileName()));
    //% "laid out on the sign"
    const QString laidOut = qtTrId("IDS_4752");
    //% "not laid out on the sign yet"
    const QString notLaidOut = qtTrId("IDS_4753");
    //% "Text file shown"
    const QString textFile = qtTrId("IDS_4754");
    //% "none yet"
    const QString noneYet = qtTrId("IDS_4758");
    lines += {
        line(qtTrId("IDS_3500"), styleText(m_dm.styleChoice().index())),
        line(qtTrId("IDS_3504"), brightness),
        line(qtTrId("IDS_3514"), onOff(s.useDisplay())),
        line(qtTrId("IDS_3518"), logging),
        line(qtTrId("IDS_3507"), connection()),
        line(qtTrId("IDS_3515"), qtTrId("IDS_4701").arg(s.outputInterval())),
        line(qtTrId("IDS_3516"), QString::number(s.memorySetting())),
        line(qtTrId("IDS_3517"), QString::number(s.textFileSetting())),
        line(qtTrId("IDS_3510"), ConsoleCommand::printable(s.half())),
        line(qtTrId("IDS_3513"), joined(onOff(s.useLogo()), s.logoInitialised() ? laidOut : notLaidOut)),
        line(recorderFollowed(), followed()),
        line(qtTrId("IDS_3511"), QString::number(s.displayRows())),
        line(qtTrId("IDS_3512"), QString::number(s.displayCharacters())),
        //% "Font size"
        line(qtTrId("IDS_3509"), ConsoleCommand::printable(s.settings().DisplayFont)),
        line(textFile, s.currentTextFile().isEmpty() ? noneYet : s.currentTextFile()),
        line(qtTrId("IDS_3524"), languageName(s.language())),
    };
    return lines;
}

QStringList Console::signs() const
{
    QStringList lines;
    for (const Signs::Entry &sign : m_dm.signs().entries()) {
        // An empty last error shows the same "none" text as the hosts list. Any other error is
        // retranslated into the current language.
        const QString error
            = sign.lastError.isEmpty() ? qtTrId("IDS_4745") : TextCatalogue::instance().retranslated(sign.lastError);
        //% "Sign %1 at %2: %3; packets taken: %4, lost: %5; last error: %6"
        lines.append(qtTrId("IDS_5001")
                         .arg(sign.number)
                         .arg(sign.address, sign.status->summary())
                         .arg(sign.status->packetsDelivered())
                         .arg(sign.status->packetsLost())
                         .arg(error));
    }
    return lines;
}
