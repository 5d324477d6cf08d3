// The sign mirror in the main window: after every packet the output tick takes (pages, test pages, the
// initialisation), it draws the board as the sign shows it, dot for dot in the sign's font, and it grows and
// shrinks with the window.
#include "WindowRig.h"
#include "app/MainControls.h"
#include "app/TDM.h"
#include "gui/Confirmation.h"
#include "gui/SignMirror.h"
#include "gui/TfrmMain.h"
#include "painting/BitmapFont.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

class TestSignMirror : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mirrorsEveryPacketTaken_data();
    void mirrorsEveryPacketTaken();
    void scalesWithTheWindow();

private:
    // Clicks the control, says yes to its question if it asks one, and waits until the output tick has taken
    // everything it queued.
    void clickAndDrain(const QString &control);
    // The rows as the mirror's dots show them, read back from the widget's pixels with the sign's font;
    // a character no glyph matches reads as "?".
    QStringList rowsSeen() const;

    std::unique_ptr<WindowRig> m_rig;
    // The main window is built directly from the rig's parts, without the Windows object.
    std::unique_ptr<TfrmMain> m_window;
};

void TestSignMirror::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestSignMirror::init()
{
    m_rig = std::make_unique<WindowRig>();
    QVERIFY(m_rig->isReady());
    m_window = std::make_unique<TfrmMain>(m_rig->dm->mainWindowParts(*m_rig->controls));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The fastest interval is set before the sign is switched on, so the drained waits finish
    // quickly.
    m_window->findChild<QSpinBox *>(QStringLiteral("SeInterval"))->setValue(MainControls::IntervalMin);
    m_window->findChild<QCheckBox *>(QStringLiteral("CbUseLED"))->click();
}

void TestSignMirror::cleanup()
{
    m_window.reset();
    m_rig.reset();
}

void TestSignMirror::clickAndDrain(const QString &control)
{
    // The spy is created before the click, so it is already connected when the output starts.
    QSignalSpy drained(&m_rig->dm->signOutput(), &SignOutput::drained);
    QWidget *widget = m_window->findChild<QWidget *>(control);
    QVERIFY2(widget, qPrintable(control));
    // Buttons are pressed with click(), and labels get a left mouse click.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->click();
    else
        QTest::mouseClick(widget, Qt::LeftButton);
    // box() returns the open question or null, so controls that ask nothing go straight on to the
    // wait.
    if (QMessageBox *question = m_window->confirmation().box())
        question->findChild<QAbstractButton *>(QStringLiteral("ConfirmationYes"))->click();
    QVERIFY(drained.wait(30000));
}

QStringList TestSignMirror::rowsSeen() const
{
    auto *mirror = m_window->findChild<SignMirror *>(QStringLiteral("SignMirror"));
    const QImage image = mirror->grab().toImage();
    const QRect board = mirror->boardRect();
    const int dot = mirror->dotPixels();
    const auto lit = [&](int x, int y) {
        // Samples the centre pixel of dot (x, y): with 4-pixel dots and a board left edge of 10,
        // dot x = 3 reads pixel 10 + 12 + 2 = 24. It counts as lit when red is above 0x60 and blue
        // is below 0x40.
        const QRgb pixel = image.pixel(board.left() + x * dot + dot / 2, board.top() + y * dot + dot / 2);
        return qRed(pixel) > 0x60 && qBlue(pixel) < 0x40;
    };
    // A board of N characters is N·(Width+1)+1 dots across, because each character has one spacing
    // dot before it and the board has one closing dot. For a 5-dot-wide font, 12 characters take
    // 73 dots, and (73 - 1) / 6 gives back 12.
    const int columns = (board.width() / dot - 1) / (BitmapFont::Width + 1);
    const int rowCount = (board.height() / dot - 1) / (BitmapFont::Height + 1);
    QStringList rows;
    for (int r = 0; r < rowCount; ++r) {
        QString row;
        for (int c = 0; c < columns; ++c) {
            // One byte per glyph column, with bit gy set for each lit dot row; the leading 1 +
            // c·(Width+1) skips the spacing dots before the cell.
            BitmapFont::Glyph seen{};
            for (int gx = 0; gx < BitmapFont::Width; ++gx) {
                for (int gy = 0; gy < BitmapFont::Height; ++gy) {
                    if (lit(1 + c * (BitmapFont::Width + 1) + gx, 1 + r * (BitmapFont::Height + 1) + gy))
                        seen[gx] |= static_cast<unsigned char>(1 << gy);
                }
            }
            QChar found = u'?';
            // Only printable ASCII is tried, and the first code whose glyph matches exactly wins.
            for (char16_t code = 0x20; code <= 0x7E; ++code) {
                if (BitmapFont::glyph(QChar(code)) == seen) {
                    found = QChar(code);
                    break;
                }
            }
            row += found;
        }
        rows.append(row);
    }
    return rows;
}

