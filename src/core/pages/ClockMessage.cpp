#include "ClockMessage.h"

#include "RowRules.h"
#include "base/LumenError.h"
#include "base/SharedState.h"
#include "store/OutsideText.h"

#include <QStringList>

namespace {

constexpr int clockFields = 7;

int timeField(const QStringList &fields, int index, const QString &name, int highest)
{
    bool isNumber = false;
    const int value = fields.at(index).toInt(&isNumber, 10);
    if (!isNumber) {
        //% "CLOCK message ignored: the %1 \"%2\" is not a number."
        throw LumenError(qtTrId("IDS_3200").arg(name, fields.at(index)));
    }
    if (value < 0 || value > highest) {
        //% "CLOCK message ignored: the %1 %2 is not between 0 and %3."
        throw LumenError(qtTrId("IDS_3201").arg(name).arg(value).arg(highest));
    }
    return value;
}

} // namespace

bool DoClock(const QString &Msg, SharedState &state, const QDateTime &now)
{
    const QStringList fields = Msg.split(QLatin1Char('|'));
    if (fields.size() < clockFields) {
        //% "CLOCK message ignored: it has %1 fields, it needs %2 (hour, minute, second "
        //% "and caption in fields 3 to 6): %3"
        throw LumenError(qtTrId("IDS_3202").arg(fields.size()).arg(clockFields).arg(Msg));
    }
    //% "hour"
    const int hour = timeField(fields, 3, qtTrId("IDS_3203"), 23);
    //% "minute"
    const int minute = timeField(fields, 4, qtTrId("IDS_3204"), 59);
    //% "second"
    const int second = timeField(fields, 5, qtTrId("IDS_3205"), 59);
    // The caption goes onto a row of the clock page.
    const QString caption
        = RowRules::upperCaseRule(OutsideText::clean(fields.at(6)), state.settings().DisplayFont, state.regional());

    QDateTime start = now;
    start.setTime(QTime(hour, minute, second, 0));
    if (start <= now)
        return false;
    state.setClock(start, caption);
    return true;
}
