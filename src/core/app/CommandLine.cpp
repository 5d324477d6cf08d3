#include "CommandLine.h"

#include "ConsoleCommand.h"
#include "Folders.h"
#include "net/RecorderList.h"

#include <QCommandLineParser>
#include <QHostAddress>

namespace {

constexpr int UsageError = 2;

const QString helpHint = QStringLiteral("; see lumenboard --help");

ParsedCommandLine usageError(const QString &text)
{
    ParsedCommandLine parsed;
    parsed.exitCode = UsageError;
    parsed.error = text;
    return parsed;
}

QString badValue(const QString &name, const QString &value, const QString &expected)
{
    return QStringLiteral("--%1: '%2' is not %3").arg(name, value, expected);
}

// Digits only: toUInt would also take "+5" or " 5".
bool readNumber(const QString &text, qint64 &value)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    value = text.toLongLong();
    return true;
}

// Only a port this program binds may be 0 (the system picks one); a peer's port may not.
QString readPort(const QCommandLineParser &parser, const QString &name, quint16 &port, bool zeroPicksFree = false)
{
    if (!parser.isSet(name))
        return {};
    qint64 value = 0;
    const QString text = parser.value(name);
    const qint64 lowest = zeroPicksFree ? 0 : 1;
    if (!readNumber(text, value) || value < lowest || value > 65535)
        return badValue(name, text, QStringLiteral("a port (%1 to 65535)").arg(lowest));
    port = quint16(value);
    return {};
}

QString readMs(const QCommandLineParser &parser, const QString &name, int &ms)
{
    if (!parser.isSet(name))
        return {};
    qint64 value = 0;
    const QString text = parser.value(name);
    if (!readNumber(text, value) || value < 1 || value > 3600000)
        return badValue(name, text, QStringLiteral("a time-out in ms (1 to 3600000)"));
    ms = int(value);
    return {};
}

QString helpText(const QCommandLineParser &parser)
{
    QString text = parser.helpText();
    text += QStringLiteral("\nConsole commands, one a line on standard input (\"help\" there explains them):\n");
    for (const QString &usage : ConsoleCommand::help())
        text += QStringLiteral("  ") + usage + QLatin1Char('\n');
    const QString data = Folders::defaultDataFolder();
    text += QStringLiteral("\nDefault data folder: %1\n").arg(data.isEmpty() ? QStringLiteral("(none)") : data);
    text += QStringLiteral("More in the manual: man lumenboard\n");
    return text;
}

// The live view's port may be 0: the system picks a free one.
QString readWebOptions(const QCommandLineParser &parser, StartOptions &o)
{
    if (parser.isSet(QStringLiteral("web-port"))) {
        qint64 value = 0;
        const QString text = parser.value(QStringLiteral("web-port"));
        if (!readNumber(text, value) || value > 65535)
            return badValue(QStringLiteral("web-port"), text, QStringLiteral("a port (0 to 65535)"));
        o.webPort = int(value);
    }
    o.webBind = parser.value(QStringLiteral("web-bind"));
    if (parser.isSet(QStringLiteral("web-bind")) && QHostAddress(o.webBind).isNull())
        return badValue(QStringLiteral("web-bind"), o.webBind, QStringLiteral("an IP address"));
    return {};
}

} // namespace

ParsedCommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Drives the LED scoreboard sign of a diving competition."));
    // Our own help option: Qt's adds a --help-all about Qt's internal options, which the program does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions({
        {QStringLiteral("headless"), QStringLiteral("Run without windows.")},
        {QStringLiteral("data-dir"), QStringLiteral("Data folder (settings, logs, database, update file)."),
         QStringLiteral("DIR")},
        {QStringLiteral("use-display"), QStringLiteral("Start with \"Use the Display\" ticked.")},
        {QStringLiteral("logging"), QStringLiteral("Start with \"Use Logging\" ticked.")},
        {QStringLiteral("initialise"), QStringLiteral("Queue the sign's initialisation once at start.")},
        {QStringLiteral("udp-port"), QStringLiteral("UDP port of recorder messages (58091); 0 picks a free one."),
         QStringLiteral("N")},
        {QStringLiteral("xfer-port"), QStringLiteral("TCP port of the recorders' update files (58291)."),
         QStringLiteral("N")},
        {QStringLiteral("scan-port"), QStringLiteral("UDP port of the host scan (58092)."), QStringLiteral("N")},
        {QStringLiteral("broadcast"), QStringLiteral("Address of the host scan (the local network's x.y.z.255)."),
         QStringLiteral("ADDRESS")},
        {QStringLiteral("reply-port"), QStringLiteral("UDP port of the scoreboard reply (58091)."),
         QStringLiteral("N")},
        {QStringLiteral("sign-timeout"), QStringLiteral("Time-out of one send to the sign, in ms (2000)."),
         QStringLiteral("MS")},
        {QStringLiteral("xfer-timeout"), QStringLiteral("Time-out of an update transfer, in ms (5000)."),
         QStringLiteral("MS")},
        {QStringLiteral("web-port"),
         QStringLiteral("Serve the live view of the board on this TCP port (0: a free one)."), QStringLiteral("N")},
        {QStringLiteral("web-bind"), QStringLiteral("Address of the live view (every interface)."),
         QStringLiteral("ADDRESS")},
        {QStringLiteral("recorders"),
         QStringLiteral("Hear only these recorders: addresses and networks, as \"192.168.0.0/24, 10.1.2.3\" "
                        "(the settings' \"Recorders\"; empty: every sender)."),
         QStringLiteral("LIST")},
    });

    if (!parser.parse(arguments)) {
        QString text = parser.errorText();
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        return usageError(text + helpHint);
    }
    if (parser.isSet(help)) {
        ParsedCommandLine parsed;
        parsed.output = helpText(parser);
        return parsed;
    }
    if (parser.isSet(version)) {
        ParsedCommandLine parsed;
        parsed.output = QStringLiteral("Lumenboard v %1\n").arg(QStringLiteral(LUMENBOARD_VERSION));
        return parsed;
    }
    if (!parser.positionalArguments().isEmpty()) {
        const QString words = QStringLiteral("'%1'").arg(parser.positionalArguments().join(QStringLiteral("' '")));
        return usageError(
            QStringLiteral("unexpected words: %1; the program takes options only%2").arg(words, helpHint));
    }

    CommandLine line;
    StartOptions &o = line.options;
    line.headless = parser.isSet(QStringLiteral("headless"));
    line.initialise = parser.isSet(QStringLiteral("initialise"));
    o.dataDir = parser.value(QStringLiteral("data-dir"));
    if (parser.isSet(QStringLiteral("data-dir")) && o.dataDir.isEmpty())
        return usageError(badValue(QStringLiteral("data-dir"), o.dataDir, QStringLiteral("a folder")));
    o.useDisplay = parser.isSet(QStringLiteral("use-display"));
    o.logging = parser.isSet(QStringLiteral("logging"));
    for (const QString &error : {
             readPort(parser, QStringLiteral("udp-port"), o.udpPort, true),
             readPort(parser, QStringLiteral("xfer-port"), o.xferPort),
             readPort(parser, QStringLiteral("scan-port"), o.scanPort),
             readPort(parser, QStringLiteral("reply-port"), o.replyPort),
             readMs(parser, QStringLiteral("sign-timeout"), o.signTimeoutMs),
             readMs(parser, QStringLiteral("xfer-timeout"), o.xferTimeoutMs),
         }) {
        if (!error.isEmpty())
            return usageError(error);
    }
    if (parser.isSet(QStringLiteral("broadcast"))) {
        o.broadcastIP = parser.value(QStringLiteral("broadcast"));
        const QHostAddress address(o.broadcastIP);
        if (address.isNull() || address.protocol() != QAbstractSocket::IPv4Protocol)
            return usageError(badValue(QStringLiteral("broadcast"), o.broadcastIP, QStringLiteral("an IPv4 address")));
    }
    if (const QString error = readWebOptions(parser, o); !error.isEmpty())
        return usageError(error);
    if (parser.isSet(QStringLiteral("recorders"))) {
        o.recorders = parser.value(QStringLiteral("recorders"));
        const QStringList refused = RecorderList::parse(*o.recorders).refused;
        if (!refused.isEmpty())
            return usageError(badValue(QStringLiteral("recorders"), refused.first(),
                                       QStringLiteral("an IP address or a network such as 192.168.0.0/24")));
    }
    ParsedCommandLine parsed;
    parsed.line = line;
    return parsed;
}