void TestSignMirror::mirrorsEveryPacketTaken_data()
{
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QStringList>("rows");

    // Each row is 12 characters wide and each board has 10 rows, so every row in the table must
    // match exactly.
    const QString blank(12, u' ');
    QTest::newRow("test dive") << QStringList{
        "LblDive"} << QStringList{"A.KORVELANKA", "         USK", " 202 B    1M", "         1.6", "4+          ",
                                  "3+       PTS", "3      17.60", "3+          ", "4      TOTAL", "      185.65"};
    QTest::newRow("test message") << QStringList{"LblMessage"}
                                  << QStringList{blank,          "FFN         ", blank, "DPT.        ", blank,
                                                 "PLONGEON    ", blank,          blank, "SPLASHLEDGER", blank};
    // The controls in a row are clicked and drained in order, so the initialisation's text is read
    // after the result page it replaces.
    QTest::newRow("initialisation writes its opening text")
        << QStringList{"LblResult", "SpTBXItemInitialise"}
        << QStringList{blank,          "FFN         ", blank,          "DPT.        ", blank,
                       "PLONGEON    ", blank,          "SPLASHLEDGER", blank,          blank};
    // Text file B shows the sign's clock on row 9.
    QTest::newRow("next event after the initialisation")
        << QStringList{"SpTBXItemInitialise", "LblCountDownClock"}
        << QStringList{blank,          "PROCHAIN    ", "CONCOURS    ", blank,     "HOMMES 1M   ",
                       "14:35       ", blank,          blank,          "(clock)", blank};
}

void TestSignMirror::mirrorsEveryPacketTaken()
{
    QFETCH(QStringList, controls);
    QFETCH(QStringList, rows);

    for (const QString &control : controls)
        clickAndDrain(control);
    QStringList seen = rowsSeen();
    // The clock row changes with the time, so whatever is read there is replaced by the "(clock)"
    // placeholder from the table before comparing.
    const qsizetype clock = rows.indexOf(QStringLiteral("(clock)"));
    if (clock >= 0)
        seen[clock] = rows.at(clock);
    QCOMPARE(seen, rows);
}

void TestSignMirror::scalesWithTheWindow()
{
    clickAndDrain(QStringLiteral("LblDive"));
    const auto *mirror = m_window->findChild<SignMirror *>(QStringLiteral("SignMirror"));
    const int opening = mirror->dotPixels();
    // The dots start at three pixels or more, so each one has a centre pixel to read.
    QVERIFY2(opening >= 3, qPrintable(QString::number(opening)));

    m_window->resize(m_window->width() + 600, m_window->height() + 400);
    QTRY_VERIFY(mirror->dotPixels() > opening);
    // After growing, the board must still fit inside the widget, and the first row must still read
    // back correctly.
    QVERIFY(mirror->rect().contains(mirror->boardRect()));
    QCOMPARE(rowsSeen().first(), QStringLiteral("A.KORVELANKA"));

    // Shrinking to the minimum size must make the dots smaller, and the board must still fit.
    m_window->resize(m_window->minimumSizeHint());
    QTRY_VERIFY(mirror->dotPixels() < opening);
    QVERIFY(mirror->rect().contains(mirror->boardRect()));
}

QTEST_MAIN(TestSignMirror)
#include "tst_signmirror.moc"
