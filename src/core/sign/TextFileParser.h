#pragma once

#include "SignCommand.h"

// Parses the contents of a text file: the opening sequence, then either rows separated by CR
// (attribute prefix, colour, then DLE label or DC3) or 0x1F and a picture call.
class TextFileParser
{
public:
    struct Result
    {
        TextFile file;
        QString error; // empty when the contents are good
    };

    static Result parse(const QString &contents);
    static bool isHex(const QString &text);

private:
    static Result parseRows(const QString &rows);
};
