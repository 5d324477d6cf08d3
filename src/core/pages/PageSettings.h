#pragma once

#include "base/Codes.h"

#include <QLocale>
#include <QString>

struct SharedState;

// What a page composition reads besides its record or list: a snapshot of the shared state,
// so a composition is a pure function a test can call without a database.
struct PageSettings
{
    int DisplayCharacters = 12;
    int DisplayRows = 10;
    QString DisplayFont = QStringLiteral("5");
    QString Half = QStringLiteral("+");
    QLocale regional = QLocale::c();
    int CurrentTeamEvent = 0;
    bool SynchEvent = false;
    bool UseLogo = false;

    static PageSettings from(const SharedState &state);
};
