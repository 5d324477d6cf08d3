#include "Refusal.h"

#include "MessageGrammar.h"

QString refusalText(Refusal cause, const QString &sender, const QString &detail)
{
    if (sender.isEmpty() && cause != Refusal::Backlog)
        //% "Messages from more than %1 senders have been refused: further refusals are counted, not reported."
        return qtTrId("IDS_4206").arg(MaxNamedSenders);
    // What was refused, as far as a report line should show it: it came from the network, and the report
    // may go to a terminal.
    QString shown;
    for (const QChar c : detail.left(60))
        shown += c.isPrint() && c != QChar::ReplacementCharacter ? c : QChar(u'?');
    switch (cause) {
    case Refusal::NotARecorder:
        //% "Messages from %1 are ignored: that address is not on the recorder list."
        return qtTrId("IDS_4200").arg(sender);
    case Refusal::AddressNotLiteral:
        //% "An update from %1 gives \"%2\" as the recorder's address: only a literal IP address is fetched from, "
        //% "never a name. The update is ignored."
        return qtTrId("IDS_4201").arg(sender, shown);
    case Refusal::AddressNamesNoHost:
        //% "An update from %1 gives %2 as the recorder's address, which names no single computer (unspecified, "
        //% "broadcast or multicast). The update is ignored."
        return qtTrId("IDS_4202").arg(sender, shown);
    case Refusal::AddressNotListed:
        //% "An update from %1 gives %2 as the recorder's address, which is not on the recorder list. "
        //% "The update is ignored."
        return qtTrId("IDS_4203").arg(sender, shown);
    case Refusal::HostTooLong:
        //% "A message from %1 names a host of %2 bytes; a host name has at most %3. The message is ignored."
        return qtTrId("IDS_4204").arg(sender).arg(detail.toUtf8().size()).arg(MessageGrammar::MaxHostBytes);
    case Refusal::Backlog:
        //% "Messages arrive faster than the program can take them: while %1 KiB of them wait, further ones "
        //% "are dropped."
        return qtTrId("IDS_4205").arg(detail);
    }
    return {};
}
