#include "StartBanner.h"

#include "MainControls.h"
#include "TDM.h"
#include "net/RecorderList.h"

namespace {

QString recordersHeard(const RecorderList &recorders)
{
    if (recorders.admitsAny()) {
        //% "Recorders heard: every sender"
        return qtTrId("IDS_4212");
    }
    //% "Recorders heard: only %1"
    return qtTrId("IDS_4213").arg(recorders.text());
}

} // namespace

QStringList startBanner(TDM &dm)
{
    const SharedState &s = dm.state();
    const bool wired = s.lanType() == Connection::Wired;
    QStringList lines{
        QStringLiteral("Lumenboard v %1").arg(s.versionText()),
        //% "Data folder: %1"
        qtTrId("IDS_3605").arg(s.dataFolder()),
        //% "Recorder messages: listening on UDP port %1; update files fetched from the recorder's TCP port %2"
        qtTrId("IDS_3606").arg(dm.listener().port()).arg(dm.options().xferPort),
        recordersHeard(dm.listener().recorders()),
        //% "Sign: %1 port %2 (%3)"
        qtTrId("IDS_3607")
            .arg(wired ? s.settings().WiredIP : s.settings().WifiIP)
            .arg(wired ? s.settings().WiredPort : s.settings().WifiPort)
            .arg(MainControls::portCaption(wired ? 1 : 0)),
    };
    // Linux reports twice what it grants, counting its own overhead.
    const int granted = dm.listener().receiveBufferBytes() / 2;
    if (granted < UdpListener::ReceiveBufferBytes) {
        //% "The system grants %1 KiB of the %2 KiB asked for the UDP receive buffer: a burst of large datagrams "
        //% "may push out recorders' messages (raise net.core.rmem_max)."
        lines.append(qtTrId("IDS_4214").arg(granted / 1024).arg(UdpListener::ReceiveBufferBytes / 1024));
    }
    if (s.useDisplay()) {
        //% "\"Use the Display\": on"
        lines.append(qtTrId("IDS_3608"));
    } else {
        //% "\"Use the Display\": off"
        lines.append(qtTrId("IDS_3609"));
        //% "Nothing is sent to the sign until the console command \"display on\" (or --use-display at start)."
        lines.append(qtTrId("IDS_3610"));
    }
    return lines;
}
