/*
 * Tests MessageGrammar's three entry points against tables. read turns a raw datagram plus the
 * host being followed into a Verdict. describe flattens each verdict to one string, so a row's
 * expectation is a single word or a word with text. scoreboardReply is checked for the reply text
 * it builds from the followed host and a board style. dispatchOf is checked for how a message
 * already queued is routed by its beginning.
 */
#include "net/MessageGrammar.h"

#include <QTest>

using namespace MessageGrammar;

namespace {

// One readable word per verdict, so the table reads like the listener's decisions.
QString describe(const Verdict &verdict)
{
    switch (verdict.action) {
    case Action::Drop:
        return QStringLiteral("drop");
    case Action::Reply:
        return QStringLiteral("reply");
    case Action::AddHost:
        return QStringLiteral("host:") + verdict.text;
    case Action::AddMessage:
        return QStringLiteral("queue:") + verdict.text;
    case Action::Incomplete:
        return QStringLiteral("incomplete");
    case Action::HostTooLong:
        // For an oversize host only its length in characters is shown; the accented-letter row
        // shows 33 characters for a 66-byte host.
        return QStringLiteral("host too long:%1").arg(verdict.text.size());
    }
    // Reached only for an Action outside the listed cases; the empty string matches no row.
    return {};
}

} // namespace

class TestMessageGrammar : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void scoreboardReply_data();
    void scoreboardReply();
    void dispatchOf_data();
    void dispatchOf();
};

