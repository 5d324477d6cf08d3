// How soon the main window is up: from the start of main() to the main window
// exposed on the screen, with the data module started and every window created
// hidden, as the program starts. Runs offscreen unless a platform is named.
#include "app/MainControls.h"
#include "app/TDM.h"
#include "gui/TfrmMain.h"
#include "gui/Windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 application = clock.elapsed();

    QTemporaryDir work;
    StartOptions options;
    options.dataDir = work.filePath(QStringLiteral("data"));
    options.programDir = QStringLiteral(LUMENBOARD_SOURCE_DIR);
    options.udpPort = 0;
    options.xferPort = 0;
    options.scanPort = 0;
    options.replyPort = 0;
    TDM dm(options);
    dm.startUp();
    const qint64 dataModule = clock.elapsed();

    MainControls controls(dm);
    auto windows = std::make_unique<Windows>(dm, controls);
    const qint64 created = clock.elapsed();
    windows->show();
    while (!windows->main().windowHandle() || !windows->main().windowHandle()->isExposed())
        app.processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 up = clock.elapsed();

    std::printf("main window up %lld ms after the start of main() (%s): "
                "QApplication %lld ms, data module %lld ms, "
                "%zu windows created hidden %lld ms, shown %lld ms\n",
                up, qPrintable(QGuiApplication::platformName()), application, dataModule - application,
                windows->boards().size() + 2, created - dataModule, up - created);
    windows.reset();
    dm.shutDown();
    return 0;
}
