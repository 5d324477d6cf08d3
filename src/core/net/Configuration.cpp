#include "Configuration.h"

#include "HostChoice.h"
#include "MessageGrammar.h"
#include "base/LumenError.h"
#include "base/SharedState.h"

void DoConfiguration(const QString &message, const SharedState &state, HostChoice &hostChoice,
                     const std::function<void(BoardStyle style)> &applyStyle)
{
    const QStringList fields = message.split(QLatin1Char('|'));
    if (fields.size() < 4) {
        qCDebug(lcIntake) << "configuration without a style ignored:" << MessageGrammar::excerpt(message);
        return;
    }
    // A configuration addressed to another scoreboard by name is not ours.
    if (fields.at(1) != state.ScoreboardName)
        return;

    const QString host = fields.at(2);
    // A host not in the list would be added to it: past its cap, the configuration is refused whole.
    if (!host.isEmpty() && hostChoice.indexOf(host) <= 0 && hostChoice.isFull()) {
        if (hostChoice.firstRefusal())
            //% "The host list holds %1 hosts: configuration messages that name further hosts are ignored."
            throw LumenError(qtTrId("IDS_4215").arg(HostChoice::MaxHosts));
        return;
    }
    hostChoice.follow(host);

    bool isNumber = false;
    const int style = fields.at(3).toInt(&isNumber, 10);
    if (!isNumber)
        //% "SLCONFIG style \"%1\" is not a number."
        throw LumenError(qtTrId("IDS_3131").arg(fields.at(3)));
    if (style < 0) {
        qCDebug(lcIntake) << "configuration with a negative style: style left as it is:"
                          << MessageGrammar::excerpt(message);
        return;
    }
    const BoardStyle configured = configuredStyle(style);
    applyStyle(configured);
}
