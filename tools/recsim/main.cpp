// recsim: a simulated diving recorder. It answers host scans, serves its update file and sends
// the messages of a scenario to a scoreboard, by default all on 127.0.0.1.
#include "ScanResponder.h"
#include "ScenarioLoader.h"
#include "ScenarioPlayer.h"
#include "SignalWatcher.h"
#include "UpdateServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QNetworkInterface>
#include <QNetworkProxyFactory>
#include <cstdio>

namespace {

// Error lines go to stderr with a "recsim:" prefix and are flushed at once, so each one appears
// before the event loop takes over.
void fail(const QString &text)
{
    std::fprintf(stderr, "recsim: %s\n", qPrintable(text));
    std::fflush(stderr);
}

// Progress lines go to stdout and are flushed at once: when stdout is a pipe it is block-buffered,
// and a reader waiting for the listening line would otherwise see nothing until exit.
void say(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

// Writes port only on success and leaves it unchanged otherwise; values above 65535 are refused
// before the narrowing cast, so "70000" fails instead of wrapping to 4464, and zeroAllowed lets 0
// through for ports where 0 asks the system for a free one.
bool readPort(const QString &text, bool zeroAllowed, quint16 &port)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value > 65535 || (value == 0 && !zeroAllowed))
        return false;
    port = quint16(value);
    return true;
}

// Messages go to one scoreboard: never to a network's broadcast address, except loopback's own.
bool isBroadcast(const QHostAddress &address)
{
    if (address == QHostAddress(QStringLiteral("127.255.255.255")))
        return false;
    if (address.isBroadcast() || address.isMulticast())
        return true;
    for (const QNetworkInterface &netInterface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry &entry : netInterface.addressEntries()) {
            if (!entry.broadcast().isNull() && entry.broadcast().isEqual(address))
                return true;
        }
    }
    // Any other address is taken as one host; nothing here checks that it is reachable.
    return false;
}

} // namespace

