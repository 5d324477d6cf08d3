#include "CommandLine.h"

#include <QString>

#include <QCommandLineParser>
#include <cstdio>

namespace {

// Only a port this program binds may be 0 (the system picks one); a peer's port may not.
bool readPort(const QCommandLineParser &parser, const QString &name, quint16 &port, bool zeroPicksFree = false)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const uint value = parser.value(name).toUInt(&ok);
    if (!ok || (value == 0 && !zeroPicksFree) || value > 65535)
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
        {QStringLiteral("udp-port"), QStringLiteral("UDP port of recorder messages (58091); 0 picks a free one."),
         QStringLiteral("N")},
        {QStringLiteral("xfer-port"), QStringLiteral("TCP port of the recorders' update files (58291)."),
         QStringLiteral("N")},
        {QStringLiteral("scan-port"), QStringLiteral("UDP port of the host scan (58092)."), QStringLiteral("N")},
        {QStringLiteral("reply-port"), QStringLiteral("UDP port of the scoreboard reply (58091)."),
         QStringLiteral("N")},
        {QStringLiteral("sign-timeout"), QStringLiteral("Time-out of one send to the sign, in ms (2000)."),
         QStringLiteral("MS")},
        {QStringLiteral("xfer-timeout"), QStringLiteral("Time-out of an update transfer, in ms (5000)."),
         QStringLiteral("MS")},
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
    const bool ok = readPort(parser, QStringLiteral("udp-port"), o.udpPort, true)
        && readPort(parser, QStringLiteral("xfer-port"), o.xferPort)
        && readPort(parser, QStringLiteral("scan-port"), o.scanPort)
        && readPort(parser, QStringLiteral("reply-port"), o.replyPort)
        && readMs(parser, QStringLiteral("sign-timeout"), o.signTimeoutMs)
        && readMs(parser, QStringLiteral("xfer-timeout"), o.xferTimeoutMs);
    if (!ok) {
        std::fprintf(stderr,
                     "lumenboard: a port must be 1 to 65535 (--udp-port may be 0) and a time-out a positive "
                     "number of ms\n");
        exitCode = 2;
        return std::nullopt;
    }
    return line;
}
