// What the sign receives on one connection: decoded into commands, then applied to the sign's state.
#include "sign/SignDecoder.h"
#include "sign/SignState.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SignDecoder::Result packet = SignDecoder::parse(bytes);
    SignState sign;
    const QTime now(12, 0);
    if (packet.ok())
        sign.apply(packet.commands, packet.notes, now);
    else
        sign.countError(packet.error);
    (void)sign.shownRows(now);
    (void)sign.rowColours();
    return 0;
}
