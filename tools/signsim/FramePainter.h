#pragma once

#include "sign/SignState.h"

#include <QString>

// Writes what the sign shows as a PNG of LED dots, drawn as the main window's sign mirror draws it.
class FramePainter
{
public:
    static bool save(const QString &path, const SignState &state, const QTime &now, QString *error);
};
