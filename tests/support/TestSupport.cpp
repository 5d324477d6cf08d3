/*
 * Helpers the tests share: paths under the build and source trees fixed at compile time, a program
 * folder seeded with the SQL scripts and logo, start-up of external tools that report their port,
 * and start options that keep a core under test on loopback with system-picked ports.
 */
#include "TestSupport.h"

#include "base/SharedState.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpSocket>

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
    // Copy failures are not reported; QFile::copy refuses to overwrite an existing file, so a
    // folder prepared twice keeps its first copies.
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
    static const QRegularExpression listening(QStringLiteral("listening on (?:127\\.0\\.0\\.1|0\\.0\\.0\\.0):(\\d+)"));
    QByteArray seen;
    // Output is accumulated across reads because the port line may arrive split; five seconds
    // without new output ends the wait with 0.
    while (process.waitForReadyRead(5000)) {
        seen += process.readAllStandardOutput();
        const auto match = listening.match(QString::fromUtf8(seen));
        if (match.hasMatch())
            return quint16(match.captured(1).toUInt());
    }
    return 0;
}

StartOptions testOptions(const QString &folder)
{
    StartOptions o;
    o.dataDir = folder + QStringLiteral("/data");
    o.programDir = folder + QStringLiteral("/program");
    o.udpPort = 0;
    o.xferPort = 0;
    o.scanPort = 0;
    // The computed broadcast address is on the machine's real network: a test's scan stays on loopback.
    o.broadcastIP = QStringLiteral("127.255.255.255");
    o.replyPort = 0;
    return o;
}

quint16 bindClosedPort(QTcpSocket &socket)
{
    return socket.bind(QHostAddress::LocalHost, 0) ? socket.localPort() : 0;
}

void changeSettings(SharedState &state, const std::function<void(Settings &)> &change)
{
    // Read, change and write back as a whole, so the settings' other fields keep their values.
    Settings settings = state.settings();
    change(settings);
    state.setSettings(settings);
}

} // namespace TestSupport
