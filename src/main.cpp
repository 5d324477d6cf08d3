#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/LineReader.h"
#include "app/MainControls.h"
#include "app/StartBanner.h"
#include "app/StartLanguage.h"
#include "app/TDM.h"
#include "base/Clock.h"
#include "base/LumenError.h"
#include "gui/DisplayChoice.h"
#include "gui/LiveViewPanel.h"
#include "gui/StartUpError.h"
#include "gui/TfrmMain.h"
#include "gui/Windows.h"
#include "web/LiveViewServer.h"

#include <QApplication>
#include <QNetworkProxyFactory>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2];

void onSignal(int)
{
    const char byte = 1;
    (void)::write(signalPipe[1], &byte, 1);
}

// SIGTERM, SIGINT and SIGHUP (the terminal or the session gone) end the event loop, so the orderly
// shut-down runs. Returns what tells of each signal, or nothing when signals cannot be watched.
QSocketNotifier *quitOnSignals(QCoreApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return nullptr;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        (void)::read(signalPipe[0], &byte, 1); // one signal, one activation
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
    return notifier;
}

void printReport(const QString &text)
{
    std::fprintf(stderr, "lumenboard: %s\n", text.toUtf8().constData());
    std::fflush(stderr);
}

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

enum class NoWindows { Asked, NoDisplay, Unreachable };

struct Application
{
    std::unique_ptr<QCoreApplication> app;
    std::optional<NoWindows> noWindows; // empty: with windows
};

// With windows when a display can be opened.
Application makeApplication(int &argc, char *argv[], bool headless)
{
    if (headless)
        return {std::make_unique<QCoreApplication>(argc, argv), NoWindows::Asked};
    const DisplayChoice choice = DisplayChoice::fromEnvironment();
    if (choice.noDisplay())
        return {std::make_unique<QCoreApplication>(argc, argv), NoWindows::NoDisplay};
    qputenv("QT_QPA_PLATFORM", choice.platforms());
    Application made{std::make_unique<QApplication>(argc, argv), std::nullopt};
    if (!choice.userChosen())
        qunsetenv("QT_QPA_PLATFORM"); // the programs we start choose for themselves
    if (choice.unreachable(QGuiApplication::platformName()))
        made.noWindows = NoWindows::Unreachable;
    return made;
}

QString noWindowsText(NoWindows why)
{
    if (why == NoWindows::Unreachable) {
        //% "The display \"%1\" cannot be opened: running without windows."
        return qtTrId("IDS_3701").arg(qEnvironmentVariable("WAYLAND_DISPLAY", qEnvironmentVariable("DISPLAY")));
    }
    //% "No display to open windows on (neither DISPLAY nor WAYLAND_DISPLAY is "
    //% "set): running without windows."
    return qtTrId("IDS_3700");
}

// Help, version or a usage error, told in the language of the run: the settings file of the data folder
// named on the line decides it.
int answerCommandLine(int &argc, char *argv[], const QStringList &arguments, const ParsedCommandLine &parsed)
{
    const QCoreApplication app(argc, argv);
    Localisation localisation;
    const InterfaceLanguage language = startLanguage(parsed.dataDir);
    localisation.setLanguage(language);
    if (parsed.help) {
        const QString help = commandLineHelp(arguments, QCoreApplication::applicationDirPath(), language);
        std::fputs(help.toUtf8().constData(), stdout);
    }
    if (!parsed.output.isEmpty())
        std::fputs(parsed.output.toUtf8().constData(), stdout);
    if (parsed.error)
        printReport(parsed.error());
    return parsed.exitCode;
}

} // namespace

int main(int argc, char *argv[])
{
    // A closed descriptor 0 would be taken by the event loop's own files, and the
    // console would read it.
    LineReader::guardStandardDescriptors();
    // Read before any application object: help, version and usage errors need no
    // display.
    const QStringList arguments = argumentList(argc, argv);
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (!parsed.line)
        return answerCommandLine(argc, argv, arguments, parsed);
    const CommandLine &line = *parsed.line;
    Clock::startFromEnvironment();

    const Application made = makeApplication(argc, argv, line.headless);
    QCoreApplication *app = made.app.get();
    const bool withWindows = !made.noWindows;
    // The recorders and the sign are LAN peers: the system's proxy settings are
    // never wanted, nor their look-up.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    app->setApplicationName(QStringLiteral("Lumenboard"));
    app->setApplicationVersion(TDM::ObtainVersionInfo());

    // Before anything is printed: whoever read a line may stop the program at
    // once.
    QSocketNotifier *signalled = quitOnSignals(*app);
    TDM dm(line);
    // A second signal during the shut-down's wait for the sign ends that wait.
    if (signalled)
        QObject::connect(signalled, &QSocketNotifier::activated, &dm, &TDM::abandonOutput);
    QObject::connect(&dm.errors(), &ErrorReport::reported, &printReport);
    if (withWindows) {
        if (!StartUpError::startUp(dm))
            return 1;
    } else {
        try {
            dm.startUp();
        } catch (const LumenError &error) {
            printReport(error.text());
            return 1;
        }
        if (made.noWindows != NoWindows::Asked)
            printReport(noWindowsText(*made.noWindows));
    }
    std::printf("Lumenboard v %s\n", qPrintable(dm.state().versionText()));
    // The bound port, for whoever started the program with --udp-port 0.
    std::printf("Lumenboard listening on 0.0.0.0:%u\n", unsigned(dm.listener().port()));
    std::fflush(stdout);
    LiveViewServer liveView(dm.options(), dm.signModel(), dm.state(), dm.errors(), &dm.competitionFeed());
    liveView.startAsAsked();

    // The main window's controls; without windows the console drives them.
    MainControls controls(dm);
    std::unique_ptr<Windows> windows;
    std::unique_ptr<Console> console;
    if (withWindows) {
        windows = std::make_unique<Windows>(dm, controls); // the main window applies the stored settings
        // The "Live view" box ticks itself and stops the view when the operator unticks it.
        windows->main().liveView().adopt(liveView);
    } else {
        controls.applyStoredSettings();
    }
    if (line.initialise)
        controls.initialiseSign();
    for (const QString &text : startBanner(dm))
        printReport(text);
    if (windows) {
        windows->show();
    } else {
        console = std::make_unique<Console>(dm, controls);
        QObject::connect(console.get(), &Console::quitRequested, app, &QCoreApplication::quit);
        console->start();
    }

    // Closing the main window ends the loop as SIGTERM does; the shut-down below
    // is the same for both.
    app->exec();

    console.reset();
    windows.reset();
    dm.finishOutput();
    try {
        dm.shutDown();
    } catch (const LumenError &error) {
        printReport(error.text());
        return 1;
    }
    return 0;
}
