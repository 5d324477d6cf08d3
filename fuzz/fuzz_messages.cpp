// Datagrams from the network, one per line of the input, through the listener's decisions and
// the update timer's dispatch to the configuration and clock handlers.
#include "base/ErrorReport.h"
#include "base/SharedState.h"
#include "base/SortedStringList.h"
#include "net/Configuration.h"
#include "net/HostChoice.h"
#include "net/MessageGrammar.h"
#include "net/MessageIntake.h"
#include "pages/ClockMessage.h"
#include "store/OutsideText.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SharedState state;
    SortedStringList UpdateQueue(state.regional());
    SortedStringList HostList(state.regional());
    ErrorReport errors;
    HostChoice hosts(state);
    MessageIntake intake(state, UpdateQueue, HostList, errors);
    const QDateTime now(QDate(2024, 5, 1), QTime(12, 0));
    // A fetch ends at once, as one that was answered.
    const auto fetch = [&intake](MessageIntake::Lane lane) {
        return [&intake, lane](const QString &message) {
            (void)message.split(QLatin1Char('|')).value(4);
            intake.fetchEnded(lane, FetchOutcome::Answered);
        };
    };
    intake.setHandlers({
        fetch(MessageIntake::Lane::Answering),
        [&](const QString &message) {
            // The style choice as StyleChoice::switchTo works it.
            DoConfiguration(message, state, hosts, [&](BoardStyle style) {
                state.setBoardStyle(style);
                state.setBoardStyle(BoardStyle(qMin(int(style), 2)));
            });
        },
        [&](const QString &message) { DoClock(message, state, now); },
        fetch(MessageIntake::Lane::Others),
    });

    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QByteArray &datagram : input.split('\n')) {
        const MessageGrammar::Verdict verdict = MessageGrammar::read(datagram, state.selectedHost());
        switch (verdict.action) {
        case MessageGrammar::Action::Reply:
            (void)MessageGrammar::scoreboardReply(state.ScoreboardName, state.selectedHost(), int(state.boardStyle()));
            break;
        case MessageGrammar::Action::AddHost:
            intake.addHost(verdict.text);
            break;
        case MessageGrammar::Action::AddMessage:
            intake.addMessage(verdict.text);
            break;
        case MessageGrammar::Action::Drop:
        case MessageGrammar::Action::Incomplete:
        case MessageGrammar::Action::HostTooLong:
            break;
        }
    }
    while (intake.hasWaiting())
        intake.tick();
    // The caption goes onto a row of the clock page.
    if (OutsideText::hasControl(state.clockCaption()))
        qFatal("a control character in the clock's caption");
    return 0;
}
