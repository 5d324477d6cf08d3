#pragma once

#include "base/Codes.h"

#include <QString>

// The interface language of a run, known before anything is printed: the "Language" of the settings file
// in the data folder (dataDir, or the default folder when empty) when the file has it, else the system's.
// Reads the file only; creates nothing.
InterfaceLanguage startLanguage(const QString &dataDir);
