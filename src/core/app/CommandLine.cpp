#include "CommandLine.h"

#include "ConsoleCommand.h"
#include "Folders.h"
#include "net/RecorderList.h"
#include "net/WebOrigins.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <variant>

namespace {

constexpr int UsageError = 2;

// What an option's value must be; each kind has its name in the help and its own complaint.
enum class Takes { Nothing, Folder, Port, PortOrZero, Milliseconds, Ipv4Address, IpAddress, Recorders, Origins };

using Target = std::variant<bool CommandLine::*, quint16 CommandLine::*, int CommandLine::*, QString CommandLine::*,
                            std::optional<QString> CommandLine::*>;

struct Option
{
    const char *name;
    Takes takes;
    Target target;
    const char *helpId;
};

// One line per option. The manual page (dist/lumenboard.1) has an entry for each: a test holds them together.
const Option options[] = {
    //% "Run without windows, with the console on standard input."
    {"headless", Takes::Nothing, &CommandLine::headless, QT_TRID_NOOP("IDS_4600")},
    //% "Data folder: settings, logs, database, update file."
    {"data-dir", Takes::Folder, &CommandLine::dataDir, QT_TRID_NOOP("IDS_4601")},
    //% "Start with \"Use the Display\" ticked: pages are sent to the sign."
    {"use-display", Takes::Nothing, &CommandLine::useDisplay, QT_TRID_NOOP("IDS_4602")},
    //% "Start with \"Use Logging\" ticked: the packet log is written."
    {"logging", Takes::Nothing, &CommandLine::logging, QT_TRID_NOOP("IDS_4603")},
    //% "Queue the sign's initialisation once at start."
    {"initialise", Takes::Nothing, &CommandLine::initialise, QT_TRID_NOOP("IDS_4604")},
    //% "UDP port of the recorders' messages (58091); 0 picks a free one."
    {"udp-port", Takes::PortOrZero, &CommandLine::udpPort, QT_TRID_NOOP("IDS_4605")},
    //% "TCP port of the recorders' update files (58291)."
    {"xfer-port", Takes::Port, &CommandLine::xferPort, QT_TRID_NOOP("IDS_4606")},
    //% "UDP port of the host scan (58092)."
    {"scan-port", Takes::Port, &CommandLine::scanPort, QT_TRID_NOOP("IDS_4607")},
    //% "Address of the host scan (the local network's x.y.z.255)."
    {"broadcast", Takes::Ipv4Address, &CommandLine::broadcastIP, QT_TRID_NOOP("IDS_4608")},
    //% "UDP port of the scoreboard reply (58091)."
    {"reply-port", Takes::Port, &CommandLine::replyPort, QT_TRID_NOOP("IDS_4609")},
    //% "Time-out of one send to the sign, in ms (2000)."
    {"sign-timeout", Takes::Milliseconds, &CommandLine::signTimeoutMs, QT_TRID_NOOP("IDS_4610")},
    //% "Time-out of an update transfer, in ms (5000)."
    {"xfer-timeout", Takes::Milliseconds, &CommandLine::xferTimeoutMs, QT_TRID_NOOP("IDS_4611")},
    //% "Serve the live view of the board on this TCP port; 0 picks a free one."
    {"web-port", Takes::PortOrZero, &CommandLine::webPort, QT_TRID_NOOP("IDS_4612")},
    //% "Address the live view listens on (every interface)."
    {"web-bind", Takes::IpAddress, &CommandLine::webBind, QT_TRID_NOOP("IDS_4613")},
    //% "Let pages of these other sites open the live view, as \"https://example.org, http://10.0.0.5:8080\"."
    {"web-origin", Takes::Origins, &CommandLine::webOrigins, QT_TRID_NOOP("IDS_4300")},
    //% "Hear only these recorders, as \"192.168.0.0/24, 10.1.2.3\"; empty: every sender."
    {"recorders", Takes::Recorders, &CommandLine::recorders, QT_TRID_NOOP("IDS_4216")},
};

const Option *findOption(const QString &name)
{
    for (const Option &option : options) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

QString valueName(Takes takes)
{
    switch (takes) {
    case Takes::Nothing:
        return {};
    case Takes::Folder:
        return QStringLiteral("DIR");
    case Takes::Port:
    case Takes::PortOrZero:
        return QStringLiteral("N");
    case Takes::Milliseconds:
        return QStringLiteral("MS");
    case Takes::Ipv4Address:
    case Takes::IpAddress:
        return QStringLiteral("ADDRESS");
    case Takes::Recorders:
    case Takes::Origins:
        return QStringLiteral("LIST");
    }
    return {};
}

// What a refused value should have been.
QString expected(Takes takes)
{
    switch (takes) {
    case Takes::Nothing:
        break;
    case Takes::Folder:
        //% "a folder"
        return qtTrId("IDS_4620");
    case Takes::Port:
        //% "a port (1 to 65535)"
        return qtTrId("IDS_4621");
    case Takes::PortOrZero:
        //% "a port (0 to 65535)"
        return qtTrId("IDS_4622");
    case Takes::Milliseconds:
        //% "a time-out in ms (1 to 3600000)"
        return qtTrId("IDS_4623");
    case Takes::Ipv4Address:
        //% "an IPv4 address"
        return qtTrId("IDS_4624");
    case Takes::IpAddress:
        //% "an IP address"
        return qtTrId("IDS_4625");
    case Takes::Recorders:
        //% "a list of IP addresses and networks such as 192.168.0.0/24, separated by commas"
        return qtTrId("IDS_4217");
    case Takes::Origins:
        //% "a list of sites such as https://example.org or http://10.0.0.5:8080, separated by commas"
        return qtTrId("IDS_4301");
    }
    return {};
}

// Digits only, within the bounds: toUInt would also take "+5" or " 5".
bool isNumberIn(const QString &text, qint64 lowest, qint64 highest)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    const qint64 value = text.toLongLong();
    return value >= lowest && value <= highest;
}

// Addresses are written out: a name would need a look-up before anything starts.
bool acceptable(Takes takes, const QString &text)
{
    switch (takes) {
    case Takes::Nothing:
        return true;
    case Takes::Folder:
        return !text.isEmpty();
    case Takes::Port:
        return isNumberIn(text, 1, 65535);
    case Takes::PortOrZero:
        return isNumberIn(text, 0, 65535);
    case Takes::Milliseconds:
        return isNumberIn(text, 1, 3600000);
    case Takes::Ipv4Address: {
        const QHostAddress address(text);
        return !address.isNull() && address.protocol() == QAbstractSocket::IPv4Protocol;
    }
    case Takes::IpAddress:
        return !QHostAddress(text).isNull();
    case Takes::Recorders:
        return RecorderList::parse(text).refused.isEmpty();
    case Takes::Origins:
        return WebOrigins::parse(text).refused.isEmpty();
    }
    return false;
}

// An acceptable value into its place: a flag is set, a number converted, a text kept.
void store(const Option &option, const QString &text, CommandLine &line)
{
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(line.*member)>;
            if constexpr (std::is_same_v<T, bool>)
                line.*member = true;
            else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, std::optional<QString>>)
                line.*member = text;
            else
                line.*member = T(text.toLongLong());
        },
        option.target);
}

