#pragma once

#include <QString>
#include <functional>

class ErrorReport;

// Where an operator's action enters the core. Whatever the action throws goes to the error report
// and the program goes on, so a window's handler and a console command end the same way.
class ActionGuard
{
public:
    explicit ActionGuard(ErrorReport &errors)
        : m_errors(errors)
    {
    }

    // The error's text when the action failed (it has been reported), else an empty string.
    QString run(const std::function<void()> &action) const;

private:
    ErrorReport &m_errors;
};
