#pragma once

#include <QObject>
#include <QString>

// The board's web page as the operator starts and stops it. The web layer serves it and main.cpp hands it
// to the windows, which so never see the web server.
class LiveViewService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~LiveViewService() override;

    // Listens on the port (0: the system picks) in place of any view before. False when the port cannot be
    // bound: error() then says why, as the error report was told.
    virtual bool start(quint16 port) = 0;
    // Closes the port and every viewer's socket.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // The port listened on; 0 when stopped.
    virtual quint16 port() const = 0;
    // The address to give out; empty when stopped.
    virtual QString url() const = 0;
    // Why the last start failed; empty when it did not.
    virtual QString error() const = 0;
};
