/*
 * Looks for recorders by broadcasting a UDP "HELLO" to the broadcast address up to Sends times,
 * SendGapMs apart. A single-shot timer ends the scan AnswerMs after it began and rebuilds the host
 * choice from the host list. The list and the choice are both cleared when a scan starts, so the
 * window shows only "All" while the scan runs.
 */
#include "HostScan.h"

#include "HostChoice.h"
#include "base/SharedState.h"
#include "base/SortedStringList.h"

#include <QHostAddress>
#include <QNetworkInterface>

HostScan::HostScan(SharedState &state, SortedStringList &hostList, HostChoice &choice, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_hostList(hostList)
    , m_choice(choice)
{
    m_sendTimer.setInterval(SendGapMs);
    m_sendTimer.setTimerType(Qt::PreciseTimer);
    m_endTimer.setInterval(AnswerMs);
    m_endTimer.setSingleShot(true);
    connect(&m_sendTimer, &QTimer::timeout, this, &HostScan::send);
    connect(&m_endTimer, &QTimer::timeout, this, &HostScan::endScan);
}

QString HostScan::localAddress()
{
    QString loopback;
    // The first IPv4 address of an interface that is up and not loopback wins; failing that the
    // first loopback address is used, then 127.0.0.1.
    for (const QNetworkInterface &netInterface : QNetworkInterface::allInterfaces()) {
        if (!netInterface.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry &entry : netInterface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            if (!ip.isLoopback())
                return ip.toString();
            if (loopback.isEmpty())
                loopback = ip.toString();
        }
    }
    return loopback.isEmpty() ? QStringLiteral("127.0.0.1") : loopback;
}

QString HostScan::broadcastFor(const QString &localIP)
{
    QString address = localIP;
    const qsizetype dot = address.lastIndexOf(QLatin1Char('.'));
    // The dot and at most three characters after it: a longer last part keeps its tail.
    if (dot >= 0)
        address.remove(dot, 4);
    return address + QStringLiteral(".255");
}

void HostScan::findAddresses()
{
    m_state.setLocalIP(localAddress());
    // A broadcast address already stored is kept, so one set with useBroadcastAddress survives.
    if (m_state.broadcastIP().isEmpty())
        m_state.setBroadcastIP(broadcastFor(m_state.localIP()));
}

void HostScan::useBroadcastAddress(const QString &address)
{
    m_state.setBroadcastIP(address);
}

void HostScan::scan()
{
    if (isRunning())
        return;
    m_choice.clear();
    m_hostList.clear();
    // The end timer starts before the first send, so the scan ends on time even when sending
    // fails.
    m_endTimer.start();
    emit started();
    m_sent = 0;
    send();
    // The repeating timer is only for the later sends, and it does not start after a failed first
    // send.
    if (m_sent > 0 && m_sent < Sends)
        m_sendTimer.start();
}

void HostScan::send()
{
    const QString target = m_state.broadcastIP();
    const QHostAddress address(target);
    QString error;
    if (address.isNull() || address.protocol() != QAbstractSocket::IPv4Protocol) {
        //% "Host scan: \"%1\" is not an IPv4 address; no recorder can answer."
        error = qtTrId("IDS_3910").arg(target.left(60));
    } else if (m_socket.writeDatagram(QByteArrayLiteral("HELLO"), address, m_port) != 5) {
        //% "Host scan: cannot send to %1 port %2: %3"
        error = qtTrId("IDS_3911").arg(target).arg(m_port).arg(m_socket.errorString());
    }
    if (!error.isEmpty()) {
        // The remaining sends would fail alike: one report, and the end still comes on time.
        m_sendTimer.stop();
        m_sent = Sends;
        emit sendFailed(error);
        return;
    }
    if (++m_sent >= Sends)
        m_sendTimer.stop();
}

void HostScan::endScan()
{
    // Sends still due when the answer time runs out are dropped.
    m_sendTimer.stop();
    m_choice.rebuild(m_hostList.items());
    emit finished();
}
