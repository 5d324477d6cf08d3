// Pictures of the operator's windows for the README and for a look before a
// release: the main window with a dive in its sign mirror and the hosts window,
// in English and French, and each board window with the page a recsim scenario
// leaves in it. Runs without a display; nothing is sent anywhere.
//
//   screenshots OUTPUT_FOLDER SCENARIO
#include "Recorder.h"
#include "ScenarioLoader.h"
#include "app/MainControls.h"
#include "app/TDM.h"
#include "base/Clock.h"
#include "base/LumenError.h"
#include "gui/BoardWindow.h"
#include "gui/TfrmHosts.h"
#include "gui/TfrmMain.h"
#include "gui/Windows.h"
#include "pages/Board.h"
#include "pages/Boards.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

bool save(const QImage &image, const QString &folder, const QString &name)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!image.save(path)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The window's client area under a plain title bar holding its caption, as a
// desktop would frame it.
QImage framed(QWidget &window)
{
    QApplication::processEvents();
    const QPixmap client = window.grab();
    const int bar = 28;
    QImage image(client.width(), client.height() + bar, QImage::Format_RGB32);
    image.fill(QColor(0xde, 0xde, 0xde));
    QPainter painter(&image);
    QFont font = window.font();
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x30, 0x30, 0x30));
    painter.drawText(QRect(10, 0, client.width() - 20, bar), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    painter.drawPixmap(0, bar, client);
    return image;
}

// Lets the output tick take what waits, as it would for the sign: the sign
// mirror then shows it.
void drain(TDM &dm)
{
    if (dm.outputQueue().isEmpty())
        return;
    QEventLoop loop;
    QObject::connect(&dm.signOutput(), &SignOutput::drained, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
}

// Plays the scenario's updates and clock messages into the core as the intake
// would hand them on, and keeps the last page each board window showed, and the
// main window in both languages with the last dive in its sign mirror.
bool playScenario(TDM &dm, Windows &windows, const Scenario &scenario, QMap<QString, QImage> &pictures)
{
    QList<Recorder> recorders;
    for (const RecorderConfig &config : scenario.recorders)
        recorders.append(Recorder(config));
    const QString updateFile = dm.state().dataFolder() + QStringLiteral("Xfer/Update.txt");
    for (const ScenarioStep &step : scenario.steps) {
        Recorder &recorder = recorders[step.recorder];
        try {
            if (step.kind == ScenarioStep::Kind::Board) {
                const QByteArray content = UpdateFileBuilder::fileBytes(recorder.updateContent(step));
                QFile file(updateFile);
                if (!file.open(QIODevice::WriteOnly))
                    return false;
                file.write(content);
                file.close();
                dm.updates().DoUpdate(content);
            } else if (step.kind == ScenarioStep::Kind::Clock) {
                const QTime start = step.clockIn ? Clock::currentTime().addSecs(*step.clockIn) : step.clockAt;
                dm.updates().DoClock(QString::fromUtf8(recorder.clockMessage(start, step.caption)).trimmed());
            }
        } catch (const LumenError &error) {
            std::fprintf(stderr, "screenshots: %s\n", qPrintable(error.text()));
        }
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<BoardWindow *>(widget);
            if (window && window->isVisible() && !window->board().preview().isEmpty())
                pictures[window->objectName()] = framed(*window);
        }
        const Board *dive = dm.boards().board(BoardId::Individual);
        if (dive->isOpen() && !dive->preview().isEmpty()) {
            drain(dm);
            pictures[QStringLiteral("main-en")] = framed(windows.main());
            dm.localisation().setLanguage(InterfaceLanguage::French);
            pictures[QStringLiteral("main-fr")] = framed(windows.main());
            dm.localisation().setLanguage(InterfaceLanguage::English);
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen, on a laptop's screen: the windows open at the size they have there.
    QTemporaryDir platform;
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (chosen.isEmpty() || chosen == "offscreen") {
        QFile screens(platform.filePath(QStringLiteral("screens.json")));
        if (screens.open(QIODevice::WriteOnly)) {
            screens.write(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            screens.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: screenshots OUTPUT_FOLDER SCENARIO\n");
        return 2;
    }
    const QString output = arguments.at(1);
    ScenarioLoader loader;
    if (!loader.loadFile(arguments.at(2))) {
        std::fprintf(stderr, "screenshots: %s\n", qPrintable(loader.errorString()));
        return 2;
    }
    QDir().mkpath(output);

    QTemporaryDir work;
    StartOptions options;
    options.dataDir = work.filePath(QStringLiteral("data"));
    options.programDir = QCoreApplication::applicationDirPath();
    options.udpPort = 0;
    options.xferPort = 0;
    options.scanPort = 0;
    options.replyPort = 0;
    QDir().mkpath(options.dataDir);
    QFile ini(options.dataDir + QStringLiteral("/Lumenboard.ini"));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[General]\nLanguage=1\nDisplayFont=5\nHalf=+\n");
    ini.close();

    TDM dm(options);
    try {
        dm.startUp();
    } catch (const LumenError &error) {
        std::fprintf(stderr, "screenshots: %s\n", qPrintable(error.text()));
        return 1;
    }
    bool ok = true;
    {
        MainControls controls(dm);
        Windows windows(dm, controls);
        windows.show();
        // A quick tick: the scenario's pages reach the sign mirror sooner.
        dm.signOutput().setOutputInterval(MainControls::IntervalMin);
        windows.hosts().show();
        ok &= save(framed(windows.hosts()), output, QStringLiteral("hosts-en"));
        dm.localisation().setLanguage(InterfaceLanguage::French);
        ok &= save(framed(windows.hosts()), output, QStringLiteral("hosts-fr"));
        windows.hosts().hide();
        dm.localisation().setLanguage(InterfaceLanguage::English);

        QMap<QString, QImage> pictures;
        ok &= playScenario(dm, windows, loader.scenario(), pictures);
        for (const QString &name : {QStringLiteral("main-en"), QStringLiteral("main-fr")}) {
            if (!pictures.contains(name)) {
                std::fprintf(stderr, "screenshots: the scenario never showed an individual dive\n");
                ok = false;
                continue;
            }
            ok &= save(pictures.value(name), output, name);
        }
        for (const auto &window : windows.boards()) {
            const QString name = window->objectName();
            if (!pictures.contains(name)) {
                std::fprintf(stderr, "screenshots: the scenario never showed %s\n", qPrintable(name));
                ok = false;
                continue;
            }
            ok &= save(pictures.value(name), output, QStringLiteral("board-") + name);
        }
    }
    dm.shutDown();
    return ok ? 0 : 1;
}
