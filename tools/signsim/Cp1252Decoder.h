#pragma once

#include <QByteArray>
#include <QString>

// The sign speaks Windows code page 1252: Latin-1 except for the 0x80-0x9F block.
class Cp1252Decoder
{
public:
    static QChar decode(char byte);
    static QString decode(const QByteArray &bytes);
};
