#pragma once

#include <QByteArrayView>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

// Where ignored messages with missing fields are traced; off unless QT_LOGGING_RULES="lumenboard.intake.debug=true".
// Traces are for developers and stay in English; whatever reaches the operator is translated (qtTrId).
Q_DECLARE_LOGGING_CATEGORY(lcIntake)

// The recorders' UDP messages: text closed by "^" or "|^", fields separated by "|", field 0 the keyword.
// Pure functions: no sockets, no shared state.
namespace MessageGrammar {

// The recorders' messages are short: a longer datagram is none of theirs and is dropped unread.
constexpr qsizetype MaxMessageBytes = 1024;
// A host name in UTF-8, as it travels: it comes back in every "SCOREBOARD" reply, so its size bounds
// the reply (64 characters of ASCII).
constexpr qsizetype MaxHostBytes = 64;

enum class Action {
    Drop, // cannot be a message, no end mark, a keyword that asks for nothing, or stopped by the host filter
    Reply, // "SBCONTROL": answer with scoreboardReply()
    AddHost, // "SPLASHLEDGER": text is the recorder's host
    AddMessage, // a state message that passed the host filter: text is what UpdateQueue stores
    Incomplete, // fewer fields than its keyword reads: ignored, but worth a trace
    HostTooLong, // a host name over MaxHostBytes: text is the host
};

struct Verdict
{
    Action action = Action::Drop;
    QString text;
};

// Whether a datagram can be a message at all, judged on its bytes before any decoding: at most
// MaxMessageBytes, a keyword that asks for something first ("SBCONTROL", "SPLASHLEDGER", or the
// beginnings "UPDATE", "SLCONFIG", "CLOCK"), "^" last, spaces and control characters aside.
bool mayBeMessage(QByteArrayView datagram);
// UTF-8 (invalid sequences become U+FFFD), spaces and control characters removed at both ends.
QString decode(QByteArrayView datagram);
// Cuts the end mark and everything from the first one on ("|^" when the text ends with it, else "^").
// false, and the text unchanged, when it does not end with "^".
bool cutEndMark(QString &text);
// Field 3 "0" addresses every scoreboard; otherwise the sender (field 2) must be the followed host.
bool passesHostFilter(const QStringList &fields, const QString &selectedHost);
// What the listener does with one datagram, following selectedHost ("" follows every recorder).
Verdict read(QByteArrayView datagram, const QString &selectedHost);

QString scoreboardReply(const QString &scoreboardName, const QString &selectedHost, int boardStyle);

enum class Dispatch {
    Drop,
    Update, // GetUpdateFile
    Configuration, // DoConfiguration
    Clock, // DoClock
    Incomplete, // begins with a known word but lacks a field its handler reads
};

// How the update timer handles a queued text: by how it begins, with case.
Dispatch dispatchOf(const QString &queued);

// The beginning of a message for a trace line: a datagram may hold 64 KB.
QString excerpt(const QString &message);

} // namespace MessageGrammar
