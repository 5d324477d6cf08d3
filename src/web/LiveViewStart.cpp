#include "LiveViewStart.h"

#include "app/TDM.h"

#include <QNetworkInterface>
#include <cstdio>

namespace {

// The address to give out: the one bound, or with every interface the sign's side of the machine,
// else the first address the venue can reach.
QString shownHost(const QHostAddress &bound, const QString &localIp)
{
    if (bound != QHostAddress::Any && bound != QHostAddress::AnyIPv4 && bound != QHostAddress::AnyIPv6)
        return bound.protocol() == QAbstractSocket::IPv6Protocol ? u'[' + bound.toString() + u']' : bound.toString();
    if (!localIp.isEmpty())
        return localIp;
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return QStringLiteral("localhost");
}

// The command line's address, or every interface when it gave none.
QHostAddress boundAddress(const StartOptions &options)
{
    return options.webBind.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(options.webBind);
}

} // namespace

QString liveViewUrl(TDM &dm, quint16 port)
{
    return QStringLiteral("http://%1:%2/").arg(shownHost(boundAddress(dm.options()), dm.state().LocalIP)).arg(port);
}

OpenedLiveView openLiveView(TDM &dm, quint16 port)
{
    const StartOptions &options = dm.options();
    auto view = std::make_unique<LiveView>(dm.signModel(), dm.state(), WebOrigins::parse(options.webOrigins).origins);
    if (!view->listen(boundAddress(options), port)) {
        //% "The live view cannot listen on %1 port %2: %3"
        const QString error = qtTrId("IDS_3800")
                                  .arg(options.webBind.isEmpty() ? QStringLiteral("*") : options.webBind)
                                  .arg(port)
                                  .arg(view->errorString());
        dm.errors().report(error);
        return {nullptr, error};
    }
    return {std::move(view), {}};
}

OpenedLiveView startLiveView(TDM &dm)
{
    if (dm.options().webPort < 0)
        return {};
    OpenedLiveView opened = openLiveView(dm, quint16(dm.options().webPort));
    if (!opened.view)
        return opened;
    //% "Live view at %1"
    std::printf("%s\n", qtTrId("IDS_3801").arg(liveViewUrl(dm, opened.view->port())).toUtf8().constData());
    std::fflush(stdout);
    return opened;
}
