/*
 * Checks TestPages, which writes fixed test pages through a PageWriter into an OutputQueue. A page
 * is preceded by a select command for its text file unless the SharedState already names that file
 * as current. The clear page follows the display size, and the blank test writes Xes and, after a
 * delay, empty rows. Each test gets a fresh state, queue, writer and pages from init. Each test
 * reads the queue back as "comment | command" strings through queueItems.
 */
#include "QueueItems.h"
#include "app/TestPages.h"
#include "base/SharedState.h"
#include "output/OutputQueue.h"
#include "output/PageWriter.h"
#include "sign/Packet.h"

#include <QTest>

using TestSupport::queueItems;

class TestTestPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pagesQueueTheirSelectionThenTheirPage_data();
    void pagesQueueTheirSelectionThenTheirPage();
    void diveRowsAsLaidOut();
    void nextEventThenMessageSelectsBThenA();
    void clearFollowsTheDisplaySize();
    void allToAFromAFreshStart();
    void logo_data();
    void logo();
    void blankTestEmptiesThePageLater();
    void blankTestEndsBeforeTheNextTestPage();

private:
    // Renders the queue as the "comment | command" strings the expected values are written in.
    QStringList items() const { return queueItems(m_queue->items()); }
    // Builds the expected queue text for a page of rows. It uses Packet::stringFiles, so expected
    // and queued packets share one encoding.
    static QString pageOf(const QString &comment, const QStringList &rows)
    {
        return comment + QStringLiteral(" | ") + TestSupport::commandOf(Packet::stringFiles(rows));
    }

    // Held by pointer so init can rebuild all four before every test. The writer and pages keep
    // references to the state and queue, and members are destroyed in reverse order of
    // declaration, so the pages go first and the state last.
    std::unique_ptr<SharedState> m_state;
    std::unique_ptr<OutputQueue> m_queue;
    std::unique_ptr<PageWriter> m_writer;
    std::unique_ptr<TestPages> m_pages;
};

// Lets TestPage be a column of the data tables below.
Q_DECLARE_METATYPE(TestPage)

static const QString selectA = QStringLiteral("## Select text file A .. | E.SLA");
static const QString selectB = QStringLiteral("## Select text file B .. | E.SLB");

void TestTestPages::init()
{
    m_state = std::make_unique<SharedState>();
    m_queue = std::make_unique<OutputQueue>();
    m_writer = std::make_unique<PageWriter>(*m_state, *m_queue);
    m_pages = std::make_unique<TestPages>(*m_state, *m_writer);
}

// row2 is the expected second row, found between STX "GB" and ETX in the page packet. The next
// event page has the result comment but runs on text file B.
void TestTestPages::pagesQueueTheirSelectionThenTheirPage_data()
{
    QTest::addColumn<TestPage>("page");
    QTest::addColumn<QString>("textFile");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("row2");

    QTest::newRow("message") << TestPage::Message << "A"
                             << "## Write message to string files A-J .."
                             << "FFN";
    QTest::newRow("dive") << TestPage::Dive << "A"
                          << "## Write dive to string files A-J .."
                          << "         USK";
    QTest::newRow("synchro") << TestPage::Synchro << "A"
                             << "## Write synchro dive to string files A-J .."
                             << "S.BRACCINI  ";
    QTest::newRow("result") << TestPage::Result << "A"
                            << "## Write result to string files A-J .."
                            << "GIRLS B 1M";
    QTest::newRow("next event") << TestPage::NextEvent << "B"
                                << "## Write result to string files A-J .."
                                << "PROCHAIN";
}

void TestTestPages::pagesQueueTheirSelectionThenTheirPage()
{
    QFETCH(TestPage, page);
    QFETCH(QString, textFile);
    QFETCH(QString, comment);
    QFETCH(QString, row2);

    m_pages->send(page);
    QStringList queued = items();
    QCOMPARE(queued.size(), 2);
    QCOMPARE(queued.at(0), textFile == QStringLiteral("A") ? selectA : selectB);
    QVERIFY(queued.at(1).startsWith(comment + QStringLiteral(" | GA")));
    QVERIFY(queued.at(1).contains(Packet::STX + QStringLiteral("GB") + row2 + Packet::ETX));
    // Sending a page with its select also records that text file as current in the state.
    QCOMPARE(m_state->currentTextFile(), textFile);

    // With its text file already running, the page alone is queued.
    m_queue->clear();
    m_pages->send(page);
    queued = items();
    QCOMPARE(queued.size(), 1);
    QVERIFY(queued.at(0).startsWith(comment));
}

void TestTestPages::diveRowsAsLaidOut()
{
    m_state->setCurrentTextFile(QStringLiteral("A"));
    m_pages->send(TestPage::Dive);
    // The ten rows of the dive page, spaces included. Text file A is already current, so no select
    // precedes the page.
    const QStringList rows = {
        QStringLiteral("A.KORVELANKA"), QStringLiteral("         USK"),  QStringLiteral(" 202 B    1M"),
        QStringLiteral("         1.6"), QStringLiteral("4+           "), QStringLiteral("3+       PTS"),
        QStringLiteral("3      17.60"), QStringLiteral("3+           "), QStringLiteral("4      TOTAL"),
        QStringLiteral("      185.65"),
    };
    QCOMPARE(items(), QStringList{pageOf(QStringLiteral("## Write dive to string files A-J .."), rows)});
}

