/*
 * Runs a private X display for window tests: start checks the needed tools, launches Xvfb, reads
 * the display number it chose, then starts openbox and waits until it manages the root window.
 * Every query runs an X tool in a child process whose environment points at that display and
 * parses its text output: window ids from xprop, geometry from xwininfo, names and visible windows
 * from xdotool. The destructor stops the window manager before the server.
 */
#include "XSession.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

constexpr int StartMs = 20000;

// Collects every 0x-prefixed number in the order printed, so list properties keep xprop's order.
QList<quint32> windowIds(const QByteArray &text)
{
    QList<quint32> ids;
    static const QRegularExpression hex(QStringLiteral("0x([0-9a-fA-F]+)"));
    for (auto it = hex.globalMatch(QString::fromLatin1(text)); it.hasNext();)
        ids.append(it.next().captured(1).toUInt(nullptr, 16));
    return ids;
}

// Finds "label:" followed by a signed integer, as in "Width: 640"; a missing label gives 0, so
// absent lines shrink the rectangle toward empty.
int number(const QByteArray &text, const char *label)
{
    static const QString pattern = QStringLiteral("%1:\\s*(-?\\d+)");
    const auto match = QRegularExpression(pattern.arg(QLatin1String(label))).match(QString::fromLatin1(text));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Asks the process to end first and kills it after five seconds; the last wait reaps it either
// way.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(5000);
}

} // namespace

XSession::~XSession()
{
    stop(m_manager);
    stop(m_server);
}

QString XSession::start(QSize screen)
{
    const QList<std::pair<const char *, const char *>> needed{{"Xvfb", "xvfb"},
                                                              {"openbox", "openbox"},
                                                              {"xprop", "x11-utils"},
                                                              {"xwininfo", "x11-utils"},
                                                              {"xdotool", "xdotool"}};
    // A missing tool ends start with a message naming it, before anything is launched.
    for (const auto &[program, package] : needed) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            return QStringLiteral("%1 is not installed (Debian package %2; scripts/install-deps installs it)")
                .arg(QLatin1String(program), QLatin1String(package));
    }
    m_screen = screen;
    // The server picks a free display and prints its number.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp")});
    // Xvfb, started with -displayfd 1, writes the number it picked and a newline on stdout;
    // reading stops at the newline or after 20 s without output.
    QByteArray number;
    while (!number.contains('\n') && m_server.waitForReadyRead(StartMs))
        number += m_server.readAllStandardOutput();
    if (!number.contains('\n'))
        return QStringLiteral("Xvfb did not start: %1").arg(QString::fromLocal8Bit(m_server.readAllStandardError()));
    m_display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());

    m_manager.setProcessEnvironment(environment());
    m_manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    // openbox counts as running once the root window carries _NET_SUPPORTING_WM_CHECK; xprop
    // prints "window id" only when that property is set.
    const bool managing = QTest::qWaitFor(
        [this] {
            return run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains("window id");
        },
        StartMs);
    if (!managing)
        return QStringLiteral("openbox did not start on %1: %2")
            .arg(m_display, QString::fromLocal8Bit(m_manager.readAllStandardError()));
    return {};
}

QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    // Without WAYLAND_DISPLAY a Qt program started with this environment does not pick a Wayland
    // session over the X display.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Chosen by the program itself, as on a desktop.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

QByteArray XSession::run(const QString &tool, const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(tool, arguments);
    // A tool that hangs, crashes or fails gives an empty result, which callers read as nothing
    // found.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

bool XSession::succeeds(const QString &tool, const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(tool, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

quint32 XSession::activeWindow() const
{
    const QList<quint32> ids
        = windowIds(run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}));
    return ids.isEmpty() ? 0 : ids.first();
}

QString XSession::name(quint32 window) const
{
    return QString::fromUtf8(run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(window)}))
        .trimmed();
}

QList<quint32> XSession::visible(const QString &pattern) const
{
    QList<quint32> ids;
    const QByteArray found
        = run(QStringLiteral("xdotool"),
              {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern});
    for (const QByteArray &line : found.split('\n')) {
        if (!line.trimmed().isEmpty())
            ids.append(line.trimmed().toUInt());
    }
    return ids;
}

QList<quint32> XSession::stacking() const
{
    return windowIds(
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}));
}

QRect XSession::frame(quint32 window) const
{
    const QString id = QString::number(window);
    const QByteArray info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    if (info.isEmpty())
        return {};
    // The client area from xwininfo; a missing field reads as 0.
    const QRect client(number(info, "Absolute upper-left X"), number(info, "Absolute upper-left Y"),
                       number(info, "Width"), number(info, "Height"));
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QByteArray extents
        = run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QList<QByteArray> values = extents.mid(extents.indexOf('=') + 1).split(',');
    if (!extents.contains('=') || values.size() != 4)
        return client;
    // QMargins takes left, top, right, bottom while the property lists left, right, top, bottom:
    // "= 1, 1, 22, 4" gives QMargins(1, 22, 1, 4).
    return client.marginsAdded(QMargins(values.at(0).trimmed().toInt(), values.at(2).trimmed().toInt(),
                                        values.at(1).trimmed().toInt(), values.at(3).trimmed().toInt()));
}

bool XSession::drag(quint32 window, QPoint by) const
{
    const QRect outer = frame(window);
    if (outer.isEmpty())
        return false;
    // A point of the title bar, clear of its buttons.
    const QPoint grip = outer.topLeft() + QPoint(outer.width() / 3, 8);
    const auto at = [](QPoint point) { return QStringList{QString::number(point.x()), QString::number(point.y())}; };
    QStringList steps{QStringLiteral("mousemove")};
    steps << at(grip) << QStringLiteral("mousedown") << QStringLiteral("1");
    // The pointer moves in four 0.1-second steps of a quarter of by each, so the window manager
    // sees a drag rather than a jump; with by (40, 0) x goes grip+10, +20, +30, +40.
    for (int step = 1; step <= 4; ++step)
        steps << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mousemove")
              << at(grip + by * step / 4);
    steps << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup") << QStringLiteral("1");
    return succeeds(QStringLiteral("xdotool"), steps);
}
