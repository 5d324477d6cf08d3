#include "LiveViewStart.h"

#include "app/TDM.h"

#include <QNetworkInterface>
#include <cstdio>

namespace {

// The address to give out: the one bound, or with every interface the first the venue can reach.
QString shownHost(const QHostAddress &bound)
{
    if (bound != QHostAddress::Any && bound != QHostAddress::AnyIPv4 && bound != QHostAddress::AnyIPv6)
        return bound.protocol() == QAbstractSocket::IPv6Protocol ? u'[' + bound.toString() + u']' : bound.toString();
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return QStringLiteral("localhost");
}

} // namespace

std::unique_ptr<LiveView> startLiveView(TDM &dm)
{
    const StartOptions &options = dm.options();
    if (options.webPort < 0)
        return nullptr;
    const QHostAddress address
        = options.webBind.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(options.webBind);
    auto view = std::make_unique<LiveView>(dm.signModel(), dm.state());
    if (!view->listen(address, quint16(options.webPort))) {
        //% "The live view cannot listen on %1 port %2: %3"
        dm.errors().report(qtTrId("IDS_3800")
                               .arg(options.webBind.isEmpty() ? QStringLiteral("*") : options.webBind)
                               .arg(options.webPort)
                               .arg(view->errorString()));
        return nullptr;
    }
    const QString url = QStringLiteral("http://%1:%2/").arg(shownHost(address)).arg(view->port());
    //% "Live view at %1"
    std::printf("%s\n", qPrintable(qtTrId("IDS_3801").arg(url)));
    std::fflush(stdout);
    return view;
}
