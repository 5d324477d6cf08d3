/*
 * Tests DoConfiguration, which applies an "SLCONFIG|name|host|style" message to the host choice
 * and the board style. A known host is matched regardless of case and its item's spelling is kept,
 * an unknown one is appended, and an empty host marks the first item with an empty selected host.
 * The style field picks a style through a callback that stands in for StyleChoice::switchTo and
 * records each position it is asked for. A message with another name in its second field, or with
 * no style field, changes nothing.
 */
#include "base/Localisation.h"
#include "base/LumenError.h"
#include "base/SharedState.h"
#include "net/Configuration.h"
#include "net/HostChoice.h"

#include <QTest>

class TestConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_localisation.setLanguage(InterfaceLanguage::English); }
    void DoConfiguration_data();
    void DoConfiguration();

private:
    Localisation m_localisation; // the first host item reads "All"
};

void TestConfiguration::DoConfiguration_data()
{
    QTest::addColumn<QStringList>("hostsBefore"); // the host window's items after "All", with Pool-A marked if there
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("hosts");
    QTest::addColumn<int>("marked");
    QTest::addColumn<QString>("selectedHost");
    QTest::addColumn<int>("boardStyle");
    QTest::addColumn<QList<int>>("positions"); // what the style choice was asked to select
    QTest::addColumn<bool>("throws");

    const QStringList ab{"Pool-A", "Pool-B"};
    // Only rows whose second field is empty are applied here; "Board 2" leaves the hosts, the mark
    // and the style as they were.
    QTest::newRow("another scoreboard's name")
        << ab << "SLCONFIG|Board 2|Pool-B|1" << ab << 1 << "Pool-A" << 1 << QList<int>{} << false;
    // Styles 2 and 3 both select position 0, one event; 0 and 1 select themselves and 4 selects
    // dual events.
    QTest::newRow("missing host appended and selected, style 3 is one event")
        << ab << "SLCONFIG||Pool-C|3" << QStringList{"Pool-A", "Pool-B", "Pool-C"} << 3 << "Pool-C" << 0
        << QList<int>{0} << false;
    QTest::newRow("known host in other case takes the item's text")
        << ab << "SLCONFIG||pool-b|0" << ab << 2 << "Pool-B" << 0 << QList<int>{0} << false;
    QTest::newRow("empty host follows all") << ab << "SLCONFIG|||1" << ab << 0 << "" << 1 << QList<int>{1} << false;
    QTest::newRow("style 2 is one event")
        << ab << "SLCONFIG||Pool-A|2" << ab << 1 << "Pool-A" << 0 << QList<int>{0} << false;
    QTest::newRow("style 4 selects dual events")
        << ab << "SLCONFIG||Pool-A|4" << ab << 1 << "Pool-A" << 4 << QList<int>{4} << false;
    // A negative style still applies the host, but the callback is never called and the style
    // stays at CircuitEvent.
    QTest::newRow("negative style: host applied, style kept")
        << ab << "SLCONFIG||Pool-B|-1" << ab << 2 << "Pool-B" << 1 << QList<int>{} << false;
    // The host is applied before the style is read, so the throw leaves the new host selected.
    QTest::newRow("style not a number: host applied, then the error")
        << ab << "SLCONFIG||Pool-B|dual" << ab << 2 << "Pool-B" << 1 << QList<int>{} << true;
    QTest::newRow("no style field") << ab << "SLCONFIG||Pool-B" << ab << 1 << "Pool-A" << 1 << QList<int>{} << false;
    // A host spelt like the first item cannot be told from it: it is appended, and the first item marked.
    QTest::newRow("host named like All") << ab << "SLCONFIG||all|1" << QStringList{"Pool-A", "Pool-B", "all"} << 0 << ""
                                         << 1 << QList<int>{1} << false;
}

void TestConfiguration::DoConfiguration()
{
    QFETCH(QStringList, hostsBefore);
    QFETCH(QString, message);
    QFETCH(QStringList, hosts);
    QFETCH(int, marked);
    QFETCH(QString, selectedHost);
    QFETCH(int, boardStyle);
    QFETCH(QList<int>, positions);
    QFETCH(bool, throws);

    // Before each row: "All", then Pool-A and Pool-B, with Pool-A marked and the style at
    // CircuitEvent, which the rows expect back as 1 when nothing changes it.
    SharedState state;
    HostChoice choice(state);
    for (const QString &host : hostsBefore)
        choice.append(host);
    choice.setMarked(choice.indexOf(QStringLiteral("Pool-A")));
    state.setBoardStyle(BoardStyle::CircuitEvent);

    QList<int> selected;
    bool threw = false;
    try {
        // The style choice as StyleChoice::switchTo works it: the style recorded, its position selected.
        ::DoConfiguration(message, state, choice, [&](BoardStyle style) {
            state.setBoardStyle(style);
            selected << int(style);
        });
    } catch (const LumenError &error) {
        threw = true;
        // Only the words "not a number" are checked in the error text.
        QVERIFY(error.text().contains(QLatin1String("not a number")));
    }
    QCOMPARE(threw, throws);
    // mid(1) drops the first item, "All", which no row changes.
    QCOMPARE(choice.items().mid(1), hosts);
    QCOMPARE(choice.marked(), marked);
    QCOMPARE(state.selectedHost(), selectedHost);
    QCOMPARE(state.boardStyle(), BoardStyle(boardStyle));
    // An empty list means the callback was never called.
    QCOMPARE(selected, positions);
}

QTEST_GUILESS_MAIN(TestConfiguration)
#include "tst_configuration.moc"
