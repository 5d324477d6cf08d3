#pragma once

#include "ConnectionLimits.h"
#include "WarningGate.h"
#include "net/WebOrigins.h"

#include <QByteArray>
#include <QHostAddress>
#include <QHttpServer>
#include <QObject>
#include <QTimer>

class BoundedTcpServer;
class EventSource;
class LiveClients;
class SignModel;
struct SharedState;

// The live view: serves the board page, the board as JSON and a WebSocket that pushes every
// change; with an event source, the competition as data too (/event.json and the WebSocket /event).
// Read-only: nothing a browser sends changes the program, and no file is served.
class LiveView : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaximumViewers = 300;

    LiveView(const SignModel &model, const SharedState &settings, const WebOrigins &origins = {},
             const ConnectionLimits &limits = {}, QObject *parent = nullptr);
    // events: may be null, then the competition data is not served.
    LiveView(const SignModel &model, const SharedState &settings, const EventSource *events,
             const WebOrigins &origins = {}, const ConnectionLimits &limits = {}, QObject *parent = nullptr);
    ~LiveView() override;

    // False when the address cannot be bound; errorString() then says why.
    bool listen(const QHostAddress &address, quint16 port);
    quint16 port() const;
    QString errorString() const { return m_error; }
    int viewers() const;
    // The WebSockets on /event.
    int eventViewers() const;
    QByteArray board() const;
    // Compact JSON; empty without an event source.
    QByteArray event() const;

signals:
    // A changed board has been handed to every viewer's socket.
    void published();
    // A changed competition has been handed to every socket on /event.
    void eventPublished();

private:
    void publish();
    void publishEvent();
    void acceptWebSockets();
    void routeWebSocket(const QString &path);
    // A WebSocket's page is of this view's own address, of a site allowed, or it is no browser's.
    bool admitted(const QHttpServerRequest &request);

    const SignModel &m_model;
    const SharedState &m_settings;
    const WebOrigins m_origins;
    const ConnectionLimits m_limits;
    WarningGate m_warnings; // before the server: its sockets report to it
    QHttpServer m_http;
    BoundedTcpServer *m_tcp = nullptr; // owned by m_http once bound
    LiveClients *m_clients;
    const EventSource *m_events;
    LiveClients *m_eventClients;
    QTimer m_clockTimer;
    bool m_eventDue = false; // a change is waiting to be read
    QString m_error;
};
