#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QUdpSocket>

namespace TestSupport {

QString buildPath(const QString &name)
{
    return QStringLiteral(LUMENBOARD_BUILD_DIR "/") + name;
}

QString sourcePath(const QString &name)
{
    return QStringLiteral(LUMENBOARD_SOURCE_DIR "/") + name;
}

void prepareProgramFolder(const QString &folder)
{
    QDir().mkpath(folder + QStringLiteral("/SQL"));
    const QDir sql(sourcePath(QStringLiteral("SQL")));
    for (const QString &script : sql.entryList(QDir::Files))
        QFile::copy(sql.filePath(script), folder + QStringLiteral("/SQL/") + script);
    QFile::copy(sourcePath(QStringLiteral("assets/SLLogo.img")), folder + QStringLiteral("/SLLogo.img"));
}

quint16 startListeningTool(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return 0;
    static const QRegularExpression listening(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
    QByteArray seen;
    while (process.waitForReadyRead(5000)) {
        seen += process.readAllStandardOutput();
        const auto match = listening.match(QString::fromUtf8(seen));
        if (match.hasMatch())
            return quint16(match.captured(1).toUInt());
    }
    return 0;
}

quint16 freeTcpPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

quint16 freeUdpPort()
{
    QUdpSocket socket;
    socket.bind(QHostAddress::LocalHost, 0);
    return socket.localPort();
}

} // namespace TestSupport