void TestMessageGrammar::read_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("selectedHost");
    QTest::addColumn<QString>("verdict");

    // SBCONTROL ending in '^' or '|^' asks for a reply, whichever host is followed.
    QTest::newRow("query closed by ^") << QByteArray("SBCONTROL^") << ""
                                       << "reply";
    QTest::newRow("query closed by |^") << QByteArray("SBCONTROL|^") << "Pool-A"
                                        << "reply";
    // Blanks and control characters before the keyword and after the end mark do not change the
    // verdict.
    QTest::newRow("spaces and controls around") << QByteArray("\t SBCONTROL|^\r\n\x00", 15) << ""
                                                << "reply";
    QTest::newRow("no end mark") << QByteArray("SBCONTROL") << ""
                                 << "drop";
    // After trimming, the end mark must be the last thing left; anything after it drops the
    // datagram.
    QTest::newRow("text after the end mark") << QByteArray("SBCONTROL^x") << ""
                                             << "drop";
    QTest::newRow("keyword compared with case") << QByteArray("sbcontrol^") << ""
                                                << "drop";
    QTest::newRow("empty datagram") << QByteArray() << ""
                                    << "drop";
    QTest::newRow("end mark alone") << QByteArray("^") << ""
                                    << "drop";
    // A UTF-8 byte-order mark before the keyword is skipped like the other leading characters.
    QTest::newRow("byte-order mark before the keyword") << QByteArray("\xef\xbb\xbfSBCONTROL^") << ""
                                                        << "reply";
    // C1 controls, two bytes each in UTF-8, are trimmed at either end.
    QTest::newRow("C1 control before the keyword") << QByteArray("\xc2\x85SBCONTROL|^\xc2\x9f") << ""
                                                   << "reply";
    // A keyword the grammar has no use for is dropped before any field is read.
    QTest::newRow("other keyword dropped unread") << QByteArray("RESULTS|1|Pool-A|0|10.0.0.2|^") << ""
                                                  << "drop";
    // An invalid byte before the keyword is not trimmed, so the datagram is dropped.
    QTest::newRow("keyword behind invalid UTF-8") << QByteArray("\xffSBCONTROL^") << ""
                                                  << "drop";

    // SPLASHLEDGER announces a host, which is added whatever host is followed.
    QTest::newRow("announcement") << QByteArray("SPLASHLEDGER|Pool-A|^") << "Other"
                                  << "host:Pool-A";
    // Host text is decoded as UTF-8.
    QTest::newRow("announcement in UTF-8")
        << QByteArray("SPLASHLEDGER|Piscine-\xc3\x89t\xc3\xa9|^") << "" << QStringLiteral("host:Piscine-Été");
    QTest::newRow("announcement without a host") << QByteArray("SPLASHLEDGER^") << ""
                                                 << "incomplete";
    // AWARD and REFEREE are dropped even though they carry a host field.
    QTest::newRow("award") << QByteArray("AWARD|1|Pool-A|0|^") << ""
                           << "drop";
    QTest::newRow("referee") << QByteArray("REFEREE|1|Pool-A|0|^") << ""
                             << "drop";

    // An empty selected host follows every host; the queued text loses its closing '|^'.
    QTest::newRow("every host followed") << QByteArray("UPDATE|1|Pool-B|5|10.0.0.2|^") << ""
                                         << "queue:UPDATE|1|Pool-B|5|10.0.0.2";
    QTest::newRow("other host") << QByteArray("UPDATE|1|Pool-B|5|10.0.0.2|^") << "Pool-A"
                                << "drop";
    // A 0 in the field after the host lets another host's message through.
    QTest::newRow("other host, for every scoreboard") << QByteArray("UPDATE|1|Pool-B|0|10.0.0.2|^") << "Pool-A"
                                                      << "queue:UPDATE|1|Pool-B|0|10.0.0.2";
    QTest::newRow("followed host") << QByteArray("UPDATE|1|Pool-A|5|10.0.0.2|^") << "Pool-A"
                                   << "queue:UPDATE|1|Pool-A|5|10.0.0.2";
    // Hosts are compared with case, like keywords.
    QTest::newRow("host compared with case") << QByteArray("UPDATE|1|pool-a|5|10.0.0.2|^") << "Pool-A"
                                             << "drop";
    // After the closing '|^' is removed, only three fields are left, which is fewer than four.
    QTest::newRow("fewer than four fields") << QByteArray("CLOCK|1|Pool-A|^") << ""
                                            << "incomplete";

    // When the datagram ends in '|^', a '^' inside a field is kept as data.
    QTest::newRow("^ inside a field, closed by |^") << QByteArray("UPDATE|a^b|Pool-A|0|10.0.0.2|^") << ""
                                                    << "queue:UPDATE|a^b|Pool-A|0|10.0.0.2";
    // Ending in a bare '^', the text is cut at the first '^', leaving 'UPDATE|a' with too few
    // fields.
    QTest::newRow("^ inside a field, closed by ^ alone: the rest is lost")
        << QByteArray("UPDATE|a^b|Pool-A|0|10.0.0.2^") << ""
        << "incomplete";
    // '^ ^' does not end in '|^', so the cut at the first '^' keeps 'SLCONFIG||Pool-A|1|' with its
    // trailing bar.
    QTest::newRow("ends with ^ but not |^: cut at the first ^") << QByteArray("SLCONFIG||Pool-A|1|^ ^") << ""
                                                                << "queue:SLCONFIG||Pool-A|1|";

    // Each invalid byte inside the message becomes one U+FFFD here.
    QTest::newRow("invalid UTF-8 inside is replaced") << QByteArray("UPDATE|\xff\xfe|Pool-A|0|10.0.0.2|^") << "Pool-A"
                                                      << QStringLiteral("queue:UPDATE|\uFFFD\uFFFD|Pool-A|0|10.0.0.2");
    // A partial UTF-8 sequence after the end mark is not trimmed, so the datagram no longer ends
    // with '^'.
    QTest::newRow("invalid UTF-8 at the end hides the mark") << QByteArray("SBCONTROL^\xc3") << ""
                                                             << "drop";
    const QByteArray longest = "UPDATE|" + QByteArray(1024 - 27, 'x') + "|Pool-A|0|10.0.0.2|^";
    QTest::newRow("1024 bytes") << longest << ""
                                << "queue:" + QString::fromLatin1(longest.chopped(2));
    // One leading space makes 1025 bytes, and the datagram is dropped although that space alone
    // would be trimmed.
    QTest::newRow("1025 bytes: dropped unread") << " " + longest << ""
                                                << "drop";
    QTest::newRow("64 KB message") << QByteArray("UPDATE|" + QByteArray(65000, 'x') + "|Pool-A|0|10.0.0.2|^") << ""
                                   << "drop";

    // 64 bytes is the longest host accepted; 65 gives HostTooLong for SLCONFIG, UPDATE and
    // SPLASHLEDGER alike.
    const QByteArray host64(64, 'h');
    QTest::newRow("host of 64 bytes") << "SLCONFIG||" + host64 + "|0|^"
                                      << ""
                                      << "queue:SLCONFIG||" + QString::fromLatin1(host64) + "|0";
    QTest::newRow("host of 65 bytes") << "SLCONFIG||" + host64 + "h|0|^"
                                      << ""
                                      << "host too long:65";
    // 33 characters, 66 bytes: the bytes count, as they come back in the reply.
    QTest::newRow("host of 33 accented letters") << "UPDATE|1|" + QByteArray("\xc3\xa9").repeated(33) + "|0|10.0.0.2|^"
                                                 << ""
                                                 << "host too long:33";
    QTest::newRow("announced host of 65 bytes") << "SPLASHLEDGER|" + host64 + "h|^"
                                                << ""
                                                << "host too long:65";
}

