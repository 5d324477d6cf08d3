#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Headless Chromium for the tests of the web pages: kept on the page it is given, bounded in time.
namespace HeadlessChromium {

// Chromium starts slowly on a loaded machine; it is still bounded.
constexpr int WaitMs = 100000;

// The installed browser; empty when there is none, and the test skips.
QString program();
// What every run takes, its profile in profileFolder; the page's address and the run's own options follow.
QStringList arguments(const QString &profileFolder);
// Runs Chromium to its end while this event loop keeps serving the page; false when it failed or hung.
bool run(const QString &program, const QStringList &arguments, const QString &workingFolder, QByteArray *output);

} // namespace HeadlessChromium
