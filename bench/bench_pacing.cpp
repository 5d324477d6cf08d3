// Prints the gaps between packets as the sign receives them. SignOutput and the real TcpSignLink feed
// a loopback TCP server, where the kernel stamps the first bytes of each connection.
// --busy MS blocks the sender's event loop for up to MS at random moments, as a loaded window would.
#include "ArrivalServer.h"
#include "base/SharedState.h"
#include "output/OutputQueue.h"
#include "output/PacketLog.h"
#include "output/SignOutput.h"
#include "output/TcpSignLink.h"
#include "sign/Packet.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("interval"), QStringLiteral("Output interval in ms."), QStringLiteral("ms"),
                      QStringLiteral("200")});
    parser.addOption(
        {QStringLiteral("count"), QStringLiteral("Packets to send."), QStringLiteral("n"), QStringLiteral("300")});
    parser.addOption({QStringLiteral("busy"), QStringLiteral("Block the sender's loop up to this long at random."),
                      QStringLiteral("ms"), QStringLiteral("0")});
    parser.process(app);
    // toInt gives 0 for text that is not a number, so after qBound that becomes an interval of 1,
    // a count of 3 or a busy limit of 0.
    const int interval = qBound(1, parser.value(QStringLiteral("interval")).toInt(), 10000);
    const int count = qBound(3, parser.value(QStringLiteral("count")).toInt(), 100000);
    const int busy = qBound(0, parser.value(QStringLiteral("busy")).toInt(), 10000);

    // The server starts first because its port goes into the settings.
    ArrivalServer server;
    const quint16 port = server.start();
    if (!port) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
        return 1;
    }

    SharedState state;
    ArrivalServer::pointSignAt(state, port, interval);
    OutputQueue queue;
    PacketLog log;
    TcpSignLink link;
    SignOutput output(state, queue, log, link);
    // A failed send is only printed; if output stops running, the watch below ends the run.
    QObject::connect(&output, &SignOutput::sendFailed,
                     [](const QString &cause) { std::fprintf(stderr, "send failed: %s\n", qPrintable(cause)); });

    QTimer load;
    if (busy > 0) {
        // Spinning instead of sleeping keeps this thread occupied. bounded(busy + 1) yields 0 to
        // busy ms inclusive, once every 37 ms.
        QObject::connect(&load, &QTimer::timeout, [busy] {
            const auto until = Clock::now() + std::chrono::milliseconds(QRandomGenerator::global()->bounded(busy + 1));
            while (Clock::now() < until) { }
        });
        load.start(37);
    }

    const QStringList rows(10, QStringLiteral("A.KORVELANKA"));
    // Every packet is queued before the loop runs; output paces them.
    for (int i = 0; i < count; ++i)
        queue.appendPair(QStringLiteral("## Write dive data to string files A-J .."), Packet::stringFiles(rows));

    QTimer watch;
    // Checked every 50 ms. The run ends when every packet has arrived or output is no longer
    // running.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (server.arrivals().size() >= size_t(count) || !output.isRunning())
            app.quit();
    });
    watch.start(50);
    app.exec();
    load.stop();
    // After stop has joined the serve thread, no further arrival can be added.
    server.stop();

    const size_t arrived = server.arrivals().size();
    const std::vector<double> gaps = server.gapsMs();
    // Fewer than two arrivals leave no gaps to measure.
    if (gaps.empty()) {
        std::fprintf(stderr, "only %zu packet(s) arrived\n", arrived);
        return 1;
    }
    const double mean = std::accumulate(gaps.begin(), gaps.end(), 0.0) / double(gaps.size());
    // Counts the gaps shorter than the pace that was asked for.
    const long below = std::count_if(gaps.begin(), gaps.end(), [interval](double gap) { return gap < interval; });

    std::printf("pacing: %zu of %d packets arrived, interval %d ms, sender's loop blocked up to %d ms\n", arrived,
                count, interval, busy);
    std::printf("gap at the sign (ms): count %zu  min %.3f  p50 %.3f  p99 %.3f  max %.3f  mean %.3f\n", gaps.size(),
                gaps.front(), percentile(gaps, 0.5), percentile(gaps, 0.99), gaps.back(), mean);
    std::printf("gaps below the interval: %ld; mean minus interval: %.3f ms\n", below, mean - interval);
    // Returns 0 only when every queued packet arrived.
    return arrived == size_t(count) ? 0 : 1;
}
