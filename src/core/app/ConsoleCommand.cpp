#include "ConsoleCommand.h"

#include <QHostAddress>

#include <array>

namespace {

using Kind = ConsoleCommand::Kind;

enum class Argument { None, Number, OnOff, Port, Text, TestPage, Host, OptionalAddress };

struct Grammar
{
    const char *name;
    Kind kind;
    Argument argument;
    const char *usageId;
};

const std::array<Grammar, 23> grammar = {{
    //% "init: lay out the sign (memory, clock, text files)"
    {"init", Kind::Init, Argument::None, QT_TRID_NOOP("IDS_4650")},
    //% "brightness N: 0 High .. 5 Low"
    {"brightness", Kind::Brightness, Argument::Number, QT_TRID_NOOP("IDS_4651")},
    //% "style N: 0 one event, 1 circuit event, 2 dual events"
    {"style", Kind::Style, Argument::Number, QT_TRID_NOOP("IDS_4652")},
    //% "display on|off: send packets to the sign (\"Use the Display\")"
    {"display", Kind::Display, Argument::OnOff, QT_TRID_NOOP("IDS_4653")},
    //% "log on|off: write the packet log"
    {"log", Kind::Log, Argument::OnOff, QT_TRID_NOOP("IDS_4654")},
    //% "port wifi|wired: the sign's address"
    {"port", Kind::Port, Argument::Port, QT_TRID_NOOP("IDS_4655")},
    //% "interval N: ms between two packets, 100 .. 500"
    {"interval", Kind::Interval, Argument::Number, QT_TRID_NOOP("IDS_4656")},
    //% "memory N: pauses after a memory configuration, 5 .. 19"
    {"memory", Kind::Memory, Argument::Number, QT_TRID_NOOP("IDS_4657")},
    //% "textfile N: pauses after a text file or the picture, 3 .. 9"
    {"textfile", Kind::TextFile, Argument::Number, QT_TRID_NOOP("IDS_4658")},
    //% "half C: the character standing for a half point (not $ or ~)"
    {"half", Kind::Half, Argument::Text, QT_TRID_NOOP("IDS_4659")},
    //% "logo on|off: use the logo picture"
    {"logo", Kind::Logo, Argument::OnOff, QT_TRID_NOOP("IDS_4660")},
    //% "test NAME: clear, message, dive, synchro, result, blank, all, next, logo"
    {"test", Kind::Test, Argument::TestPage, QT_TRID_NOOP("IDS_4661")},
    //% "host NAME|all: the recorder to follow"
    {"host", Kind::Host, Argument::Host, QT_TRID_NOOP("IDS_4662")},
    //% "hosts: the recorders heard, the choice and the scan's address"
    {"hosts", Kind::Hosts, Argument::None, QT_TRID_NOOP("IDS_4663")},
    //% "scan [ADDRESS]: ask the recorders to answer (HELLO to ADDRESS, else to the broadcast address)"
    {"scan", Kind::Scan, Argument::OptionalAddress, QT_TRID_NOOP("IDS_4664")},
    //% "rows N: rows of a page, at most 26 (from the next page)"
    {"rows", Kind::Rows, Argument::Number, QT_TRID_NOOP("IDS_4665")},
    //% "chars N: characters of a row, at most 65535 (from the next page)"
    {"chars", Kind::Chars, Argument::Number, QT_TRID_NOOP("IDS_4666")},
    //% "language: switch between English and French"
    {"language", Kind::Language, Argument::None, QT_TRID_NOOP("IDS_4667")},
    //% "scoreboard: open the board of the style"
    {"scoreboard", Kind::Scoreboard, Argument::None, QT_TRID_NOOP("IDS_4668")},
    //% "status: what the status line shows, the settings and the state"
    {"status", Kind::Status, Argument::None, QT_TRID_NOOP("IDS_4669")},
    //% "signs: every sign, its address, whether it answers, the packets it took and its last error"
    {"signs", Kind::Signs, Argument::None, QT_TRID_NOOP("IDS_5003")},
    //% "help: this list"
    {"help", Kind::Help, Argument::None, QT_TRID_NOOP("IDS_4670")},
    //% "quit: shut down"
    {"quit", Kind::Quit, Argument::None, QT_TRID_NOOP("IDS_4671")},
}};

const std::array<std::pair<const char *, TestPage>, 9> pages = {{
    {"clear", TestPage::Clear},
    {"message", TestPage::Message},
    {"dive", TestPage::Dive},
    {"synchro", TestPage::Synchro},
    {"result", TestPage::Result},
    {"blank", TestPage::BlankTest},
    {"all", TestPage::All},
    {"next", TestPage::NextEvent},
    {"logo", TestPage::Logo},
}};

ConsoleCommand failed(const QString &error)
{
    ConsoleCommand command;
    command.error = error;
    return command;
}

// A whole number of at most nine digits, with an optional minus: its range is the control's to judge.
bool readNumber(const QString &word, int &value)
{
    const QStringView digits = word.startsWith(u'-') ? QStringView(word).mid(1) : QStringView(word);
    if (digits.isEmpty() || digits.size() > 9)
        return false;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
    }
    value = word.toInt();
    return true;
}

