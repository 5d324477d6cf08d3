/*
 * Checks that Initialisation::initialiseSign queues the sign's start-up sequence, with and without
 * the logo picture, and that Initialisation::readLogo turns a logo file into one picture string.
 * Before each test, init builds a fresh temporary folder, SharedState, OutputQueue, PageWriter and
 * Initialisation, so no queue or folder carries over between tests. A test sets values on the
 * state, runs initialiseSign, flattens the queue with queueItems and compares it with
 * expectedSequence, whose "-" entries are pauses. The failure cases expect a LumenError that names
 * the missing or unreadable file, with nothing queued.
 */
#include "FixedClock.h"
#include "QueueItems.h"
#include "TestSupport.h"
#include "app/Initialisation.h"
#include "base/Localisation.h"
#include "base/LumenError.h"
#include "base/SharedState.h"
#include "output/OutputQueue.h"
#include "output/PageWriter.h"
#include "sign/Packet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::commandOf;
using TestSupport::queueItems;

class TestInitialisation : public QObject
{
    Q_OBJECT

    // Error texts are translated; English is loaded as at start-up.
    Localisation m_localisation;

private slots:
    void init();
    void sequenceWithoutLogo();
    void sequenceWithLogo();
    void pausesFollowTheSettings();
    void logoLineEndsGiveOnePicture_data();
    void logoLineEndsGiveOnePicture();
    void logoInTheDataFolderComesFirst();
    void unreadableLogoQueuesNothing_data();
    void unreadableLogoQueuesNothing();
    void shippedLogoFitsThePictureHeader();

private:
    void writeFile(const QString &path, const QByteArray &bytes) const;
    QString pictureFrom(const QByteArray &bytes) const;

    // Declared in dependency order: members are destroyed in reverse, so the Initialisation and
    // PageWriter go before the queue and state they hold references to, and the temporary folder
    // is removed last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SharedState> m_state;
    std::unique_ptr<OutputQueue> m_queue;
    std::unique_ptr<PageWriter> m_writer;
    std::unique_ptr<Initialisation> m_init;
    // The sign's time of day comes from this fixed time; expectedSequence wants "E 0905", hours
    // and minutes only, so the 59 seconds do not appear.
    const FixedClock m_clock{QTime(9, 5, 59)};
};

// QtTest runs this before every test function, and each object is replaced, so every test starts
// with an empty queue and a new state.
void TestInitialisation::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_state = std::make_unique<SharedState>();
    // Both folders end in a slash, because file names are appended to them directly, as in
    // dataFolder() + "Logo.img".
    m_state->setDataFolder(m_dir->filePath(QStringLiteral("data/")));
    m_state->setProgramFolder(m_dir->filePath(QStringLiteral("program/")));
    QDir().mkpath(m_state->dataFolder());
    // The program folder must hold SLLogo.img: unreadableLogoQueuesNothing removes it and checks
    // that the removal succeeds.
    TestSupport::prepareProgramFolder(m_state->programFolder());
    // Text files A and B are written with this colour; the expected sequences take it to be
    // "FFFFFF".
    m_state->setBrightnessColour(m_state->settings().lumiere(0));
    m_queue = std::make_unique<OutputQueue>();
    m_writer = std::make_unique<PageWriter>(*m_state, *m_queue);
    m_init = std::make_unique<Initialisation>(*m_state, *m_queue, *m_writer);
}

