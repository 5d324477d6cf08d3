/*
 * Checks HostChoice, a list of "All" followed by host names whose marked index is tied to
 * SharedState::selectedHost. Marking a new item writes the selection: item 0 clears it, and a host
 * item stores its name. rebuild replaces the hosts after a scan and re-marks the followed host,
 * falling back to All. markFollowed only re-marks, leaving an unmatched selection alone. Names
 * match with case ignored and are stored as the list spells them.
 */
#include "base/Localisation.h"
#include "base/SharedState.h"
#include "net/HostChoice.h"

#include <QTest>

class TestHostChoice : public QObject
{
    Q_OBJECT

private slots:
    // English makes item 0 read "All", the text the comparisons expect.
    void initTestCase() { m_localisation.setLanguage(InterfaceLanguage::English); }
    void markingIsAClick();
    void endOfScan_data();
    void endOfScan();
    void markFollowed_data();
    void markFollowed();

private:
    Localisation m_localisation;
};

void TestHostChoice::markingIsAClick()
{
    SharedState state;
    HostChoice choice(state);
    QCOMPARE(choice.items(), QStringList{"All"});
    QCOMPARE(choice.marked(), 0);
    choice.append(QStringLiteral("Pool-A"));

    choice.setMarked(1);
    QCOMPARE(state.selectedHost(), QStringLiteral("Pool-A"));
    // Unmarking runs nothing; marking the same item again runs nothing either.
    choice.setMarked(-1);
    QCOMPARE(state.selectedHost(), QStringLiteral("Pool-A"));
    // The selection is changed behind the list's back to show that the clamped mark below still
    // writes, since the item was unmarked before it.
    state.setSelectedHost(QStringLiteral("x"));
    choice.setMarked(5); // beyond the last item: the last one
    QCOMPARE(choice.marked(), 1);
    QCOMPARE(state.selectedHost(), QStringLiteral("Pool-A"));
    choice.setMarked(1);
    choice.setMarked(0);
    // Marking All stores an empty host name.
    QCOMPARE(state.selectedHost(), QString());
}

void TestHostChoice::endOfScan_data()
{
    QTest::addColumn<QString>("selectedHost");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<int>("marked");
    QTest::addColumn<QString>("selectedAfter");

    const QStringList heard{"Pool-A", "Pool-B"};
    QTest::newRow("every host followed") << "" << heard << 0 << "";
    QTest::newRow("followed host answered again, spelt as it answered") << "pool-b" << heard << 2 << "Pool-B";
    // A followed host missing from the new list makes rebuild mark All and clear the selection.
    QTest::newRow("followed host silent: all again") << "Pool-C" << heard << 0 << "";
    QTest::newRow("nobody answered") << "Pool-A" << QStringList{} << 0 << "";
}

void TestHostChoice::endOfScan()
{
    QFETCH(QString, selectedHost);
    QFETCH(QStringList, heard);
    QFETCH(int, marked);
    QFETCH(QString, selectedAfter);
    SharedState state;
    state.setSelectedHost(selectedHost);
    HostChoice choice(state);
    choice.rebuild(heard);
    QCOMPARE(choice.items(), QStringList{"All"} + heard);
    QCOMPARE(choice.marked(), marked);
    QCOMPARE(state.selectedHost(), selectedAfter);
}

void TestHostChoice::markFollowed_data()
{
    QTest::addColumn<QString>("selectedHost");
    QTest::addColumn<int>("marked");
    QTest::addColumn<QString>("selectedAfter");

    QTest::newRow("every host") << "" << 0 << "";
    QTest::newRow("a host in the list") << "POOL-B" << 2 << "Pool-B";
    QTest::newRow("a host not in the list: nothing marked, nothing changed") << "Pool-C" << -1 << "Pool-C";
}

void TestHostChoice::markFollowed()
{
    QFETCH(QString, selectedHost);
    QFETCH(int, marked);
    QFETCH(QString, selectedAfter);
    SharedState state;
    HostChoice choice(state);
    choice.rebuild({QStringLiteral("Pool-A"), QStringLiteral("Pool-B")});
    // Set after rebuild so that the matching comes from markFollowed, not from rebuild.
    state.setSelectedHost(selectedHost);
    choice.markFollowed();
    QCOMPARE(choice.marked(), marked);
    QCOMPARE(state.selectedHost(), selectedAfter);
}

QTEST_GUILESS_MAIN(TestHostChoice)
#include "tst_hostchoice.moc"