QString programName(const QStringList &arguments)
{
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("lumenboard") : name;
}

QString quoted(const QString &text)
{
    //% "'%1'"
    return qtTrId("IDS_4626").arg(text);
}

// How to open the manual page: "man lumenboard" where man finds it by itself, else man with its path; empty
// when there is none beside the program nor installed with it.
QString manPage(const QString &executableFolder)
{
    const QDir beside(executableFolder);
    const QStringList candidates{beside.absoluteFilePath(QStringLiteral("lumenboard.1")),
                                 beside.absoluteFilePath(QStringLiteral("../share/man/man1/lumenboard.1")),
                                 beside.absoluteFilePath(QStringLiteral("../share/man/man1/lumenboard.1.gz"))};
    for (const QString &candidate : candidates) {
        const QFileInfo page(candidate);
        if (!page.exists())
            continue;
        const QString folder = page.canonicalPath();
        if (folder == QStringLiteral("/usr/share/man/man1") || folder == QStringLiteral("/usr/local/share/man/man1"))
            return QStringLiteral("man lumenboard");
        return QStringLiteral("man ") + page.canonicalFilePath();
    }
    return {};
}

QString operatorManual(const QString &executableFolder, InterfaceLanguage language)
{
    for (const QString &folder : Folders::programFolderCandidates(executableFolder)) {
        const QString manual = Folders::manualPath(folder, language);
        if (QFileInfo::exists(manual))
            return manual;
    }
    return {};
}

} // namespace

