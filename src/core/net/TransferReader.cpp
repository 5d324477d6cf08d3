/*
 * Assembles one length-prefixed answer from pieces: the first four bytes, gathered across calls,
 * give the length, then content is copied until it is complete or, for a negative length, until
 * close().
 */
#include "TransferReader.h"

#include <QtEndian>

TransferReader::TransferReader(qint64 maxBytes)
    : m_maxBytes(maxBytes)
{
}

TransferReader::Status TransferReader::feed(QByteArrayView bytes)
{
    if (m_status != Status::Reading)
        return m_status;
    m_seen += bytes.size();
    if (!lengthRead()) {
        // The length may arrive split, say two bytes now and two in the next piece.
        const qsizetype taken = qMin<qsizetype>(4 - m_lengthBytes.size(), bytes.size());
        m_lengthBytes.append(bytes.first(taken));
        bytes = bytes.sliced(taken);
        if (!lengthRead())
            return m_status;
        m_expected = qFromBigEndian<qint32>(m_lengthBytes.constData());
        // TooLong sticks: every later feed returns it unchanged.
        if (m_expected > m_maxBytes)
            return m_status = Status::TooLong;
        if (m_expected > 0)
            m_content.reserve(m_expected);
    }
    if (m_expected >= 0) {
        m_content.append(bytes.first(qMin<qsizetype>(m_expected - m_content.size(), bytes.size())));
        if (m_content.size() == m_expected)
            m_status = Status::Complete;
        return m_status;
    }
    // Kept only up to one byte past the limit: enough to tell that the file runs past it.
    const qint64 room = m_maxBytes - m_content.size();
    // With a limit of 10, 8 bytes held and 5 arriving, room is 2, 3 are kept, and 11 over 10 gives
    // TooLong.
    m_content.append(bytes.first(bytes.size() <= room ? bytes.size() : qsizetype(room + 1)));
    if (m_content.size() > m_maxBytes)
        m_status = Status::TooLong;
    return m_status;
}

TransferReader::Status TransferReader::close()
{
    if (m_status == Status::Reading && lengthRead() && m_expected < 0)
        m_status = Status::Complete;
    return m_status;
}
