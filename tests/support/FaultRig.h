#pragma once

#include "app/TDM.h"

#include <QByteArray>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <functional>
#include <memory>

class QTcpSocket;

// A whole core on loopback for the fault tests: a recorder that serves update files, a socket that
// asks "SBCONTROL" and hears the replies, and the operator's error reports. Every peer is 127.0.0.1.
class FaultRig : public QObject
{
public:
    // What the recorder does once a transfer request has arrived.
    using Answer = std::function<void(QTcpSocket *socket)>;

    FaultRig();
    ~FaultRig() override;

    // Writes "Lumenboard.ini" (English, then iniText; with wholeFile, iniText alone), then starts the core;
    // false when start-up threw.
    bool start(const QByteArray &iniText = {}, int xferTimeoutMs = 5000, bool wholeFile = false);
    TDM &dm() { return *m_dm; }
    QString dataFolder() const { return m_dir.filePath(QStringLiteral("data")); }
    quint16 udpPort() const;
    quint16 xferPort() const { return m_recorder.serverPort(); }

    // Answers the next transfer request; later requests get the good file again.
    void answerNextWith(Answer answer) { m_next = std::move(answer); }
    int transfersServed() const { return m_served; }

    void sendDatagram(const QByteArray &datagram);
    // Announces an update under an id that sorts after every earlier one (ids are compared as text).
    void announceUpdate(const QString &id);

    // Announces an update that the answer set by answerNextWith will serve.
    void announceFault() { announceUpdate(QStringLiteral("%1-fault").arg(++m_updates, 6, 10, QLatin1Char('0'))); }

    // Serves a good page carrying marker, announces it, and waits for it on the sign model;
    // the milliseconds taken, or -1 when it does not show within timeoutMs.
    qint64 goodPageMs(const QString &marker, int timeoutMs = 15000);
    bool markerShown(const QString &marker) const;

    // Sends count "SBCONTROL" queries and returns how many replies came within waitMs of the last.
    int queriesAnswered(int count, int waitMs = 1000);
    int repliesHeard() const { return m_replies; }
    qsizetype largestReply() const { return m_largestReply; }
    quint16 replyPort() const { return m_replySocket.localPort(); }

    QStringList errors; // every report that reached the operator

    // The update file's first line, a message page with marker on its first message row, and
    // resultRows result-list rows behind it.
    static QByteArray updateFile(const QString &marker, int resultRows = 0);
    static QByteArray lengthPrefix(qint32 length);
    // Resident memory of this process after the allocator has returned its free pages.
    static qint64 residentKiB();
    // Datagrams the kernel dropped for the UDP socket bound to port on every address (its buffer full).
    static qint64 udpDrops(quint16 port);
    // Sockets of this machine still open on a local TCP port, listening aside: established, or closed by
    // the peer and not yet by us (CLOSE-WAIT, LAST-ACK).
    static int tcpHeld(quint16 port);

private:
    void accept();

    QTemporaryDir m_dir;
    QTcpServer m_recorder;
    QUdpSocket m_sender;
    QUdpSocket m_replySocket;
    std::unique_ptr<TDM> m_dm;
    Answer m_next;
    QByteArray m_goodFile;
    int m_served = 0;
    int m_replies = 0;
    qsizetype m_largestReply = 0;
    int m_updates = 0;
};
