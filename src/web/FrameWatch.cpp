/*
 * Walks WebSocket frame headers with a step and counters that persist between feed calls, so a
 * header split across pieces resumes where it stopped. Only the mask bit and the payload length
 * are read; the mask and payload bytes are skipped unread. After the first unmasked frame, every
 * call returns false.
 */
#include "FrameWatch.h"

#include <algorithm>
#include <limits>

namespace {

constexpr quint64 MaskBytes = 4;

// The mask and the payload, skipped whole; a length no client may send saturates instead of wrapping.
quint64 maskAndPayload(quint64 length)
{
    // For length 125 the skip is 129; for the largest quint64 the length is capped at max minus 4,
    // so adding 4 gives exactly max.
    return std::min(length, std::numeric_limits<quint64>::max() - MaskBytes) + MaskBytes;
}

} // namespace

bool FrameWatch::feed(QByteArrayView bytes)
{
    qsizetype i = 0;
    while (!m_unmasked && i < bytes.size()) {
        switch (m_step) {
        case Step::First:
            // The first byte is passed over unread.
            ++i;
            m_step = Step::Second;
            break;
        case Step::Second: {
            const auto second = uchar(bytes[i++]);
            if (!(second & 0x80)) {
                m_unmasked = true;
                break;
            }
            const int length = second & 0x7F;
            // A length of 126 means a 2-byte length follows, and 127 means an 8-byte one.
            m_lengthBytes = length == 126 ? 2 : length == 127 ? 8 : 0;
            m_length = m_lengthBytes ? 0 : quint64(length);
            m_skip = maskAndPayload(m_length);
            m_step = m_lengthBytes ? Step::Length : Step::Skip;
            break;
        }
        case Step::Length:
            // Length bytes arrive most significant first: 0x01 then 0x00 give 256.
            m_length = (m_length << 8) | uchar(bytes[i++]);
            if (--m_lengthBytes == 0) {
                m_skip = maskAndPayload(m_length);
                m_step = Step::Skip;
            }
            break;
        case Step::Skip: {
            // Takes what is left of the frame in this piece; the remainder carries over to the
            // next call.
            const quint64 taken = std::min(m_skip, quint64(bytes.size() - i));
            i += qsizetype(taken);
            m_skip -= taken;
            if (m_skip == 0)
                m_step = Step::First;
            break;
        }
        }
    }
    return !m_unmasked;
}
