#include "MessageGrammar.h"

#include <algorithm>

Q_LOGGING_CATEGORY(lcIntake, "lumenboard.intake", QtInfoMsg)

namespace MessageGrammar {

namespace {

bool isTrimmed(QChar c)
{
    return c.unicode() <= 0x20 || c.category() == QChar::Other_Control;
}

// The UTF-8 form of what decode() trims: C0 controls, space, DEL, and the C1 controls (C2 80 to C2 9F).
bool isTrimmedByte(uchar byte)
{
    return byte <= 0x20 || byte == 0x7f;
}

bool isC1Control(uchar lead, uchar next)
{
    return lead == 0xc2 && next >= 0x80 && next <= 0x9f;
}

// The keywords, or beginnings, of every message that asks for something; the rest are dropped unread.
constexpr QByteArrayView wantedKeywords[] = {"SBCONTROL", "SPLASHLEDGER", "UPDATE", "SLCONFIG", "CLOCK"};

// Fields each state message needs before its handler can read it.
constexpr int stateFields = 4; // 2: sender, 3: "0" for every scoreboard
constexpr int updateFields = 5; // 4: the sender's address
constexpr int configFields = 4; // 3: the style

} // namespace

bool mayBeMessage(QByteArrayView datagram)
{
    if (datagram.size() > MaxMessageBytes)
        return false;
    const auto byte = [&datagram](qsizetype i) { return uchar(datagram.at(i)); };
    // Qt's decoder drops a byte-order mark that opens the bytes.
    qsizetype begin = datagram.startsWith("\xef\xbb\xbf") ? 3 : 0;
    qsizetype end = datagram.size();
    while (begin < end) {
        if (isTrimmedByte(byte(begin)))
            ++begin;
        else if (begin + 1 < end && isC1Control(byte(begin), byte(begin + 1)))
            begin += 2;
        else
            break;
    }
    while (end > begin) {
        if (isTrimmedByte(byte(end - 1)))
            --end;
        else if (end - 2 >= begin && isC1Control(byte(end - 2), byte(end - 1)))
            end -= 2;
        else
            break;
    }
    if (end == begin || datagram.at(end - 1) != '^')
        return false;
    const QByteArrayView text = datagram.sliced(begin, end - begin);
    return std::any_of(std::begin(wantedKeywords), std::end(wantedKeywords),
                       [&text](QByteArrayView keyword) { return text.startsWith(keyword); });
}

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
    if (!mayBeMessage(datagram))
        return {};
    QString text = decode(datagram);
    if (!cutEndMark(text))
        return {};
    const QStringList fields = text.split(QLatin1Char('|'));
    const QString &keyword = fields.first();
    const auto tooLong = [](const QString &host) { return host.toUtf8().size() > MaxHostBytes; };
    if (keyword == QLatin1String("SBCONTROL"))
        return {Action::Reply, {}};
    if (keyword == QLatin1String("SPLASHLEDGER")) {
        if (fields.size() < 2)
            return {Action::Incomplete, text};
        if (tooLong(fields.at(1)))
            return {Action::HostTooLong, fields.at(1)};
        return {Action::AddHost, fields.at(1)};
    }
    // "AWARD", "REFEREE" and any other keyword would be dropped by the update timer unread.
    if (dispatchOf(text) == Dispatch::Drop)
        return {};
    if (fields.size() < stateFields)
        return {Action::Incomplete, text};
    if (tooLong(fields.at(2)))
        return {Action::HostTooLong, fields.at(2)};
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
