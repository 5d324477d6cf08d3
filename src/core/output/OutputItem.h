#pragma once

#include <QString>

// One item of the output queue: a pause (one tick passes with nothing done) or a comment line with
// its packet. The comment goes to the log only; the packet to the log and to the sign.
struct OutputItem
{
    QString comment;
    QString packet;

    static OutputItem pause() { return {}; }
    bool isPause() const { return comment.isEmpty() && packet.isEmpty(); }

    friend bool operator==(const OutputItem &, const OutputItem &) = default;
};
