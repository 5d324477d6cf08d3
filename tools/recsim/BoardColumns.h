#pragma once

#include <QStringList>

// The 69 board columns in the order the update file carries them (fields 4 to 72).
namespace BoardColumns {

const QStringList &names();

} // namespace BoardColumns
