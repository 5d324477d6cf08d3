/*
 * Runs an action and turns a thrown LumenError or standard exception into text, which is reported
 * before it is returned.
 */
#include "ActionGuard.h"

#include "base/ErrorReport.h"
#include "base/LumenError.h"

QString ActionGuard::run(const std::function<void()> &action) const
{
    QString error;
    try {
        action();
        return QString();
    } catch (const LumenError &e) {
        error = e.text();
    } catch (const std::exception &e) {
        // Exceptions of any other type are not caught and leave run.
        error = QString::fromLocal8Bit(e.what());
    }
    m_errors.report(error);
    return error;
}
