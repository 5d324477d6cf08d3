#include "CommandLine.h"

#include <QString>

#include <QCommandLineParser>
#include <QHostAddress>
#include <cstdio>

namespace {

bool readPort(const QCommandLineParser &parser, const QString &name, quint16 &port)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const uint value = parser.value(name).toUInt(&ok);
    if (!ok || value == 0 || value > 65535)
        return false;
    port = quint16(value);
    return true;
}

bool readMs(const QCommandLineParser &parser, const QString &name, int &ms)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value <= 0)
        return false;
    ms = value;
    return true;
}

bool readWebOptions(const QCommandLineParser &parser, StartOptions &o)
{
    if (parser.isSet(QStringLiteral("web-port"))) {
        bool ok = false;
        const uint value = parser.value(QStringLiteral("web-port")).toUInt(&ok);
        if (!ok || value > 65535) {
            std::fprintf(stderr, "lumenboard: --web-port must be 0 to 65535\n");
            return false;
        }
        o.webPort = int(value);
    }
    o.webBind = parser.value(QStringLiteral("web-bind"));
    if (!o.webBind.isEmpty() && QHostAddress(o.webBind).isNull()) {
        std::fprintf(stderr, "lumenboard: --web-bind needs an IP address, not \"%s\"\n", qPrintable(o.webBind));
        return false;
    }
    return true;
}

} // namespace

std::optional<CommandLine> parseCommandLine(const QStringList &arguments, int &exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Drives the LED scoreboard sign of a diving competition."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions({
        {QStringLiteral("headless"), QStringLiteral("Run without windows.")},
        {QStringLiteral("data-dir"), QStringLiteral("Data folder (settings, logs, database, update file)."),
         QStringLiteral("DIR")},
        {QStringLiteral("use-display"), QStringLiteral("Start with \"Use the Display\" ticked.")},
        {QStringLiteral("logging"), QStringLiteral("Start with \"Use Logging\" ticked.")},
        {QStringLiteral("initialise"), QStringLiteral("Queue the sign's initialisation once at start.")},
        {QStringLiteral("udp-port"), QStringLiteral("UDP port of recorder messages (58091)."), QStringLiteral("N")},
        {QStringLiteral("xfer-port"), QStringLiteral("TCP port of the recorders' update files (58291)."),
         QStringLiteral("N")},
        {QStringLiteral("scan-port"), QStringLiteral("UDP port of the host scan (58092)."), QStringLiteral("N")},
        {QStringLiteral("reply-port"), QStringLiteral("UDP port of the scoreboard reply (58091)."), QStringLiteral("N")},
        {QStringLiteral("sign-timeout"), QStringLiteral("Time-out of one send to the sign, in ms (2000)."),
         QStringLiteral("MS")},
        {QStringLiteral("xfer-timeout"), QStringLiteral("Time-out of an update transfer, in ms (5000)."),
         QStringLiteral("MS")},
        {QStringLiteral("web-port"), QStringLiteral("Serve the live view of the board on this TCP port (0: a free one)."),
         QStringLiteral("N")},
        {QStringLiteral("web-bind"), QStringLiteral("Address of the live view (every interface)."),
         QStringLiteral("ADDRESS")},
    });

    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "lumenboard: %s\n", qPrintable(parser.errorText()));
        exitCode = 2;
        return std::nullopt;
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        std::printf("%s", qPrintable(parser.isSet(help) ? parser.helpText()
                                                          : QStringLiteral("Lumenboard v %1\n").arg(QStringLiteral(LUMENBOARD_VERSION))));
        exitCode = 0;
        return std::nullopt;
    }

    CommandLine line;
    StartOptions &o = line.options;
    line.headless = parser.isSet(QStringLiteral("headless"));
    line.initialise = parser.isSet(QStringLiteral("initialise"));
    o.dataDir = parser.value(QStringLiteral("data-dir"));
    o.useDisplay = parser.isSet(QStringLiteral("use-display"));
    o.logging = parser.isSet(QStringLiteral("logging"));
    const bool ok = readPort(parser, QStringLiteral("udp-port"), o.udpPort) &&
                    readPort(parser, QStringLiteral("xfer-port"), o.xferPort) &&
                    readPort(parser, QStringLiteral("scan-port"), o.scanPort) &&
                    readPort(parser, QStringLiteral("reply-port"), o.replyPort) &&
                    readMs(parser, QStringLiteral("sign-timeout"), o.signTimeoutMs) &&
                    readMs(parser, QStringLiteral("xfer-timeout"), o.xferTimeoutMs);
    if (!ok) {
        std::fprintf(stderr, "lumenboard: a port must be 1 to 65535 and a time-out a positive number of ms\n");
        exitCode = 2;
        return std::nullopt;
    }
    if (!readWebOptions(parser, o)) {
        exitCode = 2;
        return std::nullopt;
    }
    return line;
}
