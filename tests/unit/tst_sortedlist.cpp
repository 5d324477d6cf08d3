/*
 * Checks that SortedStringList, built with an English locale, keeps added texts in alphabetical
 * order rather than arrival order. It also checks that texts equal when case is ignored are kept
 * once, and that the first spelling added is the one that stays.
 */
#include "base/SortedStringList.h"

#include <QTest>

class TestSortedList : public QObject
{
    Q_OBJECT

private slots:
    void add_data();
    void add();
};

void TestSortedList::add_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("alphabetical, not arrival order")
        << QStringList{"UPDATE|1|h|0|127.0.0.1", "SLCONFIG||h|0", "CLOCK|1|h|0|10|0|0|MEN"}
        << QStringList{"CLOCK|1|h|0|10|0|0|MEN", "SLCONFIG||h|0", "UPDATE|1|h|0|127.0.0.1"};
    QTest::newRow("identical texts waiting together are kept once")
        << QStringList{"UPDATE|1|h|0|x", "UPDATE|1|h|0|x", "UPDATE|1|h|0|x"} << QStringList{"UPDATE|1|h|0|x"};
    // "pool-b" and "Pool-B" are equal when case is ignored, so the later "Pool-B" is dropped.
    // "POOL-A" sorts ahead of the kept "pool-b" though it arrived after it.
    QTest::newRow("case is ignored, the first spelling stays")
        << QStringList{"pool-b", "POOL-A", "Pool-B"} << QStringList{"POOL-A", "pool-b"};
}

void TestSortedList::add()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, items);
    SortedStringList list(QLocale(QLocale::English));
    for (const QString &text : added)
        list.add(text);
    QCOMPARE(list.items(), items);
}

QTEST_GUILESS_MAIN(TestSortedList)
#include "tst_sortedlist.moc"
