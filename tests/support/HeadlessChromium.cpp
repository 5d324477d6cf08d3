/*
 * Finds the chromium executable on PATH, builds the fixed command line that keeps it offline apart
 * from the page, and runs one invocation to completion under a time bound. run waits through a
 * QSignalSpy rather than waitForFinished, so the calling thread's event loop keeps turning and a
 * page served from that same thread stays reachable while the browser loads it.
 */
#include "HeadlessChromium.h"

#include <QDebug>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

namespace HeadlessChromium {

QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

QStringList arguments(const QString &profileFolder)
{
    // The machine's network refuses what Chromium would fetch on its own: these keep it on the page.
    return {QStringLiteral("--headless"),
            QStringLiteral("--no-sandbox"),
            QStringLiteral("--disable-gpu"),
            QStringLiteral("--disable-quic"),
            QStringLiteral("--no-first-run"),
            QStringLiteral("--disable-background-networking"),
            QStringLiteral("--disable-component-update"),
            QStringLiteral("--disable-sync"),
            QStringLiteral("--no-proxy-server"),
            QStringLiteral("--force-device-scale-factor=1"),
            QStringLiteral("--user-data-dir=") + profileFolder};
}

bool run(const QString &program, const QStringList &arguments, const QString &workingFolder, QByteArray *output)
{
    QProcess chromium;
    chromium.setWorkingDirectory(workingFolder);
    QSignalSpy finished(&chromium, &QProcess::finished);
    chromium.start(program, arguments);
    // On a hang the process is killed and reaped for up to five seconds, so no browser outlives
    // the test; only the last 2000 bytes of stderr are logged.
    if (!finished.wait(WaitMs)) {
        qWarning() << "chromium did not finish:" << chromium.readAllStandardError().right(2000);
        chromium.kill();
        chromium.waitForFinished(5000);
        return false;
    }
    if (chromium.exitStatus() != QProcess::NormalExit || chromium.exitCode() != 0) {
        qWarning() << "chromium failed:" << chromium.exitCode() << chromium.readAllStandardError().right(2000);
        return false;
    }
    if (output)
        *output = chromium.readAllStandardOutput();
    return true;
}

} // namespace HeadlessChromium
