#include "ClockMessage.h"

#include "RowRules.h"
#include "base/LumenError.h"
#include "base/SharedState.h"

#include <QStringList>

namespace {

constexpr int clockFields = 7;

int timeField(const QStringList &fields, int index, const QString &name, int highest)
{
    bool isNumber = false;
    const int value = fields.at(index).toInt(&isNumber, 10);
    if (!isNumber)
        throw LumenError(
            QStringLiteral("CLOCK message ignored: the %1 \"%2\" is not a number.").arg(name, fields.at(index)));
    if (value < 0 || value > highest)
        throw LumenError(QStringLiteral("CLOCK message ignored: the %1 %2 is not between 0 and %3.")
                             .arg(name)
                             .arg(value)
                             .arg(highest));
    return value;
}

} // namespace

bool DoClock(const QString &Msg, SharedState &state, const QDateTime &now)
{
    const QStringList fields = Msg.split(QLatin1Char('|'));
    if (fields.size() < clockFields)
        throw LumenError(QStringLiteral("CLOCK message ignored: it has %1 fields, it needs %2 (hour, minute, second "
                                        "and caption in fields 3 to 6): %3")
                             .arg(fields.size())
                             .arg(clockFields)
                             .arg(Msg));
    const int hour = timeField(fields, 3, QStringLiteral("hour"), 23);
    const int minute = timeField(fields, 4, QStringLiteral("minute"), 59);
    const int second = timeField(fields, 5, QStringLiteral("second"), 59);
    const QString caption = RowRules::upperCaseRule(fields.at(6), state.DisplayFont, state.regional);

    QDateTime start = now;
    start.setTime(QTime(hour, minute, second, 0));
    if (start <= now)
        return false;
    state.ClockTime = start;
    state.ClockCaption = caption;
    return true;
}
