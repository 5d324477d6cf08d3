#pragma once

#include <QIcon>
#include <QString>

// Toolbar pictures drawn from the Material Design Icons font that Debian packages. Without the font
// the buttons keep their captions alone.
namespace ToolbarIcons {

// An icon by its Material Design name ("close-circle", "run", ...); a null icon when the font or
// the name is missing.
QIcon icon(const QString &name);

} // namespace ToolbarIcons
