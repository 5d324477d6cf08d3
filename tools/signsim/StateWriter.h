#pragma once

#include "sign/SignState.h"

#include <QJsonObject>

// Writes the sign's state as JSON for tests and scripts; the keys are listed in StateWriter.cpp.
class StateWriter
{
public:
    static QJsonObject toJson(const SignState &state, const QTime &now);
    // Replaces the file in one step, so a reader never sees half a state.
    static bool write(const QString &path, const SignState &state, const QTime &now, QString *error);
};
