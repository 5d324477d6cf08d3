/*
 * Wraps LiveView behind the LiveViewService interface. start() builds a fresh LiveView for the
 * configured bind address and origins, keeps it only if it listens, and otherwise records and
 * reports a translated error. stop() drops the view and clears the error. url() derives the
 * address to hand out from the bind address, the shared state's local IP or the machine's
 * interfaces.
 */
#include "LiveViewServer.h"

#include "app/StartOptions.h"
#include "base/ErrorReport.h"
#include "base/SharedState.h"
#include "sign/SignModel.h"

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
    // With every interface bound and no local IP known, this takes the first non-loopback IPv4
    // address; with none, "localhost".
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

LiveViewServer::LiveViewServer(const StartOptions &options, const SignModel &sign, const SharedState &state,
                               ErrorReport &errors, const EventSource *events, QObject *parent)
    : LiveViewService(parent)
    , m_options(options)
    , m_sign(sign)
    , m_state(state)
    , m_errors(errors)
    , m_events(events)
{
}

LiveViewServer::~LiveViewServer() = default;

void LiveViewServer::startAsAsked()
{
    // A negative port means the view was not asked for. A failed start returns without printing,
    // since start() has already reported.
    if (m_options.webPort < 0 || !start(quint16(m_options.webPort)))
        return;
    //% "Live view at %1"
    std::printf("%s\n", qtTrId("IDS_3801").arg(url()).toUtf8().constData());
    std::fflush(stdout);
}

bool LiveViewServer::start(quint16 port)
{
    // Origins are parsed again on every start, and each call builds a new view.
    auto view = std::make_unique<LiveView>(m_sign, m_state, m_events, WebOrigins::parse(m_options.webOrigins).origins);
    if (!view->listen(boundAddress(m_options), port)) {
        //% "The live view cannot listen on %1 port %2: %3"
        m_error = qtTrId("IDS_3800")
                      .arg(m_options.webBind.isEmpty() ? QStringLiteral("*") : m_options.webBind)
                      .arg(port)
                      .arg(view->errorString());
        m_errors.report(m_error);
        // On failure any view kept from an earlier start is dropped too, so isRunning() turns
        // false.
        m_view.reset();
        return false;
    }
    // The previous view, if any, is destroyed only after the new one has bound.
    m_view = std::move(view);
    m_error.clear();
    return true;
}

void LiveViewServer::stop()
{
    m_view.reset();
    m_error.clear();
}

quint16 LiveViewServer::port() const
{
    return m_view ? m_view->port() : 0;
}

QString LiveViewServer::url() const
{
    if (!m_view)
        return {};
    return QStringLiteral("http://%1:%2/")
        .arg(shownHost(boundAddress(m_options), m_state.localIP()))
        .arg(m_view->port());
}
