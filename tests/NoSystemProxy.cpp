// Linked into every test. Tests talk to loopback only; looking up the system's proxy settings runs
// libproxy, which is not ours, is never needed here, and is not safe when two threads ask at once.
#include <QCoreApplication>
#include <QNetworkProxyFactory>

namespace {

void noSystemProxy()
{
    QNetworkProxyFactory::setUseSystemConfiguration(false);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(noSystemProxy)
