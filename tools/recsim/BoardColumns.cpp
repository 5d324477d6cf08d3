#include "BoardColumns.h"

namespace BoardColumns {

const QStringList &names()
{
    static const QStringList columns = [] {
        QStringList list{QStringLiteral("NewEvent"), QStringLiteral("ERound"),   QStringLiteral("EAttempt"),
                         QStringLiteral("EStart"),   QStringLiteral("DiverA"),   QStringLiteral("SurnameA"),
                         QStringLiteral("DiverB"),   QStringLiteral("SurnameB"), QStringLiteral("DiveNo"),
                         QStringLiteral("Position"), QStringLiteral("Tariff"),   QStringLiteral("Board")};
        for (int judge = 1; judge <= 11; ++judge)
            list.append(QStringLiteral("J%1").arg(judge));
        list << QStringLiteral("JTot") << QStringLiteral("Points") << QStringLiteral("CumPoints")
             << QStringLiteral("SBMode") << QStringLiteral("Place") << QStringLiteral("Needs")
             << QStringLiteral("Predict") << QStringLiteral("BackGrnd") << QStringLiteral("AText")
             << QStringLiteral("BText") << QStringLiteral("Labels");
        for (int line = 1; line <= 8; ++line)
            list.append(QStringLiteral("M%1").arg(line));
        list << QStringLiteral("Synch") << QStringLiteral("Tots") << QStringLiteral("ShowRank")
             << QStringLiteral("Jdgs") << QStringLiteral("Penalty") << QStringLiteral("Station")
             << QStringLiteral("Stations") << QStringLiteral("FirstNameA") << QStringLiteral("TeamA")
             << QStringLiteral("TeamCodeA") << QStringLiteral("FirstNameB") << QStringLiteral("TeamB")
             << QStringLiteral("TeamCodeB") << QStringLiteral("EventTitle") << QStringLiteral("DiveDescription")
             << QStringLiteral("MeetTitle") << QStringLiteral("NoOfRounds") << QStringLiteral("NoOfDivers")
             << QStringLiteral("ShortDiveName") << QStringLiteral("ShortTitle") << QStringLiteral("TeamA2")
             << QStringLiteral("TeamCodeA2") << QStringLiteral("TeamB2") << QStringLiteral("TeamCodeB2")
             << QStringLiteral("SecsPerDive") << QStringLiteral("DoNotRank") << QStringLiteral("TeamEvent");
        Q_ASSERT(list.size() == 69);
        return list;
    }();
    return columns;
}

} // namespace BoardColumns