ParsedCommandLine parseCommandLine(const QStringList &arguments)
{
    const QString program = programName(arguments);
    ParsedCommandLine parsed;
    CommandLine line;
    std::function<QString()> fault; // the first thing wrong with the line
    const auto refuse = [&fault](std::function<QString()> why) {
        if (!fault)
            fault = std::move(why);
    };
    QStringList words;
    bool version = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help")) {
            parsed.help = true;
            continue;
        }
        if (argument == QStringLiteral("-v") || argument == QStringLiteral("--version")) {
            version = true;
            continue;
        }
        if (!argument.startsWith(u'-') || argument == QStringLiteral("-")) {
            words.append(argument);
            continue;
        }
        const qsizetype equals = argument.indexOf(u'=');
        const QString written = equals < 0 ? argument : argument.left(equals);
        const Option *option = argument.startsWith(QStringLiteral("--")) ? findOption(written.mid(2)) : nullptr;
        if (!option) {
            //% "unknown option %1"
            refuse([written] { return qtTrId("IDS_4627").arg(written); });
            continue;
        }
        if (option->takes == Takes::Nothing) {
            if (equals >= 0) {
                //% "%1 takes no value"
                refuse([written] { return qtTrId("IDS_4628").arg(written); });
            }
            store(*option, {}, line);
            continue;
        }
        QString value;
        if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments.at(++i);
        } else {
            //% "%1 needs a value: %1 %2"
            refuse([written, takes = option->takes] { return qtTrId("IDS_4629").arg(written, valueName(takes)); });
            continue;
        }
        if (option->target == Target(&CommandLine::dataDir))
            parsed.dataDir = value;
        if (!acceptable(option->takes, value)) {
            refuse([written, value, takes = option->takes] {
                //% "%1: %2 is not %3"
                return qtTrId("IDS_4630").arg(written, quoted(value), expected(takes));
            });
            continue;
        }
        store(*option, value, line);
    }
    if (!words.isEmpty()) {
        refuse([words] {
            QStringList shown;
            for (const QString &word : words)
                shown.append(quoted(word));
            //% "unexpected words: %1; the program takes options only"
            return qtTrId("IDS_4631").arg(shown.join(u' '));
        });
    }
    if (fault) {
        parsed.help = false;
        parsed.exitCode = UsageError;
        parsed.error = [fault, program] {
            //% "%1; see %2 --help"
            return qtTrId("IDS_4632").arg(fault(), program);
        };
        return parsed;
    }
    if (parsed.help)
        return parsed;
    if (version) {
        parsed.output = QStringLiteral("Lumenboard v %1\n").arg(QStringLiteral(LUMENBOARD_VERSION));
        return parsed;
    }
    parsed.line = line;
    return parsed;
}

QString commandLineHelp(const QStringList &arguments, const QString &executableFolder, InterfaceLanguage language)
{
    QList<std::pair<QString, QString>> rows{
        //% "Show this help."
        {QStringLiteral("-h, --help"), qtTrId("IDS_4614")},
        //% "Show the version."
        {QStringLiteral("-v, --version"), qtTrId("IDS_4615")},
    };
    for (const Option &option : options) {
        const QString value = valueName(option.takes);
        rows.append({QStringLiteral("--") + QLatin1String(option.name) + (value.isEmpty() ? QString() : u' ' + value),
                     qtTrId(option.helpId)});
    }
    qsizetype width = 0;
    for (const auto &row : rows)
        width = std::max(width, row.first.size());

    //% "Usage: %1 [options]"
    QString text = qtTrId("IDS_4616").arg(programName(arguments)) + u'\n';
    //% "Drives the LED scoreboard sign of a diving competition."
    text += qtTrId("IDS_4617") + QStringLiteral("\n\n");
    //% "Options:"
    text += qtTrId("IDS_4618") + u'\n';
    for (const auto &[name, help] : rows)
        text += QStringLiteral("  ") + name.leftJustified(width + 2) + help + u'\n';
    //% "Console commands, one a line on standard input (\"help\" there lists them):"
    text += u'\n' + qtTrId("IDS_4619") + u'\n';
    for (const QString &usage : ConsoleCommand::help())
        text += QStringLiteral("  ") + usage + u'\n';
    const QString data = Folders::defaultDataFolder();
    //% "Default data folder: %1"
    text += u'\n' + qtTrId("IDS_4633").arg(data.isEmpty() ? QStringLiteral("-") : data) + u'\n';
    if (const QString page = manPage(executableFolder); !page.isEmpty()) {
        //% "Manual page: %1"
        text += qtTrId("IDS_4634").arg(page) + u'\n';
    }
    if (const QString manual = operatorManual(executableFolder, language); !manual.isEmpty()) {
        //% "Operator's manual: %1"
        text += qtTrId("IDS_4635").arg(manual) + u'\n';
    }
    return text;
}

QStringList commandLineOptionNames()
{
    QStringList names;
    for (const Option &option : options)
        names.append(QLatin1String(option.name));
    return names;
}
