#include "MessageGrammar.h"

Q_LOGGING_CATEGORY(lcIntake, "lumenboard.intake", QtInfoMsg)

namespace MessageGrammar {

namespace {

bool isTrimmed(QChar c)
{
    return c.unicode() <= 0x20 || c.category() == QChar::Other_Control;
}

// Fields each state message needs before its handler can read it.
constexpr int stateFields = 4; // 2: sender, 3: "0" for every scoreboard
constexpr int updateFields = 5; // 4: the sender's address
constexpr int configFields = 4; // 3: the style

} // namespace

QString decode(QByteArrayView datagram)
{
    const QString text = QString::fromUtf8(datagram);
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmed(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

bool cutEndMark(QString &text)
{
    if (!text.endsWith(QLatin1Char('^')))
        return false;
    const bool fieldClosed = text.endsWith(QLatin1String("|^"));
    text.truncate(text.indexOf(fieldClosed ? QLatin1String("|^") : QLatin1String("^")));
    return true;
}

bool passesHostFilter(const QStringList &fields, const QString &selectedHost)
{
    return selectedHost.isEmpty() || (fields.size() > 2 && fields.at(2) == selectedHost)
        || (fields.size() > 3 && fields.at(3) == QLatin1String("0"));
}

Verdict read(QByteArrayView datagram, const QString &selectedHost)
{
    QString text = decode(datagram);
    if (!cutEndMark(text))
        return {};
    const QStringList fields = text.split(QLatin1Char('|'));
    const QString &keyword = fields.first();
    if (keyword == QLatin1String("SBCONTROL"))
        return {Action::Reply, {}};
    if (keyword == QLatin1String("SPLASHLEDGER")) {
        if (fields.size() < 2)
            return {Action::Incomplete, text};
        return {Action::AddHost, fields.at(1)};
    }
    if (keyword == QLatin1String("AWARD") || keyword == QLatin1String("REFEREE"))
        return {};
    if (fields.size() < stateFields)
        return {Action::Incomplete, text};
    if (!passesHostFilter(fields, selectedHost))
        return {};
    return {Action::AddMessage, text};
}

QString scoreboardReply(const QString &scoreboardName, const QString &selectedHost, int boardStyle)
{
    return QStringLiteral("SCOREBOARD|%1|%2|%3|").arg(scoreboardName, selectedHost, QString::number(boardStyle));
}

Dispatch dispatchOf(const QString &queued)
{
    const auto needs = [&queued](Dispatch kind, int fields) {
        return queued.count(QLatin1Char('|')) + 1 >= fields ? kind : Dispatch::Incomplete;
    };
    if (queued.startsWith(QLatin1String("UPDATE")))
        return needs(Dispatch::Update, updateFields);
    if (queued.startsWith(QLatin1String("SLCONFIG")))
        return needs(Dispatch::Configuration, configFields);
    // DoClock itself reports a CLOCK message that lacks its time or caption.
    if (queued.startsWith(QLatin1String("CLOCK")))
        return Dispatch::Clock;
    return Dispatch::Drop;
}

QString excerpt(const QString &message)
{
    constexpr qsizetype shown = 120;
    return message.size() <= shown ? message : message.left(shown) + QStringLiteral("...");
}

} // namespace MessageGrammar
