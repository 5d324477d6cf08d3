#pragma once

#include <QString>

class ErrorReport;

// Asks the desktop to open a file or a folder, as the Help button and the log-folder link do. When
// nothing can be opened the error report says so, naming the control and the path: the file is
// missing, or no program on this computer opens it.
namespace ShellOpen {

// True when the desktop took the request.
bool open(ErrorReport &errors, const QString &control, const QString &path);

} // namespace ShellOpen
