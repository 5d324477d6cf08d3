#include "ConsoleCommand.h"

#include "MainControls.h"

#include <QHostAddress>

#include <array>

namespace {

using Kind = ConsoleCommand::Kind;
using Page = ConsoleCommand::Page;

enum class Argument { None, Number, OnOff, Port, Text, TestPage, Host, OptionalAddress };

struct Grammar
{
    const char *name;
    Kind kind;
    Argument argument;
    int min = 0;
    int max = 0;
    const char *usage = "";
};

const std::array<Grammar, 22> grammar = {{
    {"init", Kind::Init, Argument::None, 0, 0, "init: lay out the sign (memory, clock, text files)"},
    {"brightness", Kind::Brightness, Argument::Number, 0, 5, "brightness N: 0 High .. 5 Low"},
    {"style", Kind::Style, Argument::Number, 0, 2, "style N: 0 one event, 1 circuit event, 2 dual events"},
    {"display", Kind::Display, Argument::OnOff, 0, 0, "display on|off: send packets to the sign"},
    {"log", Kind::Log, Argument::OnOff, 0, 0, "log on|off: write the packet log"},
    {"port", Kind::Port, Argument::Port, 0, 0, "port wifi|wired: the sign's address"},
    {"interval", Kind::Interval, Argument::Number, MainControls::IntervalMin, MainControls::IntervalMax,
     "interval N: ms between two packets, 100 .. 500"},
    {"memory", Kind::Memory, Argument::Number, MainControls::MemoryMin, MainControls::MemoryMax,
     "memory N: pauses after a memory configuration, 5 .. 19"},
    {"textfile", Kind::TextFile, Argument::Number, MainControls::TextFileMin, MainControls::TextFileMax,
     "textfile N: pauses after a text file or the picture, 3 .. 9"},
    {"half", Kind::Half, Argument::Text, 0, 0, "half C: the sign standing for a half point (not $ or ~)"},
    {"logo", Kind::Logo, Argument::OnOff, 0, 0, "logo on|off: use the logo picture"},
    {"test", Kind::Test, Argument::TestPage, 0, 0,
     "test NAME: clear, message, dive, synchro, result, blank, all, next, logo"},
    {"host", Kind::Host, Argument::Host, 0, 0, "host NAME|all: the recorder to follow"},
    {"hosts", Kind::Hosts, Argument::None, 0, 0, "hosts: the recorders heard, the choice and the scan's address"},
    {"scan", Kind::Scan, Argument::OptionalAddress, 0, 0,
     "scan [ADDRESS]: ask the recorders to answer (HELLO to ADDRESS, else the broadcast address)"},
    {"rows", Kind::Rows, Argument::Number, ConsoleCommand::RowsMin, ConsoleCommand::RowsMax,
     "rows N: rows of a page, 1 .. 99 (from the next page)"},
    {"chars", Kind::Chars, Argument::Number, ConsoleCommand::CharsMin, ConsoleCommand::CharsMax,
     "chars N: characters of a row, 1 .. 99 (from the next page)"},
    {"language", Kind::Language, Argument::None, 0, 0, "language: switch between English and French"},
    {"scoreboard", Kind::Scoreboard, Argument::None, 0, 0, "scoreboard: show the board of the style"},
    {"status", Kind::Status, Argument::None, 0, 0, "status: settings and state"},
    {"help", Kind::Help, Argument::None, 0, 0, "help: this list"},
    {"quit", Kind::Quit, Argument::None, 0, 0, "quit: shut down"},
}};

const std::array<std::pair<const char *, Page>, 9> pages = {{
    {"clear", Page::Clear},
    {"message", Page::Message},
    {"dive", Page::Dive},
    {"synchro", Page::Synchro},
    {"result", Page::Result},
    {"blank", Page::Blank},
    {"all", Page::All},
    {"next", Page::Next},
    {"logo", Page::Logo},
}};

ConsoleCommand failed(const QString &error)
{
    ConsoleCommand command;
    command.error = error;
    return command;
}

bool readNumber(const QString &word, int &value)
{
    if (word.isEmpty() || word.size() > 6)
        return false;
    for (const QChar c : word) {
        if (c < u'0' || c > u'9')
            return false;
    }
    value = word.toInt();
    return true;
}

bool readArgument(const Grammar &g, const QString &word, ConsoleCommand &command)
{
    const QString lower = word.toLower();
    switch (g.argument) {
    case Argument::None:
        return true;
    case Argument::Number:
        return readNumber(word, command.number) && command.number >= g.min && command.number <= g.max;
    case Argument::OnOff:
        command.on = lower == QStringLiteral("on");
        return command.on || lower == QStringLiteral("off");
    case Argument::Port:
        command.number = lower == QStringLiteral("wired") ? 1 : 0;
        return lower == QStringLiteral("wired") || lower == QStringLiteral("wifi");
    case Argument::Text:
        command.text = word;
        // The recorder's messages use these two as field marks.
        return !word.startsWith(u'$') && !word.startsWith(u'~');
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
        const qsizetype expected = g.argument == Argument::None ? 1 : 2;
        const bool optional = g.argument == Argument::OptionalAddress && words.size() == 1;
        ConsoleCommand command;
        command.kind = g.kind;
        if ((words.size() != expected && !optional) || !readArgument(g, words.value(1), command))
            return failed(QStringLiteral("usage: %1").arg(QLatin1String(g.usage)));
        return command;
    }
    return failed(QStringLiteral("unknown command \"%1\"; type help").arg(printable(words.first())));
}

QStringList ConsoleCommand::help()
{
    QStringList lines;
    for (const Grammar &g : grammar)
        lines.append(QLatin1String(g.usage));
    return lines;
}
