// A recorder's answer to a transfer request, cut into random pieces as a socket might deliver it.
// Input: byte 0 seeds the cuts and says whether the recorder closes, byte 1 sets the size limit,
// the rest is the answer. However it is cut, the reader must agree with a plain reading of it.
#include "net/TransferReader.h"

#include <QtEndian>
#include <cstdint>

namespace {

struct Expected
{
    TransferReader::Status status = TransferReader::Status::Reading;
    QByteArray content;
};

Expected plainReading(const QByteArray &answer, qint64 maxBytes, bool closed)
{
    if (answer.size() < 4)
        return {};
    const qint32 length = qFromBigEndian<qint32>(answer.constData());
    const QByteArray rest = answer.mid(4);
    if (length > maxBytes)
        return {TransferReader::Status::TooLong, {}};
    if (length >= 0) {
        if (rest.size() >= length)
            return {TransferReader::Status::Complete, rest.left(length)};
        return {TransferReader::Status::Reading, rest};
    }
    if (rest.size() > maxBytes)
        return {TransferReader::Status::TooLong, rest.left(maxBytes + 1)};
    return {closed ? TransferReader::Status::Complete : TransferReader::Status::Reading, rest};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    quint32 seed = data[0] | 1u;
    const bool closed = data[0] & 1;
    const qint64 maxBytes = data[1] < 200 ? data[1] : 4 * 1024 * 1024;
    const QByteArray answer(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    TransferReader reader(maxBytes);
    for (qsizetype at = 0; at < answer.size();) {
        seed = seed * 1103515245u + 12345u;
        const qsizetype piece = qMin<qsizetype>((seed >> 16) % 9, answer.size() - at); // empty pieces too
        reader.feed(QByteArrayView(answer).sliced(at, piece));
        at += piece;
    }
    if (closed)
        reader.close();

    const Expected expected = plainReading(answer, maxBytes, closed);
    if (reader.status() != expected.status || reader.content() != expected.content)
        qFatal("reader status %d with %lld bytes, expected status %d with %lld bytes", int(reader.status()),
               qint64(reader.content().size()), int(expected.status), qint64(expected.content.size()));
    if (reader.lengthRead() != (answer.size() >= 4))
        qFatal("length read wrongly");
    return 0;
}
