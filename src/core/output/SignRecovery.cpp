#include "SignRecovery.h"

#include "OutputQueue.h"
#include "sign/Packet.h"
#include "sign/SignModel.h"

void SignRecovery::resend()
{
    const SignState &sign = m_model.state();
    // Put first in reverse: the selection goes out before the page, as when a board window opens.
    if (!sign.stringFiles().isEmpty()) {
        m_queue.prependPair(QStringLiteral("## Write string files again: the sign answers again .."),
                            Packet::stringFilesByLabel(sign.stringFiles()));
    }
    const QString label = sign.selected();
    if (label.size() == 1) {
        m_queue.prependPair(QStringLiteral("## Select text file %1 again: the sign answers again ..").arg(label),
                            Packet::selectTextFile(label.at(0)));
    }
}
