#pragma once

#include "ConnectionLimits.h"
#include "ConnectionPlaces.h"

#include <QTcpServer>

class WarningGate;

// A listening socket that takes in at most a number of connections, and fewer from any one address, and
// hands out sockets that hold each request and connection to the limits.
class BoundedTcpServer : public QTcpServer
{
    Q_OBJECT

public:
    BoundedTcpServer(const ConnectionLimits &limits, WarningGate &warnings, QObject *parent = nullptr);

protected:
    void incomingConnection(qintptr handle) override;

private:
    const ConnectionLimits m_limits;
    WarningGate &m_warnings;
    ConnectionPlaces m_places;
};