// What the value should have been, when the word is not of the right form.
QString expected(Argument argument)
{
    switch (argument) {
    case Argument::None:
    case Argument::Text:
    case Argument::Host:
        break;
    case Argument::Number:
        //% "a whole number (at most 9 digits)"
        return qtTrId("IDS_4672");
    case Argument::OnOff:
        //% "on or off"
        return qtTrId("IDS_4673");
    case Argument::Port:
        //% "wifi or wired"
        return qtTrId("IDS_4674");
    case Argument::TestPage:
        //% "a test page: clear, message, dive, synchro, result, blank, all, next or logo"
        return qtTrId("IDS_4675");
    case Argument::OptionalAddress:
        //% "an IPv4 address, four numbers from 0 to 255 such as 192.168.0.255"
        return qtTrId("IDS_4676");
    }
    return {};
}

bool readArgument(const Grammar &g, const QString &word, ConsoleCommand &command)
{
    const QString lower = word.toLower();
    switch (g.argument) {
    case Argument::None:
        return true;
    case Argument::Number:
        return readNumber(word, command.number);
    case Argument::OnOff:
        command.on = lower == QStringLiteral("on");
        return command.on || lower == QStringLiteral("off");
    case Argument::Port:
        command.number = lower == QStringLiteral("wired") ? 1 : 0;
        return lower == QStringLiteral("wired") || lower == QStringLiteral("wifi");
    case Argument::Text:
        command.text = word;
        return true;
    case Argument::TestPage:
        for (const auto &[name, page] : pages) {
            if (lower == QLatin1String(name)) {
                command.page = page;
                return true;
            }
        }
        return false;
    case Argument::Host:
        command.text = lower == QStringLiteral("all") ? QString() : word;
        return true;
    case Argument::OptionalAddress: {
        // Only a written-out IPv4 address: a name would need a look-up, and a scan never waits for one.
        const QHostAddress address(word);
        command.text = word;
        return word.isEmpty() || (!address.isNull() && address.protocol() == QAbstractSocket::IPv4Protocol);
    }
    }
    return false;
}

} // namespace

QString ConsoleCommand::printable(const QString &text)
{
    constexpr qsizetype Longest = 40;
    QString shown;
    for (const QChar c : text.left(Longest))
        shown += (c.isPrint() && c != QChar::ReplacementCharacter) ? c : QChar(u'?');
    if (text.size() > Longest)
        shown += QStringLiteral("...");
    return shown;
}

ConsoleCommand ConsoleCommand::parse(const QString &line)
{
    const QStringList words = line.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty() || words.first().startsWith(u'#'))
        return {};

    const QString name = words.first().toLower();
    for (const Grammar &g : grammar) {
        if (name != QLatin1String(g.name))
            continue;
        const qsizetype expectedWords = g.argument == Argument::None ? 1 : 2;
        const bool optional = g.argument == Argument::OptionalAddress && words.size() == 1;
        if (words.size() != expectedWords && !optional) {
            //% "usage: %1"
            return failed(qtTrId("IDS_4677").arg(qtTrId(g.usageId)));
        }
        ConsoleCommand command;
        command.kind = g.kind;
        if (!readArgument(g, words.value(1), command)) {
            //% "%1: \"%2\" is not %3"
            return failed(qtTrId("IDS_4678").arg(name, printable(words.value(1)), expected(g.argument)));
        }
        return command;
    }
    //% "unknown command \"%1\"; type help"
    return failed(qtTrId("IDS_4679").arg(printable(words.first())));
}

QStringList ConsoleCommand::help()
{
    QStringList lines;
    for (const Grammar &g : grammar)
        lines.append(qtTrId(g.usageId));
    return lines;
}

QStringList ConsoleCommand::names()
{
    QStringList names;
    for (const Grammar &g : grammar)
        names.append(QLatin1String(g.name));
    return names;
}
