// signsim: a simulated LED sign. It accepts one packet per TCP connection, keeps string files,
// text files, clock and picture as the sign does, and shows each resulting frame.
#include "LogReplay.h"
#include "SignServer.h"
#include "SignSimulator.h"
#include "SignalWatcher.h"
#include "base/Clock.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QNetworkProxyFactory>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Loopback and LAN peers only: the system's proxy settings are never wanted, nor their look-up.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QCoreApplication::setApplicationName(QStringLiteral("signsim"));
    // The sign's clock runs with the program's when a test sets the hour.
    Clock::startFromEnvironment();

    // process() handles --help itself and ends the program on unknown options.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated LED sign: one packet per TCP connection; prints "
                                                    "the frame it shows after each packet."));
    parser.addHelpOption();
    // Port 0 lets the system choose; the listening message below reports the port actually bound.
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("TCP port; 0 (the default) picks a free one."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption bindOption(QStringLiteral("bind"),
                                        QStringLiteral("Address to listen on (default 127.0.0.1)."),
                                        QStringLiteral("ADDR"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption stateOption(QStringLiteral("state"),
                                         QStringLiteral("Write the sign's state as JSON after every packet."),
                                         QStringLiteral("FILE"));
    const QCommandLineOption pngOption(QStringLiteral("png"), QStringLiteral("Write the shown frame as PNG."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption quietOption(QStringLiteral("quiet"), QStringLiteral("Do not print frames."));
    const QCommandLineOption briefOption(QStringLiteral("brief"),
                                         QStringLiteral("Print a run of blank frames, or of frames that look like "
                                                        "the last one printed, as one line."));
    const QCommandLineOption colorOption(QStringLiteral("color"),
                                         QStringLiteral("24-bit colour escapes even when stdout is not a terminal."));
    // Replay takes the log path; --port and --bind are still checked below even though replay
    // never listens.
    const QCommandLineOption replayOption(QStringLiteral("replay"),
                                          QStringLiteral("Play a packet log instead of listening; prints each frame "
                                                         "(with --png DIR, one image per frame)."),
                                          QStringLiteral("LOG"));
    parser.addOptions(
        {portOption, bindOption, stateOption, pngOption, quietOption, briefOption, colorOption, replayOption});
    parser.process(app);

    // toUInt fails on text and negative numbers; the range check catches values it accepts above
    // 65535, such as 70000, before the cast to quint16 would wrap them.
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    const QHostAddress address(parser.value(bindOption));
    if (!portOk || port > 65535 || address.isNull()) {
        SignSimulator::print(stderr, QStringLiteral("signsim: bad --port or --bind\n"));
        // Exit status 2 for bad arguments, 1 when listening fails.
        return 2;
    }

    SimulatorOptions options;
    options.quiet = parser.isSet(quietOption);
    options.brief = parser.isSet(briefOption);
    // Colour is used when asked for or when stdout is a terminal; no option turns it off on a
    // terminal.
    options.colour = parser.isSet(colorOption) || ::isatty(STDOUT_FILENO);
    options.statePath = parser.value(stateOption);
    options.pngPath = parser.value(pngOption);

    if (parser.isSet(replayOption)) {
        // In replay the --png value goes to LogReplay separately, as the place for per-frame
        // images, so the simulator's single PNG path is cleared; no server is started.
        options.pngPath.clear();
        return LogReplay::run(parser.value(replayOption), parser.value(pngOption), options);
    }

    SignServer server;
    // --bind was checked above only for being a readable address; listening can still fail for a
    // port in use or an address not on this host.
    if (!server.listen(address, static_cast<quint16>(port))) {
        SignSimulator::print(stderr,
                             QStringLiteral("signsim: cannot listen on %1:%2: %3\n")
                                 .arg(address.toString(), QString::number(port), server.errorString()));
        return 1;
    }
    SignSimulator simulator(options);
    // Every packet the server hands on, in acceptance order, goes to handlePacket.
    QObject::connect(&server, &SignServer::packetReceived, &simulator, &SignSimulator::handlePacket);
    SignalWatcher signalWatcher;
    // The signal's int argument is ignored; any stop request ends the event loop, and the code
    // after exec still runs.
    QObject::connect(&signalWatcher, &SignalWatcher::stopRequested, &app, [](int) { QCoreApplication::quit(); });

    SignSimulator::print(
        stdout, QStringLiteral("signsim listening on %1:%2\n").arg(address.toString(), QString::number(server.port())));
    // Writes the state file and image once before any packet, so that they exist from the start
    // and show the power-on state.
    simulator.writeFiles();
    const int status = app.exec();
    // Prints the line of a brief run still open when the loop ended.
    simulator.finish();
    return status;
}
