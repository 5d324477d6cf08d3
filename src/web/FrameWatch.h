#pragma once

#include <QByteArrayView>

// Follows the frames a WebSocket client sends, header by header, however the bytes are split: a browser
// masks every frame, and a server must close a connection whose client sends one unmasked.
class FrameWatch
{
public:
    // False from the first frame without a mask on.
    bool feed(QByteArrayView bytes);

private:
    enum class Step { First, Second, Length, Skip };

    Step m_step = Step::First;
    int m_lengthBytes = 0; // of the extended payload length, still to come
    quint64 m_length = 0;
    quint64 m_skip = 0; // of the mask and the payload, still to come
    bool m_unmasked = false;
};