void TestTestPages::nextEventThenMessageSelectsBThenA()
{
    m_state->setCurrentTextFile(QStringLiteral("A"));
    // The next event page runs on B and the message on A, so each needs its own select: four items
    // in all.
    m_pages->send(TestPage::NextEvent);
    m_pages->send(TestPage::Message);
    const QStringList queued = items();
    QCOMPARE(queued.size(), 4);
    QCOMPARE(queued.at(0), selectB);
    QVERIFY(queued.at(1).contains(QStringLiteral("GITEXT FILE B")));
    QCOMPARE(queued.at(2), selectA);
    QVERIFY(queued.at(3).startsWith(QStringLiteral("## Write message to string files A-J ..")));
}

void TestTestPages::clearFollowsTheDisplaySize()
{
    m_state->setCurrentTextFile(QStringLiteral("A"));
    // With 8 rows of 16 characters, the clear page is 8 rows of 16 spaces.
    m_state->setDisplayRows(8);
    m_state->setDisplayCharacters(16);
    m_pages->send(TestPage::Clear);
    QCOMPARE(items(),
             QStringList{pageOf(QStringLiteral("## Write string files A-J full of spaces .."),
                                QStringList(8, QString(16, u' ')))});
}

void TestTestPages::allToAFromAFreshStart()
{
    // A fresh state has no current text file, so All queues one select A and then its five pages,
    // all on A.
    m_pages->send(TestPage::All);
    const QStringList queued = items();
    QCOMPARE(queued.size(), 6);
    QCOMPARE(queued.at(0), selectA);
    const char *const comments[]
        = {"## Write string files A-J full of spaces ..", "## Write message to string files A-J ..",
           "## Write dive to string files A-J ..", "## Write synchro dive to string files A-J ..",
           "## Write result to string files A-J .."};
    for (int i = 0; i < 5; ++i)
        QVERIFY2(queued.at(i + 1).startsWith(QLatin1String(comments[i]) + QStringLiteral(" | GA")),
                 qPrintable(queued.at(i + 1)));
}

void TestTestPages::logo_data()
{
    QTest::addColumn<bool>("useLogo");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("queued");

    // Only the logo setting and the current text file matter. A select C is queued unless the logo
    // is off or C already runs, and no page follows it.
    QTest::newRow("logo off") << false << "A" << QStringList();
    QTest::newRow("C already running") << true << "C" << QStringList();
    QTest::newRow("A running") << true << "A" << QStringList{QStringLiteral("## Select text file C .. | E.SLC")};
    QTest::newRow("fresh start") << true << "" << QStringList{QStringLiteral("## Select text file C .. | E.SLC")};
}

void TestTestPages::logo()
{
    QFETCH(bool, useLogo);
    QFETCH(QString, current);
    QFETCH(QStringList, queued);

    m_state->setLogoUsed(useLogo);
    m_state->setCurrentTextFile(current);
    m_pages->send(TestPage::Logo);
    QCOMPARE(items(), queued);
    QCOMPARE(m_state->currentTextFile(), queued.isEmpty() ? current : QStringLiteral("C"));
}

void TestTestPages::blankTestEmptiesThePageLater()
{
    m_state->setCurrentTextFile(QStringLiteral("A"));
    // Width 20 is set to show that the Xes stay 10 rows of 10 whatever the display size.
    m_state->setDisplayCharacters(20); // the Xes stay ten whatever the width
    m_pages->send(TestPage::BlankTest);
    const QString xes
        = pageOf(QStringLiteral("## Write Xes to string files A-J .."), QStringList(10, QStringLiteral("XXXXXXXXXX")));
    QCOMPARE(items(), QStringList{xes});
    QVERIFY(m_pages->blankTestPending());

    // The blank test stops pending after BlankTestMs, with 3000 ms allowed on top. By then the
    // empty page has been queued after the Xes.
    QTRY_VERIFY_WITH_TIMEOUT(!m_pages->blankTestPending(), TestPages::BlankTestMs + 3000);
    QCOMPARE(
        items(),
        (QStringList{xes, pageOf(QStringLiteral("## Write empty string files A-J .."), QStringList(10, QString()))}));
}

void TestTestPages::blankTestEndsBeforeTheNextTestPage()
{
    m_state->setCurrentTextFile(QStringLiteral("A"));
    m_pages->send(TestPage::BlankTest);
    // A new test page while the blank test is pending writes the empty page at once, ahead of the
    // select B, and ends the wait.
    m_pages->send(TestPage::NextEvent);
    QVERIFY(!m_pages->blankTestPending());
    const QStringList queued = items();
    QCOMPARE(queued.size(), 4);
    QVERIFY(queued.at(0).startsWith(QStringLiteral("## Write Xes")));
    QVERIFY(queued.at(1).startsWith(QStringLiteral("## Write empty string files A-J ..")));
    QCOMPARE(queued.at(2), selectB);
}

QTEST_GUILESS_MAIN(TestTestPages)
#include "tst_testpages.moc"
