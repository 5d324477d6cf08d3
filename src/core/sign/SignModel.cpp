#include "SignModel.h"

#include "Cp1252.h"
#include "SignDecoder.h"
#include "base/Clock.h"

void SignModel::applyPacket(const QString &packet)
{
    // Through the same bytes as the sign: a character the code page lacks shows as the sign shows it.
    const SignDecoder::Result decoded = SignDecoder::parse(toCp1252(packet));
    if (!decoded.ok()) {
        m_state.countError(decoded.error);
        return;
    }
    m_state.apply(decoded.commands, decoded.notes, Clock::currentTime());
    emit changed();
}

QStringList SignModel::rows() const
{
    return m_state.shownRows(Clock::currentTime());
}
