/*
 * Checks ListPaging::page. It takes a paging code, the list's row count, the page size and the
 * current page's first and last rows, and returns the new page bounds and a cursor. Each data row
 * gives those inputs and the three expected values, and page() compares them field by field.
 */
#include "store/ListPaging.h"

#include <QTest>

class TestPaging : public QObject
{
    Q_OBJECT

private slots:
    void page_data();
    void page();
};

void TestPaging::page_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("expectedFirst");
    QTest::addColumn<int>("expectedLast");
    QTest::addColumn<int>("expectedCursor");

    // Codes 5, 100 and 1 all go to the first page in these rows. With 10 rows in pages of 4, that
    // is rows 1 to 4 with cursor 0.
    QTest::newRow("first page") << 5 << 10 << 4 << 5 << 8 << 1 << 4 << 0;
    QTest::newRow("first page, code 100") << 100 << 10 << 4 << 5 << 8 << 1 << 4 << 0;
    QTest::newRow("first page of a short list") << 1 << 3 << 4 << 5 << 8 << 1 << 3 << 0;
    // Next from 1–4 over 6 rows would be 5–8, which runs past the end. The expected page is
    // shifted back so it ends on row 6: 3–6, cursor 2.
    QTest::newRow("next after the first page") << 102 << 6 << 4 << 1 << 4 << 3 << 6 << 2;
    QTest::newRow("next after the last page") << 102 << 6 << 4 << 3 << 6 << 3 << 6 << 2;
    // With no page yet (0 to 0), next is expected to give 5–8 rather than 1–4.
    QTest::newRow("next before any page") << 102 << 10 << 4 << 0 << 0 << 5 << 8 << 4;
    QTest::newRow("next in a short list") << 102 << 3 << 4 << 1 << 3 << 1 << 3 << 0;
    QTest::newRow("next, synchro pages of 3") << 102 << 7 << 3 << 1 << 3 << 4 << 6 << 3;
    QTest::newRow("previous") << 101 << 10 << 4 << 5 << 8 << 1 << 4 << 0;
    QTest::newRow("previous before the first page") << 101 << 10 << 4 << 1 << 4 << 1 << 4 << 0;
    QTest::newRow("previous from a partial last page") << 101 << 6 << 4 << 3 << 6 << 1 << 4 << 0;
    // The current page 13–16 lies past the 6 rows. Previous still steps back one page size, to
    // 9–12, with cursor 6.
    QTest::newRow("previous beyond a shorter list") << 101 << 6 << 4 << 13 << 16 << 9 << 12 << 6;
    // The last page of 10 rows in pages of 4 ends on row 10 and starts at 7.
    QTest::newRow("last page") << 103 << 10 << 4 << 1 << 4 << 7 << 10 << 6;
    QTest::newRow("last page of a short list") << 103 << 3 << 4 << 1 << 3 << 1 << 3 << 0;
    // Any other code keeps the page; the cursor stays on the row inserted last.
    QTest::newRow("code 0") << 0 << 6 << 4 << 3 << 6 << 3 << 6 << 5;
    QTest::newRow("code 0, empty list") << 0 << 0 << 4 << 3 << 6 << 3 << 6 << 0;
    QTest::newRow("code 104") << 104 << 6 << 4 << 1 << 4 << 1 << 4 << 5;
    QTest::newRow("negative code") << -1 << 6 << 4 << 1 << 4 << 1 << 4 << 5;
}

void TestPaging::page()
{
    QFETCH(int, code);
    QFETCH(int, rows);
    QFETCH(int, pageSize);
    QFETCH(int, first);
    QFETCH(int, last);
    // page is a static call. Its result's PageFirst, PageLast and cursor are read as plain fields.
    const ListPaging paging = ListPaging::page(code, rows, pageSize, first, last);
    QTEST(paging.PageFirst, "expectedFirst");
    QTEST(paging.PageLast, "expectedLast");
    QTEST(paging.cursor, "expectedCursor");
}

QTEST_GUILESS_MAIN(TestPaging)
#include "tst_paging.moc"
