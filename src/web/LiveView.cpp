/*
 * Serves a read-only live view over HTTP: two HTML pages from Qt resources, the board as JSON, and
 * WebSockets that push the board (and, with an event source, the competition) to browsers. The
 * constructor only registers routes on the QHttpServer. listen() binds a BoundedTcpServer that
 * reports to the shared WarningGate, and starts the once-a-second clock timer. SignModel changes
 * arrive queued at publish(), which rebuilds the board JSON and hands it to LiveClients.
 * EventSource changes are merged through m_eventDue, so a burst of them produces a single
 * publishEvent().
 */
#include "LiveView.h"

#include "Answers.h"
#include "BoardJson.h"
#include "BoundedTcpServer.h"
#include "LiveClients.h"
#include "app/ConsoleCommand.h"
#include "app/EventSource.h"
#include "base/Clock.h"
#include "base/PortHolder.h"
#include "sign/SignModel.h"

#include <QFile>
#include <QJsonDocument>
#include <QWebSocket>

#include <utility>

namespace {

// The sign's clock runs on without packets: the minute is checked every second.
constexpr int ClockCheckMs = 1000;

using Method = QHttpServerRequest::Method;
using Status = QHttpServerResponder::StatusCode;

// Reads a page compiled into the resources under ":/web/page/". A missing resource yields an empty
// array, which is then served as an empty page instead of failing construction.
QByteArray page(const QString &name)
{
    QFile file(QStringLiteral(":/web/page/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The methods each path takes; a path not here is not served.
QByteArray allowed(const QString &path, bool events)
{
    // Must match the routes the constructor registers. The missing handler uses this list to tell
    // a wrong method (405 with this Allow list) from an unknown path (404).
    if (path == QLatin1String("/") || path == QLatin1String("/board.json") || path == QLatin1String("/overlay"))
        return "GET, HEAD";
    // /live only upgrades from GET, so HEAD is not offered for it.
    if (path == QLatin1String("/live"))
        return "GET";
    // The event paths are listed only when an event source exists, because their routes exist only
    // then; without one they answer 404.
    if (events && path == QLatin1String("/event.json"))
        return "GET, HEAD";
    if (events && path == QLatin1String("/event"))
        return "GET";
    return {};
}

} // namespace

// Passes a null event source, so /event.json and /event are never routed and event() stays empty.
LiveView::LiveView(const SignModel &model, const SharedState &settings, const WebOrigins &origins,
                   const ConnectionLimits &limits, QObject *parent)
    : LiveView(model, settings, nullptr, origins, limits, parent)
{
}

LiveView::LiveView(const SignModel &model, const SharedState &settings, const EventSource *events,
                   const WebOrigins &origins, const ConnectionLimits &limits, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_settings(settings)
    , m_origins(origins)
    , m_limits(limits)
    , m_clients(new LiveClients(MaximumViewers, this))
    , m_events(events)
    , m_eventClients(new LiveClients(MaximumViewers, this))
{
    // Each page's HTML and its content policy are computed once here and captured by value, so
    // every request serves the same bytes without reopening the resource.
    for (const auto &[path, name] : {std::pair{"/", "index.html"}, std::pair{"/overlay", "overlay.html"}}) {
        const QByteArray html = page(QLatin1String(name));
        const QByteArray policy = Answers::contentPolicy(html);
        m_http.route(QString::fromLatin1(path), Method::Get | Method::Head,
                     [html, policy](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                         Answers::resource(request, responder, "text/html; charset=utf-8", html, policy);
                     });
    }
    // Unlike the pages, the board is rebuilt on each request, so a fetch reflects the model and
    // the current time.
    m_http.route(QStringLiteral("/board.json"), Method::Get | Method::Head,
                 [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                     Answers::resource(request, responder, "application/json", board());
                 });
    routeWebSocket(QStringLiteral("/live"));
    if (m_events) {
        m_http.route(QStringLiteral("/event.json"), Method::Get | Method::Head,
                     [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                         Answers::resource(request, responder, "application/json", event());
                     });
        routeWebSocket(QStringLiteral("/event"));
        // Queued, as the board: whatever changed is complete before it is read. An update shows, closes and
        // recomposes several boards at once: their changes are read once.
        connect(m_events, &EventSource::changed, this, [this] {
            if (m_eventDue)
                return;
            m_eventDue = true;
            // publishEvent() clears m_eventDue before it reads, so a change that arrives after
            // that point queues a fresh call.
            QMetaObject::invokeMethod(this, &LiveView::publishEvent, Qt::QueuedConnection);
        });
        m_eventClients->publish(event());
    }
    // Reached for any path or method that no route accepts; allowed() decides between 404 and 405.
    m_http.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        const QByteArray allow = allowed(request.url().path(), m_events != nullptr);
        if (allow.isEmpty())
            return Answers::refusal(request, responder, Status::NotFound, "Not found\n");
        Answers::refusal(request, responder, Status::MethodNotAllowed, "Method not allowed\n", allow);
    });
    connect(&m_http, &QHttpServer::newWebSocketConnection, this, &LiveView::acceptWebSockets);
    // Queued: the output tick sends its packet first, the viewers are served after.
    connect(&model, &SignModel::changed, this, &LiveView::publish, Qt::QueuedConnection);
    // The timer starts only in listen(). Each tick rebuilds the board so the shown clock advances,
    // and published() is emitted only when LiveClients::publish returns true.
    connect(&m_clockTimer, &QTimer::timeout, this, &LiveView::publish);
    m_clients->publish(board());
}

LiveView::~LiveView() = default;

// Qt upgrades a WebSocket request that a route handles. One the route answers (refuses) is not: its
// socket closes after the answer and drops the handshake Qt writes after it.
void LiveView::routeWebSocket(const QString &path)
{
    // Only GET is routed, so other methods fall through to the missing handler and get 405 with
    // Allow: GET.
    m_http.route(path, Method::Get, [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        // A plain GET without "Upgrade: websocket" gets 426 and is not upgraded; the comparison
        // ignores case.
        if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) != 0)
            return Answers::refusal(request, responder, Status::UpgradeRequired, "WebSocket only\n");
        // An admitted request leaves the responder untouched, and that is what lets Qt upgrade it;
        // a refused one gets 403.
        if (!admitted(request))
            Answers::refusal(request, responder, Status::Forbidden, "Not from this site\n");
    });
}

