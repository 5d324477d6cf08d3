// Prints the gaps between packets at an answering sign, alone and beside a second sign that does not answer
// (it refuses connections, or takes them and never closes). SignOutput fans the queue out to one sender and one
// real TcpSignLink per sign; a loopback server stamps the first bytes of each connection in the kernel.
#include "ArrivalServer.h"
#include "base/Localisation.h"
#include "base/SharedState.h"
#include "output/OutputQueue.h"
#include "output/PacketLog.h"
#include "output/SignOutput.h"
#include "output/SignStatus.h"
#include "output/Signs.h"
#include "output/TcpSignLink.h"
#include "sign/Packet.h"
#include "sign/SignModel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

namespace {

enum class Other { None, Refuses, NeverAnswers };

struct Figures
{
    size_t arrived = 0;
    std::vector<double> gaps;
};

// A port of the system's choice on 127.0.0.1 that refuses connections (bound, not listening), or that takes
// them into its backlog and never reads or closes (listening, never accepting).
class SilentPort
{
public:
    explicit SilentPort(Other other)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_fd, reinterpret_cast<sockaddr *>(&address), length) != 0
            || (other == Other::NeverAnswers && ::listen(m_fd, 1024) != 0)
            || ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(m_fd); }
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

Figures run(QCoreApplication &app, Other other, int interval, int count)
{
    ArrivalServer server;
    const quint16 port = server.start();
    SilentPort silent(other == Other::None ? Other::Refuses : other);
    Figures figures;
    if (!port || !silent.port())
        return figures;

    SharedState state;
    ArrivalServer::pointSignAt(state, port, interval);
    OutputQueue queue;
    PacketLog log;
    TcpSignLink link;
    SignStatus status;
    status.setDisplayOn(true);
    SignModel model;
    SignOutput output(state, queue, log, link);
    Signs signs(state, log, model);
    QList<Settings::SignAddress> further;
    if (other != Other::None)
        further.append({2, QStringLiteral("127.0.0.1"), silent.port()});
    signs.setUp(output, link, status, further, 2000);

    const QStringList rows(10, QStringLiteral("A.KORVELANKA"));
    for (int i = 0; i < count; ++i)
        queue.appendPair(QStringLiteral("## Write dive data to string files A-J .."), Packet::stringFiles(rows));

    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (server.arrivals().size() >= size_t(count) || !output.isRunning())
            app.quit();
    });
    watch.start(20);
    app.exec();
    server.stop();

    figures.arrived = server.arrivals().size();
    figures.gaps = server.gapsMs();
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Localisation localisation; // the silent sign's reports, in English
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("interval"), QStringLiteral("Output interval in ms."), QStringLiteral("ms"),
                      QStringLiteral("100")});
    parser.addOption(
        {QStringLiteral("count"), QStringLiteral("Packets to send."), QStringLiteral("n"), QStringLiteral("100")});
    parser.process(app);
    const int interval = qBound(1, parser.value(QStringLiteral("interval")).toInt(), 10000);
    const int count = qBound(3, parser.value(QStringLiteral("count")).toInt(), 100000);

    std::printf("signs: %d packets, interval %d ms; gaps between packets at the answering sign (ms)\n", count,
                interval);
    bool complete = true;
    const std::pair<Other, const char *> cases[] = {
        {Other::None, "alone"},
        {Other::Refuses, "beside a sign refusing connections"},
        {Other::NeverAnswers, "beside a sign that never answers"},
    };
    for (const auto &[other, name] : cases) {
        const Figures f = run(app, other, interval, count);
        if (f.gaps.empty()) {
            std::printf("%-36s only %zu packet(s) arrived\n", name, f.arrived);
            complete = false;
            continue;
        }
        std::printf("%-36s arrived %zu of %d  min %.3f  median %.3f  p99 %.3f  max %.3f\n", name, f.arrived, count,
                    f.gaps.front(), percentile(f.gaps, 0.5), percentile(f.gaps, 0.99), f.gaps.back());
        complete = complete && f.arrived == size_t(count);
    }
    return complete ? 0 : 1;
}
