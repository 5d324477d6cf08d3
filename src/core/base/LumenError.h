#pragma once

#include <QString>
#include <stdexcept>

// An error that leaves the current operation and reaches the operator's error report.
class LumenError : public std::runtime_error
{
public:
    explicit LumenError(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {
    }
    QString text() const { return m_text; }

private:
    QString m_text;
};