bool LiveView::admitted(const QHttpServerRequest &request)
{
    const QByteArray origin = request.value("origin");
    // The Host header is passed alongside the Origin, so a page served from this view's own
    // address can be admitted.
    if (m_origins.admits(origin, request.value("host")))
        return true;
    // The Origin comes from the client, so it is made printable before it is logged. Every refusal
    // uses id IDS_4308, so WarningGate limits them to one line a minute.
    const QString page = ConsoleCommand::printable(QString::fromUtf8(origin));
    //% "Live view: a WebSocket from %1 was refused: its page is from %2 (see --web-origin)."
    m_warnings.warn("IDS_4308", qtTrId("IDS_4308").arg(request.remoteAddress().toString(), page));
    return false;
}

bool LiveView::listen(const QHostAddress &address, quint16 port)
{
    // A new server is built on each call. When listen fails, nothing else holds it yet, so it is
    // deleted here.
    auto *tcp = new BoundedTcpServer(m_limits, m_warnings);
    if (!tcp->listen(address, port)) {
        // For a port in use, PortHolder composes the message; any other failure keeps Qt's own
        // error text.
        m_error = tcp->serverError() == QAbstractSocket::AddressInUseError
            ? PortHolder::inUse(PortHolder::Protocol::Tcp, port)
            : tcp->errorString();
        delete tcp;
        return false;
    }
    m_tcp = tcp;
    // From here on m_http owns the TCP server, so m_tcp is only borrowed for port().
    m_http.bind(tcp);
    // The clock is started only once bound, so an unbound view never rebuilds boards.
    m_clockTimer.start(ClockCheckMs);
    return true;
}

quint16 LiveView::port() const
{
    // 0 before listen() or after a failed one.
    return m_tcp ? m_tcp->serverPort() : 0;
}

int LiveView::viewers() const
{
    return m_clients->count();
}

int LiveView::eventViewers() const
{
    return m_eventClients->count();
}

QByteArray LiveView::board() const
{
    // The current time goes into the JSON, which is why the clock timer republishes even with no
    // model change.
    return BoardJson::build(m_model.state(), m_settings, Clock::currentTime());
}

void LiveView::publish()
{
    if (m_clients->publish(board()))
        emit published();
}

QByteArray LiveView::event() const
{
    return m_events ? QJsonDocument(m_events->event()).toJson(QJsonDocument::Compact) : QByteArray();
}

void LiveView::publishEvent()
{
    // Cleared first, so EventSource changes signalled while publishing schedule another run.
    m_eventDue = false;
    if (m_eventClients->publish(event()))
        emit eventPublished();
}

void LiveView::acceptWebSockets()
{
    // Drains every pending socket, since one signal may cover several connections.
    while (m_http.hasPendingWebSocketConnections()) {
        // release() gives up the unique_ptr's hold so the socket outlives this loop once handed to
        // a client list.
        QWebSocket *socket = m_http.nextPendingWebSocketConnection().release();
        // Only the routes above upgrade: a socket not on /event is on /live.
        if (m_events && socket->requestUrl().path() == QLatin1String("/event"))
            m_eventClients->add(socket);
        else
            m_clients->add(socket);
    }
}
