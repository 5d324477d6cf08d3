#pragma once

#include "SignCommand.h"

// Parses the data of a picture command: a 9-character name, 4 digits of rows, 4 digits of dots
// per row, then one line per row of RRGGBB dots, each line ended by CR.
class PictureParser
{
public:
    struct Result
    {
        Picture picture;
        QString error; // empty when the data is good
        QStringList notes; // tolerated irregularities, e.g. fewer rows than the header says
    };

    static Result parse(const QString &data);
};
