// Prints how long a page takes from the output tick to the last of N live-view viewers: the packet
// is handed to the sign model as the tick hands it, and the clock stops when every viewer has the
// new board. Viewers run in this process, so their own reading is part of the figure.
#include "base/SharedState.h"
#include "sign/Packet.h"
#include "sign/SignModel.h"
#include "web/LiveView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWebSocket>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Rounds = 30;

struct Viewers
{
    std::vector<std::unique_ptr<QWebSocket>> sockets;
    int received = 0;
};

double milliseconds(qint64 ns)
{
    return double(ns) / 1e6;
}

void measure(int count)
{
    SharedState settings;
    SignModel model;
    // Every viewer here comes from 127.0.0.1.
    ConnectionLimits limits;
    limits.perAddress = limits.connections;
    LiveView view(model, settings, {}, limits);
    if (!view.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(view.errorString()));
        return;
    }
    Viewers viewers;
    for (int i = 0; i < count; ++i) {
        auto socket = std::make_unique<QWebSocket>();
        QObject::connect(socket.get(), &QWebSocket::textMessageReceived, [&viewers] { ++viewers.received; });
        socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/live").arg(view.port())));
        viewers.sockets.push_back(std::move(socket));
    }
    if (!QTest::qWaitFor([&] { return viewers.received == count; }, 60000)) {
        std::fprintf(stderr, "only %d of %d viewers connected\n", viewers.received, count);
        return;
    }
    std::vector<qint64> times;
    for (int round = 1; round <= Rounds; ++round) {
        viewers.received = 0;
        QElapsedTimer timer;
        timer.start();
        model.applyPacket(Packet::stringFiles({QStringLiteral("ROUND %1").arg(round), QStringLiteral("BENCH")}));
        while (viewers.received < count)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    std::printf("%4d viewers: median %7.2f ms, max %7.2f ms over %d pages\n", count,
                milliseconds(times[times.size() / 2]), milliseconds(times.back()), Rounds);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("From a packet taken to the last viewer updated (loopback, viewers in this process)\n");
    for (const int count : {1, 50, 200})
        measure(count);
    return 0;
}
