#pragma once

#include <QStringList>

class TDM;

// What an operator needs when the sign stays dark: where the data is, which port the recorders must reach,
// which sign address is in use and whether anything is sent to it. For a started data module.
QStringList startBanner(TDM &dm);
