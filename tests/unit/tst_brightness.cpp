/*
 * Tests the brightness control, which turns a level index into a colour from the settings' lumiere
 * table, records both in the shared state, and queues rewrites of text files B and A in that
 * colour. The init slot gives every test a fresh state, queue and control, with the state already
 * at level 0 and its colour. Results are read back through queueItems, which turns the queue's
 * items into text, and through the state. The last test shows that an initialisation run after a
 * change writes the text files in the new colour.
 */
#include "QueueItems.h"
#include "TestSupport.h"
#include "app/Brightness.h"
#include "app/Initialisation.h"
#include "base/SharedState.h"
#include "output/OutputQueue.h"
#include "output/PageWriter.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::queueItems;

class TestBrightness : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void levelRewritesTextFilesBThenA();
    void sameLevelDoesNothing();
    void levelsOutsideTheGroupAreClamped_data();
    void levelsOutsideTheGroupAreClamped();
    void storedLevelAtStart_data();
    void storedLevelAtStart();
    void laterInitialisationUsesTheNewColour();

private:
    std::unique_ptr<SharedState> m_state;
    std::unique_ptr<OutputQueue> m_queue;
    std::unique_ptr<Brightness> m_brightness;
};

void TestBrightness::init()
{
    m_state = std::make_unique<SharedState>();
    // The state starts at level 0 with level 0's colour, so setIndex(0) in sameLevelDoesNothing
    // and the clamped -1 row find nothing to change.
    m_state->setBrightnessColour(m_state->settings().lumiere(0));
    m_queue = std::make_unique<OutputQueue>();
    m_brightness = std::make_unique<Brightness>(*m_state, *m_queue);
}

void TestBrightness::levelRewritesTextFilesBThenA()
{
    m_state->setCurrentTextFile(QStringLiteral("C"));
    m_brightness->setIndex(3);

    const QStringList items = queueItems(m_queue->items());
    // Ten items: each of the two text files is one write item followed by four "-" items, B first
    // at index 0 and A at index 5.
    QCOMPARE(items.size(), 2 + 2 * 4);
    QVERIFY(items.at(0).startsWith(QStringLiteral("## Write text file B (row 9 calls clock) | AB")));
    QVERIFY(items.at(5).startsWith(QStringLiteral("## Write text file A (calling string files A to J .. | AA")));
    for (int i : {0, 5}) {
        QCOMPARE(items.at(i).count(QStringLiteral("878787")), 10);
        QCOMPARE(items.mid(i + 1, 4), QStringList(4, QStringLiteral("-")));
    }
    QCOMPARE(m_state->lumIndex(), 3);
    QCOMPARE(m_state->brightnessColour(), QStringLiteral("878787"));
    // Rewriting B and A leaves the current text file at C: no selection item is queued.
    QCOMPARE(m_state->currentTextFile(), QStringLiteral("C")); // no selection is sent
}

void TestBrightness::sameLevelDoesNothing()
{
    // The spy counts one indexChanged for the move from 0 to 2 and none for either repeat.
    QSignalSpy changed(m_brightness.get(), &Brightness::indexChanged);
    m_brightness->setIndex(0);
    QVERIFY(m_queue->isEmpty());
    m_brightness->setIndex(2);
    const qsizetype once = m_queue->size();
    m_brightness->setIndex(2);
    QCOMPARE(m_queue->size(), once);
    QCOMPARE(changed.size(), 1);
}

void TestBrightness::levelsOutsideTheGroupAreClamped_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("queued");

    // Level 9 is clamped to the last level, 5, and queues; -1 is clamped to 0, which is the
    // current level, so nothing is queued.
    QTest::newRow("above the last") << 9 << 5 << true;
    QTest::newRow("the last") << 5 << 5 << true;
    QTest::newRow("below the first") << -1 << 0 << false;
}

void TestBrightness::levelsOutsideTheGroupAreClamped()
{
    QFETCH(int, level);
    QFETCH(int, selected);
    QFETCH(bool, queued);

    m_brightness->setIndex(level);
    QCOMPARE(m_brightness->index(), selected);
    QCOMPARE(!m_queue->isEmpty(), queued);
    // The state is checked only when something was queued: the clamped level and its colour must
    // then be stored.
    if (queued) {
        QCOMPARE(m_state->lumIndex(), selected);
        QCOMPARE(m_state->brightnessColour(), m_state->settings().lumiere(selected));
    }
}

void TestBrightness::storedLevelAtStart_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("pairs");

    // Columns: the stored lumIndex, the level it gives after clamping, and how many text-file
    // writes are queued. Level 0 queues no writes; any other applied level queues the B and A
    // pair.
    QTest::newRow("high") << 0 << 0 << 0;
    QTest::newRow("level 4") << 4 << 4 << 2;
    QTest::newRow("beyond the last") << 8 << 5 << 2;
    QTest::newRow("negative") << -2 << 0 << 0;
}

void TestBrightness::storedLevelAtStart()
{
    QFETCH(int, stored);
    QFETCH(int, level);
    QFETCH(int, pairs);

    m_state->setLumIndex(stored);
    m_state->setBrightnessColour({});
    m_brightness->applyStoredLevel();

    QCOMPARE(m_brightness->index(), level);
    QCOMPARE(m_state->lumIndex(), level);
    QCOMPARE(m_state->brightnessColour(), m_state->settings().lumiere(level));
    QCOMPARE(queueItems(m_queue->items()).filter(QStringLiteral("## Write text file")).size(), pairs);
}

void TestBrightness::laterInitialisationUsesTheNewColour()
{
    QTemporaryDir dir;
    m_state->setProgramFolder(dir.filePath(QStringLiteral("program/")));
    m_state->setDataFolder(dir.filePath(QStringLiteral("data/")));
    TestSupport::prepareProgramFolder(m_state->programFolder());
    PageWriter writer(*m_state, *m_queue);
    Initialisation initialisation(*m_state, *m_queue, writer);

    // Level 5 gives colour 373737; the queue is cleared afterwards so only the initialisation's
    // items are counted.
    m_brightness->setIndex(5);
    m_queue->clear();
    initialisation.initialiseSign();
    const QStringList textFiles = queueItems(m_queue->items()).filter(QStringLiteral("## Write text file"));
    QCOMPARE(textFiles.size(), 2);
    for (const QString &item : textFiles)
        QCOMPARE(item.count(QStringLiteral("373737")), 10);
}

QTEST_GUILESS_MAIN(TestBrightness)
#include "tst_brightness.moc"
