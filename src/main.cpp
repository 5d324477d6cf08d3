#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/LineReader.h"
#include "app/MainControls.h"
#include "app/StartBanner.h"
#include "app/TDM.h"
#include "base/LumenError.h"
#include "web/LiveViewStart.h"

#include <QCoreApplication>
#include <QNetworkProxyFactory>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2];

void onSignal(int)
{
    const char byte = 1;
    (void)::write(signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT end the event loop, so the orderly shut-down runs.
void quitOnSignals(QCoreApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void printReport(const QString &text)
{
    std::fprintf(stderr, "lumenboard: %s\n", qPrintable(text));
    std::fflush(stderr);
}

} // namespace

int main(int argc, char *argv[])
{
    // A closed descriptor 0 would be taken by the event loop's own files, and the console would read it.
    LineReader::guardStandardDescriptors();
    QCoreApplication app(argc, argv);
    // The recorders and the sign are LAN peers: the system's proxy settings are never wanted, nor their look-up.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    app.setApplicationName(QStringLiteral("Lumenboard"));
    app.setApplicationVersion(TDM::ObtainVersionInfo());

    const ParsedCommandLine parsed = parseCommandLine(app.arguments());
    if (!parsed.output.isEmpty())
        std::fputs(qPrintable(parsed.output), stdout);
    if (!parsed.error.isEmpty())
        printReport(parsed.error);
    if (!parsed.line)
        return parsed.exitCode;
    const std::optional<CommandLine> &line = parsed.line;

    // Before anything is printed: whoever read a line may stop the program at once.
    quitOnSignals(app);
    TDM dm(line->options);
    QObject::connect(&dm.errors(), &ErrorReport::reported, &printReport);
    try {
        dm.DataModuleCreate();
    } catch (const LumenError &error) {
        printReport(error.text());
        return 1;
    }
    std::printf("Lumenboard v %s\n", qPrintable(dm.state().VersionText));
    // The bound port, for whoever started the program with --udp-port 0.
    std::printf("Lumenboard listening on 0.0.0.0:%u\n", unsigned(dm.listener().port()));
    std::fflush(stdout);
    const std::unique_ptr<LiveView> liveView = startLiveView(dm);

    // The main window's controls; without windows the console drives them.
    MainControls controls(dm);
    controls.FormCreate();
    if (line->initialise)
        controls.SpTBXInitialiseClick();
    for (const QString &text : startBanner(dm))
        printReport(text);
    Console console(dm, controls);
    QObject::connect(&console, &Console::quitRequested, &app, &QCoreApplication::quit);
    console.start();

    app.exec();

    try {
        dm.DataModuleDestroy();
    } catch (const LumenError &error) {
        printReport(error.text());
        return 1;
    }
    return 0;
}
