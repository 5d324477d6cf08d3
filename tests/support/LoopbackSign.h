#pragma once

#include "sign/SignState.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

// A sign on 127.0.0.1 as the program expects one: it accepts one connection per packet, reads it whole and
// closes once the sender has closed. Keeps every packet and what they leave on a sign. It can be taken
// away (connections refused) and brought back on the same port, as a sign restarted mid-event.
class LoopbackSign : public QObject
{
public:
    LoopbackSign();

    quint16 port() const { return m_port; }
    bool isListening() const { return m_server.isListening(); }
    // Connections are refused until restart().
    void stop();
    bool restart();

    QList<QByteArray> packets;
    SignState sign;

private:
    void accept();

    QTcpServer m_server;
    quint16 m_port = 0;
};