// Every option is checked before any socket opens: bad arguments exit with 2 and an unopenable
// port with 1, then the event loop runs until stopRequested or, when a scenario plays, until it
// finishes and the last transfer ends.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Loopback and LAN peers only: the system's proxy settings are never wanted, nor their look-up.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QCoreApplication::setApplicationName(QStringLiteral("recsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated diving recorder: plays a scenario (JSON, see tools/recsim/README.md) to a "
                       "scoreboard, serves the update files it announces and answers host scans."));
    parser.addHelpOption();
    const QCommandLineOption scenarioOption(QStringLiteral("scenario"), QStringLiteral("Scenario to play."),
                                            QStringLiteral("FILE"));
    const QCommandLineOption targetOption(QStringLiteral("target"),
                                          QStringLiteral("Address of the scoreboard (127.0.0.1)."),
                                          QStringLiteral("ADDR"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption bindOption(
        QStringLiteral("bind"), QStringLiteral("Address to serve update files and answer scans on (127.0.0.1)."),
        QStringLiteral("ADDR"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption udpOption(QStringLiteral("udp-port"),
                                       QStringLiteral("The scoreboard's message port (58091)."), QStringLiteral("N"),
                                       QStringLiteral("58091"));
    const QCommandLineOption xferOption(QStringLiteral("xfer-port"),
                                        QStringLiteral("Port to serve update files on (58291); 0 picks a free one."),
                                        QStringLiteral("N"), QStringLiteral("58291"));
    const QCommandLineOption scanOption(QStringLiteral("scan-port"),
                                        QStringLiteral("Port to hear \"HELLO\" scans on (58092); 0 picks a free one."),
                                        QStringLiteral("N"), QStringLiteral("58092"));
    const QCommandLineOption hostOption(QStringLiteral("host"),
                                        QStringLiteral("Host name of the (first) recorder; default: the scenario's, "
                                                       "else \"recsim\"."),
                                        QStringLiteral("NAME"));
    const QCommandLineOption speedOption(QStringLiteral("speed"),
                                         QStringLiteral("Multiplies every delay (0.1 plays ten times faster)."),
                                         QStringLiteral("X"), QStringLiteral("1"));
    const QCommandLineOption fetchWaitOption(
        QStringLiteral("fetch-wait"),
        QStringLiteral("Seconds a step waits for the last announced update file to be fetched (3; 0: no wait)."),
        QStringLiteral("S"), QStringLiteral("3"));
    const QCommandLineOption loopOption(QStringLiteral("loop"), QStringLiteral("Play the scenario again and again."));
    const QCommandLineOption quietOption(QStringLiteral("quiet"),
                                         QStringLiteral("Print only the listening lines and errors."));
    parser.addOptions({scenarioOption, targetOption, bindOption, udpOption, xferOption, scanOption, hostOption,
                       speedOption, fetchWaitOption, loopOption, quietOption});
    parser.process(app);

    PlayerOptions options;
    quint16 xferPort = 0;
    quint16 scanPort = 0;
    // Text that is not an address yields a null QHostAddress, whose protocol is not IPv4, so the
    // --bind check below also catches typos.
    const QHostAddress bind(parser.value(bindOption));
    options.target = QHostAddress(parser.value(targetOption));
    bool speedOk = false;
    bool waitOk = false;
    options.speed = parser.value(speedOption).toDouble(&speedOk);
    const double fetchWait = parser.value(fetchWaitOption).toDouble(&waitOk);
    // Seconds become milliseconds rounded to nearest: 0.25 gives 250, 0.0004 gives 0.
    options.fetchWaitMs = qRound(fetchWait * 1000);
    options.loop = parser.isSet(loopOption);
    options.quiet = parser.isSet(quietOption);
    // --udp-port is where messages are sent, so 0 is refused there; the two listening ports accept
    // 0 and let the system choose, and the ports actually opened are printed below.
    if (!readPort(parser.value(udpOption), false, options.udpPort)
        || !readPort(parser.value(xferOption), true, xferPort) || !readPort(parser.value(scanOption), true, scanPort)) {
        fail(QStringLiteral("--udp-port must be 1 to 65535; --xfer-port and --scan-port 0 to 65535"));
        return 2;
    }
    // Zero passes for both: --speed 0 multiplies every delay by zero and --fetch-wait 0 means no
    // wait.
    if (!speedOk || options.speed < 0 || !waitOk || fetchWait < 0) {
        fail(QStringLiteral("--speed and --fetch-wait must be numbers, 0 or more"));
        return 2;
    }
    // AnyIPv4 is refused because the same address is passed on as options.serverAddress, so it
    // must name one address, not every interface.
    if (bind.protocol() != QAbstractSocket::IPv4Protocol || bind == QHostAddress(QHostAddress::AnyIPv4)) {
        fail(QStringLiteral("--bind must be one IPv4 address of this computer"));
        return 2;
    }
    if (options.target.protocol() != QAbstractSocket::IPv4Protocol || isBroadcast(options.target)) {
        fail(QStringLiteral("--target must be the IPv4 address of one scoreboard, not a broadcast address"));
        return 2;
    }
    options.serverAddress = bind.toString();

    ScenarioLoader loader(parser.value(hostOption));
    const bool playing = parser.isSet(scenarioOption);
    // Without --scenario an empty JSON object is loaded, so the scan responder still gets the
    // loader's recorder list; nothing is played then.
    if (playing ? !loader.loadFile(parser.value(scenarioOption)) : !loader.loadJson("{}")) {
        fail(loader.errorString());
        return 2;
    }
    const Scenario &scenario = loader.scenario();
    // Every recorder's host name, in scenario order, for the scan answers and the printed lines.
    QStringList hosts;
    for (const RecorderConfig &recorder : scenario.recorders)
        hosts.append(recorder.host);

    UpdateServer server;
    if (!server.listen(bind, xferPort)) {
        fail(QStringLiteral("cannot serve update files on %1:%2: %3")
                 .arg(bind.toString(), QString::number(xferPort), server.errorString()));
        return 1;
    }
    ScanResponder scan(hosts, options.udpPort);
    if (!scan.listen(bind, scanPort)) {
        fail(QStringLiteral("cannot hear scans on %1:%2: %3")
                 .arg(bind.toString(), QString::number(scanPort), scan.errorString()));
        return 1;
    }
    // server.port() is printed rather than xferPort, so with --xfer-port 0 the line shows the port
    // the system picked.
    say(QStringLiteral("recsim listening on %1:%2").arg(bind.toString()).arg(server.port()));
    const QHostAddress broadcast = scan.broadcastAddress();
    say(QStringLiteral("recsim answers host scans on %1:%2%3")
            .arg(bind.toString())
            .arg(scan.port())
            .arg(broadcast.isNull() ? QString()
                                    : QStringLiteral(" and %1:%2").arg(broadcast.toString()).arg(scan.port())));
    // The listening lines print even with --quiet; only this line and the scan notices are
    // dropped.
    if (!options.quiet)
        say(QStringLiteral("recsim sends to %1:%2 as %3")
                .arg(options.target.toString())
                .arg(options.udpPort)
                .arg(hosts.join(QStringLiteral(", "))));

    // Refused transfers are errors, so they print even with --quiet.
    QObject::connect(&server, &UpdateServer::requestRefused, &app, [](const QString &peer, const QString &reason) {
        fail(QStringLiteral("refused a transfer request from %1: %2").arg(peer, reason));
    });
    // options and hosts are captured by reference; both live in main's frame until app.exec()
    // returns, which outlasts every emission.
    QObject::connect(&scan, &ScanResponder::helloAnswered, &app, [&options, &hosts](const QString &asker) {
        if (!options.quiet)
            say(QStringLiteral("recsim answered a host scan from %1 as %2")
                    .arg(asker, hosts.join(QStringLiteral(", "))));
    });
    SignalWatcher signalWatcher;
    // stopRequested quits the event loop whatever its int argument.
    QObject::connect(&signalWatcher, &SignalWatcher::stopRequested, &app, [](int) { QCoreApplication::quit(); });

    // Built even when nothing plays, but started only with --scenario.
    ScenarioPlayer player(scenario, options, server);
    if (playing) {
        // The last file may still be on its way: quit once every transfer has ended.
        QObject::connect(&player, &ScenarioPlayer::finished, &app, [&server] {
            // With no connection open the program quits now; otherwise the idle signal quits it
            // when the last transfer ends.
            if (server.isIdle())
                QCoreApplication::quit();
            QObject::connect(&server, &UpdateServer::idle, &QCoreApplication::quit);
        });
        player.start();
    }
    // quit() makes exec() return 0, whether it came from the finished path or from stopRequested.
    return app.exec();
}
