#include "PortHolder.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <unistd.h>

namespace {

struct Socket
{
    QString inode;
    QString uid;
};

// The sockets bound to the port, from the kernel's tables: "sl local_address rem_address st ... uid timeout
// inode", the address as hex "0100007F:1F90". A TCP port counts when listening (state 0A); UDP has no state.
QList<Socket> socketsOn(PortHolder::Protocol protocol, quint16 port)
{
    const bool tcp = protocol == PortHolder::Protocol::Tcp;
    const QString portText = QStringLiteral(":%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    QList<Socket> sockets;
    const QStringList tables = tcp ? QStringList{QStringLiteral("/proc/net/tcp"), QStringLiteral("/proc/net/tcp6")}
                                   : QStringList{QStringLiteral("/proc/net/udp"), QStringLiteral("/proc/net/udp6")};
    for (const QString &table : tables) {
        QFile file(table);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        (void)file.readLine(); // the heading
        while (!file.atEnd()) {
            const QStringList fields = QString::fromLatin1(file.readLine()).simplified().split(u' ');
            if (fields.size() < 10 || !fields.at(1).endsWith(portText))
                continue;
            if (tcp && fields.at(3) != QStringLiteral("0A"))
                continue;
            if (fields.at(9) != QStringLiteral("0"))
                sockets.append({fields.at(9), fields.at(7)});
        }
    }
    return sockets;
}

// The process with a descriptor on one of the sockets: only those of this user can be looked into.
QString processHolding(const QSet<QString> &links)
{
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid.toInt() <= 0)
            continue;
        const QDir fds(proc.filePath(pid + QStringLiteral("/fd")));
        for (const QString &fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
            char target[64];
            const ssize_t size = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target);
            if (size <= 0 || !links.contains(QString::fromLatin1(target, size)))
                continue;
            QFile comm(proc.filePath(pid + QStringLiteral("/comm")));
            const QString name
                = comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : QString();
            //% "%1 (pid %2)"
            return qtTrId("IDS_4801").arg(name.isEmpty() ? QStringLiteral("?") : name, pid);
        }
    }
    return {};
}

} // namespace

namespace PortHolder {

QString holder(Protocol protocol, quint16 port)
{
    const QList<Socket> sockets = socketsOn(protocol, port);
    if (sockets.isEmpty())
        return {};
    QSet<QString> links;
    for (const Socket &socket : sockets)
        links.insert(QStringLiteral("socket:[%1]").arg(socket.inode));
    if (const QString process = processHolding(links); !process.isEmpty())
        return process;
    //% "a program of user %1"
    return qtTrId("IDS_4802").arg(sockets.first().uid);
}

QString inUse(Protocol protocol, quint16 port)
{
    if (const QString who = holder(protocol, port); !who.isEmpty()) {
        //% "the port is already in use by %1"
        return qtTrId("IDS_4803").arg(who);
    }
    //% "the port is already in use"
    return qtTrId("IDS_4804");
}

} // namespace PortHolder