void TestInitialisation::writeFile(const QString &path, const QByteArray &bytes) const
{
    QFile file(path);
    // On failure QVERIFY leaves only this helper, but the failure is still recorded against the
    // calling test.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString TestInitialisation::pictureFrom(const QByteArray &bytes) const
{
    const QString path = m_dir->filePath(QStringLiteral("logo.txt"));
    writeFile(path, bytes);
    return Initialisation::readLogo(path);
}

// The lay-out every run shares; the logo adds its pieces in between.
static QStringList expectedSequence(bool logo, const QString &picture)
{
    const QString white = QStringLiteral("FFFFFF");
    QStringList items;
    items << QStringLiteral("## Config memory for text files and strings files | E$AAU0200FF00BAU0200FF00CAU0021FE00"
                            "ABL00200000BBL00200000CBL00200000DBL00200000EBL00200000FBL00200000GBL00200000"
                            "HBL00200000IBL00200000JBL00200000");
    // Nine pauses follow the memory configuration; pausesFollowTheSettings shows that this count
    // is the memory setting.
    items << QStringList(9, QStringLiteral("-"));
    if (logo) {
        items << QStringLiteral("## Config memory for Large dots picture file | E8000000000L00400040080000");
        items << QStringList(9, QStringLiteral("-"));
    }
    items << QStringLiteral("## Set run day for text files to always .. | E2AA1BA1CA1")
          << QStringLiteral("## Delete all run times for text file 0 .. | E:0999999999999999999999999")
          << QStringLiteral("Set run time table for text file A | E)AFD00")
          << QStringLiteral("Set run time table for text file B | E)BFD00");
    // Text file C is used only for the logo, so its run-time table is set only then.
    if (logo)
        items << QStringLiteral("Set run time table for text file C | E)CFD00");
    // String file A holds a blank row as wide as the display: twelve spaces here, and three when
    // the display has three characters.
    items << QStringLiteral("## Write string file A .. | GA            ")
          << QStringLiteral("## Write string file B .. | GBFFN") << QStringLiteral("## Write string file C .. | GC")
          << QStringLiteral("## Write string file D .. | GDDPT.") << QStringLiteral("## Write string file E .. | GE")
          << QStringLiteral("## Write string file F .. | GFPLONGEON")
          << QStringLiteral("## Write string file G .. | GG")
          << QStringLiteral("## Write string file H .. | GHSPLASHLEDGER")
          << QStringLiteral("## Write string file I .. | GI") << QStringLiteral("## Write string file J .. | GJ")
          << QStringLiteral("## Set time of day .. | E 0905")
          << QStringLiteral("## Set time format to 24-hour .. | E'M");
    if (logo) {
        // The picture text is appended, as read, right after the header of the RGB dots command.
        items << QStringLiteral("## Write RGB dots picture file 000000000 | K00000000000400040") + picture;
        // Four pauses follow each text file written; pausesFollowTheSettings ties this count to
        // the text file setting.
        items << QStringList(4, QStringLiteral("-"));
        items << QStringLiteral("## Write text file C (for picture file) .. | ") + commandOf(Packet::textFileC());
        items << QStringList(4, QStringLiteral("-"));
    }
    items << QStringLiteral("## Write text file B (row 9 calls clock) | ") + commandOf(Packet::textFileB(white));
    items << QStringList(4, QStringLiteral("-"));
    items << QStringLiteral("## Write text file A (calling string files A to J .. | ")
            + commandOf(Packet::textFileA(white));
    items << QStringList(4, QStringLiteral("-"));
    // The sequence ends by running text file C when the logo is shown and text file A otherwise;
    // currentTextFile takes the same letter.
    items << QStringLiteral("## Set text file run sequence C or A active .. | E.SL") + (logo ? u'C' : u'A');
    return items;
}

void TestInitialisation::sequenceWithoutLogo()
{
    m_init->initialiseSign();

    const QStringList items = queueItems(m_queue->items());
    QCOMPARE(items, expectedSequence(false, QString()));
    // The 17 pauses are the nine after the memory configuration and four after each of text files
    // B and A.
    QCOMPARE(items.size(), 37); // one tick each: 20 pairs and 17 pauses
    QCOMPARE(m_state->currentTextFile(), QStringLiteral("A"));
    QVERIFY(!m_state->logoInitialised());
    QVERIFY(!m_state->logoPicture().isEmpty()); // read even when the logo is not shown
}

void TestInitialisation::sequenceWithLogo()
{
    m_state->setLogoUsed(true);
    m_init->initialiseSign();

    // The expected picture is the one the state holds after the run, so this comparison does not
    // depend on the shipped logo's content.
    QCOMPARE(queueItems(m_queue->items()), expectedSequence(true, m_state->logoPicture()));
    QCOMPARE(m_state->currentTextFile(), QStringLiteral("C"));
    QVERIFY(m_state->logoInitialised());

    // Every run queues the whole sequence again.
    const qsizetype once = m_queue->size();
    m_init->initialiseSign();
    QCOMPARE(m_queue->size(), 2 * once);
}

void TestInitialisation::pausesFollowTheSettings()
{
    m_state->setMemorySetting(5);
    m_state->setTextFileSetting(7);
    m_state->setDisplayCharacters(3);
    m_state->setBrightnessColour(QStringLiteral("878787"));
    m_init->initialiseSign();

    const QStringList items = queueItems(m_queue->items());
    // 5 pauses after the memory configuration and 7 after each of the two text files, added to the
    // 20 commands, give 39 items.
    QCOMPARE(items.size(), 20 + 5 + 2 * 7);
    // Items 1 to 5 must be pauses, and item 6 is checked next to be the run day command, so
    // exactly five pauses follow the first item.
    QCOMPARE(items.mid(1, 6), QStringList(5, QStringLiteral("-")) << items.at(6));
    QVERIFY(items.at(6).startsWith(QStringLiteral("## Set run day")));
    QVERIFY(items.contains(QStringLiteral("## Write string file A .. | GA   ")));
    // The colour appears in exactly two items: text files B and A.
    QCOMPARE(items.filter(QStringLiteral("878787")).size(), 2);
}

void TestInitialisation::logoLineEndsGiveOnePicture_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("picture");

    // Every kind of line end becomes a single CR, and the last line gets one even when the file
    // gives it no line end; empty lines are kept as their own CR.
    const QString two = QStringLiteral("FF0000\r00FF00\r");
    QTest::newRow("CR LF") << QByteArray("FF0000\r\n00FF00\r\n") << two;
    QTest::newRow("LF") << QByteArray("FF0000\n00FF00\n") << two;
    QTest::newRow("CR") << QByteArray("FF0000\r00FF00\r") << two;
    QTest::newRow("no end on the last line") << QByteArray("FF0000\r\n00FF00") << two;
    QTest::newRow("empty line kept") << QByteArray("A\n\nB\n") << QStringLiteral("A\r\rB\r");
    QTest::newRow("empty file") << QByteArray() << QString();
    // Each of the two bytes of a non-ASCII character comes out as its own question mark.
    QTest::newRow("not ASCII") << QByteArray("\xC3\xA9\n") << QStringLiteral("??\r");
}

