#pragma once

#include "Clock.h"

#include <QDateTime>
#include <QString>

// A file the program cannot use is kept for whoever wants to look into it: beside itself, under a name
// that says so and when.
namespace AsideFile {

// "Folder/Name.ext" -> "Folder/Name-unreadable-20240501-140556.ext", then "-2", "-3"... while that name
// is taken.
QString nameFor(const QString &path, const QDateTime &when = Clock::currentDateTime());

} // namespace AsideFile
