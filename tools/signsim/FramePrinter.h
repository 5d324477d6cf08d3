#pragma once

#include "sign/SignState.h"

// Renders what the sign shows after a packet as terminal text: a header line naming the packet's
// commands, then the rows in a box with each row's colour and brightness, or the picture.
class FramePrinter
{
public:
    explicit FramePrinter(bool colour)
        : m_colour(colour)
    {
    }

    QString frame(int packetNumber, const SignState &state, const QTime &now) const;
    QString header(int packetNumber, const SignState &state, const QTime &now) const;
    // What the sign shows, without the header: two frames that look alike compare equal.
    QStringList body(const SignState &state, const QTime &now) const;
    static QString summary(const QStringList &commandNames);
    // Nothing lit: the selected text file is missing, or every row it shows is empty or spaces.
    static bool isBlank(const SignState &state, const QTime &now);

private:
    QStringList rowLines(const SignState &state, const TextFile &file, const QTime &now) const;
    QStringList pictureLines(const SignState &state, const TextFile &file) const;
    QString paint(const QString &text, const QString &colour) const;

    bool m_colour;
};
