#pragma once

#include <QString>
#include <optional>

// What the command line can change for one run.
struct StartOptions
{
    QString dataDir; // empty: the platform's application-data folder + "Orvex/SLUtils/"
    QString programDir; // empty: the folder of the executable
    bool useDisplay = false;
    bool logging = false;
    quint16 udpPort = 58091;
    quint16 xferPort = 58291;
    quint16 scanPort = 58092;
    QString broadcastIP; // empty: the local address's network (x.y.z.255)
    quint16 replyPort = 58091;
    int signTimeoutMs = 2000;
    int xferTimeoutMs = 5000;
    int webPort = -1; // the live view: off below 0, 0 picks a free port
    QString webBind; // empty: every interface
    QString webOrigins; // other sites whose pages may open the live view's WebSocket
    std::optional<QString> recorders; // unset: the settings file's "Recorders"; "" hears every sender
};