void TestMessageGrammar::read()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, selectedHost);
    QFETCH(QString, verdict);
    QCOMPARE(describe(MessageGrammar::read(datagram, selectedHost)), verdict);
}

void TestMessageGrammar::scoreboardReply_data()
{
    QTest::addColumn<QString>("selectedHost");
    QTest::addColumn<int>("boardStyle");
    QTest::addColumn<QString>("reply");

    // The reply is 'SCOREBOARD|', an empty field, then the host, the style and a closing bar; an
    // empty host leaves its field empty.
    QTest::newRow("every host, one event") << "" << 0 << "SCOREBOARD|||0|";
    QTest::newRow("a host, dual events from an update") << "Pool-A" << 4 << "SCOREBOARD||Pool-A|4|";
    // The host goes in unchanged: '%1' is not substituted, and its '|' appears in the reply as it
    // stands.
    QTest::newRow("host text taken as it is") << "%1|x" << 1 << "SCOREBOARD||%1|x|1|";
}

void TestMessageGrammar::scoreboardReply()
{
    QFETCH(QString, selectedHost);
    QFETCH(int, boardStyle);
    QFETCH(QString, reply);
    // The first argument is empty in every row, which leaves the field between the two leading
    // bars empty.
    QCOMPARE(MessageGrammar::scoreboardReply(QString(), selectedHost, boardStyle), reply);
}

void TestMessageGrammar::dispatchOf_data()
{
    QTest::addColumn<QString>("queued");
    QTest::addColumn<Dispatch>("dispatch");

    QTest::newRow("update") << "UPDATE|1|Pool-A|0|10.0.0.2" << Dispatch::Update;
    // An update needs its address field, and a configuration needs its style; without it the
    // message is Incomplete.
    QTest::newRow("update without address") << "UPDATE|1|Pool-A|0" << Dispatch::Incomplete;
    // Only the beginning is compared, so UPDATES is routed as an update.
    QTest::newRow("begins with UPDATE") << "UPDATES|1|Pool-A|0|10.0.0.2" << Dispatch::Update;
    QTest::newRow("configuration") << "SLCONFIG||Pool-A|1" << Dispatch::Configuration;
    QTest::newRow("configuration without style") << "SLCONFIG||Pool-A" << Dispatch::Incomplete;
    QTest::newRow("clock") << "CLOCK|1|Pool-A|14|30|0|FINAL" << Dispatch::Clock;
    // A clock is routed without its caption field.
    QTest::newRow("clock without caption goes on to be reported") << "CLOCK|1|Pool-A|14|30|0" << Dispatch::Clock;
    QTest::newRow("compared with case") << "update|1|Pool-A|0|10.0.0.2" << Dispatch::Drop;
    QTest::newRow("other keyword") << "RESULTS|1|Pool-A|0|x|y|z" << Dispatch::Drop;
}

void TestMessageGrammar::dispatchOf()
{
    QFETCH(QString, queued);
    QFETCH(Dispatch, dispatch);
    QCOMPARE(MessageGrammar::dispatchOf(queued), dispatch);
}

QTEST_GUILESS_MAIN(TestMessageGrammar)
#include "tst_messagegrammar.moc"
