#include "Console.h"

#include "MainControls.h"
#include "TDM.h"
#include "pages/Board.h"

#include <cstdio>

namespace {

using Kind = ConsoleCommand::Kind;
using Sample = ConsoleCommand::Page;

const char *const styleNames[] = {"one event", "circuit event", "dual events"};

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

QString languageName(InterfaceLanguage language)
{
    switch (language) {
    case InterfaceLanguage::English:
        return QStringLiteral("english");
    case InterfaceLanguage::French:
        return QStringLiteral("french");
    }
    return QStringLiteral("code %1").arg(int(language));
}

// Who may drive the sign, and how many datagrams came from anyone else.
QString recordersLine(const UdpListener &listener)
{
    if (listener.recorders().admitsAny())
        return QStringLiteral("recorders any");
    return QStringLiteral("recorders %1; %2 datagram(s) from other senders ignored")
        .arg(listener.recorders().text())
        .arg(listener.refusedCount(Refusal::NotARecorder));
}

QString levelName(int level)
{
    return level == 0 ? QStringLiteral("High") : level == 5 ? QStringLiteral("Low") : QStringLiteral("-");
}

} // namespace

Console::Console(TDM &dm, MainControls &controls, QObject *parent)
    : QObject(parent)
    , m_dm(dm)
    , m_controls(controls)
    , m_output([](const QString &line) {
        const QByteArray bytes = line.toUtf8() + '\n';
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fflush(stdout);
    })
{
    connect(&dm.hostScan(), &HostScan::finished, this, [this] {
        if (m_scanAsked) {
            m_scanAsked = false;
            print({scanResult()});
        }
    });
    connect(&m_reader, &LineReader::lineRead, this,
            [this](const QByteArray &line) { handleLine(QString::fromUtf8(line)); });
    connect(&m_reader, &LineReader::lineTooLong, this,
            [this] { print({QStringLiteral("error: line longer than %1 bytes ignored").arg(LineReader::MaxLine)}); });
    connect(&m_reader, &LineReader::finished, this, [this] {
        if (!m_quitting)
            print({QStringLiteral("console: end of input; Lumenboard keeps running")});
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
    if (m_quitting)
        return;
    const ConsoleCommand command = ConsoleCommand::parse(line);
    if (!command.ok()) {
        print({QStringLiteral("error: ") + command.error});
        return;
    }
    // The same guard as a window's controls: the error is reported and the console goes on.
    QStringList replies;
    const QString error = m_controls.run([&] { replies = execute(command); });
    print(error.isEmpty() ? replies : QStringList{QStringLiteral("error: ") + error});
}

QStringList Console::execute(const ConsoleCommand &c)
{
    SharedState &s = m_dm.state();
    const qsizetype before = m_dm.outputQueue().size();
    switch (c.kind) {
    case Kind::None:
        return {};
    case Kind::Init: {
        const QString error = m_controls.SpTBXInitialiseClick();
        if (!error.isEmpty())
            return {QStringLiteral("error: init: nothing queued: ") + error};
        return {QStringLiteral("init: ") + queuedSince(before)};
    }
    case Kind::Brightness:
        if (c.number == m_controls.brightness().index())
            return {QStringLiteral("brightness %1 (%2): unchanged").arg(c.number).arg(levelName(c.number))};
        if (const QString error = m_controls.setBrightness(c.number); !error.isEmpty())
            return {QStringLiteral("error: brightness: ") + error};
        return {QStringLiteral("brightness %1 (%2): ").arg(c.number).arg(levelName(c.number)) + queuedSince(before)};
    case Kind::Style:
        if (const QString error = m_controls.setStyle(c.number); !error.isEmpty())
            return {QStringLiteral("error: style: ") + error};
        return {QStringLiteral("style %1 (%2)").arg(c.number).arg(QLatin1String(styleNames[c.number]))};
    case Kind::Display:
        m_controls.CbUseLEDClick(c.on);
        return {QStringLiteral("display ") + onOff(s.useDisplay())};
    case Kind::Log:
        m_controls.CbLoggingClick(c.on);
        if (s.loggingOn() != c.on)
            return {QStringLiteral("error: log: logging stays off; see the error report")};
        return {QStringLiteral("log ") + onOff(s.loggingOn())};
    case Kind::Port:
        m_controls.setPortIndex(c.number);
        return {s.lanType() == Connection::Wired ? QStringLiteral("port wired (%1:%2)").arg(s.WiredIP).arg(s.WiredPort)
                                                 : QStringLiteral("port wifi (%1:%2)").arg(s.WifiIP).arg(s.WifiPort)};
    case Kind::Interval:
        m_controls.SeIntervalChange(c.number);
        return {QStringLiteral("interval %1 ms").arg(s.outputInterval())};
    case Kind::Memory:
        m_controls.SeMemoryChange(c.number);
        return {QStringLiteral("memory %1").arg(s.memorySetting())};
    case Kind::TextFile:
        m_controls.SeTextFileChange(c.number);
        return {QStringLiteral("textfile %1").arg(s.textFileSetting())};
    case Kind::Half:
        m_controls.EdtHalfChange(c.text);
        return {QStringLiteral("half ") + s.half()};
    case Kind::Logo: {
        m_controls.CbLogoClick(c.on);
        QString reply = QStringLiteral("logo ") + onOff(s.useLogo());
        if (m_dm.outputQueue().size() > before)
            reply += QStringLiteral("; init: ") + queuedSince(before);
        return {reply};
    }
    case Kind::Test:
        return runTest(c.page);
    case Kind::Host:
        return {follow(c.text)};
    case Kind::Rows:
        m_controls.SeRowsChange(c.number);
        return {QStringLiteral("rows %1").arg(s.displayRows())};
    case Kind::Chars:
        m_controls.SeCharsChange(c.number);
        return {QStringLiteral("chars %1").arg(s.displayCharacters())};
    case Kind::Language:
        if (const QString error = m_controls.SpTBXItemLanguageClick(); !error.isEmpty())
            return {QStringLiteral("error: language: ") + error};
        return {QStringLiteral("language %1 (help: %2)").arg(languageName(s.language()), s.HelpProgram)};
    case Kind::Scoreboard:
        return {showScoreboard()};
    case Kind::Scan:
        return {scan(c.text)};
    case Kind::Hosts:
        return hosts();
    case Kind::Status:
        return status();
    case Kind::Help:
        return ConsoleCommand::help();
    case Kind::Quit:
        m_quitting = true;
        emit quitRequested();
        return {QStringLiteral("quit: shutting down")};
    }
    return {};
}

QStringList Console::runTest(Sample page)
{
    using Click = void (TestPages::*)();
    Click click = nullptr;
    switch (page) {
    case Sample::Clear:
        click = &TestPages::LblClearClick;
        break;
    case Sample::Message:
        click = &TestPages::LblMessageClick;
        break;
    case Sample::Dive:
        click = &TestPages::LblDiveClick;
        break;
    case Sample::Synchro:
        click = &TestPages::LblSynchroClick;
        break;
    case Sample::Result:
        click = &TestPages::LblResultClick;
        break;
    case Sample::Blank:
        click = &TestPages::LblBlankTestClick;
        break;
    case Sample::All:
        click = &TestPages::LblAllClick;
        break;
    case Sample::Next:
        click = &TestPages::LblCountDownClockClick;
        break;
    case Sample::Logo:
        if (!m_controls.logoTestEnabled())
            return {QStringLiteral("error: test logo: the logo is off (logo on)")};
        click = &TestPages::LblLogoClick;
        break;
    }
    const qsizetype before = m_dm.outputQueue().size();
    if (const QString error = m_controls.testPage(click); !error.isEmpty())
        return {QStringLiteral("error: test: ") + error};
    if (page == Sample::Logo && m_dm.outputQueue().size() == before)
        return {QStringLiteral("test logo: text file C is already running")};
    QString reply = QStringLiteral("test: ") + queuedSince(before);
    if (page == Sample::Blank)
        reply += QStringLiteral("; the empty page follows in %1 s").arg(TestPages::BlankTestMs / 1000);
    return {reply};
}

QString Console::follow(const QString &host)
{
    HostChoice &hosts = m_dm.hostChoice();
    if (host.isEmpty()) {
        hosts.setMarked(0);
        return QStringLiteral("host all");
    }
    int index = hosts.indexOf(host);
    const bool heard = index > 0;
    if (!heard) {
        // Not heard yet: followed all the same, so a recorder can be chosen before it speaks.
        hosts.append(host);
        index = hosts.count() - 1;
    }
    hosts.setMarked(index);
    const QString followed = m_dm.state().selectedHost();
    return QStringLiteral("host ") + ConsoleCommand::printable(followed)
        + (heard ? QString() : QStringLiteral(" (not heard yet)"));
}

QString Console::showScoreboard()
{
    const SharedState &s = m_dm.state();
    Board *board = m_dm.styleChoice().boardForStyle(s.boardStyle());
    if (!board)
        return QStringLiteral("scoreboard: no board for style %1").arg(int(s.boardStyle()));
    if (const QString error = m_controls.DisplayTBItemClick(); !error.isEmpty())
        return QStringLiteral("error: scoreboard: ") + error;
    return QStringLiteral("scoreboard: %1 shown at %2, %3").arg(board->caption()).arg(s.BoardLeft).arg(s.BoardTop);
}

QString Console::scan(const QString &address)
{
    HostScan &scan = m_dm.hostScan();
    if (scan.isRunning())
        return QStringLiteral("scan: already running; its answers come at its end");
    SharedState &s = m_dm.state();
    if (!address.isEmpty())
        s.BroadcastIP = address;
    m_scanAsked = true;
    scan.TBXItemScanClick();
    return QStringLiteral("scan: HELLO to %1 port %2; answers in %3 s")
        .arg(ConsoleCommand::printable(s.BroadcastIP))
        .arg(scan.port())
        .arg(HostScan::AnswerMs / 1000);
}

QString Console::scanResult() const
{
    const QStringList &heard = m_dm.HostList().items();
    QStringList names;
    for (const QString &host : heard)
        names.append(ConsoleCommand::printable(host));
    const QString host = m_dm.state().selectedHost();
    return QStringLiteral("scan: %1 host(s) answered%2; host %3")
        .arg(heard.size())
        .arg(names.isEmpty() ? QString() : QStringLiteral(": ") + names.join(QStringLiteral(", ")))
        .arg(host.isEmpty() ? QStringLiteral("all") : ConsoleCommand::printable(host));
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
    const QString host = s.selectedHost();
    return {
        QStringLiteral("heard: ") + (heard.isEmpty() ? QStringLiteral("none") : heard.join(QStringLiteral(", "))),
        QStringLiteral("choice: ") + shown.join(QStringLiteral(", ")),
        QStringLiteral("host ") + (host.isEmpty() ? QStringLiteral("all") : ConsoleCommand::printable(host)),
        QStringLiteral("scan: to %1 port %2 (local %3)%4")
            .arg(ConsoleCommand::printable(s.BroadcastIP))
            .arg(m_dm.hostScan().port())
            .arg(s.LocalIP, m_dm.hostScan().isRunning() ? QStringLiteral(", running") : QString()),
    };
}

QString Console::queuedSince(qsizetype before) const
{
    const QList<OutputItem> &items = m_dm.outputQueue().items();
    int packets = 0;
    int pauses = 0;
    for (qsizetype i = before; i < items.size(); ++i)
        ++(items.at(i).isPause() ? pauses : packets);
    if (packets == 0 && pauses == 0)
        return QStringLiteral("nothing queued");
    return QStringLiteral("%1 packet(s) and %2 pause(s) queued").arg(packets).arg(pauses);
}

QStringList Console::status() const
{
    const SharedState &s = m_dm.state();
    const int style = m_dm.styleChoice().index();
    const QString host = s.selectedHost();
    const bool wired = s.lanType() == Connection::Wired;
    return {
        QStringLiteral("style %1 (%2)").arg(style).arg(QLatin1String(styleNames[qBound(0, style, 2)])),
        QStringLiteral("brightness %1 (%2) colour %3")
            .arg(s.lumIndex())
            .arg(levelName(s.lumIndex()), ConsoleCommand::printable(s.BrightnessColour)),
        QStringLiteral("display ") + onOff(s.useDisplay()),
        QStringLiteral("log ") + onOff(s.loggingOn())
            + (s.loggingOn() ? QStringLiteral(" (") + s.LogFileName + u')' : QString()),
        QStringLiteral("port %1 (%2:%3)")
            .arg(wired ? QStringLiteral("wired") : QStringLiteral("wifi"), wired ? s.WiredIP : s.WifiIP)
            .arg(wired ? s.WiredPort : s.WifiPort),
        QStringLiteral("interval %1 ms").arg(s.outputInterval()),
        QStringLiteral("memory %1").arg(s.memorySetting()),
        QStringLiteral("textfile %1").arg(s.textFileSetting()),
        QStringLiteral("half ") + ConsoleCommand::printable(s.half()),
        QStringLiteral("logo %1 (initialised: %2)")
            .arg(onOff(s.useLogo()), s.LogoInitialised ? QStringLiteral("yes") : QStringLiteral("no")),
        QStringLiteral("host ") + (host.isEmpty() ? QStringLiteral("all") : ConsoleCommand::printable(host)),
        recordersLine(m_dm.listener()),
        QStringLiteral("rows %1, characters %2, font %3")
            .arg(s.displayRows())
            .arg(s.displayCharacters())
            .arg(ConsoleCommand::printable(s.DisplayFont)),
        QStringLiteral("text file running: ")
            + (s.currentTextFile().isEmpty() ? QStringLiteral("none yet") : s.currentTextFile()),
        QStringLiteral("queue: %1 entries").arg(m_dm.outputQueue().size()),
    };
}