void TestInitialisation::logoLineEndsGiveOnePicture()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, picture);
    QCOMPARE(pictureFrom(file), picture);
}

void TestInitialisation::logoInTheDataFolderComesFirst()
{
    // A logo in the data folder is read instead of the program folder's SLLogo.img, and its CR LF
    // becomes one CR.
    writeFile(m_state->dataFolder() + QStringLiteral("Logo.img"), "00FF00\r\n");
    m_state->setLogoUsed(true);
    m_init->initialiseSign();
    QCOMPARE(m_state->logoPicture(), QStringLiteral("00FF00\r"));
    QVERIFY(queueItems(m_queue->items())
                .contains(QStringLiteral("## Write RGB dots picture file 000000000 | K0000000000040004000FF00\r")));
}

void TestInitialisation::unreadableLogoQueuesNothing_data()
{
    QTest::addColumn<bool>("useLogo");
    QTest::addColumn<bool>("ownLogoIsFolder");
    QTest::addColumn<QString>("named");

    // The shipped SLLogo.img is read even with the logo off, so removing it fails the run whether
    // the logo is on or off.
    QTest::newRow("no SLLogo.img, logo off") << false << false << QStringLiteral("SLLogo.img");
    QTest::newRow("no SLLogo.img, logo on") << true << false << QStringLiteral("SLLogo.img");
    // An own logo that exists but cannot be read is reported; the shipped one does not stand in.
    QTest::newRow("unreadable Logo.img") << true << true << QStringLiteral("Logo.img");
}

void TestInitialisation::unreadableLogoQueuesNothing()
{
    QFETCH(bool, useLogo);
    QFETCH(bool, ownLogoIsFolder);
    QFETCH(QString, named);

    m_state->setLogoUsed(useLogo);
    // A folder named Logo.img exists but cannot be read as a file.
    if (ownLogoIsFolder)
        QVERIFY(QDir().mkpath(m_state->dataFolder() + QStringLiteral("Logo.img")));
    else
        QVERIFY(QFile::remove(m_state->programFolder() + QStringLiteral("SLLogo.img")));

    try {
        m_init->initialiseSign();
        // Reached only if initialiseSign returns instead of throwing.
        QFAIL("an unreadable logo must fail the initialisation");
    } catch (const LumenError &error) {
        // The error text must name the file; the text is in English because m_localisation loads
        // English.
        QVERIFY2(error.text().contains(named), qPrintable(error.text()));
    }
    // After the failure nothing is queued, and the state keeps its empty text file and its unset
    // logo flag, so no partial sequence reaches the sign.
    QVERIFY(m_queue->isEmpty());
    QVERIFY(m_state->currentTextFile().isEmpty());
    QVERIFY(!m_state->logoInitialised());
}

// The picture command announces 40 rows of 40 dots: the shipped logo must be exactly that.
void TestInitialisation::shippedLogoFitsThePictureHeader()
{
    // The logo is read straight from the source tree, so the file that ships is the one checked.
    const QString picture = Initialisation::readLogo(TestSupport::sourcePath(QStringLiteral("assets/SLLogo.img")));
    QVERIFY(picture.endsWith(Packet::CR));
    // Dropping the final CR before splitting keeps an empty last row out of the count.
    const QStringList rows = picture.chopped(1).split(Packet::CR);
    QCOMPARE(rows.size(), 40);
    // Each row must be 40 colours of six capital hex digits, 240 characters in all.
    static const QRegularExpression dots(QStringLiteral("^([0-9A-F]{6}){40}$"));
    for (const QString &row : rows)
        QVERIFY2(dots.match(row).hasMatch(), qPrintable(row));
    QVERIFY(QSet<QString>(rows.cbegin(), rows.cend()).size() > 5); // a picture, not a plain field
}

QTEST_GUILESS_MAIN(TestInitialisation)
#include "tst_initialisation.moc"
