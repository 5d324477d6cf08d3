#pragma once

#include "SignCommand.h"

#include <QByteArray>

// Turns the bytes of one connection into the commands of one packet, or says why it is malformed.
// Pure: no state, no I/O, so a bad packet can be rejected before anything is applied.
class SignDecoder
{
public:
    struct Result
    {
        bool ok() const { return error.isEmpty(); }

        QList<SignCommand> commands;
        QString error;
        QStringList notes; // irregularities that were tolerated
    };

    static Result parse(const QByteArray &bytes);

private:
    static Result parseCommand(const QString &text);
    static Result parseSpecialFunction(const QString &text);
};
