/*
 * Writes fixed sample pages to the sign through PageWriter for the test panel: each page selects a
 * text file and writes its rows as string files. The blank test writes rows of Xes and arms a
 * single-shot timer whose timeout writes ten empty rows. Any later page first ends a running blank
 * test, so its delayed empty page cannot land on top of the new one. The logo page only switches
 * to text file C.
 */
#include "TestPages.h"

#include "base/SharedState.h"
#include "output/PageWriter.h"

#include <array>

namespace {

// Sample pages laid out for a sign of 10 rows of 12 characters; rows 5 and 8 of the dive are 13 long.
using SampleRows = std::array<const char *, 10>;

const SampleRows messageRows = {
    "", "FFN", "", "DPT.", "", "PLONGEON", "", "", "SPLASHLEDGER", "",
};

const SampleRows diveRows = {
    "A.KORVELANKA", "         USK", " 202 B    1M",  "         1.6", "4+           ",
    "3+       PTS", "3      17.60", "3+           ", "4      TOTAL", "      185.65",
};

const SampleRows synchroRows = {
    "E.FORTUNO   ", "S.BRACCINI  ", "            ", "TE SY  403 C", "5  8      3M",
    "5+ 7     1.9", "5+ 8        ", "6+ 7+  39.33", "   8        ", "      155.43",
};

const SampleRows resultRows = {
    "RESULTATS",    "GIRLS B 1M",   "1-A.TOVRANSK", "      299.00", "2-I.VELNOVA ",
    "      284.55", "3-D.ROSK    ", "      269.60", "4-L.FALKENAU", "      253.65",
};

const SampleRows nextEventRows = {
    "", "PROCHAIN", "CONCOURS", "", "HOMMES 1M", "14:35", "", "", "TEXT FILE B", "",
};

// Converts each Latin-1 sample row to a QString, keeping empty rows so the page always has ten
// entries.
QStringList rowsOf(const SampleRows &sample)
{
    QStringList rows;
    for (const char *row : sample)
        rows.append(QString::fromLatin1(row));
    return rows;
}

} // namespace

TestPages::TestPages(SharedState &state, PageWriter &pageWriter, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_pageWriter(pageWriter)
{
    // Single-shot: each start writes one empty page when it runs out, unless finishBlankTest stops
    // it first.
    m_blankEnd.setSingleShot(true);
    m_blankEnd.setInterval(BlankTestMs);
    connect(&m_blankEnd, &QTimer::timeout, this, &TestPages::writeEmptyPage);
}

void TestPages::writePage(QChar textFile, const QStringList &rows, const QString &comment)
{
    // A pending blank test is ended here, its empty page written before this one, so it cannot
    // wipe the new page later.
    finishBlankTest();
    m_pageWriter.SelectTextFile(textFile, false);
    m_pageWriter.WriteStringFiles(comment, rows);
}

void TestPages::send(TestPage page)
{
    switch (page) {
    case TestPage::Clear:
        clear();
        break;
    case TestPage::Message:
        writePage(u'A', rowsOf(messageRows), QStringLiteral("## Write message to string files A-J .."));
        break;
    case TestPage::Dive:
        writePage(u'A', rowsOf(diveRows), QStringLiteral("## Write dive to string files A-J .."));
        break;
    case TestPage::Synchro:
        writePage(u'A', rowsOf(synchroRows), QStringLiteral("## Write synchro dive to string files A-J .."));
        break;
    case TestPage::Result:
        writePage(u'A', rowsOf(resultRows), QStringLiteral("## Write result to string files A-J .."));
        break;
    case TestPage::BlankTest:
        blankTest();
        break;
    case TestPage::All:
        all();
        break;
    case TestPage::NextEvent:
        writePage(u'B', rowsOf(nextEventRows), QStringLiteral("## Write result to string files A-J .."));
        break;
    case TestPage::Logo:
        logo();
        break;
    }
}

void TestPages::clear()
{
    // Fills the sign's current size with spaces, negative sizes counting as zero: 4 rows of 12
    // characters give four 12-space rows.
    const QStringList rows(qMax(0, m_state.displayRows()), QString(qMax(0, m_state.displayCharacters()), u' '));
    writePage(u'A', rows, QStringLiteral("## Write string files A-J full of spaces .."));
}

void TestPages::blankTest()
{
    // Ten rows of ten Xes whatever the sign's size, unlike clear.
    writePage(u'A', QStringList(10, QStringLiteral("XXXXXXXXXX")),
              QStringLiteral("## Write Xes to string files A-J .."));
    // The Xes stand on the sign while the timer runs; the event loop stays free meanwhile.
    m_blankEnd.start();
}

void TestPages::finishBlankTest()
{
    if (!m_blankEnd.isActive())
        return;
    m_blankEnd.stop();
    writeEmptyPage();
}

void TestPages::writeEmptyPage()
{
    m_pageWriter.WriteStringFiles(QStringLiteral("## Write empty string files A-J .."), QStringList(10, QString()));
}

void TestPages::all()
{
    // Each page goes through send, so a running blank test is ended before Clear.
    for (TestPage page : {TestPage::Clear, TestPage::Message, TestPage::Dive, TestPage::Synchro, TestPage::Result})
        send(page);
}

void TestPages::logo()
{
    // Skipped when logos are off or file C is already current; otherwise a running blank test is
    // ended before switching.
    if (!m_state.useLogo() || m_state.currentTextFile() == QStringLiteral("C"))
        return;
    finishBlankTest();
    m_pageWriter.SelectTextFile(u'C', false);
}
