#include "LiveView.h"

#include "BoardJson.h"
#include "BoundedTcpServer.h"
#include "LiveClients.h"
#include "base/PortHolder.h"
#include "display/SignModel.h"

#include <QFile>
#include <QWebSocket>

namespace {

// Room for a few hundred viewers and their page loads; a request is a few hundred bytes.
constexpr int MaximumConnections = LiveView::MaximumViewers + 100;
constexpr qint64 MaximumRequestBytes = 16 * 1024;
// The sign's clock runs on without packets: the minute is checked every second.
constexpr int ClockCheckMs = 1000;

QByteArray page()
{
    QFile file(QStringLiteral(":/web/page/index.html"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QHttpServerResponse answer(const QByteArray &mimeType, const QByteArray &body)
{
    QHttpServerResponse response(mimeType, body);
    response.setHeader("Cache-Control", "no-store");
    response.setHeader("X-Content-Type-Options", "nosniff");
    return response;
}

} // namespace

LiveView::LiveView(const SignModel &model, const SharedState &settings, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_settings(settings)
    , m_clients(new LiveClients(MaximumViewers, this))
{
    const QByteArray html = page();
    m_http.route(QStringLiteral("/"), QHttpServerRequest::Method::Get | QHttpServerRequest::Method::Head,
                 [html] { return answer("text/html; charset=utf-8", html); });
    m_http.route(QStringLiteral("/board.json"), QHttpServerRequest::Method::Get | QHttpServerRequest::Method::Head,
                 [this] { return answer("application/json", board()); });
    // Qt upgrades only a request that a route handles without answering it.
    m_http.route(QStringLiteral("/live"), [](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) != 0)
            responder.write(QByteArray("WebSocket only\n"), "text/plain",
                            QHttpServerResponder::StatusCode::UpgradeRequired);
    });
    connect(&m_http, &QHttpServer::newWebSocketConnection, this, &LiveView::acceptWebSockets);
    // Queued: the output tick sends its packet first, the viewers are served after.
    connect(&model, &SignModel::changed, this, &LiveView::publish, Qt::QueuedConnection);
    connect(&m_clockTimer, &QTimer::timeout, this, &LiveView::publish);
    m_published = board();
}

LiveView::~LiveView() = default;

bool LiveView::listen(const QHostAddress &address, quint16 port)
{
    auto *tcp = new BoundedTcpServer(MaximumConnections, MaximumRequestBytes);
    if (!tcp->listen(address, port)) {
        m_error = tcp->serverError() == QAbstractSocket::AddressInUseError
            ? PortHolder::inUse(PortHolder::Protocol::Tcp, port)
            : tcp->errorString();
        delete tcp;
        return false;
    }
    m_tcp = tcp;
    m_http.bind(tcp);
    m_clockTimer.start(ClockCheckMs);
    return true;
}

quint16 LiveView::port() const
{
    return m_tcp ? m_tcp->serverPort() : 0;
}

int LiveView::viewers() const
{
    return m_clients->count();
}

QByteArray LiveView::board() const
{
    return BoardJson::build(m_model.state(), m_settings, QTime::currentTime());
}

void LiveView::publish()
{
    const QByteArray now = board();
    if (now == m_published)
        return;
    m_published = now;
    m_clients->broadcast(QString::fromUtf8(now));
    emit published();
}

void LiveView::acceptWebSockets()
{
    while (m_http.hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = m_http.nextPendingWebSocketConnection();
        if (socket->requestUrl().path() != QLatin1String("/live")) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("only /live"));
            socket.release()->deleteLater();
            continue;
        }
        m_clients->add(socket.release(), QString::fromUtf8(m_published));
    }
}
