// What signsim receives on one connection: parsed into commands, then applied to the sign's state.
#include "SignPacketParser.h"
#include "SignState.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SignPacketParser::Result packet = SignPacketParser::parse(bytes);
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
