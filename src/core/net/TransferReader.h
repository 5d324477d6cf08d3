#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <utility>

// The recorder's answer to a transfer request: a 32-bit signed length, most significant byte first,
// then that many bytes, or for a negative length everything up to the recorder's close. No socket:
// it takes the bytes in whatever pieces they arrive, so the same answer reads the same however it is cut.
class TransferReader
{
public:
    enum class Status {
        Reading,
        Complete,
        TooLong, // the announced length, or the bytes of a negative length, exceed the limit
    };

    explicit TransferReader(qint64 maxBytes);

    // Takes what belongs to the file; bytes after a complete file are left alone.
    Status feed(QByteArrayView bytes);
    // The recorder closed the connection: this completes a file of negative length.
    Status close();

    Status status() const { return m_status; }
    bool nothingReceived() const { return m_seen == 0; }
    bool lengthRead() const { return m_lengthBytes.size() == 4; }
    qint64 expected() const { return m_expected; }
    qint64 received() const { return m_content.size(); }
    const QByteArray &content() const { return m_content; }
    QByteArray takeContent() { return std::exchange(m_content, {}); }

private:
    qint64 m_maxBytes;
    qint64 m_seen = 0;
    QByteArray m_lengthBytes;
    qint64 m_expected = 0;
    QByteArray m_content;
    Status m_status = Status::Reading;
};
